#pragma once

#include "core/palette/GradientPt.h"
#include "core/util/ArrayEx.h"

#include <cstdint>

enum class ColorModel : int32_t { RGB, HLS };

/// Colour points, which their editors keep in ascending position; the last blends back into the first.
/// CGradientIter gives the colours between them. One thread at a time.
class CGradient : public CArrayEx<CGradientPt> {
public:
    using CArrayEx::CArrayEx;

    ColorModel colorModel = ColorModel::RGB;
    bool spaceEvenly = false;  ///< Asks the editors to keep the points evenly spaced.

    bool IsHLS() const { return colorModel == ColorModel::HLS; }

    void Copy(const CGradient& source) { *this = source; }
    bool operator==(const CGradient& other) const;

    void InvertColor();
    void RotateHue(double turns);
    /// With `wrap` the last point stops one step short of 1, which leaves room to blend into the first.
    void SpaceEvenly(bool wrap);

    /// The first index from `start` on whose point lies at or after `pos`; the point count without one.
    int FindForward(double pos, int start) const;
    /// One more than the last index up to `start` (-1: the end) whose point lies at or before `pos`, or 0.
    int FindBackward(double pos, int start) const;

    void Serialize(CArchive& ar);
};
