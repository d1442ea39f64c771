/*
 * Shows integers that belong to a subclass, one row each, and writes them back through pointers
 * when OK is pressed.
 */
#include "docview/view/dialogs/IntegerDlg.h"

#include "controls/dialogs/FieldValidation.h"
#include "docview/view/dialogs/FormDialog.h"

#include <QFormLayout>
#include <QLineEdit>

CIntegerDlg::CIntegerDlg(const QString& name, const QString& title, QWidget* parent)
    : QDialog(parent)
    , m_form(LayOutFormDialog(*this, title))
{
    setObjectName(name);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CIntegerDlg::AddField(const QString& name, const QString& label, int& value, Limits<int> limits)
{
    QLineEdit* edit = MakeFormEdit(*this, name, QString::number(value));
    m_form->addRow(label, edit);
    m_fields.push_back({edit, &value, limits});
}

void CIntegerDlg::accept()
{
    // Values are stored as the loop goes. If the second field fails, the first already has its new
    // value while the dialog stays open, so a subclass's getters count only after acceptance.
    for (const auto& [edit, value, limits] : m_fields) {
        const std::optional<int> entered = ValidateInt(*edit, limits.min, limits.max);
        if (!entered)
            return;
        *value = *entered;
    }
    QDialog::accept();
}
