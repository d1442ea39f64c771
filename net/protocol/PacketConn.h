#pragma once

#include "net/protocol/Packet.h"
#include "net/protocol/PacketInbox.h"
#include "platform/Message.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

class WTcp;

/// A packet waits on the connection with this cookie: see CPacketConn::TakePacket.
struct ServerPacket {
    int cookie;
};
using CServerPacketMsg = CMessage<UWM_SERVERPACKET, ServerPacket>;

struct ServerLink {
    bool up;
    int cookie;
};
using CServerLinkMsg = CMessage<UWM_SERVERLINK, ServerLink>;

/// One TCP connection that carries packets; both ends of the render protocol use it. A reader thread tells
/// the owner of the link and of each packet by posted messages. Everything else is for the owner's thread,
/// and no call waits without limit.
class CPacketConn {
    Q_DISABLE_COPY_MOVE(CPacketConn)

public:
    static constexpr std::chrono::milliseconds HandshakeTimeout{1000};
    /// For a small packet; a large one gets longer.
    static constexpr std::chrono::milliseconds SendTimeout{3000};

    explicit CPacketConn(std::chrono::milliseconds handshakeTimeout = HandshakeTimeout);
    ~CPacketConn();

    /// Connects to the host, and waits for the handshake. The owner must outlive the connection.
    bool Connect(const QString& host, int port, QObject* owner, int cookie);
    /// Takes a connection that a listener accepted, without waiting: the link comes up once both sides
    /// have greeted, and goes down when they fail to.
    bool Accept(std::unique_ptr<WTcp> accepted, QObject* owner, int cookie);
    /// Ends the connection; the link-down message follows.
    void Disconnect();
    /// Disconnects, waits for the reader, and drops the packets that were not taken.
    void Close();

    /// A packet that does not go out whole ends the connection.
    bool Send(PacketType type, QByteArrayView fields, QByteArrayView tail = {});
    bool SendCommand(PacketType type, int a = 0, int b = 0);
    bool SendInfoRequest();
    /// The longest payload that the peer may send, where the packet's type allows that much; a longer one
    /// ends the connection. Any thread.
    void SetPayloadLimit(uint32_t bytes) { m_payloadLimit = bytes; }
    /// Asked on the reader thread with the length of each payload that the peer announces within the limit,
    /// before any of it is read: false ends the connection. Set it before connecting.
    void SetPayloadAdmission(std::function<bool(uint32_t)> admit) { m_admit = std::move(admit); }

    /// The oldest packet that has arrived. Nothing when WaitForPacket has taken the announced one.
    std::optional<Packet> TakePacket();
    /// Waits for a packet of that type, or for the link to go down. The others stay, in their order.
    std::optional<Packet> WaitForPacket(PacketType type, std::chrono::milliseconds timeout);

    bool IsConnected() const;
    int GetCookie() const { return m_cookie; }
    uint32_t GetPeerAddress() const;
    /// Why connecting failed; empty when the peer just did not answer properly.
    const QString& GetErrorText() const { return m_errorText; }

private:
    bool StartReader(std::unique_ptr<WTcp> socket, bool accepted, QObject* owner, int cookie);
    void ReaderLoop(bool accepted, std::promise<bool> handshake);
    bool Handshake(bool accepted);
    bool ReadPacket();

    const std::chrono::milliseconds m_handshakeTimeout;
    std::unique_ptr<WTcp> m_socket;
    std::unique_ptr<CPacketInbox> m_inbox;
    QObject* m_owner = nullptr;
    int m_cookie = -1;
    QString m_errorText;
    std::atomic<uint32_t> m_payloadLimit = MaxLargePayload;
    std::function<bool(uint32_t)> m_admit;
    std::future<bool> m_handshake;
    std::jthread m_reader;
};
