#pragma once

#include "core/palette/Gradient.h"

/// Evaluates a gradient, which must not change meanwhile. It remembers the last segment, so a run of
/// ascending positions costs a step each. One thread at a time.
class CGradientIter {
public:
    explicit CGradientIter(const CGradient& gradient)
        : m_gradient(gradient)
    {
    }

    /// Black when the gradient has no points.
    DRGB GetColor(double pos);

private:
    void MoveTo(double pos);

    const CGradient& m_gradient;
    int m_segmentEnd = 1;
};
