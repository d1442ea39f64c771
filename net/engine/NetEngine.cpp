#include "net/engine/NetEngine.h"

#include "net/engine/RowFile.h"
#include "net/engine/Server.h"
#include "platform/Exception.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

/// Of a server's strip.
constexpr int RowsPerStrip = 1;
/// So that a server thread has work while its last result travels.
constexpr int RequestsPerThread = 2;

// A renderer idles from the end of its strip until the UI thread has answered, which can take longer than a
// row does. So a local strip starts as one row and grows until it lasts about this long.
constexpr double LocalStripSeconds = 0.02;
constexpr int MaxLocalStripSamples = 1 << 17;

/// Takes the render id far away from those of the messages that are still to come.
constexpr unsigned CancelledIdStep = 0x7FFF;

}  // namespace

CNetEngine::CNetEngine(IServerPool& servers)
    : m_servers(servers)
{
    m_overdueTimer.setSingleShot(true);
    m_overdueTimer.setInterval(CServer::OverdueTime);
    m_overdueTimer.callOnTimeout([this] { RetakeOverdueRows(); });
}

CNetEngine::~CNetEngine()
{
    // The renderers write into this object's buffers.
    StopThreads();
    EndStrips();
    m_servers.OnEngineDestroyed(*this);
}

void CNetEngine::StartRender(const RENDER_INFO& request, const CBigRect& bounds, const CSnapshot& snapshot)
{
    EndStrips();
    BeginStrips(request, bounds);
    std::vector<bool> stored(static_cast<size_t>(request.height));
    for (size_t row = 0; m_rowFile && row < stored.size(); ++row)
        stored[row] = m_rowFile->GetRowMap().at(row) != CRowFile::NotStored;
    m_rows.Reset(std::move(stored));
    m_workers.assign(static_cast<size_t>(GetThreadCount()), {});
    m_running = true;
    m_writeFailed = false;
    m_servers.OnRenderStart(*this);

    WakeIdleWorkers();
    // Servers see only the snapshot, which says nothing of a frame that was made even.
    if (QSize(request.width, request.height) == snapshot.imgSize * snapshot.antialias)
        m_wireId = m_servers.SetNetEngine(*this);
    if (m_wireId != 0) {
        m_serverSnapshot = snapshot;
        StartServers();
    }
    FinishRenderWhenDone();
}

void CNetEngine::OnStripDone(int renderer)
{
    if (!m_running || m_workers.at(renderer).rows.IsEmpty())
        return;
    LocalWorker& worker = m_workers[renderer];
    const StripRows rows = worker.rows;
    worker.height = ChooseStripHeight(worker);

    // The renderer gets going again before its rows are put away.
    std::swap(worker.buffer, m_spareBuffer);
    StartLocalStrip(renderer);
    m_servers.GetLocalHost().GetStats().doneCount += AcceptRows(rows, m_spareBuffer.data());
    FinishRenderWhenDone();
}

void CNetEngine::Render(const RENDER_INFO& request, const CBigRect& bounds)
{
    EndStrips();
    CStripEngine::Render(request, bounds);
}

void CNetEngine::Cancel(bool wait)
{
    CStripEngine::Cancel(wait);
    if (m_running)
        SetRenderId(static_cast<int>(static_cast<unsigned>(GetRenderId()) + CancelledIdStep));
    EndStrips();
}

int CNetEngine::GetBusyRendererCount() const
{
    if (!m_running)
        return GetPendingCount();
    return static_cast<int>(
        std::ranges::count_if(m_workers, [](auto& worker) { return !worker.rows.IsEmpty(); }));
}

void CNetEngine::StartServers()
{
    // The servers after the first that found no rows left would only be sent a snapshot to read.
    for (CServer* server : m_servers.GetListed()) {
        if (!StartServer(*server))
            break;
    }
}

bool CNetEngine::StartServer(CServer& server)
{
    // A render can begin between a server's arrival and its link-up message.
    if (server.GetStripId() == m_wireId)
        return true;
    server.SetStripId(m_wireId);
    // A setup that cannot be sent ends that server's link; the others are not held up by it.
    return !server.SendStripSetup(m_wireId, RowsPerStrip, m_serverSnapshot) || FillServer(server);
}

bool CNetEngine::FillServer(CServer& server)
{
    for (int thread = 0; thread < server.GetIdentity().threadCount; ++thread) {
        while (std::ranges::count(server.GetPending(), thread, &PendingWork::thread) < RequestsPerThread) {
            if (!server.IsConnected())
                return true;
            if (!RequestServerStrip(server, thread))
                return false;
        }
    }
    return true;
}

bool CNetEngine::RequestServerStrip(CServer& server, int thread)
{
    const StripRows rows = m_rows.Take(RowsPerStrip);
    if (rows.IsEmpty())
        return false;
    // A request that cannot be sent ends the link, and with that the row is queued again like the others.
    server.AddPending({rows.first, thread});
    server.SendStripRequest(m_wireId, thread, rows.first, rows.end);
    return true;
}

