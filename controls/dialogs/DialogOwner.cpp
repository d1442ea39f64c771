/*
 * Picks the window that a new box opens over, trying in turn the active modal window, the active
 * window, the one that was active last, and a visible main window without a parent. The last
 * active window lives in one static QPointer, which FollowActiveWindows keeps up to date and which
 * turns null when that window is destroyed.
 */
#include "controls/dialogs/DialogOwner.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>

namespace {

QPointer<QWidget>& LastActiveWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// A window that deletes itself when it closes would take the box with it.
bool CanOwn(const QWidget* window)
{
    return window && window->isVisible() && !window->testAttribute(Qt::WA_DeleteOnClose);
}

QWidget* FindLastActiveOwner()
{
    QWidget* window = LastActiveWindow();
    while (window && !window->isVisible() && window->parentWidget())
        window = window->parentWidget()->window();
    return CanOwn(window) ? window : nullptr;
}

}  // namespace

QWidget* FindDialogOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* active = QApplication::activeWindow();
    if (CanOwn(active))
        return active;
    // The last window counts only while none is active; an active one that can't own a box leads
    // straight to the main window.
    if (QWidget* last = active ? nullptr : FindLastActiveOwner())
        return last;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->parentWidget() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

void FollowActiveWindows()
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [] {
        // Skipping null keeps the last window known after the focus has left the program.
        if (QWidget* active = QApplication::activeWindow())
            LastActiveWindow() = active;
    });
}
