/*
 * Shows a history as a scrolling grid and turns mouse and keyboard input into calls on CHistory
 * and CHistoryDrag. The history's Changed signal leads to UpdateLayout, which sets the scroll bars
 * and repaints. The layout is computed anew from the item count, thumbnail size and viewport width
 * whenever it is needed, so there is no cached copy to keep up to date. Layout positions belong to
 * the unscrolled grid: painting subtracts the scroll position, and hit testing adds it.
 */
#include "docview/history/HistoryView.h"

#include "controls/command/CommandTable.h"
#include "controls/dialogs/MessageBoxes.h"
#include "controls/icons/Icons.h"
#include "core/image/FitAspectRect.h"
#include "docview/history/RecordList.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

constexpr QSize CurrentIconSize(16, 16);
constexpr int ArrowSize = 5;
constexpr int LinesPerRow = 3;  ///< So that a notch of the wheel scrolls by a row.

// Puts an arrowhead at both ends, pointing inwards. For a vertical line, dx is 0, so the upper
// arrow has a base 10 pixels wide around p1 and its tip 5 pixels below it. The line has to run
// rightwards or downwards.
void DrawInsertionMark(QPainter& painter, const QLine& line)
{
    painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
    painter.drawLine(line);

    const QPoint along = line.dx() ? QPoint(ArrowSize, 0) : QPoint(0, ArrowSize);
    const QPoint across = along.transposed();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    painter.drawPolygon(QPolygon({line.p1() - across, line.p1() + across, line.p1() + along}));
    painter.drawPolygon(QPolygon({line.p2() - across, line.p2() + across, line.p2() - along}));
}

// A page that holds the total gives the range 0 to 0, which leaves nothing to scroll. The step is
// at least 1, as the tiny cells that exist before a thumbnail size is set would give 2 / 3 = 0.
void SetScrollRange(QScrollBar& bar, int total, int page, int cell)
{
    bar.setRange(0, std::max(total - page, 0));
    bar.setPageStep(page);
    bar.setSingleStep(std::max(cell / LinesPerRow, 1));
}

}  // namespace

// The thumbnail size starts at zero instead of QSize's invalid -1 by -1, so that cells are Gap
// pixels wide and high until SetThumbSize is called.
CHistoryView::CHistoryView(CHistory& history, QWidget& fractalView, const ViewContext& context)
    : m_history(history)
    , m_context(context)
    , m_thumbSize(0, 0)
    , m_drag(*this, fractalView, context.host)
{
    setObjectName("historyView");
    setAccessibleName(tr("History"));
    viewport()->setBackgroundRole(QPalette::Window);
    connect(&history, &CHistory::Changed, this, &CHistoryView::UpdateLayout);
    connect(&history, &CHistory::RevealRequested, this, &CHistoryView::EnsureVisible);
}

void CHistoryView::SetThumbSize(QSize size)
{
    m_thumbSize = size;
    UpdateLayout();
}

CHistoryLayout CHistoryView::GetLayout() const
{
    return {m_history.GetCount(), m_thumbSize, viewport()->width()};
}

QPoint CHistoryView::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// The index counts only when the user isn't asked or the list is empty; after the question, points
// replace the list or go to its end. Cancel leaves the points alone, though the list has been
// shown and focused by then.
void CHistoryView::RecordSelected(int index, bool ask)
{
    IRecordList* list = m_context.host.GetRecordList();
    if (!list || !m_history.HasSelection())
        return;

    // Copied before the question, whose event loop could let the selection change.
    const std::vector<CSnapshot> points = m_history.CopySelection();
    list->ShowAndFocus();
    if (!ask || !list->HasPoints()) {
        list->InsertPoints(points, index);
        return;
    }
    const Answer answer =
        MsgBoxWithButtonText(tr("Replace existing list, or append to it?"), Buttons::YesNoCancel,
                             {{Answer::Yes, tr("&Replace")}, {Answer::No, tr("&Append")}});
    if (answer == Answer::Yes)
        list->ReplacePoints(points);
    else if (answer == Answer::No)
        list->InsertPoints(points, -1);
}