bool CNetEngine::OnServerStrip(CServer& server, const StripResultFields& result, QByteArrayView counts)
{
    const auto [renderId, thread, firstRow, endRow] = result.request;
    const auto width = static_cast<size_t>(GetRequest().width);
    if (int64_t{endRow} - firstRow != RowsPerStrip ||
        std::cmp_not_equal(counts.size(), width * sizeof(uint32_t)) ||
        !server.RemovePendingStrip({firstRow, thread}))
        return false;
    if (server.IsConnected())
        RequestServerStrip(server, thread);

    const auto maxCount = static_cast<uint32_t>(GetRequest().maxIterations);
    m_spareBuffer.resize(width);
    std::memcpy(m_spareBuffer.data(), counts.data(), static_cast<size_t>(counts.size()));
    for (uint32_t& count : m_spareBuffer)
        count = std::min(count, maxCount);
    server.GetStats().doneCount += AcceptRows({firstRow, endRow}, m_spareBuffer.data());
    server.GetStats().renderTime = SaneSeconds(result.seconds);
    FinishRenderWhenDone();
    return true;
}

void CNetEngine::RequeueServerStrips(CServer& server)
{
    for (const int row : server.TakePending())
        m_rows.Requeue(row);
    WakeIdleWorkers();
    for (CServer* other : m_servers.GetListed()) {
        if (other->GetStripId() == m_wireId)
            FillServer(*other);
    }
}

void CNetEngine::RequeueAllServerStrips()
{
    RetakeOverdueRows();
    m_wireId = 0;
}

/// A server that hangs with its link up must not hang the render. It may also just be slow, so its rows stay
/// pending, and whichever copy comes first counts.
void CNetEngine::RetakeOverdueRows()
{
    if (m_wireId == 0)
        return;
    for (const CServer* server : m_servers.GetListed()) {
        for (const PendingWork& work : server->GetPending())
            m_rows.Requeue(work.item);
    }
    WakeIdleWorkers();
}

void CNetEngine::WakeIdleWorkers()
{
    for (int renderer = 0; std::cmp_less(renderer, m_workers.size()); ++renderer) {
        if (m_workers[renderer].rows.IsEmpty())
            StartLocalStrip(renderer);
    }
}

void CNetEngine::StartLocalStrip(int renderer)
{
    LocalWorker& worker = m_workers[renderer];
    worker.rows = m_rows.Take(worker.height);
    if (worker.rows.IsEmpty()) {
        if (m_wireId != 0 && GetBusyRendererCount() == 0)
            m_overdueTimer.start();
        return;
    }
    m_overdueTimer.stop();
    worker.buffer.resize(static_cast<size_t>(worker.rows.Count()) * static_cast<size_t>(GetRequest().width));
    worker.clock.Reset();
    RenderStrip(renderer, worker.rows.first, worker.rows.end, worker.buffer.data());
}

int CNetEngine::ChooseStripHeight(const LocalWorker& worker) const
{
    const int last = worker.rows.Count();
    const double timely = std::min(last * LocalStripSeconds / worker.clock.Elapsed(), last * 2.0);

    // Towards the end the strips shrink again, so that everybody finishes together.
    int threads = GetThreadCount();
    for (const CServer* server : m_servers.GetListed())
        threads += server->GetIdentity().threadCount;
    const int fair = m_rows.GetWaitingCount() / (2 * threads);
    return std::max(std::min({static_cast<int>(timely), fair, MaxLocalStripSamples / GetRequest().width}), 1);
}

int CNetEngine::AcceptRows(StripRows rows, const uint32_t* counts)
{
    const auto width = static_cast<size_t>(GetRequest().width);
    int stored = 0;
    for (int row = rows.first; row < rows.end; ++row, counts += width) {
        if (!m_rows.MarkDone(row))
            continue;
        if (m_rowFile)
            WriteRow(row, counts);
        else
            StoreRows(row, {counts, width});
        ++stored;
    }
    return stored;
}

void CNetEngine::WriteRow(int row, const uint32_t* counts)
{
    try {
        m_rowFile->AppendRow(row, counts);
    } catch (const CException& error) {
        if (!std::exchange(m_writeFailed, true))
            CWriteErrorMsg::Post(GetNotify(), {GetRenderId(), error.GetErrorMessage()});
    }
}

void CNetEngine::FinishRenderWhenDone()
{
    if (m_rows.IsComplete())
        FinishRender();
}

void CNetEngine::FinishRender()
{
    // Renderers that are still at work have lost the race for an overdue row.
    if (GetBusyRendererCount() > 0)
        CStripEngine::Cancel(true);
    EndStrips();
    m_servers.OnRenderDone();
    if (m_rowFile)
        CRenderDoneMsg::Post(GetNotify(), {GetRenderId()});
    else
        FinishStrips();
}

void CNetEngine::EndStrips()
{
    m_running = false;
    m_wireId = 0;
    m_overdueTimer.stop();
    m_servers.RemoveNetEngine(*this);
}
