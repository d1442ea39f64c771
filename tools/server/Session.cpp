#include "tools/server/Session.h"

#include "net/socket/Tcp.h"
#include "tools/server/SysInfo.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace {

/// The client greets from its UI thread, which may be busy.
constexpr std::chrono::seconds HandshakePatience{10};
constexpr int ShortestProgressIntervalMs = 50;

}  // namespace

CSession::CSession(const ServerSettings& settings, CMemoryBudget& budget, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_inflow(budget)
    , m_connection(HandshakePatience)
    , m_outbox(m_connection, this)
    , m_jobs(m_outbox, settings.threadCount, budget)
{
    // A packet that the budget cannot hold is refused before any of it takes memory.
    m_connection.SetPayloadAdmission([this](uint32_t length) { return m_inflow.Arriving(length); });
    m_progressTimer.Create(ProgressIntervalMs, false, [this] { SendProgress(); });
    if (settings.idleLimit.count() > 0) {
        m_idleTimer.setSingleShot(true);
        m_idleTimer.setInterval(settings.idleLimit);
        connect(&m_idleTimer, &QTimer::timeout, this, &CSession::OnIdle);
        m_idleTimer.start();
    }
}

bool CSession::Accept(std::unique_ptr<WTcp> connection)
{
    return m_connection.Accept(std::move(connection), this, 0);
}

void CSession::Connect(const QString& host, int port)
{
    if (!m_connection.Connect(host, port, this, 0)) {
        const QString& reason = m_connection.GetErrorText();
        throw CException(
            tr("Can't connect to client '%1'. %2").arg(host, reason.isEmpty() ? tr("No answer.") : reason));
    }
}

void CSession::customEvent(QEvent* event)
{
    if (const ServerLink* link = CServerLinkMsg::From(event); link && !link->up) {
        emit Ended();
    } else if (CServerPacketMsg::From(event)) {
        TakePackets();
    } else if (CPacketsSentMsg::From(event)) {
        m_jobs.OnSent();
        TakePackets();
    }
}

void CSession::TakePackets()
{
    // A client that asks faster than it reads the answers is kept waiting, and nobody else.
    while (!m_outbox.IsFull()) {
        const auto packet = m_connection.TakePacket();
        if (!packet)
            return;
        m_inflow.Taken(static_cast<uint64_t>(packet->payload.size()));
        m_hasAsked = true;
        m_heardAt = std::chrono::steady_clock::now();
        if (m_idleTimer.isActive())
            m_idleTimer.start();
        if (!OnPacket(*packet)) {
            m_connection.Disconnect();
            return;
        }
        if (!m_joined && packet->type != PacketType::InfoRequest &&
            packet->type != PacketType::HostNameRequest && packet->type != PacketType::SysInfoRequest) {
            // A client may think for as long as it likes once it has taken this server on.
            m_idleTimer.stop();
            m_joined = true;
            emit Joined();
        }
    }
}

void CSession::OnIdle()
{
    m_connection.Disconnect();
}

bool CSession::OnPacket(const Packet& packet)
{
    switch (packet.type) {
    case PacketType::InfoRequest: {
        const auto request = packet.GetFields<InfoRequestFields>();
        return request && request->magic == ServerMagic && SendInfo();
    }
    case PacketType::FrameJob:
        return m_jobs.AddFrame(packet);
    case PacketType::StripSetup:
        return m_jobs.SetUpStrips(packet);
    case PacketType::StripRequest:
        return m_jobs.AddStrip(packet);
    default: {
        const auto command = packet.GetFields<CommandFields>();
        return command && OnCommand(packet.type, *command);
    }
    }
}

bool CSession::OnCommand(PacketType type, CommandFields command)
{
    switch (type) {
    case PacketType::HostNameRequest:
        // A reply that cannot go out ends the session by itself.
        m_outbox.Send(PacketType::HostNameReply, m_settings.name.toUtf8() + '\0');
        m_named = true;
        return true;
    case PacketType::SysInfoRequest:
        m_outbox.Send(PacketType::SysInfoReply, BytesOf(GetSysInfo()));
        return true;
    case PacketType::Cancel:
        m_jobs.Cancel();
        return true;
    case PacketType::ProgressRequest:
        m_progressTimer.SetPeriod(std::max(command.a, ShortestProgressIntervalMs));
        m_progressTimer.Run(command.a > 0);
        return true;
    case PacketType::Shutdown:
        // Whatever the action: a peer that nobody has authenticated must not switch the machine off.
        QCoreApplication::quit();
        return true;
    default:
        return false;
    }
}

bool CSession::SendInfo()
{
    const InfoReplyFields info{.magic = ServerMagic,
                               .version = ProtocolVersion,
                               .cpuCount = QThread::idealThreadCount(),
                               .threadCount = m_settings.threadCount,
                               .snapshotFormat = SnapshotFormat,
                               .options = InfoReplyFields::AnswersSysInfo};
    m_outbox.Send(PacketType::InfoReply, BytesOf(info));
    return true;
}

void CSession::SendProgress()
{
    // Reports do not pile up behind a result that the client is slow to read.
    if (const auto percent = m_jobs.GetFrameProgress(); percent && m_outbox.IsEmpty())
        m_outbox.Send(PacketType::ProgressReport, BytesOf(ProgressReportFields{*percent}));
}
