#pragma once

#include "core/util/OptionsInfo.h"
#include "core/util/WndTimer.h"

#include <functional>

class CRenderCycle;
class IMixerOutput;

/// Rotates a view's colors: by its own timer, or by the frames of the mixer or of a recording. It touches
/// neither the history nor the undo steps. UI thread only.
class CColorCycler {
public:
    /// The timer skips its ticks while `isHeld` says so.
    CColorCycler(CRenderCycle& cycle, const COptionsInfo& options, const IMixerOutput& mixer, double rate,
                 std::function<bool()> isHeld);

    bool IsCycling() const { return m_cycling; }
    void SetColorCycling(bool on);
    /// In cycles per second; negative runs backwards.
    double GetRate() const { return m_rate; }
    void SetRate(double rate) { m_rate = rate; }
    /// After a change of the frame rate, or of the mixer's state.
    void UpdateTimer();

    /// The offset for the render that follows.
    void SetColorOffsetDirect(double offset);
    /// Moves the colors of the mixer's output on by one frame.
    void AdvanceColorCycle();

private:
    double GetNextOffset() const;
    void OnTimer();
    void RenderEscTimes();

    CRenderCycle& m_cycle;
    const COptionsInfo& m_options;
    const IMixerOutput& m_mixer;
    std::function<bool()> m_isHeld;
    bool m_cycling = false;
    double m_rate;
    CWndTimer m_timer;
};
