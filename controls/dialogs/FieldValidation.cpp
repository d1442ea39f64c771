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
        if (minimum == std::numeric_limits<int>::min() && maximum == std::numeric_limits<int>::max())
            return tr("Please enter an integer.");
        return tr("Please enter an integer between %1 and %2.").arg(minimum).arg(maximum);
    }

    static QString Real(double minimum, double maximum)
    {
        if (minimum == std::numeric_limits<double>::lowest() && maximum == std::numeric_limits<double>::max())
            return tr("Please enter a number.");
        constexpr int Digits = 10;
        return tr("Please enter a number between %1 and %2.")
            .arg(minimum, 0, 'g', Digits)
            .arg(maximum, 0, 'g', Digits);
    }
};

void ShowPageOf(const QWidget& field)
{
    for (QWidget* parent = field.parentWidget(); parent;
         parent = parent->isWindow() ? nullptr : parent->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(parent);
        for (int page = 0; tabs && page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(&field))
                tabs->setCurrentIndex(page);
        }
    }
}

}  // namespace

std::optional<int> ValidateInt(QLineEdit& field, int minimum, int maximum)
{
    bool parsed = false;
    const int value = field.text().toInt(&parsed);
    if (parsed && minimum <= value && value <= maximum)
        return value;
    FailField(field, CFieldMessages::Integer(minimum, maximum));
    return std::nullopt;
}

std::optional<double> ValidateReal(QLineEdit& field, double minimum, double maximum)
{
    bool parsed = false;
    const double value = field.text().toDouble(&parsed);
    if (parsed && std::isfinite(value) && minimum <= value && value <= maximum)
        return value;
    FailField(field, CFieldMessages::Real(minimum, maximum));
    return std::nullopt;
}

void FailField(QWidget& field, const QString& message)
{
    ShowPageOf(field);
    ShowMessage(message);
    field.setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(&field))
        edit->selectAll();
}
