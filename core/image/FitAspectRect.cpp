/*
 * Shrinks one side of the frame until its height-to-width ratio matches the aspect, then centres
 * the result.
 */
#include "core/image/FitAspectRect.h"

#include <cmath>

namespace {

float Slope(QSize size)
{
    return static_cast<float>(size.height()) / static_cast<float>(size.width());
}

int Scale(double length, int numerator, int denominator)
{
    return static_cast<int>(std::lround(length * numerator / denominator));
}

}  // namespace

QRect FitAspectRect(const QRect& frame, QSize aspect)
{
    if (frame.isEmpty() || aspect.isEmpty())
        return frame;
    QSize size = frame.size();
    // A frame flatter than the aspect keeps its height: 200 by 100 at 4 to 3 becomes 133 wide,
    // with 33 of the spare 67 on the left.
    if (Slope(size) < Slope(aspect))
        size.setWidth(Scale(size.height(), aspect.width(), aspect.height()));
    else
        size.setHeight(Scale(size.width(), aspect.height(), aspect.width()));
    const QSize spare = frame.size() - size;
    return {frame.topLeft() + QPoint(spare.width() / 2, spare.height() / 2), size};
}
