#pragma once

#include "perform/jobs/JobControlDlg.h"
#include "perform/jobs/JobQueue.h"
#include "perform/jobs/JobRunner.h"

class CFrameServices;
class CPosterFeature;
class CPosterProgressDlg;
class CRecordFeature;
class CRecorder;

/// Puts the job queue and its window in the program, and hands its jobs to the recorder and the poster
/// export. UI thread only.
class CJobsFeature : public QObject, private IJobRunner {
public:
    CJobsFeature(CFrameServices& services, CRecordFeature& record, CPosterFeature& poster);

    CJobQueue& GetQueue() { return m_queue; }

private:
    bool ConfirmStop() override;
    void StartJob(const CJobInfo& job, EndHandler onEnd) override;
    void StopJob() override;

    void EndRun() { m_queue.SetRunning(false); }
    void OnProgress(int percent);

    CRecorder& m_recorder;
    CPosterProgressDlg& m_poster;
    CJobQueue m_queue;
    CJobControlDlg m_dialog;
};
