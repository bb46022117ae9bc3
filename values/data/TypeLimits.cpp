// Limits of the field value leaves, in type-code order within each family.
#include "values/TypeLimits.h"

#include <iterator>

#include "values/Type.h"

// Minimum and maximum are raw values, and scale must equal 10 to the power of dec. CPercent's
// 10000 at scale 100 is thus 100,00, and CUDec50t1's 500000 at scale 10 is 50000,0. The empty
// markers of byte and short columns, 255 and 32484, lie above the maxima of their rows, but the
// long marker 1246576928 lies inside CKey's range, so being in range does not prove that a key is
// set.
const NumTypeLimits g_NumTypeLimits[] = {
    // signed  min          max         scale  dec  width  code                class
    {FALSE,             0,        200,    1,   0,    3, TYPE_BYTE},        // CByte
    {TRUE,    -2000000000, 2000000000,  100,   2,   11, TYPE_DEC},         // CDec
    {FALSE,             0, 2000000000,    1,   0,   10, TYPE_KEY},         // CKey
    {TRUE,              0, 2000000000,    1,   0,   10, TYPE_LONG},        // CLong, CLong0
    {FALSE,             0, 2000000000,  100,   2,   11, TYPE_UDEC},        // CUDec
    {FALSE,             0, 2000000000,    1,   0,   10, TYPE_ULONG},       // CULong
    {FALSE,             0,      30000,    1,   0,    6, TYPE_USHORT},      // CUShort
    {TRUE,       -1000000,    1000000,  100,   2,    9, TYPE_SDEC},        // CSDec
    {FALSE,             0,    1000000,  100,   2,    8, TYPE_USDEC},       // CUSDec
    {FALSE,             1,          9,    1,   0,    1, TYPE_BYTE1},       // CByte1
    {FALSE,             1,         99,    1,   0,    2, TYPE_BYTE2},       // CByte2
    {FALSE,             0,          5,    1,   0,    1, TYPE_BYTE05},      // CByte05
    {FALSE,             0,         30,    1,   0,    2, TYPE_BYTE030},     // CByte030
    {FALSE,             1,         30,    1,   0,    2, TYPE_BYTE30},      // CByte30
    {FALSE,             1,        200,    1,   0,    3, TYPE_BYTE200},     // CByte200
    {FALSE,             1,        500,    1,   0,    3, TYPE_USHORT500},   // CUShort500
    {FALSE,             1,        999,    1,   0,    3, TYPE_USHORT999},   // CUShort999
    {FALSE,             0,       2500,  100,   2,    5, TYPE_UDEC25},      // CUDec25
    {FALSE,             0,       9999,  100,   2,    5, TYPE_UDEC99},      // CUDec99
    {TRUE,          -2500,       2500,  100,   2,    6, TYPE_DEC25},       // CDec25
    {FALSE,             0,     500000,   10,   1,    7, TYPE_UDEC50T1},    // CUDec50t1
    {FALSE,             1,         31,    1,   0,    2, TYPE_DAY},         // CDay
    {FALSE,             1,          7,    1,   0,    1, TYPE_DAYWEEK},     // CDayWeek
    {FALSE,             0,         12,    1,   0,    2, TYPE_MONTH},       // CMonth
    {FALSE,          1900,       2050,    1,   0,    4, TYPE_YEAR},        // CYear
    {FALSE,             0,      10000,  100,   2,    6, TYPE_PERCENT},     // CPercent
    {TRUE,         -20000,      20000,  100,   2,    7, TYPE_PERCENT200},  // CPercent200
};
// Bounds the search in FindLimits, so a new row is found without a further edit.
const std::size_t g_nNumTypeLimits = std::size(g_NumTypeLimits);

