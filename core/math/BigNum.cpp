/*
 * Wraps GMP's mpf_t so that each object owns one initialised number from its constructor to
 * mpf_clear. Arithmetic goes through Apply, which gives the result the left operand's precision.
 * Text comes in through Scan, which checks the exponent both before and after GMP parses, and goes
 * out through Format or, with every digit, through GetDigits. Archives use the same text routes.
 */
#include "core/math/BigNum.h"

#include "platform/Archive.h"
#include "platform/Text.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace {

// A double has 53 significant bits, so it converts without loss at this precision.
constexpr unsigned DoublePrecision = 64;
/// Room for a sign, a point, an exponent of up to 19 digits and the terminator.
constexpr int FormatOverhead = 24;

/// GMP would not read a text with a longer exponent safely, so it is not shown one.
bool HasHugeExponent(const QString& text)
{
    static const QString largest = QString::number(CBigNum::MaxExponent);
    static const QRegularExpression exponent("[eEpP][-+]?0*([1-9][0-9]*)");
    for (auto matches = exponent.globalMatch(text); matches.hasNext();) {
        // The exponent may be too long for an integer type, so it is compared as text: more digits
        // means larger, and at equal length text order is numerical order. E5500000000000000001
        // has 19 digits like the limit and exceeds it in the last.
        const QStringView digits = matches.next().capturedView(1);
        if (digits.size() > largest.size() || (digits.size() == largest.size() && digits > largest))
            return true;
    }
    return false;
}

enum class Scanned { Number, None, OutOfRange };

/// Reads into the number, which is left as it is unless a number in range is read.
Scanned Scan(const char* format, const QString& text, CBigNum& number)
{
    if (HasHugeExponent(text))
        return Scanned::OutOfRange;
    const CClassicLocale locale;
    // Parsing into a second number of the same precision keeps the caller's value intact on
    // failure.
    CBigNum scanned(0.0, number.GetPrecision());
    if (gmp_sscanf(text.toUtf8().constData(), format, scanned.Get()) != 1)
        return Scanned::None;
    // Digits before the point can still lift a number past the limit: 10E5500000000000000000
    // passes the text check, but its exponent is one too large.
    if (!scanned.IsInRange())
        return Scanned::OutOfRange;
    number = scanned;
    return Scanned::Number;
}

}  // namespace

CBigNum::CBigNum()
{
    mpf_init(m_value);
}

CBigNum::CBigNum(double value, unsigned precision)
{
    mpf_init2(m_value, precision);
    mpf_set_d(m_value, value);
}

CBigNum::CBigNum(const CBigNum& value, unsigned precision)
{
    mpf_init2(m_value, precision);
    mpf_set(m_value, value.m_value);
}

CBigNum::CBigNum(const CBigNum& other)
    : CBigNum(other, other.GetPrecision())
{
}

CBigNum::~CBigNum()
{
    mpf_clear(m_value);
}

CBigNum& CBigNum::operator=(const CBigNum& other)
{
    mpf_set(m_value, other.m_value);
    return *this;
}

CBigNum& CBigNum::operator=(double value)
{
    mpf_set_d(m_value, value);
    return *this;
}

unsigned CBigNum::GetDefaultPrecision()
{
    return static_cast<unsigned>(mpf_get_default_prec());
}

void CBigNum::SetDefaultPrecision(unsigned bits)
{
    mpf_set_default_prec(bits);
}

unsigned CBigNum::GetPrecision() const
{
    return static_cast<unsigned>(mpf_get_prec(m_value));
}

void CBigNum::SetPrecision(unsigned bits)
{
    mpf_set_prec(m_value, bits);
}

// Operand is deduced from the GMP function alone, because type_identity_t takes the second
// argument out of deduction. The argument then converts: an mpf_t to a pointer, an unsigned to
// unsigned long.
template <class Operand>
CBigNum CBigNum::Apply(void (*operation)(mpf_ptr, mpf_srcptr, Operand),
                       std::type_identity_t<Operand> operand) const
{
    CBigNum result(0.0, GetPrecision());
    operation(result.m_value, m_value, operand);
    return result;
}

CBigNum CBigNum::operator+(const CBigNum& other) const
{
    return Apply(mpf_add, other.m_value);
}

CBigNum CBigNum::operator-(const CBigNum& other) const
{
    return Apply(mpf_sub, other.m_value);
}

CBigNum CBigNum::operator*(const CBigNum& other) const
{
    return Apply(mpf_mul, other.m_value);
}

CBigNum CBigNum::operator/(const CBigNum& other) const
{
    return Apply(mpf_div, other.m_value);
}

