#pragma once

#include "controls/command/AccelTable.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

class CCommandTable;
class CScopedAccelerators;
class QKeyEvent;
class QWidget;

/// Turns the key presses of all the program's windows into the main window's commands, as far as KeyRouting.h
/// lets them through. It asks for a command's state at the key press, not its action, so no key is lost to an
/// action that is not up to date. The key of a disabled command goes to the widget. UI thread only.
class CKeyRouter : public QObject {
    Q_OBJECT

public:
    /// Becomes a child of the window (it may be a member of it too), and starts with the standard keys.
    CKeyRouter(QWidget& mainWindow, CCommandTable& commands);

    /// The menus of the command table show only the keys that work in it.
    void SetAccelerators(CAccelTable table);

    /// Offers a key that was pressed in `focus`. True when it was used.
    bool HandleDlgKeyMsg(const QKeyEvent& event, const QWidget& focus);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    friend class CScopedAccelerators;

    std::optional<CommandId> Translate(const QKeyEvent& event, const QWidget& focus) const;

    QWidget& m_mainWindow;
    CCommandTable& m_commands;
    CAccelTable m_accelerators;
    std::vector<const CAccelTable*> m_replacements;
};

/// While it lives, the main window that `widget` belongs to has these keys in place of its own: none, unless
/// given. For the length of a drag or an in-place edit, hold one in a std::optional. Without a main window it
/// does nothing.
class CScopedAccelerators {
    Q_DISABLE_COPY_MOVE(CScopedAccelerators)

public:
    explicit CScopedAccelerators(const QWidget& widget, CAccelTable table = {});
    ~CScopedAccelerators();

private:
    QPointer<CKeyRouter> m_router;
    CAccelTable m_table;
};
