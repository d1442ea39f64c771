#include "net/engine/ServerList.h"

#include "net/engine/ServerListener.h"
#include "net/engine/ServerProperties.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/net/FakeServer.h"
#include "tests/support/net/NetRender.h"
#include "tests/support/net/ServerProcess.h"

#include <QScopeGuard>
#include <QSysInfo>
#include <QVersionNumber>

#include <atomic>
#include <map>

using testing::ElementsAre;

namespace {

/// Notes what a recorder would hear.
struct Recorder {
    Recorder(CServerList& servers, QSize frameSize)
    {
        QObject::connect(&servers, &CServerList::FrameRendered, &context,
                         [this](CServer&, int frame, double, const CDib& image) {
                             EXPECT_TRUE(frames.find(frame) == frames.end() && frames[frame].Copy(image));
                         });
        QObject::connect(&servers, &CServerList::ServerLost, &context,
                         [this](CServer&, const std::vector<int>& owed) { retries = owed; });
        servers.OnStartRecording({.recordId = 77, .frameSize = frameSize, .frameCount = 10});
    }

    std::map<int, CDib> frames;
    std::vector<int> retries;
    QObject context;
};

}  // namespace

TEST(ServerList, SaysWhyAServerIsRefused)
{
    const struct {
        QByteArray info;
        const char* reason;
    } cases[] = {
        {PacketBytes(2, "Nope" + Words({2, 8, 4, 2, 1})), "Unrecognized server type."},
        {PacketBytes(2, "Vmct" + Words({2, 8, 4, 2, 1})), "Incompatible server version."},
        {PacketBytes(2, "Vmct" + Words({1, 8, 4, 2, 1})), "Unrecognized snapshot format."},
        {PacketBytes(2, "Vmct" + Words({1, 8, 4, 1})), "Unrecognized server type."},
        {PacketBytes(2, "Vmct" + Words({1, 8, 0, 1, 1})), "Unrecognized server type."},
        {PacketBytes(2, "Vmct" + Words({1, 8, INT_MAX, 1, 1})), "Unrecognized server type."},
        {Words({2, 1 << 29}), "Server timeout."},
        {{}, "Server timeout."},
    };
    CServerList servers;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.info.toHex().constData());
        const CFakeServer fake([&](CPeer& peer) {
            peer.Write("VmOk" + Words({1}));
            peer.Read(8 + 16);
            peer.Write(test.info);
        });
        QString error;
        EXPECT_FALSE(fake.ConnectTo(servers, &error));
        EXPECT_EQ(error, QString("Can't connect to server '127.0.0.1'.\n") + test.reason);
    }

    // The link-down messages of all those are still to come, and must not hit this one.
    const CServerProcess process;
    ASSERT_TRUE(process.ConnectTo(servers));
    QCoreApplication::processEvents();
    EXPECT_EQ(servers.GetListed().size(), 1u);
}

TEST(ServerList, AServerThatDoesNotTellItsNameIsListedByAddress)
{
    for (const bool unterminated : {false, true}) {
        CServerList servers;
        const CFakeServer fake([&](CPeer& peer) {
            peer.Introduce();
            if (peer.Await(PacketType::HostNameRequest) && unterminated)
                peer.Write(PacketBytes(4, "name"));
        });
        servers.SetNetwork(fake.GetPort());
        QString error;
        ASSERT_TRUE(servers.ConnectServer({"127.0.0.1"}, error));
        EXPECT_EQ(servers.GetListed().front()->GetIdentity().hostName, "127.0.0.1");
        EXPECT_EQ(servers.GetListed().front()->IsConnected(), !unterminated);
    }
}

