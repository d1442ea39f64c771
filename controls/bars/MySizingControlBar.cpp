#include "controls/bars/MySizingControlBar.h"

#include "controls/dialogs/WindowPlacement.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMenu>

#include <utility>

CMySizingControlBar::CMySizingControlBar(const QString& name, const QString& caption, QWidget* parent)
    : QDockWidget(caption, parent)
{
    setObjectName(name);
}

void CMySizingControlBar::ShowBar(bool show)
{
    if (show && isFloating())
        PullOnScreen(*this);
    setVisible(show);
    if (show)
        raise();
}

void CMySizingControlBar::EnableDocking(bool enable)
{
    setAllowedAreas(enable ? Qt::AllDockWidgetAreas : Qt::NoDockWidgetArea);
    if (!enable)
        setFloating(true);
    // The allowed areas hold only for dragging. The button, like a double click, docks the bar regardless.
    if (auto* dockButton = findChild<QAbstractButton*>(u"qt_dockwidget_floatbutton"_qs))
        dockButton->setEnabled(enable);
}

void CMySizingControlBar::Refresh()
{
    m_refreshPending = !isVisible();
    if (!m_refreshPending)
        emit BarShown();
}

bool CMySizingControlBar::event(QEvent* event)
{
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick ||
                             event->type() == QEvent::NonClientAreaMouseButtonDblClick;
    return (doubleClick && !IsDockable()) || QDockWidget::event(event);
}

void CMySizingControlBar::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    KeepAboveOwner(*this);
    if (std::exchange(m_refreshPending, false))
        emit BarShown();
}

void CMySizingControlBar::contextMenuEvent(QContextMenuEvent* event)
{
    if (widget() && widget()->geometry().contains(event->pos()))
        return;

    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    QAction* dockable = menu->addAction(tr("Dockable"), this, &CMySizingControlBar::EnableDocking);
    dockable->setObjectName(u"Dockable"_qs);
    dockable->setCheckable(true);
    dockable->setChecked(IsDockable());
    menu->popup(event->globalPos());
}
