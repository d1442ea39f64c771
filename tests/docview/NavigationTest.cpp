/*
 * Tests how the mouse, wheel, keys and commands move the view over the plane, and what is drawn
 * meanwhile. Input goes to the canvas of a 400 x 300 view, and ExpectPlace waits for the render
 * before it compares center and zoom. At zoom 1 the middle (200, 150) is the origin and y grows
 * upwards, so pixel (300, 50) is the point (1, 1), which many tests use. The history's count and
 * the undo title show whether an action made one step, several or none.
 */
#include "docview/history/HistoryView.h"
#include "docview/view/Grid.h"
#include "tests/support/view/ViewTest.h"
#include "tests/support/widgets/Input.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

using enum CommandId;

namespace {

/// A 40 x 30 image fitted into 400 x 300, so that 100 pixels are one unit of the plane at zoom 1.
class Navigation : public CViewTest {
protected:
    void SetUp() override
    {
        NewView(SampleSnapshot({40, 30})).resize(400, 300);
        ShowActive(View());
    }

    QWidget& Canvas() { return *View().viewport(); }
    int ItemCount() { return View().GetHistory().GetCount(); }
    QString UndoTitle() { return View().GetUndo().GetManager().GetUndoTitle(); }

    // Waits first, so item counts read after this call include the image just made.
    void ExpectPlace(double x, double y, double zoom)
    {
        WaitForRender();
        const CSnapshot& snapshot = View().GetSnapshot();
        EXPECT_NEAR(snapshot.center.x.ToDouble(), x, 1e-12);
        EXPECT_NEAR(snapshot.center.y.ToDouble(), y, 1e-12);
        EXPECT_NEAR(snapshot.zoom.ToDouble(), zoom, 1e-12);
    }

