/*
 * Turns each accepted connection into a session and drops the session when it ends. Sessions sit
 * in a vector in order of arrival, and the address of the first is copied to an atomic that the
 * discovery responder reads from its own threads. When the places are full, a session that has not
 * joined makes way for the newcomer; if all have joined, the newcomer is turned down. Serving a
 * single client uses the same sessions, but its end also ends the program.
 */
#include "tools/server/RenderServer.h"

#include "net/socket/ListenerAccept.h"

#include <QCoreApplication>

namespace {

/// Each may start a pool of threads.
constexpr size_t MaxSessions = 32;

}  // namespace

CRenderServer::CRenderServer(ServerSettings settings, uint64_t memoryBytes)
    : m_settings(std::move(settings))
    , m_budget(memoryBytes)
{
}

int CRenderServer::Listen(const QString& address, int port)
{
    m_listener = std::make_unique<WTcp>(port, address, ListenerCallback(this),
                                        [](const WError& error) { qWarning("%s", error.what()); });
    const int actualPort = m_listener->GetListeningPort();
    try {
        // A responder that cannot start costs only discovery: the listener is up by now, and
        // clients that know the address can still connect.
        m_responder = std::make_unique<WFindServers>(m_settings.name, actualPort, address, [this] {
            // Read once, so that the test and the result agree even if the main thread changes it
            // in between.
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
    // This client may keep the server waiting for as long as it likes.
    ServerSettings settings = m_settings;
    settings.idleLimit = {};
    CSession& session = AddSession(settings);
    connect(&session, &CSession::Joined, this, &CRenderServer::Joined);
    // AddSession connected its own handler first, so RemoveSession has run by now. The session can
    // still be asked, because deleteLater keeps it until control is back in the event loop.
    connect(&session, &CSession::Ended, this, [this, &session] {
        if (session.HasJoined()) {
            QCoreApplication::quit();
        } else {
            emit TurnedAway(session.IsNamed());
            QCoreApplication::exit(EXIT_FAILURE);
        }
    });
    session.Connect(host, port);
}

void CRenderServer::customEvent(QEvent* event)
{
    ListenerAccept* accept = CListenerAcceptMsg::From(event);
    if (!accept || (m_sessions.size() == MaxSessions && !MakeRoom()))
        return;
    try {
        CSession& session = AddSession(m_settings);
        if (!session.Accept(std::move(accept->connection)))
            RemoveSession(&session);
    } catch (const WError& error) {
        // The client is hung up on, and the next may fare better.
        qWarning("%s", error.what());
    }
    UpdateStatus();
}

CSession& CRenderServer::AddSession(const ServerSettings& settings)
{
    auto* session = new CSession(settings, m_budget, this);
    connect(session, &CSession::Ended, this, [this, session] { RemoveSession(session); });
    m_sessions.push_back(session);
    return *session;
}

bool CRenderServer::MakeRoom()
{
    // Strangers that connect and say nothing must not keep everybody else out, but a client that has taken
    // this server on keeps its place.
    CSession* leaving = nullptr;
    for (CSession* session : m_sessions) {
        if (!session->HasJoined() && (!leaving || session->GoesBefore(*leaving)))
            leaving = session;
    }
    if (leaving)
        RemoveSession(leaving);
    return leaving != nullptr;
}

void CRenderServer::RemoveSession(CSession* session)
{
    std::erase(m_sessions, session);
    // Not deleted at once, because this often runs inside the session's own Ended signal.
    session->deleteLater();
    UpdateStatus();
}

void CRenderServer::UpdateStatus()
{
    // New sessions go to the back and erasing keeps the order, so the front is the oldest.
    m_client = m_sessions.empty() ? AnyAddress : m_sessions.front()->GetClientAddress();
}
