/*
 * Checks the fading and cycling of output colours, the copying of a frame into a bitmap and the
 * blending of two bitmaps. The fixture plays the mixer output itself, so a test sets the fade time
 * and the live state through its fields. SetColors gives the engine a new target, and After
 * advances the fade frame by frame before it reads the output. With 2 seconds at 25 frames per
 * second a fade has 50 intervals; its first step still shows the old colours, so step 26 is
 * halfway and step 51 the end.
 */
#include "docview/view/TweenEngine.h"

#include "docview/view/Crossfade.h"
#include "net/engine/ServerList.h"
#include "tests/support/Support.h"

#include <climits>
#include <numeric>

using testing::ElementsAre;

namespace {

/// Colours with red only, so that a colour's value is its red channel.
DPalette Reds(std::initializer_list<uint8_t> reds, ColorRef background = 0)
{
    DPalette palette;
    for (const uint8_t red : reds)
        palette.emplace_back().Set(DRGB::FromColorRef(red));
    // Even spacing puts two colours at the start and the middle of the cycle, so a cycle of two
    // entries shows exactly the two reds.
    palette.SpaceEvenly(true);
    palette.background = background;
    return palette;
}

class CTweenEngineTest : public testing::Test, public IMixerOutput {
protected:
    bool IsActive() const override { return m_live; }
    double GetPalTweenTime() const override { return m_tweenTime; }
    int GetFrameRate() const override { return 25; }

    void SetColors(const DPalette& palette, int count, int cycleLength = 0)
    {
        ASSERT_TRUE(m_engine.SetColors(palette, count, cycleLength, 0));
    }
    /// The first output colours, after that many more frames.
    std::vector<ColorRef> After(int frames, int count)
    {
        while (frames-- > 0)
            m_engine.TweenStep();
        std::vector<ColorRef> colors;
        for (int i = 0; i < count; ++i)
            colors.push_back(m_engine.GetOutputColors()[i]);
        return colors;
    }

    bool m_live = true;
    double m_tweenTime = 2;
    CServerList m_servers;
    // The engine is given the server list and the fixture, so it is declared last: it is built
    // after the fields above and destroyed before them.
    CTweenEngine m_engine{m_servers, *this};
};

std::vector<int> RedsOf(const CDib& dib)
{
    std::vector<int> reds;
    for (int row = 0; row < dib.GetHeight(); ++row) {
        // Pixels are stored as blue, green, red, so red is at byte 2. Going through GetRow keeps
        // the padding at the end of a row out of the result.
        for (int column = 0; column < dib.GetWidth(); ++column)
            reds.push_back(dib.GetRow(row)[column * dib.GetBitCount() / 8 + 2]);
    }
    return reds;
}

}  // namespace

TEST_F(CTweenEngineTest, FadesTheOutputOverTheTweenTimeAndThePictureAtOnce)
{
    SetColors(Reds({0, 201}, 0xFF0000), 2);
    EXPECT_FALSE(m_engine.IsTweening()) << "there was nothing to fade from";
    SetColors(Reds({101, 0}, 0x00FF00), 2);
    EXPECT_EQ(m_engine.GetColorTable()[0], 101u);
    // The entry after the last colour is the background, which fades along with the colours.
    EXPECT_THAT(After(1, 3), ElementsAre(0, 201, 0xFF0000));
    EXPECT_THAT(After(25, 3), ElementsAre(50, 100, 0x7F7F00));
    // At 49 of 50 intervals the weights are 502 and 10 of 512: 101 * 502 / 512 gives 99 and 201 *
    // 10 / 512 gives 3.
    EXPECT_THAT(After(24, 2), ElementsAre(99, 3));
    EXPECT_THAT(After(1, 3), ElementsAre(101, 0, 0x00FF00));
    EXPECT_FALSE(m_engine.IsTweening());
}

TEST_F(CTweenEngineTest, SwitchesAtOnceWithoutATimeOrALiveOutputOrWhenTold)
{
    SetColors(Reds({1}), 1);
    SetColors(Reds({2}), 1);
    m_engine.SetTweening(false);
    EXPECT_THAT(After(1, 1), ElementsAre(2));

    SetColors(Reds({3}), 1);
    m_live = false;
    SetColors(Reds({4}), 1);
    // The output goes live again before the step, so the result shows that the choice was made
    // when the colours were set.
    m_live = true;
    EXPECT_THAT(After(1, 1), ElementsAre(4));

    m_tweenTime = 0;
    SetColors(Reds({5}), 1);
    EXPECT_THAT(After(1, 1), ElementsAre(5));
}

TEST_F(CTweenEngineTest, CyclesOldAndNewColorsDuringAFade)
{
    const DPalette next = Reds({100, 110, 120, 130});
    SetColors(Reds({0, 10, 20, 30}), 4);
    SetColors(next, 4);
    m_engine.SetOutputColorOffset(next, 0, 0.75);
    // An offset of 0.75 in a cycle of 4 moves the colours by 3 entries, so entry 0 shows the old
    // entry 3.
    EXPECT_THAT(After(1, 4), ElementsAre(30, 0, 10, 20));
    EXPECT_THAT(After(25, 4), ElementsAre(80, 50, 60, 70));
    EXPECT_THAT(After(25, 4), ElementsAre(130, 100, 110, 120));
    m_engine.SetOutputColorOffset(next, 0, 0.5);
    EXPECT_THAT(After(1, 4), ElementsAre(120, 130, 100, 110));
    // The offset moves only the output; the picture's own table stays put.
    EXPECT_EQ(m_engine.GetColorTable()[0], 100u);
}

