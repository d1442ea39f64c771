/*
 * Serves one client with either strips of escape times or whole frames, never both at once.
 * SetUpStrips fixes a picture whose strips AddStrip queues for idle renderers; AddFrame queues
 * jobs that render one after another. The engine reports back through customEvent, and a result is
 * sent only when the client's outbox is empty; until then it waits for OnSent. Every render has a
 * number, and raising it makes the messages of earlier ones stale. Memory is claimed from the
 * budget before the buffers are allocated.
 */
#include "tools/server/JobRunner.h"

#include "core/image/ColorTable.h"
#include "platform/Archive.h"
#include "platform/Memory.h"

#include <algorithm>
#include <climits>
#include <span>
#include <utility>

namespace {

constexpr int FrameBitCount = 24;
// Includes the frame being rendered, which stays at the front until its result is made.
constexpr size_t MaxQueuedFrames = 64;
// Strips that a renderer has taken up no longer count.
constexpr size_t MaxQueuedStrips = 16 * MaxServerThreads;

}  // namespace

CJobRunner::CJobRunner(COutbox& client, int threadCount, CMemoryBudget& budget)
    : m_client(client)
    , m_slots(static_cast<size_t>(threadCount))
    , m_claim(budget)
{
}

bool CJobRunner::SetUpStrips(const Packet& packet)
{
    Cancel();
    const auto job = ReadJob(packet);
    if (!job || job->fields.value < 1 || !StartThreads())
        return false;
    const RENDER_INFO request = PrepareRequest(job->snapshot);
    // A width of 1000 and strips of 16 rows give 1000 * 16 * 4 = 64000 bytes. With four slots the
    // claim is six times that, 384000.
    const uint64_t stripBytes = SaturatingProduct(
        {static_cast<uint64_t>(request.width), static_cast<uint64_t>(job->fields.value), sizeof(uint32_t)});
    // Each renderer has a strip, and one more waits to go out while its copy is being sent.
    const uint64_t bytes = SaturatingProduct({stripBytes, m_slots.size() + 2});
    // The old buffers and their claim go first, so that the budget doesn't have to hold both.
    ReleaseBuffers();
    if (stripBytes > MaxLargePayload || !FitsInMemory(bytes) || !m_claim.Set(bytes))
        return false;
    m_engine.BeginStrips(request, job->snapshot.GetBounds());
    m_stripSetup = job->fields;
    return true;
}

bool CJobRunner::AddStrip(const Packet& packet)
{
    const auto strip = packet.GetFields<StripRequestFields>();
    if (!strip)
        return false;
    // A strip of a setup that was replaced or cancelled is dropped, which is no error.
    if (!m_stripSetup || strip->renderId != m_stripSetup->id)
        return true;
    // The first two tests keep the subtraction from overflowing. An empty strip passes.
    if (strip->firstRow < 0 || strip->endRow < strip->firstRow ||
        strip->endRow > m_engine.GetRequest().height ||
        strip->endRow - strip->firstRow > m_stripSetup->value || m_strips.size() == MaxQueuedStrips)
        return false;
    m_strips.push_back(*strip);
    StartStrips();
    return true;
}

bool CJobRunner::AddFrame(const Packet& packet)
{
    auto job = ReadJob(packet);
    if (!job || m_frames.size() == MaxQueuedFrames || !StartThreads())
        return false;
    if (m_stripSetup) {
        Cancel();
        ReleaseBuffers();
    }
    m_frames.push_back(std::move(*job));
    // With more than one in the queue, the front one is already under way and OnFrameDone will
    // start this one in its turn. A failure here gives up the frames queued earlier too.
    if (ClaimForFrames() && (m_frames.size() > 1 || StartFrame()))
        return true;
    // Nothing renders it, so nothing may report progress on it either.
    Cancel();
    return false;
}

void CJobRunner::Cancel()
{
    // Without waiting: whatever starts next does that.
    m_engine.Cancel(false);
    // Messages already posted carry the old number, and customEvent ignores them.
    ++m_renderId;
    m_stripSetup.reset();
    m_strips.clear();
    m_stripsWaiting.clear();
    m_frames.clear();
    m_frameWaits = false;
    // The counts stay allocated, since a renderer that hasn't stopped yet may still write into
    // them.
    for (StripSlot& slot : m_slots)
        slot.request.reset();
}