TEST(ServerList, DescribesAServer)
{
    CServerList servers;
    const CServerProcess process({"--name", "attic", "--threads", "3"});
    CServer* server = process.ConnectTo(servers);
    ASSERT_TRUE(server);
    const auto kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    EXPECT_THAT(
        CServerProperties::Describe(server->GetIdentity(), server->QuerySysInfo()).toStdString(),
        testing::MatchesRegex("Host Name:\tATTIC\nIP Address:\t127.0.0.1\nCPU Count:\t[0-9]+\n"
                              "Thread Count:\t3\nServer Version:\t1\\.[0-9.]+\nSystem Version:\tLinux " +
                              std::to_string(kernel.majorVersion()) +
                              "\\.[0-9.]+\nBigNum Version:\tGMP [0-9.]+\nBigNum Platform:\tLinux64/Core2"));

    const auto windows = [](int major, int minor, uint8_t product) {
        OperatingSystemFields system{};
        system.majorVersion = major;
        system.minorVersion = minor;
        system.productType = product;
        system.servicePackMajor = 2;
        return CServerProperties::GetSystemVersionText(system);
    };
    EXPECT_EQ(windows(6, 1, 3), "Windows Server 2008 R2 SP2");
    EXPECT_EQ(windows(6, 1, 1), "Windows 7 SP2");
    EXPECT_EQ(windows(5, 0, 3), "Windows 2000 SP2");
    EXPECT_EQ(windows(10, 0, 1), "Windows 10.0 SP2");
}

TEST(ServerList, FramesEqualLocalOnesAndALostServersComeBack)
{
    CServerList servers;
    CServerProcess process;
    CServer* server = process.ConnectTo(servers);
    ASSERT_TRUE(server);
    const QSize oddSize(31, 20);
    Recorder recorder(servers, oddSize);
    CNetRender local(servers, 1);
    local.Engine().SetUseSSE2(false);

    std::vector<CSnapshot> frames{SampleSnapshot(oddSize), SampleSnapshot(oddSize, 2)};
    frames[1].antialias = 3;
    frames[1].colorOfs = 0.3;
    ASSERT_TRUE(servers.SendFrameJob(*server, 0, frames[0]) && servers.SendFrameJob(*server, 1, frames[1]));
    ASSERT_TRUE(WaitUntil([&] { return recorder.frames.size() == 2; }));
    for (const int frame : {0, 1}) {
        local.StartLocally(frames[frame]);
        ASSERT_TRUE(local.Wait());
        EXPECT_TRUE(recorder.frames[frame] == local.Engine().GetFrame());
    }
    EXPECT_EQ(server->GetStats().doneCount, 2);

    process.Freeze();
    ASSERT_TRUE(servers.SendFrameJob(*server, 7, frames[0]) && servers.SendFrameJob(*server, 8, frames[0]));
    process.Kill();
    ASSERT_TRUE(WaitUntil([&] { return !servers.HasServers(); }));
    EXPECT_THAT(recorder.retries, ElementsAre(7, 8));
}

TEST(ServerList, TakesOnlyTheFramesThatItAskedFor)
{
    const auto frame = [](int id, int index, int width, int bitCount, int size, int bytes) {
        return PacketBytes(6, Words({id, index, 0, width, 2, bitCount, size}) + QByteArray(bytes, 'x'));
    };
    const QByteArray good = frame(77, 3, 4, 24, 24, 24);
    const struct {
        const char* lie;
        QByteArray answer;
        bool delivers = false;
    } cases[] = {
        {"twice, after one of another recording", frame(76, 9, 4, 24, 24, 24) + good + good, true},
        {"not pending", frame(77, 4, 4, 24, 24, 24)},
        {"other size", frame(77, 3, 8, 24, 48, 48)},
        {"other depth", frame(77, 3, 4, 32, 32, 32)},
        {"bytes missing", frame(77, 3, 4, 24, 24, 20)},
        {"bytes missing, and says so", frame(77, 3, 4, 24, 20, 20)},
        {"no fields", PacketBytes(6, Words({77}))},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.lie);
        const CFakeServer fake([&](CPeer& peer) {
            peer.Introduce();
            const auto job = peer.Await(PacketType::FrameJob);
            if (job && job->payload.startsWith(Words({77, 3, static_cast<int>(job->payload.size()) - 12})))
                peer.Write(test.answer);
        });
        CServerList servers;
        CServer* server = fake.ConnectTo(servers);
        Recorder recorder(servers, {4, 2});
        ASSERT_TRUE(server && servers.SendFrameJob(*server, 3, SampleSnapshot({4, 2})));
        ASSERT_TRUE(WaitUntil([&] { return !servers.HasServers(); }));
        EXPECT_EQ(recorder.frames.size(), test.delivers ? 1u : 0u);
        EXPECT_EQ(recorder.retries, test.delivers ? std::vector<int>() : std::vector{3});
    }
}

