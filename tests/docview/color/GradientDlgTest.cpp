/*
 * Works the gradient dialog with mouse, keys and context menu and reads the outcome from its
 * editor. The color controls act on the selected points, while the strip selects and moves
 * markers, picks colors or rotates all points. The fixture starts with red, green, blue and white
 * at 0, 0.25, 0.5 and 0.75, and the expected values are worked out from these.
 */
#include "docview/color/GradientDlg.h"

#include "controls/edits/NumEdit.h"
#include "docview/color/ColorPickerCtrl.h"
#include "docview/color/GradientCtrl.h"
#include "docview/color/ShadePickerCtrl.h"
#include "tests/support/Support.h"
#include "tests/support/widgets/Dialogs.h"

#include <QMenu>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Mouse positions are whole pixels, so a position on the strip can only be matched to about this
// much.
constexpr double OnePixel = 0.004;

class GradientDlg : public testing::Test {
protected:
    GradientDlg()
    {
        dialog.SetGradient({{0, {1, 0, 0}}, {0.25, {0, 1, 0}}, {0.5, {0, 0, 1}}, {0.75, {1, 1, 1}}});
        ShowActive(dialog);
    }

    QPoint Marker(int index) const { return strip.GetMarkerRect(index).center(); }
    QPoint OnStrip(double pos) const
    {
        const QRect area = strip.GetStripRect();
        return {area.left() + qRound(pos * area.width()), area.center().y()};
    }
    CNumEdit& Field(const char* name) const { return Child<CNumEdit>(dialog, name); }

    /// False when the item is disabled.
    bool ChooseFromMenu(QPoint point, const QString& text)
    {
        // The popup belongs to this helper once it is open: it is found as the active popup, its
        // item is triggered while the menu still exists, and then it is deleted. Without a popup
        // the list is empty and the result is false.
        MouseEvent(QTest::MouseClick, strip, point, {}, Qt::RightButton);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QList<QAction*> items = menu ? menu->actions() : QList<QAction*>();
        const auto item = std::ranges::find(items, text, &QAction::text);
        const bool enabled = item != items.end() && (*item)->isEnabled();
        if (enabled)
            (*item)->trigger();
        delete menu;
        return enabled;
    }

    CGradientDlg dialog;
    // These references look into the dialog, so it must be declared before them. The points are
    // live and follow each edit; a test that compares with an earlier state has to copy them
    // first.
    const CGradientCtrl& strip = Child<CGradientCtrl>(dialog, "strip");
    const CGradientEditor& editor = dialog.Editor();
    const CGradient& points = editor.GetGradient();
};

}  // namespace

TEST_F(GradientDlg, TheSquareAndTheShadeStripColorTheSelection)
{
    const auto& square = Child<CColorPickerCtrl>(dialog, "square");
    const auto& shade = Child<CShadePickerCtrl>(dialog, "shade");
    Press(square, square.rect().center());
    EXPECT_TRUE(dialog.IsDragging());
    // The release lies above the square and is held at its edge, which gives full saturation. The
    // same holds for the drag below the shade strip, which ends at lightness 0.
    Release(square, {square.width() / 2, -5});
    EXPECT_FALSE(dialog.IsDragging());
    EXPECT_NEAR(dialog.GetHLS().h, 0.5, 0.01);
    EXPECT_EQ(Field("saturation").text(), "1.000");

    // Black has no hue of its own, but the picker still knows it when the lightness comes back.
    Drag(shade, {shade.width() - 1, 20}, {0, shade.height() + 5});
    EXPECT_EQ(points[0].AsRGB(), (DRGB{0, 0, 0}));
    Click(shade);
    // Half lightness at the remembered hue of 0.5 is cyan, so green returns to about 1 and red
    // stays near 0.
    EXPECT_NEAR(points[0].color[1], 1, 0.05);
    EXPECT_NEAR(points[0].color[0], 0, 0.05);
    EXPECT_EQ(points[1].AsRGB(), (DRGB{0, 1, 0}));
}

TEST_F(GradientDlg, FieldsClampAllButTheHueAndCommitToThePointTheyShowed)
{
    FillIn(Field("green"), "1.7");
    FillIn(Field("red"), "-3");
    EXPECT_EQ(points[0].AsRGB(), (DRGB{0, 1, 0}));
    Field("green").setFocus();
    TypeOver("x1");
    EXPECT_EQ(Field("green").text(), "x1");
    Field("green").clearFocus();
    EXPECT_EQ(points[0].AsRGB(), (DRGB{0, 0, 0})) << "What is no number is 0.";

    Click(dialog, "hls");
    Field("hue").setFocus();
    TypeOver("1.25");
    // The click moves the selection while the hue is still being typed. The 1.25 must go to point
    // 0, for which it was entered, before the field shows 0.667, the hue of blue.
    Click(strip, Marker(2));
    EXPECT_EQ(points[0].color[0], 1.25);
    EXPECT_EQ(Field("hue").text(), "0.667");

    FillIn(Field("position"), "2");
    // The position is held at 1, which takes the blue point past the white one at 0.75 and so from
    // index 2 to 3.
    EXPECT_EQ(editor.GetCurrent(), 3);
    EXPECT_EQ(points[3].pos, 1);
}

