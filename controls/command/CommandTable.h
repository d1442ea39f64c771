#pragma once

#include "controls/command/AccelTable.h"
#include "controls/command/CmdUI.h"
#include "controls/command/CommandId.h"
#include "controls/command/CommandTarget.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QPoint;
class QToolBar;
class QWidget;

/// A command, CommandId::Separator, or a submenu: `{tr("&Tools"), {ToolHand, ToolMarquee, ToolZoom}}`.
/// The first id of a list of recent entries stands for all of them.
struct MenuItem {
    MenuItem(CommandId command)
        : id(command)
    {
    }
    /// A command that this menu shows with a text of its own, such as one without the mnemonic that the
    /// main menu gives it, which would clash with another here. No key is shown beside it.
    MenuItem(CommandId command, QString ownText)
        : id(command)
        , text(std::move(ownText))
    {
    }
    MenuItem(QString submenuTitle, std::vector<MenuItem> submenuItems)
        : title(std::move(submenuTitle))
        , items(std::move(submenuItems))
    {
    }

    CommandId id = CommandId::None;
    QString text;
    QString title;
    std::vector<MenuItem> items;
};
using MenuItems = std::vector<MenuItem>;

/// Yields the actions of the commands, and routes each command to the first target of a chain that handles
/// it. One that nobody handles is disabled. Menus are brought up to date as they open, and tool bars whenever
/// the event loop has done something and is about to sleep. Keys are CKeyRouter's business.
///
/// The main window has one; a bar or dialog with menus of its own makes another over its own target. UI
/// thread only.
class CCommandTable : public QObject {
    Q_OBJECT

public:
    /// Asked anew for every command, so it never goes stale. Null entries are skipped.
    using Chain = std::function<std::vector<const CCommandTarget*>()>;

    explicit CCommandTable(Chain chain, QObject* parent = nullptr);
    explicit CCommandTable(const CCommandTarget& target, QObject* parent = nullptr);

    /// The command's state at this moment, which its action may not show yet.
    CCmdUI GetState(CommandId id) const;
    /// Runs the command if it is enabled at this moment, and reports a CException. False when it is not.
    bool Execute(CommandId id);

    /// Up to date when returned.
    QAction* Action(CommandId id);

    /// Each replaces what the widget held, and may be called from a command that was chosen in it.
    void FillMenu(QMenu& menu, const MenuItems& items);
    void FillMenuBar(QMenuBar& bar, const MenuItems& menus);
    void FillToolBar(QToolBar& bar, const std::vector<CommandId>& ids);
    /// Opens a context menu and returns at once. The menu lives until the next one is opened.
    QMenu* PopupMenu(const MenuItems& items, const QPoint& screenPos, QWidget* parent);

    /// Brings the tool bars up to date now.
    void UpdateBars();

    /// The keys that work now. A command shows the first of its keys that does something there, or none;
    /// until this is called, the first of its keys.
    void SetAccelerators(const CAccelTable& table) { m_accelerators = table; }

signals:
    /// Sent by UpdateBars, for indicators that follow the program's state as the tool bars do. It comes at
    /// every turn of the event loop once a tool bar was filled: a slot must not repaint what has not changed.
    void BarsUpdated();

private:
    const CCommandTarget::Entry* FindEntry(CommandId id) const;
    QAction* MakeAction(CommandId id, QObject& owner);
    void AddItems(QWidget& menu, const MenuItems& items);
    void UpdateMenuCmdUI(const QWidget& menu);
    void Apply(QAction& action, const CCmdUI& state);
    QString GetKeyText(CommandId id) const;

    Chain m_chain;
    std::map<CommandId, QAction*> m_actions;
    QList<QPointer<QToolBar>> m_toolBars;
    QPointer<QMenu> m_popup;
    std::optional<CAccelTable> m_accelerators;
};
