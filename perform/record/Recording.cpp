/*
 * Shares the frames of a movie among the view and the listed servers and passes the images to the
 * output. Finished images, lost or joined servers and the overdue timer lead to Advance, which
 * hands out new work, writes the image that has come, and emits Ended on completion or failure. A
 * frame that a slow server holds may be rendered in the view as well; m_viewFrame, m_viewIsBeaten
 * and m_lateFrames together make sure that one copy is written. m_snapshot is reused for each
 * frame that is handed out.
 */
#include "perform/record/Recording.h"

#include "docview/view/VelmorinView.h"
#include "net/engine/ServerList.h"
#include "platform/Exception.h"

#include <QRandomGenerator>

#include <algorithm>
#include <climits>
#include <functional>

namespace {

// One to render, and one that waits so that the server never does.
constexpr size_t FramesPerServer = 2;

}  // namespace

// The output reads the range from m_plan, since the parameter has been moved from by then. For
// that, m_plan must be declared before m_output.
CRecording::CRecording(CRecordPlan plan, CFrameSchedule schedule, const QString& path, CAviFile* file,
                       CVelmorinView& view, CServerList& servers, QObject* parent)
    : QObject(parent)
    , m_plan(std::move(plan))
    , m_schedule(std::move(schedule))
    , m_output(path, file, m_plan.GetInfo().rangeStart)
    , m_view(view)
    , m_servers(servers)
{
    m_overdueTimer.setSingleShot(true);
    m_overdueTimer.setInterval(CServer::OverdueTime);
    m_overdueTimer.callOnTimeout(this, &CRecording::RetakeOverdueFrames);
}

QSize CRecording::GetFrameSize(const CRecordInfo& info, const CVelmorinView& view)
{
    QSize size = info.points.front().imgSize;
    // Clears the lowest bit of the width: 641 becomes 640, and 640 stays.
    if (view.GetOptions().useSSE2)
        size.rwidth() &= ~1;
    return size;
}

void CRecording::Start()
{
    m_running = true;
    // Taken after the recorder has shown the first point, so it has that point's parameters and
    // the accepted frame size. MoveToFrame then adapts it frame by frame.
    m_snapshot = m_view.GetSnapshot();
    m_servers.OnStartRecording({.recordId = QRandomGenerator::global()->bounded(1, INT_MAX),
                                .engine = &m_view.GetEngine(),
                                .frameSize = m_snapshot.imgSize,
                                .bitCount = FrameBitCount,
                                .frameCount = m_plan.GetInfo().frameCount});

    connect(&m_view, &CVelmorinView::FrameRendered, this, &CRecording::OnFrameRendered);
    connect(&m_servers, &CServerList::FrameRendered, this, &CRecording::OnServerFrame);
    connect(&m_servers, &CServerList::ServerLost, this, &CRecording::OnServerLost);
    connect(&m_servers, &CServerList::ServerJoined, this, [this] { Advance(); });
    // Comes last: the servers must know the recording, and the signals must be connected, before
    // any frame can be finished.
    HandOutFrames();
}

void CRecording::Stop()
{
    m_running = false;
    m_overdueTimer.stop();
    // Disconnected before the render is cancelled, so that nothing the view or the servers still
    // send reaches a stopped recording.
    m_view.disconnect(this);
    m_servers.disconnect(this);
    if (!IsComplete())
        m_view.CancelRender();
    m_servers.OnStopRecording(!IsComplete());
}

RecordProgress CRecording::GetProgress() const
{
    // Rates add up, times don't: a view at 0.5 seconds per frame and a server at 0.25 give 2 + 4 =
    // 6 frames per second. Servers without pending work don't count.
    const auto rate = [](double seconds) { return seconds > 0 ? 1 / seconds : 0; };
    RecordProgress progress{m_schedule.GetWrittenFrame(), m_totalRenderTime, rate(m_lastRenderTime)};
    for (const CServer* server : m_servers.GetListed()) {
        if (!server->GetPending().empty())
            progress.framesPerSecond += rate(server->GetStats().renderTime);
    }
    return progress;
}

void CRecording::customEvent(QEvent* event)
{
    // The object outlives Stop until the event loop deletes it, so an error message can still
    // arrive. m_running drops it then.
    if (const QString* errorText = CRecordErrorMsg::From(event); errorText && m_running)
        emit Ended(*errorText);
}

void CRecording::OnFrameRendered()
{
    if (!m_viewFrame)
        return;
    const int frame = *std::exchange(m_viewFrame, std::nullopt);
    // A server delivered this frame first and it has been written, so the view's image is dropped
    // and the view just gets new work.
    if (std::exchange(m_viewIsBeaten, false)) {
        Advance();
        return;
    }
    // The server that held the frame for too long may still send it.
    if (IsHeldByServer(frame))
        m_lateFrames.insert(frame);
    m_lastRenderTime = m_view.GetRenderTime();
    m_totalRenderTime += m_lastRenderTime;
    m_servers.GetStats().OnFrameDone(m_lastRenderTime);

    // A copy, so that the next frame renders while this one is compressed and written.
    if (m_viewImage.Copy(m_view.GetEngine().GetFrame()))
        Advance([&] { WriteFrame(frame, m_viewImage); });
    else
        emit Ended(tr("Can't create bitmap."));
}

