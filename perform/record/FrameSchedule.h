#pragma once

#include <optional>
#include <set>
#include <vector>

/// Which frames of a recording are still to be handed out, and how many are written. One thread at a time.
class CFrameSchedule {
public:
    CFrameSchedule(int rangeStart, int rangeEnd);

    /// Counts these frames as written, and has the gaps among them filled soon. Call it before Take.
    void Continue(const std::set<int>& existing);

    /// The frame that was given back last, else the next new one. Nothing when all are out or written.
    std::optional<int> Take();
    void GiveBack(int frame) { m_retryFrames.push_back(frame); }
    void OnFrameWritten() { ++m_writtenFrame; }

    /// The start of the range plus the number of written frames.
    int GetWrittenFrame() const { return m_writtenFrame; }
    bool IsComplete() const { return m_writtenFrame > m_rangeEnd; }

private:
    int m_rangeEnd;
    int m_nextFrame;
    int m_writtenFrame;
    std::vector<int> m_retryFrames;
};
