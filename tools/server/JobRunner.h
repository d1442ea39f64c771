#pragma once

#include "core/engine/StripEngine.h"
#include "core/snapshot/Snapshot.h"
#include "core/util/Benchmark.h"
#include "net/protocol/PacketConn.h"

#include <QObject>

#include <deque>
#include <optional>
#include <vector>

/// Renders one client's strips, or its frames, and sends the results. Work of one kind replaces that of the
/// other. The requests return false when they make no sense or ask too much. Main thread only.
class CJobRunner : public QObject {
    Q_OBJECT

public:
    CJobRunner(CPacketConn& client, int threadCount);

    bool SetUpStrips(const Packet& packet);
    bool AddStrip(const Packet& packet);
    bool AddFrame(const Packet& packet);
    void Cancel();

    /// In percent, while a frame renders. The client knows best how far its strips have come.
    std::optional<int> GetFrameProgress() const;

protected:
    void customEvent(QEvent* event) override;

private:
    struct Job {
        JobFields fields;
        CSnapshot snapshot;
    };

    struct StripSlot {
        std::optional<StripRequestFields> request;  ///< Nothing while the renderer is idle.
        std::vector<uint32_t> counts;
        CBenchmark clock;
    };

    static std::optional<Job> ReadJob(const Packet& packet);
    bool StartThreads();
    RENDER_INFO PrepareRequest(const CSnapshot& snapshot);
    void StartStrips();
    void OnStripDone(int renderer);
    bool StartFrame();
    void OnFrameDone();

    CPacketConn& m_client;
    std::optional<JobFields> m_stripSetup;
    std::deque<StripRequestFields> m_strips;
    std::vector<StripSlot> m_slots;  ///< One for each renderer.
    std::deque<Job> m_frames;        ///< The first is being rendered.
    CBenchmark m_frameClock;
    int m_renderId = 0;     ///< Our own: the client's ids may repeat.
    CStripEngine m_engine;  ///< Last, so that its threads end before their buffers go.
};
