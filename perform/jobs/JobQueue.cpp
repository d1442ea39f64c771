/*
 * Keeps a list of jobs, stores it after each edit, and runs the waiting jobs one at a time through
 * the runner. A run goes round by way of the event loop: the timer calls StartNextJob, which marks
 * the first waiting job InProgress and hands it over; the end handler calls FinishJob, which
 * starts the timer again as long as m_running holds. Edits go through OnListChanged, which tells
 * the views and then writes the file. The job under way is found by its status and not by a kept
 * index, so the list may be edited meanwhile.
 */
#include "perform/jobs/JobQueue.h"

#include "avi/AviFile.h"
#include "core/image/Dib.h"
#include "perform/jobs/JobRunner.h"
#include "perform/record/BitmapFolder.h"
#include "platform/Folders.h"
#include "platform/Prompts.h"
#include "platform/QuietPrompts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <utility>

using enum JobStatus;

namespace {

/// Whichever program was running such a job is not running it now.
void AbortLeftovers(CJobList& list)
{
    // A job left InProgress would make StartNextJob return at once, waiting for an end that never
    // comes.
    for (CJobInfo& job : list.jobs) {
        if (job.status == InProgress)
            job.status = Aborted;
    }
}

// Store writes to the same path later, so the unreadable file must first get out of its way. If
// "a.vmj.bad" is taken, the name becomes "a.vmj.bad2", and so on.
void RenameAside(const QString& path)
{
    QString aside = path + ".bad";
    for (int number = 2; QFileInfo::exists(aside); ++number)
        aside = path + ".bad" + QString::number(number);
    QFile::rename(path, aside);
}

/// What a job makes.
QString KindOfOutput(const CJobInfo& job)
{
    return job.IsPoster() || job.recordInfo.toBitmaps ? CJobQueue::tr("a bitmap") : CJobQueue::tr("a movie");
}

/// The first file that the job would write over although it is not of the job's kind, such as one that a
/// list from elsewhere points at; empty when there is none. A file that can't be read may be anything. A
/// movie's bitmaps are written over the numbered files of its range that are not whole frames.
QString FindStrangeFile(const CJobInfo& job)
{
    if (!job.IsPoster() && job.recordInfo.toBitmaps) {
        const std::set<int> numbers = GetNumberedFiles(job.destPath, BitmapExtension);
        // Only numbers within the range count: with files 3, 7 and 12 and a range of 5 to 10, the
        // loop looks at 7 alone.
        for (auto number = numbers.lower_bound(job.recordInfo.rangeStart);
             number != numbers.end() && *number <= job.recordInfo.rangeEnd; ++number) {
            const QString path = GetBitmapPath(job.destPath, *number);
            if (QFileInfo::exists(path) && !IsBmpFile(path))
                return path;
        }
        return {};
    }
    if (!QFileInfo(job.destPath).isFile())
        return {};
    return (job.IsPoster() ? IsBmpFile(job.destPath) : IsAviFile(job.destPath)) ? QString() : job.destPath;
}

JobStatus ToJobStatus(RecordOutcome::Status status)
{
    return status == RecordOutcome::Status::Done    ? Done
           : status == RecordOutcome::Status::Error ? Error
                                                    : Aborted;
}

}  // namespace

CJobQueue::CJobQueue(IJobRunner& runner)
    : m_runner(runner)
{
    // With no interval set, the timer fires once control is back in the event loop, so a runner
    // that ends its job within StartJob does not nest one job inside another.
    m_nextJob.setSingleShot(true);
    m_nextJob.callOnTimeout(this, &CJobQueue::StartNextJob);
}

void CJobQueue::Open(const QString& path)
{
    m_path = path;
    if (QFileInfo::exists(path) && !m_list.Read(path))
        RenameAside(path);
    AbortLeftovers(m_list);
    emit Changed();
}

void CJobQueue::Close()
{
    // The flag is cleared first because Store silences its prompts while it is set, and this last
    // failure is to be seen.
    if (std::exchange(m_storeFailed, false))
        Store();
}

const CJobInfo* CJobQueue::GetJob(int index) const
{
    return index >= 0 && index < GetCount() ? &m_list.jobs[index] : nullptr;
}