TEST(ServerList, AServerMaySendNoMoreThanItsWorkAsksFor)
{
    // Packets of any type may be as long as the longest of the small ones.
    const auto work = [](QSize size, int antialias) {
        CSnapshot snapshot = SampleSnapshot(size);
        snapshot.antialias = antialias;
        return snapshot;
    };
    const CSnapshot frame = work({256, 128}, 1);  // 128 KiB at 32 bits
    const CSnapshot narrow = work({4096, 2}, 5);  // rows of 80 KiB
    const CSnapshot wide = work({8192, 2}, 5);    // rows of 160 KiB
    const QByteArray lateRow = PacketBytes(13, Words({1, 0, 0, 1, 0, 0}) + QByteArray(160 << 10, '\0'));
    const struct {
        const char* lie;
        std::function<void(CServer&)> give;
        QByteArray packet;  ///< Or only the header of one.
        bool ends = true;
    } cases[] = {
        {"pixels unasked for", {}, Words({6, static_cast<int>(MaxLargePayload)})},
        {"rows unasked for", {}, Words({13, 1 << 20})},
        {"a frame larger than asked for", [&](CServer& server) { server.SendFrameJob(1, 0, frame); },
         Words({6, 28 + (128 << 10) + 1})},
        {"a row wider than asked for", [&](CServer& server) { server.SendStripSetup(1, 1, narrow); },
         Words({13, 24 + (80 << 10) + 1})},
        {"a late row of a wider render",
         [&](CServer& server) {
             server.SendStripSetup(1, 1, wide);
             server.SendStripSetup(2, 1, narrow);
         },
         lateRow + PacketBytes(10, Words({42})), false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.lie);
        const CFakeServer fake([&](CPeer& peer) {
            peer.Introduce();
            if (peer.Await(PacketType::Cancel))
                peer.Write(test.packet);
        });
        CServerList servers;
        CServer* server = fake.ConnectTo(servers);
        ASSERT_TRUE(server);
        if (test.give)
            test.give(*server);
        server->SendCommand(PacketType::Cancel);
        if (test.ends) {
            // At once: the program does not wait for the bytes.
            EXPECT_TRUE(WaitUntil([&] { return !servers.HasServers(); }));
        } else {
            EXPECT_TRUE(WaitUntil([&] { return server->GetStats().progress == 42; }));
            EXPECT_TRUE(servers.HasServers());
        }
    }
}

TEST(ServerListener, TakesServersOnceAndOutlivesStrangers)
{
    CServerList servers;
    CServerListener listener(servers);
    servers.SetNetwork(0, "127.0.0.1");
    ASSERT_TRUE(listener.ListenForServers(true));
    const QString port = QString::number(listener.GetPort());
    const auto expectRefusal = [](const QString& reason) {
        ASSERT_TRUE(WaitUntil([] { return User().HasMessages(); }));
        EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't connect to server '127.0.0.1'.\n" + reason));
    };

    const WTcp silent("127.0.0.1", listener.GetPort());
    WTcp browser("127.0.0.1", listener.GetPort());
    CPeer(browser).Write("GET / HTTP/1.1\r\n");
    const QStringList arguments{"--connect", "127.0.0.1", "--port", port, "--name", "attic"};
    CServerProcess joining(arguments);
    ASSERT_TRUE(WaitUntil([&] { return servers.HasServers(); }));
    expectRefusal("Server timeout.");
    EXPECT_EQ(servers.GetListed().front()->GetIdentity().hostName, "ATTIC");

    CServerProcess twin(arguments);
    expectRefusal("Already connected.");
    EXPECT_EQ(twin.WaitForExit(), EXIT_FAILURE);
    EXPECT_EQ(servers.GetListed().size(), 1u);

    CServerListener second(servers);
    servers.SetNetwork(listener.GetPort(), "127.0.0.1");
    EXPECT_FALSE(second.ListenForServers(true));
    EXPECT_THAT(User().TakeMessages(),
                ElementsAre("Can't listen for servers.\nTCP: error 98 binding socket"));
    EXPECT_TRUE(listener.ListenForServers(false));
    EXPECT_TRUE(second.ListenForServers(true));
}

