/*
 * Keeps a view's snapshot and its engine in step. A change first goes into the snapshot and the
 * engine's colors or frame; Begin and Launch then send a request with a new id, and customEvent
 * accepts only messages that carry the latest id. OnRenderDone marks the results valid, returns to
 * idle and then emits the signals that lead to history items. Two flags, for the image and for the
 * escape times, decide whether a change of colors needs a full render or just a color pass.
 */
#include "docview/view/RenderCycle.h"

#include "net/engine/ServerList.h"
#include "platform/Memory.h"

#include <QRgb>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

constexpr int FrameBitCount = 24;

/// For the engine's two frames, the picture that is drawn from them and the escape times; and for the copies
/// of the frame and of the escape times that the history item keeps, when the options ask for them.
uint64_t GetBytesNeeded(const CSnapshot& snapshot, const COptionsInfo& options)
{
    // Escape times are kept per sample, antialias squared to a pixel. With antialias 2 and both
    // cache options on, a pixel takes 3 * 24 / 8 = 9 bytes of frames, 4 of picture and 2 * 16 of
    // escape times, 45 in all.
    const uint64_t escTimeBytes = uint64_t(snapshot.antialias) * snapshot.antialias * sizeof(uint32_t);
    const int frameCopies = options.cacheImages ? 3 : 2;
    const bool escTimesCopy = options.cacheImages && options.saveEscTimes;
    // Saturates instead of wrapping, so that a huge size cannot pass for a small one.
    return SaturatingProduct(
        {uint64_t(snapshot.imgSize.width()), uint64_t(snapshot.imgSize.height()),
         frameCopies * FrameBitCount / CHAR_BIT + sizeof(QRgb) + (escTimesCopy ? 2 : 1) * escTimeBytes});
}

}  // namespace

CRenderCycle::CRenderCycle(const ViewContext& context, const COptionsInfo& options)
    : m_context(context)
    , m_options(options)
    , m_engine(context.servers, context.mixer)
{
}

bool CRenderCycle::ConfigureEngine()
{
    const bool newThreads = m_options.GetThreadCount() != m_engine.GetThreadCount();
    if (!newThreads && m_options.useSSE2 == m_engine.IsUsingSSE2())
        return true;

    // Does nothing when idle, and then Resume does nothing either.
    Suspend();
    m_engine.SetUseSSE2(m_options.useSSE2);
    if (newThreads && !m_engine.Create(this, m_options.GetThreadCount())) {
        // Without its threads the engine cannot take up the suspended request, so that is dropped.
        Abandon();
        return false;
    }
    Resume();
    return true;
}

bool CRenderCycle::HasMemoryFor(const CSnapshot& snapshot, const COptionsInfo& options)
{
    return FitsInMemory(GetBytesNeeded(snapshot, options));
}

Shortfall CRenderCycle::SetSnapshot(const CSnapshot& snapshot)
{
    const QSize size = snapshot.imgSize;
    // Only a new size or antialias needs another frame and the memory check; other changes keep
    // the buffers.
    const bool newFrame = size != m_snapshot.imgSize || snapshot.antialias != m_snapshot.antialias;
    if (!snapshot.IsValid() || (newFrame && !HasMemoryFor(snapshot, m_options)))
        return Shortfall::Frame;
    // Comes before Suspend, so that a failure here returns without suspending the render.
    if (!SetColors(snapshot))
        return Shortfall::Colors;
    Suspend();
    if (newFrame && !m_engine.CreateFrame(size.width(), size.height(), FrameBitCount, snapshot.antialias)) {
        // The engine already has the new colors; this puts back those of the snapshot that stays.
        SetColors(m_snapshot);
        Resume();
        return Shortfall::Frame;
    }
    m_engine.SetPrecision(snapshot.GetMathPrec());
    CBigNum::SetDefaultPrecision(snapshot.GetMathPrec());

    // Both flags compare with the old snapshot, so they must be set before it is replaced. They
    // can only go from true to false here.
    m_imageValid = m_imageValid && snapshot == m_snapshot;
    m_escTimesValid = m_escTimesValid && snapshot.EqualExceptColoring(m_snapshot);
    m_snapshot = snapshot;
    // The caches and the thumbnail belong to the snapshot that was passed in; the working copy
    // lets go of its references.
    m_snapshot.thumbnail.Release();
    m_snapshot.cachedImage.Release();
    m_snapshot.escTimes.Release();
    m_snapshot.thumbRect = m_snapshot.zoomRect = {};
    return Shortfall::None;
}

