// Checked fixed-point arithmetic: rounding modes, overflow and division by
// zero thrown as their message texts.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "values/FormatSafe.h"
#include "values/MulDiv.h"

namespace {

constexpr LONGLONG kMax64 = std::numeric_limits<LONGLONG>::max();

// The text a checked operation throws, or "" when it returns.
template <class F>
std::string Thrown(F f)
{
    // Catches CCalcError alone; another type of exception would leave this helper and fail the
    // test.
    try {
        f();
    } catch (const CCalcError& e) {
        return e.what();
    }
    return "";
}

// Describes value * numerator / denominator, rounded to multiples of 10^digits; digits 2 therefore
// means hundreds, not decimal places.
struct RoundCase {
    LONGLONG value, numerator, denominator;
    BYTE digits, mode;
    LONGLONG expected;
};

// Commercial rounding takes halves away from zero, ROUND_UP takes any remainder away from zero and
// ROUND_DOWN cuts towards zero, so negative amounts mirror positive ones. The sign counts for the
// whole quotient: -1 * 1 / -3 is positive and rounds up to 1.
TEST(MulDivRound64, RoundsHalvesAndNegativesByMode)
{
    // clang-format off
    const RoundCase cases[] = {
        // value   num  den  digits mode  result
        {      5,    1,   2, 0, ROUND_COMMERCIAL,      3},
        {     -5,    1,   2, 0, ROUND_COMMERCIAL,     -3},
        {     -1,    1,   2, 0, ROUND_COMMERCIAL,     -1},
        {     -4,    1,  10, 0, ROUND_COMMERCIAL,      0},
        {      5,    1,   2, 0, ROUND_DOWN,            2},
        {     -5,    1,   2, 0, ROUND_DOWN,           -2},
        {      5,    1,   2, 0, ROUND_UP,              3},
        {     -5,    1,   2, 0, ROUND_UP,             -3},
        {      1,    1,   3, 0, ROUND_UP,              1},
        {     -1,    1,  -3, 0, ROUND_UP,              1},
        {      1,   -1,   3, 0, ROUND_UP,             -1},
        {  12345,    1,   1, 2, ROUND_COMMERCIAL,  12300},
        {  12350,    1,   1, 2, ROUND_COMMERCIAL,  12400},
        { -12350,    1,   1, 2, ROUND_COMMERCIAL, -12400},
        {  12301,    1,   1, 2, ROUND_UP,          12400},
        {  12399,    1,   1, 2, ROUND_DOWN,        12300},
        { -12301,    1,   1, 2, ROUND_UP,         -12400},
        { -12399,    1,   1, 2, ROUND_DOWN,       -12300},
        {100000, 2000, 10000, 0, ROUND_COMMERCIAL,  20000},
    };
    // clang-format on
    for (const RoundCase& c : cases) {
        EXPECT_EQ(MulDivRound64(c.value, c.numerator, c.denominator, c.digits, c.mode), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator << " digits " << int(c.digits) << " mode "
            << int(c.mode);
    }
    EXPECT_EQ(Round64(12345, 2, 0), 12300);
    EXPECT_EQ(Round64(12301, 2, 2), 12400);
}

TEST(MulDivRound64, PercentagesAndSchilling)
{
    // Rates are in hundredths of a percent, so 2000 is 20 % and 100000 * 2000 / 10000 = 20000.
    EXPECT_EQ(Percent64(100000, 2000), 20000);
    EXPECT_EQ(Percent64(-12345, 1000), -1235);  // -1234,5 away from zero
    // Takes a surcharge back out of an amount that includes it: 12000 is 120 % of 10000, so this
    // is not the same as subtracting 20 % of 12000.
    EXPECT_EQ(RemovePercent64(12000, 2000), 10000);
    // At the fixed rate of 13.7603 schilling per euro, 100 becomes 1376.03, rounded to 1376.
    EXPECT_EQ(EuroToSchilling64(100), 1376);
    EXPECT_EQ(EuroToSchilling64(-100), -1376);
    EXPECT_EQ(Abs64(-5), 5);
    // The smallest 64-bit value has no positive counterpart and comes back unchanged, so callers
    // can still receive a negative number.
    EXPECT_EQ(Abs64(std::numeric_limits<LONGLONG>::min()), std::numeric_limits<LONGLONG>::min());
}

TEST(MulDivRound64, ThrowsItsMessageTexts)
{
    // A value of 0 gives 0 before the denominator matters; any other value over 0 throws, as the
    // next line shows.
    EXPECT_EQ(MulDivRound64(0, 7, 0, 0, 0), 0);
    EXPECT_EQ(Thrown([] { MulDivRound64(1, 7, 0, 0, 0); }), "Division durch 0!");
    EXPECT_EQ(Thrown([] { MulDivRound64(LONGLONG(1) << 62, 4, 1, 0, 0); }), "Überlauf bei Berechnung!");
    // The smallest value is refused even for * 1 / 1, while the largest one below passes.
    EXPECT_EQ(Thrown([] { MulDivRound64(std::numeric_limits<LONGLONG>::min(), 1, 1, 0, 0); }),
              "Überlauf bei Berechnung!");
    EXPECT_EQ(MulDivRound64(kMax64, 1, 1, 0, 0), kMax64);
    // The forms that do not throw answer errors with 0, which a caller cannot tell from a true
    // result of 0.
    EXPECT_EQ(MulDivRound64NoThrow(1, 7, 0), 0);
    EXPECT_EQ(MulDivRound64NoThrow(LONGLONG(1) << 62, 4, 1), 0);
    EXPECT_EQ(Percent64NoThrow(kMax64, 20000), 0);
    EXPECT_EQ(Percent64NoThrow(100000, 2000), 20000);
}

// The unit 10^digits multiplies the denominator and the quotient; either
// product leaving the 64-bit range is an overflow, not a wrong amount.
TEST(MulDivRound64, ProductsWithTheUnitAreChecked)
{
    EXPECT_EQ(Thrown([] { MulDivRound64(1, 1, kMax64 / 10, 2, 0); }), "Überlauf bei Berechnung!");
    // Rounding up to tens would turn the final digits 806 into 810, just above the limit ending in
    // 807.
    EXPECT_EQ(Thrown([] { MulDivRound64(kMax64 - 1, 1, 1, 1, ROUND_UP); }), "Überlauf bei Berechnung!");
    // 10^19 no longer fits into 64 signed bits but 10^18 does; there 5 is far below half a unit
    // and becomes 0.
    EXPECT_EQ(Thrown([] { MulDivRound64(5, 1, 1, 19, 0); }), "Überlauf bei Berechnung!");
    EXPECT_EQ(MulDivRound64(5, 1, 1, 18, 0), 0);
    // The limit less 7 ends in 800 and is already a multiple of ten, so it stays unchanged.
    EXPECT_EQ(MulDivRound64(kMax64 - 7, 1, 1, 1, ROUND_DOWN), kMax64 - 7 - 0);
}

TEST(MulDivRound, ThirtyTwoBitFormRoundsThroughThePlatform)
{
    // The quotient is already rounded to the nearest whole number before mode 1 takes effect: 3.5
    // gives 4, and 1299 / 10 in tens gives 130 further down, not 120.
    EXPECT_EQ(MulDivRound(7, 1, 2, 0, 1), 4);
    EXPECT_EQ(MulDivRound(1234, 1, 1, 2, 1), 1200);
    EXPECT_EQ(MulDivRound(1234, 1, 1, 2, 2), 1300);
    EXPECT_EQ(MulDivRound(-1234, 1, 1, 2, 2), -1300);
    EXPECT_EQ(MulDivRound(1299, 1, 10, 1, 1), 130);
    EXPECT_EQ(MulDivRound(1250, 1, 1, 2, 0), 1300);
    EXPECT_EQ(MulDivRound(-1250, 1, 1, 2, 0), -1300);
    // The platform's MulDiv also returns -1 for failure, so a real -1 must be told apart from it.
    EXPECT_EQ(MulDivRound(-1, 1, 1, 0, 0), -1);  // a true -1, not an error
    EXPECT_EQ(MulDivRound(0, 5, 0, 0, 0), 0);
    // Division by zero carries the overflow text here, unlike in the 64-bit form.
    EXPECT_EQ(Thrown([] { MulDivRound(1, 1, 0, 0, 0); }), "Überlauf bei Berechnung!");
    EXPECT_EQ(Thrown([] { MulDivRound(2000000000, 2, 1, 0, 0); }), "Überlauf bei Berechnung!");
    EXPECT_EQ(RoundInt(1249, 2, 0), 1200);
    EXPECT_EQ(PercentInt(12345, 1000), 1235);
    EXPECT_EQ(PercentInt(-12345, 1000), -1235);
    EXPECT_EQ(Thrown([] { PercentInt(2000000000, 2000000000); }), "Überlauf bei Berechnung!");
}

TEST(MulDivRound, ProductsWithTheUnitAreChecked)
{
    // denominator × unit and the rounded quotient × unit
    EXPECT_EQ(Thrown([] { MulDivRound(5, 1, 300000000, 1, 0); }), "Überlauf bei Berechnung!");
    // Here the quotient fits, but rounding it up to hundreds would give 2147483700, which is too
    // large.
    EXPECT_EQ(Thrown([] { MulDivRound(2147483647, 1, 1, 2, ROUND_UP); }), "Überlauf bei Berechnung!");
    EXPECT_EQ(Thrown([] { MulDivRound(5, 1, 1, 10, 0); }), "Überlauf bei Berechnung!");
}

TEST(SumChars, WrapsAtOneByte)
{
    // 97 + 98 + 99 = 294, and one byte keeps 294 - 256 = 38.
    EXPECT_EQ(SumChars("abc"), 38);
    EXPECT_EQ(SumChars(""), 0);
}

TEST(FormatSafe, FormatsLikePrintf)
{
    EXPECT_EQ(FormatSafe("%lu Dienstnehmer", 3ul), "3 Dienstnehmer");
    EXPECT_EQ(FormatSafe("%s/%d", "Jän", 2024), "Jän/2024");
}

}  // namespace
