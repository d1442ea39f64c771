#include "docview/view/MouseTools.h"

#include "controls/icons/Icons.h"
#include "docview/view/Navigator.h"
#include "docview/view/RenderCycle.h"
#include "docview/view/ViewPainter.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int ContinuousZoomPeriodMs = 100;

}  // namespace

CMouseTools::CMouseTools(QWidget& viewport, CRenderCycle& cycle, CNavigator& navigator, CViewPainter& painter,
                         const COptionsInfo& options, const IViewHost& host)
    : m_viewport(viewport)
    , m_cycle(cycle)
    , m_navigator(navigator)
    , m_painter(painter)
    , m_options(options)
    , m_host(host)
    , m_marquee(&viewport)
{
    connect(&m_marquee, &CRectTrackerEx::Finished, this, &CMouseTools::ZoomToBand);
    m_zoomTimer.Create(ContinuousZoomPeriodMs, false, [this] { StepContinuousZoom(); });
}

void CMouseTools::Abort()
{
    m_marquee.Cancel();
    if (m_hand)
        EndHandDrag(m_hand->start);
    SetContinuousZoom(Direction::None);
}

void CMouseTools::UpdateCursor()
{
    std::optional<Cursor> cursor;
    if (m_hand)
        cursor = Cursor::Dragging;
    else if (m_direction != Direction::None)
        cursor = m_direction == Direction::In ? Cursor::ZoomIn : Cursor::ZoomOut;
    else if (m_host.GetTool() != Tool::Marquee)
        cursor = m_host.GetTool() == Tool::Hand ? Cursor::Hand : Cursor::Zoom;
    m_viewport.setCursor(cursor ? LoadCursor(*cursor, m_viewport) : QCursor(Qt::ArrowCursor));
}

void CMouseTools::OnPress(const QMouseEvent& event)
{
    if (IsDragging())
        return;
    m_pointer = event.position().toPoint();
    const Tool tool = m_host.GetTool();
    if (event.button() == Qt::RightButton && tool == Tool::Zoom)
        SetContinuousZoom(Direction::Out);
    if (event.button() != Qt::LeftButton)
        return;

    if (m_direction == Direction::None && (tool == Tool::Hand || event.modifiers() & Qt::ControlModifier))
        BeginHandDrag();
    else if (m_direction == Direction::None && tool == Tool::Marquee)
        m_marquee.TrackRubberBand(m_pointer);
    else
        SetContinuousZoom(Direction::In);
}

void CMouseTools::OnMove(const QMouseEvent& event)
{
    m_pointer = event.position().toPoint();
    if (m_hand)
        m_painter.SetDragOffset(m_hand->start - m_pointer);
}

void CMouseTools::OnRelease(const QMouseEvent& event)
{
    if (m_hand && event.button() == Qt::LeftButton)
        EndHandDrag(event.position().toPoint());
    if (!(event.buttons() & (Qt::LeftButton | Qt::RightButton)))
        SetContinuousZoom(Direction::None);
}

bool CMouseTools::OnKey(const QKeyEvent& event)
{
    if (m_hand) {
        if (event.key() == Qt::Key_Escape)
            EndHandDrag(m_hand->start);
        return true;
    }

    static constexpr std::pair<int, QPoint> arrows[] = {
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Down, {0, 1}}};
    for (const auto& [key, direction] : arrows) {
        if (key == event.key()) {
            m_navigator.Pan(direction * m_options.scrollDelta);
            return true;
        }
    }
    return false;
}

bool CMouseTools::ZoomByWheel(const QWheelEvent& event)
{
    const int delta = event.angleDelta().y();
    if (event.modifiers() != Qt::ControlModifier || event.buttons() != Qt::NoButton || delta == 0 ||
        !m_viewport.isEnabled())
        return false;

    // Fine wheels and touchpads send fractions of a notch, whose factor would be below 1.
    m_wheelDelta = (m_wheelDelta < 0) == (delta < 0) ? m_wheelDelta + delta : delta;
    const int notches = m_wheelDelta / QWheelEvent::DefaultDeltasPerStep;
    m_wheelDelta %= QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) {
        const double factor = std::abs(notches) * m_options.zoomStep;
        if (m_navigator.ZoomAtPoint(m_viewport.mapFromGlobal(event.globalPosition()).toPoint(),
                                    notches < 0 ? 1 / factor : factor))
            m_cycle.SetPendingUndo(UndoCode::Zoom);
    }
    return true;
}

void CMouseTools::BeginHandDrag()
{
    m_cycle.Suspend();
    m_hand.emplace(m_pointer, m_viewport);
    UpdateCursor();
}

void CMouseTools::EndHandDrag(QPoint end)
{
    const QPoint offset = m_hand->start - end;
    m_hand.reset();
    m_painter.SetDragOffset({});
    UpdateCursor();
    if (offset.isNull() || !m_navigator.Zoom(offset, 1)) {
        m_cycle.Resume();
        return;
    }
    m_cycle.SetPendingUndo(UndoCode::Drag);
}

void CMouseTools::ZoomToBand(const QRect& band)
{
    const QRect image = m_painter.GetImageRect();
    if (band.isEmpty() || image.isEmpty())
        return;
    if (m_navigator.Zoom(
            GetCenter(band) - GetCenter(image),
            std::min(double(image.width()) / band.width(), double(image.height()) / band.height())))
        m_cycle.SetPendingUndo(UndoCode::Zoom);
}

void CMouseTools::SetContinuousZoom(Direction direction)
{
    if (direction == m_direction)
        return;
    const bool starting = std::exchange(m_direction, direction) == Direction::None;
    const bool running = direction != Direction::None;
    m_cycle.SetContinuous(running);
    m_zoomTimer.Run(running);
    UpdateCursor();

    if (starting) {
        m_zoomed = false;
        StepContinuousZoom();
    } else if (!running && m_zoomed) {
        m_cycle.AddHistoryItem(UndoCode::Zoom);
    }
}

void CMouseTools::StepContinuousZoom()
{
    if (m_cycle.GetState() == RenderState::Full) {
        // Its image will make no item while the button is down, so the release must.
        m_zoomed = m_zoomed || m_cycle.WillAddItem();
        return;
    }
    if (!m_navigator.ZoomAtPoint(m_pointer, m_direction == Direction::In ? m_options.contZoomStep
                                                                         : 1 / m_options.contZoomStep)) {
        SetContinuousZoom(Direction::None);
        return;
    }
    // The old image stays as it is until the new one arrives.
    m_cycle.SetPreview({});
    m_zoomed = true;
}
