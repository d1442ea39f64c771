/*
 * Tests work on several history items at once: exporting them to files, rendering them into their
 * caches and transforming their parameters. The fixture makes three items with cached images and
 * escape times; a test then drops caches or alters items to decide what has to be rendered. Modal
 * dialogs are worked by a driver set up before the command that opens them, and answers to
 * questions are queued in advance. Results are read from the dialog's return value, the output
 * folder, the messages and the items.
 */
#include "docview/history/RenderingDlg.h"
#include "tests/docview/bars/ParamsGrid.h"
#include "tests/support/view/ViewTest.h"
#include "tests/support/widgets/Dialogs.h"

#include <QDir>
#include <QImage>

using testing::ElementsAre;

namespace {

using Result = CRenderingDlg::Result;

/// A view with three different items, all selected, and what each looked like.
class Batch : public CViewTest {
protected:
    void SetUp() override
    {
        // With this option the items keep their escape times too, which the tests on reuse and on
        // dropped caches rely on.
        options.saveEscTimes = true;
        NewView();
        for (int item = 0; item < 3; ++item) {
            if (item > 0)
                Command(CommandId::ImageZoomIn);
            pictures.push_back(View().GetPicture().copy());
        }
        History().SelectAll();
        // Creating the items modified the document; the flag is cleared so that a test can tell
        // whether its own command changed it.
        View().GetDocument().SetModifiedFlag(false);
        QDir().mkpath(HomePath("out"));
    }

    CHistory& History() { return View().GetHistory(); }
    // Refers to the stored item itself, so a test can alter it directly, without undo and without
    // a new history item.
    CSnapshot& Item(int index) { return *History().GetSnapshot(index); }
    void DropCaches()
    {
        for (int index = 0; index < History().GetCount(); ++index) {
            Item(index).cachedImage.Release();
            Item(index).escTimes.Release();
        }
    }
    Result Export()
    {
        CRenderingDlg dialog(View());
        dialog.SetExportNames(HomePath("out"), "A_");
        return dialog.DoModal();
    }
    static QStringList Exported() { return QDir(HomePath("out")).entryList(QDir::Files); }

    /// Fills in the Transform dialog and presses OK.
    void Transform(const std::vector<std::pair<ParamRow, QString>>& values, const QString& palette,
                   bool render)
    {
        // The command at the end blocks while the dialog is open, so the driver has to exist
        // first. Render starts out checked, and the click is only needed to turn it off.
        CModalDriver driver([&](QWidget& dialog) {
            for (const auto& [row, text] : values)
                EditParam(Child<CParamsCtrl>(dialog, "Parameters"), row, text);
            Child<QLineEdit>(dialog, "Palette").setText(palette);
            if (!render)
                Click(dialog, "Render");
            Click(dialog, "OK");
        });
        Command(CommandId::ImageTransform);
    }

    std::vector<QImage> pictures;
};

}  // namespace

TEST_F(Batch, ExportsEachItemAsItIsWhileColorsCycleAndSlidesRun)
{
    ASSERT_TRUE(View().GetDocument().DoSave(HomePath("Spiral.vmp")));
    // Item 1 has to be rendered again during the export, while the other two can come from their
    // caches.
    Item(1).cachedImage.Release();
    Item(1).escTimes.Release();
    View().SetCycleRate(5);
    View().SetColorCycling(true);
    View().GetSlideShow().SetLoop(true);
    View().GetSlideShow().SetState(CSlideShow::State::Playing);
    History().SelectAll();

    User().WillChooseFolder(HomePath("out"));
    Command(CommandId::HistoryExport);
    ASSERT_THAT(Exported(), ElementsAre("Spiral_00000000.bmp", "Spiral_00000001.bmp", "Spiral_00000002.bmp"));
    // The files must equal the pictures taken in SetUp, although colors were cycling and slides
    // playing. Both have to be running again afterwards.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(QImage(HomePath("out/" + Exported()[index])), pictures[index]) << index;
    EXPECT_EQ(folders.exportFolder, HomePath("out"));
    EXPECT_TRUE(View().IsColorCycling());
    EXPECT_EQ(View().GetSlideShow().GetState(), CSlideShow::State::Playing);
}

