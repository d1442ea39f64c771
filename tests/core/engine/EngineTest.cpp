/*
 * Drives the strip engine through whole renders, recolouring, single strips, lent frames and
 * random call sequences, and compares the results with a plain reference loop. The fixture ties an
 * engine to an inbox that collects its completion events. A test starts work with Render or a
 * direct engine call, gets the reported ids from Finish, and lets Shows recompute both counts and
 * picture. Finish must come before a look at the ids, because events reach the inbox when the test
 * thread delivers them.
 */
#include "core/engine/StripEngine.h"
#include "tests/support/Support.h"
#include "tests/support/plain/PlainLoops.h"

#include <climits>
#include <random>

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Takes hours: just inside the cusp, orbits neither escape nor settle into a cycle.
const PlainScene Endless{.x = "0.25", .zoom = "1e20", .limit = INT_MAX};

// Qt runs customEvent in the thread this object lives in, so the vectors need no lock even though
// renderers work elsewhere. Finish empties renders but not strips; a test that cares about strips
// takes them out itself.
struct CInbox : QObject {
    std::vector<int> renders;
    std::vector<std::pair<int, int>> strips;

    void customEvent(QEvent* event) override
    {
        if (const RenderDone* render = CRenderDoneMsg::From(event))
            renders.push_back(render->renderId);
        else if (const StripDone* strip = CStripDoneMsg::From(event))
            strips.emplace_back(strip->renderId, strip->renderer);
    }
};

// Entry i of the colours handed to the callback is (i + 1) * step, so 0x100 gives 0x100, 0x200,
// 0x300. Steps of 1, 0x100 and 0x10000 climb in different bytes at first, which lets Shows tell a
// stale table from the current one.
CColorTable Ramp(int count, ColorRef step)
{
    CColorTable table;
    EXPECT_TRUE(table.Create(count, 200, 0x123456, [step](std::span<ColorRef> colors) {
        for (ColorRef next = 0; ColorRef & color : colors)
            color = next += step;
    }));
    return table;
}

class Engine : public testing::Test {
protected:
    void SetUp() override
    {
        // The frame has half the scene's width and height because it is made with an antialias of
        // 2: the escape time buffer then matches the scene sample for sample. The storm test calls
        // SetUp again to get back to this state.
        ASSERT_TRUE(m_engine.Create(&m_inbox, 3));
        ASSERT_TRUE(m_engine.CreateFrame(m_scene.width / 2, m_scene.height / 2, 24, 2));
        m_engine.SetPrecision(PlainScene::Precision);
        m_engine.ReplaceColorTable(Ramp(m_scene.limit, 1));
    }

    void Render(const PlainScene& scene, int renderId)
    {
        // The buffer is asked for at the moment of the call, so no pointer from before a
        // CreateFrame is used.
        m_engine.Render(scene.Request(m_engine.GetEscTimeBuffer(), renderId), scene.Bounds());
    }

    /// The ids of the renders that have been reported once the engine rests.
    std::vector<int> Finish()
    {
        // Waiting comes first: once the renderers rest, their events are in the queue, and
        // sendPostedEvents can deliver them before the ids are taken. The exchange leaves the list
        // empty, so a later Finish returns new ids alone.
        m_engine.WaitForIdle();
        QCoreApplication::sendPostedEvents();
        return std::exchange(m_inbox.renders, {});
    }

    // The reference counts follow the engine's SSE2 setting, since the two ways of calculating may
    // round differently. The expected picture uses the engine's current colour table, so this
    // fails on wrong counts as well as on old colours. The scene must be twice as wide and high as
    // the frame.
    bool Shows(const PlainScene& scene)
    {
        const std::vector<uint32_t> counts = PlainCounts(scene, m_engine.IsUsingSSE2());
        CDib expected;
        EXPECT_TRUE(expected.Create(scene.width / 2, scene.height / 2, 24));
        Colorize(expected, {counts.data(), scene.width, 2}, m_engine.GetColorTable());
        return m_engine.GetFrame() == expected && m_engine.GetEscTimes() == counts;
    }

