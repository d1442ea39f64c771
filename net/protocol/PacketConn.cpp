/*
 * Carries packets over one TCP socket, with sends on the caller's thread and all reads on a reader
 * thread. Connect and Accept meet in StartReader; the reader then does the handshake, moves
 * packets into the inbox and posts a message for each. A failure on either side leads to
 * Disconnect, which leaves the socket and inbox objects in place because the other thread may
 * still be using them. Only Close frees them, after joining the reader, so it must not run on the
 * reader thread.
 */
#include "net/protocol/PacketConn.h"

#include "net/socket/Tcp.h"
#include "platform/Memory.h"

#include <algorithm>
#include <system_error>

namespace {

constexpr qsizetype FirstChunk = 256 << 10;
constexpr qsizetype NotableSize = 16 << 20;
constexpr qsizetype SlowestBytesPerMs = 100;

uint32_t GetMaxPayload(PacketType type)
{
    switch (type) {
    case PacketType::FrameJob:
    case PacketType::FrameResult:
    case PacketType::StripSetup:
    case PacketType::StripResult:
        return MaxLargePayload;
    // A type number from the wire that matches no enumerator also ends up here and is held to 64
    // KiB.
    default:
        return MaxSmallPayload;
    }
}

}  // namespace

CPacketConn::CPacketConn(std::chrono::milliseconds handshakeTimeout)
    : m_handshakeTimeout(handshakeTimeout)
{
}

CPacketConn::~CPacketConn()
{
    // The jthread's destructor would join as well, but without disconnecting first it could wait
    // on a read that has no deadline.
    Close();
}

bool CPacketConn::Connect(const QString& host, int port, QObject* owner, int cookie)
{
    Close();
    m_errorText.clear();
    try {
        // The get call blocks until the reader has finished the handshake. If the thread did not
        // start, StartReader returns false and the future is not touched.
        if (StartReader(std::make_unique<WTcp>(host, port), false, owner, cookie) && m_handshake.get())
            return true;
    } catch (const WError& error) {
        m_errorText = error.GetErrorMessage();
    }
    Close();
    return false;
}

bool CPacketConn::Accept(std::unique_ptr<WTcp> accepted, QObject* owner, int cookie)
{
    Close();
    return StartReader(std::move(accepted), true, owner, cookie);
}

bool CPacketConn::StartReader(std::unique_ptr<WTcp> socket, bool accepted, QObject* owner, int cookie)
{
    // Socket and inbox must be in place before the thread starts, since the reader uses both
    // pointers without a lock.
    m_socket = std::move(socket);
    m_inbox = std::make_unique<CPacketInbox>();
    m_owner = owner;
    m_cookie = cookie;
    std::promise<bool> handshake;
    m_handshake = handshake.get_future();
    try {
        m_reader = std::jthread(&CPacketConn::ReaderLoop, this, accepted, std::move(handshake));
        return true;
    } catch (const std::system_error& error) {
        m_errorText = WError(WError::Code::TcpThread, error.code().value()).GetErrorMessage();
        Close();
        return false;
    }
}

void CPacketConn::Disconnect()
{
    if (m_socket) {
        m_socket->Disconnect();
        m_inbox->Close();
    }
}

void CPacketConn::Close()
{
    Disconnect();
    if (m_reader.joinable())
        m_reader.join();
    // Freed only after the join, when the reader can no longer reach them.
    m_socket.reset();
    m_inbox.reset();
}

bool CPacketConn::Send(PacketType type, QByteArrayView fields, QByteArrayView tail)
{
    if (!m_socket)
        return false;
    const qsizetype length = fields.size() + tail.size();
    if (length <= GetMaxPayload(type)) {
        QByteArray bytes;
        bytes.reserve(qsizetype{sizeof(PacketHeader)} + length);
        // Header, record and tail are joined into one buffer, so a single size check on the write
        // covers the whole packet.
        bytes.append(BytesOf(PacketHeader{type, static_cast<uint32_t>(length)})).append(fields).append(tail);
        const auto size = static_cast<size_t>(bytes.size());
        // Each 100 bytes add a millisecond to the 3 seconds: a payload of 10,000,000 bytes gets
        // 100 seconds more.
        const auto timeout = SendTimeout + std::chrono::milliseconds(length / SlowestBytesPerMs);
        if (m_socket->Write(bytes.constData(), size, timeout) == size)
            return true;
    }
    // After a partial write the peer would take the next packet's bytes for the rest of this one,
    // so the stream cannot go on. A payload over its type's limit ends the link as well.
    Disconnect();
    return false;
}

