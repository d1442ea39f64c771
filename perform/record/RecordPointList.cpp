/*
 * Holds the movie's points beside their thumbnails and lets the user drag them to a new order. Row
 * and array index must stay the same, so points are inserted and removed in both together and the
 * labels renumbered after. A drag runs from mousePressEvent, which notes its origin, through
 * mouseMoveEvent, which starts it beyond the drag distance, to mouseReleaseEvent, which moves the
 * points and emits PointsMoved. EndDrag clears up after each way out: release, Escape or loss of
 * focus.
 */
#include "perform/record/RecordPointList.h"

#include "controls/icons/Icons.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int HighlightWidth = 3;

}  // namespace

CRecordPointList::CRecordPointList(QWidget* parent)
    : CThumbList(parent)
{
    // With this on, a press on a selected point keeps the others selected. The drag itself is ours.
    setDragEnabled(true);
    // The pointer may rest while the list scrolls beneath it, so the frame has to be drawn anew
    // around another item.
    connect(&m_autoScroll, &CAutoScroll::Scrolled, viewport(), qOverload<>(&QWidget::update));
}

const CSnapshot* CRecordPointList::GetCurrentPoint() const
{
    const int index = currentRow();
    // The row is also checked against the array, since the list can signal a change while its
    // items and the points differ in number.
    return index >= 0 && index < m_points.GetSize() ? &m_points[index] : nullptr;
}

void CRecordPointList::InsertPoint(int index, CSnapshot point)
{
    point.cachedImage.Release();
    point.escTimes.Release();
    m_points.InsertAt(index, point);
    InsertThumb(index, point);
    Renumber(index);
    // Select adds to the selection, so points inserted one after another all end up selected.
    setCurrentRow(index, QItemSelectionModel::Select);
}

void CRecordPointList::RemoveSelected()
{
    // Fetched before clearSelection, which would leave nothing to fetch.
    const std::vector<int> selection = GetSelection();
    clearSelection();
    // Goes backwards, so that with ascending indexes a removal does not shift the ones still to
    // come.
    for (auto index = selection.rbegin(); index != selection.rend(); ++index) {
        delete takeItem(*index);
        m_points.RemoveAt(*index);
    }
    Renumber(0);
}

void CRecordPointList::RemoveAll()
{
    clear();
    m_points.clear();
}

void CRecordPointList::MoveSelected(int dropIndex)
{
    // Copies, as RemoveSelected takes the originals out of the array.
    std::vector<CSnapshot> moved;
    for (const int index : GetSelection()) {
        moved.push_back(m_points[index]);
        if (index < dropIndex)
            --dropIndex;
    }
    RemoveSelected();
    dropIndex = std::min(dropIndex, count());
    for (const CSnapshot& point : moved)
        InsertPoint(dropIndex++, point);
}

void CRecordPointList::Renumber(int from)
{
    for (int index = from; index < count(); ++index)
        item(index)->setText(QString::number(index + 1));
}

int CRecordPointList::GetIndexAt(QPoint globalPos) const
{
    const QPoint pos = viewport()->mapFromGlobal(globalPos);
    return viewport()->rect().contains(pos) ? indexAt(pos).row() : -1;
}

void CRecordPointList::ShowDropHighlight(QPoint globalPos)
{
    // Kept in screen coordinates, so that paintEvent finds the item now under the pointer even
    // after scrolling.
    m_dropPos = globalPos;
    const QPoint pos = viewport()->mapFromGlobal(globalPos);
    if (viewport()->rect().contains(pos))
        m_autoScroll.Follow(pos.y(), iconSize().height() / 2);
    else
        m_autoScroll.Stop();
    viewport()->update();
}

void CRecordPointList::ClearDropHighlight()
{
    m_dropPos.reset();
    m_autoScroll.Stop();
    viewport()->update();
}

void CRecordPointList::paintEvent(QPaintEvent* event)
{
    CThumbList::paintEvent(event);
    // Outside the viewport or beside the items the index is -1, for which item() returns null and
    // no frame is drawn.
    if (const QListWidgetItem* target = m_dropPos ? item(GetIndexAt(*m_dropPos)) : nullptr) {
        QPainter painter(viewport());
        painter.setPen(QPen(palette().highlight(), HighlightWidth));
        painter.drawRect(visualItemRect(target));
    }
}

void CRecordPointList::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed during a drag must not change the selection that is being dragged.
    if (m_drag)
        return;
    CThumbList::mousePressEvent(event);
    const QListWidgetItem* pressed = itemAt(event->pos());
    m_pressedOnPoint = pressed != nullptr;
    // Asked after the base class has handled the press, so a click that has just deselected the
    // point starts no drag.
    if (event->button() == Qt::LeftButton && pressed && pressed->isSelected())
        m_dragOrigin = event->pos();
}

void CRecordPointList::mouseMoveEvent(QMouseEvent* event)
{
    // Without a press on a point the movement is left to the base class.
    if (!m_pressedOnPoint) {
        CThumbList::mouseMoveEvent(event);
        return;
    }
    if (!m_drag) {
        if (!m_dragOrigin ||
            (event->pos() - *m_dragOrigin).manhattanLength() < QApplication::startDragDistance())
            return;
        m_drag.emplace(*this);
    }
    const Cursor shape = GetSelection().size() > 1 ? Cursor::DragMany : Cursor::DragOne;
    viewport()->setCursor(viewport()->rect().contains(event->pos()) ? LoadCursor(shape, *this)
                                                                    : QCursor(Qt::ForbiddenCursor));
    ShowDropHighlight(event->globalPosition().toPoint());
}

void CRecordPointList::mouseReleaseEvent(QMouseEvent* event)
{
    const bool dragged = m_drag.has_value();
    // Only the left button, which began the drag, can end it by a release.
    if (dragged && event->button() != Qt::LeftButton)
        return;
    EndDrag();
    m_pressedOnPoint = false;
    if (!dragged) {
        CThumbList::mouseReleaseEvent(event);
    } else if (viewport()->rect().contains(event->pos())) {
        const int target = indexAt(event->pos()).row();
        // A drop beside the items gives row -1 and puts the points at the end.
        MoveSelected(target < 0 ? count() : target);
        emit PointsMoved();
    }
}

void CRecordPointList::keyPressEvent(QKeyEvent* event)
{
    if (!m_drag)
        CThumbList::keyPressEvent(event);
    else if (event->key() == Qt::Key_Escape)
        EndDrag();
}

void CRecordPointList::focusOutEvent(QFocusEvent* event)
{
    EndDrag();
    CThumbList::focusOutEvent(event);
}

// Leaves m_pressedOnPoint alone. After Escape with the button still down, further moves stop at
// the empty m_dragOrigin and start no second drag. Harmless to call when no drag is on.
void CRecordPointList::EndDrag()
{
    m_drag.reset();
    m_dragOrigin.reset();
    viewport()->unsetCursor();
    ClearDropHighlight();
}
