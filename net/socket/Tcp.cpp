/*
 * Carries bytes over TCP, as a client or as a listener with its own thread. Connect and AcceptLoop
 * both end in Adopt, which publishes the connection that Read and Write then use through Transfer.
 * Each user works on its own shared copy, taken under the mutex, so Disconnect can remove and shut
 * down the connection while a transfer still holds its descriptor open. The listener's thread
 * accepts a peer, reports it, watches until it goes, reports that and accepts the next.
 */
#include "net/socket/Tcp.h"

#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace {

// Room for many peers that connect at once: the system drops the rest, and they try again only a second
// later.
constexpr int Backlog = 128;
// The wait that uses this asks for no events, so it lasts the full time unless the listener is
// shut down. Without it the loop would spin while a waiting peer cannot be accepted.
constexpr std::chrono::milliseconds ShortageDelay{100};

// A machine that vanishes without a word is given up after about a minute.
constexpr int KeepAliveIdleSeconds = 30;
constexpr int KeepAliveIntervalSeconds = 10;
// 30 idle seconds and 3 probes 10 seconds apart make 30 + 3 * 10 = 60 seconds.
constexpr int KeepAliveProbes = 3;

}  // namespace

WTcp::WTcp(const QString& host, int port)
{
    Connect(host, port);
}

WTcp::WTcp(int port, const QString& bindAddress, ConnectCallback onConnect, ErrorCallback onError)
{
    // Runs before the thread starts, which needs m_listener. Its errors reach the caller of the
    // constructor, while later ones go to onError.
    Listen(port, bindAddress);
    try {
        m_acceptThread = std::jthread([this, onConnect, onError] {
            try {
                AcceptLoop(onConnect);
            } catch (const WError& error) {
                if (onError)
                    onError(error);
            }
        });
    } catch (const std::system_error& error) {
        throw WError(WError::Code::TcpThread, error.code().value());
    }
}

WTcp::WTcp(Connection connection, uint32_t peerAddress)
    : m_connection(std::move(connection))
    , m_peerAddress(peerAddress)
{
}

WTcp::~WTcp()
{
    Close();
}

void WTcp::Disconnect()
{
    if (const Connection connection = TakeConnection())
        connection->Shutdown();
}

void WTcp::Close()
{
    // Set before the shutdown, so that the accept loop, once woken, sees it and ends quietly
    // instead of reporting an error.
    m_closing = true;
    if (m_listener)
        m_listener->Shutdown();
    Disconnect();
    // The callbacks must not call Close, because the listener's thread cannot join itself.
    if (m_acceptThread.joinable())
        m_acceptThread.join();
}

size_t WTcp::Read(void* buffer, size_t length, QDeadlineTimer deadline)
{
    return Transfer(length, POLLIN, deadline, [&](int descriptor, size_t done) {
        return recv(descriptor, static_cast<char*>(buffer) + done, length - done, 0);
    });
}

size_t WTcp::Write(const void* data, size_t length, QDeadlineTimer deadline)
{
    return Transfer(length, POLLOUT, deadline, [&](int descriptor, size_t done) {
        return send(descriptor, static_cast<const char*>(data) + done, length - done, MSG_NOSIGNAL);
    });
}

size_t WTcp::Transfer(size_t length, short event, QDeadlineTimer deadline,
                      const std::function<ssize_t(int, size_t)>& step)
{
    // This copy keeps the descriptor from being closed, and its number from being reused, until
    // the transfer returns.
    const Connection connection = GetConnection();
    m_lastError = connection ? 0 : ENOTCONN;
    size_t done = 0;
    while (connection && done < length) {
        // Tried before any wait, so bytes that are ready still move when the deadline has already
        // passed.
        const ssize_t count = step(connection->GetDescriptor(), done);
        // At least one byte was asked for, so 0 from recv means that the peer has finished
        // sending. The last error stays 0, which tells this end from a timeout.
        if (count == 0)
            break;
        if (count > 0) {
            done += static_cast<size_t>(count);
        } else if (errno != EAGAIN || !connection->Wait(event, deadline)) {
            // Holds the error of the step or, after EAGAIN, that of Wait. If 6 of 10 bytes arrive
            // before the deadline, the result is 6 and the error ETIMEDOUT.
            m_lastError = errno;
            break;
        }
    }
    return done;
}

std::unique_ptr<WTcp> WTcp::DetachAccepted()
{
    // Meant for the connect callback: with the connection taken, Watch returns at once and the
    // loop goes on to the next peer.
    Connection connection = IsListening() ? TakeConnection() : nullptr;
    return std::unique_ptr<WTcp>(connection ? new WTcp(std::move(connection), m_peerAddress) : nullptr);
}

