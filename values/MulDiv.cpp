/*
 * Scales integers by a ratio and rounds the result, in a 64-bit and a 32-bit family. The 64-bit
 * rounding, percent and currency forms all lead to MulDivRound64, which checks the product before
 * forming it and rounds by the remainder. The 32-bit forms rest on the platform's MulDiv, whose
 * error answer -1 has to be told from a true -1. No state is kept between calls; errors travel as
 * CCalcError, which the NoThrow forms turn into 0.
 */
#include "values/MulDiv.h"

#include <cstdint>
#include <limits>

#include "platform/locale/MulDiv.h"

namespace {

using U64 = std::uint64_t;

constexpr U64 kMax64 = static_cast<U64>(std::numeric_limits<LONGLONG>::max());

// Subtracting in unsigned arithmetic gives 2^63 for the smallest value, where a signed negation
// would overflow.
U64 Magnitude(LONGLONG v)
{
    return v < 0 ? U64(0) - static_cast<U64>(v) : static_cast<U64>(v);
}

// 10^digits, or overflow when it leaves the 64-bit range.
LONGLONG Unit64(BYTE digits)
{
    LONGLONG unit = 1;
    for (BYTE i = 0; i < digits; ++i) {
        // Tested before multiplying, so digits up to 18 pass and 19 throws.
        if (unit > std::numeric_limits<LONGLONG>::max() / 10)
            throw CCalcError(g_szOverflow);
        unit *= 10;
    }
    return unit;
}

LONGLONG CheckedMul64(LONGLONG a, LONGLONG b)
{
    LONGLONG r;
    if (__builtin_mul_overflow(a, b, &r))
        throw CCalcError(g_szOverflow);
    return r;
}

int Unit32(BYTE digits)
{
    int unit = 1;
    for (BYTE i = 0; i < digits; ++i) {
        // Here the last unit that fits is 10^9, so 10 digits throw.
        if (unit > std::numeric_limits<int>::max() / 10)
            throw CCalcError(g_szOverflow);
        unit *= 10;
    }
    return unit;
}

int CheckedMul32(int a, int b)
{
    int r;
    if (__builtin_mul_overflow(a, b, &r))
        throw CCalcError(g_szOverflow);
    return r;
}

}  // namespace

LONGLONG MulDivRound64(LONGLONG value, LONGLONG numerator, LONGLONG denominator, BYTE digits, BYTE mode)
{
    if (value == 0)
        return 0;
    if (denominator == 0)
        throw CCalcError(g_szDivisionByZero);
    // Dividing the limit by the magnitude of value, which is not 0 here, tests the product without
    // forming it. A product equal to the smallest LONGLONG is refused too, so dividing by -1 below
    // cannot overflow.
    if (Magnitude(numerator) > kMax64 / Magnitude(value))
        throw CCalcError(g_szOverflow);
    const LONGLONG unit = Unit64(digits);
    const LONGLONG divisor = CheckedMul64(unit, denominator);
    const LONGLONG product = value * numerator;
    LONGLONG quotient = product / divisor;
    // Taken from the signs of product and divisor because a quotient of 0 has lost its sign: -7
    // with digits 1 leaves quotient 0 and remainder 7 of 10, and direction -1 leads to -10.
    const LONGLONG direction = (product < 0) == (divisor < 0) ? 1 : -1;
    const U64 remainder = Magnitude(product) % Magnitude(divisor);
    if (mode == ROUND_COMMERCIAL) {
        // Adding 1 before halving serves odd divisors: with 3, remainder 1 stays and 2 moves the
        // quotient; with 10, 5 already does.
        if (remainder >= (Magnitude(divisor) + 1) / 2)
            quotient += direction;
    } else if (mode == ROUND_UP) {
        if (remainder > 0)
            quotient += direction;
    }
    return CheckedMul64(quotient, unit);
}

LONGLONG Round64(LONGLONG value, BYTE digits, BYTE mode)
{
    return MulDivRound64(value, 1, 1, digits, mode);
}

LONGLONG Percent64(LONGLONG value, LONG percent)
{
    return MulDivRound64(value, percent, 10000, 0, 0);
}

LONGLONG RemovePercent64(LONGLONG value, LONG percent)
{
    // 120000 with percent 2000 is 120000 × 10000 ÷ 12000 = 100000. Widening percent first keeps
    // the sum from overflowing 32 bits.
    return MulDivRound64(value, 10000, 10000 + static_cast<LONGLONG>(percent), 0, 0);
}

LONGLONG EuroToSchilling64(LONGLONG value)
{
    return MulDivRound64(value, 137603, 10000, 0, 0);
}

LONGLONG MulDivRound64NoThrow(LONGLONG value, LONGLONG numerator, LONGLONG denominator, BYTE digits, BYTE mode)
{
    try {
        return MulDivRound64(value, numerator, denominator, digits, mode);
    } catch (const CCalcError&) {
        // The caller cannot tell this 0 from a genuine result of 0.
        return 0;
    }
}

LONGLONG Percent64NoThrow(LONGLONG value, LONG percent)
{
    try {
        return Percent64(value, percent);
    } catch (const CCalcError&) {
        return 0;
    }
}

// The smallest value has no positive counterpart and stays as it is.
LONGLONG Abs64(LONGLONG value)
{
    return static_cast<LONGLONG>(Magnitude(value));
}

int MulDivRound(int number, int numerator, int denominator, BYTE digits, BYTE mode)
{
    const int unit = Unit32(digits);
    // Commercial rounding puts the unit into the divisor so that it rounds once: 89 ÷ 2 with
    // digits 1 becomes 89 ÷ 20, giving 4 and then 40. Rounding 44.5 to 45 first would end at 50.
    const int divisor = mode == ROUND_COMMERCIAL ? CheckedMul32(denominator, unit) : denominator;
    int r = MulDiv(number, numerator, divisor);
    if (r == -1) {
        if (divisor == 0 && (number == 0 || numerator == 0))
            return 0;
        // -1 is also the platform's error answer: the same division with the
        // divisor negated tells a true -1 (it gives 1) from an error.
        const int negated = divisor == std::numeric_limits<int>::min() ? divisor : -divisor;
        if (MulDiv(number, numerator, negated) == -1)
            throw CCalcError(g_szOverflow);
    }
    if (mode != ROUND_COMMERCIAL && digits > 0) {
        // With digits 1, 41 is cut to 40 and ROUND_UP moves it on to 50; -41 goes to -40 and -50.
        const int t = unit * (r / unit);
        if (mode == ROUND_DOWN || r == t)
            return t;
        const int step = r < 0 ? -unit : unit;
        int moved;
        if (__builtin_add_overflow(t, step, &moved))
            throw CCalcError(g_szOverflow);
        return moved;
    }
    return CheckedMul32(r, unit);
}

int RoundInt(int value, BYTE digits, BYTE mode)
{
    return MulDivRound(value, 1, 1, digits, mode);
}

int PercentInt(int value, int percent)
{
    const int r = MulDiv(value, percent, 10000);
    if (r == -1 && MulDiv(value, percent, -10000) == -1)
        throw CCalcError(g_szOverflow);
    return r;
}

BYTE SumChars(const char* pszText)
{
    // The sum wraps at 256; a null or empty text gives 0.
    BYTE nSum = 0;
    for (const char* p = pszText; p && *p; ++p)
        nSum = static_cast<BYTE>(nSum + static_cast<unsigned char>(*p));
    return nSum;
}
