/*
 * Composes frames from two tween engines and checks size, color and buffer. The fixture is itself
 * the mixer output that both engines are given, with fixed answers. Fill gives an engine a picture
 * of one color, so a single byte of the composed frame tells how the two were blended.
 */
#include "perform/mixer/FrameComposer.h"

#include "docview/view/TweenEngine.h"
#include "net/engine/ServerList.h"
#include "tests/support/Support.h"

namespace {

constexpr QSize ImageSize(8, 6);

class FrameComposer : public testing::Test, public IMixerOutput {
protected:
    bool IsActive() const override { return false; }
    double GetPalTweenTime() const override { return 0; }
    int GetFrameRate() const override { return 25; }

    /// A picture of nothing but that much red.
    static void Fill(CTweenEngine& engine, QSize size, uint8_t red)
    {
        DPalette palette = {{0, {0, 0, 0}}};
        palette.background = red;
        ASSERT_TRUE(engine.Create(nullptr, 1) && engine.CreateFrame(size.width(), size.height(), 24, 1) &&
                    engine.SetColors(palette, 0, 0, 0));
    }

    // The second byte from the end is the red of the last pixel, as a composed pixel has four
    // bytes with red third.
    static int GetLastRed(const CDib& frame) { return frame.GetBits().rbegin()[1]; }

    CServerList m_servers;
    CTweenEngine m_a{m_servers, *this};
    CTweenEngine m_b{m_servers, *this};
    CFrameComposer m_composer;
};

TEST_F(FrameComposer, FadesInOneBitmapAndHasNoFrameOfEscapeTimesThatDoNotFit)
{
    Fill(m_a, ImageSize, 200);
    // The second engine has no picture yet, so there is nothing to fade to.
    EXPECT_FALSE(m_composer.Compose(ImageSize, false, {&m_a}, {&m_b}, 0.5));
    Fill(m_b, ImageSize, 40);

    const CDib* frame = m_composer.Compose(ImageSize, false, {&m_a});
    ASSERT_TRUE(frame);
    EXPECT_EQ(GetLastRed(*frame), 200);
    const uint8_t* bits = frame->GetBits().data();
    frame = m_composer.Compose(ImageSize, false, {&m_a}, {&m_b}, 0.25);
    ASSERT_TRUE(frame);
    // A quarter of the way from 200 to 40 is 200 - 0.25 * 160 = 160.
    EXPECT_EQ(GetLastRed(*frame), 160);
    EXPECT_EQ(frame->GetBits().data(), bits);

    frame = m_composer.Compose(ImageSize, true, {&m_a, {-50, 50}}, {&m_b, {50, -50}}, 0.75);
    ASSERT_TRUE(frame);
    // With mirroring, the composed frame is half as wide and half as high as the image.
    EXPECT_EQ(frame->GetSize(), QSize(4, 3));
    EXPECT_EQ(GetLastRed(*frame), 80);

    Fill(m_b, {2, 2}, 40);
    for (const bool mirror : {false, true})
        EXPECT_FALSE(m_composer.Compose(ImageSize, mirror, {&m_a}, {&m_b}, 0.5));
}

}  // namespace
