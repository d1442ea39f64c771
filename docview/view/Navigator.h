#pragma once

#include "core/math/BigRect.h"

#include <QPoint>
#include <QPointF>

class CRenderCycle;
class CViewPainter;

/// Moves a view through the plane. Every operation starts a render; all but Pan leave its undo code to the
/// caller. Points and offsets are in the viewport's pixels. UI thread only.
class CNavigator {
public:
    CNavigator(CRenderCycle& cycle, const CViewPainter& painter);

    /// Moves the center by the offset, and multiplies the zoom by the factor.
    void Zoom(QPointF offset, double factor);
    /// The point stays where it is.
    void ZoomAtPoint(QPoint point, double factor);
    /// About the middle of what can be seen.
    void ZoomCenter(double factor);
    /// A run of these is one undo step.
    void Pan(QPointF offset);

    void SetOriginZoom(const CBigPoint& origin, const CBigNum& zoom);
    /// The same, with a preview. The zoom must not be 0.
    void SetCoords(const CBigPoint& origin, const CBigNum& zoom);
    /// The width, which must not be 0, decides the zoom; the height only moves the center.
    void SetBounds(const CBigRect& bounds);

private:
    void MovePreview(QPointF imageOffset, double factor);

    CRenderCycle& m_cycle;
    const CViewPainter& m_painter;
};
