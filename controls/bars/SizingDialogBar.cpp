#include "controls/bars/SizingDialogBar.h"

#include "controls/command/KeyRouting.h"

#include <QLayout>

CSizingDialogBar::CSizingDialogBar(const QString& name, const QString& caption, QWidget* child,
                                   QWidget* parent)
    : CMySizingControlBar(name, caption, parent)
{
    SetKeyRouting(*this, KeyRouting::BarDialog);
    setWidget(child);
    connect(this, &QDockWidget::topLevelChanged, this, &CSizingDialogBar::LimitFloatingSize);
}

void CSizingDialogBar::showEvent(QShowEvent* event)
{
    CMySizingControlBar::showEvent(event);  // After the dialog's own.
    LimitFloatingSize();
}

void CSizingDialogBar::LimitFloatingSize()
{
    // A floating bar is a window of its own, which would otherwise grow beyond what its dialog can fill.
    setMaximumSize(isFloating() ? layout()->maximumSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}
