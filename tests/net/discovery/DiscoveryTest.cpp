#include "net/discovery/NetAdapterInfo.h"
#include "net/discovery/ServerSearch.h"
#include "net/engine/ServerList.h"
#include "tests/support/Support.h"
#include "tests/support/net/ServerProcess.h"

#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

QStringList Describe(const std::vector<CServerInfo>& found)
{
    QStringList lines;
    for (const CServerInfo& server : found)
        lines << server.hostName + ' ' + server.ipText + (server.busy ? " for " + server.clientIpText : "");
    return lines;
}

QStringList Scan(int port, const QString& start, const QString& end)
{
    CServerSearch search(port, "127.0.0.1");
    return Describe(search.ScanRange(AddressRange::Parse(start, end).value(), [](uint32_t) { return true; }));
}

QStringList Arguments(const QString& name, const QString& address, int port = 0)
{
    return {"--name", name, "--bind", address, "--port", QString::number(port), "--threads", "1"};
}

/// A reply put together by hand.
QByteArray Reply(const QByteArray& body)
{
    const QByteArray padded = body.leftJustified(256, '\0');
    char sum[2] = {};
    for (int i = 0; i < 254; ++i)
        sum[i % 2] ^= padded[i];
    return "Zept" + QByteArray::fromHex("0101 0100") + padded + QByteArray(sum, 2);
}

}  // namespace

TEST(Discovery, RefusesRangesThatAreNone)
{
    EXPECT_TRUE(AddressRange::Parse("127.0.0.250", " 127.0.1.5 "));
    for (const auto& [start, end] : {std::pair{"127.0.0.1", "127.0.0.1"},
                                     {"127.0.1.0", "127.0.0.9"},
                                     {"0.0.0.0", "127.0.0.1"},
                                     {"127.0.0.1", "255.255.255.255"},
                                     {"", "host"}})
        EXPECT_FALSE(AddressRange::Parse(start, end)) << start;
}

TEST(Discovery, ARangeScanFindsServersAndTheirClients)
{
    const CServerProcess idle(Arguments("idle", "127.0.0.254"));
    const int port = idle.GetPort();
    const CServerProcess skipped(Arguments("skipped", "127.0.0.255", port));
    const CServerProcess busy(Arguments("busy", "127.0.1.5", port));
    const CServerProcess beyond(Arguments("beyond", "127.0.1.6", port));
    CServerList client;
    ASSERT_TRUE(busy.ConnectTo(client));
    EXPECT_THAT(Scan(port, "127.0.0.250", "127.0.1.5"),
                UnorderedElementsAre("IDLE 127.0.0.254", "BUSY 127.0.1.5 for 127.0.0.1"));
}

TEST(Discovery, ListsOnlySoundRepliesOnceAndEndsInAFlood)
{
    WUdp server(0, "127.0.0.2");
    const std::jthread flood([&](std::stop_token stop) {
        char request[266];
        if (server.RecvFrom(request, sizeof request, 60s) != sizeof request)
            return;
        const QByteArray wrong = Reply("wrong");
        const QByteArray replies[] = {
            wrong.left(265),
            wrong + 'x',
            QByteArray(wrong).replace(0, 1, "z"),
            QByteArray(wrong).replace(4, 1, "\2"),
            QByteArray(wrong).replace(6, 1, "\2"),
            QByteArray(wrong).replace(8, 1, "W"),
            Reply(QByteArray(160, 'a')),
        };
        while (!stop.stop_requested()) {
            for (const QByteArray& reply : replies)
                server.ReplyToSender(server, reply.constData(), reply.size(), 1s);
        }
    });
    EXPECT_THAT(Scan(server.GetPort(), "127.0.0.1", "127.0.0.2"),
                ElementsAre(QString(128, 'A') + " 127.0.0.2"));
}

constexpr char Isolated[] = "VELMORIN_TEST_ISOLATED_NETWORK";

/// A search must not reach a real network, so the test runs itself again in one of its own, which the shell
/// commands of `setup` make.
static void RerunIsolated(const QString& setup)
{
    const QString isolate = "ip link set lo up && " + setup;
    if (QProcess::execute("unshare", {"-rn", "sh", "-c", isolate}) != 0)
        GTEST_SKIP() << "This system allows no such network namespace.";
    const QString script = isolate + " && " + Isolated + "=1 exec \"$0\" --gtest_filter=Discovery." +
                           testing::UnitTest::GetInstance()->current_test_info()->name();
    const QString program = QCoreApplication::applicationFilePath();
    EXPECT_EQ(QProcess::execute("unshare", {"-rn", "sh", "-c", script, program}), 0);
}

