/*
 * Takes a movie from the request to the closed output. Record asks for a path, and StartRecording
 * then queues a job or calls Start, which opens the AVI file or checks the bitmap folder, creates
 * the CRecording, shows the first point and sets it going. StartUnattended uses the same Start
 * with a stored compressor. Once a recording is under way, its own Ended signal, a stop by the
 * user and Shutdown meet in OnRecordingEnded, which calls Finish to stop, drain and close. Events
 * are still handled during Finish, so m_finishing keeps the end from being entered twice.
 */
#include "perform/record/Recorder.h"

#include "controls/dialogs/MultiFileDlg.h"
#include "controls/dialogs/ProgressDlg.h"
#include "controls/dialogs/StatusMsg.h"
#include "core/image/Dib.h"
#include "core/util/Folders.h"
#include "docview/view/VelmorinView.h"
#include "perform/record/BitmapFolder.h"
#include "perform/record/RecorderHost.h"
#include "perform/record/Recording.h"
#include "platform/QuietPrompts.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopedValueRollback>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace {

constexpr int FinishingPollMs = 100;

// Uses the size that the frames will really have, which can be narrower than the one in the first
// point, so that the stream and its images agree.
tagPICTAVE_PARMS GetStreamParms(const CRecordInfo& info, const CVelmorinView& view)
{
    const QSize size = CRecording::GetFrameSize(info, view);
    return {size.width(), size.height(), CRecording::FrameBitCount, info.frameRate};
}

}  // namespace

CRecorder::CRecorder(IRecorderHost& host, CServerList& servers, CFolders& folders, QWidget* window)
    : QObject(window)
    , m_host(host)
    , m_servers(servers)
    , m_folders(folders)
    , m_window(window)
    , m_statusDlg(window)
{
    connect(&m_statusDlg, &CRecordStatusDlg::AbortClicked, this, &CRecorder::ConfirmStop);
    connect(&m_statusDlg, &CRecordStatusDlg::ProgressChanged, this, &CRecorder::ProgressChanged);
}

CRecorder::~CRecorder()
{
    delete m_recording;  // Its feed thread must not outlive the file.
}

const CVelmorinView* CRecorder::GetRecordedView() const
{
    return m_recording ? &m_recording->GetView() : nullptr;
}

bool CRecorder::Record(const CRecordInfo& info, CVelmorinView& view, bool queueJob)
{
    if (!AcceptFrameSize(info, view))
        return false;
    const std::optional<QString> path = info.toBitmaps ? AskBitmapFolder() : AskAviPath();
    return path && StartRecording(info, view, *path, queueJob);
}

// Asked now, while the user is there, and not once the movie has begun.
bool CRecorder::AcceptFrameSize(const CRecordInfo& info, const CVelmorinView& view)
{
    // Without points there is no size to compare, and GetFrameSize must not be called, because it
    // reads the first point. Equal sizes need no question.
    if (info.points.empty() || CRecording::GetFrameSize(info, view) == info.points.front().imgSize)
        return true;
    return AskQuestion(tr("SSE2 doesn't support odd image widths.\nForcing image width to an even number."),
                       Buttons::OkCancel) == Answer::Ok;
}

std::optional<QString> CRecorder::AskBitmapFolder()
{
    QString& last = m_folders.recBmpFolder;
    // The recording creates it.
    const std::optional<QString> folder = Prompts().ChooseFolder(
        tr("Destination folder for bitmaps"), last.isEmpty() ? m_folders.recAviFolder : last, true);
    // `last` refers into m_folders, so this assignment is what remembers the choice. A cancelled
    // dialog leaves the old folder in place.
    last = folder.value_or(last);
    return folder;
}

std::optional<QString> CRecorder::AskAviPath()
{
    CMultiFileDlg dialog({.mode = FilePrompt::Mode::Save,
                          .caption = tr("Record"),
                          .filter = tr("AVI Files (*.avi)|*.avi|All Files (*.*)|*.*||"),
                          .defaultExtensions = {".avi"}},
                         &m_folders.recAviFolder);
    return dialog.DoModal() ? std::optional(dialog.GetPathName()) : std::nullopt;
}

