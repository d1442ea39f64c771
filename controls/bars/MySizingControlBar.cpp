/*
 * Shows, docks and floats a bar of the main window, and puts off refreshing its contents while
 * nobody can see them. Refresh either sends BarShown at once or leaves a flag that showEvent picks
 * up. Whether a bar is dockable is kept in its allowed areas alone, which the context menu, the
 * double click filter and EnableDocking share.
 */
#include "controls/bars/MySizingControlBar.h"

#include "controls/dialogs/WindowPlacement.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>

#include <optional>
#include <utility>

CMySizingControlBar::CMySizingControlBar(const QString& name, const QString& caption, QWidget* parent)
    : QDockWidget(caption, parent)
{
    setObjectName(name);
}

void CMySizingControlBar::ShowBar(bool show)
{
    // A floating bar may have been left where no screen is now, so it is moved before it appears.
    if (show && isFloating())
        PullOnScreen(*this);
    setVisible(show);
    if (show)
        raise();
}

void CMySizingControlBar::EnableDocking(bool enable)
{
    // Worked out while the bar is still docked, as its dock area and geometry no longer tell the
    // place once it floats. The move has to follow setFloating for the same reason.
    const std::optional<QPoint> besideDock = enable ? std::nullopt : GetPlaceBesideDock();
    setAllowedAreas(enable ? Qt::AllDockWidgetAreas : Qt::NoDockWidgetArea);
    if (!enable)
        setFloating(true);
    if (besideDock)
        move(*besideDock);
    // The allowed areas hold only for dragging. The button, like a double click, docks the bar regardless.
    if (auto* dockButton = findChild<QAbstractButton*>(u"qt_dockwidget_floatbutton"_qs))
        dockButton->setEnabled(enable);
}

std::optional<QPoint> CMySizingControlBar::GetPlaceBesideDock()
{
    // The bars that shared its dock take up its room, so it floats just past them rather than over them.
    const auto* window = qobject_cast<const QMainWindow*>(parentWidget());
    if (!window || isFloating() || !isVisible())
        return {};
    const Qt::DockWidgetArea area = window->dockWidgetArea(this);
    QRect dock = geometry();
    bool shared = false;
    for (QDockWidget* other : window->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && !other->isFloating() && !other->isHidden() &&
            window->dockWidgetArea(other) == area) {
            // Grows to the rectangle around all the bars of this dock, in the window's
            // coordinates.
            dock |= other->geometry();
            shared = true;
        }
    }
    if (!shared)
        return {};

    dock.moveTopLeft(window->mapToGlobal(dock.topLeft()));
    QRect place(mapToGlobal(QPoint()), size());
    switch (area) {
    case Qt::LeftDockWidgetArea:
        // QRect::right() is the last column inside. A dock from 100 that is 200 wide ends at 299,
        // so the bar starts at 300.
        place.moveLeft(dock.right() + 1);
        break;
    case Qt::RightDockWidgetArea:
        place.moveRight(dock.left() - 1);
        break;
    case Qt::TopDockWidgetArea:
        place.moveTop(dock.bottom() + 1);
        break;
    default:
        place.moveBottom(dock.top() - 1);
        break;
    }
    return place.topLeft();
}

void CMySizingControlBar::Refresh()
{
    // Any number of calls while the bar is hidden leave one flag, and so one signal when it is
    // shown.
    m_refreshPending = !isVisible();
    if (!m_refreshPending)
        emit BarShown();
}

bool CMySizingControlBar::event(QEvent* event)
{
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick ||
                             event->type() == QEvent::NonClientAreaMouseButtonDblClick;
    // Swallows the double click, with which QDockWidget would dock a bar that is not dockable.
    return (doubleClick && !IsDockable()) || QDockWidget::event(event);
}

void CMySizingControlBar::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    KeepAboveOwner(*this);
    // The flag is cleared before the signal goes out, so a request made by a receiver is not wiped
    // afterwards.
    if (std::exchange(m_refreshPending, false))
        emit BarShown();
}

void CMySizingControlBar::contextMenuEvent(QContextMenuEvent* event)
{
    // Only the title and the frame offer this menu; a right click on the contents does not.
    if (widget() && widget()->geometry().contains(event->pos()))
        return;

    auto* menu = new QMenu(this);
    // popup returns at once, so the menu must outlive this method. deleteLater waits for the event
    // loop, which lets the chosen action still arrive after the menu hides.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    // The action is checkable, so EnableDocking receives its new state: a click on a checked entry
    // passes false and floats the bar.
    QAction* dockable = menu->addAction(tr("Dockable"), this, &CMySizingControlBar::EnableDocking);
    dockable->setObjectName(u"Dockable"_qs);
    dockable->setCheckable(true);
    dockable->setChecked(IsDockable());
    menu->popup(event->globalPos());
}
