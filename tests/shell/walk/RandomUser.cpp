/*
 * Walks through the program by timer, one step per shot. A step sends the next event waiting in
 * m_gesture or, when none waits, picks a window and an action, which acts at once or queues events
 * for the steps after it. Since the next shot is set before a step runs, the walk goes on inside
 * any dialog that the step opens; it only pauses while m_prompts shows a box. When the steps are
 * used up, Leave closes one window after another until the frame's Closing signal ends the loop in
 * Use.
 */
#include "tests/shell/walk/RandomUser.h"

#include "controls/command/CommandInfo.h"
#include "docview/view/VelmorinView.h"
#include "shell/files/FileBrowserListCtrl.h"
#include "shell/frame/MainFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Debug lines stay silent unless a logging rule turns them on.
Q_LOGGING_CATEGORY(Log, "walk", QtWarningMsg)

using enum CommandId;
// The demo opens the project that lies beside the program, which a random Save would overwrite for the tests
// that run beside this one.
constexpr CommandId AvoidedCommands[] = {HelpWebPage,    HelpDemo,         FilePrint,
                                         FilePrintSetup, FilePrintPreview, ViewServers};
constexpr const char* AvoidedDialogs[] = {"QPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog"};
constexpr const char* AvoidedWidgets[] = {"CServersDlg", "COptsNetworkDlg", "CHyperlink"};

// Nothing between small and absurd: a size that just fits in memory would fill it.
constexpr const char* Values[] = {"",  "0", "1",   "2",     "3",      "4",          "-1",         "0.5",
                                  "x", "7", "nan", "1e300", "1e-300", "2147483647", "-2147483648"};
constexpr Qt::Key Keys[] = {Qt::Key_Escape, Qt::Key_Return,   Qt::Key_Tab,    Qt::Key_Space,  Qt::Key_Left,
                            Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Home,   Qt::Key_End,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_F2};
// Repeats are weights: three picks in five hold no key.
constexpr Qt::KeyboardModifier Modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                              Qt::ShiftModifier, Qt::ControlModifier};
constexpr size_t MaxDocuments = 3;
// Added to the mouse's clock, in milliseconds, before each new action, so clicks of two actions
// don't merge into a double click.
constexpr int ClickInterval = 1000;

bool IsAnyOf(const QWidget& widget, std::span<const char* const> classes)
{
    // Goes by class name and counts base classes, so a derived dialog is caught as well.
    return std::ranges::any_of(classes, [&](const char* name) { return widget.inherits(name); });
}

// The menu or dialog that keeps all input to itself.
QWidget* BlockingWindow()
{
    // A menu opened from a modal dialog gets the input before the dialog does, so the popup is
    // asked first.
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::activeModalWidget();
}

}  // namespace

CRandomUser::CRandomUser(unsigned seed, int steps, const QString& folder)
    : m_dice(seed)
    , m_prompts(m_dice, folder)
    , m_folder(folder)
    , m_stepsLeft(steps)
{
}

void CRandomUser::Use(CMainFrame& frame)
{
    // PickChild passes over disabled widgets, and Qt gives them no clicks or keys.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (IsAnyOf(*widget, AvoidedWidgets))
            widget->setEnabled(false);
    }
    QEventLoop loop;
    m_frame = &frame;
    m_loop = &loop;
    QObject::connect(&frame.GetServices(), &CFrameServices::Closing, &loop, &QEventLoop::quit);
    ScheduleStep();
    loop.exec();
    // A gesture cut short by the closing must not go on in the next program, nor may a button stay
    // held there.
    m_gesture.clear();
    m_buttons = {};
}

void CRandomUser::ScheduleStep()
{
    // Now and then a render gets the time to finish.
    QTimer::singleShot(m_dice.OneIn(50) ? 100 : 1, m_loop, [this] {
        ScheduleStep();  // First, since this one may not return before a dialog has closed.
        if (!m_prompts.IsAsking())
            Step();
    });
}

void CRandomUser::Step()
{
    KeepInBounds();
    if (!m_gesture.empty()) {
        // Taken off the queue before it is sent: the event may open a dialog, whose nested loop
        // runs further steps on this same queue.
        const std::function<void()> send = std::move(m_gesture.front());
        m_gesture.pop_front();
        send();
    } else if (HasStepsLeft() && m_frame->isVisible()) {
        // Only new actions count as steps, not the events they queue.
        --m_stepsLeft;
        m_clock += ClickInterval;
        Act();
    } else {
        Leave();
    }
}

void CRandomUser::KeepInBounds()
{
    // Runs before each step, since the one before may have led a file list out of the folder or
    // opened a print dialog.
    for (CFileBrowserListCtrl* list : m_frame->findChildren<CFileBrowserListCtrl*>()) {
        if (!list->GetFolder().startsWith(m_folder))
            list->SetFolder(m_folder);
    }
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && IsAnyOf(*dialog, AvoidedDialogs))
        dialog->close();
}

