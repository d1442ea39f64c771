#pragma once

#include "net/discovery/DiscoveryPacket.h"
#include "net/discovery/ServerInfo.h"
#include "net/socket/Udp.h"

#include <QDeadlineTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

/// Either side of server discovery: a client that asks, or a responder that answers on threads of its own.
/// One thread may search while another sends requests or stops it.
class WFindServers {
    Q_DISABLE_COPY_MOVE(WFindServers)

public:
    static constexpr std::chrono::milliseconds Timeout{1000};

    /// The address of the client that the server works for, if any. Called on the responder's threads.
    using StatusFunction = std::function<std::optional<uint32_t>()>;

    /// A client that looks for servers on that port; an empty address means any adapter. Throws WError.
    WFindServers(int port, const QString& bindAddress);
    /// A responder. Throws WError.
    WFindServers(const QString& serverName, int port, const QString& bindAddress, StatusFunction getStatus);
    ~WFindServers();

    static DiscoveryPacket BuildPacket(DiscoveryType type, const DiscoveryBody& body);

    /// Broadcasts a request, for the named server or for all, unless it is only to listen, and waits for the
    /// next reply. The client's name is left for the caller to look up.
    std::optional<CServerInfo> Search(bool listenOnly, QDeadlineTimer deadline, const QString& name = {});
    bool SendRequest(uint32_t address);
    /// Ends a search that is waiting, and all later ones.
    void Stop();

private:
    static std::optional<DiscoveryBody> Receive(WUdp& socket, DiscoveryType type, QDeadlineTimer deadline);
    void Respond(WUdp& socket);

    const int m_port;
    const QString m_serverName;
    const StatusFunction m_getStatus;
    WUdp m_socket;
    std::vector<std::unique_ptr<WUdp>> m_broadcastSockets;
    std::vector<std::jthread> m_responders;
};