    PlainScene m_scene{.x = "-0.743643887037151", .y = "0.13182590420533", .zoom = "1e12", .limit = 6000};
    // Declared before the engine and therefore destroyed after it: the engine holds this object's
    // address and may have renderers running until its own destructor ends.
    CInbox m_inbox;
    CStripEngine m_engine;
};

TEST_F(Engine, PictureDoesNotDependOnTheThreadCount)
{
    // The last value gives more threads than there are rows, so some find nothing to do. The
    // thread count doubles as the render id, and the run with 5 threads covers the path without
    // SSE2.
    for (const int threads : {1, 5, m_scene.height + 3}) {
        SCOPED_TRACE(threads);
        ASSERT_TRUE(m_engine.Create(&m_inbox, threads));
        ASSERT_TRUE(m_engine.AllocEscTimes());
        m_engine.SetUseSSE2(threads != 5);
        Render(m_scene, threads);
        EXPECT_THAT(Finish(), ElementsAre(threads));
        EXPECT_TRUE(Shows(m_scene));
    }
}

TEST_F(Engine, RenderThatIsReplacedOrCancelledIsNeverReported)
{
    for (const bool deep : {false, true}) {
        PlainScene endless = Endless;
        endless.deep = deep;
        Render(endless, 1);
        // Without this wait the next call could replace the render before a renderer had touched
        // it, and stopping work in progress would go untested.
        ASSERT_TRUE(WaitUntil([&] { return m_engine.GetPendingCount() > 0; }));
        Render(endless, 2);
        Render(m_scene, 3);
        EXPECT_THAT(Finish(), ElementsAre(3));
        EXPECT_TRUE(Shows(m_scene));

        const QByteArrayView frame(m_engine.GetFrame().GetBits());
        // The view refers to the frame's memory and would change along with it, hence a real copy
        // to compare with.
        const QByteArray before = frame.toByteArray();
        Render(endless, 4);
        ASSERT_TRUE(WaitUntil([&] { return m_engine.GetPendingCount() > 0; }));
        m_engine.Cancel(deep);
        EXPECT_THAT(Finish(), IsEmpty());
        EXPECT_EQ(QByteArrayView(m_engine.GetFrame().GetBits()), before);
    }
}

TEST_F(Engine, NewColorsReachThePictureWithoutNewCounts)
{
    // Too late for the renderer, but before anybody has seen its picture.
    Render(m_scene, 1);
    // Waits without delivering events, so the report of render 1 stays queued and turns up with
    // that of render 2 further down.
    m_engine.WaitForIdle();
    m_engine.ReplaceColorTable(Ramp(m_scene.limit, 0x100));
    EXPECT_TRUE(Shows(m_scene));

    // Shows has looked at the picture by now, so a new table alone no longer changes it.
    // RenderColors recolours and reports an id; MakeDib below has its result ready on return and
    // reports none.
    m_engine.ReplaceColorTable(Ramp(m_scene.limit, 0x10000));
    EXPECT_FALSE(Shows(m_scene));
    m_engine.RenderColors(2);
    EXPECT_THAT(Finish(), ElementsAre(1, 2));
    EXPECT_TRUE(Shows(m_scene));

    m_engine.ReplaceColorTable(Ramp(m_scene.limit, 0x101));
    m_engine.MakeDib();
    EXPECT_TRUE(Shows(m_scene));

    Render({.exponent = 14}, 3);
    EXPECT_THAT(Finish(), ElementsAre(3));
    EXPECT_TRUE(Shows(m_scene));
}

