#include "controls/lists/PopupEdit.h"

#include <QApplication>
#include <QKeyEvent>

CPopupEdit::CPopupEdit(QWidget* owner, const QString& text)
    : QLineEdit(text, owner)
{
    selectAll();
}

bool CPopupEdit::event(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QLineEdit::event(event);

    const auto* key = static_cast<QKeyEvent*>(event);
    if (const auto tab = PopupEndOfTab(*key))
        emit Ended(*tab);
    else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        emit Ended(PopupEnd::Commit);
    else if (key->key() == Qt::Key_Escape)
        emit Ended(PopupEnd::Cancel);
    else
        QLineEdit::event(event);
    event->accept();  // The grid beneath must not act on the keys that a text has no use for.
    return true;
}

void CPopupEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;  // Its own context menu.
    // A click in another of the program's windows activates that before the press itself arrives.
    const bool clicked = event->reason() == Qt::MouseFocusReason ||
                         (event->reason() == Qt::ActiveWindowFocusReason && QApplication::activeWindow() &&
                          !QApplication::activeModalWidget());
    emit Ended(clicked ? PopupEnd::Commit : PopupEnd::Cancel);
}
