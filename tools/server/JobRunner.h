#pragma once

#include "core/engine/StripEngine.h"
#include "core/snapshot/Snapshot.h"
#include "core/util/Benchmark.h"
#include "tools/server/MemoryBudget.h"
#include "tools/server/Outbox.h"

#include <QObject>

#include <deque>
#include <optional>
#include <vector>

/// Renders one client's strips, or its frames, and sends the results. Work of one kind replaces that of the
/// other. The requests return false when they make no sense or ask too much, for the machine or for the
/// memory budget that it shares with the other sessions. A result waits while the one before is still going
/// out, and so does its renderer. Main thread only.
class CJobRunner : public QObject {
    Q_OBJECT

public:
    CJobRunner(COutbox& client, int threadCount, CMemoryBudget& budget);

    bool SetUpStrips(const Packet& packet);
    bool AddStrip(const Packet& packet);
    bool AddFrame(const Packet& packet);
    void Cancel();
    /// Sends a result that waited, if any, or lets go of what the last frame took. Call it when the outbox
    /// has emptied.
    void OnSent();

    /// In percent, while a frame renders. The client knows best how far its strips have come.
    std::optional<int> GetFrameProgress() const;

protected:
    void customEvent(QEvent* event) override;

private:
    struct Job {
        JobFields fields;
        CSnapshot snapshot;
        uint64_t snapshotBytes;  ///< About what it takes while it waits.
        uint64_t renderBytes;    ///< What rendering it takes besides.
    };

    struct StripSlot {
        std::optional<StripRequestFields> request;  ///< Nothing while the renderer is idle.
        std::vector<uint32_t> counts;
        CBenchmark clock;
    };

    static std::optional<Job> ReadJob(const Packet& packet);
    static uint64_t GetFrameBytes(const CSnapshot& snapshot);
    /// Claims what the queued frames need, one at a time. False when the budget has no room.
    bool ClaimForFrames();
    /// Lets go of the last frame's buffers and colours, or the strips'.
    void ReleaseBuffers();
    bool StartThreads();
    RENDER_INFO PrepareRequest(const CSnapshot& snapshot);
    void StartStrips();
    void OnStripDone(int renderer);
    bool StartFrame();
    void OnFrameDone();

    COutbox& m_client;
    std::optional<JobFields> m_stripSetup;
    std::deque<StripRequestFields> m_strips;
    std::vector<StripSlot> m_slots;   ///< One for each renderer.
    std::deque<Job> m_frames;         ///< The first is being rendered.
    bool m_frameWaits = false;        ///< The first is done, and waits for the outbox.
    std::deque<int> m_stripsWaiting;  ///< The renderers whose strips are done.
    CBenchmark m_frameClock;
    CMemoryClaim m_claim;
    int m_renderId = 0;     ///< Our own: the client's ids may repeat.
    CStripEngine m_engine;  ///< Last, so that its threads end before their buffers go.
};
