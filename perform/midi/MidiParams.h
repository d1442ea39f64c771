// What MIDI can play. A parameter is a target on a mixer channel; parameters are numbered with the global
// ones first, then channel A's, then channel B's. Any thread.
#pragma once

#include <QString>

#include <optional>

enum class MidiTarget {
    FaderPos,
    AutofadeTime,
    AutofadePlay,
    AutofadeLoop,
    Mirror,
    PalTweenTime,
    // Each channel has its own of the rest.
    CycleLength,
    ColorOffset,
    ColorCycleRate,
    ColorCycleEnable,
    ZoomIn,
    ZoomOut,
    ScrollUp,
    ScrollDown,
    ScrollLeft,
    ScrollRight,
    OriginMotion,
    OriginX,
    OriginY,
    Damping,
    Tempo,
    PongSpeed,
    LissSpeed,
    LissPhase,
};

enum class MidiTargetKind {
    Level,   ///< Only its latest value matters.
    Switch,  ///< Changes a mode, and with it what later messages do.
    Step,    ///< Every message moves a view, whatever its value.
};

inline constexpr int MidiGlobalParams = int(MidiTarget::CycleLength);
inline constexpr int MidiChannelParams = int(MidiTarget::LissPhase) + 1 - MidiGlobalParams;
inline constexpr int MidiParamCount = MidiGlobalParams + 2 * MidiChannelParams;

constexpr int ToParam(MidiTarget target, int channel = 0)
{
    return int(target) + channel * MidiChannelParams;
}

/// The mixer channel; 0 for a global parameter.
constexpr int GetParamChannel(int param)
{
    return param >= MidiGlobalParams + MidiChannelParams ? 1 : 0;
}

constexpr MidiTarget GetParamTarget(int param)
{
    return MidiTarget(param - GetParamChannel(param) * MidiChannelParams);
}

MidiTargetKind GetParamKind(int param);
QString GetParamName(int param);  ///< For the user; the same on both channels.
QString GetParamKey(int param);   ///< For files.
std::optional<int> FindParam(const QString& key);
