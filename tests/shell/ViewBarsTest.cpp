/*
 * Checks that the parameter and slide show bars follow whichever view is current. The views share
 * one bar of each kind, so switching, recording mode and closing have to change what it shows.
 */
#include "docview/bars/ParamsBar.h"
#include "tests/docview/bars/ParamsGrid.h"
#include "tests/support/shell/FrameTest.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

class ViewBars : public CFrameTest {};

}  // namespace

TEST_F(ViewBars, ParametersFollowTheCurrentViewAndKeepTheKeysWhileEditing)
{
    Start({WriteSnapshot("a.vms")});
    View().SetQuality(77);
    WaitForRenders();
    Execute(CommandId::ViewParameters);
    CParamsView& grid = static_cast<CParamsBar*>(Services().bars.Get(Bar::Parameters))->GetGrid();
    EXPECT_EQ(grid.GetItemText(QualityRow, CParamsCtrl::ValueColumn), "77");

    grid.BeginEdit(QualityRow, CParamsCtrl::ValueColumn);
    PressShortcut("Ctrl+N");
    // While a cell is edited the shortcut must not reach the frame, so no second document opens.
    // After EnterCell it works again, and the grid shows the new document's width.
    EXPECT_EQ(Titles().size(), 1);
    EnterCell(grid, "88");
    EXPECT_EQ(View().GetSnapshot().quality, 88);
    PressShortcut("Ctrl+N");
    EXPECT_EQ(grid.GetItemText(ImgWidthRow, CParamsCtrl::ValueColumn), "320");

    Documents().CloseAll();
    EXPECT_FALSE(grid.isEnabled() || grid.HasValue(QualityRow));
}

TEST_F(ViewBars, SlideShowBarDrivesTheCurrentViewsShowUntilItCloses)
{
    Start({WriteSnapshot("a.vms")});
    ExecuteAndRender(CommandId::ImageZoomIn);
    CVelmorinView& first = View();
    Execute(CommandId::ViewSlideShow);
    const QWidget& bar = *Services().bars.Get(Bar::SlideShow);
    const auto status = [&bar] { return Child<QLabel>(bar, "Status").text(); };
    const auto isDown = [&bar](const char* name) { return Child<QAbstractButton>(bar, name).isChecked(); };

    Click(bar, "Loop");
    Click(bar, "Play");
    Click(bar, "Pause");
    // The zoom gave the view a second history item, and Play starts from the first one.
    EXPECT_EQ(status(), "Showing 1 of 2");
    EXPECT_EQ(first.GetHistory().GetCurItem(), 0);

    ExecuteAndRender(CommandId::FileNew);
    EXPECT_TRUE(isDown("Stop") && status().isEmpty());
    Documents().Activate(first);
    // The show belongs to its view: it was out of sight, not lost.
    EXPECT_TRUE(isDown("Pause") && isDown("Loop"));

    Services().modes.SetRecordingMode(true);
    EXPECT_TRUE(isDown("Stop"));
    EXPECT_FALSE(Child(bar, "Play").isEnabled());
    Services().modes.SetRecordingMode(false);

    Click(bar, "Play");
    EXPECT_EQ(first.GetSlideShow().GetState(), CSlideShow::State::Playing);
    Documents().DestroyAll();
    // The views are destroyed while a show plays, so the bar must let go of its view by itself.
    // The reference to the first view is no longer valid here.
    EXPECT_TRUE(isDown("Stop") && status().isEmpty());
    EXPECT_FALSE(Child(bar, "Play").isEnabled());
}
