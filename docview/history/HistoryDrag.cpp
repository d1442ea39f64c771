/*
 * Drags the selected history items with the mouse. Press notes the item and the place, Move starts
 * the drag once the pointer has gone far enough and has Track update the cursor, the marks and the
 * scrolling, and Release ends the drag and acts on what lies under the pointer. The pointer is
 * kept in global coordinates, because the targets are different widgets.
 */
#include "docview/history/HistoryDrag.h"

#include "controls/icons/Icons.h"
#include "docview/history/HistoryView.h"
#include "docview/history/RecordList.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int DragThreshold = 2;

bool Contains(const QWidget& window, const QWidget* widget)
{
    // isAncestorOf is false for the widget itself, hence the first test.
    return widget == &window || window.isAncestorOf(widget);
}

}  // namespace

CHistoryDrag::CHistoryDrag(CHistoryView& view, const QWidget& fractalView, IViewHost& host)
    : m_view(view)
    , m_fractalView(fractalView)
    , m_host(host)
    , m_autoScroll(&view)
{
    // Scrolling moves the items under a pointer that stands still, so the insertion index can
    // change without a mouse event.
    QObject::connect(&m_autoScroll, &CAutoScroll::Scrolled,
                     [this] { SetInsertionMark(GetInsertionIndex()); });
}

void CHistoryDrag::Press(int item, const QMouseEvent& event)
{
    m_item = item;
    m_start = event.globalPosition().toPoint();
}

void CHistoryDrag::Move(const QMouseEvent& event)
{
    if (m_item < 0)
        return;
    m_pointer = event.globalPosition().toPoint();
    if (!IsDragging()) {
        const QPoint moved = m_pointer - m_start;
        // The distance is taken from the press, not from the last event, so slow moves add up: 2
        // pixels both across and down are still a click, 3 in either direction start a drag.
        if (std::max(std::abs(moved.x()), std::abs(moved.y())) <= DragThreshold ||
            !m_view.GetHistory().HasSelection())
            return;
        m_detachedKeys.emplace(m_view);
    }
    Track();
}

void CHistoryDrag::Release(const QMouseEvent& event)
{
    // Both are read before End, which resets m_item and stops the drag.
    const int item = m_item;
    const bool dragged = IsDragging();
    m_pointer = event.globalPosition().toPoint();
    End();

    CHistory& history = m_view.GetHistory();
    if (!history.IsValid(item))
        return;
    if (!dragged) {
        // A plain click narrows the selection only on release; doing so on the press would break
        // up a group that is about to be dragged.
        if (!(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
            history.SelectOnly(item);
        return;
    }
    switch (FindTarget()) {
    case Target::RecordList:
        m_view.RecordSelected(m_host.GetRecordList()->GetDropIndex(m_pointer), false);
        break;
    case Target::History:
        if (const int index = GetInsertionIndex(); index != item)
            history.Move(index);
        break;
    case Target::FractalView:
        history.ShowItem(item, CHistory::Undoable::Yes);
        break;
    case Target::None:
        break;
    }
}

void CHistoryDrag::End()
{
    m_item = -1;
    if (!IsDragging())
        return;
    m_detachedKeys.reset();
    m_autoScroll.Stop();
    SetInsertionMark(-1);
    m_view.viewport()->unsetCursor();
    if (IRecordList* list = m_host.GetRecordList())
        list->ClearDropHighlight();
}

CHistoryDrag::Target CHistoryDrag::FindTarget() const
{
    // Null when the pointer is over none of the application's widgets; the result is then None.
    const QWidget* widget = QApplication::widgetAt(m_pointer);
    if (const IRecordList* list = m_host.GetRecordList(); list && Contains(list->GetDropWindow(), widget))
        return Target::RecordList;
    if (Contains(m_view, widget))
        return Target::History;
    return Contains(m_fractalView, widget) ? Target::FractalView : Target::None;
}

QPoint CHistoryDrag::GetViewportPoint() const
{
    return m_view.viewport()->mapFromGlobal(m_pointer);
}

int CHistoryDrag::GetInsertionIndex() const
{
    // Adding the scroll position turns the viewport point into a point of the whole scrolled
    // content.
    return m_view.GetLayout().GetInsertionIndex(GetViewportPoint() + m_view.GetScrollPosition());
}

void CHistoryDrag::Track()
{
    const Target target = FindTarget();
    const bool several = m_view.GetHistory().GetSelection().size() > 1;
    m_view.viewport()->setCursor(target == Target::None
                                     ? QCursor(Qt::ForbiddenCursor)
                                     : LoadCursor(several ? Cursor::DragMany : Cursor::DragOne, m_view));

    if (IRecordList* list = m_host.GetRecordList()) {
        if (target == Target::RecordList)
            list->ShowDropHighlight(m_pointer);
        else
            list->ClearDropHighlight();
    }
    SetInsertionMark(target == Target::History ? GetInsertionIndex() : -1);

    const int band = (m_view.GetLayout().GetCellSize().height() + CHistoryLayout::Gap) / 2;
    if (target == Target::History)
        m_autoScroll.Follow(GetViewportPoint().y(), band);
    else
        m_autoScroll.Stop();
}

void CHistoryDrag::SetInsertionMark(int index)
{
    // Track calls this for each move of a drag; an unchanged mark needs no repaint.
    if (index == m_insertionMark)
        return;
    m_insertionMark = index;
    m_view.viewport()->update();
}
