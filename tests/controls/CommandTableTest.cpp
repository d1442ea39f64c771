/*
 * Checks how commands travel from menus, tool bars and popups through CCommandTable to the
 * handlers in CCommandTarget objects, and how state comes back through CCmdUI. A handler changes
 * plain local variables, and the update callback beside it turns them into enabled, marked or
 * renamed items. The recent item lists plug into the same callbacks, with one command of a range
 * for each item. Icons and cursors are tested here too, as the command rows name their icons.
 */
#include "controls/command/CommandTable.h"

#include "controls/command/CommandInfo.h"
#include "controls/command/RecentItemList.h"
#include "controls/icons/Icons.h"
#include "platform/Exception.h"
#include "platform/Settings.h"
#include "tests/support/Support.h"
#include "tests/support/widgets/Input.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <set>

using enum CommandId;
using testing::ElementsAre;

namespace {

// The menu as the user would see it: "(x)" for what is disabled, "*" for what is marked.
QStringList Open(QMenu& menu)
{
    // Showing the menu for real would emit this signal; the table brings the items up to date on
    // it, so without it the lines could be stale.
    emit menu.aboutToShow();
    QStringList lines;
    for (const QAction* action : menu.actions()) {
        const QString text = action->isChecked() ? "*" + action->text() : action->text();
        if (action->isVisible())
            lines << (action->isEnabled() ? text : "(" + text + ")");
    }
    return lines;
}

void RunEventLoopOnce()
{
    QEventLoop loop;
    // The second timer starts only when the first fires, so the loop goes on for another turn
    // before it quits and updates queued before the call get to run.
    QTimer::singleShot(1, &loop, [&] { QTimer::singleShot(1, &loop, &QEventLoop::quit); });
    loop.exec();
}

}  // namespace

TEST(Commands, RowsAreCompleteAndDoNotClash)
{
    std::set<CommandId> ids;
    std::set<QKeySequence> keys;
    for (const CommandInfo& info : AllCommands()) {
        SCOPED_TRACE(info.name);
        // A row may cover a range of commands, so each id in it is entered and two overlapping
        // ranges clash as well.
        for (CommandId id = info.id; id <= info.last; id = id + 1)
            EXPECT_TRUE(ids.insert(id).second);
        for (const QKeySequence& key : info.Keys()) {
            EXPECT_NE(key[0].key(), Qt::Key_unknown);
            // Inserting must succeed for each row but FileStopRecording, where it must fail: its
            // key has to be taken already, so its row must come after Record's.
            EXPECT_NE(keys.insert(key).second, info.id == FileStopRecording);  // It shares Record's.
        }
        EXPECT_FALSE(info.icon && LoadIcon(info.icon).isNull());
    }
}

TEST(Commands, GoToTheFirstTargetThatHandlesThem)
{
    QStringList log;
    auto view = std::make_unique<CCommandTarget>();
    // Disabled here but enabled in the frame. The search must end at the first target that has the
    // command, even a disabled one, so the first FileSave runs neither handler.
    view->Add(
        FileSave, [&] { log << "view"; }, [](CCmdUI& ui) { ui.Enable(false); });
    // Destroys the target that holds this very handler and then still reads its captured name.
    // That works only if the table keeps the handler alive for the length of the call.
    view->Add(FileClose, [&, name = QString("closed")] {
        view.reset();
        log << name;
    });
    CCommandTarget frame;
    frame.Add(FileSave, [&] { log << "frame"; });
    frame.Add(FileOpen, [] { throw CException("No good."); });
    // Asked for the targets anew on each use. After the view is closed its entry is null, which
    // the table has to skip to reach the frame.
    CCommandTable table([&] { return std::vector<const CCommandTarget*>{view.get(), &frame}; });

    EXPECT_FALSE(table.Execute(FileSave));
    EXPECT_TRUE(table.Execute(FileClose));
    EXPECT_FALSE(table.Execute(FileClose));
    EXPECT_TRUE(table.Execute(FileSave));
    EXPECT_THAT(log, ElementsAre("closed", "frame"));

    // The exception must not leave Execute; its text goes to the user as a message.
    table.Execute(FileOpen);
    EXPECT_THAT(User().TakeMessages(), ElementsAre("No good."));
}

