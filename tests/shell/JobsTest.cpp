/*
 * Fills the job list through dialogs, code or a loaded file, runs it in the job control dialog and
 * checks the statuses, messages and files that result. Jobs run while the event loop turns, so the
 * tests wait for the status column to reach an expected text. The fixture catches the shutdown
 * request that a finished list sends to the frame and counts it. Jobs that would not end by
 * themselves serve the tests about stopping and editing, and finished pictures are compared with a
 * fresh rendering of their snapshot.
 */
#include "controls/lists/DragVirtualListCtrl.h"
#include "perform/record/BitmapFolder.h"
#include "platform/Message.h"
#include "platform/Settings.h"
#include "shell/features/JobsFeature.h"
#include "shell/features/RecordFeature.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/net/NetRender.h"
#include "tests/support/shell/FrameTest.h"
#include "tests/support/video/Video.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using testing::ElementsAre;

namespace {

MovieJob Movie(const QString& path, int frameCount)
{
    CRecordInfo info;
    info.frameCount = frameCount;
    // The range includes its end: 12 frames run from 0 to 11.
    info.rangeEnd = frameCount - 1;
    info.frameRate = 10;
    info.points = {SampleSnapshot(), SampleSnapshot({32, 24}, 4)};
    info.points[1].center.x = -0.75;
    return {info, {"FFV1 (Lossless)"}, path, "Flight"};
}

/// Only being stopped ends it.
CJobInfo EndlessJob(bool poster)
{
    MovieJob movie = Movie(HomePath(poster ? "endless.bmp" : "endless.avi"), 10);
    for (CSnapshot& point : movie.info.points) {
        point.center.x = 0.25;
        point.zoom = point.zoom.ToDouble() * 1e20;
        point.quality = INT_MAX;
    }
    // A poster is made from the first point alone, while a movie takes both.
    return poster ? CJobInfo::FromPoster({movie.info.points[0], movie.path, 24, 300}, {})
                  : CJobInfo::FromMovie(movie);
}

// It is a QObject as well, so that it can be an event filter on the frame.
class Jobs : public CFrameTest, public QObject {
protected:
    void SetUp() override
    {
        // Set before Start, so that the program comes up with the shutdown mark on.
        CSettings::WriteFlag(SettingsSection, "JobShutdown", true);
        Start({WriteSnapshot("start.vms")});
        Frame().installEventFilter(this);
        Execute(CommandId::ViewJobControl);
        ShowActive(Dialog());
    }

    // Returning true keeps the request from the frame, so the test goes on after it. Other events
    // pass through untouched.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool isRequest = event->type() == static_cast<QEvent::Type>(UWM_SHUTDOWNREQUEST);
        m_shutdownRequests += isRequest;
        return isRequest;
    }

    CJobQueue& Queue() const { return Frame().FindFeature<CJobsFeature>()->GetQueue(); }
    CJobControlDlg& Dialog() const { return Child<CJobControlDlg>(Frame(), "JobControlDlg"); }
    QTreeView& List() const { return Child<QTreeView>(Dialog(), "JobList"); }
    QPoint CenterOf(int row) const { return List().visualRect(List().model()->index(row, 0)).center(); }
    // Item views take mouse events through their viewport, and visualRect uses its coordinates.
    void Select(int row) const { Click(*List().viewport(), CenterOf(row)); }

    QString Column(CJobTable::Column column) const
    {
        QStringList cells;
        for (int row = 0; row < List().model()->rowCount(); ++row)
            cells += List().model()->index(row, column).data().toString();
        return cells.join(", ");
    }
    QString Statuses() const { return Column(CJobTable::Status); }
    void WaitForStatuses(const QString& statuses) const
    {
        // A failed ASSERT leaves this helper only, so the calling test goes on with its next line.
        ASSERT_TRUE(WaitUntil([&] { return Statuses() == statuses; })) << Statuses().toStdString();
    }

    // Gives the whole set of enabled buttons as one text, so a button that is wrongly enabled
    // shows up as well as one that is missing.
    QString EnabledButtons() const
    {
        QStringList texts;
        for (const QPushButton* button : Dialog().findChildren<QPushButton*>()) {
            if (button->isEnabled())
                texts += button->text().remove('&');
        }
        return texts.join(", ");
    }

    /// Fails when the item is disabled.
    void ChooseMenuItem(CommandId id) const { ASSERT_TRUE(Dialog().GetCommandTable().Execute(id)); }

    // Renders the snapshot afresh on the host's servers and compares whole pictures, so a single
    // differing pixel fails.
    void ExpectPictureOf(const CSnapshot& snapshot, const CDib& picture) const
    {
        CNetRender strips(Services().host.GetServers(), 2);
        strips.Start(snapshot);
        ASSERT_TRUE(strips.Wait());
        EXPECT_TRUE(picture == strips.Engine().GetFrame());
    }