TEST(ServerListener, AStrangerThatIsSilentOrSlowHoldsUpNobody)
{
    CServerList servers;
    CServerListener listener(servers);
    servers.SetNetwork(0, "127.0.0.1");
    ASSERT_TRUE(listener.ListenForServers(true));

    // As many as may be on their way in at once. Half of them never say hello, the others never answer the
    // info request.
    constexpr int StrangerCount = CServerList::MaxArrivals;
    std::atomic<int> asked = 0;
    std::atomic<int> dropped = 0;
    std::vector<std::unique_ptr<CJoiningServer>> strangers;
    for (int i = 0; i < StrangerCount; ++i) {
        strangers.push_back(std::make_unique<CJoiningServer>(listener.GetPort(), [&, i](CPeer& peer) {
            if (i % 2 == 1) {
                peer.Write("VmHi" + Words({1}));
                peer.Read(sizeof(Greeting));
                asked += peer.Await(PacketType::InfoRequest).has_value() ? 1 : 0;
            }
            peer.Read(1);
            ++dropped;
        }));
    }
    // One after another, they would take more than a minute.
    ASSERT_TRUE(WaitUntil([&] { return asked == StrangerCount / 2; }));
    const CJoiningServer joining(listener.GetPort(), [](CPeer& peer) { peer.Join("attic"); });
    ASSERT_TRUE(WaitUntil([&] { return servers.HasServers(); }));
    EXPECT_EQ(servers.GetListed().front()->GetIdentity().hostName, "ATTIC");

    ASSERT_TRUE(WaitUntil([&] { return dropped == StrangerCount; }));
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't connect to server '127.0.0.1'.\nServer timeout."));
    EXPECT_EQ(servers.GetListed().size(), 1u);
}

TEST(ServerListener, AServerThatHasAnsweredOutlastsACrowd)
{
    CServerList servers;
    CServerListener listener(servers);
    servers.SetNetwork(0, "127.0.0.1");
    ASSERT_TRUE(listener.ListenForServers(true));

    // A real server answers the info request, and is asked for its name just as a crowd of strangers comes
    // in, more than there are places. It answers once they are all in.
    std::atomic<bool> named = false;
    std::atomic<bool> crowdIn = false;
    std::atomic<bool> ended = false;
    const auto letItAnswer = [&] {
        crowdIn = true;
        crowdIn.notify_all();
    };
    const CJoiningServer joining(listener.GetPort(), [&](CPeer& peer) {
        peer.Write("VmHi" + Words({1}));
        peer.Read(sizeof(Greeting));
        peer.Await(PacketType::InfoRequest);
        peer.Write(PacketBytes(2, "Vmct" + Words({1, 8, 1, 1, 1})));
        named = peer.Await(PacketType::HostNameRequest).has_value();
        crowdIn.wait(false);
        peer.Write(PacketBytes(4, QByteArray("attic") + '\0'));
        peer.Read(1);
        ended = true;
    });
    const auto atTheEnd = qScopeGuard(letItAnswer);
    ASSERT_TRUE(WaitUntil([&] { return named.load(); }));

    std::atomic<int> heard = 0;
    std::vector<std::unique_ptr<CJoiningServer>> strangers;
    for (size_t i = 0; i < CServerList::MaxArrivals; ++i) {
        strangers.push_back(std::make_unique<CJoiningServer>(listener.GetPort(), [&](CPeer& peer) {
            peer.Write("VmHi" + Words({1}));
            peer.Read(sizeof(Greeting));
            peer.Await(PacketType::InfoRequest);
            ++heard;
            peer.Read(1);
        }));
    }
    ASSERT_TRUE(WaitUntil([&] { return heard == CServerList::MaxArrivals && User().HasMessages(); }));
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't connect to server '127.0.0.1'.\nServer timeout."));

    letItAnswer();
    ASSERT_TRUE(WaitUntil([&] { return servers.HasServers() || ended; }));
    ASSERT_TRUE(servers.HasServers());
    EXPECT_EQ(servers.GetListed().front()->GetIdentity().hostName, "ATTIC");
}

