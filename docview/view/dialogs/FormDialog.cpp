#include "docview/view/dialogs/FormDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

QFormLayout* LayOutFormDialog(QDialog& dialog, const QString& title)
{
    dialog.setWindowTitle(title);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // On a widget of its own, the rows that are added later still come before the buttons in the tab order.
    auto* fields = new QWidget;
    auto* form = new QFormLayout(fields);
    form->setContentsMargins({});
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fields);
    layout->addStretch();
    layout->addWidget(buttons);
    return form;
}
