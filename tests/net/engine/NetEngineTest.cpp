#include "net/engine/RowFile.h"
#include "net/engine/ServerList.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/net/FakeServer.h"
#include "tests/support/net/NetRender.h"
#include "tests/support/net/ServerProcess.h"

#include <QFileInfo>

namespace {

constexpr int Width = 48;  // In samples.
constexpr int Height = 120;

CSnapshot Scene(double zoom = 1.3)
{
    CSnapshot snapshot = SampleSnapshot({Width / 2, Height / 2}, zoom);
    snapshot.antialias = 2;
    snapshot.center.y = 0.1;
    return snapshot;
}

std::vector<uint32_t> ReadAll(CRowFile& file)
{
    std::vector<uint32_t> counts(Width * Height);
    for (int row = 0; row < Height; ++row)
        file.ReadRow(row, &counts[row * Width]);
    return counts;
}

QByteArray StripResult(StripRequestFields request, int samples = Width, char fill = 0)
{
    return PacketBytes(13, BytesOf(request).toByteArray() + Words({0, 0}) + QByteArray(samples * 4, fill));
}

StripRequestFields AwaitStrip(CPeer& peer)
{
    const auto packet = peer.Await(PacketType::StripRequest);
    return packet ? *packet->GetFields<StripRequestFields>() : StripRequestFields{};
}

}  // namespace

class NetEngine : public testing::Test {
protected:
    std::vector<uint32_t> Expected(const CSnapshot& snapshot)
    {
        m_reference.StartLocally(snapshot);
        EXPECT_TRUE(m_reference.Wait());
        return m_reference.GetCounts();
    }

    void ExpectImage(CNetRender& render, const CSnapshot& snapshot)
    {
        ASSERT_TRUE(render.Wait());
        EXPECT_TRUE(render.GetCounts() == Expected(snapshot));
        EXPECT_TRUE(render.Engine().GetFrame() == m_reference.Engine().GetFrame());
        EXPECT_EQ(render.GetDoneCount(), 1);
    }

    /// Lets the servers render all but the rows that the two renderers began with, and `left` more.
    void LetServersRender(int left = 0)
    {
        m_render.HoldRenderers(true);
        ASSERT_TRUE(WaitUntil([&] { return m_render.Engine().GetRowsDone() >= Height - 2 - left; }));
    }

    CServerList m_servers;
    CNetRender m_render{m_servers, 2};
    CNetRender m_reference{m_servers, 1};
};

TEST_F(NetEngine, ServersAndLocalThreadsMakeTheImageOfALocalRender)
{
    const CServerProcess first, second;
    const CServer* servers[] = {first.ConnectTo(m_servers), second.ConnectTo(m_servers)};
    ASSERT_TRUE(servers[0] && servers[1]);

    std::vector<CSnapshot> scenes(6, Scene());
    scenes[1].fracType = FracType::Newton;
    scenes[2].fracType = FracType::Mandelbar;
    scenes[2].exponent = 5;
    scenes[3].deepZoom = true;
    scenes[3].SetMathPrec(320);
    scenes[3].center.y = 1.0;
    scenes[3].zoom = 1e22;
    scenes[3].quality = 90;
    // An exponent too long for doubles and for most readers.
    ASSERT_TRUE(scenes[4].zoom.FromString("1.8E+1000000000"));
    // The deepest zoom that the files take.
    ASSERT_TRUE(scenes[5].zoom.FromString("9.99E+5000000000000000000"));
    for (const CSnapshot& scene : scenes) {
        m_render.Start(scene);
        EXPECT_EQ(servers[0]->GetPending().size(), 4u);
        LetServersRender();
        m_render.HoldRenderers(false);
        ExpectImage(m_render, scene);
        EXPECT_GE(servers[1]->GetStats().doneCount, 4);
        EXPECT_EQ(servers[0]->GetStats().doneCount + servers[1]->GetStats().doneCount, Height - 2);
        EXPECT_EQ(m_servers.GetLocalHost().GetStats().doneCount, 2);
    }
}

TEST_F(NetEngine, FinishesOnceWithMoreRenderersThanRows)
{
    CNetRender render(m_servers, 8);
    render.Start(SampleSnapshot({8, 3}));
    ExpectImage(render, SampleSnapshot({8, 3}));
}

