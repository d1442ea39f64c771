/*
 * Wraps one IPv4 socket descriptor and closes it when its owner goes. The descriptor does not
 * block, so callers use Wait to sleep until it is ready and then make the system call themselves.
 * Endpoints hold address and port in host byte order; ToSystem and FromSystem swap them on the way
 * to and from the system.
 */
#include "net/socket/Socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

int CSocket::Open(int type)
{
    return socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

sockaddr_in CSocket::ToSystem(Endpoint endpoint)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(endpoint.address);
    address.sin_port = htons(static_cast<uint16_t>(endpoint.port));
    return address;
}

Endpoint CSocket::FromSystem(const sockaddr_in& address)
{
    return {ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

CSocket::CSocket(int descriptor)
    : m_descriptor(descriptor)
{
}

CSocket::~CSocket()
{
    if (IsOpen())
        close(m_descriptor);
}

int CSocket::GetLocalPort() const
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return FromSystem(address).port;
}

bool CSocket::SetOption(int level, int option, int value) const
{
    return setsockopt(m_descriptor, level, option, &value, sizeof value) == 0;
}

bool CSocket::Bind(const QString& address, int port) const
{
    const auto parsed = address.isEmpty() ? AnyAddress : ParseAddress(address);
    if (!parsed) {
        // A text that does not parse stops before bind, so the reason is set here for callers that
        // read errno.
        errno = EADDRNOTAVAIL;
        return false;
    }
    const sockaddr_in local = ToSystem({*parsed, port});
    return bind(m_descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
}

bool CSocket::Wait(short events, QDeadlineTimer deadline) const
{
    pollfd watched{m_descriptor, events, 0};
    int ready = 0;
    do {
        // The remaining time is taken anew after a signal, so interruptions do not lengthen the
        // wait. Forever gives -1, which poll takes as no limit.
        ready = poll(&watched, 1, static_cast<int>(deadline.remainingTime()));
    } while (ready < 0 && errno == EINTR);
    if (ready == 0)
        errno = ETIMEDOUT;
    return ready > 0;
}

void CSocket::Shutdown() const
{
    shutdown(m_descriptor, SHUT_RDWR);
}
