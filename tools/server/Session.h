#pragma once

#include "core/util/WndTimer.h"
#include "net/protocol/PacketConn.h"
#include "tools/server/JobRunner.h"
#include "tools/server/Outbox.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <utility>

struct ServerSettings {
    QString name;
    int threadCount;
    /// A session that has heard nothing for so long, and has not been taken on, is ended. Zero for never.
    std::chrono::seconds idleLimit{0};
};

/// Serves one client. A request that makes no sense, or that asks for more memory than the budget has left,
/// ends the session. Main thread only.
class CSession : public QObject {
    Q_OBJECT

public:
    CSession(const ServerSettings& settings, CMemoryBudget& budget, QObject* parent);

    bool Accept(std::unique_ptr<WTcp> connection);
    /// Throws CException.
    void Connect(const QString& host, int port);
    uint32_t GetClientAddress() const { return m_connection.GetPeerAddress(); }
    /// Whether the client has asked for more than who this server is. Such a session stays for as long as
    /// its client does.
    bool HasJoined() const { return m_joined; }
    /// Whether the client has asked for this server's name.
    bool IsNamed() const { return m_named; }
    /// Of the sessions that have not been taken on, which is the first to go when room is needed: one
    /// that has asked nothing, and of those the one that has been silent longest.
    bool GoesBefore(const CSession& other) const
    {
        return std::pair(m_hasAsked, m_heardAt) < std::pair(other.m_hasAsked, other.m_heardAt);
    }

signals:
    /// The client has taken this server on: see HasJoined.
    void Joined();
    void Ended();

protected:
    void customEvent(QEvent* event) override;

private:
    /// These return false to end the session.
    bool OnPacket(const Packet& packet);
    bool OnCommand(PacketType type, CommandFields command);
    void TakePackets();
    bool SendInfo();
    void SendProgress();
    void OnIdle();

    const ServerSettings m_settings;
    CInflowClaim m_inflow;  ///< Before the connection, whose reader adds to it.
    CPacketConn m_connection;
    COutbox m_outbox;
    CJobRunner m_jobs;
    CWndTimer m_progressTimer;
    QTimer m_idleTimer;
    bool m_joined = false;
    bool m_named = false;
    bool m_hasAsked = false;
    std::chrono::steady_clock::time_point m_heardAt = std::chrono::steady_clock::now();
};
