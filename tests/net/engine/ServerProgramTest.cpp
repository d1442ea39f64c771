#include "net/engine/ServerList.h"
#include "net/engine/ServerListener.h"
#include "platform/Archive.h"
#include "tests/support/Support.h"
#include "tests/support/Threads.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/net/FakeServer.h"
#include "tests/support/net/ServerProcess.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

using testing::ElementsAre;

namespace {

/// A picture that is quick at any quality: every point escapes at once.
CSnapshot FarOut(QSize size, int antialias = 1)
{
    CSnapshot snapshot = SampleSnapshot(size);
    snapshot.center.x = 10.0;
    snapshot.antialias = antialias;
    return snapshot;
}

QByteArray Job(PacketType type, int value, const CSnapshot& snapshot)
{
    CSnapshot copy(snapshot);
    const QByteArray archive = CArchive::StoreBytes([&](CArchive& ar) { copy.Serialize(ar); });
    return PacketBytes(static_cast<int>(type), Words({1, value, static_cast<int>(archive.size())}) + archive);
}

/// A client of the server that has said hello.
class CClient {
public:
    explicit CClient(int port)
        : m_socket("127.0.0.1", port)
        , m_peer(m_socket)
    {
        m_peer.Write("VmHi" + Words({1}));
        m_greeted = m_peer.Read(8) == "VmOk" + Words({1});
    }

    CPeer& Peer() { return m_peer; }
    /// Whether it was greeted, and its requests are answered.
    bool IsServed()
    {
        m_peer.Write(PacketBytes(3, Words({0, 0})));
        return m_greeted && m_peer.Await(PacketType::HostNameReply);
    }
    /// Does what the program does once it has listed a server, and waits until the server has taken that in.
    bool TakesOn()
    {
        m_peer.Write(PacketBytes(9, Words({0, 0})));
        return IsServed();
    }
    /// Whether that many frames come, whole. The header of the first may have been read already.
    bool ReadsFrames(int count, QByteArray header = {})
    {
        for (int frame = 0; frame < count; ++frame, header.clear()) {
            header += m_peer.Read(8 - header.size());
            PacketHeader fields{};
            std::memcpy(&fields, header.constData(), std::min(header.size(), qsizetype{sizeof fields}));
            if (header.size() != 8 || fields.type != PacketType::FrameResult ||
                m_peer.Read(fields.length).size() != fields.length)
                return false;
        }
        return true;
    }
    /// Whether the server has hung up, rather than kept it waiting.
    bool IsHungUpOn() { return m_peer.Read(1).isEmpty() && m_socket.GetLastError() != ETIMEDOUT; }
    /// Whether the server hangs up within that time.
    bool IsHungUpOnWithin(std::chrono::milliseconds patience)
    {
        char byte = 0;
        return m_socket.Read(&byte, 1, QDeadlineTimer(patience)) == 0 && m_socket.GetLastError() != ETIMEDOUT;
    }

private:
    WTcp m_socket;
    CPeer m_peer;
    bool m_greeted = false;
};

}  // namespace

TEST(ServerProgram, AClientThatDoesNotReadHoldsUpOnlyItself)
{
    const CServerProcess process;
    CClient stalled(process.GetPort());
    // Each result is far more than the connection holds while nobody reads.
    const QByteArray job = Job(PacketType::FrameJob, 0, FarOut({3000, 3000}));
    stalled.Peer().Write(job + job);
    const QByteArray started = stalled.Peer().Read(8);
    ASSERT_TRUE(started.startsWith(Words({6})));

    CClient other(process.GetPort());
    EXPECT_TRUE(other.IsServed());
    EXPECT_TRUE(stalled.ReadsFrames(2, started));
}

