// The curves of the mixer's sliders, which MIDI controllers follow too. Any thread.
#pragma once

#include "controls/edits/EditSliderCtrl.h"

#include <cmath>

// Range, log base, scale, default position, ticks, edit scale, edit precision.
inline constexpr CEditSliderCtrl::INFO FaderCurve = {0, 200, 0, 200, 100, 11, 1, 3};
inline constexpr CEditSliderCtrl::INFO FadeTimeCurve = {0, 300, 0, 10, 150, 0, 1, 1};
inline constexpr CEditSliderCtrl::INFO PongSpeedCurve = {0, 10, 0, 1, 5, 0, 1, 0};
inline constexpr CEditSliderCtrl::INFO DampingCurve = {0, 100, 20, 101, 50, 0, 100, 3};
inline constexpr CEditSliderCtrl::INFO TempoCurve = {0, 250, 0, 1, 125, 0, 1, 3};
inline constexpr CEditSliderCtrl::INFO LissaSpeedCurve = {-400, -100, 10, 100, -250, 0, 0.1f, 4};
inline constexpr CEditSliderCtrl::INFO LissaFreqCurve = {0, 20, 0, 1, 10, 0, 1, 3};
inline constexpr CEditSliderCtrl::INFO LissaPhaseCurve = {-100, 100, 0, 100, 0, 0, 1, 3};

/// Damping runs the other way: 1 at the left, and towards 0, ever more finely, at the right.
inline double DampingFromPos(double position)
{
    const double base = DampingCurve.logBase;
    return (std::pow(base, 1 - position / DampingCurve.scale) - 1) / (base - 1);
}

inline double DampingToPos(double damping)
{
    const double base = DampingCurve.logBase;
    return DampingCurve.scale * (1 - std::log((base - 1) * damping + 1) / std::log(base));
}
