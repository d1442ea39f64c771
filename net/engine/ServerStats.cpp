/*
 * Collects the render figures of the local host and the listed servers and tells displays of
 * changes through Changed. Engine events and per-server results come in as calls; the local done
 * count, queue and progress are worked out from whichever engine GetActiveEngine picks. During a
 * recording done counts stand for frames, otherwise for rows, and RefreshProgress has to tell the
 * two apart. Engines are held as plain pointers, so OnEngineDestroyed must be called before one
 * goes away.
 */
#include "net/engine/ServerStats.h"

#include "net/engine/NetEngine.h"

#include <QSysInfo>
#include <QThread>

#include <algorithm>

namespace {

constexpr int Finished = 100;

int Percent(int part, int whole)
{
    // Dividing as double avoids integer truncation, and the cap holds the result at 100: 540 of
    // 1080 gives 50, 1200 of 1080 gives 100. The whole must be above zero, which RefreshProgress
    // ensures.
    return qRound(std::min(static_cast<double>(part) / whole, 1.0) * Finished);
}

}  // namespace

CServerStats::CServerStats(const std::vector<CServer*>& listed)
    : m_listed(listed)
{
    m_localHost.GetIdentity() = {.hostName = QSysInfo::machineHostName().toUpper(),
                                 .ipText = tr("Local Host"),
                                 .cpuCount = QThread::idealThreadCount()};
}

int CServerStats::GetLocalDoneCount() const
{
    if (m_recording)
        return m_localHost.GetStats().doneCount;
    const CNetEngine* engine = GetActiveEngine();
    if (!engine)
        return 0;
    // The stored count is right when strips are in use or nothing is running; in a plain render
    // under way, the engine's current row stands in for it.
    const bool isCounted =
        engine->GetStripState() != CNetEngine::StripState::Off || engine->GetBusyRendererCount() == 0;
    return isCounted ? m_localHost.GetStats().doneCount : engine->GetCurrentRow();
}

int CServerStats::GetLocalQueueLength() const
{
    const CNetEngine* engine = GetActiveEngine();
    const int busy = engine ? engine->GetBusyRendererCount() : 0;
    // A recording has one local frame in work at a time, so eight busy renderers count as 1 here.
    return m_recording ? std::min(busy, 1) : busy;
}

void CServerStats::SetView(const CNetEngine* engine, double renderTime)
{
    if (engine == m_viewEngine)
        return;
    m_viewEngine = engine;
    // During a recording the local render time is that of recorded frames, so changing views must
    // not overwrite it.
    if (engine && !m_recording)
        m_localHost.GetStats().renderTime = renderTime;
    RefreshProgress();
}

void CServerStats::SetLocalThreadCount(int count)
{
    m_localHost.GetIdentity().threadCount = count;
    emit Changed();
}

void CServerStats::SetLocalRenderTime(double seconds)
{
    m_localHost.GetStats().renderTime = seconds;
    emit Changed();
}

void CServerStats::OnLocalRenderDone(double seconds, int rows, bool inStrips)
{
    if (!inStrips) {
        m_localHost.GetStats().progress = Finished;
        m_localHost.GetStats().doneCount = rows;
    }
    SetLocalRenderTime(seconds);
}

void CServerStats::ResetStats()
{
    for (CServer* server : m_listed)
        server->ResetStats();
    m_localHost.ResetStats();
    emit Changed();
}

void CServerStats::RefreshProgress()
{
    const CNetEngine* engine = GetActiveEngine();
    int& localProgress = m_localHost.GetStats().progress;
    const int rows = engine ? engine->GetRequest().height : 0;
    if (rows > 0 && m_recording) {
        localProgress = Percent(engine->GetCurrentRow(), rows);
    } else if (rows > 0) {
        // After a recording, and until the next render, the done counts are frames.
        const bool showsFrames = engine == m_recordedEngine && engine->GetRenderId() == m_recordedRenderId;
        // A frame count of 0 would divide by zero, hence the minimum of 1. With 120 frames, a
        // server that has done 30 shows 25.
        const int whole = showsFrames ? std::max(m_frameCount, 1) : rows;
        localProgress = Percent(GetLocalDoneCount(), whole);
        for (CServer* server : m_listed)
            server->GetStats().progress = Percent(server->GetStats().doneCount, whole);
    }
    emit Changed();
}

void CServerStats::OnFrameDone(CServer& server, double seconds)
{
    // The old done count is read before the assignment replaces the whole record.
    server.GetStats() = {
        .renderTime = seconds, .progress = Finished, .doneCount = server.GetStats().doneCount + 1};
    emit Changed();
}

void CServerStats::SetProgress(CServer& server, int percent)
{
    server.GetStats().progress = std::clamp(percent, 0, Finished);
    emit Changed();
}

void CServerStats::OnRenderStart(const CNetEngine& engine)
{
    if (engine.IsFileMode())
        m_posterEngine = &engine;
    // Renders that start within a recording must not wipe the frame counts gathered so far.
    if (!m_recording)
        ResetStats();
}

void CServerStats::OnStartRecording(const CNetEngine* engine, int frameCount)
{
    m_recording = true;
    m_recordedEngine = engine;
    m_frameCount = frameCount;
    // ResetStats emits Changed, so the recording state is set first for slots that read it at
    // once.
    ResetStats();
}

void CServerStats::OnStopRecording()
{
    m_recording = false;
    if (m_recordedEngine)
        m_recordedRenderId = m_recordedEngine->GetRenderId();
    emit Changed();
}

void CServerStats::OnEngineDestroyed(const CNetEngine& engine)
{
    // One engine can hold several of these roles, so the loop does not stop at the first match.
    for (const CNetEngine** known : {&m_viewEngine, &m_posterEngine, &m_recordedEngine}) {
        if (*known == &engine)
            *known = nullptr;
    }
    emit Changed();
}

const CNetEngine* CServerStats::GetActiveEngine() const
{
    // While recording there is no fallback to the poster or the view, even when the recorded
    // engine is null.
    if (m_recording)
        return m_recordedEngine;
    return m_posterEngine ? m_posterEngine : m_viewEngine;
}