void CJobRunner::OnSent()
{
    if (!m_client.IsEmpty())
        return;
    // One result per call, because sending it fills the outbox again.
    if (m_frameWaits) {
        m_frameWaits = false;
        OnFrameDone();
    } else if (!m_stripsWaiting.empty()) {
        const int renderer = m_stripsWaiting.front();
        m_stripsWaiting.pop_front();
        OnStripDone(renderer);
    } else if (m_frames.empty() && !m_stripSetup && !m_engine.GetEscSize().isEmpty()) {
        // The last frame has gone out.
        ReleaseBuffers();
    }
}

std::optional<int> CJobRunner::GetFrameProgress() const
{
    if (m_frames.empty() || m_engine.GetRequest().height <= 0)
        return std::nullopt;
    return qRound(100.0 * m_engine.GetCurrentRow() / m_engine.GetRequest().height);
}

void CJobRunner::customEvent(QEvent* event)
{
    if (const StripDone* strip = CStripDoneMsg::From(event); strip && strip->renderId == m_renderId)
        OnStripDone(strip->renderer);
    else if (const RenderDone* frame = CRenderDoneMsg::From(event); frame && frame->renderId == m_renderId)
        OnFrameDone();
}

std::optional<CJobRunner::Job> CJobRunner::ReadJob(const Packet& packet)
{
    const auto fields = packet.GetFields<JobFields>();
    if (!fields || fields->snapshotSize != packet.GetTail<JobFields>().size())
        return std::nullopt;
    try {
        Job job{*fields, {}, static_cast<uint64_t>(packet.payload.size()), 0};
        CArchive::LoadBytes(packet.GetTail<JobFields>(), {},
                            [&](CArchive& ar) { job.snapshot.Serialize(ar); });
        const QSize size = job.snapshot.imgSize;
        // Dividing avoids the overflow that it tests for: with antialias 4 the longer side may be
        // at most 2147483647 / 4 = 536870911.
        if (std::max(size.width(), size.height()) > INT_MAX / job.snapshot.antialias)
            return std::nullopt;
        job.renderBytes = GetFrameBytes(job.snapshot);
        return job;
    } catch (const CException&) {
        return std::nullopt;
    }
}

// Adds up the memory of one render. For 640 by 480 pixels at antialias 2 that is 1280 * 960 * 4 =
// 4915200 bytes of samples and four times 1920 * 480 = 921600 for the frames, 8601600 together,
// with the color table on top. A sum that overflows becomes UINT64_MAX.
uint64_t CJobRunner::GetFrameBytes(const CSnapshot& snapshot)
{
    const QSize size = snapshot.imgSize;
    const uint64_t samples = SaturatingProduct(
        {static_cast<uint64_t>(std::max(size.width(), 0)) * snapshot.antialias,
         static_cast<uint64_t>(std::max(size.height(), 0)) * snapshot.antialias, sizeof(uint32_t)});
    const uint64_t frame =
        SaturatingProduct({static_cast<uint64_t>(CDib::StrideOf(size.width(), FrameBitCount)),
                           static_cast<uint64_t>(std::max(size.height(), 0))});
    // The engine's two frames, and the copy of the pixels with the packet that carries them.
    const uint64_t frames = SaturatingProduct({frame, 4});
    const uint64_t colors = CColorTable::GetSize(snapshot.palette, snapshot.quality, snapshot.cycleLen);
    uint64_t bytes = 0;
    if (__builtin_add_overflow(samples, frames, &bytes) || __builtin_add_overflow(bytes, colors, &bytes))
        return UINT64_MAX;
    return bytes;
}

bool CJobRunner::ClaimForFrames()
{
    // The snapshots wait, but only one frame renders at a time, with nothing left of the one before.
    uint64_t snapshots = 0;
    uint64_t largest = 0;
    for (const Job& job : m_frames) {
        snapshots += job.snapshotBytes;
        largest = std::max(largest, job.renderBytes);
    }
    uint64_t bytes = 0;
    // A job whose size came out as UINT64_MAX overflows here and is refused.
    return !__builtin_add_overflow(snapshots, largest, &bytes) && m_claim.Set(bytes);
}

void CJobRunner::ReleaseBuffers()
{
    m_engine.DestroyFrame();
    m_engine.ReplaceColorTable({});
    for (StripSlot& slot : m_slots)
        slot = {};
    m_claim.Set(0);
}

bool CJobRunner::StartThreads()
{
    const auto wanted = static_cast<int>(m_slots.size());
    // Threads are kept from job to job, and made only when the engine has another number of them.
    return m_engine.GetThreadCount() == wanted || m_engine.Create(this, wanted);
}

