#pragma once

#include "net/engine/ServerListener.h"
#include "net/servers/ServersDlg.h"
#include "shell/options/OptsNetworkDlg.h"

class CFrameServices;

/// Puts the Servers window and the Network page in the program, and has the server list and the listener
/// follow the options and the current view. UI thread only.
class CServersFeature : public QObject {
public:
    explicit CServersFeature(CFrameServices& services);

private:
    void ApplyNetwork();
    void OnOptionsChanged(const COptionsInfo& before);

    const COptionsInfo& m_options;
    CServerList& m_servers;
    COptsNetworkDlg m_page;
    CServersDlg m_dialog;
    CServerListener m_listener;
    QString m_appliedAdapter;
};
