/*
 * Saves documents, opens them again and compares the two views, for projects (.vmp) and for single
 * snapshots (.vms). Most tests start a view, change it by commands, save through the document and
 * then look at the reopened view while the first one still exists. Others cover zooms at the ends
 * of the exponent range, saves that fail or are cancelled, files that can't be opened, and image
 * export. Questions, file choices and messages go through a scripted user, whose answers must be
 * set before the call that asks.
 */
#include "tests/support/view/ViewTest.h"

#include <functional>
#include <stdexcept>

using enum CommandId;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Document : public CViewTest {
protected:
    CVelmorinDoc& Doc() { return View().GetDocument(); }

    // Returns the view of the reopened file; a reference taken to the earlier view stays usable,
    // and the tests compare the two. It throws when the file doesn't open, because there is then
    // no new view to return and going on would compare the old view with itself.
    CVelmorinView& SaveAndReopen()
    {
        const QString path = HomePath("Trip.vmp");
        EXPECT_TRUE(Doc().DoSave(path));
        EXPECT_FALSE(Doc().IsModified());
        if (!OpenView(path))
            throw std::runtime_error("The project does not open");
        return View();
    }
};

TEST_F(Document, AProjectReopensAsItWasWithoutRendering)
{
    options.thumbSize = {50, 40};
    CVelmorinView& saved = NewView();
    Command(ImageZoomIn);
    Command(FractalMandelbar);
    saved.GetHistory().SetCurItem(1);
    saved.GetRecordInfo().duration = 77;
    saved.SetCycleRate(0.5);

    // Differs from the size at the time of saving, so that 50 x 40 in the reopened view can only
    // come from the file.
    options.thumbSize = {100, 75};
    CVelmorinView& opened = SaveAndReopen();
    EXPECT_FALSE(opened.IsRendering());
    EXPECT_EQ(Doc().GetTitle(), "Trip.vmp");
    EXPECT_EQ(opened.GetSnapshot(), saved.GetSnapshot());
    EXPECT_TRUE(opened.GetEngine().GetFrame() == saved.GetEngine().GetFrame());
    // The start image and one item for each of the two commands.
    EXPECT_EQ(opened.GetHistory().GetCount(), 3);
    EXPECT_EQ(opened.GetHistory().GetCurItem(), 1);
    EXPECT_EQ(opened.GetThumbSize(), QSize(50, 40));
    EXPECT_EQ(opened.GetRecordInfo().duration, 77);
    EXPECT_EQ(opened.GetCycleRate(), 0.5);
}

TEST_F(Document, TheDeepestAndTheWidestZoomsThatCanBeTypedReopenOneStepFurther)
{
    // One zoom step doubles or halves: 9E+999999999 becomes 1.8E+1000000000, and 1E-999999999
    // becomes 5E-1000000000. Both have a longer exponent than the text that was typed.
    const std::pair<const char*, CommandId> extremes[] = {{"9E+999999999", ImageZoomIn},
                                                          {"1E-999999999", ImageZoomOut}};
    for (const auto& [typed, step] : extremes) {
        CSnapshot snapshot = SampleSnapshot();
        ASSERT_TRUE(snapshot.zoom.FromString(typed));
        NewView(snapshot);
        Command(step);
        const CSnapshot saved = View().GetSnapshot();
        EXPECT_EQ(saved.zoom.ToString(6), step == ImageZoomIn ? "1.8E+1000000000" : "5E-1000000000");
        for (const char* name : {"Far.vmp", "Far.vms"}) {
            ASSERT_TRUE(Doc().DoSave(HomePath(name)));
            ASSERT_TRUE(OpenView(HomePath(name))) << name;
            // At such exponents GMP's way through decimal text can change the last bits, but not the text.
            CSnapshot opened = View().GetSnapshot();
            EXPECT_EQ(opened.zoom.ToSciString(), saved.zoom.ToSciString());
            // With the zoom made equal, the comparison covers the rest of the snapshot exactly.
            opened.zoom = saved.zoom;
            EXPECT_EQ(opened, saved);
            CloseView();
        }
        EXPECT_THAT(User().TakeMessages(), IsEmpty());
    }
}

