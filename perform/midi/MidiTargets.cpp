/*
 * Carries out a batch of MIDI actions in order, each on the mixer, its sheet or the view that a
 * channel shows. Play sorts them by target: PlayView handles the contiguous block from CycleLength
 * to ScrollRight, PlayMixer the rest. The first step on a view opens a CStepRun that lasts until
 * the batch ends, so that many zooms and scrolls cost one rendering.
 */
#include "perform/midi/MidiTargets.h"

#include "docview/color/ColorCyclingDlg.h"
#include "docview/color/ColorMappingDlg.h"
#include "docview/view/VelmorinView.h"
#include "perform/mixer/Mixer.h"
#include "perform/mixer/MixerDlg.h"

#include <algorithm>
#include <map>

using enum MidiTarget;

namespace {

bool IsViewTarget(MidiTarget target)
{
    // Relies on the order of MidiTarget: a target added between these two is sent to PlayView.
    return target >= CycleLength && target <= ScrollRight;
}

/// A note flips a switch; a controller closes it in the upper half.
bool SwitchState(const MidiAction& action, bool current)
{
    return action.isNote ? !current : action.value >= 0.5f;
}

/// The steps of one view, which are rendered when this ends.
class CStepRun {
public:
    explicit CStepRun(CVelmorinView& view)
        : m_view(view)
        , m_defer(std::in_place, view, true)
    {
    }

    ~CStepRun()
    {
        // Ended by hand because members are destroyed only after this body, and SkipHistoryItem
        // has to follow the end of the deferral. That is why m_defer is optional.
        m_defer.reset();
        m_view.SkipHistoryItem();
    }

private:
    CVelmorinView& m_view;
    std::optional<CDeferRender> m_defer;
};

}  // namespace

CMidiTargets::CMidiTargets(CMixer& mixer, CMixerDlg& sheet, CColorCyclingDlg& cycling)
    : m_mixer(mixer)
    , m_sheet(sheet)
    , m_cycling(cycling)
{
}

int CMidiTargets::NormToIndex(double x, int count)
{
    // Divides 0 to 1 into equal bands: with a count of 4, 0.5 gives 2, and 1.0 gives 4, which is
    // clamped to 3. Clamping before the cast also keeps huge values from overflowing the int. The
    // count must be at least 1.
    return int(std::clamp(x * count, 0.0, count - 1.0));
}

void CMidiTargets::Play(const std::vector<MidiAction>& actions)
{
    std::map<CVelmorinView*, CStepRun> runs;  // By view: both channels may show the same.
    for (const MidiAction& action : actions) {
        if (!IsViewTarget(GetParamTarget(action.param))) {
            PlayMixer(action);
        } else if (CVelmorinView* view = GetView(action.param)) {
            // try_emplace builds a run only for a view that has none yet, so later steps join the
            // first one's deferral. It must exist before PlayView makes the step.
            if (GetParamKind(action.param) == MidiTargetKind::Step)
                runs.try_emplace(view, *view);
            PlayView(action, *view);
        }
    }
}

CVelmorinView* CMidiTargets::GetView(int param) const
{
    CVelmorinView* view = m_mixer.GetChannelView(GetParamChannel(param));
    // Without an enabled view on the channel, Play drops the action.
    return view && view->isEnabled() ? view : nullptr;
}

void CMidiTargets::PlayMixer(const MidiAction& action)
{
    const tagMIXER_INFO& info = m_mixer.GetInfo();
    const int channel = GetParamChannel(action.param);
    // For a global parameter this looks at channel 0, which does no harm, as only the origin
    // targets use the result.
    const bool dragged = info.channels[channel].orgMotion == OrgMotion::MidiDrag;
    const double value = action.value;
    const double notNegative = std::max(value, 0.0);
    switch (GetParamTarget(action.param)) {
    case FaderPos:
        return m_mixer.SetFaderPos(value);
    case AutofadeTime:
        return m_sheet.SetAutofadeTimeNormalized(notNegative);
    case AutofadePlay:
        return m_mixer.SetPlay(SwitchState(action, info.play));
    case AutofadeLoop:
        return m_mixer.SetLoop(SwitchState(action, info.loop));
    case Mirror:
        return m_mixer.SetMirror(SwitchState(action, info.mirror));
    case PalTweenTime:
        return m_sheet.SetPalTweenTimeNormalized(notNegative);
    case OriginMotion:
        // The value picks one of the OrgMotionCount modes, each having an equal share of the
        // range.
        return m_mixer.SetOrgMotion(channel, OrgMotion(NormToIndex(value, OrgMotionCount)));
    case OriginX:
        // The origin follows MIDI only while the channel's motion is MidiDrag; in any other mode
        // the value is dropped, not kept for later.
        if (dragged)
            m_mixer.SetOriginX(channel, value);
        return;
    case OriginY:
        if (dragged)
            m_mixer.SetOriginY(channel, value);
        return;
    case Damping:
        return m_sheet.SetDampingNormalized(channel, value);
    case Tempo:
        return m_sheet.SetTempoNormalized(channel, notNegative);
    case PongSpeed:
        return m_sheet.SetPongSpeedNormalized(channel, value);
    case LissSpeed:
        return m_sheet.SetLissaSpeedNormalized(channel, value);
    case LissPhase:
        return m_sheet.SetLissaPhaseNormalized(channel, value);
    default:
        return;
    }
}

void CMidiTargets::PlayView(const MidiAction& action, CVelmorinView& view)
{
    const double notNegative = std::max<double>(action.value, 0);
    const double zoomStep = view.GetOptions().zoomStep;
    const double scrollDelta = view.GetOptions().scrollDelta;
    switch (GetParamTarget(action.param)) {
    case CycleLength:
        return CColorMappingDlg::SetCycleLengthNormalized(&view, notNegative);
    case ColorOffset:
        return CColorMappingDlg::SetColorOffset(&view, notNegative);
    case ColorCycleRate:
        return m_cycling.SetRateNormalized(&view, action.value);
    case ColorCycleEnable:
        return view.SetColorCycling(SwitchState(action, view.IsColorCycling()));
    case ZoomIn:
        view.ZoomCenter(zoomStep);
        return;
    case ZoomOut:
        // The reciprocal makes one step out undo one step in: with a zoomStep of 2, the factors
        // are 2 and 0.5.
        view.ZoomCenter(1 / zoomStep);
        return;
    case ScrollUp:
        // The four scroll steps differ only in axis and sign, with up and left negative. Like the
        // zooms, they ignore the action's value.
        return view.Pan({0, -scrollDelta});
    case ScrollDown:
        return view.Pan({0, scrollDelta});
    case ScrollLeft:
        return view.Pan({-scrollDelta, 0});
    case ScrollRight:
        return view.Pan({scrollDelta, 0});
    default:
        return;
    }
}
