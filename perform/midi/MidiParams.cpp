/*
 * Describes each target once, in a table that both mixer channels share, and answers questions
 * about a parameter by reducing its number to a target. Keys for files get the channel's digit
 * added, while names for the user do not. FindParam reverses GetParamKey by trying every
 * parameter, so the two cannot drift apart.
 */
#include "perform/midi/MidiParams.h"

#include <QCoreApplication>

#include <iterator>

namespace {

struct TargetInfo {
    const char* key;
    const char* name;
    MidiTargetKind kind;
};

using enum MidiTargetKind;

// Indexed by the value of MidiTarget, so the entries must keep the order of that enum. The keys
// end up in setup files: after a key is renamed, files that contain the old one are rejected.
constexpr TargetInfo Targets[] = {
    {"FaderPos", QT_TRANSLATE_NOOP("MidiParams", "Fader Position"), Level},
    {"AutofadeTime", QT_TRANSLATE_NOOP("MidiParams", "Autofade Time"), Level},
    {"AutofadePlay", QT_TRANSLATE_NOOP("MidiParams", "Autofade Play"), Switch},
    {"AutofadeLoop", QT_TRANSLATE_NOOP("MidiParams", "Autofade Loop"), Switch},
    {"Mirror", QT_TRANSLATE_NOOP("MidiParams", "Mirror"), Switch},
    {"PalTweenTime", QT_TRANSLATE_NOOP("MidiParams", "Palette Tween Time"), Level},
    {"CycleLength", QT_TRANSLATE_NOOP("MidiParams", "Cycle Length"), Level},
    {"ColorOffset", QT_TRANSLATE_NOOP("MidiParams", "Color Offset"), Level},
    {"ColorCycleRate", QT_TRANSLATE_NOOP("MidiParams", "Color Cycle Rate"), Level},
    {"ColorCycleEnable", QT_TRANSLATE_NOOP("MidiParams", "Color Cycle Enable"), Switch},
    {"ZoomIn", QT_TRANSLATE_NOOP("MidiParams", "Zoom In"), Step},
    {"ZoomOut", QT_TRANSLATE_NOOP("MidiParams", "Zoom Out"), Step},
    {"ScrollUp", QT_TRANSLATE_NOOP("MidiParams", "Scroll Up"), Step},
    {"ScrollDown", QT_TRANSLATE_NOOP("MidiParams", "Scroll Down"), Step},
    {"ScrollLeft", QT_TRANSLATE_NOOP("MidiParams", "Scroll Left"), Step},
    {"ScrollRight", QT_TRANSLATE_NOOP("MidiParams", "Scroll Right"), Step},
    {"OriginMotion", QT_TRANSLATE_NOOP("MidiParams", "Origin Motion"), Switch},
    {"OriginX", QT_TRANSLATE_NOOP("MidiParams", "Origin X"), Level},
    {"OriginY", QT_TRANSLATE_NOOP("MidiParams", "Origin Y"), Level},
    {"Damping", QT_TRANSLATE_NOOP("MidiParams", "Damping"), Level},
    {"Tempo", QT_TRANSLATE_NOOP("MidiParams", "Tempo"), Level},
    {"PongSpeed", QT_TRANSLATE_NOOP("MidiParams", "Pong Speed"), Level},
    {"LissSpeed", QT_TRANSLATE_NOOP("MidiParams", "Lissajous Speed"), Level},
    {"LissPhase", QT_TRANSLATE_NOOP("MidiParams", "Lissajous Phase"), Level},
};
// Catches a missing or surplus entry (6 + 18 = 24), but not two that have changed places.
static_assert(std::size(Targets) == MidiGlobalParams + MidiChannelParams);

const TargetInfo& InfoOf(int param)
{
    // Parameter 30 lies on channel 1, so its target is 30 - 18 = 12, ScrollUp. The number must be
    // below MidiParamCount, as nothing checks it here.
    return Targets[int(GetParamTarget(param))];
}

}  // namespace

MidiTargetKind GetParamKind(int param)
{
    return InfoOf(param).kind;
}

QString GetParamName(int param)
{
    // The table only marks the names for translation; the lookup happens here, at each call.
    return QCoreApplication::translate("MidiParams", InfoOf(param).name);
}

QString GetParamKey(int param)
{
    const QString key = InfoOf(param).key;
    // Parameter 6 becomes "CycleLength0" and parameter 24 "CycleLength1"; "FaderPos" stays bare.
    return param < MidiGlobalParams ? key : key + QString::number(GetParamChannel(param));
}

std::optional<int> FindParam(const QString& key)
{
    for (int param = 0; param < MidiParamCount; param++) {
        if (GetParamKey(param) == key)
            return param;
    }
    return std::nullopt;
}
