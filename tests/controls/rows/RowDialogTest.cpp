/*
 * Checks a dialog made of equal rows under a common header: alignment, growth, scrolling and the
 * Enter and Esc keys. The table creates its rows on demand, and the tests reach their controls by
 * object name to compare positions within the dialog with those of the header sections.
 */
#include "controls/rows/RowDialog.h"

#include "controls/edits/NumEdit.h"
#include "controls/rows/RowDialogForm.h"
#include "controls/rows/RowDialogRow.h"
#include "tests/support/Support.h"
#include "tests/support/widgets/Input.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

class CNamedRow : public CRowDialogRow {
public:
    explicit CNamedRow(const QString& name)
    {
        // These names are what SetColumns and Control look up. "end" has no column of its own, so
        // the "Range" section stretches from "start" to "value".
        AddControl(new QLabel(name), "name");
        AddControl(new CNumEdit, "start");
        AddControl(new CNumEdit, "end");
        AddControl(new CNumEdit, "value");
    }
};

/// Each row's name is longer than the one before.
class CTable : public CRowDialog {
public:
    CTable()
        : CRowDialog("Table")
    {
        Layout().addWidget(&button);
        SetColumns({{"name", ""}, {"start", "Range"}, {"value", "Value"}});
    }

    CRowDialogForm& Form() const { return *findChild<CRowDialogForm*>(); }
    QWidget& Control(int row, const char* name) const { return *GetRow(row)->findChild<QWidget*>(name); }
    int Left(int row, const char* name) const { return Control(row, name).mapTo(this, QPoint()).x(); }
    int HeaderLeft(int column) const { return Form().Header().sectionViewportPosition(column); }

    // Being a member, the button is destroyed before the base class, and so has left the dialog by
    // the time that deletes its children.
    QPushButton button;

protected:
    // Row 0 is named "W" and row 11 has twelve of them, so the columns line up only if the widest
    // row sets the width for all.
    CRowDialogRow* CreateRow(int index, int&) override { return new CNamedRow(QString(index + 1, u'W')); }
};

}  // namespace

TEST(RowDialog, LinesUpRowsAndHeaderAndShowsAllRows)
{
    CTable table;
    // Rows can be counted only after CreateRows, which works once, and the columns are fixed from
    // then on.
    EXPECT_FALSE(table.SetRowCount(1));
    ASSERT_TRUE(table.CreateRows(3));
    EXPECT_FALSE(table.CreateRows(5));
    EXPECT_FALSE(table.SetColumns({{"name", "Other"}}));
    ShowActive(table);

    for (const int count : {3, 12}) {
        // Asks for far too small a size, so that the dialog's minimum has to keep all rows in
        // view. The first round sees 3 rows and leaves 12 for the second.
        table.resize(1, 1);
        ASSERT_TRUE(WaitUntil(
            [&] { return table.Form().viewport()->rect().contains(table.Form().widget()->geometry()); }));
        EXPECT_EQ(table.GetRowCount(), count);
        EXPECT_EQ(table.Left(0, "start"), table.Left(count - 1, "start"));
        // Header and row positions count from different origins, hence the tolerance.
        EXPECT_NEAR(table.HeaderLeft(1), table.Left(0, "start"), 4);
        EXPECT_NEAR(table.HeaderLeft(2), table.Left(0, "value"), 4);
        table.SetRowCount(12);
    }
}

TEST(RowDialog, ScrollsWhatTheScreenCannotHoldAndTheHeaderFollowsSideways)
{
    CTable table;
    // The longest name has 150 letters, which makes the form wide enough to scroll sideways by 100
    // pixels. The scroll bar would otherwise stop at its maximum.
    table.CreateRows(150);
    ShowActive(table);
    EXPECT_LT(table.minimumHeight(), table.screen()->size().height());
    const QRect header = table.Form().Header().geometry();
    const int before = table.HeaderLeft(1);
    table.Form().horizontalScrollBar()->setValue(100);
    table.Form().verticalScrollBar()->setValue(100);
    // The header shifts by exactly the scrolled distance, while its own geometry stays put under
    // vertical scrolling too.
    EXPECT_EQ(table.HeaderLeft(1), before - 100);
    EXPECT_NEAR(table.HeaderLeft(1), table.Left(0, "start"), 4);
    EXPECT_EQ(table.Form().Header().geometry(), header);
}

TEST(RowDialog, EnterOnlyCommitsAndEscHides)
{
    CTable table;
    table.CreateRows(2);
    // A default button would normally take Return. A click on it fails the test, since Return may
    // only commit the number being typed.
    table.button.setDefault(true);
    QObject::connect(&table.button, &QPushButton::clicked, [] { ADD_FAILURE(); });
    ShowActive(table);
    TypeOver("5");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(static_cast<CNumEdit&>(table.Control(0, "start")).GetVal(), 5);
    EXPECT_TRUE(table.isVisible());
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(table.isVisible());
}
