/*
 * Drags rows of a list with the mouse and checks the reported drop row, the selection and the
 * scrolling. The fixture collects each row from Dropped in drops. Scrolling at the edges goes on
 * while the pointer rests, so those tests wait for the scroll bar instead of reading it at once.
 * The last test runs CAutoScroll alone, without a drag.
 */
#include "controls/lists/DragVirtualListCtrl.h"
#include "tests/support/Support.h"
#include "tests/support/widgets/Input.h"

#include <QScrollBar>
#include <QStandardItemModel>

using testing::ElementsAre;

namespace {

class DragList : public testing::Test {
protected:
    DragList()
    {
        list.setModel(&model);
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        list.resize(200, 200);
        QObject::connect(&list, &CDragVirtualListCtrl::Dropped, [this](int row) { drops.push_back(row); });
        ShowActive(list);
    }

    // In coordinates of the viewport, to which the mouse events are sent. They hold for the
    // current scroll position.
    QPoint At(int row) const { return list.visualRect(model.index(row, 0)).center(); }

    QStandardItemModel model{4, 1};
    CDragVirtualListCtrl list;
    // Refers to a part of list, so it must be declared after it.
    const QWidget& area = *list.viewport();
    std::vector<int> drops;
};

}  // namespace

TEST_F(DragList, ReportsTheDropRowAndKeepsTheSelection)
{
    Click(area, At(1));
    Click(area, At(2), Qt::ControlModifier);
    // Row 1 is one of two selected rows, and pressing it must not reduce the selection to it. A
    // drop above the list counts as row 0, one below the last row as 4, the number of rows.
    Drag(area, At(1), At(3));
    Drag(area, At(1), {20, -5});
    Drag(area, At(1), {20, area.height() - 2});
    EXPECT_THAT(drops, ElementsAre(3, 0, 4));
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), 2);

    Press(area, At(1));
    MoveTo(area, At(3));
    PressKey(Qt::Key_Escape);
    // After Escape the drag is over, so neither this move nor the release may add a drop.
    MoveTo(area, At(0));
    Release(area, At(0));
    EXPECT_EQ(drops.size(), 3u);
}

TEST_F(DragList, ScrollsWhileThePointerIsBeyondAnEdge)
{
    model.setRowCount(30);
    // Qt lays out new rows later. Doing it now gives the scroll bar its new range before the test
    // uses it.
    list.doItemsLayout();
    const QScrollBar& bar = *list.verticalScrollBar();
    Press(area, At(0));
    MoveTo(area, {20, area.height() + 100});
    // The first condition rules out a bar without a range, where value and maximum would both be
    // 0.
    EXPECT_TRUE(WaitUntil([&] { return bar.value() > 0 && bar.value() == bar.maximum(); }));
    MoveTo(area, {20, -100});
    EXPECT_TRUE(WaitUntil([&] { return bar.value() == 0; }));
}

TEST_F(DragList, AutoScrollFollowsThePointerIntoTheBandsOnly)
{
    model.setRowCount(30);
    list.doItemsLayout();
    CAutoScroll scroll(&list);
    std::vector<int> positions;
    QObject::connect(&scroll, &CAutoScroll::Scrolled, [&] {
        positions.push_back(list.verticalScrollBar()->value());
        // Turns the scrolling round from within its own signal: 4 pixels inside the upper band
        // means 4 back per step.
        scroll.Follow(20 - 4, 20);
    });
    scroll.Follow(area.height() / 2, 20);
    EXPECT_FALSE(scroll.IsRunning());
    // The step is as large as the pointer's depth in the band, here 7. The bar goes to 7, back to
    // 3, and then to 0 instead of -1, where scrolling stops by itself.
    scroll.Follow(area.height() - 20 + 7, 20);
    EXPECT_TRUE(WaitUntil([&] { return !scroll.IsRunning(); }));
    EXPECT_THAT(positions, ElementsAre(7, 3, 0));
}
