/*
 * Presses keys on widgets in different places and checks which command, if any, the router runs. A
 * key press goes through CKeyRouter to the command table and on to the target, whose handler
 * records the command in m_last; Press returns that record and clears it. What a key does depends
 * on the kind of widget and window that has it, on the accelerators in force and on whether the
 * command is enabled at that moment. The translation from key event to command is also tested
 * alone, without a router.
 */
#include "controls/command/KeyRouter.h"

#include "controls/bars/SizingDialogBar.h"
#include "controls/command/CommandInfo.h"
#include "controls/command/CommandTable.h"
#include "controls/command/KeyRouting.h"
#include "controls/dialogs/ChildDlg.h"
#include "controls/dialogs/ToolDlg.h"
#include "controls/edits/NoteEdit.h"
#include "tests/support/Support.h"
#include "tests/support/widgets/Dialogs.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QShortcut>
#include <QTest>

#include <utility>

using enum CommandId;

namespace {

class KeyRouter : public testing::Test {
protected:
    // One pair of handlers serves the whole range of commands. The handler gets the offset from
    // the first id, so adding CancelDrag gives the command back.
    KeyRouter()
    {
        m_target.AddRange(
            CancelDrag, ViewStatusBar, [this](int index) { m_last = CancelDrag + index; },
            [this](CCmdUI& ui) { ui.Enable(m_enabled); });
        m_frame.setCentralWidget(m_view);
    }

    // Returns the command that the key ran, or None. The exchange resets the record, so a key that
    // does nothing can't report the command of an earlier press. The text must name a single key
    // combination, since just the first one is used.
    CommandId Press(QWidget* widget, const char* key)
    {
        const QKeyCombination combination = QKeySequence(key)[0];
        widget->setFocus();
        QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
        return std::exchange(m_last, None);
    }

    CommandId m_last = None;
    bool m_enabled = true;
    CCommandTarget m_target;
    // The table is built on the target and the router on the frame and the table, so these members
    // must stay in this order. It also makes the router go before the frame it serves.
    CCommandTable m_table{m_target};
    QMainWindow m_frame;
    CKeyRouter m_router{m_frame, m_table};
    // Owned by m_frame once the constructor has made it the central widget.
    QWidget* m_view = new QWidget;
};

}  // namespace

TEST_F(KeyRouter, EachPlaceKeepsTheKeysItNeeds)
{
    auto* floating = new CMySizingControlBar("Floating", {}, &m_frame);
    auto* list = new QWidget;
    floating->setWidget(list);
    floating->setFloating(true);
    auto* barDialog = new CChildDlg;
    (new CSizingDialogBar("Hosting", {}, barDialog, &m_frame))->setFloating(true);
    auto* tool = new CToolDlg("Tool", &m_frame);
    auto* button = new QWidget(tool);
    auto* text = new QLineEdit(tool);
    auto* number = new CNumEdit(tool);
    // A read-only edit ignores the letters it gets, and Qt then offers an ignored key to the
    // parent, here the view. Even so, no command may run.
    auto* readOnly = new QLineEdit(m_view);
    readOnly->setReadOnly(true);
    auto* files = new QWidget(m_view);
    // A plain widget doesn't reveal that it searches by typed letters, so it has to be told to
    // keep them.
    SetKeyRouting(*files, KeyRouting::TypeAhead);
    auto* modal = new QDialog(&m_frame);
    modal->setModal(true);

    const struct {
        const char* place;
        QWidget* widget;
        std::vector<std::pair<const char*, CommandId>> keys;
    } cases[] = {
        {"view",
         m_view,
         {{"=", ImageZoomIn},
          {"-", ImageZoomOut},
          {"Esc", ImageCancel},
          {"Ctrl+R", FileRecord},
          {"Alt+Backspace", EditUndo},
          {"Shift+Del", EditCut},
          {"Shift+Z", None}}},
        {"floating bar", list, {{"Del", EditDelete}, {"Esc", ImageCancel}}},
        {"bar dialog", barDialog, {{"H", ToolHand}, {"Alt+2", Antialias2x}, {"Del", None}, {"Esc", None}}},
        {"tool window",
         button,
         {{"M", ToolMarquee}, {"Shift+1", QualityDraft}, {"Alt+2", None}, {"-", None}}},
        {"note name", new CNoteEdit(tool), {{"Shift+C", None}}},
        {"text",
         text,
         {{"F5", ImageRender},
          {"Ctrl+S", FileSave},
          {"Ctrl+C", None},
          {"Ctrl+Z", None},
          {"H", None},
          {"Shift+H", None},
          {"Shift+1", None},
          {"Shift+Ins", None}}},
        {"file list",
         files,
         {{"H", None},
          {"Shift+H", None},
          {"Shift+1", None},
          {"Shift+Del", EditCut},
          {"Ctrl+S", FileSave},
          {"Esc", ImageCancel},
          {"F5", ImageRender}}},
        {"number", number, {{"Shift+H", ViewHistory}, {"-", None}, {"Ctrl+V", None}}},
        {"text that ignores the key", readOnly, {{"Del", None}, {"H", None}}},
        {"modal", new CChildDlg(modal), {{"F5", None}, {"Ctrl+S", None}}},
        {"other window", new QDialog(&m_frame), {{"F5", None}}},
    };
    for (const auto& [place, widget, keys] : cases) {
        for (const auto& [key, command] : keys)
            EXPECT_EQ(Press(widget, key), command) << key << " in " << place;
    }
    // None alone could also mean that the keys were swallowed. The text proves that H, Shift+H and
    // Shift+1 arrived in the field; their case doesn't matter. Ctrl+Z comes before them in the
    // list, so it finds nothing to undo.
    EXPECT_EQ(text->text().toLower(), "hh1");
}