TEST_F(Engine, StripsAddUpToTheSamePicture)
{
    // The request has no buffer because RenderStrip is given the caller's own, and StoreRows then
    // hands the rows to the engine.
    m_engine.BeginStrips(m_scene.Request(nullptr, 7), m_scene.Bounds());
    std::vector<uint32_t> buffer(3 * m_scene.width);
    // Strips are three rows high and alternate between renderers 0 and 1. The scene's height has
    // to be a multiple of three, as a strip that reaches past the last row is refused.
    for (int row = 0; row < m_scene.height; row += 3) {
        ASSERT_TRUE(m_engine.RenderStrip(row % 2, row, row + 3, buffer.data()));
        EXPECT_THAT(Finish(), IsEmpty());
        EXPECT_THAT(std::exchange(m_inbox.strips, {}), ElementsAre(Pair(7, row % 2)));
        EXPECT_TRUE(m_engine.StoreRows(row, buffer));
    }
    // An empty strip at the very end is accepted without a buffer. Its message stays in the inbox,
    // and the last line of this test finds it there alone: neither the refused strips nor the
    // cancelled one added another.
    EXPECT_TRUE(m_engine.RenderStrip(2, m_scene.height, m_scene.height, nullptr));
    EXPECT_THAT(Finish(), IsEmpty());
    EXPECT_FALSE(m_engine.RenderStrip(0, m_scene.height - 1, m_scene.height + 1, buffer.data()));
    // StoreRows takes the number of rows from the buffer's size: three rows from height - 2 would
    // end one row too far.
    EXPECT_FALSE(m_engine.StoreRows(m_scene.height - 2, buffer));
    EXPECT_FALSE(m_engine.StoreRows(-1, buffer));
    m_engine.FinishStrips();
    EXPECT_THAT(Finish(), ElementsAre(7));
    EXPECT_TRUE(Shows(m_scene));

    m_engine.BeginStrips(Endless.Request(nullptr, 8), Endless.Bounds());
    EXPECT_TRUE(m_engine.RenderStrip(0, 0, 3, buffer.data()));
    m_engine.Cancel(true);
    EXPECT_FALSE(m_engine.RenderStrip(0, 0, 3, buffer.data()));
    EXPECT_FALSE(m_engine.StoreRows(0, buffer));
    EXPECT_THAT(Finish(), IsEmpty());
    EXPECT_THAT(m_inbox.strips, ElementsAre(Pair(7, 2)));
}

TEST_F(Engine, FrameThatCannotBeMadeDisturbsNothing)
{
    // Still under way or just finished when the refused calls below arrive; its report and picture
    // must come through them unchanged.
    Render(m_scene, 1);
    EXPECT_FALSE(m_engine.CreateFrame(2'000'000, 2'000'000, 24, 1));
    EXPECT_FALSE(m_engine.CreateFrame(30'000, 30'000, 24, 16));
    EXPECT_FALSE(m_engine.CreateFrame(INT_MAX, INT_MAX, 32, 1));
    EXPECT_FALSE(m_engine.CreateFrame(1, 10, 24, 1));
    EXPECT_FALSE(m_engine.CreateFrame(10, 10, 16, 1));
    EXPECT_FALSE(m_engine.SetAntialias(MaxAntialias + 1));
    EXPECT_FALSE(m_engine.SetEscTimes(std::vector<uint32_t>(5)));
    EXPECT_FALSE(m_engine.SetFrameBits({}));
    EXPECT_THAT(Finish(), ElementsAre(1));
    EXPECT_TRUE(Shows(m_scene));

    ASSERT_TRUE(m_engine.CreateFrame(641, 4, 24, 3));
    // 641 * 3 is 1923 samples a row, but with SSE2 as the engine sets it by default the row is cut
    // to 1920, or 640 whole pixels. Once SSE2 is off, the frame keeps its 641.
    EXPECT_EQ(m_engine.GetEscSize(), QSize(1920, 12));
    m_engine.SetUseSSE2(false);
    ASSERT_TRUE(m_engine.CreateFrame(641, 4, 24, 3));
    EXPECT_EQ(m_engine.GetFrame().GetSize(), QSize(641, 4));
}

