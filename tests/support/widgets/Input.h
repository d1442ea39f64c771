// The mouse and the keyboard as the window system delivers them: Qt itself finds the widget under the
// pointer, keeps it for the length of a drag, and moves the focus. Points are in the named widget's
// coordinates.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

inline void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 60000));
}

inline void MouseEvent(QTest::MouseAction action, const QWidget& widget, QPoint point,
                       Qt::KeyboardModifiers keys, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseEvent(action, widget.window()->windowHandle(), button, keys,
                      widget.mapTo(widget.window(), point));
}

inline void Press(const QWidget& widget, QPoint point, Qt::KeyboardModifiers keys = {})
{
    MouseEvent(QTest::MousePress, widget, point, keys);
}

inline void MoveTo(const QWidget& widget, QPoint point, Qt::KeyboardModifiers keys = {})
{
    MouseEvent(QTest::MouseMove, widget, point, keys, Qt::NoButton);
}

inline void Release(const QWidget& widget, QPoint point, Qt::KeyboardModifiers keys = {})
{
    MouseEvent(QTest::MouseRelease, widget, point, keys);
}

inline void Click(const QWidget& widget, QPoint point, Qt::KeyboardModifiers keys = {})
{
    MouseEvent(QTest::MouseClick, widget, point, keys);
}

inline void Click(const QWidget& widget)
{
    Click(widget, widget.rect().center());
}

inline void Drag(const QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
{
    Press(widget, from, keys);
    MoveTo(widget, (from + to) / 2, keys);
    MoveTo(widget, to, keys);
    Release(widget, to, keys);
}

/// Goes to the open popup, or else to the widget that has the focus.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers keys = {})
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, keys);
}

/// Types over the text of the edit box that has the focus.
inline void TypeOver(const QString& text)
{
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

/// Types over the text of an edit box, and leaves it.
inline void FillIn(QWidget& edit, const QString& text)
{
    edit.setFocus();
    TypeOver(text);
    edit.clearFocus();
}
