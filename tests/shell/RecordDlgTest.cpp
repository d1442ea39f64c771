/*
 * Drives the record dialog as a user would, by clicks, typing and drags, and checks what comes
 * out: the settings it reports, the movie on disk, the job it queues or the refusal it shows. The
 * fixture opens a document, runs the record command and looks the dialog up anew at each use, so
 * the helpers still work after a restart. Points are told apart by their zoom, which lets a test
 * state an order as plain numbers.
 */
#include "perform/record/RecordDlg.h"

#include "docview/bars/ParamsCtrl.h"
#include "perform/record/RecordPointList.h"
#include "perform/record/Recorder.h"
#include "tests/docview/bars/ParamsGrid.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/shell/FrameTest.h"
#include "tests/support/video/Video.h"

#include <QFileInfo>
#include <QLineEdit>

using testing::ElementsAre;

namespace {

/// Each has its number as its zoom.
std::vector<CSnapshot> Points(std::initializer_list<int> numbers)
{
    std::vector<CSnapshot> points;
    for (const int number : numbers)
        points.push_back(SampleSnapshot({32, 24}, number));
    return points;
}

class RecordDlg : public CFrameTest {
protected:
    void SetUp() override
    {
        Start({WriteSnapshot("start.vms")});
        Execute(CommandId::FileRecord);
        ShowActive(Dialog());
    }

    CRecordDlg& Dialog() const { return Child<CRecordDlg>(Frame(), "RecordDlg"); }
    CRecordPointList& List() const { return Child<CRecordPointList>(Dialog(), "Points"); }
    CRecorder& Recorder() const { return *Frame().findChild<CRecorder*>(); }
    // In viewport coordinates, worked out from the present layout, so after a drag the same index
    // gives the place of another point.
    QPoint CenterOf(int index) const { return List().visualItemRect(List().item(index)).center(); }

    std::vector<int> Numbers() const
    {
        std::vector<int> numbers;
        for (const CSnapshot& point : Dialog().GetInfo().points)
            numbers.push_back(static_cast<int>(point.zoom.ToDouble()));
        return numbers;
    }

    /// Clicks Start, and takes the compressor that is offered.
    void StartMovie(const QString& path)
    {
        // The Start click returns after its modal dialogs are through, so the path and the driver
        // must be in place first. The driver just clicks OK, which leaves the compressor that was
        // preselected.
        User().WillChooseFile(path);
        const CModalDriver compression([](QWidget& dialog) { Click(dialog, "OK"); });
        Click(Dialog(), "Start");
    }
};

}  // namespace

TEST_F(RecordDlg, IsNeverSmallerThanItFirstOpens)
{
    const QSize opened = Dialog().size();
    Dialog().resize(opened / 2);
    EXPECT_EQ(Dialog().size(), opened);
}

TEST_F(RecordDlg, RecordsAFlightFromOneHistoryItemToAnother)
{
    // The view's frames before and after two zoom steps, copied now because the engine goes on to
    // draw others. They match history items 0 and 2.
    std::array<CDib, 2> ends;
    ASSERT_TRUE(ends[0].Copy(View().GetEngine().GetFrame()));
    ExecuteAndRender(CommandId::ImageZoomIn);
    ExecuteAndRender(CommandId::ImageZoomIn);
    ASSERT_TRUE(ends[1].Copy(View().GetEngine().GetFrame()));
    {
        const CModalDriver picker([](QWidget& dialog) {
            // Nothing is selected yet, so OK gives a message and leaves the picker open. The items
            // are then selected last first, and the movie still runs from item 0 to item 2.
            Click(dialog, "OK");
            EXPECT_THAT(User().TakeMessages(), ElementsAre("Select one or more items."));
            for (const int index : {2, 0})
                Child<QListWidget>(dialog, "Images").item(index)->setSelected(true);
            Click(dialog, "OK");
        });
        Click(Dialog(), "Insert");
    }
    // 6 frames per second for 2 seconds make the 12 frames expected below.
    TypeInto(Dialog(), "FrameRate", "6");
    TypeInto(Dialog(), "Duration", "2");
    StartMovie(HomePath("flight.avi"));
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(Recorder().GetStatusDlg().isVisible());
    EXPECT_TRUE(IsChecked(CommandId::FileRecord));
    EXPECT_FALSE(List().isEnabled());

    ASSERT_TRUE(WaitUntil([&] { return !Recorder().IsRecording(); }));
    EXPECT_TRUE(List().isEnabled());
    EXPECT_EQ(View().GetHistory().GetCount(), 3);
    const std::vector<CDib> frames = DecodeMovie(HomePath("flight.avi"));
    ASSERT_EQ(frames.size(), 12u);
    EXPECT_TRUE(frames.front() == ends[0]);
    EXPECT_TRUE(frames.back() == ends[1]);

    Restart();
    EXPECT_EQ(Dialog().GetInfo().frameCount, 12);
}

