/*
 * Sends and receives datagrams on one socket, waiting for readiness up to a deadline before each
 * transfer. Results pass through NoteResult, which keeps the errno that Broadcast looks at to
 * decide on its second attempt. RecvFrom stores the sender, and ReplyToSender can answer it from a
 * different socket.
 */
#include "net/socket/Udp.h"

#include "net/socket/Error.h"

#include <QNetworkInterface>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

WUdp::WUdp()
    : m_socket(CSocket::Open(SOCK_DGRAM))
{
}

WUdp::WUdp(int port, const QString& bindAddress)
    : WUdp()
{
    if (!m_socket.IsOpen() || !m_socket.Bind(bindAddress, port)) {
        const int error = errno;
        throw WError(m_socket.IsOpen() ? WError::Code::UdpBind : WError::Code::UdpCreate, error);
    }
    // Room for a whole subnet's datagrams, which wait here while the system looks for their hosts.
    m_socket.SetOption(SOL_SOCKET, SO_SNDBUF, 1 << 20);
}

std::unique_ptr<WUdp> WUdp::ListenForBroadcasts(int port, const QString& adapterName, uint32_t address)
{
    std::unique_ptr<WUdp> udp(new WUdp);
    const CSocket& socket = udp->m_socket;
    const QByteArray name = adapterName.toUtf8();
    // Stops at the first refusal. Sharing the port has to be allowed before Bind, or a port that
    // is already taken would be refused.
    const bool ready = socket.SetOption(SOL_SOCKET, SO_REUSEADDR, 1) &&
                       setsockopt(socket.GetDescriptor(), SOL_SOCKET, SO_BINDTODEVICE, name.constData(),
                                  static_cast<socklen_t>(name.size())) == 0 &&
                       socket.Bind(FormatAddress(address), port);
    return ready ? std::move(udp) : nullptr;
}

void WUdp::Close()
{
    // Set before the shutdown, so a receiver that is woken by it already finds IsClosed true.
    m_closed = true;
    m_socket.Shutdown();
}

int WUdp::SendTo(Endpoint destination, const void* data, size_t length, QDeadlineTimer deadline)
{
    if (!m_socket.Wait(POLLOUT, deadline))
        return NoteResult(0);
    const sockaddr_in address = CSocket::ToSystem(destination);
    return NoteResult(sendto(m_socket.GetDescriptor(), data, length, MSG_NOSIGNAL,
                             reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

int WUdp::Broadcast(int port, const void* data, size_t length, QDeadlineTimer deadline)
{
    if (!m_socket.SetOption(SOL_SOCKET, SO_BROADCAST, 1))
        return NoteResult(-1);
    int sent = SendTo({BroadcastAddress, port}, data, length, deadline);
    // One adapter that takes the datagram is enough: results of -1, 48 and -1 give 48.
    if (sent < 0 && m_lastError == ENETUNREACH) {
        // On a network without a gateway the system must be told which adapter to use.
        for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
            // The option expects the adapter's index in network byte order.
            if (adapter.flags().testFlag(QNetworkInterface::CanBroadcast) &&
                m_socket.SetOption(IPPROTO_IP, IP_UNICAST_IF, static_cast<int>(htonl(adapter.index()))))
                sent = std::max(sent, SendTo({BroadcastAddress, port}, data, length, deadline));
        }
        // Index 0 hands the choice of adapter back to the system for later sends.
        m_socket.SetOption(IPPROTO_IP, IP_UNICAST_IF, 0);
    }
    m_socket.SetOption(SOL_SOCKET, SO_BROADCAST, 0);
    return sent;
}

int WUdp::RecvFrom(void* buffer, size_t size, QDeadlineTimer deadline)
{
    if (!m_socket.Wait(POLLIN, deadline))
        return NoteResult(0);
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    // With MSG_TRUNC the result is the datagram's full size: 1500 bytes sent into a buffer of 512
    // return 1500, with 512 of them stored. Callers must compare before they use the buffer.
    const ssize_t count = recvfrom(m_socket.GetDescriptor(), buffer, size, MSG_TRUNC,
                                   reinterpret_cast<sockaddr*>(&sender), &senderSize);
    if (count > 0)
        m_sender = CSocket::FromSystem(sender);
    return NoteResult(count);
}

int WUdp::ReplyToSender(const WUdp& receiver, const void* data, size_t length, QDeadlineTimer deadline)
{
    // The sender is a plain field that RecvFrom writes, so this belongs on the receiver's
    // receiving thread.
    return SendTo(receiver.m_sender, data, length, deadline);
}

int WUdp::NoteResult(ssize_t count)
{
    // Read straight after the transfer, before another call can change errno.
    m_lastError = count < 0 ? errno : 0;
    return static_cast<int>(count);
}
