#include "controls/bars/SizingDialogBar.h"

#include "controls/command/KeyRouting.h"

CSizingDialogBar::CSizingDialogBar(const QString& name, const QString& caption, QWidget* child,
                                   QWidget* parent)
    : CMySizingControlBar(name, caption, parent)
{
    SetKeyRouting(*this, KeyRouting::BarDialog);
    setWidget(child);
}
