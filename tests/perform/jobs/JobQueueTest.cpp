/*
 * Tests the job queue with the fixture as its runner: StartJob only stores the end handler, and a
 * job lasts until End calls it. The next job starts later, from the event loop, so a test waits
 * for a handler before it ends another job. Queues are compared as short strings of ids and status
 * letters, and a second queue opened on the same file shows what has reached the disk. Later tests
 * build that file byte by byte.
 */
#include "perform/jobs/JobQueue.h"

#include "perform/jobs/JobRunner.h"
#include "platform/Archive.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"

#include <QDateTime>
#include <QDir>

using enum JobStatus;
using testing::ElementsAre;
using Outcome = RecordOutcome::Status;

namespace {

CJobInfo PosterJob(const QString& path = "/out/p.bmp")
{
    return CJobInfo::FromPoster({SampleSnapshot(), path, 24, 300}, "Doc");
}

/// Jobs last until the test ends them.
class JobQueue : public testing::Test, public IJobRunner {
protected:
    JobQueue()
    {
        m_queue.Open(m_path);
        QObject::connect(&m_queue, &CJobQueue::RunCompleted, [this] { ++m_completedRuns; });
    }

    bool ConfirmStop() override { return m_consent; }
    void StopJob() override { End({Outcome::Aborted}); }
    void StartJob(const CJobInfo& job, EndHandler onEnd) override
    {
        // A handler still stored here would mean that two jobs run at once.
        EXPECT_FALSE(m_onEnd);
        m_onEnd = std::move(onEnd);
        // The job's dest is the last part of its path, so "/fails" ends up here. It ends before
        // StartJob has returned, which the queue must cope with.
        if (job.dest == "fails")
            End({Outcome::Error, "At the start."});
    }

    // The member is emptied before the handler is called, so a job started from within the handler
    // can store its own without tripping the check in StartJob or being wiped afterwards.
    void End(const RecordOutcome& outcome) { std::exchange(m_onEnd, nullptr)(outcome); }
    void WaitForJob()
    {
        ASSERT_TRUE(WaitUntil([&] { return m_onEnd != nullptr; }));
    }
    void Add(int count)
    {
        while (count-- > 0)
            m_queue.AddJob(PosterJob());
    }

    /// Each job's id and the initial of its status.
    static std::string Describe(const CJobQueue& queue)
    {
        QStringList jobs;
        // The letter is picked by the numeric value of the status, so the string must follow the
        // order of JobStatus: Error is 4 and gives E. GetJob returns null past the last job, which
        // ends the loop.
        for (int index = 0; const CJobInfo* job = queue.GetJob(index); ++index)
            jobs += QString::number(job->id) + "WPIAED"[int(job->status)];
        return jobs.join(' ').toStdString();
    }
    std::string Jobs() const { return Describe(m_queue); }

    /// What the next start of the program finds, if this one dies now.
    std::string JobsAfterCrash()
    {
        // The second queue reads the file while the first is still open and has had no chance to
        // save on closing. A job stored as running is read back as aborted: 2I becomes 2A.
        CJobQueue next(*this);
        next.Open(m_path);
        return Describe(next);
    }

