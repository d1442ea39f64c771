/*
 * Swaps the icon at the moment of drawing: the unchecked one is the button's ordinary icon, and
 * initStyleOption puts the other in its place while the button is checked.
 */
#include "controls/edits/IconButton.h"

#include "controls/icons/Icons.h"

#include <QLayout>
#include <QStyleOptionToolButton>

CIconButton::CIconButton(const QString& name, QWidget* parent)
    : QToolButton(parent)
{
    setCheckable(true);
    setText(name);
    setToolTip(name);
}

CIconButton* CIconButton::AddTo(QLayout& layout, const QString& objectName, const QString& name)
{
    // Needs no parent here, since a layout gives its widgets to the widget it belongs to.
    auto* button = new CIconButton(name);
    button->setObjectName(objectName);
    const QIcon icon = LoadIcon(objectName.toLower());
    button->SetIcons(icon, icon);
    layout.addWidget(button);
    return button;
}

void CIconButton::SetIcons(const QIcon& unchecked, const QIcon& checked)
{
    m_checkedIcon = checked;
    setIcon(unchecked);
}

void CIconButton::initStyleOption(QStyleOptionToolButton* option) const
{
    QToolButton::initStyleOption(option);
    if (isChecked())
        option->icon = m_checkedIcon;
}
