/*
 * Records movies and bitmap sequences and compares them frame by frame with what the view renders.
 * A job started here opens a view of its own and hands back one outcome. The helpers rely on an
 * order: StartJob, then AfterViewFrame while the job's view is current, then FinishJob, and the
 * comparison last. The later tests let render servers join, hang and die at chosen moments, and
 * hold up the view's signals to make the timing certain.
 */
#include "perform/record/Recorder.h"

#include "net/engine/ServerListener.h"
#include "perform/record/BitmapFolder.h"
#include "perform/record/RecordPlan.h"
#include "tests/support/Threads.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/net/FakeServer.h"
#include "tests/support/net/ServerProcess.h"
#include "tests/support/shell/FrameTest.h"
#include "tests/support/video/Video.h"

#include <QDir>
#include <QLabel>

#include <deque>
#include <semaphore>

using testing::ElementsAre;
using testing::SizeIs;
using Status = RecordOutcome::Status;

namespace {

// Decoded frames can be compared with rendered ones bit for bit only if the compressor loses
// nothing.
const CVideoComprState Lossless{"FFV1 (Lossless)"};

// The range covers the whole flight, 0 to frameCount - 1. Zoom, centre and colors change on the
// way, so that a frame which is lost, doubled or out of place shows in a comparison.
CRecordInfo Flight(int frameCount, QSize size = {32, 24})
{
    CRecordInfo info;
    info.frameCount = frameCount;
    info.rangeEnd = frameCount - 1;
    info.frameRate = 10;
    info.colorCycling = true;
    info.cycleRate = 0.7;
    info.points = {SampleSnapshot(size), SampleSnapshot(size, 40)};
    info.points[1].center.x = -0.75;
    info.points[1].center.y = 0.1;
    return info;
}

class Recorder : public CFrameTest {
protected:
    void SetUp() override { Start(); }

    CRecorder& Get() const { return *Frame().findChild<CRecorder*>(); }
    CServerList& Servers() const { return Services().host.GetServers(); }

    void StartJob(const MovieJob& job)
    {
        m_outcomes.clear();
        Get().StartUnattended(job, [this](const RecordOutcome& outcome) {
            EXPECT_FALSE(Get().IsRecording());
            m_outcomes.push_back(outcome);
        });
    }

    /// The job ends once, and takes its view and the recording mode with it.
    RecordOutcome FinishJob()
    {
        // The job's own view adds a second title, so a count of 1 means that it has closed. If the
        // wait runs out without an outcome, at() throws below.
        EXPECT_TRUE(WaitUntil([&] { return !m_outcomes.empty() && Titles().size() == 1; }));
        EXPECT_THAT(m_outcomes, SizeIs(1));
        EXPECT_TRUE(View().isEnabled());
        return m_outcomes.at(0);
    }

    /// Calls `action` as the recorded view finishes its nth frame, once that has been written.
    void AfterViewFrame(int n, const std::function<void()>& action)
    {
        // Slots run in the order of their connection, so the recorder, connected when the job
        // started, has dealt with the frame before the action runs. View() must already be the
        // recorded view here; as context object it also ends the connection when it is destroyed.
        // The count goes on below zero, so the action runs once.
        QObject::connect(&View(), &CVelmorinView::FrameRendered, &View(), [n, action]() mutable {
            if (--n == 0)
                action();
        });
    }

    /// Compares the movie with its frames as the view renders them one by one, but for those that a server
    /// made up.
    void ExpectMovieOf(const CRecordInfo& info, const std::map<int, const CDib*>& madeUp = {})
    {
        // Renders in the view that remains after the job's own has closed. Movie frame 0 is frame
        // rangeStart of the flight, and the snapshot is carried along from frame to frame as the
        // plan moves it.
        const std::vector<CDib> frames = DecodeMovie(m_path);
        ASSERT_EQ(std::ssize(frames), info.rangeEnd - info.rangeStart + 1);
        const CRecordPlan plan(info);
        CSnapshot snapshot = info.points.front();
        for (int frame = info.rangeStart; frame <= info.rangeEnd; ++frame) {
            plan.MoveToFrame(frame, snapshot);
            View().SetSnapshot(snapshot);
            WaitForRenders();
            const auto found = madeUp.find(frame);
            const CDib& expected = found != madeUp.end() ? *found->second : View().GetEngine().GetFrame();
            EXPECT_TRUE(frames[frame - info.rangeStart] == expected) << frame;
        }
    }

    const QString m_path = HomePath("movie.avi");
    const QString m_temporaryFolder = HomePath("movie {bitmaps}");
    std::vector<RecordOutcome> m_outcomes;
};

}  // namespace

