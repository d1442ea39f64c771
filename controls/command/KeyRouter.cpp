/*
 * Watches the key events of the whole application through an event filter and turns those that the
 * routing lets through into commands. Translate asks KeyRouting first and then looks in one
 * accelerator table: the newest scoped replacement, or else the standing one. CScopedAccelerators
 * adds its table to the replacements when it is made and takes it off when it ends.
 */
#include "controls/command/KeyRouter.h"

#include "controls/command/CommandTable.h"
#include "controls/command/KeyRouting.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace {

// A key that the focused widget ignores goes on to its parents, but it was still pressed in that widget.
const QWidget& PressedIn(const QWidget& receiver)
{
    const QWidget* focus = receiver.window()->focusWidget();
    return focus && receiver.isAncestorOf(focus) ? *focus : receiver;
}

}  // namespace

CKeyRouter::CKeyRouter(QWidget& mainWindow, CCommandTable& commands)
    : QObject(&mainWindow)
    , m_mainWindow(mainWindow)
    , m_commands(commands)
    , m_accelerators(CAccelTable::Standard())
{
    QCoreApplication::instance()->installEventFilter(this);
}

void CKeyRouter::SetAccelerators(CAccelTable table)
{
    m_accelerators = std::move(table);
    m_commands.SetAccelerators(m_accelerators);
}

std::optional<CommandId> CKeyRouter::Translate(const QKeyEvent& event, const QWidget& focus) const
{
    if (!IsKeyOffered(event, focus, GetKeyRouting(focus, m_mainWindow)))
        return std::nullopt;
    return (m_replacements.empty() ? m_accelerators : *m_replacements.back()).Translate(event);
}

bool CKeyRouter::HandleDlgKeyMsg(const QKeyEvent& event, const QWidget& focus)
{
    const std::optional<CommandId> command = Translate(event, focus);
    // A key bound to None counts as used though nothing runs, so a table can swallow it. When
    // Execute returns false, the key goes on to the widget.
    return command && (*command == CommandId::None || m_commands.Execute(*command));
}

bool CKeyRouter::eventFilter(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !receiver->isWidgetType())
        return false;

    const auto& key = *static_cast<QKeyEvent*>(event);
    const QWidget& focus = PressedIn(*static_cast<QWidget*>(receiver));
    // Qt's own shortcuts, such as a document window's Ctrl+W, must not get ahead of ours.
    const bool used =
        type == QEvent::ShortcutOverride ? Translate(key, focus).has_value() : HandleDlgKeyMsg(key, focus);
    // An accepted ShortcutOverride makes Qt deliver the key as an ordinary KeyPress, which comes
    // back through this filter and only then runs the command.
    if (used)
        event->accept();
    return used;
}

CScopedAccelerators::CScopedAccelerators(const QWidget& widget, CAccelTable table)
    : m_table(std::move(table))
{
    // The router is a direct child of the main window, so the search climbs from the widget until
    // a parent has one.
    for (const QWidget* owner = &widget; owner && !m_router; owner = owner->parentWidget())
        m_router = owner->findChild<CKeyRouter*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_router)
        m_router->m_replacements.push_back(&m_table);
}

CScopedAccelerators::~CScopedAccelerators()
{
    // Erased by address, not popped from the end, so scopes may end in any order. The pointer is
    // null if the router was destroyed first.
    if (m_router)
        std::erase(m_router->m_replacements, &m_table);
}
