#pragma once

#include "core/engine/RenderInfo.h"
#include "core/engine/WorkerThread.h"
#include "core/engine/kernels/Kernel.h"
#include "core/math/BigRect.h"
#include "platform/Message.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

struct RenderDone {
    int renderId;
};
using CRenderDoneMsg = CMessage<UWM_RENDERDONE, RenderDone>;

/// Computes escape times on a pool of threads: a dispatcher, which waits for the previous render to stop so
/// that the caller need not, and the renderers, which take turns with the rows. The result does not depend
/// on their number. A render that is cancelled or replaced posts nothing from then on.
///
/// Every public operation is the UI thread's. The destructor of every derived class must begin with
/// StopThreads(), because the renderers call back into the object.
class CEngine {
    Q_DISABLE_COPY_MOVE(CEngine)

public:
    CEngine() = default;
    virtual ~CEngine();

    static bool IsSSE2Supported();

    /// Starts the threads, or replaces them, which ends a running render.
    [[nodiscard]] bool Create(QObject* notify, int threadCount);
    void StopThreads();
    int GetThreadCount() const { return static_cast<int>(m_renderers.size()); }

    /// Who gets the messages; it must outlive the threads, or be replaced first.
    void SetNotify(QObject* notify);
    QObject* GetNotify() const { return m_notify; }

    /// On: the kernels run on the processor's widest vectors. Off: on one sample at a time.
    void SetUseSSE2(bool use);
    bool IsUsingSSE2() const { return m_instructionSet != InstructionSet::Scalar; }

    /// The precision to which the bounds of later requests are rounded, and that deep zoom works at.
    void SetPrecision(unsigned bits) { m_bounds.SetPrecision(bits); }

    /// Replaces the running render and returns at once; a CRenderDoneMsg follows. The corners of `bounds`
    /// are the centres of the corner samples.
    virtual void Render(const RENDER_INFO& request, const CBigRect& bounds);
    /// With `wait`, no thread touches any buffer once this returns.
    virtual void Cancel(bool wait);
    /// Blocks until the running render, or every running strip, is done and its message posted.
    void WaitForIdle();

    const RENDER_INFO& GetRequest() const { return m_request; }  ///< The latest.
    int GetRenderId() const { return m_request.renderId; }
    /// The renderers that have not finished their share of a whole-image render.
    int GetPendingCount() const { return m_pendingCount; }
    /// The row that a renderer is working on; the first one's is the progress of a whole-image render.
    int GetCurrentRow(int renderer = 0) const;

protected:
    /// Some rows of a request, for one renderer.
    struct Task {
        std::shared_ptr<const CKernel> kernel;
        RowRange rows;
        bool isStrip = false;
    };

    struct CRenderer : CWorkerThread {
        int index = 0;
        std::atomic<int> currentRow = 0;
        Task next;  ///< Guarded by the engine's mutex.
        Task task;  ///< The thread's own.
    };

    using Report = std::function<void(QObject* notify, int renderId)>;

    /// Runs on the renderer's thread after each task, finished or cancelled.
    virtual void OnRendererDone(CRenderer& renderer);
    /// Counts the renderer out. True for the last one of a render that has not been cancelled.
    bool CountOut(const CRenderer& renderer);
    /// Calls `report` unless the task was cancelled; no cancel can come in between.
    void ReportUnlessCancelled(const CRenderer& renderer, const Report& report);

    /// Makes the request the latest, and prepares a kernel that has its own copy of everything.
    std::shared_ptr<const CKernel> AcceptRequest(const RENDER_INFO& request, const CBigRect& bounds);
    void StartRenderer(int index, Task task);
    void SetRenderId(int renderId) { m_request.renderId = renderId; }

private:
    void DispatcherMain();
    void RendererMain(CRenderer& renderer);
    void WaitForRenderers();

    CWorkerThread m_dispatcher;
    std::deque<CRenderer> m_renderers;
    std::atomic<int> m_pendingCount = 0;
    RENDER_INFO m_request;
    CBigRect m_bounds;
    InstructionSet m_instructionSet = BestInstructionSet();

    /// Held to start or cancel renderers and to post, and guards what follows.
    std::mutex m_mutex;
    QObject* m_notify = nullptr;
    std::shared_ptr<const CKernel> m_waiting;  ///< The request that the dispatcher has yet to start.
};
