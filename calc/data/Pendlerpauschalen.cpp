/*
 * Supplies the monthly commuter allowance for each period as a table of eight steps, and lists
 * these tables by the month from which they hold. The step number is the position of a row, so
 * rows must keep their order and none may be left out. Amounts are in cents and appear a second
 * time in the display text; nothing derives one from the other, so both have to be changed
 * together. In the texts two blanks stand for each missing leading digit, which keeps the amounts
 * aligned in a list.
 */
#include "calc/data/BerDatenTabellen.h"

// Commuter-allowance steps by period. Columns: display text; amount per month; distance
// from and to (km, 0 = open; not stored before 2011); commuter euro per km and year.
// Step 0 is no allowance, 1 to 3 the small, 4 to 7 the large allowance.

const TPendlerpauschale g_Pendlerpauschalen_1997_01[] = {
    {"    0,00 (keine Pendlerpauschale)",          0,     0, 0, 0},
    {"  31,98 (kl. Pendlerpauschale, 20 - 40 km)", 3198,  0, 0, 0},
    {"  63,95 (kl. Pendlerpauschale, 40 - 60 km)", 6395,  0, 0, 0},
    {"  95,93 (kl. Pendlerpauschale, über 60 km)", 9593,  0, 0, 0},
    {"  17,44 (gr. Pendlerpauschale,  2 - 20 km)", 1744,  0, 0, 0},
    {"  69,77 (gr. Pendlerpauschale, 20 - 40 km)", 6977,  0, 0, 0},
    {"122,09 (gr. Pendlerpauschale, 40 - 60 km)",  12209, 0, 0, 0},
    {"174,41 (gr. Pendlerpauschale, über 60 km)",  17441, 0, 0, 0},
};

// Only the large allowance differs from 1997-01, for example step 4 with 2180 instead of 1744;
// steps 1 to 3 are unchanged.
const TPendlerpauschale g_Pendlerpauschalen_2001_01[] = {
    {"    0,00 (keine Pendlerpauschale)",          0,     0, 0, 0},
    {"  31,98 (kl. Pendlerpauschale, 20 - 40 km)", 3198,  0, 0, 0},
    {"  63,95 (kl. Pendlerpauschale, 40 - 60 km)", 6395,  0, 0, 0},
    {"  95,93 (kl. Pendlerpauschale, über 60 km)", 9593,  0, 0, 0},
    {"  21,80 (gr. Pendlerpauschale,  2 - 20 km)", 2180,  0, 0, 0},
    {"  87,21 (gr. Pendlerpauschale, 20 - 40 km)", 8721,  0, 0, 0},
    {"148,25 (gr. Pendlerpauschale, 40 - 60 km)",  14825, 0, 0, 0},
    {"209,30 (gr. Pendlerpauschale, über 60 km)",  20930, 0, 0, 0},
};

// The large allowance falls here, step 7 from 20930 to 17500, while the small one rises slightly.
// Code or checks must therefore not expect amounts to grow from one table to the next.
const TPendlerpauschale g_Pendlerpauschalen_2002_01[] = {
    {"    0,00 (keine Pendlerpauschale)",          0,     0, 0, 0},
    {"  32,00 (kl. Pendlerpauschale, 20 - 40 km)", 3200,  0, 0, 0},
    {"  64,00 (kl. Pendlerpauschale, 40 - 60 km)", 6400,  0, 0, 0},
    {"  96,00 (kl. Pendlerpauschale, über 60 km)", 9600,  0, 0, 0},
    {"  17,50 (gr. Pendlerpauschale,  2 - 20 km)", 1750,  0, 0, 0},
    {"  70,00 (gr. Pendlerpauschale, 20 - 40 km)", 7000,  0, 0, 0},
    {"122,50 (gr. Pendlerpauschale, 40 - 60 km)",  12250, 0, 0, 0},
    {"175,00 (gr. Pendlerpauschale, über 60 km)",  17500, 0, 0, 0},
};

// From 2002-01 on the monthly amounts are twelfths of whole yearly euro amounts: 37,50 is 450 a
// year, 20,25 is 243. This is a quick check for a mistyped amount.
const TPendlerpauschale g_Pendlerpauschalen_2004_01[] = {
    {"    0,00 (keine Pendlerpauschale)",          0,     0, 0, 0},
    {"  37,50 (kl. Pendlerpauschale, 20 - 40 km)", 3750,  0, 0, 0},
    {"  74,25 (kl. Pendlerpauschale, 40 - 60 km)", 7425,  0, 0, 0},
    {"111,00 (kl. Pendlerpauschale, über 60 km)",  11100, 0, 0, 0},
    {"  20,25 (gr. Pendlerpauschale,  2 - 20 km)", 2025,  0, 0, 0},
    {"  81,00 (gr. Pendlerpauschale, 20 - 40 km)", 8100,  0, 0, 0},
    {"141,00 (gr. Pendlerpauschale, 40 - 60 km)",  14100, 0, 0, 0},
    {"201,75 (gr. Pendlerpauschale, über 60 km)",  20175, 0, 0, 0},
};

