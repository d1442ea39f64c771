/*
 * Lets a test script play the server's side of the protocol over real loopback sockets.
 * CFakeServer waits for clients and CJoiningServer connects out, but both wrap their socket in a
 * CPeer and run the script on another thread. Introduce and Join are the two handshakes: in the
 * first the client speaks first, in the second the peer does.
 */
#include "tests/support/net/FakeServer.h"

#include "net/engine/ServerList.h"

namespace {

constexpr std::chrono::seconds Patience{60};

}  // namespace

QByteArray Words(std::initializer_list<int32_t> words)
{
    return {reinterpret_cast<const char*>(words.begin()),
            static_cast<qsizetype>(words.size() * sizeof(int32_t))};
}

QByteArray PacketBytes(int type, const QByteArray& payload)
{
    // The header is the type and the payload's length: type 2 with 3 bytes of payload gives 11
    // bytes.
    return Words({type, static_cast<int32_t>(payload.size())}) + payload;
}

QByteArray CPeer::Read(qsizetype size)
{
    QByteArray bytes(size, '\0');
    // Cut to what arrived, so a short result tells the caller that the data ran out.
    bytes.resize(static_cast<qsizetype>(m_socket.Read(bytes.data(), static_cast<size_t>(size), Patience)));
    return bytes;
}

void CPeer::Write(const QByteArray& bytes)
{
    m_socket.Write(bytes.constData(), static_cast<size_t>(bytes.size()), Patience);
}

std::optional<Packet> CPeer::Await(PacketType type)
{
    PacketHeader header{};
    while (m_socket.Read(&header, sizeof header, Patience) == sizeof header) {
        // Read for unwanted types too; otherwise the next header would be taken from the middle of
        // this payload.
        const QByteArray payload = Read(header.length);
        if (header.type == type)
            return Packet{type, payload};
    }
    return std::nullopt;
}

void CPeer::Introduce(int threadCount)
{
    Read(sizeof(Greeting));
    Write("VmOk" + Words({1}));
    Await(PacketType::InfoRequest);
    Write(PacketBytes(2, "Vmct" + Words({1, 8, threadCount, 1, 1})));
}

void CPeer::Join(const QByteArray& name)
{
    Write("VmHi" + Words({1}));
    Read(sizeof(Greeting));
    Await(PacketType::InfoRequest);
    Write(PacketBytes(2, "Vmct" + Words({1, 8, 1, 1, 1})));
    Await(PacketType::HostNameRequest);
    // The terminator counts towards the length: "ab" is sent as 3 bytes.
    Write(PacketBytes(4, name + '\0'));
}

CFakeServer::CFakeServer(const std::function<void(CPeer&)>& script)
    : m_listener(0, "127.0.0.1", [script](WTcp& socket, bool connected, const QString&) {
        CPeer peer(socket);
        if (connected)
            script(peer);
    })
{
}

CServer* CFakeServer::ConnectTo(CServerList& servers, QString* error) const
{
    // The entry below carries only a name and an address, so the port has to be set first.
    servers.SetNetwork(GetPort());
    QString ignored;
    return servers.ConnectServer({"fake", "127.0.0.1"}, error ? *error : ignored) ? servers.GetListed().back()
                                                                                  : nullptr;
}

CJoiningServer::CJoiningServer(int port, const std::function<void(CPeer&)>& script)
    : m_socket("127.0.0.1", port)
    , m_script([this, script] {
        CPeer peer(m_socket);
        script(peer);
    })
{
}

CJoiningServer::~CJoiningServer()
{
    // Comes before the jthread member joins the script, which happens after this body and while
    // m_socket still exists.
    m_socket.Disconnect();
}
