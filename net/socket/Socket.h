#pragma once

#include "net/socket/Address.h"

#include <QDeadlineTimer>

#include <netinet/in.h>

/// Owns one non-blocking IPv4 socket. Calls that fail return false and leave the reason in errno. Any thread.
class CSocket {
    Q_DISABLE_COPY_MOVE(CSocket)

public:
    /// Opens a socket of that type; see IsOpen.
    static int Open(int type);
    static sockaddr_in ToSystem(Endpoint endpoint);
    static Endpoint FromSystem(const sockaddr_in& address);

    explicit CSocket(int descriptor);
    ~CSocket();

    bool IsOpen() const { return m_descriptor >= 0; }
    int GetDescriptor() const { return m_descriptor; }
    int GetLocalPort() const;

    bool SetOption(int level, int option, int value) const;
    /// An empty address means every adapter, port 0 any free port.
    bool Bind(const QString& address, int port) const;
    /// Waits for the poll events, or for the socket to fail. False when the deadline passes first.
    bool Wait(short events, QDeadlineTimer deadline) const;
    /// Ends every wait, now and later. The descriptor stays taken, so no thread can hit a reused one.
    void Shutdown() const;

private:
    const int m_descriptor;
};
