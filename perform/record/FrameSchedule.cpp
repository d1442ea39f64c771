#include "perform/record/FrameSchedule.h"

CFrameSchedule::CFrameSchedule(int rangeStart, int rangeEnd)
    : m_rangeEnd(rangeEnd)
    , m_nextFrame(rangeStart)
    , m_writtenFrame(rangeStart)
{
}

void CFrameSchedule::Continue(const std::set<int>& existing)
{
    for (auto found = existing.lower_bound(m_nextFrame); found != existing.end() && *found <= m_rangeEnd;
         ++found) {
        while (m_nextFrame < *found)
            GiveBack(m_nextFrame++);
        ++m_nextFrame;
        OnFrameWritten();
    }
    // The recording takes up where it stopped, and then turns to the gaps.
    if (m_nextFrame <= m_rangeEnd)
        GiveBack(m_nextFrame++);
}

std::optional<int> CFrameSchedule::Take()
{
    if (m_retryFrames.empty())
        return m_nextFrame <= m_rangeEnd ? std::optional(m_nextFrame++) : std::nullopt;
    const int frame = m_retryFrames.back();
    m_retryFrames.pop_back();
    return frame;
}