void WTcp::Connect(const QString& host, int port)
{
    const QDeadlineTimer deadline(ConnectTimeout);
    // One deadline covers both steps: a lookup of 2 seconds leaves 3 of the 5 for connecting.
    const Endpoint peer{LookUpHost(host, deadline), port};
    const auto connection = std::make_shared<const CSocket>(CSocket::Open(SOCK_STREAM));
    if (!connection->IsOpen())
        ThrowError(WError::Code::TcpCreate);

    const sockaddr_in address = CSocket::ToSystem(peer);
    if (connect(connection->GetDescriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
        0) {
        if (errno != EINPROGRESS || !connection->Wait(POLLOUT, deadline))
            ThrowError(WError::Code::TcpConnect);
        // Being writable means that the attempt is over, not that it succeeded. The outcome is in
        // SO_ERROR and not in errno.
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(connection->GetDescriptor(), SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0)
            throw WError(WError::Code::TcpConnect, error);
    }
    Adopt(connection, peer.address);
}

void WTcp::Listen(int port, const QString& bindAddress)
{
    m_listener = std::make_unique<const CSocket>(CSocket::Open(SOCK_STREAM));
    if (!m_listener->IsOpen())
        ThrowError(WError::Code::TcpCreate);
    // Otherwise the port stays blocked for a minute after its last connection.
    m_listener->SetOption(SOL_SOCKET, SO_REUSEADDR, 1);
    if (!m_listener->Bind(bindAddress, port))
        ThrowError(WError::Code::TcpBind);
    if (listen(m_listener->GetDescriptor(), Backlog) != 0)
        ThrowError(WError::Code::TcpListen);
}

void WTcp::AcceptLoop(const ConnectCallback& onConnect)
{
    // A shut down listener also counts as ready, hence the second test.
    while (m_listener->Wait(POLLIN, QDeadlineTimer::Forever) && !m_closing) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        const int descriptor = accept4(m_listener->GetDescriptor(), reinterpret_cast<sockaddr*>(&peer), &size,
                                       SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor < 0) {
            if (!m_closing && (errno == EINVAL || errno == EBADF))
                ThrowError(WError::Code::TcpAccept);
            // A peer that gave up, or a shortage of descriptors, is no reason to stop listening.
            m_listener->Wait(0, ShortageDelay);
            continue;
        }
        Adopt(std::make_shared<const CSocket>(descriptor), CSocket::FromSystem(peer).address);
        const QString peerAddress = FormatAddress(m_peerAddress);
        onConnect(*this, true, peerAddress);
        Watch();
        TakeConnection();
        // Follows a detached connection too, although that one lives on with its new owner.
        onConnect(*this, false, peerAddress);
    }
}

void WTcp::Watch()
{
    const Connection connection = GetConnection();
    // POLLRDHUP wakes when the peer stops sending; POLLIN would wake for unread data that belongs
    // to Read.
    if (connection && !m_closing)
        connection->Wait(POLLRDHUP, QDeadlineTimer::Forever);
}

void WTcp::ThrowError(WError::Code code)
{
    const int error = errno;
    throw WError(code, error);
}

void WTcp::Adopt(Connection connection, uint32_t peerAddress)
{
    // One-row strips would otherwise wait for each other's acknowledgements.
    connection->SetOption(IPPROTO_TCP, TCP_NODELAY, 1);
    connection->SetOption(SOL_SOCKET, SO_KEEPALIVE, 1);
    connection->SetOption(IPPROTO_TCP, TCP_KEEPIDLE, KeepAliveIdleSeconds);
    connection->SetOption(IPPROTO_TCP, TCP_KEEPINTVL, KeepAliveIntervalSeconds);
    connection->SetOption(IPPROTO_TCP, TCP_KEEPCNT, KeepAliveProbes);
    // Stored before the connection, so whoever sees the new connection also finds its address.
    m_peerAddress = peerAddress;
    const std::scoped_lock lock(m_mutex);
    m_connection = std::move(connection);
}

WTcp::Connection WTcp::GetConnection() const
{
    const std::scoped_lock lock(m_mutex);
    return m_connection;
}

WTcp::Connection WTcp::TakeConnection()
{
    const std::scoped_lock lock(m_mutex);
    // Of several threads that take at once, one gets the connection and the others get null.
    return std::exchange(m_connection, nullptr);
}
