/*
 * Finds servers on the network by UDP datagrams, and answers such searches. The constructor with a
 * port and an address makes the searching side, where Search and SendRequest use m_socket. The one
 * with a server name starts a responder for m_socket and one for each broadcast socket, each
 * running Respond until its socket is closed. Both sides build packets with BuildPacket and accept
 * them through Receive.
 */
#include "net/discovery/FindServers.h"

#include "net/discovery/NetAdapterInfo.h"
#include "net/socket/Error.h"

#include <QNetworkInterface>

#include <arpa/inet.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <system_error>

namespace {

// The body's 256 bytes are folded by XOR as 128 words, of which 127 count: 0x0001 and 0x0100 give
// 0x0101. Both ends must leave out the same word, or they drop each other's packets.
uint16_t Checksum(const DiscoveryBody& body)
{
    // The last word is left out.
    const auto words = std::bit_cast<std::array<uint16_t, sizeof body / 2>>(body);
    return std::accumulate(words.begin(), words.end() - 1, uint16_t{0}, std::bit_xor<uint16_t>());
}

DiscoveryBody MakeBody(const QString& name)
{
    // Zeroing gives the unused fields a fixed content on the wire, and ends the name: at most 128
    // bytes go into an array of 129.
    DiscoveryBody body{};
    std::ranges::copy(name.toUtf8().left(DiscoveryBody::MaxName), body.name.begin());
    return body;
}

/// The broadcast address of the subnet of one of this machine's addresses, if it has one.
std::optional<uint32_t> FindSubnetBroadcast(const QString& address)
{
    const QHostAddress wanted(address);
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (!adapter.flags().testFlag(QNetworkInterface::CanBroadcast))
            continue;
        // Setting the host bits gives the broadcast address: with a prefix of 24, an address that
        // ends in 20 yields the one that ends in 255.
        for (const QNetworkAddressEntry& entry : adapter.addressEntries()) {
            // The two smallest subnets have no broadcast address.
            if (entry.ip() == wanted && entry.prefixLength() < 31)
                return entry.ip().toIPv4Address() | ~entry.netmask().toIPv4Address();
        }
    }
    return std::nullopt;
}

QString GetName(const DiscoveryBody& body)
{
    // The bytes come from the network and may lack a terminator, so the length is capped.
    const size_t length = strnlen(body.name.data(), DiscoveryBody::MaxName);
    return QString::fromUtf8(body.name.data(), static_cast<qsizetype>(length));
}

}  // namespace

// Port 0 lets the system pick a free one for this side; m_port is where the servers listen.
WFindServers::WFindServers(int port, const QString& bindAddress)
    : m_port(port)
    , m_socket(0, bindAddress)
{
}

// The name goes through a body and back, so that it is cut to the length a request can carry and a
// long name still matches in Respond.
WFindServers::WFindServers(const QString& serverName, int port, const QString& bindAddress,
                           StatusFunction getStatus)
    : m_port(port)
    , m_serverName(GetName(MakeBody(serverName)))
    , m_getStatus(std::move(getStatus))
    , m_socket(port, bindAddress)
{
    // Requests may come to every host at once, or to every host of the subnet.
    if (const QString adapter = CNetAdapterInfo::FindAdapterName(bindAddress); !adapter.isEmpty()) {
        for (const auto address : {std::optional(BroadcastAddress), FindSubnetBroadcast(bindAddress)}) {
            // These listeners are extras. One that cannot be had is skipped, and m_socket still
            // answers.
            if (auto socket = address ? WUdp::ListenForBroadcasts(port, adapter, *address) : nullptr)
                m_broadcastSockets.push_back(std::move(socket));
        }
    }
    // The responders start last, since they use the members set above and hold plain pointers to
    // the broadcast sockets.
    try {
        m_responders.emplace_back([this] { Respond(m_socket); });
        for (const auto& socket : m_broadcastSockets)
            m_responders.emplace_back([this, listener = socket.get()] { Respond(*listener); });
    } catch (const std::system_error& error) {
        // The destructor does not run when a constructor throws, so the responders already started
        // have to be told here to end.
        Stop();
        throw WError(WError::Code::FindThread, error.code().value());
    }
}