TEST(Commands, MenusAndToolBarsFollowTheStateUnasked)
{
    int tool = 0;
    CCommandTarget target;
    // Handlers of a range get the offset from its first command, so ToolHand is 0 and matches the
    // initial tool.
    target.AddRange(
        ToolHand, ToolZoom, [&](int index) { tool = index; },
        [&](CCmdUI& ui) { ui.SetRadio(ui.Index() == tool); });
    target.Add(
        EditUndo, [] {},
        [&](CCmdUI& ui) {
            ui.Enable(tool != 0);
            if (tool != 0)
                ui.SetText("&Undo Tool");
        });
    CCommandTable table(target);
    QMenu menu;
    // No target handles FileNew, so it appears disabled.
    table.FillMenu(menu, {ToolHand, ToolZoom, EditUndo, FileNew});
    EXPECT_THAT(Open(menu), ElementsAre("*&Hand\tH", "&Zoom\tZ", "(&Undo\tCtrl+Z)", "(&New\tCtrl+N)"));
    menu.actions()[1]->trigger();
    EXPECT_THAT(Open(menu), ElementsAre("&Hand\tH", "*&Zoom\tZ", "&Undo Tool\tCtrl+Z", "(&New\tCtrl+N)"));

    QToolBar bar;
    table.FillToolBar(bar, {ToolHand, Separator, EditUndo});
    bar.show();
    const QList<QAction*> buttons = bar.actions();
    // Nothing emits aboutToShow for a tool bar, so its state has to follow from the event loop
    // alone. Clicking a checked button would make Qt uncheck it, and the update must set it again.
    // The separator takes index 1, which puts Undo at 2.
    for (int click = 0; click < 2; ++click) {  // The second must not release the button.
        QTest::mouseClick(bar.widgetForAction(buttons[0]), Qt::LeftButton);
        RunEventLoopOnce();
        EXPECT_TRUE(buttons[0]->isChecked());
        EXPECT_FALSE(buttons[2]->isEnabled());
    }
}

TEST(RecentItemList, KeepsTheNewestAndFillsItsMenu)
{
    CRecentItemList list("MRUQuality", "%d", 3);
    CCommandTarget target;
    target.AddRange(
        QualityRecentFirst, QualityRecentLast, [&](int index) { list.Add(list.Items()[index]); },
        [&](CCmdUI& ui) {
            list.UpdateMenu(ui);
            list.SetRadio(ui, 0, true);
        });
    CCommandTable table(target);
    QMenu menu;
    table.FillMenu(menu, {QualityRecentFirst});
    EXPECT_THAT(Open(menu), ElementsAre("(Recent Quality)"));

    // A repeated item moves to the front and the oldest drops out past three: 30 20 10 becomes 20
    // 30 10, then 40 20 30.
    for (const char* item : {"10", "20", "30", "20", "40"})
        list.Add(item);
    EXPECT_THAT(Open(menu), ElementsAre("*40", "20", "30"));
    menu.actions()[2]->trigger();
    EXPECT_THAT(Open(menu), ElementsAre("*30", "40", "20"));
    // The list holds three items, so the fourth command of the range has nothing to run.
    EXPECT_FALSE(table.Execute(QualityRecentFirst + 3));
}

TEST(RecentItemList, SurvivesARestartAndDamage)
{
    // File2 is a gap, File3 is File1 again once its path is cleaned, and File5 lies past the limit
    // of 4, so two items remain. In the menu text the ampersand is doubled to keep it from marking
    // a shortcut letter, and the long path loses its middle.
    for (const auto& [name, value] : {std::pair{"File1", "/a/R&D.vmp"},
                                      {"File3", "/a/../a/R&D.vmp"},
                                      {"File4", "/home/someone/pictures/fractals/deep/x.vmp"},
                                      {"File5", "/beyond"}})
        CSettings::WriteString("Files", name, value);
    CRecentItemList list("Files", "File%d", 4, CRecentItemList::Kind::Files);
    list.ReadList();

    QStringList texts;
    for (int index = 0; index < list.Items().size(); ++index) {
        CCmdUI ui(FileRecentFirst + index, index, {});
        list.UpdateMenu(ui);
        texts << ui.Text();
    }
    EXPECT_THAT(texts, ElementsAre("&1 /a/R&&D.vmp", "&2 /.../fractals/deep/x.vmp"));

    // The remaining item moves up to File1, and the old File4 entry has to be emptied or it would
    // come back on the next read.
    list.Remove(0);
    list.WriteList();
    EXPECT_THAT(CSettings::GetString("Files", "File1").toStdString(), testing::EndsWith("deep/x.vmp"));
    EXPECT_EQ(CSettings::GetString("Files", "File4"), "");
}

