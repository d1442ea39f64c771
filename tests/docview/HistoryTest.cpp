/*
 * Tests the history of images: its edits with undo and redo, the clipboard, and the bar in which
 * the items are selected and dragged. Six items with the zooms 1 to 6 are set up, and Describe
 * writes their order and the current one as text, so that "36*1245" stands for a whole state. The
 * window tests add a visible bar and send it real mouse and key events. Indices count from 0, so
 * at the start index 2 is zoom 3.
 */
#include "controls/dialogs/Clipboard.h"
#include "docview/history/HistoryBar.h"
#include "docview/history/HistoryView.h"
#include "docview/history/RecordList.h"
#include "tests/support/view/ViewTest.h"
#include "tests/support/widgets/Dialogs.h"
#include "tests/support/widgets/Input.h"

#include <QApplication>
#include <QMenu>

#include <random>

using enum CommandId;
using testing::ElementsAre;

namespace {

// Stands in for the movie's list of points. It keeps the zoom of each point as an integer, which
// is enough to tell the items apart and to check their order.
struct CFakeRecordList : IRecordList {
    const QWidget& GetDropWindow() const override { return window; }
    int GetDropIndex(QPoint) const override { return 0; }
    void ShowDropHighlight(QPoint) override { highlighted = true; }
    void ClearDropHighlight() override { highlighted = false; }
    void ShowAndFocus() override {}
    bool HasPoints() const override { return !zooms.empty(); }
    void InsertPoints(const std::vector<CSnapshot>& points, int index) override
    {
        // A negative index appends. Otherwise the index moves on with each point, which keeps
        // their order: 5 and 6 inserted at 0 before a 4 give 5, 6, 4.
        for (const CSnapshot& point : points)
            zooms.insert(index < 0 ? zooms.end() : zooms.begin() + index++, int(point.zoom.ToDouble()));
    }
    void ReplacePoints(const std::vector<CSnapshot>& points) override
    {
        zooms.clear();
        InsertPoints(points, 0);
    }

    QWidget window;
    std::vector<int> zooms;
    bool highlighted = false;
};

/// Items that are told apart by their zoom, 1 to 6, with the last one current.
class History : public CViewTest {
protected:
    // Each render has to finish before the next starts, since an image enters the history when it
    // is done.
    void SetUp() override
    {
        NewView();
        for (int zoom = 2; zoom <= 6; zoom++) {
            View().SetSnapshot(SampleSnapshot({32, 24}, zoom));
            WaitForRender();
        }
    }

    CHistory& Items() { return View().GetHistory(); }

    /// The zooms in order, with a star after the current one.
    QString Describe()
    {
        QString text;
        for (int index = 0; index < Items().GetCount(); index++)
            text += Items().GetSnapshot(index)->zoom.ToString(3) + (index == Items().GetCurItem() ? "*" : "");
        return text;
    }
};

/// The same in a bar that shows them in two rows of three, beside the view.
class HistoryWindow : public History {
protected:
    // The tests aim at items by their place in the grid, so a layout with other than three columns
    // stops them here.
    void SetUp() override
    {
        History::SetUp();
        View().setGeometry(20, 300, 200, 150);
        View().show();
        bar.SetView(View().GetHistoryView());
        bar.setGeometry(20, 20, 330, 220);
        ShowActive(bar);
        ASSERT_EQ(View().GetHistoryView()->GetLayout().GetColumns(), 3);
    }

    QWidget& Grid() { return *View().GetHistoryView()->viewport(); }
    // The layout doesn't know the scroll position, so this point is right only while the grid is
    // scrolled to the top.
    QPoint At(int index) { return View().GetHistoryView()->GetLayout().GetThumbRect(index).center(); }
    // The center of another widget in the grid's coordinates, because the grid goes on getting the
    // mouse events of a drag that began in it.
    QPoint Over(const QWidget& widget)
    {
        return Grid().mapFromGlobal(widget.mapToGlobal(widget.rect().center()));
    }

