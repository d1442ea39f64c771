/*
 * Tests the logarithmic slider scale and the two dialogs that use sliders, color mapping and color
 * cycling. Mouse, keys, typed fields, menu commands and the normalized setters all change the same
 * view, and the tests check that slider, field and view agree afterwards. They also count history
 * items and EscTimesChanged signals, since changing a color mapping must not start a new count of
 * escape times.
 */
#include "controls/edits/NumEdit.h"
#include "docview/color/ColorCyclingDlg.h"
#include "docview/color/ColorMappingDlg.h"
#include "docview/color/LogScale.h"
#include "tests/support/view/ViewTest.h"
#include "tests/support/widgets/Dialogs.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QSlider>

#include <climits>

using enum CommandId;

namespace {

class ColorSliders : public CViewTest {
protected:
    CVelmorinView& ViewOfQuality(int quality)
    {
        CSnapshot snapshot = SampleSnapshot();
        snapshot.quality = quality;
        // Starting at length 1 puts the cycle length slider at its left end, so an undo back to
        // the start can be recognized by slider value 0.
        snapshot.cycleLen = 1;
        return NewView(snapshot);
    }

    int CycleLength() { return View().GetSnapshot().cycleLen; }
};

}  // namespace

TEST(LogScale, StaysOnTheSliderAtEveryQuality)
{
    // At quality 1 the range from 1 to quality is empty, and every value must map to 0 instead of
    // dividing by zero. 12 and 13 lie on both sides of 12.8, where the base passes 1 and its
    // logarithm changes sign.
    for (const int quality : {1, 2, 12, 13, 256, INT_MAX}) {
        SCOPED_TRACE(quality);
        const double base = quality / 12.8;
        const double top = quality > 1 ? 1 : 0;
        EXPECT_EQ(ValToLogPos(0, base, 1, quality), 0);
        EXPECT_NEAR(ValToLogPos(1e12, base, 1, quality), top, 1e-9);
        EXPECT_NEAR(ValToLogPos(LogPosToVal(0.3, base, 1, quality), base, 1, quality), 0.3 * top, 1e-9);
    }
}

TEST_F(ColorSliders, MappingAppliesADragOnReleaseAndARunOfStepsIsOneUndo)
{
    CColorMappingDlg dialog;
    dialog.SetView(&ViewOfQuality(256));
    ShowActive(dialog);
    const QSignalSpy renders(&View(), &CVelmorinView::EscTimesChanged);
    const auto& slider = Child<QSlider>(dialog, "cycleLengthSlider");
    const auto& edit = Child<CNumEdit>(dialog, "cycleLength");

    Press(slider, slider.rect().center());
    MoveTo(slider, slider.rect().topRight());
    // During the drag the field already shows the new length while the view keeps 1; the release
    // hands it over.
    EXPECT_EQ(edit.text(), "256");
    EXPECT_EQ(CycleLength(), 1);
    Release(slider, slider.rect().topRight());
    EXPECT_EQ(CycleLength(), 256);
    WaitForRender();

    // Near the left end several positions give one length; the keys must still get past them.
    PressKey(Qt::Key_Home);
    for (int step = 0; step < 125; step++)
        PressKey(Qt::Key_Right);
    // The slider runs from 0 to 250, so 125 steps from the left end reach the middle, which is
    // length 48 at quality 256.
    EXPECT_EQ(CycleLength(), 48);
    WaitForRender();
    // The 2 items are the first view and one for the drag and the keys together. That is why a
    // single undo goes back to length 1 and not to the 256 set by the drag.
    EXPECT_EQ(View().GetHistory().GetCount(), 2);
    EXPECT_EQ(renders.count(), 0);

    Command(EditUndo);
    EXPECT_EQ(edit.text(), "1");
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(ColorSliders, MappingTakesTypedValuesBeyondItsSliders)
{
    CColorMappingDlg dialog;
    dialog.SetView(&ViewOfQuality(8));
    ShowActive(dialog);
    FillIn(Child(dialog, "cycleLength"), "12345678.6");
    FillIn(Child(dialog, "colorOffset"), "0.5");
    EXPECT_EQ(CycleLength(), 12345679);
    EXPECT_EQ(View().GetSnapshot().colorOfs, 0.5);
    // The typed length is rounded and kept although it is far above the quality of 8; only the
    // slider stops at its end of 250.
    EXPECT_EQ(Child<QSlider>(dialog, "cycleLengthSlider").value(), 250);
    EXPECT_EQ(Child<QSlider>(dialog, "colorOffsetSlider").value(), 125);

    dialog.SetView(nullptr);
    EXPECT_FALSE(Child(dialog, "cycleLength").isEnabled());
}

TEST_F(ColorSliders, MidiGoesByTheQualityOfTheViewThatItPlaysAndLeavesNoHistory)
{
    CVelmorinView& view = ViewOfQuality(256);
    // Position 1 stands for the quality, here 256, but larger positions are not cut off there: 1e9
    // runs up to INT_MAX. Both setters are called without a dialog, and the history keeps its
    // single item.
    for (const auto& [pos, length] : {std::pair{0.5, 48}, {0.0, 1}, {1e9, INT_MAX}, {1.0, 256}}) {
        CColorMappingDlg::SetCycleLengthNormalized(&view, pos);
        EXPECT_EQ(CycleLength(), length);
    }
    CColorMappingDlg::SetColorOffset(&view, 0.25);
    WaitForRender();
    EXPECT_EQ(view.GetSnapshot().colorOfs, 0.25);
    EXPECT_EQ(view.GetHistory().GetCount(), 1);
}

TEST_F(ColorSliders, CyclingFollowsItsControlsTheMenuAndMidi)
{
    CColorCyclingDlg dialog;
    dialog.SetView(&NewView());
    ShowActive(dialog);
    auto& slider = Child<QSlider>(dialog, "rateSlider");
    auto& edit = Child<CNumEdit>(dialog, "rate");

    FillIn(edit, "5");
    EXPECT_EQ(View().GetCycleRate(), 5);
    EXPECT_EQ(slider.value(), 250);
    // The Home key must go to the slider, as the rate field had the focus from typing.
    slider.setFocus();
    PressKey(Qt::Key_Home);
    EXPECT_EQ(View().GetCycleRate(), 0.0001);

    dialog.SetRateNormalized(&View(), -0.5);
    EXPECT_NEAR(View().GetCycleRate(), -0.0308, 1e-4);
    EXPECT_EQ(edit.text(), "-0.03075");
    // A negative rate has no place on the slider, which rests at 0 while the field shows the value
    // with its sign.
    EXPECT_EQ(slider.value(), 0);

    Click(dialog, "enable");
    EXPECT_TRUE(View().IsColorCycling());
    Command(PaletteCycleColors);
    EXPECT_FALSE(Child<QCheckBox>(dialog, "enable").isChecked());
}
