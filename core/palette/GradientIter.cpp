/*
 * Finds the two points around a position and blends their components in the gradient's own model,
 * converting to RGB only afterwards. The segment found stays in m_segmentEnd as the start of the
 * next search.
 */
#include "core/palette/GradientIter.h"

DRGB CGradientIter::GetColor(double pos)
{
    if (m_gradient.empty())
        return {};
    if (m_gradient.size() == 1)
        return m_gradient.front().ToRGB(m_gradient.IsHLS());

    MoveTo(pos);
    CGradientPt left = m_gradient[m_segmentEnd - 1];
    CGradientPt right = m_gradient[m_segmentEnd];
    const bool beforeFirst = pos < m_gradient.front().pos;
    // Outside the points the blend runs from the last to the first. With the first at 0.1, the
    // last at 0.9 and pos 0.95, the first moves to 1.1 and t is 0.25.
    if (beforeFirst || pos > m_gradient.back().pos) {
        left = m_gradient.back();
        right = m_gradient.front();
        if (beforeFirst)
            left.pos -= 1;
        else
            right.pos += 1;
    }

    const double t = right.pos == left.pos ? 0 : (pos - left.pos) / (right.pos - left.pos);
    for (size_t i = 0; i < left.color.size(); ++i)
        left.color[i] += t * (right.color[i] - left.color[i]);
    return left.ToRGB(m_gradient.IsHLS());
}

void CGradientIter::MoveTo(double pos)
{
    // The bounds keep both ends of the segment inside the array, which needs at least two points.
    while (m_segmentEnd > 1 && pos < m_gradient[m_segmentEnd - 1].pos)
        --m_segmentEnd;
    while (m_segmentEnd < m_gradient.GetSize() - 1 && pos >= m_gradient[m_segmentEnd].pos)
        ++m_segmentEnd;
}
