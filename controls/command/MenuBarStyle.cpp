#include "controls/command/MenuBarStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

void CMenuBarStyle::Apply(QMenuBar& bar)
{
    if (qobject_cast<const CMenuBarStyle*>(bar.style()))
        return;
    // A style of its own kind: a proxy takes over the style that it is given, and the application's must
    // stay.
    auto* style = new CMenuBarStyle(QApplication::style()->name());
    style->setParent(&bar);
    bar.setStyle(style);
}

void CMenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item && widget && widget->hasFocus() &&
        item->state.testFlag(State_Selected)) {
        // Drawn as the title of an open menu.
        QStyleOptionMenuItem selected = *item;
        selected.state |= State_Sunken;
        return QProxyStyle::drawControl(element, &selected, painter, widget);
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
