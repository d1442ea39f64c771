/*
 * Computes an image from row ranges that the caller hands out one at a time. BeginStrips fixes the
 * request and its kernel, RenderStrip and StoreRows then compute and collect rows, and
 * FinishStrips colours them. A non-null kernel is the permission for the middle two, so a cancel
 * or a whole-image render shuts them off by dropping it.
 */
#include "core/engine/StripEngine.h"

#include <algorithm>

CStripEngine::~CStripEngine()
{
    // Has to happen here: once the base destructor runs, this class's members are gone and virtual
    // calls no longer reach its OnRendererDone.
    StopThreads();
}

void CStripEngine::BeginStrips(const RENDER_INFO& request, const CBigRect& bounds)
{
    CEngine::Cancel(true);
    TakeFinishedFrame();
    m_stripKernel = AcceptRequest(request, bounds);
    m_stripState = StripState::Strips;
}

bool CStripEngine::RenderStrip(int renderer, int firstRow, int endRow, uint32_t* buffer)
{
    if (!m_stripKernel || renderer < 0 || renderer >= GetThreadCount() || firstRow < 0 || firstRow > endRow ||
        endRow > GetRequest().height)
        return false;
    StartRenderer(renderer, {m_stripKernel, {firstRow, endRow, 1, buffer}, true});
    return true;
}

bool CStripEngine::StoreRows(int firstRow, std::span<const uint32_t> counts)
{
    // The product is 64-bit because a large image overflows int. With 50 rows of 100, 200 counts
    // fit at row 48 (end 5000) but not at row 49 (5100). A negative start is refused before it
    // meets the unsigned size, where it would wrap.
    const int64_t start = int64_t{firstRow} * GetEscSize().width();
    if (!m_stripKernel || GetRequest().width != GetEscSize().width() || start < 0 ||
        start + counts.size() > GetEscTimes().size())
        return false;
    std::ranges::copy(counts, GetEscTimeBuffer() + start);
    return true;
}

void CStripEngine::FinishStrips()
{
    RenderColors(GetRenderId());
    m_stripState = StripState::Coloring;
}

void CStripEngine::Render(const RENDER_INFO& request, const CBigRect& bounds)
{
    m_stripKernel.reset();
    m_stripState = StripState::Off;
    CDibEngine::Render(request, bounds);
}

void CStripEngine::Cancel(bool wait)
{
    m_stripKernel.reset();
    CDibEngine::Cancel(wait);
}

void CStripEngine::OnRendererDone(CRenderer& renderer)
{
    if (!renderer.task.isStrip) {
        CDibEngine::OnRendererDone(renderer);
        return;
    }
    ReportUnlessCancelled(renderer, [&renderer](QObject* notify, int renderId) {
        CStripDoneMsg::Post(notify, {renderId, renderer.index});
    });
}
