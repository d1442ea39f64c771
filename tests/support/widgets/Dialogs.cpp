/*
 * Fills in controls and presses buttons, and lets CModalDriver do so while the calling code is
 * held up by a modal dialog. The driver's timer polls until a modal widget is active that was not
 * there at the start, then stops and runs the function once.
 */
#include "tests/support/widgets/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <utility>

void TypeInto(const QWidget& parent, const QString& name, const QString& text)
{
    auto& edit = Child<QLineEdit>(parent, name);
    EXPECT_TRUE(edit.isEnabled()) << qPrintable(name);
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, text);
}

void Click(const QWidget& parent, const QString& nameOrText)
{
    auto* button = parent.findChild<QAbstractButton*>(nameOrText);
    for (QAbstractButton* candidate : parent.findChildren<QAbstractButton*>()) {
        // A match by name wins; otherwise it is the first button with that text that would show
        // along with the parent. "&OK" counts as "OK".
        if (!button && candidate->isVisibleTo(&parent) && candidate->text().remove(u'&') == nameOrText)
            button = candidate;
    }
    if (!button)
        throw std::runtime_error("There is no such button: " + nameOrText.toStdString());
    EXPECT_TRUE(button->isEnabled()) << qPrintable(nameOrText);
    // As with the mouse, the field that was being edited commits first.
    if (button->focusPolicy() & Qt::ClickFocus)
        button->setFocus(Qt::MouseFocusReason);
    button->click();
}

CModalDriver::CModalDriver(std::function<void(QWidget& dialog)> drive)
    : m_drive(std::move(drive))
    , m_alreadyOpen(QApplication::activeModalWidget())
{
    m_timer.callOnTimeout([this] { Poll(); });
    m_timer.start(1);
}

CModalDriver::~CModalDriver()
{
    EXPECT_FALSE(m_timer.isActive()) << "No modal dialog opened.";
}

void CModalDriver::Poll()
{
    const QPointer<QWidget> dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == m_alreadyOpen)
        return;
    // Stopped before the call, because the function may run an event loop of its own, where Poll
    // would call it again.
    m_timer.stop();
    // An exception must not pass through Qt's event loop, so it becomes a test failure here.
    try {
        m_drive(*dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    if (dialog && dialog->isVisible())
        dialog->close();
}