std::optional<int> CJobQueue::FindFirst(JobStatus status) const
{
    const auto job = std::ranges::find(m_list.jobs, status, &CJobInfo::status);
    return job == m_list.jobs.end() ? std::nullopt : std::optional<int>(job - m_list.jobs.begin());
}

bool CJobQueue::CanEdit(int index) const
{
    const CJobInfo* job = GetJob(index);
    return job && job->status != InProgress;
}

void CJobQueue::AddJob(CJobInfo job)
{
    // Ids run from 1 to the largest int32_t and then begin at 1 again: 41 is followed by 42, and
    // the maximum leaves a remainder of 0, so 1. Taking the remainder before adding keeps the sum
    // from overflowing.
    job.id = m_list.counter = m_list.counter % std::numeric_limits<int32_t>::max() + 1;
    if (job.name.isEmpty())
        job.name = tr("Job %1").arg(job.id);
    m_list.jobs.push_back(std::move(job));
    OnListChanged();
}

int CJobQueue::MoveJob(int from, int to)
{
    if (!GetJob(from) || to < 0 || to == from)
        return from;
    CJobInfo job = std::move(m_list.jobs[from]);
    m_list.jobs.erase(m_list.jobs.begin() + from);
    // Applied after the removal: in A, B, C, moving 0 to 1 gives B, A, C, and moving 0 to 5 is cut
    // to 2, which gives B, C, A.
    to = std::min(to, GetCount());
    m_list.jobs.insert(m_list.jobs.begin() + to, std::move(job));
    OnListChanged();
    return to;
}

void CJobQueue::DeleteJob(int index)
{
    if (!CanEdit(index))
        return;
    m_list.jobs.erase(m_list.jobs.begin() + index);
    OnJobsDeleted();
}

void CJobQueue::DeleteDoneJobs()
{
    std::erase_if(m_list.jobs, [](const CJobInfo& job) { return job.status == Done; });
    OnJobsDeleted();
}

void CJobQueue::OnJobsDeleted()
{
    // An empty list holds no id that a new job could repeat, so the numbering may start over.
    if (m_list.jobs.empty())
        m_list.counter = 0;
    OnListChanged();
}

void CJobQueue::Clear()
{
    // The job under way has to stay, since FinishJob looks it up by its status and would throw
    // without it.
    std::erase_if(m_list.jobs, [](const CJobInfo& job) { return job.status != InProgress; });
    OnListChanged();
}

void CJobQueue::TogglePostponed(int index)
{
    Toggle(index, Postponed, Waiting);
}

void CJobQueue::ToggleWaiting(int index)
{
    Toggle(index, Waiting, Postponed);
}

void CJobQueue::Toggle(int index, JobStatus wanted, JobStatus other)
{
    if (!CanEdit(index))
        return;
    JobStatus& status = m_list.jobs[index].status;
    status = status == wanted ? other : wanted;
    OnListChanged();
}

void CJobQueue::ChangeAll(JobStatus from, JobStatus to)
{
    // Such a change could make two jobs InProgress, or hide from FinishJob the one that the runner
    // holds. Release builds drop the assertion, so callers must keep to this themselves.
    Q_ASSERT(from != InProgress && to != InProgress);
    for (CJobInfo& job : m_list.jobs) {
        if (job.status == from)
            job.status = to;
    }
    OnListChanged();
}

bool CJobQueue::Load(const QString& path)
{
    CJobList loaded;
    if (!loaded.Read(path))
        return false;
    // Must come before the running job is put in, which would otherwise be marked Aborted too.
    AbortLeftovers(loaded);
    // The runner will still report the end of this job, so it moves to the front of the new list.
    // Its id may lift the counter: with a loaded counter of 4 and a running job 9, the next job
    // added gets 10.
    if (const std::optional<int> current = FindFirst(InProgress)) {
        const CJobInfo& job = m_list.jobs[*current];
        loaded.jobs.insert(loaded.jobs.begin(), job);
        loaded.counter = std::max(loaded.counter, job.id);
    }
    m_list = std::move(loaded);
    OnListChanged();
    return true;
}

