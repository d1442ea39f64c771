#include "core/engine/Engine.h"

#include "platform/WaitCursor.h"

#include <utility>

CEngine::~CEngine()
{
    StopThreads();
}

bool CEngine::IsSSE2Supported()
{
    return BestInstructionSet() >= InstructionSet::SSE2;
}

bool CEngine::Create(QObject* notify, int threadCount)
{
    StopThreads();
    SetNotify(notify);
    bool started = threadCount > 0;
    for (int index = 0; started && index < threadCount; ++index) {
        CRenderer& renderer = m_renderers.emplace_back();
        renderer.index = index;
        started = renderer.Create([this, &renderer] { RendererMain(renderer); },
                                  CWorkerThread::Priority::Lowest, "renderer");
    }
    if (started &&
        m_dispatcher.Create([this] { DispatcherMain(); }, CWorkerThread::Priority::BelowNormal, "dispatcher"))
        return true;
    StopThreads();
    return false;
}

void CEngine::StopThreads()
{
    CEngine::Cancel(false);
    m_dispatcher.Kill();
    for (CRenderer& renderer : m_renderers)
        renderer.Kill();
    m_renderers.clear();
    m_pendingCount = 0;
}

void CEngine::SetNotify(QObject* notify)
{
    const std::lock_guard lock(m_mutex);
    m_notify = notify;
}

void CEngine::SetUseSSE2(bool use)
{
    m_instructionSet = use ? BestInstructionSet() : InstructionSet::Scalar;
}

void CEngine::Render(const RENDER_INFO& request, const CBigRect& bounds)
{
    CEngine::Cancel(false);
    std::shared_ptr<const CKernel> kernel = AcceptRequest(request, bounds);
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = std::move(kernel);
    }
    m_dispatcher.Start();
}

void CEngine::Cancel(bool wait)
{
    {
        // Without a waiting request the dispatcher cannot restart a renderer behind our back.
        const std::lock_guard lock(m_mutex);
        m_waiting.reset();
        for (CRenderer& renderer : m_renderers)
            renderer.Cancel(false);
    }
    if (wait) {
        const CWaitCursor waitCursor;
        WaitForIdle();
        m_pendingCount = 0;
    }
}

void CEngine::WaitForIdle()
{
    m_dispatcher.WaitForIdle();
    WaitForRenderers();
}

void CEngine::WaitForRenderers()
{
    for (CRenderer& renderer : m_renderers)
        renderer.WaitForIdle();
}

int CEngine::GetCurrentRow(int renderer) const
{
    return renderer >= 0 && renderer < GetThreadCount() ? m_renderers[renderer].currentRow.load() : 0;
}

std::shared_ptr<const CKernel> CEngine::AcceptRequest(const RENDER_INFO& request, const CBigRect& bounds)
{
    m_request = request;
    m_bounds = bounds;
    return CKernel::Choose(m_request, m_bounds, m_instructionSet);
}

void CEngine::StartRenderer(int index, Task task)
{
    const std::lock_guard lock(m_mutex);
    m_renderers[index].next = std::move(task);
    m_renderers[index].Start();
}

void CEngine::DispatcherMain()
{
    while (m_dispatcher.WaitForStart()) {
        std::unique_lock lock(m_mutex);
        if (!m_waiting)
            continue;
        // Whoever left the request has cancelled the renderers. Once they rest, none can count itself out
        // of the new render, or write into its rows.
        lock.unlock();
        WaitForRenderers();
        lock.lock();
        const std::shared_ptr<const CKernel> kernel = std::exchange(m_waiting, nullptr);
        if (!kernel)
            continue;

        const RENDER_INFO& request = kernel->GetRequest();
        m_pendingCount = GetThreadCount();
        for (CRenderer& renderer : m_renderers) {
            RowRange rows;
            if (request.escTimes && renderer.index < request.height) {
                rows = {renderer.index, request.height, GetThreadCount(),
                        request.escTimes + ptrdiff_t{renderer.index} * request.width};
            }
            renderer.next = {kernel, rows};
            renderer.Start();
        }
    }
}

void CEngine::RendererMain(CRenderer& renderer)
{
    while (renderer.WaitForStart()) {
        {
            const std::lock_guard lock(m_mutex);
            renderer.task = std::exchange(renderer.next, {});
        }
        if (!renderer.task.kernel)
            continue;
        renderer.task.kernel->Run(renderer.task.rows, renderer.currentRow, renderer.GetCancelFlag());
        OnRendererDone(renderer);
    }
}

void CEngine::OnRendererDone(CRenderer& renderer)
{
    if (CountOut(renderer)) {
        ReportUnlessCancelled(
            renderer, [](QObject* notify, int renderId) { CRenderDoneMsg::Post(notify, {renderId}); });
    }
}

bool CEngine::CountOut(const CRenderer& renderer)
{
    return --m_pendingCount == 0 && !renderer.IsCancelled();
}

void CEngine::ReportUnlessCancelled(const CRenderer& renderer, const Report& report)
{
    const std::lock_guard lock(m_mutex);
    if (!renderer.IsCancelled())
        report(m_notify, renderer.task.kernel->GetRequest().renderId);
}
