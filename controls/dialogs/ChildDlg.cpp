/*
 * Sets up a widget with the BarDialog key routing that turns down requests to close.
 */
#include "controls/dialogs/ChildDlg.h"

#include "controls/command/KeyRouting.h"

#include <QCloseEvent>

CChildDlg::CChildDlg(QWidget* parent)
    : QWidget(parent)
{
    SetKeyRouting(*this, KeyRouting::BarDialog);
}

void CChildDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
