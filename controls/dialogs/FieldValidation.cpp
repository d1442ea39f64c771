/*
 * Turns typed text into numbers within limits and tells the user when that fails. The versions for
 * a field and for a bare text share CheckInt and CheckReal, and a null field marks the bare text.
 * On failure, Fail shows the message, through FailField if there is a field, and returns the empty
 * result that is handed on to the caller.
 */
#include "controls/dialogs/FieldValidation.h"

#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <cmath>

namespace {

class CFieldMessages {
    Q_DECLARE_TR_FUNCTIONS(CFieldMessages)

public:
    static QString Integer(int minimum, int maximum)
    {
        // Limits that span the whole type are the defaults and would only clutter the message, so
        // it leaves them out.
        if (minimum == std::numeric_limits<int>::min() && maximum == std::numeric_limits<int>::max())
            return tr("Please enter an integer.");
        return tr("Please enter an integer between %1 and %2.").arg(minimum).arg(maximum);
    }

    static QString Real(double minimum, double maximum)
    {
        if (minimum == std::numeric_limits<double>::lowest() && maximum == std::numeric_limits<double>::max())
            return tr("Please enter a number.");
        // Enough digits for usual limits, yet few enough that 0.1 shows as "0.1" and not as
        // 0.10000000000000001.
        constexpr int Digits = 11;
        return tr("Please enter a number between %1 and %2.")
            .arg(minimum, 0, 'g', Digits)
            .arg(maximum, 0, 'g', Digits);
    }
};

void ShowPageOf(const QWidget& field)
{
    // Doesn't stop at the first tab widget, so with nested tabs the right page is chosen at each
    // level, up to and including the field's window.
    for (QWidget* parent = field.parentWidget(); parent;
         parent = parent->isWindow() ? nullptr : parent->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(parent);
        for (int page = 0; tabs && page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(&field))
                tabs->setCurrentIndex(page);
        }
    }
}

/// Shows the message about the field, or about a text that has none.
std::nullopt_t Fail(QWidget* field, const QString& message)
{
    if (field)
        FailField(*field, message);
    else
        ShowMessage(message);
    return std::nullopt;
}

std::optional<int> CheckInt(const QString& text, QWidget* field, int minimum, int maximum)
{
    bool parsed = false;
    const int value = text.toInt(&parsed);
    // Empty text and numbers too large for an int leave parsed false, just as letters do. Both
    // limits are allowed values.
    if (parsed && minimum <= value && value <= maximum)
        return value;
    return Fail(field, CFieldMessages::Integer(minimum, maximum));
}

std::optional<double> CheckReal(const QString& text, QWidget* field, double minimum, double maximum)
{
    bool parsed = false;
    const double value = text.toDouble(&parsed);
    // Texts such as "nan" and "inf" do parse as doubles, so they have to be turned down here.
    if (parsed && std::isfinite(value) && minimum <= value && value <= maximum)
        return value;
    return Fail(field, CFieldMessages::Real(minimum, maximum));
}

}  // namespace

std::optional<int> ValidateInt(QLineEdit& field, int minimum, int maximum)
{
    return CheckInt(field.text(), &field, minimum, maximum);
}

std::optional<double> ValidateReal(QLineEdit& field, double minimum, double maximum)
{
    return CheckReal(field.text(), &field, minimum, maximum);
}

std::optional<int> ValidateInt(const QString& text, int minimum, int maximum)
{
    return CheckInt(text, nullptr, minimum, maximum);
}

std::optional<double> ValidateReal(const QString& text, double minimum, double maximum)
{
    return CheckReal(text, nullptr, minimum, maximum);
}

void FailField(QWidget& field, const QString& message)
{
    // A field on a hidden page doesn't get the focus until it is shown, so its page comes first.
    // The focus is set after the message, ready for the correction.
    ShowPageOf(field);
    ShowMessage(message);
    field.setFocus();
    // Other kinds of field get the focus only; selecting the text lets the next key typed replace
    // it.
    if (auto* edit = qobject_cast<QLineEdit*>(&field))
        edit->selectAll();
}
