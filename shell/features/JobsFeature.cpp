/*
 * Joins the job queue to the two parts that carry out its jobs. Orders from the recorder and the
 * poster export become CJobInfo entries in the queue, which calls back through IJobRunner to
 * start, confirm or stop them. Progress flows from both to the job dialog. The queue opens its
 * list on Started and closes it on Closing.
 */
#include "shell/features/JobsFeature.h"

#include "platform/Folders.h"
#include "shell/features/PosterFeature.h"
#include "shell/features/RecordFeature.h"
#include "shell/frame/FrameServices.h"

#include <QDir>
#include <QMainWindow>

namespace {

constexpr char JobListName[] = "Velmorin.vmj";

}  // namespace

// The dialog refers to the queue, so m_queue must stay declared before m_dialog.
CJobsFeature::CJobsFeature(CFrameServices& services, CRecordFeature& record, CPosterFeature& poster)
    : m_recorder(record.GetRecorder())
    , m_poster(poster.GetProgressDlg())
    , m_queue(*this)
    , m_dialog(m_queue, &services.window)
{
    services.toolDialogs.Add(ToolDialog::JobControl, m_dialog);
    connect(&services, &CFrameServices::Started, this,
            [this] { m_queue.Open(QDir(GetAppDataFolder()).filePath(JobListName)); });
    connect(&services, &CFrameServices::Closing, &m_queue, &CJobQueue::Close);

    connect(&m_recorder, &CRecorder::JobQueued, this,
            [this](const MovieJob& movie) { m_queue.AddJob(CJobInfo::FromMovie(movie)); });
    connect(&poster, &CPosterFeature::PosterQueued, this,
            [this](const PosterOrder& order, const QString& source) {
                m_queue.AddJob(CJobInfo::FromPoster(order, source));
            });
    connect(&m_recorder, &CRecorder::ProgressChanged, this, &CJobsFeature::OnProgress);
    connect(&m_poster, &CPosterProgressDlg::ProgressChanged, this, &CJobsFeature::OnProgress);

    connect(&m_recorder, &CRecorder::StopConfirmed, this, &CJobsFeature::EndRun);
    // The earlier guards have asked about the running job. No other may start while the user is asked about
    // unsaved documents.
    services.AddCloseGuard([this] {
        // Ends the run but never objects to closing.
        EndRun();
        return true;
    });
}

bool CJobsFeature::ConfirmStop()
{
    // The poster is asked only if the recorder agreed; one refusal is enough to keep the job.
    return m_recorder.ConfirmStop() && m_poster.ConfirmAbort();
}

void CJobsFeature::StartJob(const CJobInfo& job, EndHandler onEnd)
{
    // Exactly one of the two receives the end handler.
    if (job.IsPoster())
        m_poster.Start(job.ToPoster(), std::move(onEnd));
    else
        m_recorder.StartUnattended(job.ToMovie(), std::move(onEnd));
}

void CJobsFeature::StopJob()
{
    // Both are told to stop, without asking which of them has the job.
    m_recorder.StopRecording();
    m_poster.Abort();
}

void CJobsFeature::OnProgress(int percent)
{
    // Recordings and posters that the user starts directly report progress too, and must not move
    // the bar of an idle queue.
    if (m_queue.IsRunning())
        m_dialog.SetProgress(percent);
}