void CRandomUser::Leave()
{
    // One window per step, the innermost first. Closing may raise a question, which has to be
    // dealt with before the frame can go.
    if (QWidget* window = BlockingWindow())
        window->close();
    else if (m_frame->isVisible())
        m_frame->close();
}

void CRandomUser::Act()
{
    QWidget& window = PickWindow();
    QWidget* child = PickChild<QWidget>(window);
    // A view is just one child among many, so one time in three it is put first.
    if (CVelmorinView* view = PickChild<CVelmorinView>(window); view && m_dice.OneIn(3))
        child = view;
    QWidget& widget = child ? *child : window;
    qCDebug(Log) << m_stepsLeft << &window << &widget;

    // With no blocking window, 0 to 34 choose a command. With one, 0 to 4 close it, 5 to 9 press
    // Return and 10 to 34 press a button. In both cases 35 and 36 close a window other than the
    // frame; for the frame they fall through to a button.
    const int roll = m_dice.Below(100);
    if (roll < 35 && !BlockingWindow())
        ChooseCommand();
    else if (roll < 5 || (roll < 37 && roll >= 35 && &window != m_frame))
        window.close();
    else if (roll < 10)
        QueueKey(Qt::Key_Return);
    else if (roll < 48)
        PressButton(window);
    else if (roll < 75)
        UseMouse(widget);
    else if (roll < 78)
        TurnWheel(widget);
    else if (roll < 88)
        TypeValue(window);
    else
        PressAnyKey(widget);
}

void CRandomUser::ChooseCommand()
{
    CFrameServices& services = m_frame->GetServices();
    const size_t documentCount = services.documents.GetViews().size();
    const CommandInfo info = m_dice.Pick(AllCommands());
    // An entry may stand for a run of ids. If last is id + 3, Below(4) adds 0 to 3; for a single
    // command it adds 0.
    CommandId id = info.id + m_dice.Below(info.last - info.id + 1);
    // Steers the walk: some undoing, something to work on while fewer than two views are open, and
    // a close once there are more than MaxDocuments.
    if (m_dice.OneIn(8))
        id = m_dice.Pick({EditUndo, EditUndo, EditRedo});
    else if (documentCount < 2 && m_dice.OneIn(4))
        id = m_dice.Pick({FileNew, FileOpen});
    else if (documentCount > MaxDocuments)
        id = FileClose;
    // Checked after the steering, and the step then passes without a command.
    if (std::ranges::count(AvoidedCommands, id))
        return;

    qCDebug(Log) << "command" << GetCommandInfo(id).name;
    // With the menu bar hidden a command can be reached only by its keys, and one without keys is
    // dropped.
    if (m_frame->menuBar()->isVisible())
        services.commands.Execute(id);
    else if (const QList<QKeySequence> keys = GetCommandInfo(id).Keys(); !keys.isEmpty())
        QueueKey(m_dice.Pick(keys)[0]);
}

void CRandomUser::PressButton(QWidget& window)
{
    if (auto* button = PickChild<QAbstractButton>(window)) {
        qCDebug(Log) << "press" << button << button->text();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QueueMouse(*button, type, {std::min(button->width() / 2, 8), button->height() / 2},
                       Qt::LeftButton);
    }
}

void CRandomUser::UseMouse(QWidget& widget)
{
    const Qt::MouseButton button = m_dice.OneIn(5) ? Qt::RightButton : Qt::LeftButton;
    const Qt::KeyboardModifiers keys = m_dice.Pick(Modifiers);
    const bool drag = m_dice.OneIn(3);
    QPoint point = PickPoint(widget);
    qCDebug(Log) << (drag ? "drag" : "click") << button << keys << point;
    QueueMouse(widget, QEvent::MouseMove, point, Qt::NoButton, keys);
    // Each mouse event moves the clock by 1 ms, so without a drag the second press comes 2 ms
    // after the first and counts as a double click.
    for (int clicks = m_dice.OneIn(5) ? 2 : 1; clicks > 0; --clicks) {
        QueueMouse(widget, QEvent::MouseButtonPress, point, button, keys);
        for (int moves = drag ? 3 : 0; moves > 0; --moves) {
            // A point from the frame's size is still measured from the widget's corner, so the
            // drag can end up outside the widget.
            point = PickPoint(m_dice.OneIn(6) ? *m_frame : widget);
            QueueMouse(widget, QEvent::MouseMove, point, Qt::NoButton, keys);
            // The other hand is not idle.
            if (const QList<QKeySequence> shortcuts = m_dice.Pick(AllCommands()).Keys();
                m_dice.OneIn(3) && !shortcuts.isEmpty())
                QueueKey(shortcuts.first()[0]);
        }
        QueueMouse(widget, QEvent::MouseButtonRelease, point, button, keys);
    }
}