void CRenderCycle::StartRender()
{
    if (m_deferred)
        return;
    m_imageValid = m_escTimesValid = false;
    // The edit of a render that this one overtakes is still to be recorded.
    m_pending = m_pending.value_or(PendingItem{});
    Begin(RenderState::Full);
}

bool CRenderCycle::Recolor(Remember remember, UndoCode code)
{
    if (!SetColors(m_snapshot))
        return false;
    // Cleared even when deferred, since the frame no longer matches the colors.
    m_imageValid = false;
    if (m_deferred)
        return true;

    // The last edit names the step, even when a full render that is under way is for another one.
    if (remember != Remember::No)
        m_pending = {code, remember == Remember::Coalesce && CanCoalesce(code)};

    // A full render goes on, as the engine has its new colors already; a color pass is started
    // over.
    if (m_state == RenderState::Full)
        emit ParamsChanged();
    else
        Begin(m_escTimesValid ? RenderState::ColorPass : RenderState::Full);
    return true;
}

void CRenderCycle::Abandon(bool wait)
{
    m_engine.Cancel(wait);
    // Messages of the cancelled render may still be queued; the new id makes them stale.
    m_renderId++;
    EndRender();
}

void CRenderCycle::Suspend()
{
    if (m_state == RenderState::Idle)
        return;
    m_engine.Cancel(false);
    // Unlike Abandon, this keeps the state and the pending item, from which Resume launches again.
    m_renderId++;
    m_suspended = true;
    emit StateChanged();
}

void CRenderCycle::Resume()
{
    if (m_suspended)
        Launch();
}

void CRenderCycle::SetPendingUndo(UndoCode code, bool coalesce)
{
    if (m_pending)
        m_pending = {code, coalesce};
}

bool CRenderCycle::CanCoalesce(UndoCode code) const
{
    // An edit may join a pending one only if that has the same code and coalesces itself. Once a
    // plain item is pending, later edits of its kind do not coalesce until it has been made.
    if (m_pending)
        return m_pending->code == code && m_pending->coalesce;
    return !m_deferred && m_escTimesValid;
}

void CRenderCycle::SetShownSnapshot(CRefPtr<CSnapshot> snapshot)
{
    if (m_state == RenderState::Idle)
        return;
    m_pending.reset();
    m_preview.reset();
    m_shown = std::move(snapshot);
    emit StateChanged();
}

void CRenderCycle::SetContinuous(bool on)
{
    m_continuous = on;
    emit StateChanged();
}

void CRenderCycle::AddHistoryItem(UndoCode code)
{
    if (m_state == RenderState::Idle && m_imageValid) {
        emit ItemDue({code}, {});
        return;
    }
    // StartRender sets a pending item without a code, so the code is assigned after it.
    if (m_state == RenderState::Idle)
        StartRender();
    m_pending = {code};
}

bool CRenderCycle::SetImage(const CDib& image)
{
    if (!m_engine.SetFrameBits(image))
        return false;
    m_imageValid = true;
    m_escTimesValid = false;
    emit ImageChanged();
    emit EscTimesChanged();
    return true;
}

void CRenderCycle::SetEscTimes(const CRefEscTimeArray& escTimes)
{
    if (!m_engine.SetEscTimes(escTimes))
        return;
    m_escTimesValid = true;
    emit EscTimesChanged();
}

void CRenderCycle::RedrawFrame()
{
    m_engine.MakeDib();
    m_imageValid = true;
    emit ImageChanged();
}

bool CRenderCycle::HasProgress() const
{
    return m_state == RenderState::Full && !m_suspended && !m_continuous && !m_context.host.IsRecording();
}