TEST_F(NetEngine, SurvivesAServerThatDiesAtAnyPoint)
{
    enum Moment { AtTheStart, InTheMiddle, WithTheLastRows };
    for (const Moment moment : {AtTheStart, InTheMiddle, WithTheLastRows}) {
        SCOPED_TRACE(moment);
        CServerProcess victim;
        const CServer* server = victim.ConnectTo(m_servers);
        ASSERT_TRUE(server);
        if (moment == AtTheStart)
            victim.Kill();
        if (moment == WithTheLastRows)
            victim.Freeze();
        m_render.Start(Scene());
        if (moment == InTheMiddle)
            LetServersRender(Height / 2);
        if (moment == WithTheLastRows) {
            ASSERT_TRUE(WaitUntil([&] { return m_render.Engine().GetBusyRendererCount() == 0; }));
        }
        victim.Kill();
        m_render.HoldRenderers(false);
        ExpectImage(m_render, Scene());
        EXPECT_TRUE(WaitUntil([&] { return !m_servers.HasServers(); }));
    }
}

TEST_F(NetEngine, RendersTheRowsOfAServerThatHangs)
{
    CServerProcess process;
    ASSERT_TRUE(process.ConnectTo(m_servers));
    process.Freeze();
    m_render.Start(Scene());
    ExpectImage(m_render, Scene());
    EXPECT_TRUE(m_servers.HasServers());
}

TEST_F(NetEngine, ALateServerTakesOverTheRowsOfALostOne)
{
    CServerProcess lost, late;
    ASSERT_TRUE(lost.ConnectTo(m_servers));
    lost.Freeze();
    m_render.Start(Scene());
    ASSERT_TRUE(late.ConnectTo(m_servers));
    LetServersRender(4);
    lost.Kill();
    LetServersRender();
    m_render.HoldRenderers(false);
    ExpectImage(m_render, Scene());
}

TEST_F(NetEngine, TwoViewsWithTheSameRenderIdKeepTheirImagesApart)
{
    const CServerProcess process;
    const CServer* server = process.ConnectTo(m_servers);
    ASSERT_TRUE(server);
    CNetRender other(m_servers, 2), cancelled(m_servers, 2);
    cancelled.Start(Scene(3));
    other.Start(Scene(2));
    m_render.Start(Scene());
    cancelled.Engine().Cancel(true);

    LetServersRender();
    m_render.HoldRenderers(false);
    ExpectImage(m_render, Scene());
    ExpectImage(other, Scene(2));
    EXPECT_EQ(cancelled.GetDoneCount(), 0);
    EXPECT_TRUE(server->IsConnected());
}

TEST_F(NetEngine, CancelTellsTheServersAndIgnoresLateResults)
{
    const CFakeServer fake([](CPeer& peer) {
        peer.Introduce();
        const StripRequestFields strip = AwaitStrip(peer);
        if (peer.Await(PacketType::Cancel))
            peer.Write(StripResult(strip) + PacketBytes(10, Words({42})));
    });
    const CServer* server = fake.ConnectTo(m_servers);
    ASSERT_TRUE(server);
    m_render.Start(Scene());
    m_render.Engine().FreeEscTimes();

    ASSERT_TRUE(WaitUntil([&] { return server->GetStats().progress == 42; }));
    EXPECT_EQ(m_render.Engine().GetRowsDone(), 0);
    EXPECT_TRUE(server->GetPending().empty());
    EXPECT_EQ(m_render.GetDoneCount(), 0);
}

