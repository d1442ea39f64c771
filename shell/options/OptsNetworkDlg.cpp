#include "shell/options/OptsNetworkDlg.h"

#include "platform/Prompts.h"
#include "platform/Settings.h"

#include <QComboBox>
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
        if (adapter.description == stored)
            m_selected = m_combo->count() - 1;
        m_combo->addItem(adapter.description);
    }

    auto* properties = new QPushButton(tr("&Properties..."));
    properties->setObjectName("NicProperties");
    properties->setEnabled(false);
    connect(m_combo, &QComboBox::currentIndexChanged, properties,
            [properties](int row) { properties->setEnabled(row > 0); });
    connect(properties, &QPushButton::clicked, this, [this] {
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
}

QString COptsNetworkDlg::GetNicDescription() const
{
    return m_selected == DefaultAdapter ? QString() : m_adapters[m_selected].description;
}

QString COptsNetworkDlg::GetNicAddress() const
{
    if (m_selected == DefaultAdapter || m_adapters[m_selected].addresses.empty())
        return {};
    return m_adapters[m_selected].addresses.front().address;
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
    Select(DefaultAdapter);
}

void COptsNetworkDlg::Select(int index)
{
    m_selected = index;
    CSettings::WriteString(SettingsSection, AdapterName, GetNicDescription());
}