TEST(Discovery, FindsServersOnASwitchWithoutAGatewayAndAmongAbsentHosts)
{
    if (!qEnvironmentVariableIsSet(Isolated)) {
        return RerunIsolated("ip link add near type veth peer name far && ip link set far up && "
                             "ip link set near up && for host in 1 87 174; do "
                             "ip address add 10.9.9.$host/24 dev near; done");
    }

    const CServerProcess open(Arguments("open", "0.0.0.0", 4001));
    EXPECT_THAT(Describe(CServerSearch(4001, {}).Broadcast()), ElementsAre("OPEN 10.9.9.1"));

    // The requests to absent hosts that come before these would fill a socket's usual buffer.
    const CServerProcess first(Arguments("first", "10.9.9.87", 4000)),
        second(Arguments("second", "10.9.9.174", 4000));
    const AddressRange range = AddressRange::Parse("10.9.9.2", "10.9.9.254").value();
    EXPECT_THAT(Describe(CServerSearch(4000, {}).ScanRange(range, [](uint32_t) { return true; })),
                UnorderedElementsAre("FIRST 10.9.9.87", "SECOND 10.9.9.174"));
}

TEST(Discovery, AServerOnOneAddressAnswersBroadcastsToAllAndToItsSubnet)
{
    if (!qEnvironmentVariableIsSet(Isolated)) {
        return RerunIsolated("ip link add near type veth peer name far && ip link set far up && "
                             "ip link set near up && ip address add 10.9.9.1/24 dev near && "
                             "ip route add default dev near");
    }

    const CServerProcess server(Arguments("one", "10.9.9.1", 4000));
    for (const char* address : {"255.255.255.255", "10.9.9.255"}) {
        SCOPED_TRACE(address);
        const int client = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ASSERT_EQ(setsockopt(client, SOL_SOCKET, SO_BROADCAST, &on, sizeof on), 0);
        sockaddr_in destination{
            .sin_family = AF_INET, .sin_port = htons(4000), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, address, &destination.sin_addr);
        const DiscoveryPacket request = WFindServers::BuildPacket(DiscoveryType::Request, {});
        EXPECT_EQ(sendto(client, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&destination),
                         sizeof destination),
                  ssize_t{sizeof request});
        pollfd reply{client, POLLIN, 0};
        DiscoveryPacket answer{};
        EXPECT_TRUE(poll(&reply, 1, 60'000) == 1 &&
                    recv(client, &answer, sizeof answer, 0) == sizeof answer &&
                    answer.type == DiscoveryType::Reply && QByteArray(answer.body.name.data()) == "one");
        close(client);
    }
}

TEST(Discovery, ABroadcastFindsEveryServer)
{
    if (!qEnvironmentVariableIsSet(Isolated))
        return RerunIsolated("ip route add default dev lo src 127.0.0.1");

    const CServerProcess first(Arguments("first", "127.0.0.2", 4000)),
        second(Arguments("second", "127.0.0.3", 4000));
    const CServerProcess open(Arguments("open", "0.0.0.0", 4001));
    EXPECT_THAT(Describe(CServerSearch(4000, {}).Broadcast()),
                UnorderedElementsAre("FIRST 127.0.0.2", "SECOND 127.0.0.3"));
    EXPECT_THAT(Describe(CServerSearch(4001, {}).Broadcast()), ElementsAre("OPEN 127.0.0.1"));

    WFindServers finder(4000, {});
    EXPECT_EQ(finder.Search(false, 60s, "SECOND").value().ipText, "127.0.0.3");
    EXPECT_FALSE(finder.Search(true, 100ms));
}

TEST(NetAdapters, DescribesAnAdapter)
{
    std::vector<CNetAdapterInfo> adapters;
    ASSERT_TRUE(CNetAdapterInfo::GetAdapters(adapters));
    const auto loopback = std::ranges::find(adapters, "lo", &CNetAdapterInfo::name);
    ASSERT_NE(loopback, adapters.end());
    loopback->hardwareAddress = QByteArray::fromHex("001a2b3c4d5e");
    loopback->addresses.resize(1);
    loopback->addresses.push_back({"127.0.0.9", "0.0.0.0"});
    EXPECT_THAT(loopback->Describe().split('\n'),
                testing::IsSupersetOf({"MAC Address:\t00-1A-2B-3C-4D-5E", "Adapter Type:\tLoopback",
                                       "IP Address:\t127.0.0.1/255.0.0.0, 127.0.0.9"}));
}