    CHistoryBar bar;
};

TEST_F(History, EditsAreUndoneAndRedone)
{
    // Items 2 and 5 are the zooms 3 and 6. The selection follows them to the front, so dropping
    // them at place 2, right behind themselves, changes nothing, and the cut takes exactly these
    // two.
    Items().SetSelection({2, 5});
    ASSERT_TRUE(Items().Move(0));
    EXPECT_EQ(Describe(), "36*1245");
    EXPECT_FALSE(Items().Move(2));
    Command(EditCut);
    EXPECT_EQ(Describe(), "1245");
    // Cutting removed the current item. Showing another one as undoable makes a step of its own,
    // the change from "1245" to "1245*" below.
    Items().ShowItem(3, CHistory::Undoable::Yes);
    Items().SelectOnly(1);
    Command(EditPaste);
    EXPECT_EQ(Describe(), "136245*");
    EXPECT_THAT(Items().GetSelection(), ElementsAre(1, 2));
    Items().SelectOnly(0);
    Command(EditDelete);

    // The state before the first edit and after each of the five, so undo walks from entry 4 down
    // to 0 and redo from 1 up to 5.
    const char* const steps[] = {"123456*", "36*1245", "1245", "1245*", "136245*", "36245*"};
    for (int step = 4; step >= 0; step--) {
        Command(EditUndo);
        EXPECT_EQ(Describe(), steps[step]);
    }
    EXPECT_EQ(View().GetSnapshot().zoom, 6.0);
    for (int step = 1; step <= 5; step++) {
        Command(EditRedo);
        EXPECT_EQ(Describe(), steps[step]);
    }
}

TEST_F(History, AnySeriesOfEditsIsUndoneToTheStart)
{
    // The fixed seed makes the same series in each run.
    std::mt19937 random(5);
    std::vector<QString> before;
    for (int edit = 0; edit < 200; edit++) {
        const int count = Items().GetCount();
        const QString state = Describe();
        const int edits = View().GetUndo().GetManager().GetEditCount();
        // The numbers run from 0 to count, so the two may be equal, and one may lie just past the
        // last item.
        Items().SetSelection({int(random() % (count + 1)), int(random() % (count + 1))});
        const CommandId choices[] = {EditCut, EditPaste, EditDelete, ImageRender, ImageZoomIn, None};
        const CommandId choice = choices[random() % std::size(choices)];
        // None stands for a move. The result of Execute is ignored, as a command may have nothing
        // to work on, such as a paste before the first cut.
        choice == None ? Items().Move(int(random() % (count + 1))) : commands.Execute(choice);
        WaitForRender();
        // A state is kept only if the edit count changed, so that each entry of before matches one
        // undo.
        if (View().GetUndo().GetManager().GetEditCount() != edits)
            before.push_back(state);
    }
    const QString last = Describe();
    for (; !before.empty(); before.pop_back()) {
        Command(EditUndo);
        ASSERT_EQ(Describe(), before.back());
        // There may be no current item, when it was deleted. If there is one, the view must show
        // it.
        if (const CRefPtr<CSnapshot> current = Items().GetCurSnapshot()) {
            ASSERT_EQ(*current, View().GetSnapshot());
        }
    }
    // Runs until redo is refused, which means that nothing is left to redo.
    while (commands.Execute(EditRedo)) {
    }
    EXPECT_EQ(Describe(), last);
}

TEST_F(History, TheZoomRectangleGoesWithTheItemThatItLeadsTo)
{
    // Item 4 carries the rectangle that leads to item 5. It is hidden when item 5 goes and must
    // come back with it.
    Items().SelectOnly(5);
    Command(EditDelete);
    EXPECT_FALSE(Items().GetItems()[4].showZoomRect);
    Command(EditUndo);
    EXPECT_TRUE(Items().GetItems()[4].showZoomRect);
}

TEST_F(History, PastesIntoAnotherDocumentAndRefusesDamage)
{
    Items().SetSelection({1, 3});
    Command(EditCopy);
    NewView();
    Command(EditPaste);
    EXPECT_EQ(Describe(), "1*24");
    Command(EditUndo);

    // A good item comes before the damaged one, so a paste that stopped halfway would leave more
    // than "1*".
    for (const SnapshotBytes& damaged :
         {SnapshotBytes{.size = "02000000 ffffffff"}, SnapshotBytes{.escTimes = ""}}) {
        CClipboard("Velmorin_1_0")
            .Write(QByteArray::fromHex("0200") + SnapshotBytes().Join() + damaged.Join());
        Command(EditPaste);
        EXPECT_EQ(User().TakeMessages().size(), 1);
        EXPECT_EQ(Describe(), "1*");
    }

    CClipboard("Velmorin_1_0").Write(QByteArray::fromHex("0100") + SnapshotBytes().Join());
    Command(EditPaste);
    ASSERT_EQ(Items().GetCount(), 2);
    commands.Execute(ImageRender);
    // It has no thumbnail, neither for the history nor to stand in for its render.
    EXPECT_FALSE(View().GetHistoryView()->grab().isNull() || View().grab().isNull());
}

TEST_F(History, UncachingAsksFirst)
{
    // Without a selection there is nothing to uncache.
    EXPECT_FALSE(commands.GetState(ImageUncache).IsEnabled());
    Items().SelectOnly(2);
    EXPECT_FALSE(commands.GetState(ImageDeleteEscapeTimes).IsEnabled());
    for (const Answer answer : {Answer::Cancel, Answer::Ok}) {
        User().WillAnswer(answer);
        Command(ImageUncache);
    }
    // Only the selected item loses its image; its neighbor keeps it.
    EXPECT_FALSE(Items().GetSnapshot(2)->cachedImage);
    EXPECT_TRUE(Items().GetSnapshot(1)->cachedImage);
}

TEST_F(HistoryWindow, MouseAndKeysSelectAndShow)
{
    // Click and Shift+click select 1 to 3, and Ctrl+click takes 2 out again. Later, Shift with two
    // steps to the left extends the selection from 3 down to 1.
    Click(Grid(), At(1));
    Click(Grid(), At(3), Qt::ShiftModifier);
    Click(Grid(), At(2), Qt::ControlModifier);
    EXPECT_THAT(Items().GetSelection(), ElementsAre(1, 3));
    Click(Grid(), At(3));
    PressKey(Qt::Key_Left, Qt::ShiftModifier);
    PressKey(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_THAT(Items().GetSelection(), ElementsAre(1, 2, 3));
    // Without Shift the key moves to item 0 and drops the selection, and Return then shows that
    // item.
    PressKey(Qt::Key_PageUp);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Describe(), "1*23456");
    MouseEvent(QTest::MouseDClick, Grid(), At(4), {});
    EXPECT_EQ(View().GetSnapshot().zoom, 5.0);
    EXPECT_FALSE(Items().HasSelection());
}

TEST_F(HistoryWindow, TheContextMenuGivesEachMnemonicToOneCommand)
{
    Click(Grid(), At(1));
    QContextMenuEvent request(QContextMenuEvent::Mouse, At(1), Grid().mapToGlobal(At(1)));
    QApplication::sendEvent(&Grid(), &request);
    QMenu* menu = nullptr;
    // The assignment is intended: the wait ends as soon as the active popup is a menu, and keeps
    // it for the checks below.
    ASSERT_TRUE(WaitUntil([&] { return menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? "|" : action->text());
    EXPECT_EQ(texts.join(", "),
              "Render, Record, |, Cut, Copy, Paste, Delete, |, &Export..., &Transform..., Properties");

    QString opened;
    // Must be in place before the key is sent, since the dialog is modal and has to be closed from
    // within. It notes the dialog's name and rejects it.
    const CModalDriver driver([&](QWidget& dialog) {
        opened = dialog.objectName();
        dynamic_cast<QDialog&>(dialog).reject();
    });
    // T must reach Transform alone, which is why Cut appears in this menu without the mnemonic
    // that it has elsewhere.
    QTest::keyClick(menu->windowHandle(), Qt::Key_T);
    EXPECT_TRUE(WaitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, "TransformDlg");
    // The command's own action keeps its text for the Edit menu.
    EXPECT_EQ(commands.Action(EditCut)->text(), "Cu&t\tCtrl+X");
}

TEST_F(HistoryWindow, ItemsAreDraggedWithinItOntoTheViewAndIntoAMovie)
{
    // A drop 30 pixels from its own center leaves the item where it is, and must not add an undo
    // step.
    Drag(Grid(), At(1), At(1) + QPoint(30, 0));
    EXPECT_FALSE(commands.GetState(EditUndo).IsEnabled());
    // To the right of the center of item 2 means behind it, so zoom 1 lands after 2 and 3.
    Drag(Grid(), At(0), At(2) + QPoint(30, 0));
    EXPECT_EQ(Describe(), "231456*");
    Drag(Grid(), At(0), Over(View()));
    EXPECT_EQ(Describe(), "2*31456");

    CFakeRecordList list;
    // The commands and drags find the list through this shared pointer. The list is local, so the
    // pointer is cleared at the end of the test.
    recordList = &list;
    list.window.setGeometry(400, 300, 100, 100);
    list.window.show();
    ShowActive(bar);
    // Escape ends the first drag, and its release must insert nothing. The second drop inserts
    // item 3, which is zoom 4.
    for (const bool escape : {true, false}) {
        Press(Grid(), At(3));
        MoveTo(Grid(), Over(list.window));
        EXPECT_TRUE(list.highlighted);
        if (escape)
            PressKey(Qt::Key_Escape);
        Release(Grid(), Over(list.window));
        EXPECT_FALSE(list.highlighted);
    }
    EXPECT_THAT(list.zooms, ElementsAre(4));

    // The list already has a point, so recording asks first. No adds 5 and 6 behind the 4; Yes
    // replaces what is there.
    Items().SetSelection({4, 5});
    User().WillAnswer(Answer::No);
    Command(HistoryRecord);
    EXPECT_THAT(list.zooms, ElementsAre(4, 5, 6));
    User().WillAnswer(Answer::Yes);
    Command(HistoryRecord);
    EXPECT_THAT(list.zooms, ElementsAre(5, 6));
    recordList = nullptr;
}

TEST_F(HistoryWindow, ANewItemIsScrolledIntoViewAndAMoveDoesNotScroll)
{
    // With the six from the setup this makes 1006 items, the last of them at index 1005. Appending
    // scrolls to it, and the move at 1002 must leave it in sight.
    for (int i = 0; i < 1000; i++)
        Items().AppendItem({MakeRef<CSnapshot>(*Items().GetSnapshot(0))});
    Items().SetSelection({1003, 1004});
    ASSERT_TRUE(Items().Move(1002));
    const CHistoryView& view = *View().GetHistoryView();
    EXPECT_TRUE(
        Grid().rect().contains(view.GetLayout().GetThumbRect(1005).translated(-view.GetScrollPosition())));
}

TEST_F(HistoryWindow, OneThatLeavesTheBarIsNeverShownByItself)
{
    // Qt shows what it adds to a shown bar a moment later, wherever it is by then.
    CHistoryView* const first = View().GetHistoryView();
    CHistoryView* const second = NewView().GetHistoryView();
    // The views change places several times before Qt gets to run its delayed show, which
    // processEvents then lets happen. Only the view set last may be visible.
    bar.SetView(nullptr);
    bar.SetView(second);
    bar.SetView(first);
    bar.SetView(second);
    QApplication::processEvents();
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible() && bar.isAncestorOf(second));

    bar.SetView(first);
    QApplication::processEvents();
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(first->isVisible() && bar.isAncestorOf(first));
}

TEST(HistoryLayout, FillsRowsAndFindsDropPlaces)
{
    const QSize thumb(100, 75);
    const struct {
        int count, width, columns, rows;
    } cases[] = {{0, 310, 0, 0}, {2, 310, 2, 1}, {5, 310, 3, 2}, {5, 50, 1, 5}};
    // There are no more columns than items, and at least one column once there is an item, even if
    // the width of 50 is less than a thumbnail. A point far below the rows means the end.
    for (const auto& [count, width, columns, rows] : cases) {
        const CHistoryLayout layout(count, thumb, width);
        EXPECT_EQ(QSize(layout.GetColumns(), layout.GetRows()), QSize(columns, rows));
        EXPECT_EQ(layout.GetInsertionIndex({5, 5000}), count);
    }
    const CHistoryLayout column(5, thumb, 110);
    // In a single column the height decides: at 100 the drop goes before item 1, at 130 behind it.
    EXPECT_EQ(column.GetInsertionIndex({50, 100}), 1);
    EXPECT_EQ(column.GetInsertionIndex({50, 130}), 2);
}

}  // namespace