bool CRecorder::StartRecording(const CRecordInfo& info, CVelmorinView& view, const QString& path,
                               bool queueJob)
{
    if (IsRecording())
        return true;
    bool accepted = false;
    const bool sound = ReportErrors([&] {
        // Built for a queued job too, so that an info which the plan refuses is reported now and
        // not when the job runs.
        const CRecordPlan plan(info);
        accepted = queueJob ? QueueJob(info, view, path) : Start(plan, view, path, nullptr);
    });
    if (!sound || !accepted)
        return false;
    // Queuing leaves the recorder idle, and then there is nothing for the status window to show.
    if (IsRecording())
        m_statusDlg.Activate();
    return true;
}

// Each failure before the end of the try block becomes an exception, so one handler closes the
// scratch view, if there is one, and reports through onEnd. m_onEnd is set only after a successful
// start. A failed Start cleans up through Finish, which doesn't touch the handler, so it isn't
// called twice.
void CRecorder::StartUnattended(const MovieJob& job, EndHandler onEnd)
{
    CVelmorinView* view = nullptr;
    try {
        if (IsRecording())
            throw CException(tr("Another recording is in progress."));
        const CRecordPlan plan(job.info);
        // Start may return false after a message instead of throwing. The last message is kept
        // here, and becomes the error text of the job.
        const CQuietPrompts quiet;
        view = m_host.OpenScratchView();
        if (!view || !Start(plan, *view, job.path, &job.compressor))
            throw CException(quiet.GetLastMessage().isEmpty() ? tr("Can't create frame.")
                                                              : quiet.GetLastMessage());
    } catch (const CException& error) {
        if (view)
            m_host.CloseScratchView(*view);
        onEnd({RecordOutcome::Status::Error, error.GetErrorMessage()});
        return;
    }
    m_onEnd = std::move(onEnd);
    emit JobStarted(job.info);
}

bool CRecorder::QueueJob(const CRecordInfo& info, const CVelmorinView& view, const QString& path)
{
    // The compressor is chosen now, and tried on a file that is thrown away.
    if (!info.toBitmaps) {
        QTemporaryFile trial;
        if (!trial.open())
            throw CFileException(CFileException::Action::Create, QDir::tempPath(), trial);
        if (!OpenAvi(info, view, trial.fileName(), nullptr))
            return false;
        // The job takes the compressor's state from m_avi after this, so the state has to survive
        // Close.
        m_avi.Close();
    }
    emit JobQueued({info, m_avi.GetComprState(), path, view.GetDocument().GetTitle()});
    return true;
}

bool CRecorder::Start(const CRecordPlan& plan, CVelmorinView& view, const QString& path,
                      const CVideoComprState* jobCompressor)
{
    const CRecordInfo& info = plan.GetInfo();
    // Continuing in a folder of bitmaps changes this schedule, so the check must run before the
    // recording gets its copy.
    CFrameSchedule schedule(info.rangeStart, info.rangeEnd);
    if (info.toBitmaps ? !CheckBitmapFolder(path, CRecording::GetFrameSize(info, view), schedule,
                                            jobCompressor != nullptr)
                       : !OpenAvi(info, view, path, jobCompressor))
        return false;
    // Follows OpenAvi, because only the opened file can tell whether it is compressed.
    if (!info.toBitmaps)
        CheckRoomForMovie(info, view, path);

    m_recording =
        new CRecording(plan, schedule, path, info.toBitmaps ? nullptr : &m_avi, view, m_servers, this);
    connect(m_recording, &CRecording::Ended, this, &CRecorder::OnRecordingEnded);
    m_host.SetRecordingMode(true);
    // The callback reads m_recording at each call. That holds because Finish stops the dialog
    // before it clears the pointer.
    m_statusDlg.Start(info, [this] { return m_recording->GetProgress(); });
    try {
        if (ShowFirstPoint(info, view)) {
            m_recording->Start();
            return true;
        }
    } catch (const CException&) {
        // Undoes all that was set up above, and leaves telling the user or the job to the caller.
        // Going through OnRecordingEnded would show the message a second time.
        Finish();
        throw;
    }
    Finish();
    return false;
}