// Still in force for the period beginning 2007-01, since the next table starts only in July of
// that year.
const TPendlerpauschale g_Pendlerpauschalen_2006_01[] = {
    {"    0,00 (keine Pendlerpauschale)",          0,     0, 0, 0},
    {"  41,25 (kl. Pendlerpauschale, 20 - 40 km)", 4125,  0, 0, 0},
    {"  81,75 (kl. Pendlerpauschale, 40 - 60 km)", 8175,  0, 0, 0},
    {"122,25 (kl. Pendlerpauschale, über 60 km)",  12225, 0, 0, 0},
    {"  22,50 (gr. Pendlerpauschale,  2 - 20 km)", 2250,  0, 0, 0},
    {"  89,25 (gr. Pendlerpauschale, 20 - 40 km)", 8925,  0, 0, 0},
    {"155,25 (gr. Pendlerpauschale, 40 - 60 km)",  15525, 0, 0, 0},
    {"222,00 (gr. Pendlerpauschale, über 60 km)",  22200, 0, 0, 0},
};

// Starts in mid-year, so a calculation for 2007 needs the month and not just the year to find its
// table: step 1 is 4125 in June and 4550 in July.
const TPendlerpauschale g_Pendlerpauschalen_2007_07[] = {
    {"    0,00 (keine Pendlerpauschale)",          0,     0, 0, 0},
    {"  45,50 (kl. Pendlerpauschale, 20 - 40 km)", 4550,  0, 0, 0},
    {"  90,00 (kl. Pendlerpauschale, 40 - 60 km)", 9000,  0, 0, 0},
    {"134,50 (kl. Pendlerpauschale, über 60 km)",  13450, 0, 0, 0},
    {"  24,75 (gr. Pendlerpauschale,  2 - 20 km)", 2475,  0, 0, 0},
    {"  98,25 (gr. Pendlerpauschale, 20 - 40 km)", 9825,  0, 0, 0},
    {"171,00 (gr. Pendlerpauschale, 40 - 60 km)",  17100, 0, 0, 0},
    {"244,25 (gr. Pendlerpauschale, über 60 km)",  24425, 0, 0, 0},
};

// Last table without distances. The zeros in its distance columns mean not stored, whereas in
// later tables a zero upper bound means open; until 2010 the range can be read only from the text.
const TPendlerpauschale g_Pendlerpauschalen_2008_07[] = {
    {"    0,00 (keine Pendlerpauschale)",          0,     0, 0, 0},
    {"  52,50 (kl. Pendlerpauschale, 20 - 40 km)", 5250,  0, 0, 0},
    {"103,50 (kl. Pendlerpauschale, 40 - 60 km)",  10350, 0, 0, 0},
    {"154,75 (kl. Pendlerpauschale, über 60 km)",  15475, 0, 0, 0},
    {"  28,50 (gr. Pendlerpauschale,  2 - 20 km)", 2850,  0, 0, 0},
    {"113,00 (gr. Pendlerpauschale, 20 - 40 km)",  11300, 0, 0, 0},
    {"196,75 (gr. Pendlerpauschale, 40 - 60 km)",  19675, 0, 0, 0},
    {"281,00 (gr. Pendlerpauschale, über 60 km)",  28100, 0, 0, 0},
};

// Neighbouring rows share a bound, and the numbers do not say which row it belongs to; the text
// does. Exactly 40 km is still step 1, because step 2 says more than 40 km. Exactly 20 km is step
// 1 of the small allowance, but still step 4 of the large one. The commuter euro is in cents too:
// at 200, a distance of 30 km gives 6000, or 60 euros a year.
const TPendlerpauschale g_Pendlerpauschalen_2011_01[] = {
    {"    0,00 (keine Pendlerp.)",             0,     0,  0,  0},
    {"  58,00 (kl. Pendlerp., mind. 20 km)",   5800,  20, 40, 200},
    {"113,00 (kl. Pendlerp., mehr als 40 km)", 11300, 40, 60, 200},
    {"168,00 (kl. Pendlerp., über 60 km)",     16800, 60, 0,  200},
    {"  31,00 (gr. Pendlerp., mind. 2 km)",    3100,  2,  20, 200},
    {"123,00 (gr. Pendlerp., mehr als 20 km)", 12300, 20, 40, 200},
    {"214,00 (gr. Pendlerp., mehr als 40 km)", 21400, 40, 60, 200},
    {"306,00 (gr. Pendlerp., über 60 km)",     30600, 60, 0,  200},
};