    // Turns the wheel at pixel (300, 50) of the canvas whichever widget gets the event, since the
    // position is mapped through the screen. A delta of 120 is one notch.
    void TurnWheel(QWidget& over, int delta, Qt::KeyboardModifiers keys = Qt::ControlModifier)
    {
        const QPoint point = Canvas().mapToGlobal(QPoint(300, 50));
        QWheelEvent event(over.mapFromGlobal(point), point, {}, {0, delta}, {}, keys, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&over, &event);
    }
};

TEST_F(Navigation, TheMarqueeZoomsToItsBandAndMarksItOnTheThumbnail)
{
    Click(Canvas(), {10, 10});
    EXPECT_FALSE(View().IsRendering());
    // The band is 100 x 50 around (300, 50), and its width decides: 400 / 100 = 4, rather than 300
    // / 50 = 6.
    Drag(Canvas(), {350, 75}, {250, 25});
    ExpectPlace(1, 1, 4);
    EXPECT_EQ(UndoTitle(), "Zoom");
    // The mark shows the area of the new image, 100 x 75 pixels, at a quarter of the size: 62.5 to
    // 87.5 across and 12.5 / 4 to 87.5 / 4 down.
    EXPECT_EQ(View().GetHistory().GetSnapshot(0)->zoomRect, QRect(QPoint(63, 3), QPoint(87, 21)));
}

TEST_F(Navigation, TheHandDragsAlsoWithCtrlAndAnotherTool)
{
    // The image goes 100 pixels left and 50 down, so the center goes 1 to the right and 0.5 up.
    Drag(Canvas(), {200, 150}, {100, 200}, Qt::ControlModifier);
    ExpectPlace(1, 0.5, 1);
    EXPECT_EQ(UndoTitle(), "Drag");
}

TEST_F(Navigation, AHandDragThatGoesNowhereRestartsTheRenderThatItStopped)
{
    tool = Tool::Hand;
    for (const bool escape : {false, true}) {
        const int items = ItemCount();
        View().SetSnapshot(EndlessSnapshot());
        Press(Canvas(), {200, 150});
        if (escape) {
            MoveTo(Canvas(), {50, 50});
            PressKey(Qt::Key_Escape);
        }
        // Taken after Escape, which has already restarted the render by then. The release must
        // therefore start a new one only in the pass without Escape.
        const int stopped = View().GetEngine().GetRenderId();
        Release(Canvas(), escape ? QPoint(50, 50) : QPoint(200, 150));
        EXPECT_EQ(View().GetSnapshot(), EndlessSnapshot());
        EXPECT_TRUE(WaitUntil([&] { return View().GetEngine().GetPendingCount() > 0; }));
        EXPECT_EQ(View().GetEngine().GetRenderId() != stopped, !escape);
        // A render that was cancelled before the press was not stopped by the hand, so the click
        // must not bring it back.
        View().CancelRender();
        Click(Canvas(), {200, 150});
        EXPECT_FALSE(View().IsRendering());
        EXPECT_EQ(ItemCount(), items);
    }

    // Execute doesn't wait, so the click can interrupt the zoom's render. The image must still
    // arrive as the step "Zoom".
    commands.Execute(ImageZoomIn);
    QTest::mouseClick(&Canvas(), Qt::LeftButton);
    ExpectPlace(0, 0, 2);
    EXPECT_EQ(UndoTitle(), "Zoom");
}

TEST_F(Navigation, AContinuousZoomEndsInOneItem)
{
    tool = Tool::Zoom;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        const double start = View().GetSnapshot().zoom.ToDouble();
        const int items = ItemCount();
        MouseEvent(QTest::MousePress, Canvas(), {300, 50}, {}, button);
        // The zoom runs on while the button is held; the item is added after the release.
        ASSERT_TRUE(WaitUntil([&] {
            const double ratio = View().GetSnapshot().zoom.ToDouble() / start;
            return button == Qt::LeftButton ? ratio > 1.12 : ratio < 1 / 1.12;
        }));
        EXPECT_EQ(ItemCount(), items);
        // The right button zooms out here and must not open a menu.
        EXPECT_FALSE(QApplication::activePopupWidget());
        MouseEvent(QTest::MouseRelease, Canvas(), {300, 50}, {}, button);

        const double zoom = View().GetSnapshot().zoom.ToDouble();
        // The point (1, 1) stays under the pointer. It lies 1 / zoom from the center in both
        // directions, which puts the center at 1 - 1 / zoom.
        ExpectPlace(1 - 1 / zoom, 1 - 1 / zoom, zoom);
        ASSERT_EQ(ItemCount(), items + 1);
        EXPECT_EQ(*View().GetHistory().GetCurSnapshot(), View().GetSnapshot());
    }
}

TEST_F(Navigation, TheWheelZoomsAtThePointerByWholeNotches)
{
    // Without Ctrl the wheel doesn't zoom. Seven turns of 15 make 105, still short of a notch; the
    // eighth completes 120 and doubles the zoom.
    TurnWheel(Canvas(), 120, Qt::NoModifier);
    for (int i = 0; i < 7; i++)
        TurnWheel(Canvas(), 15);
    ExpectPlace(0, 0, 1);
    TurnWheel(Canvas(), 15);
    ExpectPlace(0.5, 0.5, 2);
    // Three notches in one event multiply by 2 * 3 = 6, not by 8, so 2 becomes 12. The same turn
    // back, sent to the history, divides by 6.
    TurnWheel(Canvas(), 360);
    ExpectPlace(11.0 / 12, 11.0 / 12, 12);
    TurnWheel(*View().GetHistoryView()->viewport(), -360);
    ExpectPlace(0.5, 0.5, 2);
}

TEST_F(Navigation, ARunOfArrowKeysIsOneUndoStep)
{
    PressKey(Qt::Key_Right);
    WaitForRender();
    // One step to the right and four up, two by key and two by Pan, are 20 pixels or 0.2 each. All
    // five share one item, so a single undo returns to the start.
    for (int i = 0; i < 2; i++) {
        QTest::keyClick(&View(), Qt::Key_Up);
        View().Pan({0, -20});  // While the last is still rendering.
        WaitForRender();
    }
    ExpectPlace(0.2, 0.8, 1);
    EXPECT_EQ(ItemCount(), 2);
    Command(EditUndo);
    ExpectPlace(0, 0, 1);
}