TEST_F(Engine, PictureCanBeLentOutAndPutBack)
{
    Render(m_scene, 1);
    m_engine.WaitForIdle();
    m_engine.RenderColors(2);
    CDib frame;
    CArrayEx<uint32_t> counts;
    // RenderColors may still be at work here, so the swap must not hand out a half-coloured
    // picture. The second swap puts frame and counts back, and both reports still arrive.
    m_engine.SwapFrame(frame, &counts);
    CDib copy;
    ASSERT_TRUE(copy.Copy(frame));
    const std::vector<uint32_t> savedCounts = counts;
    m_engine.SwapFrame(frame, &counts);
    EXPECT_THAT(Finish(), ElementsAre(1, 2));
    EXPECT_TRUE(Shows(m_scene));

    // A finished render that nobody has looked at must not come back over the restored picture.
    Render({}, 3);
    m_engine.WaitForIdle();
    EXPECT_TRUE(m_engine.SetFrameBits(copy));
    EXPECT_TRUE(m_engine.SetEscTimes(savedCounts));
    EXPECT_TRUE(Shows(m_scene));

    ASSERT_TRUE(m_engine.CreateFrame(10, 10, 24, 2));
    // The attached picture brings its own size in place of 10 x 10. With the antialias of 2 set
    // just above, the buffer has room for savedCounts again, but starts out as zeros.
    EXPECT_TRUE(m_engine.AttachFrame(std::move(copy)));
    EXPECT_THAT(m_engine.GetEscTimes(), Each(0));
    EXPECT_TRUE(m_engine.SetEscTimes(savedCounts));
    EXPECT_TRUE(Shows(m_scene));
}

TEST_F(Engine, SurvivesAStormOfCalls)
{
    // The fixed seed repeats the same draws, though thread timing still varies from run to run.
    std::mt19937 random(1);
    const auto upTo = [&random](int most) { return std::uniform_int_distribution(1, most)(random); };
    // Lives outside the lambdas because a renderer may write to it after the call that started the
    // strip has returned.
    std::vector<uint32_t> strip(m_scene.width);
    const auto anyScene = [&] {
        PlainScene scene = upTo(4) == 1 ? Endless : PlainScene{.type = static_cast<FracType>(upTo(3) - 1)};
        scene.deep = upTo(8) == 1;
        // Frames change size between calls, so a scene takes the size the engine has now; its
        // counts go straight into the engine's buffer.
        scene.width = m_engine.GetEscSize().width();
        scene.height = m_engine.GetEscSize().height();
        return scene;
    };
    const std::function<void()> calls[] = {
        [&] { Render(anyScene(), 0); },
        [&] { Render(anyScene(), 0), std::this_thread::yield(); },
        [&] { m_engine.RenderColors(0); },
        [&] { m_engine.Cancel(upTo(2) == 1); },
        [&] { m_engine.ReplaceColorTable(Ramp(upTo(200), upTo(1000))); },
        [&] { m_engine.MakeDib(); },
        [&] { EXPECT_TRUE(CDib().Copy(m_engine.GetFrame())); },
        [&] { m_engine.SetPrecision(upTo(1000)); },
        [&] { m_engine.SetNotify(upTo(2) == 1 ? &m_inbox : nullptr); },
        [&] { EXPECT_TRUE(m_engine.CreateFrame(2 * upTo(16), 1 + upTo(20), 24, upTo(2))); },
        [&] { EXPECT_TRUE(m_engine.Create(&m_inbox, upTo(4))); },
        [&] {
            const PlainScene scene = anyScene();
            m_engine.BeginStrips(scene.Request(nullptr), scene.Bounds());
            // Row 1 exists because CreateFrame above is given a height of 1 + upTo(20), which is
            // at least 2.
            EXPECT_TRUE(m_engine.RenderStrip(0, 1, 2, strip.data()));
        },
        [&] {
            // Goes out of scope with an endless render pending, so its destructor has to stop the
            // renderers rather than wait for a result.
            CStripEngine doomed;
            ASSERT_TRUE(doomed.Create(&m_inbox, 2) &&
                        doomed.CreateFrame(Endless.width, Endless.height, 24, 1));
            doomed.Render(Endless.Request(doomed.GetEscTimeBuffer()), Endless.Bounds());
        },
    };
    for (int i = 0; i < 1500; ++i) {
        calls[upTo(std::size(calls)) - 1]();
        // Now and then the renderers get to start, so that the next calls fall into their work.
        for (int patience = upTo(30); patience > 0 && m_engine.GetPendingCount() == 0; --patience)
            std::this_thread::yield();
    }

    // Stops what is left and lets Finish throw away stray ids before SetUp restores threads,
    // receiver, frame, precision and colours. The final render then shows that the storm left no
    // lasting mark.
    m_engine.Cancel(true);
    Finish();
    SetUp();
    Render(m_scene, 1);
    EXPECT_THAT(Finish(), ElementsAre(1));
    EXPECT_TRUE(Shows(m_scene));
}

}  // namespace
