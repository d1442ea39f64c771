/*
 * Moves the keyboard grab to the window that gains the focus and renews it after popups close,
 * until the destructor releases it.
 */
#include "shell/frame/KeyboardGrab.h"

#include <QApplication>
#include <QWidget>

CKeyboardGrab::CKeyboardGrab()
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &CKeyboardGrab::Grab);
    qApp->installEventFilter(this);
    Grab(QGuiApplication::focusWindow());
}

CKeyboardGrab::~CKeyboardGrab()
{
    Grab(nullptr);
}

void CKeyboardGrab::Grab(QWindow* window)
{
    // The pointer becomes null by itself if the old window was destroyed.
    if (m_window && m_window != window)
        m_window->setKeyboardGrabEnabled(false);
    m_window = window;
    if (window)
        window->setKeyboardGrabEnabled(true);
}

bool CKeyboardGrab::eventFilter(QObject* watched, QEvent* event)
{
    // A menu takes the grab over, and lets go of it when it closes.
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->windowType() == Qt::Popup) {
        const auto grabAgain = [this] {
            if (!QApplication::activePopupWidget())
                Grab(QGuiApplication::focusWindow());
        };
        // Queued, so that the popup has finished closing before the grab is taken back. If another
        // popup is open by then, its own hiding triggers the next attempt.
        QMetaObject::invokeMethod(this, grabAgain, Qt::QueuedConnection);
    }
    return false;
}
