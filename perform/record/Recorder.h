#pragma once

#include "avi/AviFile.h"
#include "perform/record/MovieJob.h"
#include "perform/record/RecordStatusDlg.h"

#include <QObject>

#include <functional>
#include <optional>

class CFrameSchedule;
class CRecordPlan;
class CRecording;
class CServerList;
class CVelmorinView;
class IRecorderHost;
struct CFolders;

/// Records movies, one at a time: it asks what must be asked, starts and stops a CRecording, and tells how
/// that ended. UI thread only.
class CRecorder : public QObject {
    Q_OBJECT

public:
    using EndHandler = std::function<void(const RecordOutcome&)>;

    /// `window` is the parent of the recorder and of its dialogs. All four must outlive the recorder.
    CRecorder(IRecorderHost& host, CServerList& servers, CFolders& folders, QWidget* window);
    ~CRecorder() override;

    /// Asks for the output, and then starts or queues the recording.
    bool Record(const CRecordInfo& info, CVelmorinView& view, bool queueJob);
    /// False, after a message unless the user declined, when nothing was started or queued.
    bool StartRecording(const CRecordInfo& info, CVelmorinView& view, const QString& path, bool queueJob);
    /// Records in a view of its own, without any box or dialog; a folder of bitmaps is continued. `onEnd` is
    /// called exactly once, when the recorder is idle again: from within this call if the job can't start, or
    /// from within StopRecording or Shutdown. Start the next job from the event loop, not from there.
    void StartUnattended(const MovieJob& job, EndHandler onEnd);

    /// Ends the recording and keeps what it wrote. False when the file could not be completed.
    bool StopRecording();
    /// True when no recording runs, or the user has agreed to stop it.
    bool ConfirmStop();
    /// Stops without a question or a message. Call it while the host is still whole.
    void Shutdown();

    bool IsRecording() const { return m_recording != nullptr; }
    const CVelmorinView* GetRecordedView() const;
    CRecordStatusDlg& GetStatusDlg() { return m_statusDlg; }

signals:
    /// The user chose to queue this recording instead of starting it.
    void JobQueued(const MovieJob& job);
    /// An unattended recording has started, in the view that is now the active one.
    void JobStarted(const CRecordInfo& info);
    void ProgressChanged(int percent);
    /// The user has agreed to stop. Sent before the recording ends, so that a job run can end with it.
    void StopConfirmed();

private:
    static bool AcceptFrameSize(const CRecordInfo& info, const CVelmorinView& view);
    std::optional<QString> AskBitmapFolder();
    std::optional<QString> AskAviPath();

    // These throw CException, or return false when the user has declined or been told. `jobCompressor` is
    // null when there is a user to ask.
    bool QueueJob(const CRecordInfo& info, const CVelmorinView& view, const QString& path);
    bool Start(const CRecordPlan& plan, CVelmorinView& view, const QString& path,
               const CVideoComprState* jobCompressor);
    bool OpenAvi(const CRecordInfo& info, const CVelmorinView& view, const QString& path,
                 const CVideoComprState* jobCompressor);
    void CheckRoomForMovie(const CRecordInfo& info, const CVelmorinView& view, const QString& path);
    static bool CheckBitmapFolder(const QString& folder, QSize frameSize, CFrameSchedule& schedule,
                                  bool unattended);
    static bool ShowFirstPoint(const CRecordInfo& info, CVelmorinView& view);

    bool OnRecordingEnded(const QString& errorText);
    /// Makes the recorder idle. Returns why the output could not be completed, or an empty text.
    QString Finish();
    void WaitForAviThread();

    IRecorderHost& m_host;
    CServerList& m_servers;
    CFolders& m_folders;
    QWidget* m_window;
    CRecordStatusDlg m_statusDlg;
    CAviFile m_avi;
    CRecording* m_recording = nullptr;
    EndHandler m_onEnd;        ///< Only while an unattended recording runs.
    bool m_finishing = false;  ///< Events are handled while the feed catches up.
};
