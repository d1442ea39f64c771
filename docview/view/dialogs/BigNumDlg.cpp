#include "docview/view/dialogs/BigNumDlg.h"

#include "controls/dialogs/FieldValidation.h"
#include "docview/view/dialogs/FormDialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

constexpr int VisibleDigits = 48;

/// CBigNum::FromString ignores what follows a number, and would take "1,5" for 1. An exponent of nine digits
/// at most leaves the files room for every zoom that can follow.
bool IsOnlyANumber(const QString& text)
{
    static const QRegularExpression number(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?0*\d{1,9})?\s*$)");
    return number.match(text).hasMatch();
}

}  // namespace

CBigNumDlg::CBigNumDlg(const QString& placementName, const QString& title, QWidget* parent)
    : CPersistDlg(placementName, parent)
    , m_form(LayOutFormDialog(*this, title))
{
}

void CBigNumDlg::setVisible(bool visible)
{
    // Only a wider box shows more digits, so it grows only in width.
    if (visible)
        setFixedHeight(sizeHint().height());
    CPersistDlg::setVisible(visible);
}

QLineEdit& CBigNumDlg::AddField(const QString& name, const QString& label, CBigNum& value,
                                const QString& invalidMessage)
{
    QLineEdit* edit = MakeFormEdit(*this, name, value.ToSciString());
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(u'0') * VisibleDigits);
    m_form->addRow(label, edit);
    m_fields.push_back({edit, &value, edit->text(), invalidMessage});
    return *edit;
}

bool CBigNumDlg::ReadFields()
{
    for (Field& field : m_fields) {
        // The way through decimal text can change the last bits, so a number that was left alone skips it.
        const QString text = field.edit->text();
        if (text != field.valueText && !(IsOnlyANumber(text) && field.value->FromString(text))) {
            FailField(*field.edit, field.invalidMessage);
            return false;
        }
        field.valueText = text;
    }
    return true;
}
