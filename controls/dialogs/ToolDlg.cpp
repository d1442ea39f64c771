/*
 * Gives a CPersistDlg the manners of a tool window: ways to show, hide and activate it, and its
 * own handling of Enter. Showing and hiding end in setVisible, which first clears the buttons'
 * auto-default, then lets the base class place the window, and last sees to its order above the
 * owner.
 */
#include "controls/dialogs/ToolDlg.h"

#include "controls/dialogs/WindowPlacement.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

CToolDlg::CToolDlg(const QString& placementName, QWidget* parent)
    : CPersistDlg(placementName, parent, KeyRouting::ToolDialog)
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

void CToolDlg::ShowInactive(bool show)
{
    if (show)
        ShowWithoutActivating(*this);
    else
        hide();
}

void CToolDlg::Activate()
{
    // Clears just the minimised bit, so a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void CToolDlg::Toggle()
{
    // Qt counts a minimised window as visible, hence the second test.
    if (isVisible() && !isMinimized())
        hide();
    else
        Activate();
}

void CToolDlg::setVisible(bool visible)
{
    // Otherwise Qt makes the first button the default, and a stray Enter deletes or aborts something.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // findChildren also reaches into child dialogs, whose buttons belong to another window and
        // are left alone.
        if (button->window() == this)
            button->setAutoDefault(false);
    }
    CPersistDlg::setVisible(visible);
    if (visible)
        KeepAboveOwner(*this);
}

void CToolDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        CPersistDlg::keyPressEvent(event);
        return;
    }
    const auto isDefault = [this](const QPushButton* button) {
        return button->isDefault() && button->window() == this;
    };
    // With auto-default off, Qt itself would not click a focused button on Enter.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
        focused->click();
    else if (std::ranges::any_of(findChildren<QPushButton*>(), isDefault))
        CPersistDlg::keyPressEvent(event);
    else
        accept();
}
