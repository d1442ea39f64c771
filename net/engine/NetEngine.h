#pragma once

#include "core/engine/StripEngine.h"
#include "core/snapshot/Snapshot.h"
#include "core/util/Benchmark.h"
#include "net/engine/RowQueue.h"
#include "net/engine/ServerPool.h"
#include "net/protocol/Protocol.h"
#include "platform/Message.h"

#include <QString>
#include <QTimer>

#include <cstdint>
#include <vector>

class CRowFile;

/// The working file refused a row. Posted once for a render, which goes on unless the receiver cancels it.
struct WriteError {
    int renderId;
    QString text;
};
using CWriteErrorMsg = CMessage<UWM_WRITEERROR, WriteError>;

/// Renders an image strip by strip, on its own renderers and on the render servers at once. The rows go into
/// the escape times, which are then coloured, or into a working file; either way UWM_RENDERDONE follows once.
/// UI thread only.
class CNetEngine : public CStripEngine {
public:
    /// The pool, in the program a CServerList, must outlive the engine.
    explicit CNetEngine(IServerPool& servers);
    ~CNetEngine() override;

    /// The servers compute their bounds from the snapshot, so `bounds` must be the snapshot's.
    void StartRender(const RENDER_INFO& request, const CBigRect& bounds, const CSnapshot& snapshot);
    /// For the notify object's handler of UWM_STRIPDONE, when the message carries the running render's id.
    void OnStripDone(int renderer);
    /// A whole image on the local renderers; it ends a strip render.
    void Render(const RENDER_INFO& request, const CBigRect& bounds) override;
    /// Also tells the servers. Results that are still on their way are dropped.
    void Cancel(bool wait) override;

    /// File mode: the renders that follow append to this open file, and skip the rows that it has already.
    /// The engine needs no frame then. Null goes back to image mode. Cancel before the file goes away.
    void SetRowFile(CRowFile* file) { m_rowFile = file; }
    bool IsFileMode() const { return m_rowFile != nullptr; }

    /// Of the last strip render, with the rows that a resumed file had.
    int GetRowsDone() const { return m_rows.GetDoneCount(); }
    bool IsComplete() const { return m_rows.IsComplete(); }
    /// The renderers that are at work, on strips or on a whole image.
    int GetBusyRendererCount() const;

    // For the pool.
    /// False when the rows ran out before the server had all that it can take.
    bool StartServer(CServer& server);
    /// False when the result is not one that the server was asked for.
    bool OnServerStrip(CServer& server, const StripResultFields& result, QByteArrayView counts);
    void RequeueServerStrips(CServer& server);
    void RequeueAllServerStrips();

private:
    struct LocalWorker {
        StripRows rows;                ///< Empty while it is idle.
        std::vector<uint32_t> buffer;  ///< The renderer's, until its strip is done.
        CBenchmark clock;
        int height = 1;  ///< Of its next strip.
    };

    void StartServers();
    /// False when there is no row to give.
    bool RequestServerStrip(CServer& server, int thread);
    /// False when the rows ran out first.
    bool FillServer(CServer& server);
    void StartLocalStrip(int renderer);
    int ChooseStripHeight(const LocalWorker& worker) const;
    void WakeIdleWorkers();
    void RetakeOverdueRows();
    /// Returns how many of them were not in already.
    int AcceptRows(StripRows rows, const uint32_t* counts);
    void WriteRow(int row, const uint32_t* counts);
    void FinishRenderWhenDone();
    void FinishRender();
    void EndStrips();

    IServerPool& m_servers;
    CRowFile* m_rowFile = nullptr;
    CSnapshot m_serverSnapshot;
    CRowQueue m_rows;
    std::vector<LocalWorker> m_workers;  ///< One for each renderer.
    std::vector<uint32_t> m_spareBuffer;
    QTimer m_overdueTimer;
    int m_wireId = 0;  ///< 0 unless the servers work for this engine.
    bool m_running = false;
    bool m_writeFailed = false;
};