TEST_F(CTweenEngineTest, AFadeGoesOnFromWhereTheLastWasAtAnyQuality)
{
    SetColors(Reds({0, 100}), INT_MAX, 2);
    SetColors(Reds({0, 20, 40}), INT_MAX, 3);
    const std::vector<ColorRef> halfway = After(26, 7);
    // Cycles of 2 and 3 meet again after 6 entries. Entry 5, for example, mixes 100 and 40 into
    // 70, and entry 6 starts over at 0.
    EXPECT_THAT(halfway, ElementsAre(0, 60, 20, 50, 10, 70, 0));
    SetColors(Reds({255}), INT_MAX, 1);
    EXPECT_EQ(After(1, 7), halfway);
}

TEST_F(CTweenEngineTest, FadesWhatTwoQualitiesHaveInCommon)
{
    SetColors(Reds({10}, 20), 2);
    SetColors(Reds({110}, 200), 4);
    // Entry 2 blends the old background 20 with the new colour 110 into 65. Entry 4 has no old
    // counterpart and is 200 at once.
    EXPECT_THAT(After(26, 5), ElementsAre(60, 60, 65, 110, 200));
    SetColors(Reds({0}, 100), 1);
    // Entry 1 is now the background and fades from the background 200, not from the old entry 1:
    // (200 + 100) / 2 = 150.
    EXPECT_THAT(After(26, 3), ElementsAre(30, 150, 150));
}

TEST_F(CTweenEngineTest, MapsAWindowOfAnOddPictureWithoutShearOrOverrun)
{
    CDib dib;
    ASSERT_TRUE(dib.Create(2, 2, 32));
    EXPECT_FALSE(m_engine.MapToDib(dib, true));

    // Every sample of the pixel in row r and column c has the count, and so the red, 10 r + c.
    constexpr int Side = 5;
    constexpr int Antialias = 2;
    // The frame is 5 pixels wide, and SSE2 does not support odd widths.
    m_engine.SetUseSSE2(false);
    ASSERT_TRUE(m_engine.CreateFrame(Side, Side, 24, Antialias));
    std::vector<uint32_t> counts;
    for (int row = 0; row < Side * Antialias; ++row) {
        for (int column = 0; column < Side * Antialias; ++column)
            counts.push_back(row / Antialias * 10 + column / Antialias);
    }
    ASSERT_TRUE(m_engine.SetEscTimes(counts));
    // The second colour lies in the middle of 200 entries, at 100, so the red equals the count for
    // all counts used here.
    SetColors(Reds({0, 100}), 200);

    // Without the second argument the sizes have to match, and 2 x 2 is not 5 x 5.
    EXPECT_FALSE(m_engine.MapToDib(dib));
    const std::pair<QPoint, std::vector<int>> cases[] = {
        {{1, 2}, {21, 22, 31, 32}}, {{INT_MIN, INT_MAX}, {33, 34, 43, 44}}, {{99, -1}, {0, 1, 10, 11}}};
    for (const auto& [origin, reds] : cases) {
        ASSERT_TRUE(m_engine.MapToDib(dib, true, origin));
        EXPECT_EQ(RedsOf(dib), reds);
    }
    ASSERT_TRUE(dib.Create(Side, Side, 24));
    ASSERT_TRUE(m_engine.MapToDib(dib, false, {1, 2}));
    EXPECT_EQ(RedsOf(dib).back(), 44);
    ASSERT_TRUE(dib.Create(Side + 1, 2, 24));
    EXPECT_FALSE(m_engine.MapToDib(dib, true));
}

TEST(Crossfade, RoundsEachShareDownInEveryByte)
{
    CDib source;
    // 67 pixels make 268 bytes, which covers all byte values and leaves a remainder after blocks
    // of 16.
    ASSERT_TRUE(source.Create(67, 1, 32));
    std::iota(source.GetBits().begin(), source.GetBits().end(), uint8_t{0});
    CDib target;
    for (const int weight : {0, 1, 256, 333, 511, 512}) {
        ASSERT_TRUE(target.Create(67, 1, 32));
        std::ranges::fill(target.GetBits(), 255);
        ASSERT_TRUE(Crossfade(target, source, weight / 512.0));
        // The two shares are cut down separately, so even equal bytes can lose one: 255 at weight
        // 333 gives 165 + 89 = 254.
        for (size_t i = 0; i < target.GetBits().size(); ++i)
            ASSERT_EQ(target.GetBits()[i], i % 256 * weight / 512 + 255 * (512 - weight) / 512) << weight;
    }
    ASSERT_TRUE(target.Create(68, 1, 32));
    EXPECT_FALSE(Crossfade(target, source, 0.5));
}
