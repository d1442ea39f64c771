/*
 * Checks big numbers through their text, archive, double and arithmetic interfaces. Tables pair
 * input text with expected results, and one number that holds 7 goes through a run of bad inputs
 * that must not change it. The last test mixes 64 and 512 bits to show which operand sets the
 * precision of a result.
 */
#include "core/math/BigNum.h"

#include "core/math/BigRect.h"
#include "platform/Archive.h"
#include "tests/support/Support.h"

#include <cmath>

namespace {

// Stores the text as a plain string and lets Serialize read it, so that even text no number would
// write can be tried.
void Load(CBigNum& number, const QString& text)
{
    const QByteArray bytes = CArchive::StoreBytes([&](CArchive& archive) { archive << text; });
    CArchive::LoadBytes(bytes, "number", [&](CArchive& archive) { number.Serialize(archive); });
}

TEST(BigNum, TextsUseThePointInEveryLocale)
{
    const CDecimalComma german;
    const struct {
        const char* input;
        const char* scientific;
        const char* sixDigits;
    } cases[] = {
        {"0", "0E+0", "0"},
        {"-3", "-3E+0", "-3"},
        {"  1.5", "1.5E+0", "1.5"},
        {"-0.25xyz", "-2.5E-1", "-0.25"},
        {"1234.56789", "1.23456789E+3", "1234.57"},
        {"1.00000000000000000000000000000000000007e400", "1.00000000000000000000000000000000000007E+400",
         "1E+400"},
        {"-1.234567e-999999999", "-1.234567E-999999999", "-1.23457E-999999999"},
        {"1.8e1000000000", "1.8E+1000000000", "1.8E+1000000000"},
        {"-1e-5000000000000000000", "-1E-5000000000000000000", "-1E-5000000000000000000"},
        {"12.5E+5499999999999999999", "1.25E+5500000000000000000", "1.25E+5500000000000000000"},
    };
    for (const auto& [input, scientific, sixDigits] : cases) {
        CBigNum number(7, 256);
        ASSERT_TRUE(number.FromString(input)) << input;
        EXPECT_EQ(number.ToSciString(), scientific);
        EXPECT_EQ(number.ToString(6), sixDigits);
    }
}

TEST(BigNum, BadTextChangesNothing)
{
    CBigNum number(7, 256);
    // The limit applies to the normalized value: 10E+5500000000000000000 is
    // 1E+5500000000000000001, one too high. 18446744073709551617 is 2^64 + 1, which would pass for
    // 1 if it wrapped around in 64 bits.
    for (const char* text : {"", "abc", "-", "nan", "inf", "1e5500000000000000001", "1e18446744073709551617",
                             "1e99999999999999999999", "0x1p-99999999999999999999", "10E+5500000000000000000",
                             "0.1e-5500000000000000000"})
        EXPECT_FALSE(number.FromString(text)) << text;
    EXPECT_FALSE(number.ScanString("X %Ff", "Y\t2"));
    // Archive text that is no number is passed over without an exception, while an exponent out of
    // range throws.
    Load(number, "abc");
    for (const char* text : {"1E+9223372036854775807", "-10E+5500000000000000000"})
        EXPECT_THROW(Load(number, text), CArchiveException) << text;
    EXPECT_EQ(number, 7);

    EXPECT_TRUE(number.ScanString("X %Ff", "X\t2.5"));
    // An octal escape ends after three digits, so this is a length byte of 6 and then the six
    // characters 2.5E+0.
    EXPECT_EQ(CArchive::StoreBytes([&](CArchive& archive) { number.Serialize(archive); }), "\0062.5E+0");
    Load(number, "-1.25E+2");
    EXPECT_EQ(number, -125);
}

TEST(BigNum, DoublesOfTheHugestAndTiniestNumbersAreInfiniteAndZero)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1e308", 1e308},
        {"-1e309", -HUGE_VAL},
        {"2E+2777000000000000000", HUGE_VAL},
        {"-9.99E+5500000000000000000", -HUGE_VAL},
        {"5e-324", 5e-324},
        {"1e-400", 0},
        {"1E-2777000000000000000", 0},
        {"-1E-5500000000000000000", 0},
    };
    for (const auto& [text, value] : cases) {
        CBigNum number(0.0, 256);
        ASSERT_TRUE(number.FromString(text)) << text;
        EXPECT_DOUBLE_EQ(number.ToDouble(), value) << text;
    }
}

TEST(BigNum, PrecisionBelongsToTheLeftOperand)
{
    const CBigNum coarse(1, 64);
    const CBigNum fine(1, 512);
    const CBigNum tiny(0x1p-400, 64);
    EXPECT_EQ((coarse + fine).GetPrecision(), 64u);
    // 512 bits hold 1 + 2^-400 exactly; with 64 bits, as in the next line, the tiny part is lost.
    EXPECT_EQ(fine + tiny - fine, tiny);
    EXPECT_EQ(coarse + tiny - coarse, 0);
    EXPECT_EQ(CBigNum(fine).GetPrecision(), 512u);

    CBigNum target = coarse;
    // Assignment rounds to the precision that the target already has, which leaves 1.
    target = fine + tiny;
    EXPECT_EQ(target.GetPrecision(), 64u);
    EXPECT_EQ(target, 1);

    // 1.5 * 6 - 1 is 8, a quarter of that is 2, and 2 * 0.25 is 0.5.
    EXPECT_EQ((((fine + 0.5) * 6u - 1u) / 4u * 0.25).ToDouble(), 0.5);
    const CBigPoint size = CBigRect{fine, coarse, fine * 4u, coarse * 7u}.Size() / CBigNum(2, 64);
    EXPECT_EQ(size.x, 1.5);
    EXPECT_EQ(size.y, 3);
    EXPECT_EQ(size.x.GetPrecision(), 512u);
}

}  // namespace
