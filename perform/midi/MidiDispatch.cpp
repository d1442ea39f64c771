/*
 * Turns each mapped message into a parameter value and hands the values to the player in batches.
 * Flush plays what waits and then starts a pause; during the pause or the playing, actions only
 * collect, and the end of the pause flushes them.
 */
#include "perform/midi/MidiDispatch.h"

#include "perform/midi/MidiSetup.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

namespace {

/// From 0 to 1. The two halves are scaled apart, so that a knob's center is the middle exactly.
double ControlToPos(int value)
{
    // 0 gives (1 - 1) / 2 = 0, the center 1/2, and the maximum (1 + 1) / 2 = 1.
    const double half = value < MidiCenter ? MidiCenter : MidiMaximum - MidiCenter;
    return (1 + (value - MidiCenter) / half) / 2;
}

float PosToValue(const MidiRow& row, double pos)
{
    // Clamped before the cast, since converting a double beyond float's range is undefined.
    constexpr double Largest = std::numeric_limits<float>::max();
    return float(std::clamp(std::lerp(row.rangeStart, row.rangeEnd, pos), -Largest, Largest));
}

}  // namespace

CMidiDispatch::CMidiDispatch(CMidiSetup& setup, Player player)
    : m_setup(setup)
    , m_player(std::move(player))
{
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    m_pause.setInterval(BatchPeriod);
    m_pause.callOnTimeout([this] { Flush(); });
}

void CMidiDispatch::OnMidiIn(MidiMessage message)
{
    const MidiMapping source = message.GetSource();
    const bool isNote = source.event == MidiEvent::Note;
    // Acting on a release would flip the toggle back as the key is let go.
    const bool isRelease = isNote && message.data2 == 0;
    if (const std::optional<int> param = m_setup.GetMappedParam(source); param && !isRelease)
        ApplyMidiParam(*param, message.data2, isNote);
}

void CMidiDispatch::ApplyMidiParam(int param, int value, bool isNote)
{
    m_setup.SetLastValue(param, value);
    // The first note picks the end of the range, the next one its start; how hard it was struck
    // does not matter.
    const double pos = isNote ? double(m_toggles.flip(param).test(param)) : ControlToPos(value);
    Enqueue({param, PosToValue(m_setup.GetInfo().rows[param], pos), isNote});
    // A player that shows a message box lets further messages in.
    if (!m_pause.isActive() && !m_playing)
        Flush();
}

void CMidiDispatch::Enqueue(MidiAction action)
{
    // The search stops at a switch, so that no level crosses one: A=1, B=5, A=2 becomes A=2, B=5,
    // but A=1, switch, A=2 keeps all three.
    if (GetParamKind(action.param) == MidiTargetKind::Level) {
        for (MidiAction& earlier : m_waiting | std::views::reverse) {
            if (GetParamKind(earlier.param) == MidiTargetKind::Switch)
                break;
            if (earlier.param == action.param) {
                earlier = action;
                return;
            }
        }
    }
    m_waiting.push_back(action);
}

void CMidiDispatch::Flush()
{
    if (m_waiting.empty())
        return;
    const QScopedValueRollback playing(m_playing, true);
    // Emptied before the player runs, so that messages arriving meanwhile form a new batch.
    m_player(std::exchange(m_waiting, {}));
    m_pause.start();
}