TEST(Icons, AreDrawnAtAnySizeAndFollowTheTheme)
{
    const auto hasInk = [](const QPixmap& pixmap) {
        const QImage image = pixmap.toImage();
        return std::any_of(image.constBits(), image.constBits() + image.sizeInBytes(),
                           [](uchar byte) { return byte != 0; });
    };
    for (const QString& file : QDir(":/icons").entryList())
        EXPECT_TRUE(hasInk(LoadIcon(file.chopped(4)).pixmap(24))) << qPrintable(file);
    const QWidget widget;
    for (int cursor = 0; cursor <= static_cast<int>(Cursor::Pick); ++cursor)
        EXPECT_TRUE(hasInk(LoadCursor(static_cast<Cursor>(cursor), widget).pixmap())) << cursor;

    const QIcon icon = LoadIcon("stop");
    const QPalette usual = QApplication::palette();
    // The icon was loaded before the palette changes, so it has to pick its colour when a pixmap
    // is requested. 24 units at a ratio of 2 give 48 pixels, with (24, 24) in the middle.
    for (const QColor ink : {Qt::black, Qt::white}) {
        QPalette theme;
        theme.setColor(QPalette::WindowText, ink);
        QApplication::setPalette(theme);
        const QImage image = icon.pixmap(QSize(24, 24), 2.0).toImage();
        EXPECT_EQ(image.size(), QSize(48, 48));
        EXPECT_EQ(image.pixelColor(24, 24), ink);
    }
    QApplication::setPalette(usual);
}

TEST(CommandTablePopup, TheMenuOutlivesACommandThatOpensADialog)
{
    QWidget window;
    ShowActive(window);
    QPointer<QMenu> menu;
    bool survived = false;
    CCommandTarget target;
    // The nested event loop stands in for a dialog. If the menu were deleted during it, the
    // QPointer would be null; survived also stays false if the key never reaches the command.
    target.Add(CommandId::PaletteImport, [&] {
        RunEventLoopOnce();
        survived = menu;
    });
    CCommandTable commands(target);

    menu = commands.PopupMenu({CommandId::PaletteImport}, {}, &window);
    QTest::keyClick(menu->windowHandle(), Qt::Key_I);
    EXPECT_TRUE(survived);
}

TEST(CommandTablePopup, ShowsThePromptOfTheHighlightedItemInTheStatusBar)
{
    QMainWindow window;
    // Creates the status bar, which QMainWindow does on the first call.
    window.statusBar();
    ShowActive(window);
    CCommandTarget target;
    target.Add(CommandId::PaletteImport, [] {});
    target.Add(CommandId::PaletteExport, [] {});
    CCommandTable commands(target);

    QMenu* menu =
        commands.PopupMenu({{QStringLiteral("&More"), {CommandId::PaletteImport, CommandId::PaletteExport}}},
                           window.geometry().center(), &window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // Down the way that the keys go: the item is in a submenu.
    menu->setActiveAction(menu->actions().front());
    // Right opens the submenu on its first item, and Down then moves on to PaletteExport.
    QTest::keyClick(menu, Qt::Key_Right);
    QMenu* submenu = menu->actions().front()->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(submenu));
    QTest::keyClick(submenu, Qt::Key_Down);
    EXPECT_EQ(window.statusBar()->currentMessage(), GetCommandInfo(CommandId::PaletteExport).Prompt());

    menu->close();
    EXPECT_EQ(window.statusBar()->currentMessage(), QString());
}