TEST(ServerListener, TakesInNoMoreServersThanItCanServe)
{
    CServerList servers;
    CServerListener listener(servers);
    servers.SetNetwork(0, "127.0.0.1");
    ASSERT_TRUE(listener.ListenForServers(true));
    const auto join = [&](const QByteArray& name) {
        return std::make_unique<CJoiningServer>(listener.GetPort(), [name](CPeer& peer) { peer.Join(name); });
    };

    std::vector<std::unique_ptr<CJoiningServer>> joining;
    for (size_t i = 0; i < CServerList::MaxServers; ++i)
        joining.push_back(join("server" + QByteArray::number(i)));
    ASSERT_TRUE(WaitUntil([&] { return servers.GetListed().size() == CServerList::MaxServers; }));
    joining.push_back(join("more"));
    ASSERT_TRUE(WaitUntil([&] { return User().HasMessages(); }));
    EXPECT_THAT(User().TakeMessages(),
                ElementsAre("Can't connect to server '127.0.0.1'.\nToo many servers."));

    // The bound is on the servers that are there, not on those that have been.
    servers.DropServer(*servers.GetListed().front());
    joining.push_back(join("late"));
    ASSERT_TRUE(WaitUntil([&] { return servers.GetListed().size() == CServerList::MaxServers; }));
    EXPECT_EQ(servers.GetListed().back()->GetIdentity().hostName, "LATE");
}

TEST(ServerProgram, ABadRequestEndsOnlyItsConnection)
{
    const auto job = [](int type, int value, const QByteArray& snapshot) {
        return PacketBytes(type, Words({1, value, static_cast<int>(snapshot.size())}) + snapshot);
    };
    const QByteArray setup = job(11, 1, SnapshotBytes().Join());
    const QByteArray vast = SnapshotBytes{.size = "ffffff7f ffffff7f"}.Join();
    const QByteArray requests[] = {
        PacketBytes(99, Words({0, 0})),
        PacketBytes(1, "Nope" + Words({1})),
        PacketBytes(7, {}),
        PacketBytes(3, Words({0})),
        Words({5, -1}),
        job(5, 0, "damaged"),
        job(5, 0, vast),
        job(11, 1, vast),
        job(11, 0, SnapshotBytes().Join()),
        setup + PacketBytes(12, Words({1, 0, 2, 3})),
        setup + PacketBytes(12, Words({1, 0, -1, 0})),
        setup + PacketBytes(12, Words({1, 0, 0, 2})),
    };
    CServerProcess process;
    for (const QByteArray& request : requests) {
        SCOPED_TRACE(request.right(24).toHex().constData());
        WTcp socket("127.0.0.1", process.GetPort());
        CPeer peer(socket);
        peer.Write("VmHi" + Words({1}));
        ASSERT_EQ(peer.Read(8), "VmOk" + Words({1}));
        peer.Write(request);
        EXPECT_EQ(peer.Read(1), "");
        EXPECT_NE(socket.GetLastError(), ETIMEDOUT);
    }

    CServerList servers;
    CServer* server = process.ConnectTo(servers);
    ASSERT_TRUE(server);
    server->SendCommand(PacketType::Shutdown, static_cast<int>(ShutdownAction::PowerDown));
    EXPECT_EQ(process.WaitForExit(), 0);
}