    int m_shutdownRequests = 0;
};

TEST_F(Jobs, RunsAPosterAFailingJobAndAMovieWithoutAnyBox)
{
    CSnapshot poster = *View().GetHistory().GetCurSnapshot();
    poster.imgSize = {90, 60};
    poster.antialias = 3;
    // The second folder does not exist. Its job has to fail between two good ones without holding
    // up the list.
    for (const QString& path : {HomePath("poster.bmp"), HomePath("nowhere/poster.bmp")}) {
        // Set up before the command, because a modal dialog does not return until it is closed.
        // The file choice is queued before OK, which asks for it.
        const CModalDriver driver([&](QWidget& dialog) {
            TypeInto(dialog, "width", "90");
            TypeInto(dialog, "height", "60");
            Child<QCheckBox>(dialog, "QueueJob").setChecked(true);
            User().WillChooseFile(path);
            Click(dialog, "OK");
        });
        Execute(CommandId::FilePoster);
    }
    const MovieJob movie = Movie(HomePath("movie.avi"), 12);
    {
        // Starting the recording asks for the compressor, so this driver has to be in place
        // beforehand. FFV1 is lossless, which allows the exact comparison of frames below.
        const CModalDriver compression([](QWidget& dialog) {
            Child<QComboBox>(dialog, "Compressor").setCurrentText("FFV1 (Lossless)");
            Click(dialog, "OK");
        });
        Frame().FindFeature<CRecordFeature>()->GetRecorder().StartRecording(movie.info, View(), movie.path,
                                                                            true);
    }

    // The list waits for another day.
    Restart();
    // The restart made a new frame, which does not have the filter from SetUp.
    Frame().installEventFilter(this);
    EXPECT_EQ(Column(CJobTable::Dest),
              QStringList({HomePath("poster.bmp"), HomePath("nowhere/poster.bmp"), HomePath("movie.avi")})
                  .join(", "));
    Click(Dialog(), "Start");
    // The request comes once the list is through, so it marks the end of the run.
    ASSERT_TRUE(WaitUntil([&] { return m_shutdownRequests > 0; }));
    EXPECT_EQ(Statuses(), "Done, Error, Done");
    EXPECT_EQ(Child<QLabel>(Dialog(), "Percent").text(), "100%");
    EXPECT_FALSE(User().HasMessages());
    EXPECT_FALSE(Services().modes.IsRecordingMode());
    EXPECT_EQ(Titles().size(), 1);

    CDib bitmap;
    ASSERT_TRUE(bitmap.Load(HomePath("poster.bmp")));
    ExpectPictureOf(poster, bitmap);
    EXPECT_THAT(ProbeMovie(movie.path, "stream=nb_frames"), ElementsAre("12"));
    const std::vector<CDib> frames = DecodeMovie(movie.path);
    ExpectPictureOf(movie.info.points[0], frames.at(0));
    // The last of 12 frames has index 11 and has to show the second point exactly, as the first
    // frame shows the first.
    ExpectPictureOf(movie.info.points[1], frames.at(11));

    // Double-clicking the failed row does two things: it brings a message that names the .vmw file
    // beside the bitmap, and it sets the job from Error back to Waiting.
    MouseEvent(QTest::MouseDClick, *List().viewport(), CenterOf(1), {});
    EXPECT_THAT(User().TakeMessages(), ElementsAre(HasText("nowhere/poster.vmw")));
    EXPECT_EQ(Statuses(), "Done, Waiting, Done");
}