TEST_F(Document, ZoomsStopWithAMessageWhereTheFilesEndAndTheLastPlaceReopens)
{
    // Each step doubles or halves a value, so three steps from 1 reach 8 and a fourth would give
    // 16, which raises the exponent by one: 8E+5000000000000000000 is the last zoom, as
    // 1.6E+5000000000000000001 is too deep. Zooming out goes 8, 4, 2, 1, and the next half is
    // 5E-5000000000000000001.
    const struct {
        const char* x;
        const char* zoom;
        std::function<bool(CVelmorinView&)> step;
        const char* last;  ///< The place after three steps; a fourth would go beyond what the files take.
    } cases[] = {
        {"0", "1E+5000000000000000000", [](CVelmorinView& view) { return view.ZoomCenter(2); },
         "X 0 Y 0 Z 8E+5000000000000000000"},
        {"0", "8E-5000000000000000000", [](CVelmorinView& view) { return view.ZoomCenter(0.5); },
         "X 0 Y 0 Z 1E-5000000000000000000"},
        // Off the middle, X becomes finer than the deepest zoom.
        {"0", "1E+5000000000000000000",
         [](CVelmorinView& view) {
             view.SetFitInWindow(false);  // so that 2 pixels are 0.25 / Z
             // The offset becomes the new center and shrinks with each zoom: 0.25 + 0.125 + 0.0625
             // = 0.4375, divided by 1E+5000000000000000000.
             return view.Zoom({2, 0}, 2);
         },
         "X 4.375E-5000000000000000001 Y 0 Z 8E+5000000000000000000"},
        {"1E+5500000000000000000", "1",
         [](CVelmorinView& view) {
             const CSnapshot& place = view.GetSnapshot();
             return view.SetCoords({place.center.x * 2u, place.center.y}, place.zoom);
         },
         "X 8E+5500000000000000000 Y 0 Z 1"},
    };
    const auto place = [](const CSnapshot& snapshot) {
        return QString("X %1 Y %2 Z %3")
            .arg(snapshot.center.x.ToString(6), snapshot.center.y.ToString(6), snapshot.zoom.ToString(6));
    };
    for (const auto& [x, zoom, step, last] : cases) {
        SCOPED_TRACE(last);
        CSnapshot snapshot = SampleSnapshot();
        ASSERT_TRUE(snapshot.center.x.FromString(x) && snapshot.zoom.FromString(zoom));
        CVelmorinView& view = NewView(snapshot);
        for (int count = 0; count < 3; ++count) {
            EXPECT_TRUE(step(view));
            WaitForRender();
        }
        const CSnapshot reached = view.GetSnapshot();
        EXPECT_EQ(place(reached), last);
        EXPECT_THAT(User().TakeMessages(), IsEmpty());

        // The refused step must leave everything as it was: no render, the same place, and still
        // the start item plus three.
        EXPECT_FALSE(step(view));
        EXPECT_FALSE(view.IsRendering());
        EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't go any further: the exponent of Z stays within "
                                                       "±5E+18, and those of X and Y within ±5.5E+18."));
        EXPECT_EQ(view.GetSnapshot(), reached);
        EXPECT_EQ(view.GetHistory().GetCount(), 4);

        for (const char* name : {"Edge.vmp", "Edge.vms"}) {
            ASSERT_TRUE(Doc().DoSave(HomePath(name)));
            ASSERT_TRUE(OpenView(HomePath(name))) << name;
            EXPECT_EQ(place(View().GetSnapshot()), last);
            CloseView();
        }
        // The loop above closed the views that it reopened; this closes the one under test before
        // the next case.
        CloseView();
    }
}

TEST_F(Document, AnImageThatIsNoHistoryItemIsSavedToo)
{
    options.saveEscTimes = true;
    CVelmorinView& saved = NewView();
    // Changes the image without adding a history item. With the history emptied next, the image on
    // show exists in the view alone, and the project has to carry it together with its escape
    // times.
    saved.SetColorOffset(0.5, Remember::No);
    Command(EditSelectAll);
    Command(EditDelete);
    saved.SetColorCycling(true);

    CVelmorinView& opened = SaveAndReopen();
    EXPECT_FALSE(opened.IsRendering());
    EXPECT_TRUE(opened.IsColorCycling());
    EXPECT_EQ(opened.GetSnapshot(), saved.GetSnapshot());
    EXPECT_TRUE(opened.GetEngine().GetFrame() == saved.GetEngine().GetFrame());
    EXPECT_TRUE(opened.GetEngine().GetEscTimes() == saved.GetEngine().GetEscTimes());
}

