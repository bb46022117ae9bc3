// The static limits records of the field value leaves: range of the raw
// value, scale (10^decimals), decimals, width of the text form and the type
// code that the leaf reports. One table per family lies in
// values/data/TypeLimits.cpp; the leaves look their row up by type code.
#pragma once

#include <cstddef>

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

struct NumTypeLimits {
    LONG bSigned;  // the integer part is read as a signed number
    LONG nMin;     // raw values
    LONG nMax;
    LONG nScale;  // 10^nDecimals
    BYTE nDecimals;
    WORD nWidth;  // characters of the text form
    LONG nTypeId;
};

struct MoneyTypeLimits {
    LONG bSigned;   // a leading "-" is accepted
    LONGLONG nMin;  // raw values
    LONGLONG nMax;
    LONGLONG nScale;  // 10^nDecimals
    BYTE nDecimals;
    WORD nWidth;
    LONG nTypeId;
};

struct TextTypeLimits {
    LONG nMaxLength;  // characters
    LONG nTypeId;
};

struct DateTypeLimits {
    const CDateTime* pFirst;  // first and last valid value
    const CDateTime* pLast;
    WORD nWidth;
};

extern const NumTypeLimits g_NumTypeLimits[];
extern const std::size_t g_nNumTypeLimits;
extern const MoneyTypeLimits g_MoneyTypeLimits[];
extern const std::size_t g_nMoneyTypeLimits;
extern const TextTypeLimits g_TextTypeLimits[];
extern const std::size_t g_nTextTypeLimits;
// Dates 01.01.1900 to 31.12.2050 (width 10) and times 00:00 to 23:59 (width 5).
extern const DateTypeLimits g_DateTypeLimits;
extern const DateTypeLimits g_TimeTypeLimits;

// The row of a type code; the code must be one of the family's.
const NumTypeLimits& GetNumTypeLimits(LONG nTypeId);
const MoneyTypeLimits& GetMoneyTypeLimits(LONG nTypeId);
const TextTypeLimits& GetTextTypeLimits(LONG nTypeId);