void CRecording::OnServerFrame(CServer&, int frame, double seconds, const CDib& image)
{
    // Whichever copy of a frame comes first counts.
    if (m_lateFrames.erase(frame) > 0) {
        Advance();
        return;
    }
    // The view is still rendering a frame that is written here, and OnFrameRendered must discard
    // its copy. An idle view has an empty m_viewFrame, which equals no frame number.
    m_viewIsBeaten = m_viewIsBeaten || frame == m_viewFrame;
    m_totalRenderTime += seconds;
    Advance([&] { WriteFrame(frame, image); });
}

void CRecording::OnServerLost(CServer&, const std::vector<int>& frames)
{
    for (const int frame : frames) {
        // A late frame is written already, and the view's own frame is still being rendered there.
        // Giving back either would have it rendered again. The erase also forgets a copy that can
        // no longer come.
        if (m_lateFrames.erase(frame) == 0 && frame != m_viewFrame)
            m_schedule.GiveBack(frame);
    }
    Advance();
}

// New work is handed out before the step, so that the view and the servers are busy while the
// image is written. Completion is tested after the step, which may have written the last frame.
void CRecording::Advance(const std::function<void()>& step)
{
    QString errorText;
    try {
        HandOutFrames();
        if (step)
            step();
    } catch (const CException& error) {
        errorText = error.GetErrorMessage();
    }
    if (IsComplete() || !errorText.isEmpty())
        emit Ended(errorText);
}

void CRecording::HandOutFrames()
{
    if (IsViewIdle()) {
        if (std::optional<int> frame = m_schedule.Take(); frame || (frame = TakeOverdueFrame())) {
            // Set before the view moves, because OnFrameRendered ignores an image when no frame is
            // noted here.
            m_viewFrame = frame;
            m_viewIsBeaten = false;
            SetViewFrame(*frame);
        }
    }
    for (CServer* server : m_servers.GetListed()) {
        m_output.AllowAnyOrder(this);
        FillServerQueue(*server);
    }
    // A server may hang with its link up. A movie left alone must still be finished.
    if (!IsViewIdle())
        m_overdueTimer.stop();
    else if (!m_overdueTimer.isActive() && !GetHeldFrames().empty())
        m_overdueTimer.start();
}

// Collects the frames that depend on a server alone, leaving out those already written from the
// view's copy and the one that the view has now.
std::vector<int> CRecording::GetHeldFrames() const
{
    std::vector<int> frames;
    for (const CServer* server : m_servers.GetListed()) {
        for (const PendingWork& work : server->GetPending()) {
            if (!m_lateFrames.contains(work.item) && work.item != m_viewFrame)
                frames.push_back(work.item);
        }
    }
    return frames;
}

bool CRecording::IsHeldByServer(int frame) const
{
    return std::ranges::any_of(m_servers.GetListed(), [frame](const CServer* server) {
        const std::vector<PendingWork>& pending = server->GetPending();
        return std::ranges::find(pending, frame, &PendingWork::item) != pending.end();
    });
}

/// The servers that hold them may just be slow, so they keep them, and the first copy to come counts.
void CRecording::RetakeOverdueFrames()
{
    m_overdueFrames = GetHeldFrames();
    // Descending, because TakeOverdueFrame takes from the back: 7, 3, 5 becomes 7, 5, 3, and frame
    // 3 is rendered first.
    std::ranges::sort(m_overdueFrames, std::greater());
    Advance();
}

std::optional<int> CRecording::TakeOverdueFrame()
{
    // The list dates from when the timer fired. Frames that have since arrived, been given back or
    // been written from the view are skipped.
    while (!m_overdueFrames.empty()) {
        const int frame = m_overdueFrames.back();
        m_overdueFrames.pop_back();
        if (IsHeldByServer(frame) && !m_lateFrames.contains(frame))
            return frame;
    }
    return std::nullopt;
}

void CRecording::SetViewFrame(int frame)
{
    m_plan.MoveToFrame(frame, m_snapshot);
    if (m_plan.GetInfo().colorCycling)
        m_view.SetColorOffsetDirect(m_snapshot.colorOfs);
    m_view.SetOriginZoom(m_snapshot.center, m_snapshot.zoom);
}

void CRecording::FillServerQueue(CServer& server)
{
    // SendFrame returns false when no frame is left or the job wasn't sent, and that ends the loop
    // even if the queue isn't full.
    while (server.GetPending().size() < FramesPerServer && SendFrame(server)) {
    }
}

bool CRecording::SendFrame(CServer& server)
{
    const std::optional<int> frame = m_schedule.Take();
    if (!frame)
        return false;
    m_plan.MoveToFrame(*frame, m_snapshot);
    if (m_servers.SendFrameJob(server, *frame, m_snapshot))
        return true;
    // Nobody is rendering this frame now; without giving it back the movie would lack it.
    m_schedule.GiveBack(*frame);
    return false;
}

void CRecording::WriteFrame(int frame, const CDib& image)
{
    // Counted only once the output has accepted it: if this throws, the frame isn't taken as
    // written.
    m_output.WriteFrame(frame, image);
    m_schedule.OnFrameWritten();
}