bool CPacketConn::SendCommand(PacketType type, int a, int b)
{
    return Send(type, BytesOf(CommandFields{a, b}));
}

bool CPacketConn::SendInfoRequest()
{
    return Send(PacketType::InfoRequest, BytesOf(InfoRequestFields{ServerMagic, ProtocolVersion}));
}

std::optional<Packet> CPacketConn::TakePacket()
{
    return m_inbox ? m_inbox->Take() : std::nullopt;
}

std::optional<Packet> CPacketConn::WaitForPacket(PacketType type, std::chrono::milliseconds timeout)
{
    return m_inbox ? m_inbox->Take(type, timeout) : std::nullopt;
}

bool CPacketConn::IsConnected() const
{
    return m_socket && m_socket->IsConnected();
}

uint32_t CPacketConn::GetPeerAddress() const
{
    return m_socket ? m_socket->GetPeerAddress() : AnyAddress;
}

void CPacketConn::ReaderLoop(bool accepted, std::promise<bool> handshake)
{
    bool up = Handshake(accepted);
    // Posted before the promise is set, so the link-up message is already on its way when Connect
    // returns.
    if (up)
        CServerLinkMsg::Post(m_owner, {true, m_cookie});
    handshake.set_value(up);
    while (up)
        up = ReadPacket();
    // Closing the inbox here also ends a WaitForPacket in progress. The link-down message below
    // follows even when the handshake failed and no link-up was sent.
    Disconnect();
    CServerLinkMsg::Post(m_owner, {false, m_cookie});
}

bool CPacketConn::Handshake(bool accepted)
{
    // One deadline covers both the write and the read, so the limit is for the whole exchange.
    const QDeadlineTimer deadline(m_handshakeTimeout);
    const auto greet = [&](ProtocolTag tag) {
        const Greeting ours{tag, ProtocolVersion};
        return m_socket->Write(&ours, sizeof ours, deadline) == sizeof ours;
    };
    const auto expect = [&](ProtocolTag tag) {
        Greeting theirs{};
        return m_socket->Read(&theirs, sizeof theirs, deadline) == sizeof theirs && theirs.tag == tag &&
               theirs.version <= ProtocolVersion;
    };
    // The connecting side speaks first; the accepting side sends nothing until it has seen a valid
    // greeting.
    return accepted ? expect(HelloTag) && greet(ReplyTag) : greet(HelloTag) && expect(ReplyTag);
}

bool CPacketConn::ReadPacket()
{
    PacketHeader header{};
    // The smaller of the two limits counts: a StripResult may reach 1 GiB by its type, but with a
    // payload limit of 64 KiB anything longer is refused. The admission callback runs only for
    // lengths that pass.
    if (m_socket->Read(&header, sizeof header, QDeadlineTimer::Forever) != sizeof header ||
        header.length > std::min(GetMaxPayload(header.type), m_payloadLimit.load()) ||
        (m_admit && !m_admit(header.length)))
        return false;

    // The length is only the peer's word, so the buffer grows with what has really come.
    QByteArray payload;
    while (payload.size() < header.length) {
        const qsizetype done = payload.size();
        // The buffer doubles after the first chunk: 1 MiB is read as 256, 256 and 512 KiB. Memory
        // is checked only for steps that take it beyond 16 MiB.
        const qsizetype chunk = std::min(std::max(done, FirstChunk), header.length - done);
        if (done + chunk > NotableSize && !FitsInMemory(static_cast<uint64_t>(done + chunk)))
            return false;
        payload.resize(done + chunk);
        const auto wanted = static_cast<size_t>(chunk);
        if (m_socket->Read(payload.data() + done, wanted, QDeadlineTimer::Forever) != wanted)
            return false;
    }
    // Blocks while the inbox is full, which also stops reading from the socket. The message goes
    // out only after the packet is in, so the owner does not look too early.
    if (!m_inbox->Put({header.type, std::move(payload)}))
        return false;
    CServerPacketMsg::Post(m_owner, {m_cookie});
    return true;
}