double CRenderCycle::GetProgress() const
{
    // In strips, the engine counts the rows that are done; otherwise the current row of renderer 0
    // stands for the whole. Both count sample rows, so row 300 of 1200 gives 0.25.
    const int rows = m_inStrips ? m_engine.GetRowsDone() : m_engine.GetCurrentRow(0);
    return std::clamp(double(rows) / m_engine.GetEscSize().height(), 0.0, 1.0);
}

bool CRenderCycle::GetHistogram(std::vector<uint32_t>& counts, uint32_t& maxCount) const
{
    if (!m_escTimesValid)
        return false;

    // The first pass finds the length, the second counts. With quality 4, the escape times 0, 2,
    // 2, 4 give the counts 1, 0, 2 and a maximum of 2; the 4 is left out. With no escape time
    // below the quality, the counts are empty and the result is still true.
    const auto quality = uint32_t(m_snapshot.quality);
    uint32_t size = 0;
    for (uint32_t escTime : m_engine.GetEscTimes())
        size = escTime < quality ? std::max(size, escTime + 1) : size;
    if (!TryAllocate(uint64_t{size} * sizeof(uint32_t), [&] { counts.assign(size, 0); }))
        return false;

    maxCount = 0;
    for (uint32_t escTime : m_engine.GetEscTimes()) {
        if (escTime < quality)
            maxCount = std::max(maxCount, ++counts[escTime]);
    }
    return true;
}

void CRenderCycle::customEvent(QEvent* event)
{
    if (const RenderDone* done = CRenderDoneMsg::From(event); done && done->renderId == m_renderId)
        OnRenderDone();
    else if (const StripDone* strip = CStripDoneMsg::From(event); strip && strip->renderId == m_renderId)
        m_engine.OnStripDone(strip->renderer);
}

bool CRenderCycle::SetColors(const CSnapshot& snapshot)
{
    return m_engine.SetColors(snapshot.palette, snapshot.quality, snapshot.cycleLen, snapshot.colorOfs);
}

void CRenderCycle::Begin(RenderState state)
{
    m_state = state;
    Launch();
    emit ParamsChanged();
}

void CRenderCycle::Launch()
{
    m_suspended = false;
    m_renderId++;
    m_clock.Reset();
    // Servers take part only in full renders, and not while recording.
    m_inStrips =
        m_state == RenderState::Full && m_context.servers.HasServers() && !m_context.host.IsRecording();
    RENDER_INFO request = m_snapshot.MakeRequest(m_renderId);
    request.escTimes = m_engine.GetEscTimeBuffer();
    if (m_state == RenderState::ColorPass)
        m_engine.RenderColors(m_renderId);
    else if (m_inStrips)
        m_engine.StartRender(request, m_snapshot.GetBounds(), m_snapshot);
    else
        m_engine.Render(request, m_snapshot.GetBounds());
    emit StateChanged();
}

void CRenderCycle::OnRenderDone()
{
    m_renderTime = m_clock.Elapsed();
    m_imageValid = true;
    // True only if the escape times were not valid before, so a color pass does not announce them
    // again.
    const bool newEscTimes = !std::exchange(m_escTimesValid, true);
    // EndRender clears these, and it has to run before the signals so that a slot finds the cycle
    // idle and can start the next render.
    const std::optional<PendingItem> pending = m_pending;
    const std::optional<QRectF> preview = m_preview;
    const CRefPtr<CSnapshot> shown = m_shown;
    EndRender();
    emit ImageChanged();
    if (newEscTimes)
        emit EscTimesChanged();

    if (!m_context.host.IsRecording()) {
        m_context.servers.GetStats().OnLocalRenderDone(m_renderTime, m_engine.GetEscSize().height(),
                                                       m_inStrips);
        if (pending && !m_continuous)
            emit ItemDue(*pending, preview);
        else if (shown && *shown == m_snapshot)  // It may have been edited or recolored meanwhile.
            emit ShownRendered(*shown);
    }
    emit FrameRendered();
}

void CRenderCycle::EndRender()
{
    m_state = RenderState::Idle;
    m_suspended = false;
    m_pending.reset();
    m_preview.reset();
    m_shown.Release();
    emit StateChanged();
}