void CJobQueue::SetRunning(bool running)
{
    // ConfirmStop may ask the user, so it comes last, when there is a change to make and a job to
    // run.
    if (running == m_running || (running && (!FindFirst(Waiting) || !m_runner.ConfirmStop())))
        return;
    if (running) {
        AskAboutStrangeFiles();
        m_nextJob.start();
    } else {
        // The runner may end the job from within StopJob, and FinishJob then starts the timer
        // because m_running is still set. Stopping the timer afterwards undoes that; in the other
        // order the next job would start.
        SkipJob();
        m_nextJob.stop();
    }
    m_running = running;
    emit Changed();
}

void CJobQueue::SkipJob()
{
    if (FindFirst(InProgress))
        m_runner.StopJob();
}

void CJobQueue::AskAboutStrangeFiles()
{
    m_mayReplace.clear();
    for (const CJobInfo& job : m_list.jobs) {
        // A Yes covers later jobs with the same path. A No is not kept, so another such job asks
        // again.
        if (job.status != Waiting || m_mayReplace.contains(job.destPath))
            continue;
        const QString strange = FindStrangeFile(job);
        if (strange.isEmpty())
            continue;
        const QString question = tr("%1 already exists, and is not %2.\nDo you want %3 to replace it?")
                                     .arg(QDir::toNativeSeparators(strange), KindOfOutput(job), job.name);
        // For a movie made as bitmaps this is the folder, so a Yes about one file covers the
        // others in it.
        if (AskQuestion(question, Buttons::YesNo, Answer::No) == Answer::Yes)
            m_mayReplace.insert(job.destPath);
    }
}

void CJobQueue::StartNextJob()
{
    // One that was told to stop may still be completing its file. Its end brings us back here.
    if (FindFirst(InProgress))
        return;
    const std::optional<int> next = FindFirst(Waiting);
    if (!next) {
        // Cleared before the signals, so that a slot that asks IsRunning or starts a new run finds
        // this one ended.
        m_running = false;
        emit Changed();
        emit RunCompleted();
        return;
    }
    CJobInfo& job = m_list.jobs[*next];
    job.errorText.clear();
    job.startTime = QDateTime::currentSecsSinceEpoch();
    job.endTime = 0;
    // Stored before the work begins, so that after a crash Open finds the job and marks it
    // Aborted.
    job.status = InProgress;
    const CJobInfo started = job;  // The list may change under the runner.
    OnListChanged();
    // Checked again because a job may have been added, or a file may have appeared, since the
    // questions were asked.
    if (const QString strange =
            m_mayReplace.contains(started.destPath) ? QString() : FindStrangeFile(started);
        !strange.isEmpty()) {
        // The job is already InProgress, as FinishJob needs, and the run goes on to the next one.
        FinishJob({RecordOutcome::Status::Error,
                   tr("%1 is not %2, and was left as it is.")
                       .arg(QDir::toNativeSeparators(strange), KindOfOutput(started))});
        return;
    }
    emit JobStarting();
    m_runner.StartJob(started, [this](const RecordOutcome& outcome) { FinishJob(outcome); });
}

void CJobQueue::FinishJob(const RecordOutcome& outcome)
{
    // Moves, deletions or a Load may have changed its index since it started.
    CJobInfo& job = m_list.jobs[FindFirst(InProgress).value()];
    job.endTime = QDateTime::currentSecsSinceEpoch();
    job.errorText = outcome.errorText;
    job.status = ToJobStatus(outcome.status);
    OnListChanged();
    if (m_running)
        m_nextJob.start();
}

void CJobQueue::OnListChanged()
{
    // Store may show a box, and the views are then already up to date.
    emit Changed();
    Store();
}

void CJobQueue::Store()
{
    if (m_path.isEmpty())
        return;
    // Nobody is there to dismiss a box during a run, and nobody wants one for each click.
    std::optional<CQuietPrompts> quiet;
    if (m_running || m_storeFailed)
        quiet.emplace();
    CreateFolder(QFileInfo(m_path).path());
    // After one failure the following ones stay silent, until a write succeeds and clears the
    // flag.
    m_storeFailed = !m_list.Write(m_path);
}
