// Blending the mixer's frames. Any thread.
#pragma once

class CDib;

/// Fades are reckoned in 512ths.
inline constexpr int FullFadeWeight = 512;

/// The nearest weight to a position from 0 to 1.
int ToFadeWeight(double position);

/// Blends `source` into `target`: position 0 leaves the target, 1 gives the source. Each share is rounded
/// down by itself. False, with nothing changed, unless the two have one size and depth.
bool Crossfade(CDib& target, const CDib& source, double position);