TEST_F(Jobs, AListFromElsewhereShowsTheFilesItWritesAndAsksBeforeReplacingOtherKinds)
{
    CDib black;
    ASSERT_TRUE(black.Create(32, 24, 24));
    const QString notes = WriteBytes(HomePath("notes.txt"), "Not to be lost.\n");
    // Begins with "BM", the signature of a bitmap file, so looking at two bytes is not enough to
    // tell it from one.
    const QString club = WriteBytes(HomePath("club.bmp"), "BMX club: rides on Sunday.\n");
    const QString bitmap = HomePath("old.bmp");
    ASSERT_TRUE(black.Save(bitmap, 72));
    // Has "RIFF" and "AVI " where an AVI file has them, with spaces in place of the size, so these
    // marks alone prove nothing either.
    const QString story = WriteBytes(HomePath("story.avi"), "RIFF    AVI notes, for the club.\n");
    // A whole frame counts as written, and what is not a bitmap is written again once the user agrees.
    const QString folder = HomePath("frames");
    const QString text = WriteBytes(GetBitmapPath(folder, 1), "Frame one, to be written.\n");
    // The folder now holds a whole frame 0 and a text in place of frame 1, while frame 2 has no
    // file yet.
    ASSERT_TRUE(black.Save(GetBitmapPath(folder, 0), 72));

    MovieJob bitmaps = Movie(folder, 3);
    bitmaps.info.toBitmaps = true;
    CJobList list{{CJobInfo::FromPoster({SampleSnapshot(), notes, 24, 300}, {}),
                   CJobInfo::FromPoster({SampleSnapshot(), club, 24, 300}, {}),
                   CJobInfo::FromPoster({SampleSnapshot(), bitmap, 24, 300}, {}),
                   CJobInfo::FromMovie(Movie(story, 2)), CJobInfo::FromMovie(bitmaps)}};
    // The list file now names a destination that no job writes to. The column has to show the real
    // paths, or the user would start the list without knowing what it replaces.
    for (CJobInfo& job : list.jobs)
        job.dest = "out";
    ASSERT_TRUE(list.Write(HomePath("list.vmj")));
    User().WillChooseFile(HomePath("list.vmj"));
    ChooseMenuItem(CommandId::JobLoadList);
    EXPECT_EQ(Column(CJobTable::Dest), QStringList({notes, club, bitmap, story, folder}).join(", "));

    // Four answers serve five jobs, because old.bmp is a bitmap already and is replaced without a
    // question.
    for (int count = 0; count < 4; ++count)
        User().WillAnswer(Answer::No);
    Click(Dialog(), "Start");
    WaitForStatuses("Error, Error, Done, Error, Error");
    EXPECT_EQ(ReadBytes(notes), "Not to be lost.\n");
    EXPECT_EQ(ReadBytes(club), "BMX club: rides on Sunday.\n");
    EXPECT_EQ(ReadBytes(story), "RIFF    AVI notes, for the club.\n");
    EXPECT_EQ(ReadBytes(text), "Frame one, to be written.\n");
    const std::pair<QString, const char*> strangers[] = {
        {notes, "a bitmap"}, {club, "a bitmap"}, {story, "a movie"}, {text, "a bitmap"}};
    ASSERT_EQ(User().Questions().size(), 4);
    for (int row = 0; const auto& [path, kind] : strangers) {
        EXPECT_THAT(User().Questions()[row].text,
                    HasText(path + " already exists, and is not " + kind + '.'));
        // Skips row 2, the job that went through: the four strangers belong to rows 0, 1, 3 and 4.
        Select(row < 2 ? row : row + 1);
        ChooseMenuItem(CommandId::JobViewError);
        EXPECT_THAT(User().TakeMessages(),
                    ElementsAre(HasText(path + " is not " + kind + ", and was left as it is.")));
        ++row;
    }

    // Once the user agrees, each is written as any other.
    ChooseMenuItem(CommandId::JobFailedToWaiting);
    // The finished job is not run again, so four answers are enough here too.
    for (int count = 0; count < 4; ++count)
        User().WillAnswer(Answer::Yes);
    Click(Dialog(), "Start");
    WaitForStatuses("Done, Done, Done, Done, Done");
    // The questions add up over both runs, four in each.
    EXPECT_EQ(User().Questions().size(), 8);
    CDib written;
    for (const QString& path : {notes, club, text, GetBitmapPath(folder, 2)})
        EXPECT_TRUE(written.Load(path)) << qPrintable(path);
    EXPECT_THAT(DecodeMovie(story), testing::SizeIs(2));
    // Frame 0 is still the black picture, so the job kept the whole frame and did not render it
    // again.
    EXPECT_TRUE(written.Load(GetBitmapPath(folder, 0)) && written == black);
}

TEST_F(Jobs, NonsenseFromAFileFailsItsJobWithAReason)
{
    // Each job gets one bad value. They are all endless, so a job that was started in spite of it
    // would keep running and the wait for five errors would fail.
    CJobList list{
        {EndlessJob(true), EndlessJob(true), EndlessJob(false), EndlessJob(false), EndlessJob(false)}};
    list.jobs[0].recordInfo.bitCount = 7;
    list.jobs[1].recordInfo.frameRate = -1;
    // The movie has 10 frames, so 9 is the last valid end and 10 is just past it.
    list.jobs[2].recordInfo.rangeEnd = 10;
    list.jobs[3].recordInfo.frameRate = 0;
    list.jobs[4].recordInfo.points.clear();
    ASSERT_TRUE(list.Write(HomePath("list.vmj")));
    User().WillChooseFile(HomePath("list.vmj"));
    ChooseMenuItem(CommandId::JobLoadList);
    Click(Dialog(), "Start");
    WaitForStatuses("Error, Error, Error, Error, Error");
    for (int row = 0; row < Queue().GetCount(); ++row) {
        Select(row);
        ChooseMenuItem(CommandId::JobViewError);
        EXPECT_THAT(User().TakeMessages(), ElementsAre(HasText("Job stopped with the following error:\n\n")));
    }
}

