#pragma once

#include "core/image/Dib.h"
#include "perform/record/FrameSchedule.h"
#include "perform/record/MovieOutput.h"
#include "perform/record/RecordPlan.h"
#include "perform/record/RecordProgress.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <set>

class CServer;
class CServerList;
class CVelmorinView;

/// One running recording: it keeps the view and the render servers busy with frames, and writes what they
/// return. Its owner stops it when it says that it has Ended, or earlier. UI thread only.
class CRecording : public QObject {
    Q_OBJECT

public:
    /// `path` and `file` are as for CMovieOutput, and so is the exception that may be thrown.
    CRecording(CRecordPlan plan, CFrameSchedule schedule, const QString& path, CAviFile* file,
               CVelmorinView& view, CServerList& servers, QObject* parent);

    /// The size that the view gives to the frames of such a movie.
    static QSize GetFrameSize(const CRecordInfo& info, const CVelmorinView& view);
    static constexpr int FrameBitCount = 24;

    /// The view must show the first point by now. Throws CException.
    void Start();
    /// No frame is rendered or written after this, but the output is still to be closed.
    void Stop();

    CMovieOutput& GetOutput() { return m_output; }
    CVelmorinView& GetView() const { return m_view; }
    bool IsComplete() const { return m_schedule.IsComplete(); }
    RecordProgress GetProgress() const;

signals:
    /// Every frame is written, and the text is empty, or one can't be.
    void Ended(const QString& errorText);

protected:
    void customEvent(QEvent* event) override;

private:
    void OnFrameRendered();
    void OnServerFrame(CServer& server, int frame, double seconds, const CDib& image);
    void OnServerLost(CServer& server, const std::vector<int>& frames);
    /// Sees that everybody has work, then does `step`, and says when the recording has ended.
    void Advance(const std::function<void()>& step = {});
    void HandOutFrames();
    bool IsViewIdle() const { return !m_viewFrame || m_viewIsBeaten; }
    /// The frames on the servers that nobody else renders or has written.
    std::vector<int> GetHeldFrames() const;
    bool IsHeldByServer(int frame) const;
    void RetakeOverdueFrames();
    std::optional<int> TakeOverdueFrame();
    void SetViewFrame(int frame);
    void FillServerQueue(CServer& server);
    bool SendFrame(CServer& server);
    void WriteFrame(int frame, const CDib& image);

    CRecordPlan m_plan;
    CFrameSchedule m_schedule;
    CMovieOutput m_output;
    CVelmorinView& m_view;
    CServerList& m_servers;
    CSnapshot m_snapshot;              ///< The movie's parameters, as the view has taken them.
    std::optional<int> m_viewFrame;    ///< Nothing while the view has no work.
    bool m_viewIsBeaten = false;       ///< A server has returned the view's frame first.
    std::set<int> m_lateFrames;        ///< Written from the view, and still held by a server.
    std::vector<int> m_overdueFrames;  ///< Held by servers for too long, the lowest last.
    QTimer m_overdueTimer;             ///< Runs while the view waits for the servers.
    CDib m_viewImage;
    double m_lastRenderTime = 0;  ///< Of the view.
    double m_totalRenderTime = 0;
    bool m_running = false;
};
