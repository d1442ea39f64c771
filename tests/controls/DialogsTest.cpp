/*
 * Drives dialogs, a docking bar, input checks and a clipboard wrapper with Qt events, then
 * compares what they show, store or report. The placement tests pass data through the settings:
 * one window saves its place under a name, and a later one with the same name reads it back. The
 * clipboard tests likewise work on the application's one clipboard, partly through the wrapper and
 * partly around it. Messages meant for the user don't open a box here but are collected by User(),
 * from which a test takes them.
 */
#include "tests/support/widgets/Dialogs.h"

#include "controls/bars/SizingDialogBar.h"
#include "controls/dialogs/ButtonBoxTabs.h"
#include "controls/dialogs/ChildDlg.h"
#include "controls/dialogs/Clipboard.h"
#include "controls/dialogs/FieldValidation.h"
#include "controls/dialogs/ProgressDlg.h"
#include "controls/dialogs/StatusMsg.h"
#include "controls/dialogs/ToolDlg.h"
#include "controls/dialogs/WindowPlacement.h"
#include "platform/Settings.h"
#include "tests/support/Support.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <utility>

using testing::ElementsAre;

namespace {

// Writes the entry that a CToolDlg called "Tool" reads, so a test can start from a place that no
// user could have dragged the dialog to.
void SavePlace(const QRect& place)
{
    QWidget window;
    window.setGeometry(place);
    SaveWnd(SettingsSection, window, "Tool");
}

// The dialog lives just for this call, so each call shows a new one that knows nothing but the
// stored entry. A fixed size is set before show(), because the place is restored while showing.
QRect PlaceWhenShown(std::optional<QSize> fixedSize = {})
{
    CToolDlg dialog("Tool");
    if (fixedSize)
        dialog.setFixedSize(*fixedSize);
    dialog.show();
    return dialog.geometry();
}

}  // namespace

TEST(ToolDlg, ComesBackWhereItWasAndWithinReach)
{
    {
        // A dialog that is destroyed without ever being shown has no place worth keeping and must
        // leave the settings untouched.
        const CToolDlg neverShown("Tool");
    }
    EXPECT_EQ(GetWndShow(SettingsSection, "Tool"), ShowState::None);

    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // The left edge lies 100 pixels before the last column, so 101 of the 300 columns are on the
    // screen and 199 are off it. That is still within reach, and the place must come back
    // unchanged.
    const QRect partlyOff(screen.right() - 100, 60, 300, 200);
    {
        CToolDlg dialog("Tool");
        dialog.show();
        dialog.setGeometry(partlyOff);
        dialog.close();
    }
    EXPECT_EQ(PlaceWhenShown(), partlyOff);
    // The stored size of 300 x 200 yields to the fixed one, while the stored position still holds.
    EXPECT_EQ(PlaceWhenShown(QSize(120, 80)), QRect(partlyOff.topLeft(), QSize(120, 80)));

    // Nothing of this place is on the screen, so the dialog has to be moved, but it keeps its
    // size.
    SavePlace({5000, -3000, 300, 200});
    const QRect pulled = PlaceWhenShown();
    EXPECT_TRUE(screen.contains(pulled.center()));
    EXPECT_EQ(pulled.size(), QSize(300, 200));
}

TEST(ToolDlg, IsPulledOntoTheScreenWithItsFrame)
{
    // A window that was never shown has no frame yet, so it is taken to get the frame that its owner has.
    QWidget owner;
    owner.setGeometry(50, 50, 200, 100);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // Without a visible frame around the owner the checks below couldn't tell the frame from the
    // contents, so the test stops here.
    ASSERT_NE(owner.frameGeometry(), owner.geometry());
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // Below the screen, and to its right.
    for (const bool below : {true, false}) {
        SavePlace(below ? QRect(100, 5000, 300, 200) : QRect(5000, 100, 300, 200));
        CToolDlg dialog("Tool", &owner);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QRect frame = dialog.frameGeometry();
        EXPECT_TRUE(screen.contains(frame));
        // The frame's edge lies exactly on the screen's edge: the dialog is moved no further than
        // needed.
        EXPECT_EQ(below ? frame.bottom() : frame.right(), below ? screen.bottom() : screen.right());
    }
}