TEST_F(GradientDlg, SelectsByClickShiftCtrlAndRubberBandWithoutRecoloring)
{
    const CGradient before = points;
    Click(strip, Marker(1));
    Click(strip, Marker(3), Qt::ShiftModifier);
    // Shift extended the selection to 1, 2 and 3; Ctrl takes out the 2 again.
    Click(strip, Marker(2), Qt::ControlModifier);
    EXPECT_THAT(editor.GetSelection(), ElementsAre(1, 3));
    Click(strip, Marker(3));
    EXPECT_THAT(editor.GetSelection(), ElementsAre(3));

    // The band covers marker 1 and cuts through marker 2.
    const QPoint below = Marker(1) + QPoint(-20, 8);
    Drag(strip, below, {Marker(2).x(), 5}, Qt::ControlModifier);
    EXPECT_THAT(editor.GetSelection(), ElementsAre(1, 3));
    EXPECT_EQ(dialog.GetRGB(), (DRGB{0, 1, 0}));
    Click(strip, below);
    EXPECT_THAT(editor.GetSelection(), IsEmpty());
    EXPECT_FALSE(Child(dialog, "delete").isEnabled());
    EXPECT_EQ(points, before);
}

TEST_F(GradientDlg, EvenSpacingLetsGoForTheLengthOfADrag)
{
    Click(dialog, "spaceEvenly");
    Press(strip, Marker(0));
    MoveTo(strip, OnStrip(0.6));
    EXPECT_TRUE(dialog.IsDragging());
    EXPECT_NEAR(Field("position").GetVal(), 0.6, OnePixel);
    Release(strip, OnStrip(0.6));
    // At 0.6 red has passed green and blue and is third of four. When the even spacing returns on
    // release, index 2 gives 2 / 4 = 0.5.
    EXPECT_EQ(points[2], (CGradientPt{0.5, {1, 0, 0}}));
    EXPECT_TRUE(points.spaceEvenly);
    EXPECT_EQ(Field("position").GetVal(), 0.5);
}

TEST_F(GradientDlg, TheStripPicksAndWithCtrlRotates)
{
    const CGradient before = points;
    Drag(strip, OnStrip(0.1), OnStrip(0.375));
    // 0.375 is half way from green to blue. Blue rises from 0 to 1 over a quarter of the strip, so
    // an error in position counts four times in the color.
    EXPECT_NEAR(dialog.GetRGB().b, 0.5, 4 * OnePixel);
    EXPECT_EQ(points, before);

    Drag(strip, OnStrip(0.2), OnStrip(0.5), Qt::ControlModifier);
    // The rotation is 0.5 - 0.2 = 0.3. White goes from 0.75 round the end to 0.05 and becomes the
    // first point, which leaves red at index 1.
    EXPECT_NEAR(points[1].pos, 0.3, OnePixel);
    EXPECT_EQ(points[1].color, before[0].color);
}

TEST_F(GradientDlg, TheMenuWorksOnTheMarkerOrThePlaceThatWasClicked)
{
    EXPECT_FALSE(ChooseFromMenu(Marker(1), "Reverse Cycle"));
    EXPECT_TRUE(ChooseFromMenu(Marker(2), "Invert Color"));
    EXPECT_TRUE(ChooseFromMenu(OnStrip(0.9), "Insert"));
    ASSERT_EQ(points.size(), 5u);
    EXPECT_NEAR(points[4].pos, 0.9, OnePixel);
    // The inserted point takes the color that the dialog holds, the yellow made by inverting blue,
    // and not the blend shown at 0.9.
    EXPECT_EQ(points[4].AsRGB(), (DRGB{1, 1, 0}));
    EXPECT_TRUE(ChooseFromMenu(Marker(0), "Rotate Hue"));
    EXPECT_EQ(dialog.GetRGB().ToColorRef(), MakeColorRef(255, 255, 0));
    EXPECT_TRUE(ChooseFromMenu(OnStrip(0.1), "Select All"));
    // A right click on a marker that is already selected keeps the whole selection, so Delete
    // removes all the points.
    EXPECT_TRUE(ChooseFromMenu(Marker(0), "Delete"));
    EXPECT_THAT(points, IsEmpty());
}
