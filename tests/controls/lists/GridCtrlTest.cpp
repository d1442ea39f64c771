/*
 * Plays mouse and keyboard input to a grid and compares the hooks it calls, in order, with an
 * expected log. The grid and the button beside it write to one string list owned by the fixture,
 * so a single comparison shows whether an edit ended before the click that followed it. Columns
 * count from 0, and editing happens in column 1.
 */
#include "controls/lists/GridCtrl.h"

#include "tests/support/Support.h"
#include "tests/support/widgets/Input.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using testing::ElementsAre;

namespace {

/// Notes its hooks, refuses "bad", and has a drop-down list in its middle row.
class CLoggingGrid : public CGridCtrl {
public:
    explicit CLoggingGrid(QStringList& log)
        : m_log(log)
    {
        setRowCount(3);
        setColumnCount(2);
        for (int row = 0; row < 3; row++)
            SetItemText(row, 1, QStringList{"10", "No", "30"}[row]);
    }

protected:
    void OnBeginEdit() override { m_log << "begin"; }
    void OnEndEdit(bool modified) override { m_log << (modified ? "modified" : "unchanged"); }
    // The text is logged before it is judged, so a refused text shows up in the log as well.
    bool AcceptCellText(int row, int, const QString& text) override
    {
        m_log << QString("%1=%2").arg(row).arg(text);
        return text != "bad";
    }
    // Row 1 gets a drop-down list. The empty list for the other rows means a plain line edit.
    QStringList GetCellChoices(int row) const override
    {
        return row == 1 ? QStringList{"No", "Yes"} : QStringList();
    }

private:
    QStringList& m_log;
};

class GridCtrl : public testing::Test {
protected:
    GridCtrl()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(&button);
        // The click must not take the focus from the editor, so an edit that ends does so because
        // of the click itself.
        button.setFocusPolicy(Qt::NoFocus);
        QObject::connect(&button, &QPushButton::clicked, [this] { log << "button"; });
        ShowActive(window);
    }

    void ClickCell(int row, int column = 1)
    {
        Click(*grid->viewport(), grid->visualRect(grid->model()->index(row, column)).center());
    }
    void AwaitList()
    {
        ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget(); }));
    }
    void AwaitEnd()
    {
        ASSERT_TRUE(WaitUntil([this] { return !grid->GetEditor(); }));
    }

    // Members are destroyed in reverse order. The button goes first and leaves the window's
    // children, then the window deletes the grid it owns, and the log that the grid refers to goes
    // last.
    QStringList log;
    QWidget window;
    CLoggingGrid* grid = new CLoggingGrid(log);
    QPushButton button;
};

}  // namespace

// Tab from row 2 wraps to row 0 and Shift+Tab wraps back. Unchanged texts are not offered again,
// and the whole pass is one edit: Escape drops just the last text, and the end still counts as
// modified.
TEST_F(GridCtrl, TabCarriesOnePassRoundTheRows)
{
    ClickCell(2, 0);
    EXPECT_EQ(grid->GetEditor(), nullptr);
    PressKey(Qt::Key_F2);
    TypeOver("31");
    PressKey(Qt::Key_Tab);
    TypeOver("11");
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentRow(), 2);
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    AwaitList();
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Tab);
    QApplication::processEvents();
    TypeOver("dropped");
    PressKey(Qt::Key_Escape);
    EXPECT_THAT(log, ElementsAre("begin", "2=31", "0=11", "1=Yes", "modified"));
    EXPECT_EQ(grid->GetItemText(2, 1), "31");
}

TEST_F(GridCtrl, AClickElsewhereCommitsFirst)
{
    ClickCell(0);
    TypeOver("11");
    ClickCell(2);
    TypeOver("31");
    Click(button);
    EXPECT_THAT(log, ElementsAre("begin", "0=11", "modified", "begin", "2=31", "modified", "button"));
}

TEST_F(GridCtrl, DraggingOnFromTheEditedCellSelectsNoOtherRow)
{
    const auto cell = [this](int row) { return grid->visualRect(grid->model()->index(row, 1)).center(); };
    Drag(*grid->viewport(), cell(0), cell(2));
    ASSERT_NE(grid->GetEditor(), nullptr);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_THAT(grid->selectionModel()->selectedRows(), ElementsAre(grid->model()->index(0, 0)));
    TypeOver("11");
    PressKey(Qt::Key_Return);
    EXPECT_THAT(log, ElementsAre("begin", "0=11", "modified"));
}

// The log has no "button", so the click was held back while the text was refused. Across the click
// and Return the text is offered once.
TEST_F(GridCtrl, ARefusedTextStaysInTheEditorAndNeverInTheCell)
{
    ClickCell(0);
    TypeOver("bad");
    Click(button);
    ASSERT_NE(grid->GetEditor(), nullptr);
    EXPECT_EQ(static_cast<QLineEdit*>(grid->GetEditor())->selectedText(), "bad");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(grid->GetItemText(0, 1), "10");
    EXPECT_THAT(log, ElementsAre("begin", "0=bad", "unchanged"));
}

// The passes confirm "No", move to "Yes" but cancel, and then take "Yes". Only the last offers a
// text.
TEST_F(GridCtrl, OnlyAnotherChoiceIsAChange)
{
    for (const auto& keys : std::vector<std::vector<Qt::Key>>{
             {Qt::Key_Return}, {Qt::Key_Down, Qt::Key_Escape}, {Qt::Key_Down, Qt::Key_Return}}) {
        grid->BeginEdit(1, 1);
        AwaitList();
        for (const Qt::Key key : keys)
            PressKey(key);
        AwaitEnd();
    }
    EXPECT_THAT(log, ElementsAre("begin", "unchanged", "begin", "unchanged", "begin", "1=Yes", "modified"));
}

// Disabling ends the edit without offering "11". Deleting the grid logs no end, and the button's
// click must still arrive afterwards.
TEST_F(GridCtrl, DropsTheEditWhenDisabledOrDestroyed)
{
    ClickCell(0);
    TypeOver("11");
    grid->setEnabled(false);
    grid->setEnabled(true);
    ClickCell(0);
    TypeOver("12");
    delete grid;
    Click(button);
    EXPECT_THAT(log, ElementsAre("begin", "unchanged", "begin", "button"));
}