void CRandomUser::TurnWheel(QWidget& widget)
{
    const QPoint point = PickPoint(widget);
    const int angle = m_dice.Pick({-1, 1}) * QWheelEvent::DefaultDeltasPerStep;
    QWheelEvent event(point, widget.mapToGlobal(point), {}, {0, angle}, {}, m_dice.Pick(Modifiers),
                      Qt::NoScrollPhase, false);
    qCDebug(Log) << "wheel" << angle;
    // Sent at once and not queued, as a single event makes up the whole action.
    QApplication::sendEvent(&widget, &event);
}

void CRandomUser::TypeValue(QWidget& window)
{
    auto* edit = qobject_cast<QLineEdit*>(window.focusWidget());
    if (!edit || m_dice.OneIn(2))
        edit = PickChild<QLineEdit>(window);
    if (!edit || edit->isReadOnly())
        return;
    const QString value = m_dice.Pick(Values);
    qCDebug(Log) << "type" << edit << value;
    window.activateWindow();
    edit->setFocus();
    edit->selectAll();
    // Clears the selected text by itself, so that the empty value empties the field too.
    QueueKey(Qt::Key_Backspace);
    // Qt's codes for these keys equal the upper case characters: 'n' is sent as Key_N with the
    // text "n".
    for (const QChar letter : value)
        QueueKey(static_cast<Qt::Key>(letter.toUpper().unicode()), letter);
    QueueKey(m_dice.Pick({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}));
}

void CRandomUser::PressAnyKey(QWidget& widget)
{
    widget.activateWindow();
    if (widget.focusPolicy() != Qt::NoFocus)
        widget.setFocus();
    // Counts down to 0 inclusive, so one to three keys are pressed.
    for (int count = m_dice.Below(3); count >= 0; --count)
        QueueKey(QKeyCombination(m_dice.Pick(Modifiers), m_dice.Pick(Keys)));
}

QWidget& CRandomUser::PickWindow()
{
    if (QWidget* window = BlockingWindow())
        return *window;
    QWidgetList windows = m_frame->findChildren<QWidget*>();
    // The frame owns its dialogs and tool windows, so they are found among its children.
    windows.removeIf([](QWidget* widget) { return !widget->isWindow() || !widget->isVisible(); });
    return windows.isEmpty() || m_dice.OneIn(2) ? *m_frame : *m_dice.Pick(windows);
}

template <class T>
T* CRandomUser::PickChild(const QWidget& window)
{
    QList<T*> children = window.findChildren<T*>();
    // A search from the frame also finds what lies in the windows it owns; those widgets are left
    // to their own window.
    children.removeIf(
        [&](T* child) { return child->window() != &window || !child->isVisible() || !child->isEnabled(); });
    return children.isEmpty() ? nullptr : m_dice.Pick(children);
}

QPoint CRandomUser::PickPoint(const QWidget& widget)
{
    // Lists keep their few rows at the top.
    const int height = m_dice.OneIn(2) ? widget.height() : std::min(widget.height(), 60);
    // A widget without size gives 0, 0.
    return {m_dice.Below(widget.width()), m_dice.Below(height)};
}

// The usual helpers of QTest run the event loop after each event, which would nest the steps without end.
void CRandomUser::QueueMouse(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButton button,
                             Qt::KeyboardModifiers keys)
{
    // The event goes out in a later step, when the widget may be gone. So the place on the screen
    // is worked out now, and the window is watched.
    const QPointer<QWindow> target = widget.window()->windowHandle();
    m_gesture.emplace_back([=, this, screenPoint = widget.mapToGlobal(point)] {
        // A move brings NoButton, which changes nothing here, so a held button stays held through
        // a drag.
        m_buttons.setFlag(button, type == QEvent::MouseButtonPress);
        // If the window has closed meanwhile, the frame gets the event, so a press still finds its
        // release.
        QWindow* window = target && target->handle() ? target.get() : m_frame->windowHandle();
        qt_handleMouseEvent(window, window->mapFromGlobal(screenPoint), screenPoint, m_buttons, button, type,
                            keys, ++m_clock);
    });
}

void CRandomUser::QueueKey(QKeyCombination key, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        m_gesture.emplace_back([=, this] {
            qCDebug(Log) << type << key;
            // Looked up when the key is sent, so keys follow the focus into a dialog that an
            // earlier one opened.
            QWindow* window = QGuiApplication::focusWindow();
            qt_handleKeyEvent(window ? window : m_frame->windowHandle(), type, key.key(),
                              key.keyboardModifiers(), text);
        });
    }
}
