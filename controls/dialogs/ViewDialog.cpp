/*
 * Fills a tool window with a single view, which becomes the dialog's child when added and is
 * deleted with it.
 */
#include "controls/dialogs/ViewDialog.h"

#include <QVBoxLayout>

CViewDialog::CViewDialog(const QString& placementName, QWidget* parent)
    : CToolDlg(placementName, parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins({});
    m_layout->setSpacing(0);
}

bool CViewDialog::CreateView(QWidget* view)
{
    if (m_view)
        return false;
    m_view = view;
    m_layout->addWidget(view, 1);
    return true;
}
