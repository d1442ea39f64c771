#pragma once

#include "core/math/BigRect.h"

#include <QCoreApplication>
#include <QPoint>
#include <QPointF>

class CRenderCycle;
class CViewPainter;

/// Moves a view through the plane. Every operation starts a render; all but Pan leave its undo code to the
/// caller. Points and offsets are in the viewport's pixels. A place whose numbers could not be written and
/// read back is refused with a message, and changes nothing: those operations return false. UI thread only.
class CNavigator {
    Q_DECLARE_TR_FUNCTIONS(CNavigator)

public:
    CNavigator(CRenderCycle& cycle, const CViewPainter& painter);

    /// Moves the center by the offset, and multiplies the zoom by the factor.
    bool Zoom(QPointF offset, double factor);
    /// The point stays where it is.
    bool ZoomAtPoint(QPoint point, double factor);
    /// About the middle of what can be seen.
    bool ZoomCenter(double factor);
    /// A run of these is one undo step.
    bool Pan(QPointF offset);

    /// For places that lie between others that were in range, such as a movie's frames.
    void SetOriginZoom(const CBigPoint& origin, const CBigNum& zoom);
    /// The same, with a preview. The zoom must not be 0.
    bool SetCoords(const CBigPoint& origin, const CBigNum& zoom);
    /// The width, which must not be 0, decides the zoom; the height only moves the center.
    bool SetBounds(const CBigRect& bounds);

private:
    bool IsReachable(const CBigPoint& origin, const CBigNum& zoom);
    void MovePreview(QPointF imageOffset, double factor);

    CRenderCycle& m_cycle;
    const CViewPainter& m_painter;
    bool m_refusing = false;
};
