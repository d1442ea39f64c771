/*
 * Does the grid arithmetic for painting, hit testing and dropping. The constructor fixes the
 * columns and rows, and the other methods work from those and the cell size. An empty history has
 * zero columns, so the methods that turn an index into a rectangle need at least one item.
 */
#include "docview/history/HistoryLayout.h"

#include <algorithm>

CHistoryLayout::CHistoryLayout(int count, QSize thumbSize, int width)
    : m_count(count)
    , m_cell(thumbSize + QSize(Gap, Gap))
    , m_columns(std::min(count, std::max(width / m_cell.width(), 1)))
    , m_rows(count ? (count - 1) / m_columns + 1 : 0)
{
}

QSize CHistoryLayout::GetTotalSize() const
{
    return {m_cell.width() * m_columns + Gap, m_cell.height() * m_rows + Gap};
}

QRect CHistoryLayout::GetThumbRect(int index) const
{
    const QPoint cell(index % m_columns * m_cell.width(), index / m_columns * m_cell.height());
    return QRect(cell, m_cell).adjusted(Gap, Gap, 0, 0);
}

QRect CHistoryLayout::GetFrameRect(int index) const
{
    return GetThumbRect(index).adjusted(-Gap, -Gap, Gap, Gap);
}

// Frames overlap by Gap, so a row reaches Gap pixels into the next one. With cells 82 high, an
// area starting at y = 83 still gets row 0, since (83 - 2) / 82 is 0.
std::pair<int, int> CHistoryLayout::GetItemsIn(const QRect& area) const
{
    const auto firstOfRow = [this](int row) {
        return std::min(std::clamp(row, 0, m_rows) * m_columns, m_count);
    };
    return {firstOfRow((area.top() - Gap) / m_cell.height()),
            firstOfRow(area.bottom() / m_cell.height() + 1)};
}

int CHistoryLayout::HitTest(QPoint point) const
{
    const auto [first, end] = GetItemsIn(QRect(point, point));
    for (int index = first; index < end; index++) {
        if (GetFrameRect(index).contains(point))
            return index;
    }
    return -1;
}

int CHistoryLayout::GetInsertionIndex(QPoint point) const
{
    // The far half of a thumbnail counts as the next one.
    const QSize half = (m_cell - QSize(Gap, Gap)) / 2 + QSize(Gap, Gap);
    // Thumbnails 100 wide give a half of 52: x = 51 becomes 103, still in item 0's frame, and x =
    // 52 becomes 104, which is item 1's.
    if (m_columns > 1) {
        point.rx() += half.width();
        if (point.x() >= GetTotalSize().width())
            point = {0, point.y() + m_cell.height()};
    } else {
        point = {0, point.y() + half.height()};
    }
    const int index = HitTest(point);
    return index < 0 ? m_count : index;
}

QLine CHistoryLayout::GetInsertionMark(int index) const
{
    const bool atEnd = index >= m_count;
    const QRect frame = GetFrameRect(atEnd ? m_count - 1 : index).adjusted(1, 1, -1, -1);
    if (m_columns > 1)
        return atEnd ? QLine(frame.topRight(), frame.bottomRight())
                     : QLine(frame.topLeft(), frame.bottomLeft());
    return atEnd ? QLine(frame.bottomLeft(), frame.bottomRight()) : QLine(frame.topLeft(), frame.topRight());
}
