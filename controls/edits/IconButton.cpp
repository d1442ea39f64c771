#include "controls/edits/IconButton.h"

#include <QStyleOptionToolButton>

CIconButton::CIconButton(const QString& name, QWidget* parent)
    : QToolButton(parent)
{
    setCheckable(true);
    setText(name);
    setToolTip(name);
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
