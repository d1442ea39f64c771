#include "docview/view/Navigator.h"

#include "docview/view/RenderCycle.h"
#include "docview/view/ViewPainter.h"
#include "platform/Prompts.h"

#include <utility>

CNavigator::CNavigator(CRenderCycle& cycle, const CViewPainter& painter)
    : m_cycle(cycle)
    , m_painter(painter)
{
}

bool CNavigator::Zoom(QPointF offset, double factor)
{
    offset /= m_painter.GetScale();
    const CSnapshot& snapshot = m_cycle.GetSnapshot();
    const auto toPlane = [&](double pixels) {
        return CBigNum(pixels * PlaneHeight / snapshot.imgSize.height(), snapshot.GetMathPrec()) /
               snapshot.zoom;
    };
    // The plane's y grows upwards.
    const CBigPoint origin{snapshot.center.x + toPlane(offset.x()), snapshot.center.y - toPlane(offset.y())};
    const CBigNum zoom = snapshot.zoom * factor;
    if (!IsReachable(origin, zoom))
        return false;
    MovePreview(offset, factor);
    SetOriginZoom(origin, zoom);
    return true;
}

bool CNavigator::ZoomAtPoint(QPoint point, double factor)
{
    return Zoom(QPointF(point - GetCenter(m_painter.GetImageRect())) * (1 - 1 / factor), factor);
}

bool CNavigator::ZoomCenter(double factor)
{
    if (m_painter.IsFitInWindow())
        return Zoom({}, factor);
    return ZoomAtPoint(GetCenter(m_painter.GetVisibleRect()), factor);
}

bool CNavigator::Pan(QPointF offset)
{
    const bool coalesce = m_cycle.CanCoalesce(UndoCode::Scroll);
    if (!Zoom(offset, 1))
        return false;
    m_cycle.SetPendingUndo(UndoCode::Scroll, coalesce);
    return true;
}

void CNavigator::SetOriginZoom(const CBigPoint& origin, const CBigNum& zoom)
{
    CSnapshot& snapshot = m_cycle.EditSnapshot();
    snapshot.center = origin;
    snapshot.zoom = zoom;
    m_cycle.StartRender();
}

bool CNavigator::SetCoords(const CBigPoint& origin, const CBigNum& zoom)
{
    if (!IsReachable(origin, zoom))
        return false;
    const CSnapshot& snapshot = m_cycle.GetSnapshot();
    const CBigPoint shift = (origin - snapshot.center) * snapshot.zoom;
    MovePreview(QPointF(shift.x.ToDouble(), -shift.y.ToDouble()) * (snapshot.imgSize.height() / PlaneHeight),
                (zoom / snapshot.zoom).ToDouble());
    SetOriginZoom(origin, zoom);
    return true;
}

bool CNavigator::SetBounds(const CBigRect& bounds)
{
    const CBigPoint size = bounds.Size();
    return SetCoords({bounds.x1 + size.x / 2U, bounds.y1 + size.y / 2U},
                     m_cycle.GetSnapshot().GetAspectRatio() * PlaneHeight / size.x);
}

bool CNavigator::IsReachable(const CBigPoint& origin, const CBigNum& zoom)
{
    if (CSnapshotPlace::IsInRange(origin, zoom))
        return true;
    // Steps that come in while the message is up, from a timer or a MIDI device, are refused quietly.
    if (!std::exchange(m_refusing, true)) {
        const auto limit = [](int64_t exponent) { return QString::number(double(exponent), 'G', 6); };
        ShowMessage(tr("Can't go any further: the exponent of Z stays within ±%1, and those of X and Y "
                       "within ±%2.")
                        .arg(limit(CSnapshotPlace::MaxZoomExponent), limit(CBigNum::MaxExponent)));
        m_refusing = false;
    }
    return false;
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