// On many layouts the character that Qt reports isn't the one named in the accelerator, so the
// physical key has to help. The character goes first where it fits: scan code 19 with "=" zooms
// in, although Shift is down to type it, while the same key with "à" and Ctrl counts as Ctrl+0.
// Shift+3 on a German keyboard arrives as "§" and is found by its key.
TEST_F(KeyRouter, UnderstandsRealKeyboards)
{
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        // Empty where Translate must find no command at all, as for Shift+= on a US keyboard.
        std::optional<CommandId> command;
    } cases[] = {
        {"US Shift+1", Qt::Key_Exclam, Qt::ShiftModifier, 10, QualityDraft},
        {"US Shift+=", Qt::Key_Plus, Qt::ShiftModifier, 21, std::nullopt},
        {"German Shift+3", Qt::Key_section, Qt::ShiftModifier, 12, QualityHigh},
        {"German =", Qt::Key_Equal, Qt::ShiftModifier, 19, ImageZoomIn},
        {"French Ctrl+0", Qt::Key_Agrave, Qt::ControlModifier, 19, ViewFitInWindow},
        {"French -", Qt::Key_Minus, Qt::NoModifier, 15, ImageZoomOut},
        {"Russian H", Qt::Key(0x420), Qt::NoModifier, 43, ToolHand},
        {"keypad -", Qt::Key_Minus, Qt::KeypadModifier, 82, ImageZoomOut},
    };
    for (const auto& [what, key, modifiers, scanCode, command] : cases)
        EXPECT_EQ(CAccelTable::Standard().Translate({QEvent::KeyPress, key, modifiers, scanCode, 0, 0}),
                  command)
            << what;
}

TEST_F(KeyRouter, AsksForTheStateAtTheKeyPress)
{
    m_enabled = false;
    const QAction* undo = m_table.Action(EditUndo);
    EXPECT_EQ(Press(m_view, "Ctrl+Z"), None);
    m_enabled = true;
    // The action still shows the old state, because nobody has updated it since m_enabled changed.
    // The press below must therefore ask the target again instead of believing the action.
    ASSERT_FALSE(undo->isEnabled());
    EXPECT_EQ(Press(m_view, "Ctrl+Z"), EditUndo);
}

TEST_F(KeyRouter, FiltersAndDragsChangeTheKeys)
{
    bool closedByQt = false;
    // Competes with the router for Ctrl+W. It must never fire, neither while the router has a
    // command for the key nor after the filter has taken that command away.
    new QShortcut(QKeySequence("Ctrl+W"), &m_frame, [&] { closedByQt = true; });
    ShowActive(m_frame);
    EXPECT_EQ(Press(m_view, "Ctrl+W"), FileClose);
    {
        // Without a table of its own this scope leaves the view with no accelerators.
        const CScopedAccelerators detached(*m_view);
        EXPECT_EQ(Press(m_view, "F5"), None);
        {
            // The inner scope replaces the outer one until it ends, and Esc then means CancelDrag.
            const CScopedAccelerators drag(*m_view, CAccelTable({{Qt::Key_Escape, CancelDrag}}));
            EXPECT_EQ(Press(m_view, "Esc"), CancelDrag);
        }
        const AccelFilterRow filter[] = {{true, AntialiasCustom, ImageZoomOut}, {false, ViewSlideShow}};
        // The router's table is exchanged while the view is still detached, so Esc keeps doing
        // nothing. When the scope ends the view must follow the new table, not the one that was in
        // force when the scope began.
        m_router.SetAccelerators(FilterAccelerators(CAccelTable::Standard(), filter, false));
        EXPECT_EQ(Press(m_view, "Esc"), None);
    }
    EXPECT_EQ(Press(m_view, "F5"), ImageRender);
    // ImageZoomOut is the last id of the first filter row and keeps its key, so the range includes
    // its end. FileClose, which neither row covers, loses Ctrl+W.
    EXPECT_EQ(Press(m_view, "-"), ImageZoomOut);
    EXPECT_EQ(Press(m_view, "Shift+F5"), None);
    EXPECT_EQ(Press(m_view, "Ctrl+W"), None);
    EXPECT_FALSE(closedByQt);
}