TEST_F(RecordDlg, QueuesInsteadOfRecording)
{
    std::vector<MovieJob> jobs;
    QObject::connect(&Recorder(), &CRecorder::JobQueued, [&](const MovieJob& job) { jobs.push_back(job); });
    Dialog().InsertPoints(Points({1, 2}), -1);
    Click(Dialog(), "QueueJob");
    StartMovie(HomePath("later.avi"));
    EXPECT_FALSE(Recorder().IsRecording());
    EXPECT_FALSE(QFileInfo::exists(HomePath("later.avi")));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].info, Dialog().GetInfo());
    EXPECT_EQ(jobs[0].compressor.name, "Full Frames (Uncompressed)");
    EXPECT_EQ(jobs[0].source, "start.vms");
}

TEST_F(RecordDlg, StartNamesTheFirstThingThatIsWrong)
{
    const auto expectRefusal = [&](const char* message) {
        Click(Dialog(), "Start");
        EXPECT_THAT(User().TakeMessages(), ElementsAre(message));
    };
    // The settings are spoiled together and mended one at a time, so each refusal shows which
    // check comes first. Range end 50 is one too far for the 50 frames typed later, whose numbers
    // run from 0 to 49.
    TypeInto(Dialog(), "FrameRate", "0");
    Click(Dialog(), "UnitFrames");
    Click(Dialog(), "CycleColors");
    TypeInto(Dialog(), "CycleRate", "0");
    Click(Dialog(), "RangePart");
    TypeInto(Dialog(), "RangeEnd", "50");

    Dialog().InsertPoints(Points({1}), -1);
    expectRefusal("Not enough points.");
    Dialog().InsertPoints(Points({1}), -1);
    expectRefusal("Invalid frame rate.");
    TypeInto(Dialog(), "FrameRate", "25");
    expectRefusal("Invalid record duration.");
    TypeInto(Dialog(), "Duration", "50");
    expectRefusal("Invalid color cycling rate.");
    // Switches cycling off again. Its rate is still 0, but is no longer checked.
    Click(Dialog(), "CycleColors");
    User().WillAnswer(Answer::Ok);
    expectRefusal("Invalid frame range.");
    // 50 frames at 25 per second are 2 seconds.
    Click(Dialog(), "UnitTime");
    EXPECT_EQ(Child<QLineEdit>(Dialog(), "Duration").text(), "0:00:02");
}

TEST_F(RecordDlg, AsksOnceWhoseParametersTheMovieGets)
{
    std::vector<CSnapshot> points = Points({1, 2, 3});
    points[1].quality = 100;
    points[2].quality = 200;
    // No leaves the first point its own quality, Yes gives it the 200 of the third point and not
    // the 100 of the second.
    for (const auto& [answer, quality] : {std::pair{Answer::No, points[0].quality}, {Answer::Yes, 200}}) {
        User().WillAnswer(answer);
        Dialog().ReplacePoints(points);
        EXPECT_THAT(Numbers(), ElementsAre(1, 2, 3));
        EXPECT_EQ(Dialog().GetInfo().points.front().quality, quality);
    }
}

