#pragma once

#include "net/discovery/FindServers.h"
#include "net/socket/Tcp.h"
#include "tools/server/MemoryBudget.h"
#include "tools/server/Session.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

/// Takes clients, gives each a session, and answers discovery requests. Main thread only.
class CRenderServer : public QObject {
    Q_OBJECT

public:
    /// `memoryBytes` is the most that the work of all sessions together may take.
    CRenderServer(ServerSettings settings, uint64_t memoryBytes);

    /// Returns the port, which for 0 is a free one. Throws CException.
    int Listen(const QString& address, int port);
    /// Serves just this client, and ends the program when it hangs up. Throws CException.
    void ConnectToClient(const QString& host, int port);

signals:
    /// The client of ConnectToClient has taken this server on.
    void Joined();
    /// That client hung up before it did, `named` once it had asked for this server's name; the program is
    /// ending.
    void TurnedAway(bool named);

protected:
    void customEvent(QEvent* event) override;

private:
    CSession& AddSession(const ServerSettings& settings);
    /// Ends the session that is the first to go of those that have not been taken on. False when there is
    /// none.
    bool MakeRoom();
    void RemoveSession(CSession* session);
    void UpdateStatus();

    const ServerSettings m_settings;
    CMemoryBudget m_budget;
    std::vector<CSession*> m_sessions;            ///< Children.
    std::atomic<uint32_t> m_client = AnyAddress;  ///< Of the oldest session, for the responder's threads.
    std::unique_ptr<WTcp> m_listener;
    std::unique_ptr<WFindServers> m_responder;
};
