/*
 * Builds the common parts of the dialogs: the frame with its buttons, the text edits and the
 * read-only rows. The form that LayOutFormDialog returns is where the rows go.
 */
#include "docview/view/dialogs/FormDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <climits>

QFormLayout* LayOutFormDialog(QDialog& dialog, const QString& title)
{
    dialog.setWindowTitle(title);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept() is virtual, so OK runs a subclass's checks, which can keep the dialog open.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);
    return form;
}

QLineEdit* MakeFormEdit(QDialog& dialog, const QString& name, const QString& text)
{
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(name);
    // This must precede setText, which would cut the text at the default limit of 32767
    // characters.
    edit->setMaxLength(INT_MAX);
    edit->setText(text);
    edit->setCursorPosition(0);
    // Only the first edit finds no focus widget, so later ones leave focus and selection alone.
    if (!dialog.focusWidget()) {
        edit->setFocus();
        const int length = static_cast<int>(text.size());
        edit->setSelection(length, -length);  // Backwards, so that a long text shows its start.
    }
    return edit;
}

QLabel* AddFormReadout(QFormLayout& form, const QString& name, const QString& label, const QString& sample)
{
    auto* readout = new QLabel;
    readout->setObjectName(name);
    // Otherwise a text that looks like HTML would be shown as markup.
    readout->setTextFormat(Qt::PlainText);
    readout->setMinimumWidth(readout->fontMetrics().horizontalAdvance(sample));
    form.addRow(label, readout);
    return readout;
}
