/*
 * Lays snapshots out as icons in a grid whose cell size comes from SetThumbSize(). That call has
 * to precede InsertThumb() and a useful sizeHint(), as both read what it sets.
 */
#include "perform/record/ThumbList.h"

#include "core/snapshot/Snapshot.h"

#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int Spacing = 16;
constexpr QSize PreferredCells{4, 2};

}  // namespace

CThumbList::CThumbList(QWidget* parent)
    : QListWidget(parent)
{
    setViewMode(IconMode);
    // Icon mode by itself would let the user drag the thumbs about.
    setMovement(Static);
    setResizeMode(Adjust);
    setSelectionMode(ExtendedSelection);
    setVerticalScrollMode(ScrollPerPixel);
}

void CThumbList::SetThumbSize(QSize size, bool captioned)
{
    setIconSize(size);
    // A thumb of 100 x 80 gets a cell of 116 x 96, or 116 x 111 with a caption in a font 15 high.
    setGridSize(size + QSize(Spacing, Spacing + (captioned ? fontMetrics().height() : 0)));
}

void CThumbList::InsertThumb(int index, const CSnapshot& snapshot)
{
    QPixmap thumb(iconSize());
    if (snapshot.thumbnail)
        thumb = QPixmap::fromImage(*snapshot.thumbnail);
    else
        thumb.fill(Qt::black);
    // Without a text, not even an empty one, a selected thumb shows no highlighted caption of its own.
    auto* item = new QListWidgetItem;
    item->setIcon(QIcon(thumb));
    insertItem(index, item);
}

std::vector<int> CThumbList::GetSelection() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectedIndexes())
        rows.push_back(index.row());
    // selectedIndexes() promises no order.
    std::ranges::sort(rows);
    return rows;
}

QSize CThumbList::sizeHint() const
{
    const QSize cells(gridSize().width() * PreferredCells.width(),
                      gridSize().height() * PreferredCells.height());
    // Cells of 116 x 96 ask for 464 x 192. The scroll bar's width is added so that four columns
    // still fit beside it.
    return (cells + QSize(verticalScrollBar()->sizeHint().width() + Spacing, Spacing))
        .expandedTo(QListWidget::sizeHint());
}
