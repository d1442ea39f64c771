/*
 * Decides whether a key pressed in a widget may become a command of the main window. GetKeyRouting
 * climbs from the focus widget to the first one that has a routing set as a dynamic property, or
 * to a default, and IsKeyOffered applies the result to the key. The order of its tests matters: a
 * menu bar in use, function keys and text fields are dealt with before the rule of the routing
 * itself.
 */
#include "controls/command/KeyRouting.h"

#include "controls/edits/NumEdit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBar>

namespace {

constexpr char RoutingProperty[] = "keyRouting";

bool IsLetter(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

bool IsTextField(const QWidget& widget)
{
    // A combo box that isn't editable takes no typed text, so its keys follow the routing instead.
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget);
}

bool IsOfferedByTextField(const QKeyEvent& event, const QWidget& field)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::AltModifier))
        return key != Qt::Key_Backspace;  // The field's own undo.
    if (!IsLetter(key))
        return false;
    // Ctrl+A, C, H, V, X and Z stay with the field, while Ctrl+B is offered. Ctrl with a key that
    // is no letter, such as an arrow, was already kept above.
    if (modifiers.testFlag(Qt::ControlModifier))
        return !QStringView(u"ACHVXZ").contains(QChar(key));
    const auto* number = qobject_cast<const CNumEdit*>(&field);
    // Shift with a letter types a capital, so it is offered only from a number field that can't
    // take that letter.
    return modifiers.testFlag(Qt::ShiftModifier) && number && !number->IsValidChar(QChar(key));
}

}  // namespace

void SetKeyRouting(QWidget& widget, KeyRouting routing)
{
    widget.setProperty(RoutingProperty, static_cast<int>(routing));
}

KeyRouting GetKeyRouting(const QWidget& focus, const QWidget& mainWindow)
{
    if (focus.window()->isModal() || QApplication::activePopupWidget())
        return KeyRouting::None;

    for (const QWidget* widget = &focus; widget; widget = widget->parentWidget()) {
        // Read before the defaults below, so a routing set on the main window itself wins over
        // All.
        if (const QVariant routing = widget->property(RoutingProperty); routing.isValid())
            return static_cast<KeyRouting>(routing.toInt());
        if (widget == &mainWindow)
            return KeyRouting::All;
        const bool isBar = qobject_cast<const QDockWidget*>(widget) || qobject_cast<const QToolBar*>(widget);
        // A floating bar is a window too, but the climb passes through it to reach the main
        // window. Any other window ends it, with None.
        if (widget->isWindow() && !isBar)
            break;
    }
    return KeyRouting::None;
}

bool IsKeyOffered(const QKeyEvent& event, const QWidget& focus, KeyRouting routing)
{
    const int key = event.key();
    if (routing == KeyRouting::None ||
        (routing == KeyRouting::ToolDialog && event.modifiers().testFlag(Qt::AltModifier)))
        return false;
    const bool isFunctionKey = key >= Qt::Key_F1 && key <= Qt::Key_F24;
    // A menu bar with a selected title keeps the keys that move through it and its mnemonics; the keys that
    // can't be meant for it still work.
    if (const auto* menuBar = qobject_cast<const QMenuBar*>(&focus); menuBar && menuBar->activeAction())
        return isFunctionKey || (event.modifiers().testFlag(Qt::ControlModifier) &&
                                 !event.modifiers().testFlag(Qt::AltModifier));
    if (isFunctionKey)
        return true;
    if (IsTextField(focus))
        return IsOfferedByTextField(event, focus);
    // An arrow key has no text and is offered; a plain "a" is printable and stays with the list.
    if (routing == KeyRouting::TypeAhead) {
        // Shift is part of typing a capital or a "!", which a name may begin with.
        return event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ||
               event.text().isEmpty() || !event.text().front().isPrint();
    }
    // ToolDialog gets here only without Alt, so the test for Alt serves BarDialog. A digit or
    // arrow pressed alone stays in both.
    return routing == KeyRouting::All || IsLetter(key) ||
           event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
}
