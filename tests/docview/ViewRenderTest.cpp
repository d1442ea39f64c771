/*
 * Follows a view through edits, undo and redo, cancelled renders, recolouring and tight memory.
 * Most tests start an edit by command or by a direct call, wait for the render, and then compare
 * the snapshot, the history and the frame. Command is used where the render should be complete
 * afterwards; commands.Execute leaves it under way, so that a test can step in. ShowsItsSnapshot
 * renders the same parameters in a second view, which catches a frame that no longer belongs to
 * its snapshot.
 */
#include "core/image/Colorize.h"
#include "docview/view/DefaultSnapshot.h"
#include "platform/Memory.h"
#include "tests/support/view/ViewTest.h"
#include "tests/support/widgets/Dialogs.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <climits>
#include <numeric>

using enum CommandId;
using testing::ElementsAre;

namespace {

class ViewRender : public CViewTest {
protected:
    CHistory& History() { return View().GetHistory(); }
    QString UndoText() { return commands.GetState(EditUndo).Text(); }

    /// Whether the view shows what a fresh render of its parameters gives.
    bool ShowsItsSnapshot()
    {
        // The view and its frame are looked up before NewView opens another one, which View()
        // would then return.
        const CVelmorinView& view = View();
        const CDib& frame = View().GetEngine().GetFrame();
        // The comparison has to come before CloseView, since the second frame goes away with its
        // view.
        const bool same = NewView(view.GetSnapshot()).GetEngine().GetFrame() == frame;
        CloseView();
        return same;
    }
};

TEST_F(ViewRender, NewDocumentShowsTheDefaultSnapshotAsItsFirstItem)
{
    ASSERT_TRUE(OpenView({}));
    WaitForRender();
    EXPECT_EQ(View().GetSnapshot(), MakeDefaultSnapshot());
    ASSERT_EQ(History().GetCount(), 1);
    EXPECT_EQ(History().GetSnapshot(0)->thumbnail->size(), options.thumbSize);
    EXPECT_FALSE(View().GetDocument().IsModified());
    EXPECT_FALSE(commands.GetState(EditUndo).IsEnabled());

    // From here on, a new document starts from the saved file instead of the built-in default.
    options.defSnapshot = HomePath("Mine.vms");
    ASSERT_TRUE(SampleSnapshot().Save(options.defSnapshot));
    EXPECT_EQ(OpenView({})->GetSnapshot(), SampleSnapshot());
}

TEST_F(ViewRender, EveryEditIsUndoneAndRedoneWithItsImage)
{
    const struct {
        CommandId command;
        const char* undoText;
    } edits[] = {
        {ImageZoomIn, "&Undo Zoom"},         {FractalNewton, "&Undo Fractal Type"},
        {Size320x240, "&Undo Image Size"},   {QualityDraft, "&Undo Quality"},
        {Antialias2x, "&Undo Antialiasing"}, {ImageZoomOut, "&Undo Zoom"},
    };
    for (const bool cacheImages : {true, false}) {
        SCOPED_TRACE(cacheImages);
        options.cacheImages = cacheImages;
        // Entry 0 is the state before any edit and entry n the state after n edits, which makes
        // seven entries for six edits.
        std::vector<CSnapshot> steps{NewView().GetSnapshot()};
        for (const auto& [command, undoText] : edits) {
            Command(command);
            EXPECT_EQ(UndoText(), undoText);
            steps.push_back(View().GetSnapshot());
        }
        Command(QualityDraft);  // The current preset: nothing happens.

        const auto expectStep = [&](int step) {
            // This is checked before waiting: an item with a cached image appears at once, and one
            // without has to be rendered again.
            EXPECT_EQ(View().IsRendering(), !cacheImages);
            WaitForRender();
            EXPECT_EQ(View().GetSnapshot(), steps[step]);
            // Items that were undone are not counted, although redo can still bring them back.
            EXPECT_EQ(History().GetCount(), step + 1);
            EXPECT_EQ(History().GetCurItem(), step);
            EXPECT_TRUE(ShowsItsSnapshot());
        };
        // The loop ends when the command is refused. The count after it shows that this happened
        // at the first item and not earlier.
        for (int step = int(std::size(edits)) - 1; commands.Execute(EditUndo); step--)
            expectStep(step);
        EXPECT_EQ(History().GetCount(), 1);
        for (int step = 1; commands.Execute(EditRedo); step++)
            expectStep(step);
        EXPECT_EQ(History().GetCount(), int(steps.size()));
    }
}

TEST_F(ViewRender, DeferredEditsMakeOneRender)
{
    // The spy is attached after the first image is done, so it counts only the renders that
    // follow.
    const QSignalSpy frames(&NewView(), &CVelmorinView::FrameRendered);
    {
        const CDeferRender outer(View(), true);
        {
            // The end of the inner scope must not start the render, because the outer one is still
            // open. The size change after it joins the same render and the same history item.
            const CDeferRender inner(View(), true);
            View().SetQuality(100);
        }
        View().SetImageSize({40, 30});
        EXPECT_FALSE(View().IsRendering());
    }
    WaitForRender();
    EXPECT_EQ(frames.count(), 1);
    EXPECT_EQ(History().GetCount(), 2);
    EXPECT_TRUE(ShowsItsSnapshot());
}

TEST_F(ViewRender, CancelAndUndoDropARenderWhoseCompletionIsOnItsWay)
{
    NewView();
    Command(ImageZoomIn);
    for (const bool undo : {false, true}) {
        SCOPED_TRACE(undo);
        commands.Execute(Size640x480);
        // The engine finishes here, but its notice to the view is still in the event queue. It is
        // delivered by processEvents, after the render has been given up, and must then be
        // ignored.
        View().GetEngine().WaitForIdle();
        undo ? void(commands.Execute(EditUndo)) : View().CancelRender();
        QCoreApplication::processEvents();

        EXPECT_FALSE(View().IsRendering());
        EXPECT_EQ(History().GetCount(), undo ? 1 : 2);
        // Cancelling returns to the zoomed image. Undo drops the unfinished size change and also
        // takes back the zoom, which leaves one item at zoom 1.
        EXPECT_EQ(View().GetSnapshot(), SampleSnapshot({32, 24}, undo ? 1 : 2));
        EXPECT_TRUE(ShowsItsSnapshot());
    }
}

TEST_F(ViewRender, AnEndlessRenderCanBeCancelledAndClosed)
{
    NewView().SetSnapshot(EndlessSnapshot());
    View().CancelRender();
    EXPECT_EQ(View().GetSnapshot(), SampleSnapshot());
    View().SetSnapshot(EndlessSnapshot());
    // Closing must stop the render itself, as this one would never finish.
    CloseView();
}

TEST_F(ViewRender, ColorEditsCoalesceAndShareTheEscapeTimes)
{
    options.saveEscTimes = true;
    NewView();
    for (const double offset : {0.25, 0.5, 0.75}) {
        // The flag is cleared each time to show that a coalesced edit, which adds no item, still
        // marks the document as modified.
        View().GetDocument().SetModifiedFlag(false);
        View().SetColorOffset(offset, Remember::Coalesce);
        // Only the colours are requested, as the escape times do not depend on them.
        EXPECT_EQ(View().GetEngine().GetRequest().fracType, FracType::ColorOnly);
        WaitForRender();
        EXPECT_TRUE(View().GetDocument().IsModified());
    }
    ASSERT_EQ(History().GetCount(), 2);
    EXPECT_EQ(History().GetSnapshot(1)->colorOfs, 0.75);
    // This compares the two references, not the counts behind them: both items hold the same data.
    EXPECT_TRUE(History().GetSnapshot(1)->escTimes == History().GetSnapshot(0)->escTimes);
    EXPECT_TRUE(ShowsItsSnapshot());

    // The three offsets were merged into one item, so a single undo leads back to the start.
    Command(EditUndo);
    EXPECT_EQ(View().GetSnapshot(), SampleSnapshot());
    EXPECT_FALSE(commands.GetState(EditUndo).IsEnabled());
}

TEST_F(ViewRender, RecoloringDuringARenderKeepsItsItemAndItsOwnEscapeTimes)
{
    options.saveEscTimes = true;
    for (const Remember remember : {Remember::No, Remember::Item, Remember::Coalesce}) {
        const QSignalSpy frames(&NewView(), &CVelmorinView::FrameRendered);
        commands.Execute(ImageZoomIn);
        // As the completion has not been delivered yet, the new colours arrive while the view
        // still counts as rendering.
        View().GetEngine().WaitForIdle();
        View().SetColorOffset(0.5, remember);
        WaitForRender();

        EXPECT_EQ(frames.count(), 1);
        // The zoom has no finished item yet, so the recolouring joins it instead of adding a
        // third. Only the name of the undo step depends on how the change is remembered.
        EXPECT_EQ(UndoText(), remember == Remember::No ? "&Undo Zoom" : "&Undo Color Offset");
        ASSERT_EQ(History().GetCount(), 2);
        // The contents are compared here: the zoomed item must not end up with the escape times of
        // the image before it.
        EXPECT_NE(*History().GetSnapshot(1)->escTimes, *History().GetSnapshot(0)->escTimes);
        EXPECT_TRUE(ShowsItsSnapshot());
    }
}

TEST_F(ViewRender, AnItemCachesOnlyItsOwnImage)
{
    NewView();
    Command(ImageZoomIn);
    CSnapshot& first = *History().GetSnapshot(0);
    // Without its image the first item has to be rendered when it is selected, which gives the
    // colour change below time to step in.
    first.cachedImage.Release();

    History().SetCurItem(0);
    View().SetCycleLength(5, Remember::No);
    WaitForRender();
    // The finished frame has a cycle length that the item does not have, so storing it there would
    // show wrong colours later.
    EXPECT_FALSE(first.cachedImage);

    History().SetCurItem(1);
    // Coming back drops the unrecorded change. This frame does match the item and may be kept.
    History().SetCurItem(0);
    WaitForRender();
    EXPECT_TRUE(first.cachedImage);
    EXPECT_EQ(History().GetCount(), 2);
}

TEST_F(ViewRender, PaletteEditsSwapAndApplyingIsUndoneAsUnapplied)
{
    const DPalette before = NewView().GetSnapshot().palette;
    // The palette is announced before it is changed, so that undo can get at the old colours.
    View().NotifyUndoableEdit(UndoCode::EditPalette);
    View().EditPalette().InvertColor();
    const DPalette after = View().GetSnapshot().palette;
    View().Recolor(Remember::Item, UndoCode::ApplyPalette);
    WaitForRender();

    Command(EditUndo);
    // The first undo removes the applied item but keeps the edited palette, still marked as
    // modified. The second one exchanges it for the palette from before the edit.
    EXPECT_EQ(History().GetCount(), 1);
    EXPECT_TRUE(View().GetSnapshot().palette == after && View().GetSnapshot().palette.modified);
    Command(EditUndo);
    EXPECT_TRUE(View().GetSnapshot().palette == before);
    EXPECT_TRUE(ShowsItsSnapshot());
    Command(EditRedo);
    EXPECT_TRUE(View().GetSnapshot().palette == after);
    // The redo swaps the palette back without adding a history item.
    EXPECT_EQ(History().GetCount(), 1);
}

TEST_F(ViewRender, WhatMemoryCannotHoldLeavesTheViewAsItWas)
{
    NewView();
    // The width is even, so no message about odd widths gets in between. The changed palette would
    // give away a snapshot that was only partly taken over.
    CSnapshot huge = SampleSnapshot({INT_MAX - 1, INT_MAX}, 5);
    huge.palette.InvertColor();
    EXPECT_FALSE(View().SetSnapshot(huge));
    EXPECT_FALSE(View().SetImageSize({1000000, 1000000}));
    EXPECT_FALSE(View().SetMathPrec(INT_MAX));
    EXPECT_EQ(User().TakeMessages(), QStringList(3, "Can't create frame."));
    EXPECT_EQ(View().GetSnapshot(), SampleSnapshot());
    EXPECT_FALSE(View().IsRendering());

    // A normal edit afterwards shows that the engine still works after the refusals.
    Command(ImageZoomIn);
    EXPECT_TRUE(ShowsItsSnapshot());
}

TEST_F(ViewRender, ColorsThatMemoryCannotHoldAreRefusedAsSuch)
{
    NewView();
    const CSpareMemoryLimit spare(512 << 10);
    // The cycle is short and its colours repeat, so this high quality fits. It is the long cycle
    // in the next line that needs too much.
    EXPECT_TRUE(View().SetQuality(200'000));
    View().SetCycleLength(150'000, Remember::No);  // 600 kB
    EXPECT_EQ(View().GetSnapshot().cycleLen, SampleSnapshot().cycleLen);
    EXPECT_TRUE(View().SetQuality(64));
    // With a cycle length of 0 the quality decides the size of the table, so the same 200,000 is
    // now refused.
    View().SetCycleLength(0, Remember::No);
    EXPECT_FALSE(View().SetQuality(200'000));  // 800 kB
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't create color table.", "Can't create color table."));
    EXPECT_EQ(View().GetSnapshot().quality, 64);
    EXPECT_EQ(View().GetSnapshot().cycleLen, 0);
    WaitForRender();
}

TEST_F(ViewRender, ASizeIsRefusedWhenMemoryCannotAlsoHoldItsHistoryItem)
{
    // 2000 x 1500 takes 42 MB to render, and its history item 9 MB more.
    NewView();
    // The limit is about 48 MB: enough for the 42 MB of the render, but not for the 51 MB
    // including the item. With image caching off, the same size is accepted.
    const CSpareMemoryLimit spare(46 << 20);
    EXPECT_FALSE(View().SetImageSize({2000, 1500}));
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't create frame."));
    EXPECT_EQ(View().GetSnapshot(), SampleSnapshot());

    options.cacheImages = false;
    NewView();
    EXPECT_TRUE(View().SetImageSize({2000, 1500}));
    WaitForRender();
    EXPECT_THAT(User().TakeMessages(), ElementsAre());
}

TEST_F(ViewRender, CustomValuesBecomeRecentAndOddWidthsEven)
{
    NewView(SampleSnapshot({320, 240}));
    EXPECT_TRUE(commands.GetState(Size320x240).IsChecked());
    View().SetImageSize({41, 30});
    EXPECT_THAT(
        User().TakeMessages(),
        ElementsAre("SSE2 doesn't support odd image widths.\nForcing image width to an even number."));
    View().SetImageSize({20, 10});
    // The newest size comes first, and the odd width is listed as the 40 that was really used.
    EXPECT_THAT(recentSizes.Items(), ElementsAre("20 x 10", "40 x 30"));

    // Choosing the second entry moves it to the front, so afterwards the first one is checked.
    Command(SizeRecentFirst + 1);
    EXPECT_EQ(View().GetSnapshot().imgSize, QSize(40, 30));
    EXPECT_TRUE(commands.GetState(SizeRecentFirst).IsChecked());
    EXPECT_FALSE(commands.GetState(Size320x240).IsChecked());

    // The driver has to exist before the command, which does not return until its dialog is
    // closed.
    const CModalDriver driver([](QWidget& dialog) {
        dialog.findChild<QLineEdit*>()->setText("5");
        Click(dialog, "OK");
    });
    Command(AntialiasCustom);
    EXPECT_EQ(View().GetSnapshot().antialias, 5);
    EXPECT_THAT(recentAntialias.Items(), ElementsAre("5x"));
}

TEST_F(ViewRender, NewOptionsRestartARenderWithItsUndoStep)
{
    options.useSSE2 = false;
    NewView(SampleSnapshot({33, 24}));
    commands.Execute(ImageZoomIn);
    options.threadCount = 3;
    // The zoom is still rendering. It starts again with the new thread count and must keep its
    // undo step.
    View().OnOptionsChanged();
    WaitForRender();
    EXPECT_EQ(View().GetEngine().GetThreadCount(), 3);
    EXPECT_EQ(UndoText(), "&Undo Zoom");
    EXPECT_TRUE(ShowsItsSnapshot());

    // The first item's image no longer fits the frame.
    options.useSSE2 = true;
    View().OnOptionsChanged();
    WaitForRender();
    History().SetCurItem(0);
    WaitForRender();
    // Width 33 is forced to 32 twice: once for the current image and once for the first item,
    // which was recorded at 33.
    EXPECT_EQ(User().TakeMessages().size(), 2);
    EXPECT_EQ(View().GetSnapshot(), SampleSnapshot());
    EXPECT_TRUE(ShowsItsSnapshot());
}

TEST_F(ViewRender, AnEditModifiesTheDocumentEvenWithUndoOff)
{
    // With no undo levels the history cannot show that something changed, so the flag has to be
    // set independently of it.
    options.undoLevels = 0;
    NewView();
    Command(ImageZoomIn);
    EXPECT_TRUE(View().GetDocument().IsModified());
    EXPECT_FALSE(commands.GetState(EditUndo).IsEnabled());
}

TEST_F(ViewRender, CyclingAndRecordingLeaveTheHistoryAlone)
{
    NewView();
    Command(ImageZoomIn);
    View().SetCycleRate(-1);
    Command(PaletteCycleColors);
    Command(EditUndo);  // Shows a cached image, whose escape times must be rendered again.
    ASSERT_TRUE(WaitUntil([&] { return View().GetSnapshot().colorOfs != 0; }));
    Command(PaletteCycleColors);
    // The rate is negative, yet the offset stays positive: it wraps around within the cycle.
    EXPECT_GT(View().GetSnapshot().colorOfs, 0);

    recording = true;
    View().ZoomCenter(2);
    WaitForRender();
    // A recorded zoom adds no item and keeps the redo step from the undo above, which an ordinary
    // edit would discard.
    EXPECT_EQ(History().GetCount(), 1);
    EXPECT_TRUE(commands.GetState(EditRedo).IsEnabled());
}

TEST_F(ViewRender, AQualityFarBeyondMemoryRendersAndCyclesItsColors)
{
    // One colour for each of 400 million escape times would take 1.6 GB.
    const CSpareMemoryLimit spare(256 << 20);
    CSnapshot snapshot = SampleSnapshot();
    snapshot.quality = 400'000'000;
    snapshot.cycleLen = 0;
    snapshot.colorOfs = 0.1;
    NewView(snapshot);
    EXPECT_THAT(User().TakeMessages(), ElementsAre());
    EXPECT_EQ(View().GetSnapshot(), snapshot);
    const QImage before = Image();

    View().SetCycleRate(25 * 0.01);
    Command(PaletteCycleColors);
    ASSERT_TRUE(WaitUntil([&] { return View().GetSnapshot().colorOfs > 0.15; }));
    Command(PaletteCycleColors);
    // Cycling has stopped, so the offset stays fixed while the expected image is built from it.
    // The frame must equal a fresh colouring of the same samples, without errors that add up from
    // step to step.
    const CSnapshot& cycled = View().GetSnapshot();
    CColorTable colors;
    ASSERT_TRUE(colors.Create(cycled.palette, cycled.quality, cycled.cycleLen, cycled.colorOfs));
    CDib expected;
    ASSERT_TRUE(expected.Create(32, 24, 24));
    Colorize(expected, View().GetEngine().GetSamples(), colors);
    EXPECT_TRUE(View().GetEngine().GetFrame() == expected);
    EXPECT_NE(Image(), before);

    // 8 GB at the highest quality.
    EXPECT_TRUE(View().SetImageSize({64, 48}));
    EXPECT_TRUE(View().SetQuality(INT_MAX));
    WaitForRender();
    EXPECT_THAT(User().TakeMessages(), ElementsAre());
    EXPECT_EQ(View().GetEngine().GetColorTable().GetCount(), INT_MAX);
}

TEST_F(ViewRender, TheMixerGetsEscapeTimesRatherThanACachedImage)
{
    NewView();
    Command(ImageZoomIn);
    std::vector<uint32_t> counts;
    uint32_t maxCount = 0;
    History().SetCurItem(0);
    // The first item came from its cached image, which carries colours but no escape times to
    // count.
    EXPECT_FALSE(View().GetHistogram(counts, maxCount));

    // The second item has a cached image too, but with the mixer active it is rendered, so that
    // its escape times are there.
    mixerActive = true;
    History().SetCurItem(1);
    WaitForRender();
    ASSERT_TRUE(View().GetHistogram(counts, maxCount));
    const auto inside = std::ranges::count(View().GetEngine().GetEscTimes(), View().GetSnapshot().quality);
    // Samples that reached the quality limit are left out of the histogram; the other samples of
    // the 32 x 24 image are each counted once.
    EXPECT_EQ(std::reduce(counts.begin(), counts.end()), 32 * 24 - inside);
    EXPECT_EQ(maxCount, std::ranges::max(counts));
}

}  // namespace
