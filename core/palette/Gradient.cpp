/*
 * Applies colour edits to each point of a gradient in its own colour model, spaces the points,
 * searches them linearly, and stores them followed by the gradient's settings.
 */
#include "core/palette/Gradient.h"

#include <algorithm>

bool CGradient::operator==(const CGradient& other) const
{
    return colorModel == other.colorModel && spaceEvenly == other.spaceEvenly &&
           std::ranges::equal(*this, other);
}

void CGradient::InvertColor()
{
    for (CGradientPt& point : *this)
        point.InvertColor(IsHLS());
}

void CGradient::RotateHue(double turns)
{
    for (CGradientPt& point : *this)
        point.RotateHue(IsHLS(), turns);
}

void CGradient::SpaceEvenly(bool wrap)
{
    // Four points land on 0, 0.25, 0.5 and 0.75 with wrap, and on 0, 1/3, 2/3 and 1 without. A
    // single point without wrap makes steps 0; the test for the last step then gives 1 instead of
    // dividing by zero.
    const int steps = wrap ? GetSize() : GetSize() - 1;
    for (int i = 0; i < GetSize(); ++i)
        (*this)[i].pos = i == steps ? 1 : static_cast<double>(i) / steps;
}

int CGradient::FindForward(double pos, int start) const
{
    for (int i = start; i < GetSize(); ++i) {
        if ((*this)[i].pos >= pos)
            return i;
    }
    return GetSize();
}

int CGradient::FindBackward(double pos, int start) const
{
    for (int i = start < 0 ? GetSize() - 1 : start; i >= 0; --i) {
        if ((*this)[i].pos <= pos)
            return i + 1;
    }
    return 0;
}

void CGradient::Serialize(CArchive& ar)
{
    CArrayEx::Serialize(ar);
    ar.Exchange(colorModel, spaceEvenly);
}
