#include "tools/server/JobRunner.h"

#include "platform/Archive.h"
#include "platform/Memory.h"

#include <algorithm>
#include <climits>
#include <span>
#include <utility>

namespace {

constexpr int FrameBitCount = 24;
constexpr size_t MaxQueuedFrames = 64;
constexpr size_t MaxQueuedStrips = 16 * MaxServerThreads;

}  // namespace

CJobRunner::CJobRunner(CPacketConn& client, int threadCount)
    : m_client(client)
    , m_slots(static_cast<size_t>(threadCount))
{
}

bool CJobRunner::SetUpStrips(const Packet& packet)
{
    Cancel();
    const auto job = ReadJob(packet);
    if (!job || job->fields.value < 1 || !StartThreads())
        return false;
    const RENDER_INFO request = PrepareRequest(job->snapshot);
    const uint64_t stripBytes = SaturatingProduct(
        {static_cast<uint64_t>(request.width), static_cast<uint64_t>(job->fields.value), sizeof(uint32_t)});
    if (stripBytes > MaxLargePayload || !FitsInMemory(stripBytes * (m_slots.size() + 2)))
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
    if (!m_stripSetup || strip->renderId != m_stripSetup->id)
        return true;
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
    if (m_stripSetup)
        Cancel();
    m_frames.push_back(std::move(*job));
    if (m_frames.size() > 1 || StartFrame())
        return true;
    // Nothing renders it, so nothing may report progress on it either.
    m_frames.clear();
    return false;
}

void CJobRunner::Cancel()
{
    // Without waiting: whatever starts next does that.
    m_engine.Cancel(false);
    ++m_renderId;
    m_stripSetup.reset();
    m_strips.clear();
    m_frames.clear();
    for (StripSlot& slot : m_slots)
        slot.request.reset();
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
        Job job{*fields, {}};
        CArchive::LoadBytes(packet.GetTail<JobFields>(), {},
                            [&](CArchive& ar) { job.snapshot.Serialize(ar); });
        const QSize size = job.snapshot.imgSize;
        if (std::max(size.width(), size.height()) > INT_MAX / job.snapshot.antialias)
            return std::nullopt;
        return job;
    } catch (const CException&) {
        return std::nullopt;
    }
}

bool CJobRunner::StartThreads()
{
    const auto wanted = static_cast<int>(m_slots.size());
    return m_engine.GetThreadCount() == wanted || m_engine.Create(this, wanted);
}

RENDER_INFO CJobRunner::PrepareRequest(const CSnapshot& snapshot)
{
    m_engine.SetPrecision(snapshot.GetMathPrec());
    return snapshot.MakeRequest(++m_renderId);
}

void CJobRunner::StartStrips()
{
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
    // The renderer gets going again before its result is sent.
    const StripSlot done = std::exchange(m_slots[renderer], {});
    StartStrips();
    const StripResultFields result{*done.request, static_cast<float>(done.clock.Elapsed()), 0};
    m_client.Send(PacketType::StripResult, BytesOf(result), std::as_bytes(std::span(done.counts)));
}

bool CJobRunner::StartFrame()
{
    const CSnapshot& snapshot = m_frames.front().snapshot;
    const QSize size = snapshot.imgSize;
    m_frameClock.Reset();
    if (CDib::StrideOf(size.width(), FrameBitCount) > MaxLargePayload / size.height())
        return false;

    // With SSE2 in use the frame would lose an odd column, which the client wants.
    m_engine.SetUseSSE2(false);
    const bool ready =
        m_engine.CreateFrame(size.width(), size.height(), FrameBitCount, snapshot.antialias) &&
        m_engine.SetColorTable(snapshot.palette, snapshot.quality, snapshot.cycleLen, snapshot.colorOfs);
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
    const CDib& image = m_engine.GetFrame();
    const FrameResultFields result{.recordId = m_frames.front().fields.id,
                                   .frame = m_frames.front().fields.value,
                                   .seconds = static_cast<float>(m_frameClock.Elapsed()),
                                   .width = image.GetWidth(),
                                   .height = image.GetHeight(),
                                   .bitCount = FrameBitCount,
                                   .unused = 0,
                                   .imageSize = static_cast<uint32_t>(image.GetBits().size())};
    const QByteArray pixels = QByteArrayView(image.GetBits()).toByteArray();
    m_frames.pop_front();
    const bool goesOn = m_frames.empty() || StartFrame();
    m_client.Send(PacketType::FrameResult, BytesOf(result), pixels);
    if (!goesOn) {
        Cancel();
        m_client.Close();
    }
}
