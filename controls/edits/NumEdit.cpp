/*
 * Keeps one finite number and converts it to text and back. What the user types goes from Commit
 * through ReadText to Store, which applies the range, whereas SetValNotify takes the program's
 * values without it. UpdateText writes the value into the box, and Notify tells the slider, the
 * owner or both. Subclasses change the notation by overriding StrToVal and ValToStr.
 */
#include "controls/edits/NumEdit.h"

#include "platform/Text.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

/// The character that a key would put into the text, if it is that kind of key.
std::optional<QChar> TypedChar(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty() || !text[0].isPrint() || event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    return text[0];
}

// Dropping a decimal comma would turn 1,5 into 15.
bool TypeDecimalPoint(QLineEdit& field, const QKeyEvent& event)
{
    // Where the language itself uses a point, the key is left to the field's normal handling.
    if (event.text() != field.locale().decimalPoint() || event.text() == u"." || field.isReadOnly() ||
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    field.insert(QStringLiteral("."));
    return true;
}

// Returning true swallows the key, so the comma does not go in as well. The cast relies on the
// filter being installed on a QLineEdit only.
class CDecimalPointFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress &&
               TypeDecimalPoint(static_cast<QLineEdit&>(*watched), static_cast<QKeyEvent&>(*event));
    }
};

}  // namespace

void AcceptDecimalPoint(QLineEdit& field)
{
    field.installEventFilter(new CDecimalPointFilter(&field));
}

double ReadLeadingNumber(const QString& text)
{
    // strtod takes its decimal point from the current locale, so this must be in place before the
    // call.
    const CClassicLocale classic;
    const double number = std::strtod(text.toUtf8().constData(), nullptr);
    // strtod also reads "nan" and "inf". Infinity is passed on, for Store to limit or refuse.
    return std::isnan(number) ? 0 : number;
}

CNumEdit::CNumEdit(QWidget* parent)
    : QLineEdit(QStringLiteral("0"), parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int CNumEdit::GetIntVal() const
{
    return int(std::lround(std::clamp<double>(m_value, INT_MIN, INT_MAX)));
}

void CNumEdit::SetVal(double value)
{
    SetValNotify(value, NotifyMask::Buddy);
}

void CNumEdit::SetValNotify(double value, NotifyMask mask)
{
    if (std::isfinite(value))
        m_value = value;
    // Done for a refused value too, which puts the old number back over whatever was typed.
    UpdateText();
    Notify(mask);
}

void CNumEdit::Notify(NotifyMask mask)
{
    // The slider hears first, so it is already in step when the owner's handler runs.
    if (mask != NotifyMask::Parent)
        emit BuddyChanged(m_value);
    if (mask != NotifyMask::Buddy)
        emit Changed(m_value);
}

void CNumEdit::AddDelta(double delta)
{
    // A typed but uncommitted 7 with a delta of 1 gives 8. The setText in UpdateText then clears
    // the modified flag, so leaving the box does not report the change again.
    Store(StrToVal(text()) + delta);
    UpdateText();
    Notify(NotifyMask::Both);
}

void CNumEdit::Commit()
{
    if (!isModified())
        return;
    // Cleared before anyone is told: Enter commits and then moves the focus away, and the
    // focusOutEvent that follows must find nothing left to do.
    setModified(false);
    const bool stored = ReadText();
    // Without a range, a good text stays as typed, so digits beyond the display precision are not
    // cut off before the user's eyes.
    if (m_range || !stored)
        UpdateText();
    if (stored)
        Notify(NotifyMask::Both);
}

void CNumEdit::SetRange(double minimum, double maximum)
{
    // std::clamp needs a maximum that is not below the minimum. The present value is not touched.
    m_range = Range{minimum, std::max(minimum, maximum)};
}

void CNumEdit::SetScale(double scale)
{
    m_scale = scale;
    UpdateText();
}

void CNumEdit::SetLogBase(double base)
{
    m_logBase = base;
    UpdateText();
}

void CNumEdit::SetPrecision(int digits)
{
    m_precision = digits;
    UpdateText();
}

void CNumEdit::SetIntegerOnly(bool on)
{
    m_integerOnly = on;
}

void CNumEdit::SetWidthInDigits(int digits)
{
    m_widthInDigits = digits;
    updateGeometry();
}

void CNumEdit::UpdateText()
{
    setText(ValToStr(m_value));
    if (!hasFocus())
        setCursorPosition(0);  // A long number shows its leading digits.
}

bool CNumEdit::ReadText()
{
    return Store(StrToVal(text()));
}

QSize CNumEdit::sizeHint() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int digitsAndCaret = fontMetrics().horizontalAdvance(QString(m_widthInDigits + 1, u'0'));
    // The margins count because CNumSpin reserves the room for its arrows there.
    const QSize contents = QSize(digitsAndCaret, 0).grownBy(textMargins());
    return {style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this).width(),
            QLineEdit::sizeHint().height()};
}

double CNumEdit::StrToVal(const QString& text) const
{
    const double number = ReadLeadingNumber(text) * m_scale;
    // With base 2, the text 8 gives 3. Negative numbers count as 0, whose logarithm is infinite
    // rather than NaN, so that Store can still limit it to the range.
    return m_logBase == 0 ? number : std::log(std::max(number, 0.0)) / std::log(m_logBase);
}

QString CNumEdit::ValToStr(double value) const
{
    const double number = (m_logBase == 0 ? value : std::pow(m_logBase, value)) / m_scale;
    // A scale of 0.01 shows 0.5 as 50, and StrToVal multiplies it back. The shortest form has six
    // significant digits.
    return m_precision < 0 ? FormatText("%g", number) : FormatText("%.*f", m_precision, number);
}

bool CNumEdit::IsValidChar(QChar character) const
{
    if (character == u'.' || character == u'e')
        return !m_integerOnly;
    return character == u'-' || (character >= u'0' && character <= u'9');
}

void CNumEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Commit();
        if (parentWidget())
            parentWidget()->setFocus();
        event->ignore();  // On to the dialog's default button.
        return;
    }

    const auto typed = TypedChar(*event);
    // Keys that type nothing, such as arrows and shortcuts, go straight to QLineEdit. A refused
    // character gets a second chance as the decimal point of the user's language, unless the box
    // takes no point.
    if (!typed || IsValidChar(*typed))
        QLineEdit::keyPressEvent(event);
    else if (IsValidChar(u'.'))
        TypeDecimalPoint(*this, *event);
}

void CNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu takes the focus only for a while, and editing goes on after it.
    if (event->reason() != Qt::PopupFocusReason)
        Commit();
}

bool CNumEdit::Store(double value)
{
    // Limited before the check, so 1e999 becomes 10 in a range of 0 to 10 but is refused without a
    // range. NaN passes through clamp and is refused below.
    if (m_range)
        value = std::clamp(value, m_range->minimum, m_range->maximum);
    if (!std::isfinite(value))
        return false;
    m_value = value;
    return true;
}