CBigNum CBigNum::operator+(double value) const
{
    return *this + CBigNum(value, DoublePrecision);
}

CBigNum CBigNum::operator*(double value) const
{
    return *this * CBigNum(value, DoublePrecision);
}

CBigNum CBigNum::operator-(unsigned value) const
{
    return Apply(mpf_sub_ui, value);
}

CBigNum CBigNum::operator*(unsigned value) const
{
    return Apply(mpf_mul_ui, value);
}

CBigNum CBigNum::operator/(unsigned value) const
{
    return Apply(mpf_div_ui, value);
}

bool CBigNum::FromString(const QString& text)
{
    return ScanString("%Ff", text);
}

bool CBigNum::ScanString(const char* format, const QString& text)
{
    return Scan(format, text, *this) == Scanned::Number;
}

double CBigNum::ToDouble() const
{
    // GMP works out the exponent in bits in a long, which overflows for decimal exponents beyond about
    // 2.8E18; a double ends long before that.
    constexpr mp_exp_t DoubleLimbs = 1024 / GMP_NUMB_BITS;
    // The exponent counts limbs. With 64-bit limbs, an exponent above 16 means a magnitude of at
    // least 2^1024, past the largest double, and one below -16 means less than 2^-1088, under the
    // smallest. Zero has exponent 0 and goes on to mpf_get_d.
    if (m_value->_mp_exp > DoubleLimbs)
        return mpf_sgn(m_value) * HUGE_VAL;
    if (m_value->_mp_exp < -DoubleLimbs)
        return mpf_sgn(m_value) < 0 ? -0.0 : 0.0;
    return mpf_get_d(m_value);
}

bool CBigNum::IsInRange(int64_t maxExponent) const
{
    if (mpf_sgn(m_value) == 0)
        return true;
    // The value is a fraction of at least one limb's worth times a power of two that counts whole limbs, so
    // the limbs tell its decimal exponent to about twenty; only near the edge are the digits worked out.
    constexpr double Slack = 1e6;
    // A 64-bit limb is worth about 19.3 decimal digits, so this needs no conversion to text. The
    // slack also covers the rounding of doubles, which lie 1024 apart near 5.5E18.
    const double estimate = static_cast<double>(m_value->_mp_exp) * GMP_NUMB_BITS * std::log10(2.0);
    if (std::abs(estimate) < static_cast<double>(maxExponent) - Slack)
        return true;
    if (std::abs(estimate) > static_cast<double>(maxExponent) + Slack)
        return false;
    mp_exp_t exponent = 0;
    GetDigits(exponent);
    // GetDigits puts the point before the first digit, ToSciString after it, hence the 1: 1250 has
    // the digits 125 and exponent 4, and is written with E+3.
    return std::abs(exponent - 1) <= maxExponent;
}

void CBigNum::Format(const char* format, int digits, QString& text) const
{
    const CClassicLocale locale;
    // For "%.*FG" the overhead covers sign, point, E with its sign, 19 exponent digits and
    // terminator: 1 + 1 + 2 + 19 + 1 = 24.
    QByteArray buffer(digits + FormatOverhead, '\0');
    gmp_snprintf(buffer.data(), buffer.size(), format, digits, m_value);
    text = QString::fromLatin1(buffer.constData());
}

void CBigNum::GetString(int digits, QString& text) const
{
    Format("%.*FG", digits, text);
}

QString CBigNum::ToString(int digits) const
{
    QString text;
    GetString(digits, text);
    return text;
}

QString CBigNum::ToSciString() const
{
    if (mpf_sgn(m_value) == 0)
        return "0E+0";

    mp_exp_t exponent = 0;
    QString text = GetDigits(exponent);
    const qsizetype point = text.startsWith('-') ? 2 : 1;
    if (point < text.size())
        text.insert(point, '.');
    return text + FormatText("E%+ld", exponent - 1);
}

QString CBigNum::GetDigits(mp_exp_t& exponent) const
{
    char* digits = mpf_get_str(nullptr, &exponent, 10, 0, m_value);
    QString text = QString::fromLatin1(digits);
    void (*release)(void*, size_t) = nullptr;
    mp_get_memory_functions(nullptr, nullptr, &release);
    // GMP allocated the text, so it goes back through GMP's own release function, which wants the
    // full size, terminator included.
    release(digits, std::strlen(digits) + 1);
    return text;
}

void CBigNum::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        archive << ToSciString();
    else
        archive.Check(Scan("%Ff", archive.Read<QString>(), *this) != Scanned::OutOfRange);
}
