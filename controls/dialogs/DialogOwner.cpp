#include "controls/dialogs/DialogOwner.h"

#include <QApplication>
#include <QMainWindow>

QWidget* FindDialogOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // A window that deletes itself when it closes would take the box with it.
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && !active->testAttribute(Qt::WA_DeleteOnClose))
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->parentWidget() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}
