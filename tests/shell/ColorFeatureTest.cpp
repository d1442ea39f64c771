/*
 * Runs the palette, mapping and cycling bars inside a real frame and reads their child controls.
 * The title of the palette bar has to follow the current view, and editing depends on both a view
 * and the recording mode. Restart shows which state of a bar is kept between runs.
 */
#include "controls/bars/MySizingControlBar.h"
#include "tests/support/shell/FrameTest.h"

#include <QCheckBox>

using enum CommandId;

namespace {

class ColorBars : public CFrameTest {
protected:
    CMySizingControlBar& GetBar(Bar id) const { return *Services().bars.Get(id); }

    void ExpectEditable(bool editable) const
    {
        EXPECT_EQ(Child(GetBar(Bar::Palette), "insert").isEnabled(), editable);
        EXPECT_EQ(Child(GetBar(Bar::ColorMapping), "cycleLength").isEnabled(), editable);
        EXPECT_EQ(Child(GetBar(Bar::ColorCycling), "rate").isEnabled(), editable);
    }
};

}  // namespace

TEST_F(ColorBars, FollowTheCurrentViewAndRestDuringARecording)
{
    Start();
    CVelmorinView& first = View();
    Services().drops.DropPalette(WriteBytes(HomePath("Fire.map"), "255 0 0\n255 255 0\n"));
    EXPECT_EQ(GetBar(Bar::Palette).windowTitle(), "Palette - Fire");
    ExecuteAndRender(FileNew);
    EXPECT_EQ(GetBar(Bar::Palette).windowTitle(), "Palette");
    Documents().Activate(first);
    EXPECT_EQ(GetBar(Bar::Palette).windowTitle(), "Palette - Fire");

    for (const bool recording : {true, false}) {
        Services().modes.SetRecordingMode(recording);
        ExpectEditable(!recording);
    }
    Documents().DestroyAll();
    // With no document left, leaving the recording mode must not enable the controls again.
    Services().modes.SetRecordingMode(true);
    Services().modes.SetRecordingMode(false);
    ExpectEditable(false);
}

TEST_F(ColorBars, TheFloatingPaletteGrowsOnlyInWidth)
{
    Start();
    CMySizingControlBar& bar = GetBar(Bar::Palette);
    Execute(ViewPalette);
    const QSize opened = bar.size();
    bar.resize(opened + QSize(100, 100));
    // Asking for 100 more in both directions yields the new width and the old height.
    EXPECT_EQ(bar.size(), opened + QSize(100, 0));
    Restart();
    EXPECT_EQ(GetBar(Bar::Palette).size(), opened + QSize(100, 0));

    CMySizingControlBar& docked = GetBar(Bar::Palette);
    docked.EnableDocking(true);
    docked.setFloating(false);
    // The dock lays out its content through the event loop, so the height is polled.
    EXPECT_TRUE(WaitUntil([&] {
        return !docked.isFloating() && docked.widget()->height() > opened.height();
    })) << "A docked one fills its dock.";
}

TEST_F(ColorBars, PreviewIsRemembered)
{
    Start();
    Click(GetBar(Bar::Palette), "preview");
    Restart();
    // The box starts checked, so a single click leaves it unchecked, and that has to survive the
    // restart.
    EXPECT_FALSE(Child<QCheckBox>(GetBar(Bar::Palette), "preview").isChecked());
}