// The raw limits need 64 bits. The first four rows share one raw maximum, so the largest amount
// shrinks as the scale grows: 1000000000000 for CMoney, but 100000 for CCurrency with its nine
// decimals. CUMoney250t runs from 0,01 to 250000,00.
const MoneyTypeLimits g_MoneyTypeLimits[] = {
    // signed  min                 max                scale       dec  width  code               class
    {TRUE,   -100000000000000LL, 100000000000000LL,        100LL, 2,   17, TYPE_MONEY},       // CMoney, CMoney0, CMoneyVZ
    {TRUE,   -100000000000000LL, 100000000000000LL,       1000LL, 3,   17, TYPE_MONEY3},      // CMoney3
    {FALSE,                 0LL, 100000000000000LL,        100LL, 2,   16, TYPE_UMONEY},      // CUMoney
    {FALSE,                 0LL, 100000000000000LL, 1000000000LL, 9,   16, TYPE_CURRENCY},    // CCurrency
    {FALSE,                 1LL,        25000000LL,        100LL, 2,    9, TYPE_UMONEY250T},  // CUMoney250t
};
const std::size_t g_nMoneyTypeLimits = std::size(g_MoneyTypeLimits);

// Lengths count characters, not bytes. CBaseText::GetWidth narrows them to WORD, so a length must
// not exceed 65535. CSText and CPassword are equally long but need a row each, because the lookup
// goes by code.
const TextTypeLimits g_TextTypeLimits[] = {
    // length  code            class
    {    1, TYPE_CHAR},     // CChar
    {16384, TYPE_MEMO},     // CMemo
    {   10, TYPE_STEXT},    // CSText
    {   20, TYPE_MTEXT},    // CMText
    {   50, TYPE_TEXT},     // CText
    {    2, TYPE_TEXT2},    // CText2
    {    3, TYPE_TEXT3},    // CText3
    {    4, TYPE_TEXT4},    // CText4
    {    5, TYPE_TEXT5},    // CText5
    {    7, TYPE_TEXT7},    // CText7
    {    8, TYPE_TEXT8},    // CText8
    {   30, TYPE_TEXT30},   // CText30
    {   40, TYPE_TEXT40},   // CText40
    {  255, TYPE_TEXT255},  // CText255
    {   10, TYPE_PASSWORD}, // CPassword
};
const std::size_t g_nTextTypeLimits = std::size(g_TextTypeLimits);

namespace {

constexpr CDateTime kFirstDate(1900, 1, 1, 0, 0, 0, 0);
constexpr CDateTime kLastDate(2050, 12, 31, 0, 0, 0, 0);
// Times leave the date parts at zero, so the limits differ only in hour and minute.
constexpr CDateTime kFirstTime(0, 0, 0, 0, 0, 0, 0);
constexpr CDateTime kLastTime(0, 0, 0, 23, 59, 0, 0);

// Scans from the start, so the first of two rows with the same code wins. The result refers into
// the table itself, which lives as long as the program; the leaf classes rely on this when they
// keep the reference in a static. The table needs at least one row for the final return.
template <class Limits>
const Limits& FindLimits(const Limits* pTable, std::size_t nRows, LONG nTypeId)
{
    for (std::size_t i = 0; i < nRows; ++i) {
        if (pTable[i].nTypeId == nTypeId)
            return pTable[i];
    }
    return pTable[0];  // not reached for the codes of the family
}

}  // namespace

// Holds the addresses of the constants above, which therefore must remain objects of static
// storage duration.
const DateTypeLimits g_DateTypeLimits = {&kFirstDate, &kLastDate, 10};
const DateTypeLimits g_TimeTypeLimits = {&kFirstTime, &kLastTime, 5};

// Each leaf asks once, on its first GetTypeLimits call, and passes its own code, so CByte1 gets 1
// to 9 although it derives from CByte.
const NumTypeLimits& GetNumTypeLimits(LONG nTypeId)
{
    return FindLimits(g_NumTypeLimits, g_nNumTypeLimits, nTypeId);
}

const MoneyTypeLimits& GetMoneyTypeLimits(LONG nTypeId)
{
    return FindLimits(g_MoneyTypeLimits, g_nMoneyTypeLimits, nTypeId);
}

// A code without a row here would yield the first row, CChar's, and so a width of 1; a new text
// leaf needs its row in the table.
const TextTypeLimits& GetTextTypeLimits(LONG nTypeId)
{
    return FindLimits(g_TextTypeLimits, g_nTextTypeLimits, nTypeId);
}
