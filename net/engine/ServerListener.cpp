#include "net/engine/ServerListener.h"

#include "net/engine/ServerList.h"
#include "platform/Prompts.h"

#include <utility>

CServerListener::CServerListener(CServerList& servers)
    : m_servers(servers)
{
    // Nobody asked for these connections: their failures must not hold up the program, nor a peer that keeps
    // trying bury the screen.
    connect(&servers, &CServerList::Refused, this, [this](const QString& error) {
        if (std::exchange(m_lastRefusal, error) != error)
            Prompts().Ask({.text = error, .modeless = true});
    });
    m_admitTimer.setInterval(0);
    connect(&m_admitTimer, &QTimer::timeout, this, &CServerListener::AdmitNext);
}

bool CServerListener::ListenForServers(bool listen)
{
    m_socket.reset();
    // Those still at the door came to a listener that is no more.
    m_waiting.clear();
    m_admitTimer.stop();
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
    if (ListenerAccept* accept = CListenerAcceptMsg::From(event)) {
        m_waiting.push_back(std::move(*accept));
        if (!m_admitTimer.isActive())
            m_admitTimer.start();
    }
}

void CServerListener::AdmitNext()
{
    if (m_waiting.empty()) {
        m_admitTimer.stop();
        return;
    }
    ListenerAccept accept = std::move(m_waiting.front());
    m_waiting.pop_front();
    if (m_waiting.empty())
        m_admitTimer.stop();
    m_servers.AdmitServer(std::move(accept.connection), accept.address);
}
