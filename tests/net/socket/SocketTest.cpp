/*
 * Exercises the socket and the packet connection built on it over real loopback connections, with
 * a lambda playing the server. Steps that should succeed get up to 60 s, so a slow machine does
 * not fail them, while the short limits belong to steps that are expected to fail or run out of
 * data.
 */
#include "net/protocol/PacketConn.h"
#include "net/socket/Tcp.h"
#include "tests/support/Support.h"
#include "tests/support/net/FakeServer.h"

#include <cerrno>
#include <future>

using namespace std::chrono_literals;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Tcp, SetUpErrorsCarryTheSystemsNumber)
{
    const auto ignore = [](WTcp&, bool, const QString&) {};
    // Port 0 lets the system pick a free port. This listener must stay alive while the next one
    // tries the same port, or there would be no conflict.
    WTcp listener(0, "127.0.0.1", ignore);
    const int port = listener.GetListeningPort();
    EXPECT_THAT([&] { WTcp(port, "127.0.0.1", ignore); },
                ThrowsMessage<WError>(StrEq("TCP: error " + std::to_string(EADDRINUSE) + " binding socket")));
    EXPECT_THAT(
        [&] { WTcp("127.0.0.1", 0); },
        ThrowsMessage<WError>(StrEq("TCP: error " + std::to_string(ECONNREFUSED) + " connecting to host")));
    EXPECT_STREQ(WError(WError::Code{4242}, 5).what(), "ERROR 4242:5");
}

TEST(Tcp, ReadsEndAtTheDeadlineAndAtADisconnect)
{
    const CFakeServer server([](CPeer& peer) { peer.Write("1234567"); });
    WTcp client("127.0.0.1", server.GetPort());
    char buffer[8];
    ASSERT_EQ(client.Read(buffer, 2, 60s), 2u);
    // Two of the seven bytes are gone, so five remain of the eight asked for. A read that runs out
    // of time returns what it has, and only the last error tells that it was cut short.
    EXPECT_EQ(client.Read(buffer, 8, 20ms), 5u);
    EXPECT_EQ(client.GetLastError(), ETIMEDOUT);

    // This read has no deadline, so nothing but the disconnect can end it. The result is 0 whether
    // the read or the disconnect comes first.
    auto blocked = std::async([&] { return client.Read(buffer, 8, QDeadlineTimer::Forever); });
    client.Disconnect();
    EXPECT_EQ(blocked.get(), 0u);
    EXPECT_EQ(client.Write("x", 1, 60s), 0u);
}

TEST(PacketConn, AcceptsOnlyAProperReplyToItsHello)
{
    // The number in the reply may be 0 or 1, but not 2 or -1. The last reply stops after four of
    // its eight bytes, so it is the time limit that ends the wait.
    const struct {
        QByteArray reply;
        bool accepted;
    } cases[] = {
        {"VmOk" + Words({1}), true},   {"VmOk" + Words({0}), true},  {"VmOk" + Words({2}), false},
        {"VmOk" + Words({-1}), false}, {"VmHi" + Words({1}), false}, {"VmOk", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.reply.toHex().constData());
        const CFakeServer server([&](CPeer& peer) {
            if (peer.Read(8) == "VmHi" + Words({1}))
                peer.Write(test.reply);
        });
        CPacketConn connection(test.accepted ? 60'000ms : 200ms);
        EXPECT_EQ(connection.Connect("127.0.0.1", server.GetPort(), nullptr, 0), test.accepted);
        EXPECT_EQ(connection.IsConnected(), test.accepted);
    }
}

TEST(PacketConn, WaitingForOnePacketKeepsTheOthersInOrder)
{
    const QByteArray large(3 << 20, 'x');
    const CFakeServer server([&](CPeer& peer) {
        peer.Write("VmOk" + Words({1}) + PacketBytes(13, large) + PacketBytes(10, {}) +
                   PacketBytes(2, "info"));
    });
    CPacketConn connection(60s);
    ASSERT_TRUE(connection.Connect("127.0.0.1", server.GetPort(), nullptr, 0));

    // The reply arrives behind a packet of 3 MiB and an empty one. Both are set aside and handed
    // out afterwards in the order they came, and the failed wait that follows does not lose them
    // either.
    EXPECT_EQ(connection.WaitForPacket(PacketType::InfoReply, 60s).value().payload, "info");
    EXPECT_FALSE(connection.WaitForPacket(PacketType::HostNameReply, 10ms));
    EXPECT_TRUE(connection.TakePacket().value().payload == large);
    EXPECT_EQ(connection.TakePacket().value().type, PacketType::ProgressReport);
    EXPECT_FALSE(connection.TakePacket());
}

TEST(PacketConn, GivesUpOnAPeerThatStopsReading)
{
    const CFakeServer server([](CPeer& peer) { peer.Write("VmOk" + Words({1})); });
    CPacketConn connection(60s);
    ASSERT_TRUE(connection.Connect("127.0.0.1", server.GetPort(), nullptr, 0));
    const QByteArray filler(10'000, 'x');
    // The server's lambda never reads, so the data piles up until a send fails. That failure is
    // the loop's only way out, and it must also leave the connection closed.
    while (connection.Send(PacketType::FrameJob, filler)) {
    }
    EXPECT_FALSE(connection.IsConnected());
}
