#include "shell/options/OptsMidiDlg.h"

#include "perform/midi/MidiIO.h"
#include "platform/Settings.h"

#include <QComboBox>
#include <QPushButton>

namespace {

constexpr char DeviceName[] = "MidiDevice";
constexpr int NameWidth = 24;

}  // namespace

COptsMidiDlg::COptsMidiDlg()
    : COptionsPage("MidiPage", tr("MIDI"))
    , m_chosen(CSettings::GetString(SettingsSection, DeviceName))
    , m_combo(new QComboBox)
{
    // Who uses no MIDI does not wait for the sound systems at start-up.
    if (!m_chosen.isEmpty())
        ListDevices(m_chosen);

    m_combo->setObjectName(DeviceName);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo->setMinimumContentsLength(NameWidth);
    // Unlike currentIndexChanged, this signal comes only from the user, not from the refills in
    // ListDevices.
    connect(m_combo, &QComboBox::activated, this, [this] { m_picked = true; });

    auto* refresh = new QPushButton(tr("&Refresh"));
    refresh->setObjectName("MidiRefresh");
    connect(refresh, &QPushButton::clicked, this, [this] {
        // Goes first, so that a directly connected receiver can close the open input before the
        // devices are listed.
        emit Refreshing();
        ListDevices(GetSelection());
    });
    AddRow(tr("&Device:"), m_combo, refresh);
}

void COptsMidiDlg::Load(const COptionsInfo& options)
{
    COptionsPage::Load(options);
    m_picked = false;
    ListDevices(m_chosen);
}

void COptsMidiDlg::OnOK()
{
    m_chosen = GetSelection();
    CSettings::WriteString(SettingsSection, DeviceName, m_chosen);
}

void COptsMidiDlg::ListDevices(const QString& selection)
{
    m_names = CMidiIO::GetInputDeviceNames();
    m_combo->clear();
    m_combo->addItem(tr("<none>"));
    m_combo->addItems(m_names);
    m_combo->setCurrentIndex(int(m_names.indexOf(selection)) + 1);
}

QString COptsMidiDlg::GetSelection() const
{
    // "<none>" in place of a device that is unplugged is no choice of the user's.
    if (m_combo->currentIndex() == 0 && !m_picked && !m_names.contains(m_chosen))
        return m_chosen;
    // Row 0 asks for index -1, for which value() returns an empty string.
    return m_names.value(m_combo->currentIndex() - 1);
}
