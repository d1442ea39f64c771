#pragma once

#include <QString>

#include <gmp.h>

#include <compare>
#include <cstdint>
#include <type_traits>

class CArchive;

/// A binary floating-point number of any precision. The precision belongs to the object: a copy takes its
/// source's, a result its left operand's, and assignment rounds to the destination's.
/// Divisors must not be zero, and doubles must be finite. Texts use the point in every locale.
/// Any thread may work on numbers of its own, but the default precision is the UI thread's alone.
class CBigNum {
public:
    /// The largest decimal exponent that a number may have, either way. GMP reads exponents up to about
    /// 5.55E18, lets a larger one wrap around without a word or ends the process for want of memory, so the
    /// text forms keep to this, and so does every number that is read from them.
    static constexpr int64_t MaxExponent = 5'500'000'000'000'000'000;

    CBigNum();  ///< Zero, at the default precision.
    CBigNum(double value, unsigned precision);
    CBigNum(const CBigNum& value, unsigned precision);
    CBigNum(const CBigNum& other);
    ~CBigNum();
    CBigNum& operator=(const CBigNum& other);
    CBigNum& operator=(double value);

    static unsigned GetDefaultPrecision();
    static void SetDefaultPrecision(unsigned bits);
    unsigned GetPrecision() const;  ///< In bits, rounded up to whole limbs.
    void SetPrecision(unsigned bits);

    CBigNum operator+(const CBigNum& other) const;
    CBigNum operator-(const CBigNum& other) const;
    CBigNum operator*(const CBigNum& other) const;
    CBigNum operator/(const CBigNum& other) const;
    CBigNum operator+(double value) const;
    CBigNum operator*(double value) const;
    CBigNum operator-(unsigned value) const;
    CBigNum operator*(unsigned value) const;
    CBigNum operator/(unsigned value) const;

    bool operator==(const CBigNum& other) const { return mpf_cmp(m_value, other.m_value) == 0; }
    std::strong_ordering operator<=>(const CBigNum& other) const
    {
        return mpf_cmp(m_value, other.m_value) <=> 0;
    }
    bool operator==(double value) const { return mpf_cmp_d(m_value, value) == 0; }
    std::strong_ordering operator<=>(double value) const { return mpf_cmp_d(m_value, value) <=> 0; }

    /// Rounds towards zero; infinite beyond the range of doubles, and 0 below it.
    double ToDouble() const;
    /// Whether the exponent of ToSciString lies within the limit either way; within MaxExponent the text
    /// reads back.
    bool IsInRange(int64_t maxExponent = MaxExponent) const;
    /// For loops that cannot afford the operators' temporaries.
    mpf_ptr Get() { return m_value; }
    mpf_srcptr Get() const { return m_value; }

    /// Reads the number at the start of the text. False, with the value unchanged, when there is none or
    /// it is out of range.
    bool FromString(const QString& text);
    /// The same, with a format that holds one "%Ff".
    bool ScanString(const char* format, const QString& text);

    /// The format takes the digit count and the number, as "%.*FG" does.
    void Format(const char* format, int digits, QString& text) const;
    void GetString(int digits, QString& text) const;  ///< That many significant digits at most.
    QString ToString(int digits) const;
    QString ToSciString() const;  ///< Every digit, as in "-1.25E+3".

    /// Loading keeps the precision, ignores a text that is no number, and refuses a number out of range.
    void Serialize(CArchive& archive);

private:
    /// With d significant digits, the value is 0.d times 10 to this power. Empty for 0.
    QString GetDigits(mp_exp_t& exponent) const;

    template <class Operand>
    CBigNum Apply(void (*operation)(mpf_ptr, mpf_srcptr, Operand),
                  std::type_identity_t<Operand> operand) const;

    mpf_t m_value;
};
