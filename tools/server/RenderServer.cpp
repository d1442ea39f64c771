#include "tools/server/RenderServer.h"

#include "net/socket/ListenerAccept.h"

#include <QCoreApplication>

namespace {

/// Each may start a pool of threads.
constexpr size_t MaxSessions = 32;

}  // namespace

CRenderServer::CRenderServer(ServerSettings settings)
    : m_settings(std::move(settings))
{
}

int CRenderServer::Listen(const QString& address, int port)
{
    m_listener = std::make_unique<WTcp>(port, address, ListenerCallback(this),
                                        [](const WError& error) { qWarning("%s", error.what()); });
    const int actualPort = m_listener->GetListeningPort();
    try {
        m_responder = std::make_unique<WFindServers>(m_settings.name, actualPort, address, [this] {
            const uint32_t client = m_client;
            return client != AnyAddress ? std::optional(client) : std::nullopt;
        });
    } catch (const WError& error) {
        qWarning("%s", qPrintable(tr("Searches will not find this server. %1").arg(error.GetErrorMessage())));
    }
    return actualPort;
}

void CRenderServer::ConnectToClient(const QString& host, int port)
{
    CSession& session = AddSession();
    connect(&session, &CSession::Ended, &QCoreApplication::quit);
    session.Connect(host, port);
}

void CRenderServer::customEvent(QEvent* event)
{
    ListenerAccept* accept = CListenerAcceptMsg::From(event);
    if (!accept || m_sessions.size() == MaxSessions)
        return;
    CSession& session = AddSession();
    if (!session.Accept(std::move(accept->connection)))
        RemoveSession(&session);
    UpdateStatus();
}

CSession& CRenderServer::AddSession()
{
    auto* session = new CSession(m_settings, this);
    connect(session, &CSession::Ended, this, [this, session] { RemoveSession(session); });
    m_sessions.push_back(session);
    return *session;
}

void CRenderServer::RemoveSession(CSession* session)
{
    std::erase(m_sessions, session);
    session->deleteLater();
    UpdateStatus();
}

void CRenderServer::UpdateStatus()
{
    m_client = m_sessions.empty() ? AnyAddress : m_sessions.front()->GetClientAddress();
}