// Each amount is one and a half times that of 2011-01, for example 5800 to 8700 and 30600 to
// 45900, and the commuter euro is four times as high, 800 instead of 200.
const TPendlerpauschale g_Pendlerpauschalen_2022_05[] = {
    {"    0,00 (keine Pendlerp.)",             0,     0,  0,  0},
    {"  87,00 (kl. Pendlerp., mind. 20 km)",   8700,  20, 40, 800},
    {"169,50 (kl. Pendlerp., mehr als 40 km)", 16950, 40, 60, 800},
    {"252,00 (kl. Pendlerp., über 60 km)",     25200, 60, 0,  800},
    {"  46,50 (gr. Pendlerp., mind. 2 km)",    4650,  2,  20, 800},
    {"184,50 (gr. Pendlerp., mehr als 20 km)", 18450, 20, 40, 800},
    {"321,00 (gr. Pendlerp., mehr als 40 km)", 32100, 40, 60, 800},
    {"459,00 (gr. Pendlerp., über 60 km)",     45900, 60, 0,  800},
};

// Repeats the values of 2011-01. The table ends the higher amounts: without its row in the list
// below, those of 2022-05 would run on until 2026. It is a separate copy, so a correction to one
// of the two does not reach the other.
const TPendlerpauschale g_Pendlerpauschalen_2023_07[] = {
    {"    0,00 (keine Pendlerp.)",             0,     0,  0,  0},
    {"  58,00 (kl. Pendlerp., mind. 20 km)",   5800,  20, 40, 200},
    {"113,00 (kl. Pendlerp., mehr als 40 km)", 11300, 40, 60, 200},
    {"168,00 (kl. Pendlerp., über 60 km)",     16800, 60, 0,  200},
    {"  31,00 (gr. Pendlerp., mind. 2 km)",    3100,  2,  20, 200},
    {"123,00 (gr. Pendlerp., mehr als 20 km)", 12300, 20, 40, 200},
    {"214,00 (gr. Pendlerp., mehr als 40 km)", 21400, 40, 60, 200},
    {"306,00 (gr. Pendlerp., über 60 km)",     30600, 60, 0,  200},
};

// Only the commuter euro changes, from 200 to 600; amounts, distances and texts are those of
// 2023-07.
const TPendlerpauschale g_Pendlerpauschalen_2026_01[] = {
    {"    0,00 (keine Pendlerp.)",             0,     0,  0,  0},
    {"  58,00 (kl. Pendlerp., mind. 20 km)",   5800,  20, 40, 600},
    {"113,00 (kl. Pendlerp., mehr als 40 km)", 11300, 40, 60, 600},
    {"168,00 (kl. Pendlerp., über 60 km)",     16800, 60, 0,  600},
    {"  31,00 (gr. Pendlerp., mind. 2 km)",    3100,  2,  20, 600},
    {"123,00 (gr. Pendlerp., mehr als 20 km)", 12300, 20, 40, 600},
    {"214,00 (gr. Pendlerp., mehr als 40 km)", 21400, 40, 60, 600},
    {"306,00 (gr. Pendlerp., über 60 km)",     30600, 60, 0,  600},
};

// Rows must ascend by month, as each holds until the next begins: the period of 2023-01 takes the
// table of 2022-05, that of 2023-07 the next one. A month used here must also be in
// g_BerDatenGueltigAb, otherwise the new table takes effect only with the next period listed
// there. The spans refer to the arrays above without copying them and take their length from them.
const TAb<std::span<const TPendlerpauschale>> g_Pendlerpauschalen[] = {
    {{1997, 1}, g_Pendlerpauschalen_1997_01},
    {{2001, 1}, g_Pendlerpauschalen_2001_01},
    {{2002, 1}, g_Pendlerpauschalen_2002_01},
    {{2004, 1}, g_Pendlerpauschalen_2004_01},
    {{2006, 1}, g_Pendlerpauschalen_2006_01},
    {{2007, 7}, g_Pendlerpauschalen_2007_07},
    {{2008, 7}, g_Pendlerpauschalen_2008_07},
    {{2011, 1}, g_Pendlerpauschalen_2011_01},
    {{2022, 5}, g_Pendlerpauschalen_2022_05},
    {{2023, 7}, g_Pendlerpauschalen_2023_07},
    {{2026, 1}, g_Pendlerpauschalen_2026_01},
};
// Counts the generations, now 11, not the steps within a table. It follows the list by itself when
// a row is added.
const std::size_t g_PendlerpauschalenCount = std::size(g_Pendlerpauschalen);
