// The checked multiply-divide of the period data: the program's own once the
// arithmetic provides it; until then a stand-in with the same contract
// (a x b / c rounded to 10^digits, mode 0 half away from zero, 1 toward zero,
// 2 away from zero on any remainder; overflow and division by zero throw).
#pragma once

#if __has_include("db/MulDiv.h")
#include "db/MulDiv.h"
#else
#include <cstdint>
#include <limits>

inline std::int64_t MulDivRound64(std::int64_t a, std::int64_t b, std::int64_t c, int digits = 0, int mode = 0)
{
    if (a == 0)
        return 0;
    if (c == 0)
        throw "Division durch 0!";
    __int128 unit = 1;
    for (int i = 0; i < digits; ++i)
        unit *= 10;
    __int128 n = static_cast<__int128>(a) * b;
    __int128 d = static_cast<__int128>(c) * unit;
    __int128 q = n / d, r = n % d;
    bool neg = (n < 0) != (d < 0);
    __int128 ar = r < 0 ? -r : r, ad = d < 0 ? -d : d;
    if (ar != 0 && ((mode == 0 && 2 * ar >= ad) || mode == 2))
        q += neg ? -1 : 1;
    q *= unit;
    if (q > std::numeric_limits<std::int64_t>::max() || q < std::numeric_limits<std::int64_t>::min())
        throw "Überlauf bei Berechnung!";
    return static_cast<std::int64_t>(q);
}
#endif
