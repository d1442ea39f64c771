/*
 * Keeps the server list, its statistics and the listener in step with the options and the current
 * view. The network is set up when the program has started, and later only when a setting it
 * depends on has changed. Closing stops the listener.
 */
#include "shell/features/ServersFeature.h"

#include "docview/view/VelmorinView.h"
#include "shell/frame/FrameServices.h"

#include <QMainWindow>

CServersFeature::CServersFeature(CFrameServices& services)
    : m_options(services.options)
    , m_servers(services.host.GetServers())
    , m_dialog(m_servers, &services.window)
    , m_listener(m_servers)
{
    services.toolDialogs.Add(ToolDialog::Servers, m_dialog);
    services.optionsDlg.AddPage(OptionsPage::Network, m_page);
    m_servers.GetStats().SetLocalThreadCount(m_options.GetThreadCount());

    connect(&services, &CFrameServices::Started, this, &CServersFeature::ApplyNetwork);
    connect(&services, &CFrameServices::OptionsChanged, this, &CServersFeature::OnOptionsChanged);
    connect(&services, &CFrameServices::Closing, this, [this] { m_listener.ListenForServers(false); });
    connect(&services.documents, &CDocumentManager::CurrentViewChanged, this, [this](CVelmorinView* view) {
        // Without a view the statistics get a null engine and a time of 0.
        m_servers.GetStats().SetView(view ? &view->GetEngine() : nullptr, view ? view->GetRenderTime() : 0);
    });
}

void CServersFeature::ApplyNetwork()
{
    // Remembered so that OnOptionsChanged can tell when another adapter has been chosen on the
    // page.
    m_appliedAdapter = m_page.GetNicDescription();
    // The port and address are in place before the listener is switched on.
    m_servers.SetNetwork(m_options.networkPort, m_page.GetNicAddress());
    m_listener.ListenForServers(m_options.listenServers);
}

void CServersFeature::OnOptionsChanged(const COptionsInfo& before)
{
    m_servers.GetStats().SetLocalThreadCount(m_options.GetThreadCount());
    if (m_options.listenServers != before.listenServers || m_options.networkPort != before.networkPort ||
        m_page.GetNicDescription() != m_appliedAdapter)
        ApplyNetwork();
}