    const QString m_path = HomePath("data/Velmorin.vmj");
    CJobQueue m_queue{*this};
    EndHandler m_onEnd;
    bool m_consent = true;
    int m_completedRuns = 0;
};

TEST_F(JobQueue, AJobsEndAffectsOnlyThatJobAndIsOnDiskAtOnce)
{
    m_queue.AddJob(PosterJob("/fails"));
    Add(4);
    // Indexes count from 0, so this postpones job 3. Job 1 fails while starting and the run goes
    // straight on to job 2. Later it passes over 3, finishes 4, and ends when 5 is skipped, which
    // counts as aborted.
    m_queue.TogglePostponed(2);
    m_queue.SetRunning(true);
    WaitForJob();
    EXPECT_EQ(Jobs(), "1E 2I 3P 4W 5W");
    EXPECT_EQ(JobsAfterCrash(), "1E 2A 3P 4W 5W");
    EXPECT_EQ(m_queue.GetJob(0)->errorText, "At the start.");

    End({Outcome::Error, "On the way."});
    EXPECT_EQ(Jobs(), "1E 2E 3P 4W 5W");
    WaitForJob();
    End({Outcome::Done});
    WaitForJob();
    m_queue.SkipJob();
    ASSERT_TRUE(WaitUntil([&] { return !m_queue.IsRunning(); }));
    EXPECT_EQ(JobsAfterCrash(), "1E 2E 3P 4D 5A");
    EXPECT_EQ(m_completedRuns, 1);

    // Putting job 2 back to waiting lets a new run take it, and by then its old error text and end
    // time must be gone.
    m_queue.ToggleWaiting(1);
    m_queue.SetRunning(true);
    WaitForJob();
    EXPECT_EQ(m_queue.GetJob(1)->errorText, "");
    EXPECT_EQ(m_queue.GetJob(1)->endTime, 0);
}

TEST_F(JobQueue, ARunThatIsRefusedOrStoppedStartsNothingMore)
{
    Add(3);
    // Consent is needed to start a run as well, not just to stop one.
    m_consent = false;
    m_queue.SetRunning(true);
    EXPECT_FALSE(m_queue.IsRunning());

    m_consent = true;
    // The first round stops during job 1, which is aborted. The second starts with job 2 and stops
    // after its end but before job 3 has begun; processing events then gives a start that is still
    // queued its chance to show up. Neither run counts as completed.
    for (const bool betweenJobs : {false, true}) {
        m_queue.SetRunning(true);
        WaitForJob();
        if (betweenJobs)
            End({Outcome::Done});
        m_queue.SetRunning(false);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(Jobs(), "1A 2D 3W");
    EXPECT_EQ(m_completedRuns, 0);
}

TEST_F(JobQueue, NoEditLosesTheRunningJob)
{
    Add(2);
    m_queue.SetRunning(true);
    WaitForJob();
    ASSERT_TRUE(m_queue.Save(HomePath("other.vmj")));
    // The running job can be neither deleted, postponed nor set to waiting. It can be moved: the
    // target 2 means behind the second job, which is index 1 once the job has left its old place.
    m_queue.DeleteJob(0);
    m_queue.TogglePostponed(0);
    m_queue.ToggleWaiting(0);
    EXPECT_EQ(m_queue.MoveJob(0, 2), 1);
    EXPECT_EQ(Jobs(), "2W 1I");
    m_queue.Clear();
    EXPECT_EQ(Jobs(), "1I");
    // Loading keeps the running job in front of the loaded ones. The file was saved while job 1
    // ran, so its copy comes in as aborted, and two jobs now share the id 1.
    ASSERT_TRUE(m_queue.Load(HomePath("other.vmj")));
    End({Outcome::Done});
    WaitForJob();
    EXPECT_EQ(Jobs(), "1D 1A 2I");
}

TEST_F(JobQueue, DeletingTheLastJobStartsTheNumbersAgainButClearingDoesNot)
{
    Add(2);
    m_queue.Clear();
    EXPECT_EQ(JobsAfterCrash(), "");
    Add(1);
    // Two jobs were numbered before the clearing, so this is the third. Deleting the last job, by
    // hand or with the done ones, sets the count back to 1.
    EXPECT_EQ(m_queue.GetJob(0)->name, "Job 3");
    m_queue.DeleteJob(0);
    Add(2);
    m_queue.ChangeAll(Waiting, Done);
    EXPECT_EQ(Jobs(), "1D 2D");
    m_queue.DeleteDoneJobs();
    Add(1);
    EXPECT_EQ(Jobs(), "1W");
}

TEST_F(JobQueue, AFullDiskIsReportedOnceAndNeverDuringARun)
{
    Add(1);
    {
        const CFullDisk fullDisk;
        m_queue.SetRunning(true);
        WaitForJob();
        End({Outcome::Done});
        ASSERT_TRUE(WaitUntil([&] { return !m_queue.IsRunning(); }));
        EXPECT_FALSE(User().HasMessages());
    }
    // The failed save left the old state on disk and was not reported. Closing writes again, now
    // that there is room, and so the finished job is not lost.
    EXPECT_EQ(JobsAfterCrash(), "1W");
    m_queue.Close();
    EXPECT_EQ(JobsAfterCrash(), "1D");

    const CFullDisk fullDisk;
    // Both additions fail to save, but only one message appears.
    Add(2);
    EXPECT_THAT(User().TakeMessages(), ElementsAre(HasText("Velmorin.vmj")));
}

/// A list of one poster job, put together by hand.
struct ListBytes {
    QByteArray head = QByteArray("VmcJ").toHex() + "01000000 0100";
    QByteArray version = "01000000";
    // A time led by 0a000080 takes eight bytes, low half first: 05000000 and 01000000 make
    // 0x100000005.
    QByteArray start = "0a000080 0500000001000000";
    QByteArray status = "04000000";
    QByteArray counter = "09000000";

    QByteArray Join() const
    {
        CJobInfo job = PosterJob();
        const QByteArray settings = CArchive::StoreBytes([&](CArchive& ar) {
            job.recordInfo.Serialize(ar);
            job.comprState.Serialize(ar);
        });
        // Each text is a length byte and its characters, so 022f70 is "/p". QByteArray::fromHex
        // skips the blanks between the groups. The settings are stored by the program's own code,
        // so the test fixes the bytes around them but not theirs.
        return QByteArray::fromHex(head + version + "022f70 016e 0173 0170" + start +
                                   "0a000080 0600000000000000" + status + "07000000 0165" + settings.toHex() +
                                   counter);
    }
};

TEST_F(JobQueue, ReadsAndWritesTheFileFormat)
{
    CJobInfo expected = PosterJob("/p");
    expected.name = "n";
    expected.source = "s";
    expected.startTime = 0x100000005;
    expected.endTime = 6;
    expected.status = Error;
    expected.id = 7;
    expected.errorText = "e";
    ASSERT_TRUE(m_queue.Load(WriteBytes(HomePath("a.vmj"), ListBytes().Join())));
    EXPECT_TRUE(*m_queue.GetJob(0) == expected);
    // Loading another file also writes the list to the queue's own file, with the same bytes.
    EXPECT_EQ(ReadBytes(m_path), ListBytes().Join());

    // A time can also take just four bytes, which are signed: feffffff is -2.
    ASSERT_TRUE(m_queue.Load(WriteBytes(HomePath("a.vmj"), ListBytes{.start = "feffffff"}.Join())));
    EXPECT_EQ(m_queue.GetJob(0)->startTime, -2);
}

TEST_F(JobQueue, ADamagedListChangesNothingAndIsNeverDeleted)
{
    Add(2);
    // Each list is wrong in one place, such as another tag, a status of 6 where Done, the highest,
    // is 5, or a counter cut to two of its four bytes.
    const QByteArray damaged[] = {
        ListBytes{.head = "566d634b 01000000 0100"}.Join(),
        ListBytes{.head = "566d634a 02000000 0100"}.Join(),
        ListBytes{.head = "566d634a 01000000 ffff ffffff7f"}.Join(),
        ListBytes{.version = "02000000"}.Join(),
        ListBytes{.status = "06000000"}.Join(),
        ListBytes{.status = "ffffffff"}.Join(),
        ListBytes{.counter = "0900"}.Join(),
    };
    for (const QByteArray& bytes : damaged) {
        EXPECT_FALSE(m_queue.Load(WriteBytes(m_path, bytes)));
        EXPECT_EQ(Jobs(), "1W 2W");
        // Opening the damaged file gives an empty queue and a second message, after the one from
        // Load. It also moves the file aside, so the next round can write a new one.
        EXPECT_EQ(JobsAfterCrash(), "");
        EXPECT_THAT(User().TakeMessages(), ElementsAre(HasText("Velmorin.vmj"), HasText("Velmorin.vmj")));
    }
    // The first damaged file is still the one named ".bad". The number of files shows that the
    // later ones were kept beside it under other names.
    EXPECT_EQ(ReadBytes(m_path + ".bad"), damaged[0]);
    EXPECT_EQ(QDir(HomePath("data")).entryList(QDir::Files).size(), std::ssize(damaged));
}

TEST(JobTime, IsTheLocalTimeOnATwelveHourClock)
{
    // The time is built from local hours and minutes, so the expected texts hold in any time zone.
    // Zero and a value beyond the range of dates both give a dash.
    const auto at = [](int hour, int minute) {
        return FormatJobTime(QDateTime({2020, 1, 15}, {hour, minute}).toSecsSinceEpoch());
    };
    EXPECT_THAT((QStringList{at(0, 5), at(12, 0), at(15, 7), FormatJobTime(0), FormatJobTime(INT64_MAX)}),
                ElementsAre("12:05a", "12:00p", "3:07p", "-", "-"));
}

}  // namespace