TEST_F(RecordDlg, PointsAreDraggedDroppedAndDeleted)
{
    Dialog().resize(780, 560);  // Room for all five.
    Dialog().InsertPoints(Points({1, 2, 3, 4, 5}), -1);
    const QWidget& area = *List().viewport();
    Click(area, CenterOf(1));
    // Point 2 is dropped on point 4 and goes in before it.
    Drag(area, CenterOf(1), CenterOf(3));
    EXPECT_THAT(Numbers(), ElementsAre(1, 3, 2, 4, 5));

    // Point 2 is still selected after its move, and Ctrl adds point 5. Escape in mid-drag must
    // cancel the drag and not close the dialog. The second drag then takes both points, in their
    // order, before point 1.
    Click(area, CenterOf(4), Qt::ControlModifier);
    Press(area, CenterOf(4));
    MoveTo(area, CenterOf(1));
    PressKey(Qt::Key_Escape);
    Release(area, CenterOf(1));
    EXPECT_TRUE(Dialog().isVisible());
    Drag(area, CenterOf(4), CenterOf(0));
    EXPECT_THAT(Numbers(), ElementsAre(2, 5, 1, 3, 4));

    Click(Dialog(), "Delete");
    // Deleting 2 and 5 leaves 1, 3, 4. The drop index is asked for with a global position, here
    // over point 3, so 9 goes in before it.
    Dialog().InsertPoints(Points({9}), Dialog().GetDropIndex(area.mapToGlobal(CenterOf(1))));
    EXPECT_THAT(Numbers(), ElementsAre(1, 9, 3, 4));
    EXPECT_EQ(Child<QLineEdit>(Dialog(), "Z").text(), "9");
}

TEST_F(RecordDlg, EachViewKeepsItsOwnSettingsAndItsProjectStoresThem)
{
    // Kept because View() means the current view, which the new file replaces.
    CVelmorinView& first = View();
    Dialog().InsertPoints(Points({1, 2}), -1);
    ExecuteAndRender(CommandId::FileNew);
    EXPECT_THAT(Numbers(), ElementsAre());
    Documents().Activate(first);
    TypeInto(Dialog(), "Duration", "1:30");
    ASSERT_TRUE(first.GetDocument().DoSave(HomePath("flight.vmp")));

    Restart({HomePath("flight.vmp")});
    EXPECT_THAT(Numbers(), ElementsAre(1, 2));
    // 2700 frames are the 90 seconds of 1:30 at 30 per second.
    EXPECT_EQ(Dialog().GetInfo().frameCount, 2700);
    Execute(CommandId::FileClose);
    EXPECT_FALSE(List().isEnabled());
}

TEST_F(RecordDlg, EveryEditOfTheSettingsIsAChangeThatClosingOffersToSave)
{
    const QString path = HomePath("flight.vmp");
    CVelmorinDoc& document = View().GetDocument();
    const QWidget& area = *List().viewport();
    // Run in this order on one document, each building on the last: the drag turns 1, 2, 3 into 3,
    // 1, 2, and the deletion leaves 3, 2.
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"insert",
         [&] {
             Dialog().InsertPoints(Points({1, 2, 3}), -1);
         }},
        {"drag",
         [&] {
             Click(area, CenterOf(2));
             Drag(area, CenterOf(2), CenterOf(0));
         }},
        {"delete",
         [&] {
             Click(area, CenterOf(1));
             Click(Dialog(), "Delete");
         }},
        {"parameter", [&] { EditParam(Child<CParamsCtrl>(Dialog(), "Params"), QualityRow, "77"); }},
        {"duration", [&] { TypeInto(Dialog(), "Duration", "1:30"); }},
        {"frame rate", [&] { TypeInto(Dialog(), "FrameRate", "24"); }},
        {"range", [&] { Click(Dialog(), "RangePart"); }},
        {"cycling", [&] { Click(Dialog(), "CycleColors"); }},
    };
    for (const auto& [name, edit] : edits) {
        // Saving clears the modified flag, so each edit has to set it by itself.
        ASSERT_TRUE(document.DoSave(path));
        edit();
        Click(Dialog(), "UnitTime");  // Leaves the field, and changes nothing of the project.
        EXPECT_TRUE(document.IsModified()) << name;
    }

    User().WillAnswer(Answer::Yes);
    Execute(CommandId::FileClose);
    ASSERT_EQ(User().Questions().size(), 1u);
    Restart({path});
    EXPECT_FALSE(View().GetDocument().IsModified()) << "showing the settings is no edit";
    EXPECT_THAT(Numbers(), ElementsAre(3, 2));
    const CRecordInfo info = Dialog().GetInfo();
    EXPECT_EQ(info.points.front().quality, 77);
    // The duration of 90 seconds holds when the rate changes: 90 times 24.
    EXPECT_EQ(info.frameCount, 2160);
    EXPECT_TRUE(info.colorCycling);
}