bool CRecorder::ShowFirstPoint(const CRecordInfo& info, CVelmorinView& view)
{
    // At the width that the frames have, which the user has accepted.
    CSnapshot first = info.points.front();
    first.imgSize = CRecording::GetFrameSize(info, view);
    const CDeferRender defer(view, false);
    return view.SetSnapshot(first);
}

bool CRecorder::OpenAvi(const CRecordInfo& info, const CVelmorinView& view, const QString& path,
                        const CVideoComprState* jobCompressor)
{
    const tagPICTAVE_PARMS parms = GetStreamParms(info, view);
    if (jobCompressor ? m_avi.Open(parms, path, *jobCompressor) : m_avi.OpenWithDialog(parms, path))
        return true;
    // An empty text after a failed open means that the user declined, which is no error: the
    // caller gets false and stays silent.
    if (const QString error = m_avi.GetErrorText(); !error.isEmpty())
        throw CException(error);
    return false;
}

// The size of an uncompressed movie is known, and the new file is written beside any older one. Without a
// frame, the file is thrown away, and the older one stays.
void CRecorder::CheckRoomForMovie(const CRecordInfo& info, const CVelmorinView& view, const QString& path)
{
    constexpr qint64 Headers = 64 * 1024;
    constexpr qint64 FrameOverhead = 32;  // Its chunk's header and its entries in the indexes.
    if (m_avi.IsCompressed())
        return;
    const QSize size = CRecording::GetFrameSize(info, view);
    const qint64 frameBytes = CDib::StrideOf(size.width(), CRecording::FrameBitCount) * size.height();
    // Both ends of the range count. For frames 0 to 99 of 921,600 bytes each this gives 65,536 +
    // 100 * 921,632 = 92,228,736 bytes. The range is widened to 64 bits before the subtraction, so
    // long movies don't overflow an int.
    const qint64 needed =
        Headers + (qint64{info.rangeEnd} - info.rangeStart + 1) * (frameBytes + FrameOverhead);
    const QFileInfo file(path);
    const qint64 available = QStorageInfo(file.absolutePath()).bytesAvailable();
    // QStorageInfo gives -1 for a volume that it can't examine. The movie is then allowed rather
    // than refused on a guess.
    if (available < 0 || needed <= available)
        return;
    m_avi.Close();
    const QLocale locale;
    throw CException((file.exists() ? tr("There is not enough room on the disk for this movie beside the one "
                                         "that it replaces.\nIt needs %1, and %2 are free.")
                                    : tr("There is not enough room on the disk for this movie.\nIt needs %1, "
                                         "and %2 are free."))
                         .arg(locale.formattedDataSize(needed), locale.formattedDataSize(available)));
}

bool CRecorder::CheckBitmapFolder(const QString& folder, QSize frameSize, CFrameSchedule& schedule,
                                  bool unattended)
{
    std::set<int> existing;
    std::set<int> written;  // Only whole frames of this movie; the others are rendered again.
    {
        const CStatusMsg status(tr("Checking for existing bitmaps..."), true);
        existing = GetNumberedFiles(folder, BitmapExtension);
        for (const int frame : existing) {
            if (IsWholeBmpFile(GetBitmapPath(folder, frame), frameSize, CRecording::FrameBitCount))
                written.insert(frame);
        }
    }
    // Any numbered bitmap leads to the question, even a broken one, since it could be overwritten.
    // If files 0, 1 and 2 exist and 2 is cut short, `existing` has three entries and `written` has
    // 0 and 1.
    if (existing.empty())
        return true;

    const Answer answer = unattended
                              ? Answer::Yes
                              : AskQuestion(tr("%1\n\nDestination folder already contains numbered bitmaps\n"
                                               "which could be an aborted version of this recording.\n"
                                               "If so, continue recording from where it aborted?")
                                                .arg(folder),
                                            Buttons::YesNoCancel);
    if (answer == Answer::Cancel)
        return false;
    // No means starting over: the schedule stays as it was, so the whole range is rendered again.
    // As that replaces files, it takes a second question, with No as the default.
    if (answer == Answer::No)
        return AskQuestion(tr("Overwrite existing bitmaps in %1?").arg(folder), Buttons::YesNo, Answer::No) ==
               Answer::Yes;

    schedule.Continue(written);
    // With no frame left to render, no finished frame could bring the recording to its end, so it
    // isn't started at all.
    if (schedule.IsComplete())
        throw CException(tr("Recording is complete."));
    return true;
}