TEST_F(Batch, AsksBeforeItReplacesAFile)
{
    for (const char* name : {"out/A_00000000.bmp", "out/A_00000001.bmp", "out/A_00000002.bmp"})
        WriteBytes(HomePath(name), "old");
    // One answer for each existing file: the first is kept, the second replaced, and Cancel ends
    // the export with the third untouched.
    for (Answer answer : {Answer::No, Answer::Yes, Answer::Cancel})
        User().WillAnswer(answer);
    EXPECT_EQ(Export(), Result::Cancel);
    EXPECT_EQ(User().Questions().front().defaultAnswer, Answer::No);
    EXPECT_EQ(ReadBytes(HomePath("out/A_00000000.bmp")), "old");
    EXPECT_EQ(QImage(HomePath("out/A_00000001.bmp")), pictures[1]);
    EXPECT_EQ(ReadBytes(HomePath("out/A_00000002.bmp")), "old");
}

TEST_F(Batch, StopsAtTheFirstFailure)
{
    {
        const CFullDisk full;
        EXPECT_EQ(Export(), Result::Abort);
    }
    // One message for three items shows that the export ended at the first file that could not be
    // written.
    EXPECT_EQ(User().TakeMessages().size(), 1);

    DropCaches();
    // Item 0 can still be rendered and written; item 1 is too large for a frame, and item 2 is not
    // reached.
    Item(1).imgSize = {2000000000, 2000000000};
    EXPECT_EQ(Export(), Result::Abort);
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't create frame."));
    EXPECT_THAT(Exported(), ElementsAre("A_00000000.bmp"));
}

