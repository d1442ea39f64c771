/*
 * Parameter changes pass through here on their way to the render cycle. A full set goes through
 * Apply, which fits the width, hands the snapshot to the cycle and reports a shortfall; the caller
 * must then render or abandon, because the cycle may be left suspended. Color edits skip Apply:
 * they write into the cycle's own snapshot and call Recolor.
 */
#include "docview/view/ParamSetter.h"

#include "docview/history/History.h"
#include "docview/view/MixerOutput.h"
#include "platform/Prompts.h"

#include <utility>

CParamSetter::CParamSetter(CRenderCycle& cycle, const CHistory& history, const IMixerOutput& mixer)
    : m_cycle(cycle)
    , m_history(history)
    , m_mixer(mixer)
{
}

bool CParamSetter::SetSnapshot(const CSnapshot& snapshot)
{
    if (!Apply(snapshot))
        return false;
    m_cycle.StartRender();
    return true;
}

bool CParamSetter::SetMathPrec(int bits)
{
    if (!CSnapshot::MathPrecLimits.Contains(bits))
        return Refuse();
    CSnapshot snapshot = m_cycle.GetSnapshot();
    snapshot.SetMathPrec(bits);
    return bits == m_cycle.GetSnapshot().GetMathPrec() || SetSnapshot(snapshot);
}

void CParamSetter::SetPalette(const DPalette& palette, Remember remember)
{
    if (palette == m_cycle.GetSnapshot().palette)
        return;
    m_cycle.EditSnapshot().palette = palette;
    m_cycle.Recolor(remember, UndoCode::ApplyPalette);
    emit PaletteChanged();
}

void CParamSetter::SetCycleLength(int length, Remember remember)
{
    // The new length must be in the snapshot before Recolor, which builds the color table from it.
    // If that fails, the old length goes back and listeners are told.
    const int old = std::exchange(m_cycle.EditSnapshot().cycleLen, length);
    if (length == old || m_cycle.Recolor(remember, UndoCode::CycleLength))
        return;
    m_cycle.EditSnapshot().cycleLen = old;
    m_cycle.NotifyParamsChanged();
    Refuse(Shortfall::Colors);
}

void CParamSetter::SetColorOffset(double offset, Remember remember)
{
    if (std::exchange(m_cycle.EditSnapshot().colorOfs, offset) != offset)
        m_cycle.Recolor(remember, UndoCode::ColorOffset);
}

bool CParamSetter::ShowHistorySnapshot(const CRefPtr<CSnapshot>& snapshot, bool recolorOnly)
{
    if (!Apply(*snapshot))
        return false;
    // Drops the render that Apply suspended, with its pending history item, before the caches go
    // in.
    m_cycle.Abandon();
    // The mixer draws from the escape times, so an image alone is of no use to it.
    if (UseCaches(*snapshot, snapshot->escTimes || !m_mixer.IsActive()))
        return true;

    if (m_cycle.HasEscTimes() && (recolorOnly || snapshot->escTimes))
        m_cycle.Recolor(Remember::No, UndoCode::None);
    else
        m_cycle.StartRender();
    // Must follow the start of the render: it does nothing while the cycle is idle, and it clears
    // the pending item that StartRender sets.
    m_cycle.SetShownSnapshot(snapshot);
    return true;
}

void CParamSetter::CancelRender(bool wait)
{
    if (m_cycle.GetState() == RenderState::Idle)
        return;
    m_cycle.Abandon(wait);
    if (m_history.GetCount() == 0)
        return;

    // With no current item the last one is taken: of 3 items, index 2.
    const int current = m_history.GetCurItem();
    const CRefPtr<CSnapshot> snapshot =
        m_history.GetSnapshot(current < 0 ? m_history.GetCount() - 1 : current);
    if (Apply(*snapshot))
        UseCaches(*snapshot, true);
}

void CParamSetter::FitImageWidth(CSnapshot& snapshot) const
{
    if (m_cycle.GetEngine().IsUsingSSE2() && snapshot.imgSize.width() % 2 != 0) {
        ShowMessage(tr("SSE2 doesn't support odd image widths.\nForcing image width to an even number."));
        snapshot.imgSize.rwidth()--;
    }
}

bool CParamSetter::CheckSize(const CSnapshot& snapshot, const COptionsInfo& options)
{
    return CRenderCycle::HasMemoryFor(snapshot, options) || Refuse();
}

// Takes a copy, so that fitting the width leaves the caller's snapshot, which may be a history
// item, as it was.
bool CParamSetter::Apply(CSnapshot snapshot)
{
    FitImageWidth(snapshot);
    if (const Shortfall shortfall = m_cycle.SetSnapshot(snapshot); shortfall != Shortfall::None)
        return Refuse(shortfall);
    emit PaletteChanged();
    return true;
}

bool CParamSetter::UseCaches(const CSnapshot& snapshot, bool useImage)
{
    // The image goes first, because SetImage marks the escape times as invalid and SetEscTimes
    // then marks them valid again.
    const bool shown = useImage && snapshot.cachedImage && m_cycle.SetImage(*snapshot.cachedImage);
    if (snapshot.escTimes)
        m_cycle.SetEscTimes(*snapshot.escTimes);
    m_cycle.NotifyParamsChanged();
    return shown;
}

bool CParamSetter::Refuse(Shortfall shortfall)
{
    ShowMessage(shortfall == Shortfall::Colors ? tr("Can't create color table.") : tr("Can't create frame."));
    return false;
}