TEST(WindowPlacement, KeepsTheStateAndIgnoresDamage)
{
    QWidget window;
    window.setGeometry(50, 60, 300, 200);
    // Shown at its normal size first, so that the window has a normal place to remember once it is
    // maximized.
    window.show();
    window.showMaximized();
    SaveWnd(SettingsSection, window, "Frame");
    QWidget restored;
    // With NoMaximize the same entry yields the normal place and reports Normal; read without the
    // flag below, it maximizes the window. Loading therefore doesn't use the entry up.
    EXPECT_EQ(LoadWnd(SettingsSection, restored, "Frame", LoadWndFlag::NoMaximize), ShowState::Normal);
    EXPECT_EQ(restored.geometry(), QRect(50, 60, 300, 200));
    EXPECT_EQ(LoadWnd(SettingsSection, restored, "Frame"), ShowState::Maximized);
    EXPECT_TRUE(restored.isMaximized());

    // SaveWnd keeps its data as bytes under the window's name with "WP" added. Each damaged copy
    // is made from these sound bytes, so it has a single fault: one is a byte short, the other
    // three have the right length and one changed byte. Any of these faults alone must make
    // LoadWnd report None.
    const QByteArray sound = *CSettings::GetBytes(SettingsSection, "FrameWP");
    for (const QByteArray& damaged :
         {sound.chopped(1), QByteArray(sound).replace(8, 1, "\x09"), QByteArray(sound).replace(39, 1, "\x7f"),
          QByteArray(sound).replace(43, 1, "\xff")}) {
        CSettings::WriteBytes(SettingsSection, "FrameWP", damaged);
        EXPECT_EQ(LoadWnd(SettingsSection, restored, "Frame"), ShowState::None);
    }
}