TEST_F(Recorder, JobRecordsItsRangeWithoutAWordAndAtTheWidthThatFramesHave)
{
    CRecordInfo info = Flight(10, {33, 24});
    info.rangeStart = 2;
    info.rangeEnd = 7;
    int percent = 0;
    QObject::connect(&Get(), &CRecorder::ProgressChanged, [&](int value) { percent = value; });
    StartJob({info, Lossless, m_path, {}});
    EXPECT_FALSE(Get().GetStatusDlg().isVisible());
    EXPECT_EQ(FinishJob().status, Status::Done);
    // Progress goes by the place in the whole flight: the range ends with frame 7, the eighth of
    // 10. The label counts 8 as well, and 8 frames at 10 per second are 0.8 seconds, shown as 1.
    EXPECT_EQ(percent, 80);
    EXPECT_EQ(Child<QLabel>(Get().GetStatusDlg(), "Recorded").text(), "0:00:01 (8)");
    EXPECT_TRUE(View().GetRecordInfo().points.empty());

    // The width of 33 was recorded as 32. The comparison starts from the first point's snapshot,
    // so changing that one is enough.
    info.points.front().imgSize = {32, 24};
    ExpectMovieOf(info);
}

TEST_F(Recorder, JobThatCannotStartOrCompleteItsFileIsAnErrorWithAText)
{
    CRecordInfo toBitmaps = Flight(3);
    toBitmaps.toBitmaps = true;
    CRecordInfo huge = Flight(3, {2'000'000, 2'000'000});
    huge.toBitmaps = true;
    // In turn: no frames, a compressor that does not exist, a folder below a plain file, and an
    // image of 4 million million pixels.
    const std::pair<MovieJob, const char*> cases[] = {
        {{Flight(0), Lossless, m_path, {}}, "Invalid record duration."},
        {{Flight(3), {"Gone"}, m_path, {}},
         "Can't add AVI Compressor filter.\nThe compressor Gone is not installed."},
        {{toBitmaps, {}, WriteBytes(HomePath("file"), "") + "/frames", {}}, "Can't create bitmap folder."},
        {{huge, {}, HomePath("frames"), {}}, "Can't create frame."},
    };
    for (const auto& [job, text] : cases) {
        StartJob(job);
        EXPECT_EQ(FinishJob().errorText, text);
    }

    // The first writes every frame at once, the second holds them back until the end. Neither takes the old
    // movie with it.
    WriteBytes(m_path, "old");
    for (const auto& [compressor, text] :
         {std::pair{Lossless, "Can't add frame."}, {{"H.264"}, "Can't stop graph."}}) {
        StartJob({Flight(3), compressor, m_path, {}});
        // Set after the start, so that the job gets as far as its frames before a write fails. The
        // limit is the 3 bytes of the old movie, and it is lifted at the end of each pass.
        const CFullDisk full(QFileInfo(m_path).size());
        const RecordOutcome outcome = FinishJob();
        EXPECT_EQ(outcome.status, Status::Error);
        EXPECT_EQ(outcome.errorText, text + QString("\nFile too large."));
        EXPECT_EQ(ReadBytes(m_path), "old");
    }
    {
        // A frame needs 32 x 24 x 3 = 2304 bytes besides its headers, so the first bitmap already
        // breaks the limit.
        const CFullDisk full(1000);
        StartJob({toBitmaps, {}, HomePath("full"), {}});
        EXPECT_EQ(FinishJob().errorText,
                  "Can't write " + HomePath("full/00000000.bmp") + ".\nFile too large");
    }

    // An uncompressed movie that no disk could hold does not begin.
    StartJob({Flight(2'000'000'000), {"Full Frames (Uncompressed)"}, m_path, {}});
    // 2304 bytes times 2,000,000,000 frames are about 4.6 million million bytes, hence a figure
    // that begins with 4.
    EXPECT_THAT(
        FinishJob().errorText.toStdString(),
        testing::StartsWith("There is not enough room on the disk for this movie beside the one that it "
                            "replaces.\nIt needs 4"));
    EXPECT_EQ(ReadBytes(m_path), "old");
    EXPECT_THAT(QDir(HomePath()).entryList({".*"}, QDir::Files | QDir::Hidden), ElementsAre());
}

TEST_F(Recorder, OddWidthIsForcedEvenWithTheUsersLeaveBeforeTheOutputIsChosen)
{
    CRecordInfo info = Flight(3, {33, 24});
    info.toBitmaps = true;
    User().WillAnswer(Answer::Cancel);
    EXPECT_FALSE(Get().Record(info, View(), false));

    // Nothing more is asked once the recording runs. A new folder is made with its parents.
    const QString folder = HomePath("new/deeper");
    User().WillAnswer(Answer::Ok);
    User().WillChooseFolder(folder);
    ASSERT_TRUE(Get().Record(info, View(), false));
    EXPECT_TRUE(WaitUntil([&] { return !Get().IsRecording(); }));
    // One question from each call of Record. The first was cancelled and went no further.
    ASSERT_THAT(User().Questions(), SizeIs(2));
    EXPECT_EQ(User().Questions()[0].text,
              "SSE2 doesn't support odd image widths.\nForcing image width to an even number.");
    EXPECT_THAT(User().TakeMessages(), ElementsAre());
    CDib frame;
    ASSERT_TRUE(frame.Load(GetBitmapPath(folder, 2)));
    EXPECT_EQ(frame.GetSize(), QSize(32, 24));
}

TEST_F(Recorder, ClosingTheViewOrTheProgramAsksAndKeepsWhatWasRecorded)
{
    StartJob({Flight(1000), Lossless, m_path, {}});
    int confirmed = 0;
    QObject::connect(&Get(), &CRecorder::StopConfirmed, [&] { ++confirmed; });
    // A flight of 1000 frames is still running at the third. No must leave it recording for both
    // ways of closing, and the stop command with Yes then ends it with the three frames written so
    // far.
    AfterViewFrame(3, [&] {
        User().WillAnswer(Answer::No);
        EXPECT_FALSE(Documents().Close(View()));
        User().WillAnswer(Answer::No);
        EXPECT_FALSE(Frame().close());
        EXPECT_EQ(confirmed, 0);
        User().WillAnswer(Answer::Yes);
        Execute(CommandId::FileStopRecording);
    });
    EXPECT_EQ(FinishJob().status, Status::Aborted);
    EXPECT_EQ(confirmed, 1);
    EXPECT_THAT(DecodeMovie(m_path), SizeIs(3));
}

TEST_F(Recorder, ContinuedBitmapsEqualThoseOfAnUnbrokenRecording)
{
    CRecordInfo info = Flight(8);
    info.toBitmaps = true;
    const QString whole = HomePath("whole");
    const QString broken = HomePath("broken");
    const auto record = [&](const QString& folder, std::initializer_list<Answer> answers) {
        for (const Answer answer : answers)
            User().WillAnswer(answer);
        const bool started = Get().StartRecording(info, View(), folder, false);
        // Breaks off just the first recording into this folder, after frames 0 to 3. The view and
        // the connection outlive it, but the count has then passed zero and stops no later
        // recording.
        if (folder == broken && answers.size() == 0)
            AfterViewFrame(4, [&] { Get().StopRecording(); });
        EXPECT_TRUE(WaitUntil([&] { return !Get().IsRecording(); }));
        return started;
    };
    EXPECT_TRUE(record(whole, {}));
    EXPECT_TRUE(record(broken, {}));
    EXPECT_THAT(GetNumberedFiles(broken, ".bmp"), ElementsAre(0, 1, 2, 3));
    // Only a whole frame of this size counts as written.
    CDib black;
    // A black frame of the right size is taken as written, though the flight shows something else
    // there. That it is still black after continuing proves that it was skipped.
    ASSERT_TRUE(black.Create(32, 24, 24) && black.Save(GetBitmapPath(broken, 0), 72));
    const QByteArray kept = ReadBytes(GetBitmapPath(broken, 0));
    QFile::remove(GetBitmapPath(broken, 1));
    // Begins with the letters BM, as a bitmap file does, so a look at the signature alone would
    // accept it.
    WriteBytes(GetBitmapPath(broken, 2), "BMX club: rides on Sunday.\n");
    WriteBytes(GetBitmapPath(broken, 3), ReadBytes(GetBitmapPath(broken, 3)).chopped(1));
    // 24 x 32 pixels take as many bytes as 32 x 24, so the dimensions have to give this file away.
    ASSERT_TRUE(black.Create(24, 32, 24) && black.Save(GetBitmapPath(broken, 5), 72));

    // Cancel gives up, Yes continues, and No leads to a second question, whose Yes records afresh,
    // as the end of the test shows.
    EXPECT_FALSE(record(broken, {Answer::Cancel}));
    EXPECT_FALSE(record(broken, {Answer::No, Answer::No}));
    EXPECT_TRUE(record(broken, {Answer::Yes}));
    EXPECT_EQ(ReadBytes(GetBitmapPath(broken, 0)), kept);
    for (int frame = 1; frame < info.frameCount; ++frame)
        EXPECT_EQ(ReadBytes(GetBitmapPath(broken, frame)), ReadBytes(GetBitmapPath(whole, frame))) << frame;

    EXPECT_FALSE(record(broken, {Answer::Yes}));
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Recording is complete."));
    EXPECT_TRUE(record(broken, {Answer::No, Answer::Yes}));
    EXPECT_EQ(ReadBytes(GetBitmapPath(broken, 0)), ReadBytes(GetBitmapPath(whole, 0)));
}

TEST_F(Recorder, SharedMovieHasEveryFrameInOrderThoughServersComeAndGo)
{
    CServerProcess steady({"--threads", "1", "--name", "steady"});
    CServerProcess doomed({"--threads", "1", "--name", "doomed"});
    CServerListener listener(Servers());
    Servers().SetNetwork(0, "127.0.0.1");
    ASSERT_TRUE(listener.ListenForServers(true));
    std::optional<CServerProcess> late;
    std::map<QString, int> rendered;
    QObject::connect(&Servers(), &CServerList::FrameRendered, &listener,
                     [&](CServer& server) { ++rendered[server.GetIdentity().hostName]; });

    // The first frames go straight into the file. The view's news is then held up, so that it can't finish
    // the movie before the servers have had their turns.
    const CRecordInfo info = Flight(40);
    StartJob({info, Lossless, m_path, {}});
    CVelmorinView& view = View();
    AfterViewFrame(3, [&] { view.blockSignals(true); });
    // The view has finished another frame, but the recorder has not heard of it.
    ASSERT_TRUE(WaitUntil([&] { return view.signalsBlocked() && !view.IsRendering(); }));

    const CServer* lost = doomed.ConnectTo(Servers());
    ASSERT_TRUE(lost);
    doomed.Freeze();
    // Frozen with two frames in hand, the server is still listed and keeps them until it is
    // killed.
    ASSERT_TRUE(WaitUntil([&] { return lost->GetPending().size() == 2; }));
    ASSERT_TRUE(steady.ConnectTo(Servers()));
    ASSERT_TRUE(WaitUntil([&] { return rendered["STEADY"] > 3; }));
    // Leaves frames over for the late server, which connects by itself through the listener.
    steady.Freeze();
    late.emplace(QStringList{"--connect", "127.0.0.1", "--port", QString::number(listener.GetPort()),
                             "--name", "late"});
    ASSERT_TRUE(WaitUntil([&] { return Servers().GetListed().size() == 3; }));
    doomed.Kill();
    // The two frames of the killed server have to be given out again, or the movie would have
    // gaps.
    ASSERT_TRUE(WaitUntil([&] { return rendered["LATE"] > 1 && Servers().GetListed().size() == 2; }));
    // Frames that come before their turn wait here as bitmaps. The folder goes when the movie is
    // done.
    EXPECT_TRUE(QDir(m_temporaryFolder).exists());
    steady.Kill();
    view.blockSignals(false);
    // A blocked signal is lost, not delayed, so the news is given by hand.
    emit view.FrameRendered();

    EXPECT_EQ(FinishJob().status, Status::Done);
    EXPECT_FALSE(QDir(m_temporaryFolder).exists());
    ExpectMovieOf(info);
}

TEST_F(Recorder, IdleViewTakesOverFromTheLastServer)
{
    CServerProcess server;
    ASSERT_TRUE(server.ConnectTo(Servers()));
    server.Freeze();
    const CRecordInfo info = Flight(5);
    StartJob({info, Lossless, m_path, {}});
    AfterViewFrame(3, [&] {
        // The server holds two of the five frames, so the view runs out of work after three. The
        // loss of the server has to set it going again.
        EXPECT_FALSE(View().IsRendering());
        server.Kill();
    });
    EXPECT_EQ(FinishJob().status, Status::Done);
    ExpectMovieOf(info);
}

TEST_F(Recorder, IdleViewRendersWhatHangingServersHoldAndTheFirstCopyCounts)
{
    // Each server takes two frames and answers each only when the test lets it, with an image of its own.
    CDib madeUp;
    ASSERT_TRUE(madeUp.Create(32, 24, 24));
    std::ranges::fill(madeUp.GetBits(), 0x5A);
    // A deque, because semaphores can be neither moved nor copied, which a growing vector would
    // need. The index is the frame number.
    std::deque<std::binary_semaphore> answers;
    for (int frame = 0; frame < 6; ++frame)
        answers.emplace_back(0);
    const auto script = [&](CPeer& peer) {
        peer.Introduce();
        std::vector<JobFields> jobs;
        while (jobs.size() < 2) {
            const std::optional<Packet> job = peer.Await(PacketType::FrameJob);
            if (!job)
                return;
            jobs.push_back(*job->GetFields<JobFields>());
        }
        for (const JobFields& job : jobs) {
            if (!answers.at(job.value).try_acquire_for(std::chrono::minutes(1)))
                return;
            const FrameResultFields result{job.id, job.value, 1, 32, 24, 24, 0, 32 * 3 * 24};
            peer.Write(PacketBytes(6, BytesOf(result).toByteArray() + QByteArray(32 * 3 * 24, 0x5A)));
        }
    };
    const CFakeServer fakes[] = {CFakeServer(script), CFakeServer(script)};
    // Before the servers go, which wait for their scripts.
    const auto answerAll = qScopeGuard([&] {
        for (std::binary_semaphore& answer : answers)
            answer.release();
    });
    CServer* first = fakes[0].ConnectTo(Servers());
    CServer* second = fakes[1].ConnectTo(Servers());
    ASSERT_TRUE(first && second);

    // The view renders 0 and 5, waits in vain, and then takes over 1 to 4, one by one.
    const CRecordInfo info = Flight(6);
    StartJob({info, Lossless, m_path, {}});
    CVelmorinView& view = View();
    const CRecordPlan plan(info);
    // Moves a copy of the view's present snapshot to the frame asked for. If that changes nothing
    // and the view is at rest, the view shows that frame.
    const auto hasRendered = [&](int frame) {
        CSnapshot snapshot = view.GetSnapshot();
        plan.MoveToFrame(frame, snapshot);
        return !view.IsRendering() && snapshot == view.GetSnapshot();
    };
    const auto holds = [](const CServer* server, int frame) {
        return std::ranges::find(server->GetPending(), PendingWork{frame}) != server->GetPending().end();
    };
    // Its news is held up, so that a server can be quicker.
    const auto passOn = [&] {
        view.blockSignals(false);
        emit view.FrameRendered();
        view.blockSignals(true);
    };
    AfterViewFrame(2, [&] {
        EXPECT_THAT(first->GetPending(), ElementsAre(PendingWork{1}, PendingWork{2}));
        EXPECT_THAT(second->GetPending(), ElementsAre(PendingWork{3}, PendingWork{4}));
        view.blockSignals(true);
    });
    ASSERT_TRUE(WaitUntil([&] { return hasRendered(1); }));

    // The server's copy of 1 comes first, and the view goes on to 2.
    answers[1].release();
    // The view's own copy of 1 is finished but unreported, so the server's counts and the view's
    // is dropped.
    ASSERT_TRUE(WaitUntil([&] { return !holds(first, 1) && hasRendered(2); }));
    passOn();
    // The server's copy of 2 comes late.
    answers[2].release();
    ASSERT_TRUE(WaitUntil([&] { return !holds(first, 2) && hasRendered(3); }));
    // The late copy of 2 has left the server's list, yet it neither ends the recording nor
    // replaces the view's frame. The comparison at the end, which excepts frame 1 alone, would
    // show its made-up image.
    ASSERT_TRUE(Get().IsRecording());
    passOn();
    ASSERT_TRUE(WaitUntil([&] { return hasRendered(4); }));
    passOn();
    view.blockSignals(false);

    EXPECT_EQ(FinishJob().status, Status::Done);
    // Servers also share in rendering a view's image, so these two must go before the comparison
    // renders.
    Servers().DropServer(*first);
    Servers().DropServer(*second);
    ExpectMovieOf(info, {{1, &madeUp}});
}

TEST_F(Recorder, AFeedThatCannotStartEndsTheJobWithItsTextAndLeavesNothing)
{
    const CServerProcess server({"--threads", "1"});
    ASSERT_TRUE(server.ConnectTo(Servers()));
    // The job's view gets the threads of its engine, the feed none.
    const CThreadShortage shortage(View().GetEngine().GetThreadCount() + 1);
    // The server is connected and the open view is running already, so the shortage strikes what
    // the job starts.
    StartJob({Flight(10), Lossless, m_path, {}});
    const RecordOutcome outcome = FinishJob();
    EXPECT_EQ(outcome.status, Status::Error);
    EXPECT_EQ(outcome.errorText, "Can't launch bitmap thread.");
    EXPECT_FALSE(QFile::exists(m_path));
    EXPECT_FALSE(QDir(m_temporaryFolder).exists());
}
