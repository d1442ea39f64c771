/*
 * Moves a snapshot's color offset on by a fraction of a cycle per frame and has the engine
 * recolor, without calculating the fractal again. The cycler's own timer does this while the mixer
 * is inactive; otherwise AdvanceColorCycle does one step per call. Timer ticks need escape times,
 * and render them first where there are none.
 */
#include "docview/view/ColorCycler.h"

#include "docview/view/MixerOutput.h"
#include "docview/view/RenderCycle.h"

#include <cmath>
#include <utility>

namespace {

constexpr int MsPerSecond = 1000;

}  // namespace

CColorCycler::CColorCycler(CRenderCycle& cycle, const COptionsInfo& options, const IMixerOutput& mixer,
                           double rate, std::function<bool()> isHeld)
    : m_cycle(cycle)
    , m_options(options)
    , m_mixer(mixer)
    , m_isHeld(std::move(isHeld))
    , m_rate(rate)
{
    m_timer.Create(MsPerSecond / options.frameRate, false, [this] { OnTimer(); });
}

void CColorCycler::SetColorCycling(bool on)
{
    if (on == m_cycling)
        return;
    m_cycling = on;
    // If a render is under way, this is left to OnTimer, which makes up for it once the cycle is
    // idle.
    if (on && !m_cycle.HasEscTimes() && m_cycle.GetState() == RenderState::Idle)
        RenderEscTimes();
    UpdateTimer();
    m_cycle.NotifyParamsChanged();
}

void CColorCycler::UpdateTimer()
{
    m_timer.SetPeriod(MsPerSecond / m_options.frameRate);
    m_timer.Run(m_cycling && !m_mixer.IsActive());
}

void CColorCycler::SetColorOffsetDirect(double offset)
{
    CSnapshot& snapshot = m_cycle.EditSnapshot();
    snapshot.colorOfs = offset;
    // While rendering is deferred, only the snapshot takes the new offset.
    if (!m_cycle.IsDeferred())
        m_cycle.GetEngine().SetColorOffset(snapshot.palette, snapshot.cycleLen, offset);
}

void CColorCycler::AdvanceColorCycle()
{
    CSnapshot& snapshot = m_cycle.EditSnapshot();
    snapshot.colorOfs = GetNextOffset();
    m_cycle.GetEngine().SetOutputColorOffset(snapshot.palette, snapshot.cycleLen, snapshot.colorOfs);
}

double CColorCycler::GetNextOffset() const
{
    const double offset = m_cycle.GetSnapshot().colorOfs + m_rate / m_options.frameRate;
    // Wraps into 0 to 1 in both directions: 1.05 becomes 0.05, and -0.05, when running backwards,
    // becomes 0.95.
    return offset - std::floor(offset);
}

void CColorCycler::OnTimer()
{
    if (m_cycle.GetState() != RenderState::Idle || m_isHeld())
        return;
    if (!m_cycle.HasEscTimes()) {
        RenderEscTimes();
        return;
    }
    SetColorOffsetDirect(GetNextOffset());
    m_cycle.RedrawFrame();
}

void CColorCycler::RenderEscTimes()
{
    m_cycle.StartRender();
    m_cycle.SkipHistoryItem();
}
