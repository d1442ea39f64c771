#pragma once

#include "net/socket/Address.h"
#include "net/socket/Error.h"
#include "net/socket/Socket.h"

#include <QDeadlineTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

/// One TCP endpoint: a client, or a listener that serves one connection at a time unless its callback
/// detaches them. One thread may read while another writes, and any thread may disconnect.
class WTcp {
    Q_DISABLE_COPY_MOVE(WTcp)

public:
    /// Both run on the listener's own thread.
    using ConnectCallback = std::function<void(WTcp& listener, bool connected, const QString& peerAddress)>;
    using ErrorCallback = std::function<void(const WError&)>;

    static constexpr std::chrono::seconds ConnectTimeout{5};

    /// Connects to a host, given by name or address. Throws WError.
    WTcp(const QString& host, int port);
    /// Listens; an empty address means every adapter, port 0 any free port. Throws WError.
    WTcp(int port, const QString& bindAddress, ConnectCallback onConnect, ErrorCallback onError = {});
    ~WTcp();

    /// Ends the connection, and with it a blocked Read or Write.
    void Disconnect();
    /// Disconnects, stops listening and waits for the listener's thread.
    void Close();

    /// The count of bytes read: short when the deadline passed, or the connection ended or failed.
    size_t Read(void* buffer, size_t length, QDeadlineTimer deadline);
    /// The count of bytes sent, short for the same reasons.
    size_t Write(const void* data, size_t length, QDeadlineTimer deadline);

    /// Hands over the connection that a listener has just accepted; null when there is none.
    std::unique_ptr<WTcp> DetachAccepted();

    bool IsListening() const { return m_listener != nullptr; }
    bool IsConnected() const { return GetConnection() != nullptr; }
    int GetListeningPort() const { return m_listener->GetLocalPort(); }
    uint32_t GetPeerAddress() const { return m_peerAddress; }
    /// The errno of the last Read or Write, 0 after a clean one.
    int GetLastError() const { return m_lastError; }

private:
    /// Shared, so that a descriptor is closed only after the last call that uses it has returned.
    using Connection = std::shared_ptr<const CSocket>;

    WTcp(Connection connection, uint32_t peerAddress);

    void Connect(const QString& host, int port);
    void Listen(int port, const QString& bindAddress);
    void AcceptLoop(const ConnectCallback& onConnect);
    void Watch();
    [[noreturn]] static void ThrowError(WError::Code code);

    void Adopt(Connection connection, uint32_t peerAddress);
    Connection GetConnection() const;
    Connection TakeConnection();
    size_t Transfer(size_t length, short event, QDeadlineTimer deadline,
                    const std::function<ssize_t(int descriptor, size_t done)>& step);

    std::unique_ptr<const CSocket> m_listener;
    mutable std::mutex m_mutex;
    Connection m_connection;  ///< Guarded by the mutex.
    std::atomic<uint32_t> m_peerAddress = AnyAddress;
    std::atomic<int> m_lastError = 0;
    std::atomic<bool> m_closing = false;
    std::jthread m_acceptThread;
};
