/*
 * Tells a drag of selected rows from a click and reports where it ends, without moving any row. A
 * left press on a row is remembered, a move beyond the start distance begins the drag, and further
 * moves update the cursor and the scrolling speed. The release clears this state before it emits
 * Dropped. CancelDrag() is the common way back to rest.
 */
#include "controls/lists/DragVirtualListCtrl.h"

#include "controls/icons/Icons.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

CDragVirtualListCtrl::CDragVirtualListCtrl(QWidget* parent)
    : QTreeView(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setVerticalScrollMode(ScrollPerPixel);
    // Only so that a press on one of several selected rows keeps them all; the drag itself is ours.
    setDragEnabled(true);
}

void CDragVirtualListCtrl::CancelDrag()
{
    m_dragging = false;
    m_pressPoint.reset();
    m_noCommands.reset();
    m_autoScroll.Stop();
    viewport()->unsetCursor();
}

bool CDragVirtualListCtrl::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_dragging && type == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            CancelDrag();
        // Other keys are swallowed too, so the keyboard cannot change the selection in mid-drag.
        event->accept();
        return true;
    }
    if (m_dragging && (type == QEvent::FocusOut || type == QEvent::Hide))
        CancelDrag();
    return QTreeView::event(event);
}

void CDragVirtualListCtrl::mousePressEvent(QMouseEvent* event)
{
    // A press of a second button thus ends a drag as well.
    CancelDrag();
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->pos()).isValid())
        m_pressPoint = event->pos();
}

void CDragVirtualListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressPoint || !(event->buttons() & Qt::LeftButton))
        return;
    const bool moved = (event->pos() - *m_pressPoint).manhattanLength() >= QApplication::startDragDistance();
    if (!m_dragging && moved && selectionModel()->hasSelection()) {
        m_dragging = true;
        m_noCommands.emplace(*this);
    }
    if (m_dragging)
        DragTo(event->pos());
}

void CDragVirtualListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool dropped = m_dragging;
    CancelDrag();
    if (!dropped) {
        QTreeView::mouseReleaseEvent(event);
        return;
    }
    const int dropRow = DropRowAt(event->pos());
    emit Dropped(dropRow);
    // A drop at the end gives the row count, which is no row, so the last row is shown instead.
    scrollTo(model()->index(std::min(dropRow, model()->rowCount() - 1), 0));
}

void CDragVirtualListCtrl::DragTo(QPoint point)
{
    const QRect area = viewport()->rect();
    const bool several = selectionModel()->selectedRows().size() > 1;
    viewport()->setCursor(area.contains(point)
                              ? LoadCursor(several ? Cursor::DragMany : Cursor::DragOne, *this)
                              : QCursor(Qt::ForbiddenCursor));

    // If the bottom is 199 and half a row is 10, y = 210 gives 11 + 10 = 21 pixels per tick, and y
    // = -1 gives -11.
    const int beyond = point.y() - std::clamp(point.y(), 0, std::max(area.bottom(), 0));
    const int halfRow = sizeHintForRow(0) / 2;
    m_autoScroll.SetSpeed(beyond == 0 ? 0 : beyond + (beyond < 0 ? -halfRow : halfRow));
}

int CDragVirtualListCtrl::DropRowAt(QPoint point) const
{
    if (const QModelIndex hit = indexAt(point); hit.isValid() && viewport()->rect().contains(point))
        return hit.row();
    // Above the viewport means the start; below the rows or beside the viewport means the end.
    return point.y() < 0 ? 0 : model()->rowCount();
}