TEST_F(Navigation, BoundsAndCoordinatesAreExactAtAnyDepth)
{
    const auto big = [](double value) { return CBigNum(value, 256); };
    // The width is -1 - 1 = -2, and 4 / -2 gives the zoom of -2; the height of 7 only sets the
    // center.
    View().SetBounds({big(1), big(0), big(-1), big(7)});
    ExpectPlace(0, 3.5, -2);

    CBigNum zoom = big(0);
    // Far beyond the range of a double, so the comparison below uses the big numbers themselves,
    // and drawing the grid has to cope with it too.
    ASSERT_TRUE(zoom.FromString("1E+400"));
    View().ShowGrid(true);
    View().SetCoords({big(0.25), big(-1)}, zoom);
    EXPECT_FALSE(Canvas().grab().isNull());
    WaitForRender();
    EXPECT_TRUE(View().GetSnapshot().zoom == zoom && View().GetSnapshot().center.x == 0.25);
}

TEST_F(Navigation, StepsAddUpInThePreviewUntilTheImageArrives)
{
    const QImage before = Canvas().grab().toImage();
    // No wait between the steps, as the finished image would replace the preview. They move by 1,
    // by -200 pixels at zoom 2, which is -1, and by 2, so the preview is the old image shifted
    // left by 200 pixels, with black where it has nothing to show.
    View().Zoom({100, 0}, 2);
    View().Zoom({-200, 0}, 0.5);
    View().Zoom({200, 0}, 1);
    const QImage preview = Canvas().grab().toImage();
    EXPECT_EQ(preview.pixel(5, 5), before.pixel(205, 5));
    EXPECT_EQ(preview.pixel(195, 5), before.pixel(395, 5));
    EXPECT_EQ(preview.pixelColor(205, 5), QColor(Qt::black));
}

TEST_F(Navigation, WithoutFitTheImageScrollsPixelForPixel)
{
    Command(ViewFitInWindow);
    Command(Size640x480);
    View().horizontalScrollBar()->setValue(100);
    EXPECT_EQ(View().GetImageRect(), QRect(-100, 0, 640, 480));
    QImage frame;
    ASSERT_TRUE(View().GetEngine().GetFrame().ToBitmap(frame));
    EXPECT_EQ(Canvas().grab().toImage().copy(0, 0, 200, 200), frame.copy(100, 0, 200, 200));

    // The setting outlives the view, and the next one starts without fitting.
    CloseView();
    EXPECT_FALSE(NewView().IsFitInWindow());
}

TEST_F(Navigation, TheGridFollowsThePlane)
{
    // Moves the origin from (200, 150) to (170, 130). The first point checked lies on the vertical
    // line through it, the second on the horizontal one, and the third on neither.
    View().Zoom({30, 20}, 1);
    WaitForRender();
    options.gridColor = MakeColorRef(255, 0, 255);
    View().OnOptionsChanged();
    Command(ViewGrid);
    const QImage shown = Canvas().grab().toImage();
    EXPECT_EQ(shown.pixelColor(170, 120), QColor(Qt::magenta));
    EXPECT_EQ(shown.pixelColor(160, 130), QColor(Qt::magenta));
    EXPECT_NE(shown.pixelColor(160, 120), QColor(Qt::magenta));
}

TEST(Grid, LinesAreAPowerOfTwoApartAndPassThroughTheOrigin)
{
    const auto values = [](double origin, double unit) {
        std::vector<double> result;
        for (const GridLine& line : GetGridLines(origin, unit, 0, 160))
            result.push_back(line.value);
        return result;
    };
    EXPECT_EQ(values(50, 200), (std::vector{-0.25, 0.0, 0.25, 0.5}));
    EXPECT_EQ(values(-30, 20), (std::vector{4.0, 8.0}));
    // A unit that is too large or negative, or an infinite origin, gives no lines at all.
    EXPECT_TRUE(values(0, std::ldexp(1, 959)).empty());
    EXPECT_TRUE(values(0, -100).empty());
    EXPECT_TRUE(values(INFINITY, 100).empty());
}

}  // namespace
