#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <utility>

/// Where the history's thumbnails lie in a grid of a given width. Positions are in the unscrolled grid.
class CHistoryLayout {
public:
    /// Between and around the thumbnails; a selected one is framed in it.
    static constexpr int Gap = 2;

    CHistoryLayout(int count, QSize thumbSize, int width);

    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    QSize GetCellSize() const { return m_cell; }
    QSize GetTotalSize() const;

    QRect GetThumbRect(int index) const;
    QRect GetFrameRect(int index) const;
    /// The first item whose frame may touch the area, and the one after the last.
    std::pair<int, int> GetItemsIn(const QRect& area) const;
    /// The item there, or -1.
    int HitTest(QPoint point) const;
    /// The item in front of which a drop there lands, or the count.
    int GetInsertionIndex(QPoint point) const;
    QLine GetInsertionMark(int index) const;

private:
    int m_count;
    QSize m_cell;
    int m_columns;
    int m_rows;
};
