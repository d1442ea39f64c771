#pragma once

#include "net/protocol/Packets.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

/// Work that a server was asked for and has not returned.
struct PendingWork {
    int item;        ///< A row, or a frame.
    int thread = 0;  ///< The server thread that renders a row.

    bool operator==(const PendingWork&) const = default;
};

/// A render server: its connection, what it has said about itself, its open work and its statistics. The
/// local host has such a record too, without a connection. UI thread only.
class CServer : public CPackets {
    Q_DECLARE_TR_FUNCTIONS(CServer)

public:
    static constexpr std::chrono::milliseconds ReplyTimeout{3000};
    /// How long idle local renderers wait for the work that a server holds before they do it themselves.
    static constexpr std::chrono::seconds OverdueTime{2};

    struct Identity {
        QString hostName;
        QString ipText;
        uint32_t ipAddress = 0;
        int cpuCount = 0;
        int threadCount = 0;
        uint32_t options = 0;
    };

    struct Stats {
        double renderTime = 0;  ///< Of the last strip or frame, in seconds.
        int progress = 0;       ///< In percent.
        int doneCount = 0;      ///< Rows or frames.
    };

    /// Connects as CPacketConn::Connect does, and asks the server what it is. Returns why that failed, or an
    /// empty text.
    QString Handshake(const QString& host, int port, QObject* owner, int cookie);
    /// Takes in the answer to the info request. Returns why the server is refused, or an empty text.
    QString ReadInfo(const Packet& reply);
    std::optional<QString> QueryHostName();
    /// Nothing when the answer to the host-name request names nobody.
    std::optional<QString> ReadHostName(const Packet& reply);
    /// Nothing from a server that does not offer it, or does not answer in time.
    std::optional<SysInfoFields> QuerySysInfo();

    Identity& GetIdentity() { return m_identity; }
    const Identity& GetIdentity() const { return m_identity; }

    Stats& GetStats() { return m_stats; }
    const Stats& GetStats() const { return m_stats; }
    void ResetStats() { m_stats = {}; }

    const std::vector<PendingWork>& GetPending() const { return m_pending; }
    void AddPending(PendingWork work) { m_pending.push_back(work); }
    /// False when that work is not pending.
    bool RemovePendingStrip(PendingWork work);
    /// Empties the pending list, and returns its rows or frames, oldest first.
    std::vector<int> TakePending();

    /// The wire id of the last strip render that the server was set up for.
    int GetStripId() const { return m_stripId; }
    void SetStripId(int id) { m_stripId = id; }

private:
    Identity m_identity;
    Stats m_stats;
    std::vector<PendingWork> m_pending;
    int m_stripId = 0;
};
