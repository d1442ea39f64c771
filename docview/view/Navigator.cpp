#include "docview/view/Navigator.h"

#include "docview/view/RenderCycle.h"
#include "docview/view/ViewPainter.h"

CNavigator::CNavigator(CRenderCycle& cycle, const CViewPainter& painter)
    : m_cycle(cycle)
    , m_painter(painter)
{
}

void CNavigator::Zoom(QPointF offset, double factor)
{
    offset /= m_painter.GetScale();
    MovePreview(offset, factor);

    CSnapshot& snapshot = m_cycle.EditSnapshot();
    const auto toPlane = [&](double pixels) {
        return CBigNum(pixels * PlaneHeight / snapshot.imgSize.height(), snapshot.GetMathPrec()) /
               snapshot.zoom;
    };
    // The plane's y grows upwards.
    SetOriginZoom({snapshot.center.x + toPlane(offset.x()), snapshot.center.y - toPlane(offset.y())},
                  snapshot.zoom * factor);
}

void CNavigator::ZoomAtPoint(QPoint point, double factor)
{
    Zoom(QPointF(point - GetCenter(m_painter.GetImageRect())) * (1 - 1 / factor), factor);
}

void CNavigator::ZoomCenter(double factor)
{
    if (m_painter.IsFitInWindow())
        Zoom({}, factor);
    else
        ZoomAtPoint(GetCenter(m_painter.GetVisibleRect()), factor);
}

void CNavigator::Pan(QPointF offset)
{
    const bool coalesce = m_cycle.CanCoalesce(UndoCode::Scroll);
    Zoom(offset, 1);
    m_cycle.SetPendingUndo(UndoCode::Scroll, coalesce);
}

void CNavigator::SetOriginZoom(const CBigPoint& origin, const CBigNum& zoom)
{
    CSnapshot& snapshot = m_cycle.EditSnapshot();
    snapshot.center = origin;
    snapshot.zoom = zoom;
    m_cycle.StartRender();
}

void CNavigator::SetCoords(const CBigPoint& origin, const CBigNum& zoom)
{
    const CSnapshot& snapshot = m_cycle.GetSnapshot();
    const CBigPoint shift = (origin - snapshot.center) * snapshot.zoom;
    MovePreview(QPointF(shift.x.ToDouble(), -shift.y.ToDouble()) * (snapshot.imgSize.height() / PlaneHeight),
                (zoom / snapshot.zoom).ToDouble());
    SetOriginZoom(origin, zoom);
}

void CNavigator::SetBounds(const CBigRect& bounds)
{
    const CBigPoint size = bounds.Size();
    SetCoords({bounds.x1 + size.x / 2U, bounds.y1 + size.y / 2U},
              m_cycle.GetSnapshot().GetAspectRatio() * PlaneHeight / size.x);
}

void CNavigator::MovePreview(QPointF imageOffset, double factor)
{
    // Steps that are taken before the image arrives add up.
    const QSize size = m_cycle.GetSnapshot().imgSize;
    QRectF preview = m_cycle.GetPreview().value_or(QRectF(0, 0, 1, 1));
    const QPointF center =
        preview.center() +
        QPointF(imageOffset.x() / size.width(), imageOffset.y() / size.height()) * preview.width();
    preview.setSize(preview.size() * (1 / factor));
    preview.moveCenter(center);
    m_cycle.SetPreview(preview);
}