TEST_F(Jobs, SkippingGoesOnAndStoppingNeverAsksForAShutdown)
{
    Queue().AddJob(EndlessJob(true));
    Queue().AddJob(EndlessJob(false));
    Select(0);
    // Puts failed and aborted jobs back to Waiting and starts the list. It returns with the first
    // job running and the second still waiting.
    const auto startOver = [&] {
        ChooseMenuItem(CommandId::JobFailedToWaiting);
        Click(Dialog(), "Start");
        WaitForStatuses("In Progress, Waiting");
    };
    const auto expectStopped = [&](const QString& statuses) {
        // Delivers events that are still queued, so that a shutdown request posted on stopping
        // would be counted before the last check.
        QCoreApplication::processEvents();
        EXPECT_EQ(Statuses(), statuses);
        EXPECT_FALSE(Queue().IsRunning());
        EXPECT_FALSE(Services().modes.IsRecordingMode());
    };

    startOver();
    // The first row cannot move up, and a running job can be neither postponed nor deleted.
    EXPECT_EQ(EnabledButtons(), "OK, Move down, Abort, Skip");
    // Abort ends the whole run and leaves the second job waiting, whereas Skip below gives up one
    // job and goes on to the next.
    Click(Dialog(), "Abort");
    expectStopped("Aborted, Waiting");

    startOver();
    Click(Dialog(), "Skip");
    WaitForStatuses("Aborted, In Progress");
    User().WillAnswer(Answer::Yes);
    Execute(CommandId::FileStopRecording);
    expectStopped("Aborted, Aborted");

    startOver();
    // Closing the frame asks while a job runs. No keeps both the window and the job, and Yes
    // aborts the job before the frame closes.
    User().WillAnswer(Answer::No);
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Queue().IsRunning());
    User().WillAnswer(Answer::Yes);
    EXPECT_TRUE(Frame().close());
    expectStopped("Aborted, Waiting");
    EXPECT_EQ(m_shutdownRequests, 0);
}

TEST_F(Jobs, ButtonsAndDraggingEditTheSelectedJob)
{
    for (int count = 0; count < 3; ++count)
        Queue().AddJob(EndlessJob(true));
    Select(0);
    Click(Dialog(), "Move down");
    // The selection moves along with the job, so this postpones Job 1 in its new row.
    Click(Dialog(), "Postpone");
    EXPECT_EQ(Column(CJobTable::Name), "Job 2, Job 1, Job 3");
    EXPECT_EQ(Statuses(), "Waiting, Postponed, Waiting");
    EXPECT_TRUE(Dialog().GetCommandTable().Action(CommandId::JobPostpone)->isChecked());

    // The difference of two centers is one row height. With rows 20 high the drop lands at 50 + 60
    // = 110, well below the last row, and the job goes to the end.
    Drag(*List().viewport(), CenterOf(1), CenterOf(2) + 3 * (CenterOf(1) - CenterOf(0)));
    EXPECT_EQ(EnabledButtons(), "OK, Move up, Postpone, Delete, Start");
    Click(Dialog(), "Move up");
    // Job 1 is moved from the last row to the middle and still selected, so it is the one deleted.
    Click(Dialog(), "Delete");
    EXPECT_EQ(Column(CJobTable::Name), "Job 2, Job 3");

    ChooseMenuItem(CommandId::JobWaitingToPostponed);
    // With each job postponed none is waiting, so Start is disabled.
    EXPECT_EQ(EnabledButtons(), "OK, Move up, Postpone, Delete");
    ChooseMenuItem(CommandId::JobClearList);
    EXPECT_EQ(EnabledButtons(), "OK");
}

TEST_F(Jobs, ShutdownWhenFinishedIsAMarkThatTheSettingKeeps)
{
    // As the menu shows it when it opens.
    const auto marked = [this] {
        return Dialog().GetCommandTable().Action(CommandId::JobShutdownWhenFinished)->isChecked();
    };
    EXPECT_TRUE(marked());
    ChooseMenuItem(CommandId::JobShutdownWhenFinished);
    EXPECT_FALSE(marked());
    // The fallback is the opposite of the expected value, here and below, so a setting that was
    // not written at all would fail too.
    EXPECT_FALSE(CSettings::GetFlag(SettingsSection, "JobShutdown", true));
    Dialog().GetCommandTable().Action(CommandId::JobShutdownWhenFinished)->trigger();
    EXPECT_TRUE(marked());
    EXPECT_TRUE(CSettings::GetFlag(SettingsSection, "JobShutdown", false));
}

}  // namespace
