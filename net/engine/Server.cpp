/*
 * Asks a render server what it is, and keeps account of the work it still owes. Handshake and
 * QueryHostName send a request and wait for the answer, while ReadInfo and ReadHostName only judge
 * an answer, so that a caller that must not wait can feed them packets itself. ReadInfo fills in
 * the identity, whose options decide whether QuerySysInfo asks at all, so it has to come first.
 */
#include "net/engine/Server.h"

#include "net/socket/Tcp.h"

#include <algorithm>

namespace {

constexpr qsizetype MaxHostName = 255;

}  // namespace

QString CServer::Handshake(const QString& host, int port, QObject* owner, int cookie)
{
    std::optional<Packet> reply;
    if (Connect(host, port, owner, cookie) && SendInfoRequest())
        reply = WaitForPacket(PacketType::InfoReply, ReplyTimeout);
    if (!reply)
        return GetErrorText().isEmpty() ? tr("Server timeout.") : GetErrorText();
    return ReadInfo(*reply);
}

QString CServer::ReadInfo(const Packet& reply)
{
    const auto info = reply.GetFields<InfoReplyFields>();
    if (!info || info->magic != ServerMagic)
        return tr("Unrecognized server type.");
    if (info->version != ProtocolVersion)
        return tr("Incompatible server version.");
    if (info->snapshotFormat != SnapshotFormat)
        return tr("Unrecognized snapshot format.");
    if (info->threadCount < 1 || info->threadCount > MaxServerThreads)
        return tr("Unrecognized server type.");

    // Nothing is stored until all checks have passed, so a refused reply leaves the identity as it
    // was.
    m_identity.ipAddress = GetPeerAddress();
    m_identity.ipText = FormatAddress(m_identity.ipAddress);
    m_identity.cpuCount = std::max(info->cpuCount, 0);
    m_identity.threadCount = info->threadCount;
    m_identity.options = info->options;
    return {};
}

std::optional<QString> CServer::QueryHostName()
{
    if (!SendCommand(PacketType::HostNameRequest))
        return std::nullopt;
    const auto reply = WaitForPacket(PacketType::HostNameReply, ReplyTimeout);
    return reply ? ReadHostName(*reply) : std::nullopt;
}

std::optional<QString> CServer::ReadHostName(const Packet& reply)
{
    const qsizetype length = reply.payload.indexOf('\0');
    // A name without its terminator ends the connection; an empty one, of length 0, merely counts
    // as no name.
    if (length < 0)
        Disconnect();
    if (length <= 0)
        return std::nullopt;
    return QString::fromUtf8(reply.payload.constData(), std::min(length, MaxHostName)).simplified();
}

std::optional<SysInfoFields> CServer::QuerySysInfo()
{
    if (!(m_identity.options & InfoReplyFields::AnswersSysInfo) || !SendCommand(PacketType::SysInfoRequest))
        return std::nullopt;
    const auto reply = WaitForPacket(PacketType::SysInfoReply, ReplyTimeout);
    if (!reply)
        return std::nullopt;
    const auto info = reply->GetFields<SysInfoFields>();
    if (!info)
        Disconnect();
    return info;
}

bool CServer::RemovePendingStrip(PendingWork work)
{
    // Item and thread must both match, and one entry goes per call.
    const auto found = std::ranges::find(m_pending, work);
    if (found == m_pending.end())
        return false;
    m_pending.erase(found);
    return true;
}

std::vector<int> CServer::TakePending()
{
    std::vector<int> items;
    for (const PendingWork& work : m_pending)
        items.push_back(work.item);
    m_pending.clear();
    return items;
}