TEST(ServerProgram, RefusesWorkBeyondItsMemory)
{
    const CServerProcess process({"--threads", "1", "--memory", "100"});
    CSnapshot endless = FarOut({64, 48});
    endless.quality = INT_MAX;
    endless.cycleLen = 0;
    CSnapshot cycling = endless;
    cycling.cycleLen = 16;
    const struct {
        const char* request;
        QByteArray bytes;
        bool answered;
    } cases[] = {
        {"a frame whose samples and pixels take 112 MB",
         Job(PacketType::FrameJob, 0, FarOut({2000, 2000}, 2)), false},
        {"a frame of 28 MB", Job(PacketType::FrameJob, 0, FarOut({1000, 1000}, 2)), true},
        {"a frame whose palette is spread over the highest quality, which stores no colours",
         Job(PacketType::FrameJob, 0, endless), true},
        {"a frame whose colours repeat", Job(PacketType::FrameJob, 0, cycling), true},
        {"strips, which need no colours",
         Job(PacketType::StripSetup, 4, endless) + PacketBytes(12, Words({1, 0, 0, 4})), true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.request);
        CClient client(process.GetPort());
        client.Peer().Write(test.bytes);
        if (test.answered)
            EXPECT_TRUE(client.IsServed());
        else
            EXPECT_TRUE(client.IsHungUpOn());
    }

    // 64 MB each: two such clients are more than the server takes at once, until the first is done.
    const QByteArray twoFrames = Job(PacketType::FrameJob, 0, FarOut({2000, 2000})) +
                                 Job(PacketType::FrameJob, 1, FarOut({2000, 2000}));
    CClient first(process.GetPort());
    first.Peer().Write(twoFrames);
    const QByteArray started = first.Peer().Read(8);
    ASSERT_TRUE(started.startsWith(Words({6})));
    CClient second(process.GetPort());
    second.Peer().Write(twoFrames);
    EXPECT_TRUE(second.IsHungUpOn());
    ASSERT_TRUE(first.ReadsFrames(2, started));
    EXPECT_TRUE(WaitUntil([&] {
        CClient third(process.GetPort());
        third.Peer().Write(twoFrames);
        return third.ReadsFrames(2);
    }));
}

TEST(ServerProgram, RefusesAPacketThatItsMemoryCannotHoldAtItsHeader)
{
    const CServerProcess process({"--threads", "1", "--memory", "100"});
    const auto announce = [](int mib) { return Words({5, mib << 20, 1, 0, (mib << 20) - 12}); };

    CClient tooLong(process.GetPort());
    tooLong.Peer().Write(announce(200));
    EXPECT_TRUE(tooLong.IsHungUpOn());

    // A packet counts from its header on, so of two that would fit alone only one is let in. Which one
    // depends on which header the server reads first.
    EXPECT_TRUE(WaitUntil([&] {
        CClient first(process.GetPort());
        CClient second(process.GetPort());
        first.Peer().Write(announce(60));
        second.Peer().Write(announce(60));
        return first.IsHungUpOnWithin(std::chrono::milliseconds(500)) !=
               second.IsHungUpOnWithin(std::chrono::milliseconds(500));
    }));

    // What was on its way is given back when its client goes.
    EXPECT_TRUE(WaitUntil([&] {
        CClient client(process.GetPort());
        client.Peer().Write(Job(PacketType::FrameJob, 0, FarOut({2000, 2000})));
        return client.ReadsFrames(1);
    }));
}

TEST(ServerProgram, HangsUpOnlyOnStrangersThatSayNothing)
{
    const CServerProcess process({"--threads", "1", "--idle", "1"});
    CServerList servers;
    CServer* listed = process.ConnectTo(servers);
    ASSERT_TRUE(listed);
    CClient stranger(process.GetPort());
    EXPECT_TRUE(stranger.IsHungUpOn());
    // The program that lists the server has been silent for longer than the stranger.
    EXPECT_TRUE(listed->QueryHostName());
}

TEST(ServerProgram, AStrangerGivesUpItsPlaceToANewcomerButAClientNever)
{
    const CServerProcess process({"--threads", "1"});
    std::vector<std::unique_ptr<CClient>> clients;
    const auto addClients = [&](int count) {
        for (int client = 0; client < count; ++client) {
            clients.push_back(std::make_unique<CClient>(process.GetPort()));
            if (!clients.back()->TakesOn())
                return false;
        }
        return true;
    };
    ASSERT_TRUE(addClients(16));
    std::vector<std::unique_ptr<CClient>> strangers;
    for (int place = 0; place < 16; ++place)
        strangers.push_back(std::make_unique<CClient>(process.GetPort()));
    // One that has asked something goes after all those that have asked nothing, however long ago.
    ASSERT_TRUE(strangers.front()->IsServed());

    CClient newcomer(process.GetPort());
    EXPECT_TRUE(newcomer.IsServed());
    EXPECT_TRUE(strangers[1]->IsHungUpOn());
    EXPECT_TRUE(strangers.front()->IsServed());

    // Once every place belongs to a client, a newcomer is turned away.
    strangers.clear();
    ASSERT_TRUE(addClients(16));
    ASSERT_TRUE(WaitUntil([&] { return CClient(process.GetPort()).IsHungUpOn(); }));
    for (const auto& client : clients)
        EXPECT_TRUE(client->IsServed());
}

