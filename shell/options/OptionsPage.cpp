/*
 * Builds an options page as a form whose controls are bound to fields of COptionsInfo. The Add
 * methods make a control and register a pair of functions with Bind; Load and Store run these
 * pairs in the order they were added. A Field returns a reference to its option, so one accessor
 * serves both reading and writing.
 */
#include "shell/options/OptionsPage.h"

#include "controls/dialogs/FieldValidation.h"
#include "controls/edits/NumEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

namespace {

constexpr int NumberEditDigits = 13;

template <class T>
bool StoreIfValid(const std::optional<T>& value, T& field)
{
    // An invalid entry leaves the option as it was and reports false.
    field = value.value_or(field);
    return value.has_value();
}

}  // namespace

COptionsPage::COptionsPage(const QString& name, const QString& title)
    : m_pageForm(new QFormLayout(this))
    , m_form(m_pageForm)
{
    setObjectName(name);
    setWindowTitle(title);
}

void COptionsPage::Load(const COptionsInfo& options)
{
    // The accessors need options that can be written to, hence the copy; changes to it are
    // dropped.
    COptionsInfo copy = options;
    for (const Binding& binding : m_bindings)
        binding.load(copy);
}

bool COptionsPage::Store(COptionsInfo& options)
{
    // Stops at the first control that fails: if the second of three is invalid, the first is
    // already stored and the third is not looked at.
    return std::ranges::all_of(m_bindings, [&](const Binding& binding) { return binding.store(options); });
}

void COptionsPage::Bind(std::function<void(COptionsInfo&)> load, std::function<bool(COptionsInfo&)> store)
{
    m_bindings.push_back({std::move(load), std::move(store)});
}

void COptionsPage::BeginGroup(const QString& title)
{
    auto* group = new QGroupBox(title);
    m_pageForm->addRow(group);
    // Rows added from here on go into this group, until the next call starts another one on the
    // page.
    m_form = new QFormLayout(group);
}

void COptionsPage::AddRow(const QString& label, QWidget* control, QWidget* beside)
{
    auto* caption = new QLabel(label);
    auto* row = new QHBoxLayout;
    row->addWidget(control, 1);
    row->addWidget(beside);
    row->addStretch();
    m_form->addRow(caption, row);
    caption->setBuddy(control);
}

void COptionsPage::AddCheck(const QString& name, const QString& text, Field<bool> field)
{
    m_form->addRow(MakeCheck(name, text, std::move(field)));
}

void COptionsPage::AddInt(const QString& name, const QString& label, Field<int> field, Limits<int> limits,
                          const QString& unit)
{
    QLineEdit* edit = MakeNumberEdit(name);
    AddRow(label, edit, new QLabel(unit));
    // The lambdas capture by copy, because they run long after this method's parameters are gone.
    Bind([=](COptionsInfo& options) { edit->setText(QString::number(field(options))); },
         [=](COptionsInfo& options) {
             return StoreIfValid(ValidateInt(*edit, limits.min, limits.max), field(options));
         });
}

void COptionsPage::AddReal(const QString& name, const QString& label, Field<double> field,
                           Limits<double> limits)
{
    QLineEdit* edit = MakeNumberEdit(name);
    AcceptDecimalPoint(*edit);
    m_form->addRow(label, edit);
    Bind(
        [=](COptionsInfo& options) {
            // The fewest digits that read back as the same number, so 0.1 appears as 0.1 with no
            // rounding digits after it.
            edit->setText(QString::number(field(options), 'g', QLocale::FloatingPointShortest));
        },
        [=](COptionsInfo& options) {
            return StoreIfValid(ValidateReal(*edit, limits.min, limits.max), field(options));
        });
}

void COptionsPage::AddAutoInt(const QString& name, const QString& label, AutoInt number)
{
    QLineEdit* edit = MakeNumberEdit(name);
    // The check box must be bound before the number. If loading toggles it, the signal first shows
    // the proposal, say 4; the number's own binding then replaces that with the stored value, say
    // 6.
    QCheckBox* check = MakeCheck(name + "Auto", number.checkText, number.isAuto);
    AddRow(label, edit, check);

    const auto show = [=](bool isAuto, int manualValue) {
        const int value = isAuto ? number.autoValue : manualValue;
        // A value outside the limits, such as an autoValue of 0 with limits 1 to 64, shows as
        // blank.
        edit->setText(number.limits.Contains(value) ? QString::number(value) : QString());
        edit->setEnabled(!isAuto);
    };
    connect(check, &QCheckBox::toggled, this, [=](bool isAuto) { show(isAuto, number.proposal); });
    Bind([=](COptionsInfo& options) { show(number.isAuto(options), number.value(options)); },
         [=](COptionsInfo& options) {
             // The automatic value is stored without validation, since the edit may be blank then.
             return StoreIfValid(check->isChecked()
                                     ? number.autoValue
                                     : ValidateInt(*edit, number.limits.min, number.limits.max),
                                 number.value(options));
         });
}

QLineEdit* COptionsPage::MakeNumberEdit(const QString& name) const
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setFixedWidth(NumberEditDigits * fontMetrics().horizontalAdvance('0'));
    return edit;
}

QCheckBox* COptionsPage::MakeCheck(const QString& name, const QString& text, Field<bool> field)
{
    auto* check = new QCheckBox(text);
    check->setObjectName(name);
    Bind([=](COptionsInfo& options) { check->setChecked(field(options)); },
         [=](COptionsInfo& options) {
             field(options) = check->isChecked();
             return true;
         });
    return check;
}
