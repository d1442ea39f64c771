#pragma once

#include "perform/jobs/JobList.h"

#include <QObject>
#include <QTimer>

#include <optional>
#include <set>

class IJobRunner;

/// The jobs and their states, and the run that works through the waiting ones in list order.
///
/// At most one job is In Progress, and only its end changes that: no edit of the list removes it or gives it
/// another status. The next job starts afterwards, from the event loop. An index that is out of range makes
/// an edit do nothing. UI thread only.
class CJobQueue : public QObject {
    Q_OBJECT

public:
    /// The runner must outlive the queue, and end no job after it has gone.
    explicit CJobQueue(IJobRunner& runner);

    /// Takes the list from this file, and writes it there after every change, so that a crash loses nothing.
    /// A file that can't be read is reported and renamed.
    void Open(const QString& path);
    /// Tries once more if the last change could not be written, and reports a failure.
    void Close();

    int GetCount() const { return static_cast<int>(m_list.jobs.size()); }
    /// Null out of range. It lasts until the next change.
    const CJobInfo* GetJob(int index) const;
    std::optional<int> FindFirst(JobStatus status) const;
    /// Whether there is such a job, and it is not In Progress.
    bool CanEdit(int index) const;

    void AddJob(CJobInfo job);
    /// `to` counts the jobs without the one that moves, and may lie beyond the end. Returns the new place.
    int MoveJob(int from, int to);
    void DeleteJob(int index);
    void DeleteDoneJobs();
    void Clear();
    /// Postponed becomes Waiting, and anything else Postponed.
    void TogglePostponed(int index);
    /// Waiting becomes Postponed, and anything else Waiting.
    void ToggleWaiting(int index);
    void ChangeAll(JobStatus from, JobStatus to);

    /// These report a failure in a box, and then have changed nothing.
    bool Load(const QString& path);
    bool Save(const QString& path) { return m_list.Write(path); }

    bool IsRunning() const { return m_running; }
    /// Turning it off is the user's doing: the job that is In Progress is stopped, and RunCompleted is not
    /// sent. Turning it on asks before any waiting job replaces a file that is not of its own kind; a job
    /// that would do so without the user's word fails when its turn comes.
    void SetRunning(bool running);
    /// Stops the job that is In Progress; the run goes on.
    void SkipJob();

signals:
    /// Of the jobs, or of whether they run.
    void Changed();
    void JobStarting();
    /// The run has ended because no job was left waiting.
    void RunCompleted();

private:
    void StartNextJob();
    void AskAboutStrangeFiles();
    void FinishJob(const RecordOutcome& outcome);
    void Toggle(int index, JobStatus wanted, JobStatus other);
    void OnJobsDeleted();
    void OnListChanged();
    void Store();

    IJobRunner& m_runner;
    CJobList m_list;
    QString m_path;
    QTimer m_nextJob;
    bool m_running = false;
    bool m_storeFailed = false;
    std::set<QString> m_mayReplace;  ///< Files of another kind that the user let this run replace.
};