// With a viewport 306 wide and thumbnails of 100, three columns of 102 fit but the total is 308;
// without the last gap it is 306, and the horizontal range is empty. If a scroll bar appears or
// goes, the viewport is resized and resizeEvent calls this again with the new width.
void CHistoryView::UpdateLayout()
{
    const CHistoryLayout layout = GetLayout();
    const QSize total = layout.GetTotalSize();
    const QSize cell = layout.GetCellSize();
    // Several columns are chosen to fit, but for the last gap, which is not worth a scroll bar.
    SetScrollRange(*horizontalScrollBar(), total.width() - CHistoryLayout::Gap, viewport()->width(),
                   cell.width());
    SetScrollRange(*verticalScrollBar(), total.height(), viewport()->height(), cell.height());
    viewport()->update();
}

// While the view is hidden, only the latest request is kept, and its index is checked once it is
// carried out.
void CHistoryView::EnsureVisible(int index, int count)
{
    if (!isVisible()) {
        m_pendingReveal = {index, count};
        return;
    }
    if (!m_history.IsValid(index))
        return;

    const CHistoryLayout layout = GetLayout();
    const int last = std::min(index + count, m_history.GetCount()) - 1;
    const int top = layout.GetFrameRect(index).top();
    const int bottom = layout.GetFrameRect(last).bottom() + 1;
    QScrollBar& bar = *verticalScrollBar();
    // Scrolls no further than needed, and the top wins when the range is taller than the viewport.
    // For a frame from 164 to 248 in a viewport 200 high, a bar at 0 moves to 48 and one at 300
    // moves to 164.
    bar.setValue(std::min(std::max(bar.value(), bottom - viewport()->height()), top));
}

void CHistoryView::DrawItem(QPainter& painter, const CHistoryLayout& layout, int index) const
{
    const CHistoryItem& item = m_history.GetItems()[index];
    const CSnapshot& snapshot = *item.snapshot;
    const QRect rect = layout.GetThumbRect(index);
    // The black fill that follows covers all but a border of Gap pixels.
    if (item.selected)
        painter.fillRect(layout.GetFrameRect(index), palette().brush(QPalette::Active, QPalette::Highlight));

    painter.fillRect(rect, Qt::black);
    if (snapshot.thumbnail) {
        // A pasted item may come from a project with another size of thumbnail.
        const QImage& image = *snapshot.thumbnail;
        const QRect place = FitAspectRect(rect, image.size());
        // The clip, the scaling and the composition mode must not reach the icon or the next item.
        painter.save();
        painter.setClipRect(rect);
        // Scales first, then moves to the place, on top of the scroll offset already set. The
        // image and the zoom rectangle can then both be drawn in the thumbnail's own pixels.
        painter.setTransform(QTransform::fromScale(double(place.width()) / image.width(),
                                                   double(place.height()) / image.height()) *
                                 QTransform::fromTranslate(place.x(), place.y()),
                             true);
        painter.drawImage(0, 0, image);
        if (item.showZoomRect && !snapshot.zoomRect.isEmpty()) {
            // White in this mode inverts what lies beneath, so the outline shows up on dark and
            // light images. The inset of half a pixel keeps a line one pixel wide inside the
            // rectangle.
            painter.setCompositionMode(QPainter::CompositionMode_Difference);
            painter.setPen(Qt::white);
            painter.drawRect(QRectF(snapshot.zoomRect).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        painter.restore();
    }
    if (index == m_history.GetCurItem()) {
        QRect iconRect({}, CurrentIconSize);
        iconRect.moveBottomLeft(rect.bottomLeft());
        LoadIcon(CurrentItemIconName).paint(&painter, iconRect);
    }
}

void CHistoryView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(-GetScrollPosition());

    const CHistoryLayout layout = GetLayout();
    const auto [first, end] = layout.GetItemsIn(event->rect().translated(GetScrollPosition()));
    for (int index = first; index < end; index++)
        DrawItem(painter, layout, index);
    // Drawn after the items so that they don't cover it. The layout needs a last item to place a
    // mark at the end, hence the check of the count.
    if (m_drag.GetInsertionMark() >= 0 && m_history.GetCount() > 0)
        DrawInsertionMark(painter, layout.GetInsertionMark(m_drag.GetInsertionMark()));
}

void CHistoryView::resizeEvent(QResizeEvent*)
{
    UpdateLayout();
}

void CHistoryView::showEvent(QShowEvent*)
{
    // The bar lays its contents out after it has shown them.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before use, so that a reveal happens once. If the view has been hidden again
            // meanwhile, EnsureVisible stores the range anew.
            if (const std::optional<Range> range = std::exchange(m_pendingReveal, {}))
                EnsureVisible(range->index, range->count);
        },
        Qt::QueuedConnection);
}

