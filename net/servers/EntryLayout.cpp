/*
 * Builds the shared body of the small entry dialogs: a caption, a text field with an optional
 * button beside it, and OK and Cancel below.
 */
#include "net/servers/EntryLayout.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int FieldCharacters = 44;

}  // namespace

QDialogButtonBox* MakeOkCancel(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // QDialog::accept is virtual, so an override such as the one in CAddServerListDlg runs on OK.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

QLineEdit* LayOutTextEntry(QDialog& dialog, const QString& label, const QString& name, QWidget* button)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setMinimumWidth(FieldCharacters * dialog.fontMetrics().averageCharWidth());
    auto* caption = new QLabel(label);
    // Lets a mnemonic in the label, such as the one in "&List path:", move the focus to the field.
    caption->setBuddy(field);

    auto* row = new QHBoxLayout;
    row->addWidget(field);
    if (button)
        row->addWidget(button);

    // Installing the layout on the dialog makes it the parent of the widgets created above without
    // one, so it deletes them.
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(caption);
    layout->addLayout(row);
    layout->addWidget(MakeOkCancel(dialog));
    return field;
}