TEST_F(Document, SavingDuringARenderKeepsTheCurrentItemOrElseTheParameters)
{
    CVelmorinView& saved = NewView();
    // This render never finishes, so the sample is still the current item, and that is what the
    // project reopens with. Saving doesn't stop the render.
    saved.SetSnapshot(EndlessSnapshot());
    EXPECT_EQ(SaveAndReopen().GetSnapshot(), SampleSnapshot());
    EXPECT_TRUE(saved.IsRendering());

    // Here no image was ever finished, so there is no item to fall back on. The parameters are
    // saved, and the reopened view starts to render them.
    const CSnapshot first = StartView(EndlessSnapshot()).GetSnapshot();
    EXPECT_EQ(SaveAndReopen().GetSnapshot().zoom, first.zoom);
    EXPECT_TRUE(View().IsRendering());
}

TEST_F(Document, AFailedSaveKeepsTheOldFileAndTheChanges)
{
    OpenView({});
    Command(ImageZoomIn);
    for (const char* name : {"Old.vmp", "Old.vms"}) {
        // The target already has content, which shows whether a failed save damages the file it
        // was to replace.
        const QString path = WriteBytes(HomePath(name), "precious");
        User().WillAnswer(Answer::Yes);
        User().WillChooseFile(path);
        {
            // The disk is full only inside this block. The document stays modified and without a
            // path, so the second format is asked for in the same way.
            const CFullDisk fullDisk;
            EXPECT_FALSE(Doc().SaveModified());
        }
        EXPECT_EQ(User().TakeMessages().size(), 1);
        EXPECT_EQ(ReadBytes(path), "precious");
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(Doc().GetPathName(), "");
    }
}

TEST_F(Document, ClosingAsksOnlyWhenTheOptionsSaySo)
{
    options.defDocFmt = DocFormat::Snapshot;
    OpenView({});
    // Nothing has changed yet, so this succeeds without an answer being prepared.
    EXPECT_TRUE(Doc().SaveModified());
    Command(ImageZoomIn);
    options.saveChgsWarn = false;
    EXPECT_TRUE(Doc().SaveModified());

    options.saveChgsWarn = true;
    // Cancel returns false and leaves the document modified, so the next call asks again.
    User().WillAnswer(Answer::Cancel);
    EXPECT_FALSE(Doc().SaveModified());
    User().WillAnswer(Answer::Yes);
    // The extension in capitals must still select the snapshot format, which the load below
    // confirms.
    User().WillChooseFile(HomePath("Kept.VMS"));
    EXPECT_TRUE(Doc().SaveModified());
    EXPECT_EQ(User().FilePrompts().back().filterIndex, 2);
    CSnapshot kept;
    ASSERT_TRUE(kept.Load(HomePath("Kept.VMS")));
    EXPECT_EQ(kept.zoom, 2.0);
}

TEST_F(Document, WhatCannotBeReadOrShownDoesNotOpen)
{
    // The file is valid, but an image of 1000000 x 1000000 pixels can't be shown.
    ASSERT_TRUE(SampleSnapshot({1000000, 1000000}).Save(HomePath("Huge.vms")));
    for (const QString& path :
         {WriteBytes(HomePath("Bad.vmp"), "Vmcx1234"), WriteBytes(HomePath("Bad.vms"), "?"),
          HomePath("Missing.vmp"), HomePath("Huge.vms")}) {
        EXPECT_FALSE(OpenView(path));
        EXPECT_EQ(User().TakeMessages().size(), 1);
    }
}

TEST_F(Document, ExportWritesTheFrame)
{
    NewView();
    User().WillChooseFile(HomePath("Out.bmp"));
    Command(FileExport);
    EXPECT_EQ(User().FilePrompts().back().fileName, "Start");
    CDib written;
    ASSERT_TRUE(written.Load(HomePath("Out.bmp")));
    EXPECT_TRUE(written == View().GetEngine().GetFrame());

    EXPECT_FALSE(View().SaveImage(HomePath("missing/Out.bmp")));
    // value(0) yields an empty string when there is no message, so a missing one fails the check
    // instead of reading past the end of the list.
    EXPECT_THAT(User().TakeMessages().value(0).toStdString(), testing::HasSubstr("Out.bmp"));
}

}  // namespace
