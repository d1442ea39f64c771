/*
 * Chooses the network adapter and edits the port and the listener switch. The port and the switch
 * live in the options record, while the adapter is kept by description in the settings. m_selected
 * is the accepted adapter, as an index into m_adapters or DefaultAdapter, and the combo box holds
 * the pending choice, one row further down because row 0 is the default. OnOK moves the pending
 * choice to the accepted one, and Load goes the other way.
 */
#include "shell/options/OptsNetworkDlg.h"

#include "platform/Prompts.h"
#include "platform/Settings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr char AdapterName[] = "NicDescrip";

}  // namespace

COptsNetworkDlg::COptsNetworkDlg()
    : COptionsPage("NetworkPage", tr("Network"))
    , m_combo(new QComboBox)
{
    CNetAdapterInfo::GetAdapters(m_adapters);
    const QString stored = CSettings::GetString(SettingsSection, AdapterName);
    m_combo->setObjectName(AdapterName);
    m_combo->addItem(tr("<default>"));
    for (const CNetAdapterInfo& adapter : m_adapters) {
        // The count is taken before the adapter is added: the first adapter finds one row, the
        // default, and so gets index 0. Without a match m_selected stays DefaultAdapter.
        if (adapter.description == stored)
            m_selected = m_combo->count() - 1;
        m_combo->addItem(adapter.description);
    }

    auto* properties = new QPushButton(tr("&Properties..."));
    properties->setObjectName("NicProperties");
    // Row 0 is current already, so no signal would come to disable the button.
    properties->setEnabled(false);
    connect(m_combo, &QComboBox::currentIndexChanged, properties,
            [properties](int row) { properties->setEnabled(row > 0); });
    connect(properties, &QPushButton::clicked, this, [this] {
        // The button is enabled from row 1 on, so the index is never negative here.
        ShowMessage(m_adapters[m_combo->currentIndex() - 1].Describe(), MessageIcon::Information);
    });
    AddRow(tr("&Adapter:"), m_combo, properties);

    AddAutoInt("NetworkPort", tr("P&ort:"),
               {.value = &COptionsInfo::networkPort,
                .limits = COptionsInfo::NetworkPortLimits,
                .isAuto = &COptionsInfo::networkPortDefault,
                .checkText = tr("Use default"),
                .autoValue = COptionsInfo::DefaultNetworkPort,
                .proposal = COptionsInfo::DefaultNetworkPort});
    AddCheck("ListenServers", tr("Listen for servers"), &COptionsInfo::listenServers);

    // Anybody who can reach that address can join, so the user had better know which it is.
    auto* where = new QLabel;
    where->setObjectName("ListenAddress");
    Form().addRow(where);
    const auto showWhere = [this, where](int row) {
        const QString address = GetAddress(row - 1);
        where->setText(address.isEmpty() ? tr("Listens on every address of this computer.")
                                         : tr("Listens on %1 only.").arg(address));
    };
    connect(m_combo, &QComboBox::currentIndexChanged, where, showWhere);
    // The list was filled before the connection was made, so the first text has to be set by hand.
    showWhere(m_combo->currentIndex());
}

QString COptsNetworkDlg::GetNicDescription() const
{
    return m_selected == DefaultAdapter ? QString() : m_adapters[m_selected].description;
}

QString COptsNetworkDlg::GetNicAddress() const
{
    return GetAddress(m_selected);
}

QString COptsNetworkDlg::GetAddress(int index) const
{
    // The test for the default comes first, as -1 must not reach the vector.
    if (index == DefaultAdapter || m_adapters[index].addresses.empty())
        return {};
    return m_adapters[index].addresses.front().address;
}

void COptsNetworkDlg::Load(const COptionsInfo& options)
{
    COptionsPage::Load(options);
    m_combo->setCurrentIndex(m_selected + 1);
}

void COptsNetworkDlg::OnOK()
{
    // An adapter that is unplugged now shows as the default, yet stays named in the settings, so that it is
    // used again once it is back, unless the user chooses another.
    if (const int index = m_combo->currentIndex() - 1; index != m_selected)
        Select(index);
}

void COptsNetworkDlg::OnResetAll()
{
    // Written even if the default is selected already, which drops the stored name of an unplugged
    // adapter that OnOK would keep.
    Select(DefaultAdapter);
}

void COptsNetworkDlg::Select(int index)
{
    // Set before the write, because GetNicDescription reads it.
    m_selected = index;
    CSettings::WriteString(SettingsSection, AdapterName, GetNicDescription());
}