TEST_F(Batch, RenderFillsTheCachesAndEndsOnTheAnchor)
{
    DropCaches();
    // The two items now differ in color offset only, so one set of escape times serves both, as
    // the comparison below requires.
    Item(1) = Item(0);
    Item(1).colorOfs = 0.5;
    // The item named last is the anchor, so the view has to end on item 1 although item 2 comes
    // later in the history.
    History().SetSelection({0, 2, 1});
    Command(CommandId::ImageRender);

    ASSERT_EQ(History().GetCount(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(Item(index).cachedImage && Item(index).escTimes) << index;
    EXPECT_EQ(Item(0).escTimes, Item(1).escTimes);
    EXPECT_EQ(History().GetCurItem(), 1);
    EXPECT_EQ(View().GetSnapshot(), Item(1));
    EXPECT_FALSE(History().HasSelection());
}

TEST_F(Batch, NeedsTheCacheUnlessThereIsNothingToRender)
{
    options.cacheImages = false;
    // The caches are still filled, so there is nothing to render and the option does not matter.
    // Once they are dropped, the results would have nowhere to go and the dialog refuses.
    EXPECT_EQ(CRenderingDlg(View()).DoModal(), Result::Ok);

    DropCaches();
    History().SelectAll();
    EXPECT_EQ(CRenderingDlg(View()).DoModal(), Result::Abort);
    EXPECT_THAT(User().TakeMessages(), ElementsAre(HasText("Can't render multiple items")));
}

TEST_F(Batch, CancelStopsTheRenderAndLeavesAWorkingView)
{
    Item(1) = EndlessSnapshot();
    CModalDriver driver([this](QWidget& dialog) {
        // This item does not finish by itself. Waiting until the render runs makes sure that
        // Cancel stops a render in progress and not one that has yet to begin.
        ASSERT_TRUE(WaitUntil([this] { return View().IsRendering(); }));
        Click(dialog, "Cancel");
    });
    EXPECT_EQ(Export(), Result::Cancel);
    EXPECT_FALSE(View().IsRendering());
    // The view is back on the last picture that was completed, and the zoom that follows proves
    // that it can still render and add an item.
    EXPECT_EQ(View().GetPicture(), pictures[0]);
    Command(CommandId::ImageZoomOut);
    EXPECT_EQ(History().GetCount(), 4);
    EXPECT_THAT(Exported(), ElementsAre("A_00000000.bmp"));
}

TEST_F(Batch, TransformKeepsEscapeTimesOnlyForAChangeOfColoring)
{
    History().SetSelection({0, 2});
    const CSnapshot untouched = Item(1);
    User().WillAnswer(Answer::Yes);
    // WriteBytes supplies the path of the palette file that it has written. Cycle length and
    // palette change the coloring only, so the escape times stay valid and just the cached images
    // are dropped.
    Transform({{CycleLenRow, "7"}}, WriteBytes(HomePath("a.map"), "255 0 0\n0 255 0\n0 0 255\n"), false);
    for (int index : {0, 2}) {
        EXPECT_EQ(Item(index).cycleLen, 7);
        EXPECT_NE(Item(index).palette, untouched.palette);
        EXPECT_EQ(Item(index).quality, untouched.quality);
        EXPECT_TRUE(Item(index).escTimes && !Item(index).cachedImage);
    }
    EXPECT_EQ(Item(1), untouched);
    EXPECT_TRUE(Item(1).cachedImage);
    EXPECT_TRUE(View().GetDocument().IsModified());
    EXPECT_EQ(History().GetCurItem(), -1);

    User().WillAnswer(Answer::Yes);
    Transform({{QualityRow, QString::number(untouched.quality)}}, {}, false);
    // The quality given is the one the item already had. Naming such a parameter is enough to drop
    // the escape times; the values are not compared.
    EXPECT_FALSE(Item(0).escTimes);
}

TEST_F(Batch, TransformRendersTheItemsAtTheirNewSize)
{
    // Makes sure that there is a zoom rectangle to begin with, or the check that it is gone would
    // prove nothing. The reference to the old thumbnail keeps that object alive, so a new one
    // cannot turn up at the same address.
    ASSERT_FALSE(Item(0).zoomRect.isNull());
    const CRefPtr<CRefBitmap> thumbnail = Item(0).thumbnail;
    User().WillAnswer(Answer::Yes);
    Transform({{ImgWidthRow, "13"}, {MathPrecRow, "1024"}}, {}, true);

    EXPECT_THAT(User().TakeMessages(), ElementsAre(HasText("odd image widths")));
    for (int index = 0; index < 3; ++index) {
        ASSERT_TRUE(Item(index).cachedImage);
        // The odd width 13 is lowered to 12 with a message, and the height not given stays 24.
        // Fitted to a thumbnail height of 75, the width is 75 * 12 / 24 = 37.5, rounded to 38.
        EXPECT_EQ(Item(index).cachedImage->GetSize(), QSize(12, 24));
        EXPECT_EQ(Item(index).thumbRect.size(), QSize(38, 75));
        EXPECT_TRUE(Item(index).zoomRect.isNull());
        EXPECT_GE(Item(index).zoom.GetPrecision(), 1024u);
    }
    EXPECT_NE(Item(0).thumbnail, thumbnail);
}

TEST_F(Batch, TransformChangesNothingWhenItIsRefused)
{
    const CSnapshot before = Item(0);
    // The first three attempts fail before the question is asked: nothing was given, the frame is
    // too large, the palette file is missing. Only the fourth gets that far, and the queued No
    // stops it.
    Transform({}, {}, true);
    Transform({{ImgWidthRow, "2000000000"}, {ImgHeightRow, "2000000000"}}, {}, true);
    Transform({{QualityRow, "9"}}, HomePath("missing.vmc"), true);
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Specify one or more parameters and/or a palette.",
                                                   "Can't create frame.", HasText("missing.vmc")));
    User().WillAnswer(Answer::No);
    Transform({{QualityRow, "9"}}, {}, true);

    EXPECT_EQ(Item(0), before);
    EXPECT_TRUE(Item(0).cachedImage);
    EXPECT_FALSE(View().GetDocument().IsModified());
}