TEST(ToolDlg, EnterClicksNoButtonByAccident)
{
    CToolDlg dialog("Tool");
    // In a plain QDialog a push button is auto-default, so Enter in the edit would click it
    // although nobody chose it as the default.
    auto* abort = new QPushButton(&dialog);
    auto* edit = new QLineEdit(&dialog);
    int clicks = 0;
    QObject::connect(abort, &QPushButton::clicked, [&] { ++clicks; });

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // The key at the end of each round hides the dialog, so Toggle finds it hidden and shows
        // it again.
        dialog.Toggle();
        ASSERT_TRUE(dialog.isVisible());
        edit->setFocus();
        QTest::keyClick(edit, key);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(clicks, 0);

    dialog.showMinimized();
    // A minimized dialog counts as out of view: Toggle brings it back instead of hiding it.
    dialog.Toggle();
    EXPECT_TRUE(dialog.isVisible() && !dialog.isMinimized());
    // Enter does click a button that has the focus, and one that was made the default on purpose.
    // That makes two clicks, and neither closes the dialog.
    abort->setFocus();
    QTest::keyClick(abort, Qt::Key_Return);
    abort->setDefault(true);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(ButtonBox, TabReachesEveryButton)
{
    // Buttons added after the standard ones are shown first, and so were the only ones Tab reached.
    const std::function<void(QDialogButtonBox&)> additions[] = {
        [](QDialogButtonBox& box) { box.addButton("Pause", QDialogButtonBox::AcceptRole); },
        [](QDialogButtonBox& box) {
            box.addButton("Configure...", QDialogButtonBox::ResetRole);
            box.addButton("About...", QDialogButtonBox::ResetRole);
        },
    };
    for (const auto& add : additions) {
        QDialog dialog;
        auto* check = new QCheckBox("Queue");
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        add(*box);
        // Called after the additions, so that the box already holds all the buttons that Tab has
        // to reach: three in the first case, four in the second.
        TabThroughAllButtons(*box);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(check);
        layout->addWidget(box);
        ShowActive(dialog);
        // Starts just outside the box, so the first Tab has to lead into it.
        check->setFocus();

        QList<QAbstractButton*> reached;
        while (reached.size() < box->buttons().size()) {
            PressKey(Qt::Key_Tab);
            auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            // Tab runs in a circle. Leaving the box or meeting a button again means that the rest
            // can't be reached, and the loop ends there instead of going on forever.
            if (!button || reached.contains(button))
                break;
            reached.append(button);
        }
        EXPECT_EQ(reached.size(), box->buttons().size());
    }
}

TEST(ControlBar, RefreshesOnceWhenShownAndFloatsUnlessDockable)
{
    QMainWindow frame;
    auto* bar = new CSizingDialogBar("Bar", "Bar", new CChildDlg);
    frame.addDockWidget(Qt::LeftDockWidgetArea, bar);
    auto* neighbour = new CMySizingControlBar("Neighbour", "Neighbour");
    frame.addDockWidget(Qt::LeftDockWidgetArea, neighbour);
    // Hidden before the frame appears, so that the first showing of the bar happens under the
    // test's control.
    bar->ShowBar(false);
    frame.show();
    int refreshes = 0;
    QObject::connect(bar, &CMySizingControlBar::BarShown, [&] { ++refreshes; });

    // A hidden bar just notes that it needs a refresh. The two requests become one BarShown at the
    // first showing, and the second showing adds none because nothing was asked for in between.
    bar->Refresh();
    bar->Refresh();
    EXPECT_EQ(refreshes, 0);
    for (const bool show : {true, false, true})
        bar->ShowBar(show);
    EXPECT_EQ(refreshes, 1);
    // A visible bar refreshes at once.
    bar->Refresh();
    EXPECT_EQ(refreshes, 2);

    const QPoint title(5, 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, title, bar->mapToGlobal(title));
    QApplication::sendEvent(bar, &rightClick);
    // Taken before the bar leaves the dock, as the mark that the neighbour must move up to.
    const int top = bar->geometry().top();
    // Triggering the action from code leaves the context menu open, so the next line closes it by
    // hand.
    Child<QAction>(*bar, "Dockable").trigger();
    QApplication::activePopupWidget()->close();
    // The neighbour takes up the room, and the bar that left floats beside it rather than over it.
    ASSERT_TRUE(WaitUntil([&] { return neighbour->geometry().top() <= top; }));
    EXPECT_FALSE(bar->frameGeometry().intersects({neighbour->mapToGlobal(QPoint()), neighbour->size()}));
    // Qt gives the float button in a dock widget's title this name. While docking is off a click
    // on it must leave the bar floating; once docking is enabled the same click docks it.
    auto& dockButton = Child<QAbstractButton>(*bar, "qt_dockwidget_floatbutton");
    dockButton.click();
    EXPECT_TRUE(bar->isFloating());
    bar->EnableDocking(true);
    dockButton.click();
    EXPECT_FALSE(bar->isFloating());
}

TEST(ProgressDlg, LetsEventsThroughAndCancelsOnlyIfAllowed)
{
    CProgressDlg progress;
    progress.ShowPercent(true);
    progress.Create();
    EXPECT_EQ(QApplication::activeModalWidget(), &progress);
    const auto& percent = Child<QLabel>(progress, "Percent");
    // An empty range has no percentage, and working one out would divide by zero, so the label
    // stays blank.
    progress.SetRange(5, 5);
    progress.SetPos(5);
    EXPECT_EQ(percent.text(), "");
    // Both bounds are too large for a signed 32-bit integer. The position is 2 steps into a range
    // of 3, and 66.7 is rounded to 67%.
    progress.SetRange(0xC0000000, 0xC0000003);
    progress.SetPos(0xC0000002);
    EXPECT_EQ(percent.text(), "67%");

    for (const bool allow : {false, true}) {
        progress.AllowCancel(allow);
        // The queued close waits until events are processed. No event loop runs here, so it can
        // take effect only if SetPos lets events through.
        QMetaObject::invokeMethod(&progress, &QWidget::close, Qt::QueuedConnection);
        progress.SetPos(0xC0000002);
        EXPECT_EQ(progress.IsCanceled(), allow);
        // A close that isn't allowed leaves the dialog visible and not canceled. That case comes
        // first, since the allowed one ends the dialog.
        EXPECT_NE(progress.isVisible(), allow);
    }
}

TEST(StatusMsg, PutsTheTextBack)
{
    QString pane = "X: 0";
    // The handler returns the text it replaces. The message needs that to put "X: 0" back when it
    // is destroyed.
    CStatusMsg::InstallDisplay([&](const QString& text) { return std::exchange(pane, text); });
    {
        const CStatusMsg opening("Opening document...", true);
        EXPECT_EQ(pane, "Opening document...");
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(pane, "X: 0");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The installed handler refers to the local pane, so it must be gone before the test returns.
    CStatusMsg::InstallDisplay({});
}

TEST(FieldValidation, LeadsTheUserToTheBadField)
{
    const CDecimalComma german;
    QTabWidget sheet;
    // The field sits on the second page while the first is current, so showing the user the bad
    // field means switching pages too.
    sheet.addTab(new QWidget, "First");
    sheet.addTab(new QWidget, "Second");
    auto* field = new QLineEdit(sheet.widget(1));

    // In turn: empty, below the range, above it, trailing text, a fraction, and a number too large
    // for 32 bits. Each gives exactly one message.
    for (const char* text : {"", "1", "101", "5x", "2.5", "99999999999"}) {
        field->setText(text);
        EXPECT_FALSE(ValidateInt(*field, 2, 100)) << text;
        EXPECT_THAT(User().TakeMessages(), ElementsAre("Please enter an integer between 2 and 100."));
    }
    // The first two are words that C's number parsing accepts, and the third overflows a double.
    // "1,5" is refused even while german is in force.
    for (const char* text : {"nan", "inf", "1e999", "1,5"}) {
        field->setText(text);
        EXPECT_FALSE(ValidateReal(*field)) << text;
        EXPECT_THAT(User().TakeMessages(), ElementsAre("Please enter a number."));
    }
    EXPECT_EQ(sheet.currentIndex(), 1);
    EXPECT_EQ(sheet.focusWidget(), field);
    // The rejected text is selected, so the next key typed replaces it.
    EXPECT_EQ(field->selectedText(), "1,5");

    // Blanks around a number do no harm, and both ends of a range belong to it: 100 is the upper
    // limit here, 1.5 the lower one below.
    field->setText(" 100 ");
    EXPECT_EQ(ValidateInt(*field, 2, 100), 100);
    field->setText("1.5");
    EXPECT_EQ(ValidateReal(*field, 1.5, 2), 1.5);
}

/// Holds the clipboard for a program that never answers: whoever asks about its formats gets none, late.
class CHungOwner : public QMimeData {
public:
    // The count belongs to the test and must outlive this object, which the clipboard owns from
    // setMimeData until its contents are replaced.
    explicit CHungOwner(int& questions)
        : m_questions(questions)
    {
    }

    QStringList formats() const override
    {
        // The member is a reference, so even this const method can count.
        ++m_questions;
        return {};
    }
    // Goes through formats(), so that either way of asking is counted.
    bool hasFormat(const QString&) const override { return !formats().isEmpty(); }

private:
    int& m_questions;
};

TEST(Clipboard, AsksTheOwnerAboutItsFormatsOnceAfterEachChange)
{
    const CClipboard clipboard("Velmorin_1_0");
    int questions = 0;
    QApplication::clipboard()->setMimeData(new CHungOwner(questions));
    // The first answer is remembered, so asking three times puts one question to the owner. A
    // program that polls in its idle time would otherwise wait for a hung owner again and again.
    for (int idle = 0; idle < 3; ++idle)
        EXPECT_FALSE(clipboard.IsAvailable());
    EXPECT_EQ(questions, 1);

    // A change of contents makes the remembered answer void, in both directions: Write turns "no"
    // into "yes", and the foreign text turns it back.
    ASSERT_TRUE(clipboard.Write("abc"));
    EXPECT_TRUE(clipboard.IsAvailable());
    QApplication::clipboard()->setText("other");
    EXPECT_FALSE(clipboard.IsAvailable());
}

TEST(Clipboard, RefusesBlocksThatLie)
{
    const CClipboard clipboard("Velmorin_1_0");
    QApplication::clipboard()->setText("other");
    EXPECT_FALSE(clipboard.IsAvailable());

    ASSERT_TRUE(clipboard.Write("abc"));
    EXPECT_TRUE(clipboard.IsAvailable());
    EXPECT_EQ(clipboard.Read(), "abc");
    const QByteArray block = QApplication::clipboard()->mimeData()->data("Velmorin_1_0");
    // The block has 23 bytes: 20 of header, then the three that were passed to Write.
    EXPECT_EQ(block, "\x03" + QByteArray(19, '\0') + "abc");

    // The first copy has a whole header but 22 bytes, the second ends inside the header, and the
    // third keeps its length but has one header byte changed. Read must return nothing rather than
    // a part.
    for (const QByteArray& damaged :
         {block.chopped(1), block.left(3), QByteArray(block).replace(3, 1, "\x80")}) {
        auto* contents = new QMimeData;
        contents->setData("Velmorin_1_0", damaged);
        QApplication::clipboard()->setMimeData(contents);
        EXPECT_EQ(clipboard.Read(), std::nullopt);
    }
}
