#include "core/engine/DibEngine.h"

#include "platform/Memory.h"

#include <algorithm>
#include <utility>

namespace {

bool IsPaintable(int bitCount)
{
    return bitCount == 24 || bitCount == 32;
}

}  // namespace

CDibEngine::~CDibEngine()
{
    StopThreads();
}

bool CDibEngine::CreateFrame(int width, int height, int bitCount, int antialias)
{
    return Reshape({IsUsingSSE2() ? width & ~1 : width, height}, bitCount, antialias);
}

bool CDibEngine::Reshape(QSize size, int bitCount, int antialias)
{
    if (size.isEmpty() || !IsPaintable(bitCount) || antialias < 1 || antialias > MaxAntialias ||
        !std::in_range<int>(int64_t{std::max(size.width(), size.height())} * antialias))
        return false;

    // All that is new is made before anything old goes, and judged as a whole before any of it is made.
    const QSize escSize(size.width() * antialias, size.height() * antialias);
    const uint64_t sampleCount = int64_t{escSize.width()} * escSize.height();
    const bool newSamples = sampleCount != m_escTimes.size();
    const bool newFrames = size != m_frameSize || bitCount != m_frame.GetBitCount();
    const uint64_t sampleBytes = newSamples ? SaturatingProduct({sampleCount, sizeof(uint32_t)}) : 0;
    const uint64_t stride = CDib::StrideOf(size.width(), bitCount);
    const uint64_t frameBytes = newFrames ? stride * size.height() : 0;
    CArrayEx<uint32_t> escTimes;
    if (!FitsInMemory(std::max(sampleBytes, frameBytes)) ||
        !TryAllocate(sampleBytes + 2 * frameBytes, [&] { escTimes.resize(newSamples ? sampleCount : 0); }))
        return false;
    CDib frame;
    CDib nextFrame;
    if (newFrames && !(frame.Create(size.width(), size.height(), bitCount) && nextFrame.Copy(frame)))
        return false;

    Settle();
    if (newFrames) {
        m_frame.Swap(frame);
        m_nextFrame.Swap(nextFrame);
    }
    if (newSamples)
        m_escTimes.Swap(escTimes);
    else
        std::ranges::fill(m_escTimes, 0);
    m_frameSize = size;
    m_escSize = escSize;
    m_antialias = antialias;
    return true;
}

bool CDibEngine::AttachFrame(CDib&& frame)
{
    if (frame.IsEmpty() || !IsPaintable(frame.GetBitCount()))
        return false;
    if (frame.GetSize() != m_frameSize) {
        if (!Reshape(frame.GetSize(), frame.GetBitCount(), std::max(m_antialias, 1)))
            return false;
    } else if (frame.GetBitCount() != m_frame.GetBitCount()) {
        CDib nextFrame;
        if (!nextFrame.Copy(frame))
            return false;
        Settle();
        m_nextFrame.Swap(nextFrame);
    }
    Settle();
    m_frame.Attach(std::move(frame));
    return true;
}

bool CDibEngine::SetFrameBits(const CDib& image)
{
    if (image.GetSize() != m_frameSize || image.GetBitCount() != m_frame.GetBitCount())
        return false;
    Settle();
    return m_frame.Copy(image);
}

void CDibEngine::SwapFrame(CDib& frame, CArrayEx<uint32_t>* escTimes)
{
    if (escTimes && GetRequest().fracType == FracType::ColorOnly)
        WaitForIdle();
    else if (escTimes)
        Cancel(true);
    if (!m_frame.IsEmpty())
        GetFrame();
    m_frame.Swap(frame);
    if (escTimes)
        m_escTimes.Swap(*escTimes);
}

void CDibEngine::DestroyFrame()
{
    FreeEscTimes();
    m_frame.Destroy();
    m_nextFrame.Destroy();
    m_frameSize = {0, 0};
}

const CDib& CDibEngine::GetFrame() const
{
    // The colours may have changed since the renderer took them.
    if (const auto colors = TakeFinishedFrame(); colors && colors != m_colorTable)
        Paint(m_frame, *m_colorTable);
    return m_frame;
}

std::shared_ptr<const CColorTable> CDibEngine::TakeFinishedFrame() const
{
    const std::lock_guard lock(m_colorMutex);
    if (m_nextColors)
        m_frame.Swap(m_nextFrame);
    return std::exchange(m_nextColors, nullptr);
}

void CDibEngine::Settle()
{
    Cancel(true);
    TakeFinishedFrame();
}

bool CDibEngine::SetAntialias(int antialias)
{
    return antialias == m_antialias || Reshape(m_frameSize, m_frame.GetBitCount(), antialias);
}

bool CDibEngine::AllocEscTimes()
{
    return Reshape(m_frameSize, m_frame.GetBitCount(), m_antialias);
}

void CDibEngine::FreeEscTimes()
{
    Settle();
    m_escTimes = CArrayEx<uint32_t>();
    m_escSize = {0, 0};
}

bool CDibEngine::SetEscTimes(std::span<const uint32_t> escTimes)
{
    if (escTimes.size() != m_escTimes.size())
        return false;
    Settle();
    if (escTimes.data() != m_escTimes.data())
        std::ranges::copy(escTimes, m_escTimes.begin());
    return true;
}

bool CDibEngine::SetColorTable(const DPalette& palette, int colorCount, int cycleLength, double colorOffset)
{
    CColorTable table;
    if (!table.Create(palette, colorCount, cycleLength, colorOffset))
        return false;
    Settle();
    ReplaceColorTable(std::move(table));
    return true;
}

void CDibEngine::ReplaceColorTable(CColorTable table)
{
    auto shared = std::make_shared<const CColorTable>(std::move(table));
    const std::lock_guard lock(m_colorMutex);
    m_colorTable.swap(shared);
}

void CDibEngine::MakeDib()
{
    TakeFinishedFrame();
    Paint(m_frame, *m_colorTable);
}

void CDibEngine::Paint(CDib& target, const CColorTable& colors, const CWorkerThread* thread) const
{
    if (m_escTimes.empty())
        return;
    for (int row = 0; row < target.GetHeight() && !(thread && thread->IsCancelled()); ++row)
        ColorizeRow(target, row, GetSamples(), colors);
}

void CDibEngine::Render(const RENDER_INFO& request, const CBigRect& bounds)
{
    CEngine::Cancel(false);
    TakeFinishedFrame();
    CEngine::Render(request, bounds);
}

void CDibEngine::RenderColors(int renderId)
{
    RENDER_INFO request = GetRequest();
    request.escTimes = nullptr;
    request.fracType = FracType::ColorOnly;
    request.renderId = renderId;
    Render(request, {});
}

void CDibEngine::OnRendererDone(CRenderer& renderer)
{
    if (!CountOut(renderer))
        return;
    std::unique_lock lock(m_colorMutex);
    const std::shared_ptr<const CColorTable> colors = m_colorTable;
    lock.unlock();
    Paint(m_nextFrame, *colors, &renderer);
    ReportUnlessCancelled(renderer, [&](QObject* notify, int renderId) {
        const std::lock_guard finishLock(m_colorMutex);
        if (!m_escTimes.empty())
            m_nextColors = colors;
        CRenderDoneMsg::Post(notify, {renderId});
    });
}