RENDER_INFO CJobRunner::PrepareRequest(const CSnapshot& snapshot)
{
    m_engine.SetPrecision(snapshot.GetMathPrec());
    return snapshot.MakeRequest(++m_renderId);
}

void CJobRunner::StartStrips()
{
    // A slot with a request is busy, or has a result waiting to go out.
    for (int renderer = 0; std::cmp_less(renderer, m_slots.size()) && !m_strips.empty(); ++renderer) {
        StripSlot& slot = m_slots[renderer];
        if (slot.request)
            continue;
        const StripRequestFields& strip = slot.request.emplace(m_strips.front());
        m_strips.pop_front();
        slot.counts.resize(static_cast<size_t>(strip.endRow - strip.firstRow) *
                           static_cast<size_t>(m_engine.GetRequest().width));
        slot.clock.Reset();
        m_engine.RenderStrip(renderer, strip.firstRow, strip.endRow, slot.counts.data());
    }
}

void CJobRunner::OnStripDone(int renderer)
{
    if (!m_client.IsEmpty()) {
        // The slot keeps its request, so StartStrips can't give its buffer to another strip
        // meanwhile.
        m_stripsWaiting.push_back(renderer);
        return;
    }
    // The renderer gets going again before its result is sent.
    const StripSlot done = std::exchange(m_slots[renderer], {});
    // The finished counts have left the slot, so the next strip gets a fresh buffer and can't
    // overwrite them.
    StartStrips();
    const StripResultFields result{*done.request, static_cast<float>(done.clock.Elapsed()), 0};
    const auto counts = std::as_bytes(std::span(done.counts));
    m_client.Send(
        PacketType::StripResult, BytesOf(result),
        QByteArray(reinterpret_cast<const char*>(counts.data()), static_cast<qsizetype>(counts.size())));
}

bool CJobRunner::StartFrame()
{
    const CSnapshot& snapshot = m_frames.front().snapshot;
    const QSize size = snapshot.imgSize;
    m_frameClock.Reset();
    if (CDib::StrideOf(size.width(), FrameBitCount) > MaxLargePayload / size.height())
        return false;

    // What the last frame left is let go of first, unless the new one can use it.
    if (m_engine.GetFrame().GetSize() != size || m_engine.GetEscSize() != size * snapshot.antialias)
        m_engine.DestroyFrame();
    m_engine.ReplaceColorTable({});
    // With SSE2 in use the frame would lose an odd column, which the client wants.
    m_engine.SetUseSSE2(false);
    const bool ready =
        m_engine.CreateFrame(size.width(), size.height(), FrameBitCount, snapshot.antialias) &&
        m_engine.SetColorTable(snapshot.palette, snapshot.quality, snapshot.cycleLen, snapshot.colorOfs);
    // Back on before the outcome is looked at, so a failure leaves it on too.
    m_engine.SetUseSSE2(true);
    if (!ready)
        return false;
    RENDER_INFO request = PrepareRequest(snapshot);
    request.escTimes = m_engine.GetEscTimeBuffer();
    m_engine.Render(request, snapshot.GetBounds());
    return true;
}

void CJobRunner::OnFrameDone()
{
    if (!m_client.IsEmpty()) {
        // The engine keeps the image meanwhile, and the next frame doesn't start until this one is
        // copied.
        m_frameWaits = true;
        return;
    }
    const CDib& image = m_engine.GetFrame();
    const FrameResultFields result{.recordId = m_frames.front().fields.id,
                                   .frame = m_frames.front().fields.value,
                                   .seconds = static_cast<float>(m_frameClock.Elapsed()),
                                   .width = image.GetWidth(),
                                   .height = image.GetHeight(),
                                   .bitCount = FrameBitCount,
                                   .unused = 0,
                                   .imageSize = static_cast<uint32_t>(image.GetBits().size())};
    // A copy, because the next StartFrame reuses or destroys the engine's frame.
    QByteArray pixels = QByteArrayView(image.GetBits()).toByteArray();
    m_frames.pop_front();
    // Claims again for the shorter queue, and gets the next frame going before this one is sent.
    const bool goesOn = m_frames.empty() || (ClaimForFrames() && StartFrame());
    m_client.Send(PacketType::FrameResult, BytesOf(result), std::move(pixels));
    // The finished frame still goes out, and the connection ends after it.
    if (!goesOn) {
        Cancel();
        m_client.HangUpWhenSent();
    }
}
