/*
 * Multiplies in 64 bits, where the product of two ints fits, then corrects the truncated quotient
 * to the nearest integer.
 */
#include "platform/locale/MulDiv.h"

#include <cstdint>
#include <limits>

int MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    if (nDenominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(nNumber) * nNumerator;
    std::int64_t quotient = product / nDenominator;
    const std::int64_t remainder = product % nDenominator;
    // Halves away from zero: compare twice the remainder with the divisor.
    const std::int64_t twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    // Widened before negating, because the smallest int has no positive counterpart.
    const std::int64_t divisor = nDenominator < 0 ? -static_cast<std::int64_t>(nDenominator) : nDenominator;
    // -7 * 1 / 2 truncates to -3 with remainder -1; 2 >= 2 moves it to -4.
    if (twice >= divisor)
        quotient += (product < 0) == (nDenominator < 0) ? 1 : -1;
    if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(quotient);
}
