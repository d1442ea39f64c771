/*
 * Drives a CNetEngine and receives the events that it posts. Start and StartLocally both go
 * through Prepare, which gives the render a new id; Wait then runs the event loop, where
 * customEvent returns finished strips to the engine and counts completions.
 */
#include "tests/support/net/NetRender.h"

#include <QEventLoop>
#include <QTimer>

#include <utility>

CNetRender::CNetRender(IServerPool& servers, int threadCount)
    : m_engine(servers)
{
    if (!m_engine.Create(this, threadCount))
        qFatal("No threads");
}

RENDER_INFO CNetRender::Prepare(const CSnapshot& snapshot, CRowFile* file)
{
    const QSize size = snapshot.imgSize;
    // Only image mode needs a frame and colours; with a row file both calls are skipped.
    if (!file &&
        !(m_engine.CreateFrame(size.width(), size.height(), 24, snapshot.antialias) &&
          m_engine.SetColorTable(snapshot.palette, snapshot.quality, snapshot.cycleLen, snapshot.colorOfs)))
        qFatal("No frame");
    m_engine.SetPrecision(snapshot.GetMathPrec());
    m_engine.SetRowFile(file);
    m_doneCount = 0;
    m_held.clear();
    // Messages of an earlier render may still be queued. After going from 3 to 4, customEvent
    // drops strips and completions that carry 3.
    RENDER_INFO request = snapshot.MakeRequest(++m_renderId);
    request.escTimes = m_engine.GetEscTimeBuffer();
    return request;
}

void CNetRender::Start(const CSnapshot& snapshot, CRowFile* file)
{
    m_engine.StartRender(Prepare(snapshot, file), snapshot.GetBounds(), snapshot);
}

void CNetRender::StartLocally(const CSnapshot& snapshot)
{
    m_engine.Render(Prepare(snapshot, nullptr), snapshot.GetBounds());
}

bool CNetRender::Wait()
{
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(std::chrono::seconds(60));
    // Sleeps between events. The timer's own event wakes it after 60 seconds, so a silent engine
    // can't block it for good.
    while (m_doneCount == 0 && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return m_doneCount > 0;
}

void CNetRender::HoldRenderers(bool hold)
{
    m_hold = hold;
    // Releasing empties m_held before the strips are passed on, so none is reported twice. Holding
    // loops over nothing.
    for (const int renderer : hold ? std::vector<int>() : std::exchange(m_held, {}))
        m_engine.OnStripDone(renderer);
}

std::vector<uint32_t> CNetRender::GetCounts() const
{
    return {m_engine.GetEscTimes().begin(), m_engine.GetEscTimes().end()};
}

void CNetRender::customEvent(QEvent* event)
{
    if (const StripDone* strip = CStripDoneMsg::From(event); strip && strip->renderId == m_renderId) {
        if (m_hold)
            m_held.push_back(strip->renderer);
        else
            m_engine.OnStripDone(strip->renderer);
    } else if (const RenderDone* done = CRenderDoneMsg::From(event); done && done->renderId == m_renderId) {
        ++m_doneCount;
    } else if (const WriteError* error = CWriteErrorMsg::From(event)) {
        // Write errors are collected whatever render they come from, and Prepare doesn't clear
        // them.
        m_writeErrors << error->text;
    }
}
