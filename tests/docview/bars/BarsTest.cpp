/*
 * Drives the parameter and levels bars against live views and checks the snapshots, history and
 * messages that result. Cells are edited with the helpers from ParamsGrid.h: an edit ended with
 * NextRow stays pending in the grid, and a later commit hands the pending values to the view
 * together. The histogram tests work on plain numbers and need no view.
 */
#include "docview/bars/LevelsBar.h"
#include "docview/bars/LevelsCtrl.h"
#include "docview/bars/ParamsBar.h"
#include "tests/docview/bars/ParamsGrid.h"
#include "tests/support/view/ViewTest.h"
#include "tests/support/widgets/Dialogs.h"

#include <climits>

using testing::ElementsAre;

namespace {

class ParamsView : public CViewTest {
protected:
    void SetUp() override { grid.SetView(&NewView()); }
    QString UndoText() const { return commands.GetState(CommandId::EditUndo).Text(); }

    CParamsView grid;
};

class LevelsBar : public CViewTest {};

}  // namespace

TEST_F(ParamsView, AppliesAPassAsOneEditOfWhatTheViewShowsByThen)
{
    EditParam(grid, QualityRow, "99", PopupEnd::NextRow);
    Command(CommandId::ImageZoomIn);
    grid.UpdateFromView();
    CSnapshot expected = View().GetSnapshot();
    EXPECT_NE(expected.quality, 99);

    // The quality typed before the zoom is still pending, so this commit applies both values on
    // top of the zoomed view. The history then counts 3: the first view, the zoom and one item for
    // the whole pass, with an undo text that names the last parameter edited.
    EnterCell(grid, "2");
    WaitForRender();
    expected.quality = 99;
    expected.antialias = 2;
    EXPECT_EQ(View().GetSnapshot(), expected);
    EXPECT_EQ(View().GetHistory().GetCount(), 3);
    EXPECT_EQ(UndoText(), "&Undo " + GetUndoCodeTitle(UndoCode::Antialiasing));
}

TEST_F(ParamsView, AColorParameterAloneCountsNoEscapeTimes)
{
    // Cycle length and color offset only recolor the image, so a signal here would mean that
    // escape times were counted again.
    QObject::connect(&View(), &CVelmorinView::EscTimesChanged, &grid, [] { ADD_FAILURE(); });
    EditParam(grid, CycleLenRow, "5");
    WaitForRender();
    EditParam(grid, ColorOfsRow, "1");
    WaitForRender();
    EXPECT_EQ(View().GetSnapshot().cycleLen, 5);
    EXPECT_EQ(View().GetSnapshot().colorOfs, 1);
    EXPECT_EQ(UndoText(), "&Undo " + GetUndoCodeTitle(UndoCode::ColorOffset));
}

TEST_F(ParamsView, GoesBackToTheViewsValuesWhenThePassComesToNothing)
{
    // The width alone raises no message, because NextRow leaves it pending until the height is
    // committed as well.
    EditParam(grid, ImgWidthRow, "2000000000", PopupEnd::NextRow);
    EnterCell(grid, "2000000000");
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't create frame."));
    EXPECT_EQ(grid.GetItemText(ImgWidthRow, CParamsCtrl::ValueColumn), "32");

    EditParam(grid, QualityRow, "99", PopupEnd::NextRow);
    View().SetInputEnabled(false);
    EXPECT_FALSE(grid.isEnabled() || grid.GetEditor());
    EXPECT_EQ(View().GetSnapshot(), SampleSnapshot());
    EXPECT_EQ(grid.GetSnapshot(), SampleSnapshot());
}

TEST(Histogram, AxisSteps)
{
    // The results fit first * third / second, raised to the next 1, 2 or 5 times a power of ten:
    // 1000 * 32 / 300 is about 107 and gives 200. The last result does not fit in 32 bits.
    EXPECT_EQ(AxisStep(1000, 300, 32), 200);
    EXPECT_EQ(AxisStep(8, 300, 32), 1);
    EXPECT_EQ(AxisStep(1, 1, 32), 50);
    EXPECT_EQ(AxisStep(INT_MAX, 1, 32), 100'000'000'000);
}

TEST(Histogram, ColumnsShowTheTallestBucketThatTheyCover)
{
    using enum LevelsScaling;
    const Histogram few = {3, {9, 99}, 99};
    // Three buckets on six columns take two columns each, and the bucket beyond the stored counts
    // gives 0. On the log scale 9 and 99 fit log10(1 + count), which is 1 and 2, hence half and
    // full height.
    EXPECT_THAT(few.GetColumnHeights({6, 100}, Linear), ElementsAre(9, 9, 100, 100, 0, 0));
    EXPECT_THAT(few.GetColumnHeights({3, 100}, Log10), ElementsAre(50, 100, 0));
    EXPECT_THAT((Histogram{INT_MAX, {1, 4, 2}, 4}.GetColumnHeights({2, 8}, Linear)), ElementsAre(8, 0));
    EXPECT_THAT((Histogram{1, {}, 0}.GetColumnHeights({2, 8}, Log10)), ElementsAre(0, 0));
}

TEST_F(LevelsBar, CountsOnlyWhileItIsShownAndThenCatchesUp)
{
    CLevelsBar bar;
    const Histogram& histogram = Child<CLevelsCtrl>(bar, "Levels").GetHistogram();
    bar.SetView(&NewView());
    View().SetQuality(200);
    WaitForRender();
    EXPECT_EQ(histogram.bucketCount, 0);

    bar.show();
    EXPECT_EQ(histogram.bucketCount, 200);
    View().SetQuality(20);
    WaitForRender();
    EXPECT_EQ(histogram.bucketCount, 20);
    EXPECT_GT(histogram.maxCount, 0u);
    bar.SetView(nullptr);
    EXPECT_EQ(histogram.bucketCount, 0);
}

TEST(Bars, RememberTheirLooks)
{
    {
        CLevelsBar levels;
        levels.GetCommands().Execute(CommandId::LevelsLog10);
        levels.GetCommands().Execute(CommandId::LevelsShowAxis);
        // This temporary bar ends with its statement and the levels bar with its block, so the
        // bars created afterwards must get these looks from something that outlives them.
        CParamsBar().GetGrid().setColumnWidth(CParamsCtrl::NameColumn, 222);
    }
    CLevelsBar levels;
    EXPECT_FALSE(levels.GetCommands().GetState(CommandId::LevelsLinear).IsChecked());
    EXPECT_TRUE(levels.GetCommands().GetState(CommandId::LevelsLog10).IsChecked());
    EXPECT_TRUE(levels.GetCommands().GetState(CommandId::LevelsShowAxis).IsChecked());
    EXPECT_EQ(CParamsBar().GetGrid().columnWidth(CParamsCtrl::NameColumn), 222);
}
