/*
 * Pushes a wait cursor on Qt's stack of override cursors and pops it at the end.
 */
#include "platform/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace {

bool IsOnWindowThread()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app && app->thread() == QThread::currentThread();
}

}  // namespace

CWaitCursor::CWaitCursor()
    : m_shown(IsOnWindowThread())
{
    if (m_shown)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    // Popping without having pushed would take away somebody else's cursor.
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}