void CHistoryView::hideEvent(QHideEvent*)
{
    m_drag.End();
}

int CHistoryView::HitTest(const QMouseEvent& event) const
{
    return GetLayout().HitTest(event.position().toPoint() + GetScrollPosition());
}

void CHistoryView::mousePressEvent(QMouseEvent* event)
{
    if (m_drag.IsDragging())
        return;

    const int index = HitTest(*event);
    const bool left = event->button() == Qt::LeftButton;
    if (index < 0) {
        if (left)
            m_history.DeselectAll();
        return;
    }
    // A plain press on a selected item changes nothing, so that a drag or the context menu gets
    // the whole selection.
    if (left && event->modifiers() & Qt::ShiftModifier)
        m_history.SelectRange(index);
    else if (left && event->modifiers() & Qt::ControlModifier)
        m_history.ToggleItem(index);
    else if (!m_history.GetItems()[index].selected)
        m_history.SelectOnly(index);
    if (left)
        m_drag.Press(index, *event);
}

void CHistoryView::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.Move(*event);
}

void CHistoryView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag.Release(*event);
}

// Qt sends the second press of a double click here and not to mousePressEvent, so it doesn't start
// a drag.
void CHistoryView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int index = HitTest(*event);
    if (event->button() != Qt::LeftButton || index < 0)
        return;
    m_drag.End();
    m_history.ShowItem(index, CHistory::Undoable::Yes);
}

void CHistoryView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier)
        emit ZoomWheel(*event);
    else
        QAbstractScrollArea::wheelEvent(event);
}

// The result may be out of range, such as -1 for Up on item 0, and is empty for other keys. A page
// is the whole rows that fit: a height of 500 with cells of 82 and three columns gives 6 * 3 = 18
// items.
std::optional<int> CHistoryView::GetKeyTarget(int key) const
{
    const CHistoryLayout layout = GetLayout();
    const int page = std::max(viewport()->height() / layout.GetCellSize().height(), 1) * layout.GetColumns();
    const int from = m_history.GetLastChanged();
    switch (key) {
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return m_history.GetCount() - 1;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return from - 1;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return from + 1;
    case Qt::Key_PageUp:
        return from - page;
    case Qt::Key_PageDown:
        return from + page;
    default:
        return {};
    }
}

void CHistoryView::keyPressEvent(QKeyEvent* event)
{
    // Other keys are swallowed during a drag, so that they can't change the selection being
    // dragged.
    if (m_drag.IsDragging()) {
        if (event->key() == Qt::Key_Escape)
            m_drag.End();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_history.RenderSelected();
    } else if (const std::optional<int> target = GetKeyTarget(event->key());
               target && m_history.GetCount() > 0) {
        // The count was checked above because std::clamp needs an upper bound that isn't below the
        // lower one.
        const int index = std::clamp(*target, 0, m_history.GetCount() - 1);
        if (event->modifiers() & Qt::ShiftModifier)
            m_history.SelectRange(index);
        else
            m_history.SelectOnly(index);
    } else {
        event->ignore();
    }
}

void CHistoryView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_drag.IsDragging())
        return;
    using enum CommandId;
    // Only Export and Transform have mnemonics here: Cut's, of the Edit menu, would be Transform's.
    m_context.commands.PopupMenu({{ImageRender, tr("Render")},
                                  HistoryRecord,
                                  Separator,
                                  {EditCut, tr("Cut")},
                                  {EditCopy, tr("Copy")},
                                  {EditPaste, tr("Paste")},
                                  {EditDelete, tr("Delete")},
                                  Separator,
                                  HistoryExport,
                                  ImageTransform,
                                  HistoryProperties},
                                 event->globalPos(), this);
}