TEST_F(NetEngine, DropsAServerThatLiesAndStillMakesTheImage)
{
    using Strip = StripRequestFields;
    const std::vector<uint32_t> expected = Expected(Scene());
    const auto honest = [&](Strip s) {
        const QByteArrayView row(std::as_bytes(std::span(expected).subspan(s.firstRow * Width, Width)));
        return PacketBytes(13, BytesOf(s).toByteArray() + Words({0, 0}) + row.toByteArray());
    };
    const struct {
        const char* lie;
        std::function<QByteArray(Strip)> answer;
    } cases[] = {
        {"no fields", [](Strip s) { return PacketBytes(13, Words({s.renderId})); }},
        {"short row", [](Strip s) { return StripResult(s, Width - 1); }},
        {"long row", [](Strip s) { return StripResult(s, Width + 1); }},
        {"twice", [&](Strip s) { return honest(s) + StripResult(s); }},
        {"somebody else's row",
         [](Strip s) {
             return StripResult({s.renderId, 0, 0, 1});
         }},
        {"above the image",
         [](Strip s) {
             return StripResult({s.renderId, 0, Height, Height + 1});
         }},
        {"below the image",
         [](Strip s) {
             return StripResult({s.renderId, 0, -1, 0});
         }},
        {"endless range",
         [](Strip s) {
             return StripResult({s.renderId, 0, s.firstRow, INT_MIN});
         }},
        {"unknown thread",
         [](Strip s) {
             return StripResult({s.renderId, 7, s.firstRow, s.endRow});
         }},
        {"huge",
         [](Strip) {
             return Words({13, INT_MAX});
         }},
        {"negative length",
         [](Strip) {
             return Words({13, -8});
         }},
        {"empty progress", [](Strip) { return PacketBytes(10, {}); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.lie);
        const CFakeServer fake([&](CPeer& peer) {
            peer.Introduce();
            peer.Write(test.answer(AwaitStrip(peer)));
        });
        ASSERT_TRUE(fake.ConnectTo(m_servers));
        m_render.HoldRenderers(true);
        m_render.Start(Scene());
        ASSERT_TRUE(WaitUntil([&] { return !m_servers.HasServers(); }));
        m_render.HoldRenderers(false);
        ExpectImage(m_render, Scene());
    }
}

TEST_F(NetEngine, LimitsAServersCountsToTheMaximum)
{
    const CFakeServer fake([](CPeer& peer) {
        peer.Introduce();
        peer.Write(StripResult(AwaitStrip(peer), Width, '\xFF'));
    });
    CServer* server = fake.ConnectTo(m_servers);
    ASSERT_TRUE(server);
    m_render.Start(Scene());
    LetServersRender(Height - 3);
    m_servers.DropServer(*server);
    m_render.HoldRenderers(false);
    ASSERT_TRUE(m_render.Wait());

    std::vector<uint32_t> expected = Expected(Scene());
    std::fill_n(&expected[2 * Width], Width, Scene().quality);
    EXPECT_TRUE(m_render.GetCounts() == expected);
}

TEST_F(NetEngine, FileModeResumesWithItsHolesAndFindsEveryRowThroughTheMap)
{
    const CServerProcess first, second;
    ASSERT_TRUE(first.ConnectTo(m_servers) && second.ConnectTo(m_servers));
    const QString path = HomePath("poster.vmw");
    CRowFile file;
    file.Create(path, Width, Height);
    m_render.Start(Scene(), &file);
    LetServersRender(Height / 2);
    m_render.Engine().Cancel(true);
    const CRowFile::RowMap paused = file.GetRowMap();
    ASSERT_EQ(paused[0], CRowFile::NotStored);
    file.Close();

    // A crash has cut the last record short.
    ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - 5));
    const int stored = m_render.Engine().GetRowsDone() - 1;
    file.Resume(path, Width, paused);
    m_render.Start(Scene(), &file);
    EXPECT_EQ(m_render.Engine().GetRowsDone(), stored);
    m_render.HoldRenderers(false);
    ASSERT_TRUE(m_render.Wait());
    EXPECT_TRUE(ReadAll(file) == Expected(Scene()));
    EXPECT_EQ(QFileInfo(path).size(), Width * Height * 4);
    EXPECT_EQ(m_render.GetDoneCount(), 1);

    // With nothing left to do it still ends.
    m_render.Start(Scene(), &file);
    EXPECT_TRUE(m_render.Wait());
}

TEST_F(NetEngine, ARowThatCouldNotBeWrittenIsNotInTheMap)
{
    const QString path = HomePath("poster.vmw");
    CRowFile file;
    file.Create(path, Width, Height);
    {
        const CFullDisk disk(10 * Width * 4 + 7);
        m_render.Start(Scene(), &file);
        ASSERT_TRUE(m_render.Wait());
    }
    EXPECT_THAT(m_render.GetWriteErrors(), testing::SizeIs(1));
    EXPECT_EQ(std::ranges::count(file.GetRowMap(), CRowFile::NotStored), Height - 10);
    EXPECT_EQ(QFileInfo(path).size(), 10 * Width * 4);
    EXPECT_THROW(ReadAll(file), CFileException);

    m_render.Start(Scene(), &file);
    ASSERT_TRUE(m_render.Wait());
    EXPECT_TRUE(ReadAll(file) == Expected(Scene()));
}
