#pragma once

#include "core/util/WndTimer.h"
#include "net/protocol/PacketConn.h"
#include "tools/server/JobRunner.h"

#include <QObject>

#include <memory>

struct ServerSettings {
    QString name;
    int threadCount;
};

/// Serves one client. A request that makes no sense ends the session. Main thread only.
class CSession : public QObject {
    Q_OBJECT

public:
    CSession(const ServerSettings& settings, QObject* parent);

    bool Accept(std::unique_ptr<WTcp> connection);
    /// Throws CException.
    void Connect(const QString& host, int port);
    uint32_t GetClientAddress() const { return m_connection.GetPeerAddress(); }

signals:
    void Ended();

protected:
    void customEvent(QEvent* event) override;

private:
    /// These return false to end the session.
    bool OnPacket(const Packet& packet);
    bool OnCommand(PacketType type, CommandFields command);
    bool SendInfo();
    void SendProgress();

    const ServerSettings& m_settings;
    CPacketConn m_connection;
    CJobRunner m_jobs;
    CWndTimer m_progressTimer;
};
