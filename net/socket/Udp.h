#pragma once

#include "net/socket/Address.h"
#include "net/socket/Socket.h"

#include <QDeadlineTimer>

#include <atomic>
#include <memory>

/// One datagram socket. Transfers return the datagram's size, 0 when the deadline passed and -1 on failure.
/// One thread may receive while others send, and any thread may close.
class WUdp {
    Q_DISABLE_COPY_MOVE(WUdp)

public:
    /// An empty address means every adapter, port 0 any free port. Throws WError.
    WUdp(int port, const QString& bindAddress);

    /// A socket that is bound to one address hears no broadcasts. This one hears those to a broadcast
    /// address on one adapter and nothing else, and shares its port. Null when the system refuses.
    static std::unique_ptr<WUdp> ListenForBroadcasts(int port, const QString& adapterName,
                                                     uint32_t address = BroadcastAddress);

    /// Ends a blocked RecvFrom; later ones fail.
    void Close();
    bool IsClosed() const { return m_closed; }

    int SendTo(Endpoint destination, const void* data, size_t length, QDeadlineTimer deadline);
    int Broadcast(int port, const void* data, size_t length, QDeadlineTimer deadline);
    /// Remembers the sender. The result exceeds `size` when the datagram did not fit.
    int RecvFrom(void* buffer, size_t size, QDeadlineTimer deadline);
    /// Sends to the sender of the datagram that `receiver` got last.
    int ReplyToSender(const WUdp& receiver, const void* data, size_t length, QDeadlineTimer deadline);

    /// For the receiving thread.
    QString GetSenderIP() const { return FormatAddress(m_sender.address); }
    int GetPort() const { return m_socket.GetLocalPort(); }

private:
    WUdp();

    int NoteResult(ssize_t count);

    const CSocket m_socket;
    Endpoint m_sender;
    std::atomic<int> m_lastError = 0;
    std::atomic<bool> m_closed = false;
};