TEST(ServerProgram, HangsUpOnAClientThatNoThreadCanBeHadForAndServesTheNext)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers take address space as they go.";
#endif
    CServerProcess process({"--threads", "1"});
    process.StarveOfThreads(true);
    EXPECT_TRUE(CClient(process.GetPort()).IsHungUpOn());
    process.StarveOfThreads(false);
    EXPECT_TRUE(CClient(process.GetPort()).IsServed());
}

TEST(ServerProgram, AServerThatIsTurnedAwaySaysSoAndFails)
{
    CServerList servers;
    CServerListener listener(servers);
    servers.SetNetwork(0, "127.0.0.1");
    ASSERT_TRUE(listener.ListenForServers(true));
    const QString port = QString::number(listener.GetPort());
    const QStringList arguments{"--connect", "127.0.0.1", "--port",    port,
                                "--name",    "attic",     "--threads", "1"};

    CServerProcess joining(arguments);
    ASSERT_TRUE(WaitUntil([&] { return servers.HasServers(); }));
    EXPECT_EQ(joining.ReadLine(), "Connected to 127.0.0.1:" + port);

    CServerProcess twin(arguments);
    EXPECT_EQ(twin.WaitForExit(), EXIT_FAILURE);
    EXPECT_EQ(twin.ReadLine(), "");
    EXPECT_EQ(twin.ReadErrorLine(),
              "velmorin-server: 127.0.0.1:" + port +
                  " turned this server away once it had its name: it may have a server of that name already "
                  "(servers on one machine need names of their own: see --name), or as many as it takes.");
    ASSERT_TRUE(WaitUntil([] { return User().HasMessages(); }));
    EXPECT_THAT(User().TakeMessages(),
                ElementsAre("Can't connect to server '127.0.0.1'.\nAlready connected."));

    servers.GetListed().front()->Disconnect();
    EXPECT_EQ(joining.WaitForExit(), 0);

    // A client that hangs up before it has the name has not said why.
    const CFakeServer impatient([](CPeer& peer) {
        peer.Read(sizeof(Greeting));
        peer.Write("VmOk" + Words({1}));
        peer.Write(PacketBytes(1, "Vmct" + Words({1})));
        peer.Await(PacketType::InfoReply);
        peer.HangUp();
    });
    const QString elsewhere = QString::number(impatient.GetPort());
    CServerProcess hungUpOn({"--connect", "127.0.0.1", "--port", elsewhere, "--name", "cellar"});
    EXPECT_EQ(hungUpOn.WaitForExit(), EXIT_FAILURE);
    EXPECT_EQ(hungUpOn.ReadErrorLine(),
              "velmorin-server: 127.0.0.1:" + elsewhere + " hung up before it asked for this server's name.");
}

TEST(ServerProgram, WithoutThreadsTheListenerAndAConnectionFailWithTheReasonAndWorkLater)
{
    const CServerProcess process;
    CServerList servers;
    servers.SetNetwork(process.GetPort(), "127.0.0.1");
    CServerList joined;
    joined.SetNetwork(0, "127.0.0.1");
    CServerListener listener(joined);
    QString error;
    {
        const CThreadShortage shortage;
        EXPECT_FALSE(listener.ListenForServers(true));
        EXPECT_THAT(User().TakeMessages(),
                    ElementsAre("Can't listen for servers.\nTCP: can't launch thread"));
        EXPECT_FALSE(servers.ConnectServer({"127.0.0.1"}, error));
        EXPECT_EQ(error, "Can't connect to server '127.0.0.1'.\nTCP: can't launch thread");
        EXPECT_FALSE(servers.HasServers());
    }
    EXPECT_TRUE(listener.ListenForServers(true));
    EXPECT_TRUE(servers.ConnectServer({"127.0.0.1"}, error));
}