bool CRecorder::ConfirmStop()
{
    if (!IsRecording())
        return true;
    // While an end is already under way there is nothing to ask, and false tells the caller that
    // the recorder isn't idle yet.
    if (m_finishing || AskQuestion(tr("Stop recording?"), Buttons::YesNo, Answer::No) != Answer::Yes)
        return false;
    emit StopConfirmed();
    // Should the recording have ended by itself while the question was open, this finds the
    // recorder idle and returns true.
    return StopRecording();
}

bool CRecorder::StopRecording()
{
    return OnRecordingEnded({});
}

void CRecorder::Shutdown()
{
    const CQuietPrompts quiet;
    StopRecording();
}

bool CRecorder::OnRecordingEnded(const QString& errorText)
{
    // Finish handles events, so another stop or a second Ended can arrive during it. Without this
    // check the recording would be stopped and its output closed twice.
    if (!IsRecording() || m_finishing)
        return true;
    CVelmorinView& view = m_recording->GetView();
    using enum RecordOutcome::Status;
    // Read before Finish, which clears m_recording. The view is fetched above for the same reason.
    RecordOutcome outcome{m_recording->IsComplete() ? Done : Aborted};
    const QString closeError = Finish();
    // What went wrong first explains the most.
    if (!errorText.isEmpty() || !closeError.isEmpty())
        outcome = {Error, errorText.isEmpty() ? closeError : errorText};

    // Taken out of the member before the call, so that the handler runs once and the member is
    // empty when a later recording sets it.
    if (const EndHandler onEnd = std::exchange(m_onEnd, nullptr)) {
        m_host.CloseScratchView(view);
        onEnd(outcome);
    } else if (outcome.status == Error) {
        ShowMessage(outcome.errorText);
    }
    // Tells just whether the output was completed. An error while rendering is in the outcome, but
    // doesn't make this false.
    return closeError.isEmpty();
}

// The order matters: no new frames may come before the backlog is drained, the status window takes
// its last reading while m_recording is still set, and the output is closed only when nothing is
// pending.
QString CRecorder::Finish()
{
    const QScopedValueRollback finishing(m_finishing, true);
    m_recording->Stop();
    m_statusDlg.Stop();
    WaitForAviThread();
    const QString error = m_recording->GetOutput().Close();
    // Not at once: this may be its own signal.
    std::exchange(m_recording, nullptr)->deleteLater();
    m_host.SetRecordingMode(false);
    return error;
}

void CRecorder::WaitForAviThread()
{
    const CMovieOutput& output = m_recording->GetOutput();
    const int backlog = output.GetPending();
    if (backlog == 0)
        return;
    // The backlog found at the start is the whole range: with 8 frames at first and 3 left, the
    // bar stands at 5. Messages are handled between the polls, which is why m_finishing must be
    // set by then. Cancelling is off, as the frames that wait belong to the movie.
    CProgressDlg progress(m_window);
    progress.setWindowTitle(tr("Finishing..."));
    progress.AllowCancel(false);
    progress.ShowPercent(true);
    progress.SetRange(0, backlog);
    progress.Create();
    while (const int pending = output.GetPending()) {
        progress.SetPos(backlog - pending);
        progress.PumpMessages(FinishingPollMs);
    }
}
