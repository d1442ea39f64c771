#include "tests/fuzz/PacketsBench.h"

#include "tests/fuzz/SmallSize.h"
#include "tests/fuzz/WholePackets.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"

#include <cstring>

namespace {

/// The list keeps a record of each server that it had, so it is made anew now and then.
constexpr int InputsForOneList = 1000;
constexpr std::chrono::seconds Patience{60};

/// Sent after the bytes. The client files it for a query that nobody makes, so taking it shows that the
/// client's reader has come past the bytes.
constexpr PacketType Sentinel = PacketType::SysInfoReply;

}  // namespace

CPacketsBench::Client::Client()
    : render(servers, 1)
{
}

CPacketsBench::CPacketsBench()
    : m_snapshot(SampleSnapshot(SmallSize))
    , m_fake([this](CPeer& peer) {
        peer.Introduce();
        m_handOver.set_value(peer.Detach());
    })
{
}

void CPacketsBench::Read(const QByteArray& bytes)
{
    if (m_inputCount++ % InputsForOneList == 0) {
        m_client.reset();
        m_link.reset();
        m_client.emplace();
    }
    CServerList& servers = m_client->servers;
    CNetRender& render = m_client->render;
    CServer* server = servers.HasServers() ? servers.GetListed().front() : Connect();
    if (!server)
        return;

    render.HoldRenderers(true);
    render.Start(m_snapshot);
    const std::optional<int> wireId = AwaitStripSetup();
    if (!wireId)
        std::abort();
    const Packets packets = Prepare(bytes, *wireId);
    CPeer(*m_link).Write(packets.bytes);
    if (!packets.isWhole)
        m_link->Disconnect();
    if (!TakeIn(*server, packets))
        std::abort();

    render.HoldRenderers(false);
    if (servers.HasServers()) {
        render.Engine().Cancel(true);
    } else {
        m_link.reset();
        if (!render.Wait())
            std::abort();
    }
}

CPacketsBench::Packets CPacketsBench::Prepare(const QByteArray& bytes, int wireId)
{
    Packets packets;
    const qsizetype whole = ForEachWholePacket(bytes, [&](const PacketHeader& header, QByteArray payload) {
        // The bytes speak of the first render, whose id the client's may follow.
        if (header.type == PacketType::StripResult && payload.size() >= qsizetype{sizeof(int32_t)}) {
            uint32_t renderId = 0;
            std::memcpy(&renderId, payload.constData(), sizeof renderId);
            renderId += static_cast<uint32_t>(wireId) - 1;
            std::memcpy(payload.data(), &renderId, sizeof renderId);
        }
        packets.bytes += BytesOf(header).toByteArray() + payload;
        packets.sentinels += header.type == Sentinel;
    });
    packets.isWhole = whole == bytes.size();
    if (packets.isWhole) {
        packets.bytes += PacketBytes(static_cast<int>(Sentinel), {});
        ++packets.sentinels;
    } else {
        packets.bytes += bytes.sliced(whole);
    }
    return packets;
}

CServer* CPacketsBench::Connect()
{
    m_handOver = {};
    std::future<std::unique_ptr<WTcp>> handOver = m_handOver.get_future();
    CServer* server = m_fake.ConnectTo(m_client->servers);
    // The script hands over each connection that it took, also one that the client gave up.
    if (handOver.wait_for(Patience) == std::future_status::ready)
        m_link = handOver.get();
    if (server && !m_link)
        std::abort();
    if (!server)
        m_link.reset();
    return server;
}

std::optional<int> CPacketsBench::AwaitStripSetup()
{
    const std::optional<Packet> setup = CPeer(*m_link).Await(PacketType::StripSetup);
    const auto fields = setup ? setup->GetFields<JobFields>() : std::nullopt;
    return fields ? std::optional(fields->id) : std::nullopt;
}

bool CPacketsBench::TakeIn(CServer& server, const Packets& packets)
{
    CServerList& servers = m_client->servers;
    if (!packets.isWhole)
        return WaitUntil([&] { return !servers.HasServers(); }, Patience);

    // Each packet has been announced once the reader has filed the last sentinel.
    for (int sentinel = 0; sentinel < packets.sentinels; ++sentinel) {
        if (!server.WaitForPacket(Sentinel, Patience)) {
            if (server.IsConnected())
                return false;
            break;
        }
    }
    QCoreApplication::sendPostedEvents(&servers, 0);
    // A link that the reader gave up leaves the list with its message.
    return server.IsConnected() || WaitUntil([&] { return !servers.HasServers(); }, Patience);
}