WFindServers::~WFindServers()
{
    Stop();
}

DiscoveryPacket WFindServers::BuildPacket(DiscoveryType type, const DiscoveryBody& body)
{
    // The checksum covers the body alone; Receive compares the other fields directly.
    return {DiscoveryPacket::Magic, DiscoveryPacket::Version, type, body, Checksum(body)};
}

// Each call returns one server at most. To collect more, call again with listenOnly, which waits
// for further replies without sending another request. Nothing is returned when sending fails,
// just as when time runs out.
std::optional<CServerInfo> WFindServers::Search(bool listenOnly, QDeadlineTimer deadline, const QString& name)
{
    if (!listenOnly) {
        const DiscoveryPacket request = BuildPacket(DiscoveryType::Request, MakeBody(name));
        if (m_socket.Broadcast(m_port, &request, sizeof request, Timeout) != sizeof request)
            return std::nullopt;
    }
    const auto reply = Receive(m_socket, DiscoveryType::Reply, deadline);
    if (!reply)
        return std::nullopt;

    const QString ipText = m_socket.GetSenderIP();
    // The address is the datagram's sender, as a reply carries none of its own. The name is
    // tidied, so " my  server" becomes "MY SERVER".
    CServerInfo info{GetName(*reply).simplified().toUpper(), ipText, *ParseAddress(ipText), reply->busy != 0};
    if (info.busy) {
        info.clientIpAddress = ntohl(reply->clientAddress);
        info.clientIpText = FormatAddress(info.clientIpAddress);
    }
    return info;
}

bool WFindServers::SendRequest(uint32_t address)
{
    // The empty body names no server, so whichever one gets the request answers. A Search that
    // only listens can pick up the reply.
    const DiscoveryPacket request = BuildPacket(DiscoveryType::Request, {});
    return m_socket.SendTo({address, m_port}, &request, sizeof request, Timeout) == sizeof request;
}

void WFindServers::Stop()
{
    // Closing is the signal to the responders: Receive sees it and returns nothing, which ends the
    // loop in Respond.
    m_socket.Close();
    for (const auto& socket : m_broadcastSockets)
        socket->Close();
}

std::optional<DiscoveryBody> WFindServers::Receive(WUdp& socket, DiscoveryType type, QDeadlineTimer deadline)
{
    // Datagrams of another size, type or version, or with a wrong checksum, are passed over. The
    // deadline is for the whole wait, so they do not prolong it.
    while (!socket.IsClosed() && !deadline.hasExpired()) {
        DiscoveryPacket packet{};
        if (socket.RecvFrom(&packet, sizeof packet, deadline) == sizeof packet &&
            packet.magic == DiscoveryPacket::Magic && packet.version == DiscoveryPacket::Version &&
            packet.type == type && packet.checksum == Checksum(packet.body))
            return packet.body;
    }
    return std::nullopt;
}

void WFindServers::Respond(WUdp& socket)
{
    // With no deadline, Receive comes back empty only once the socket is closed.
    while (const auto request = Receive(socket, DiscoveryType::Request, QDeadlineTimer::Forever)) {
        const QString wanted = GetName(*request);
        // A request without a name is for every server; one with a name is for that server alone,
        // in any case.
        if (!wanted.isEmpty() && wanted.compare(m_serverName, Qt::CaseInsensitive) != 0)
            continue;
        DiscoveryBody body = MakeBody(m_serverName);
        // The function runs on the responders' threads, possibly on several at once. It returns
        // the client's address when the server is busy; without a function the server counts as
        // free.
        if (const auto client = m_getStatus ? m_getStatus() : std::nullopt) {
            body.busy = 1;
            body.clientAddress = htonl(*client);
        }
        // Always from the server's own address, since that is what the client will connect to.
        const DiscoveryPacket reply = BuildPacket(DiscoveryType::Reply, body);
        m_socket.ReplyToSender(socket, &reply, sizeof reply, Timeout);
    }
}
