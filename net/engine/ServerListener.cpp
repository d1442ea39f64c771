#include "net/engine/ServerListener.h"

#include "net/engine/ServerList.h"
#include "platform/Prompts.h"

#include <utility>

CServerListener::CServerListener(CServerList& servers)
    : m_servers(servers)
{
}

bool CServerListener::ListenForServers(bool listen)
{
    m_socket.reset();
    if (!listen)
        return true;
    try {
        m_socket =
            std::make_unique<WTcp>(m_servers.GetPort(), m_servers.GetNicAddress(), ListenerCallback(this));
        return true;
    } catch (const WError& error) {
        ShowMessage(tr("Can't listen for servers.") + '\n' + error.GetErrorMessage());
        return false;
    }
}

void CServerListener::customEvent(QEvent* event)
{
    if (ListenerAccept* accept = CListenerAcceptMsg::From(event))
        OnListenerAccept(std::move(*accept));
}

void CServerListener::OnListenerAccept(ListenerAccept accept)
{
    QString refusal;
    m_servers.ConnectServer({.text = accept.address, .accepted = std::move(accept.connection)}, refusal);
    // Nobody asked for this connection: its failure must not hold up the program, nor a peer that keeps
    // trying bury the screen.
    if (std::exchange(m_lastRefusal, refusal) != refusal && !refusal.isEmpty())
        Prompts().Ask({.text = refusal, .modeless = true});
}
