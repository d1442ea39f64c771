#pragma once

#include "controls/command/CommandId.h"
#include "tests/shell/walk/Dice.h"
#include "tests/shell/walk/RandomPrompts.h"

#include <QEvent>
#include <QKeyCombination>
#include <QList>
#include <QPoint>

#include <deque>
#include <functional>

class CMainFrame;
class QEventLoop;
class QWidget;

/// Uses the program at random: commands, keys, clicks, drags and typing, in whatever window will take them.
/// Each step comes from the event loop, so the walk goes on inside modal dialogs and menus. It stays in its
/// folder and keeps away from printers and the network.
///
/// QT_LOGGING_RULES=walk.debug=true lists the steps.
class CRandomUser {
public:
    CRandomUser(unsigned seed, int steps, const QString& folder);

    /// Returns when the main window has closed. The user closes it after the last step, or earlier by chance.
    void Use(CMainFrame& frame);
    bool HasStepsLeft() const { return m_stepsLeft > 0; }

private:
    void ScheduleStep();
    void Step();
    void KeepInBounds();
    void Leave();
    void Act();

    void ChooseCommand();
    void PressButton(QWidget& window);
    void UseMouse(QWidget& widget);
    void TurnWheel(QWidget& widget);
    void TypeValue(QWidget& window);
    void PressAnyKey(QWidget& widget);

    QWidget& PickWindow();
    template <class T>
    T* PickChild(const QWidget& window);
    QPoint PickPoint(const QWidget& widget);

    void QueueMouse(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButton button,
                    Qt::KeyboardModifiers keys = {});
    void QueueKey(QKeyCombination key, const QString& text = {});

    CDice m_dice;
    CRandomPrompts m_prompts;
    QString m_folder;
    int m_stepsLeft;
    CMainFrame* m_frame = nullptr;
    QEventLoop* m_loop = nullptr;
    std::deque<std::function<void()>> m_gesture;  ///< The events that the present step still has to send.
    Qt::MouseButtons m_buttons;
    int m_clock = 0;  ///< The mouse's, in milliseconds. It tells a double click from two clicks.
};
