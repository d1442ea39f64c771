#include "controls/rows/RowDialogRow.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace {

constexpr QMargins Margins(6, 1, 6, 1);

}  // namespace

CRowDialogRow::CRowDialogRow(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(Margins);
    m_layout->addStretch();
}

void CRowDialogRow::AddControl(QWidget* control, const QString& objectName)
{
    control->setObjectName(objectName);
    m_layout->insertWidget(int(m_controls.size()), control);
    m_controls.append(control);
}

void CRowDialogRow::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}
