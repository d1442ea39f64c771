/*
 * Lists the displays in a combo box with the pixel size of the current one beside it. The choice
 * is kept by driver name in the settings, outside the options record, so this page overrides OnOK
 * and OnResetAll to write it. The list is filled anew when a screen comes or goes and when the
 * sheet opens, and FindDevice then derives the current row from m_displayName.
 */
#include "shell/options/OptsDisplayDlg.h"

#include "platform/Settings.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>

#include <algorithm>

namespace {

constexpr char DeviceName[] = "DisplayName";

}  // namespace

COptsDisplayDlg::COptsDisplayDlg()
    : COptionsPage("DisplayPage", tr("Display"))
    , m_displayName(CSettings::GetString(SettingsSection, DeviceName))
    , m_combo(new QComboBox)
{
    m_combo->setObjectName(DeviceName);
    auto* size = new QLabel;
    size->setObjectName("DisplaySize");
    // While the list is cleared the index is -1 and shows as 0 x 0.
    connect(m_combo, &QComboBox::currentIndexChanged, size, [this, size](int index) {
        const QSize pixels = index < 0 ? QSize(0, 0) : m_devices[index].GetPixelSize();
        size->setText(FormatText("%d x %d", pixels.width(), pixels.height()));
    });
    connect(m_combo, &QComboBox::activated, this, [this] { m_picked = true; });
    AddRow(tr("&Display:"), m_combo, size);
    AddInt("FrameRate", tr("&Frame rate:"), &COptionsInfo::frameRate, COptionsInfo::FrameRateLimits,
           tr("Hz"));

    // Comes after the connection above, so that the first fill also sets the size label.
    UpdateDevices();
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &COptsDisplayDlg::UpdateDevices);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &COptsDisplayDlg::UpdateDevices);
}

int COptsDisplayDlg::FindDevice() const
{
    const auto found = std::ranges::find(m_devices, m_displayName, &CDDEnumObj::driverName);
    return found == m_devices.end() ? 0 : int(found - m_devices.begin());
}

void COptsDisplayDlg::UpdateDevices()
{
    m_picked = false;
    m_combo->clear();
    // Must precede addItem: the first item added to an empty combo box becomes current, and the
    // size label's slot then reads m_devices[0].
    m_devices = EnumDirectDrawDevices();
    for (const CDDEnumObj& device : m_devices)
        m_combo->addItem(device.driverName + " / " + device.description);
    m_combo->setCurrentIndex(FindDevice());
}

void COptsDisplayDlg::Load(const COptionsInfo& options)
{
    COptionsPage::Load(options);
    UpdateDevices();
}

void COptsDisplayDlg::OnOK()
{
    // A projector that is merely unplugged stays the choice, until the user makes another.
    if (m_picked || m_combo->currentIndex() != FindDevice())
        SetDisplayName(m_devices[m_combo->currentIndex()].driverName);
}

void COptsDisplayDlg::OnResetAll()
{
    SetDisplayName(m_devices.front().driverName);
}

void COptsDisplayDlg::SetDisplayName(const QString& name)
{
    m_displayName = name;
    CSettings::WriteString(SettingsSection, DeviceName, name);
}
