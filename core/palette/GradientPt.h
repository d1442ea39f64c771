#pragma once

#include "core/palette/Color.h"

#include <array>

/// A colour at a place in a gradient. Its 32 bytes are also its stored form. Whether the components are HLS
/// is for the gradient to say. Any thread.
struct CGradientPt {
    double pos = 0;                    ///< From 0 to 1.
    std::array<double, 3> color = {};  ///< Red, green, blue; or hue in turns, lightness, saturation.

    /// The components as they stand, without a conversion.
    DRGB AsRGB() const { return {color[0], color[1], color[2]}; }
    DHLS AsHLS() const { return {color[0], color[1], color[2]}; }
    void Set(const DRGB& rgb) { color = {rgb.r, rgb.g, rgb.b}; }
    void Set(const DHLS& hls) { color = {hls.h, hls.l, hls.s}; }

    DRGB ToRGB(bool hls) const { return hls ? HLSToRGB(AsHLS()) : AsRGB(); }
    void InvertColor(bool hls);
    void RotateHue(bool hls, double turns);

    /// Compares the bytes, so that a point always equals its copy, whatever a file put into it.
    bool operator==(const CGradientPt& other) const;
};
