// Layout 65472 "Münzliste": the net pay of the month of every employee
// paid in cash, per establishment (the data's first column), with the
// notes and coins that pay it and their sums per establishment. A new
// establishment starts a new page.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65472[] = {
    {    0,   7, 2770,  10, Au, Fl, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "BetriebBezeichnung"},
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "BetriebStrasse"},
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "&F &F\rBetriebPLZ\rBetriebOrt"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  4, ""},
};

// Number, name and amount take 0 to 950, then follow fifteen columns, one per note or coin, from
// 500 down to 0,01. Counting them from 0, column k starts at 950 + k * 121: the 20 is k = 4 and
// starts at 950 + 484 = 1434. The last one is 126 wide instead of 121, which takes up the rest of
// the division and ends the row at 2770. The heads are fixed texts, so another denomination means
// a new column here, in the detail and in the footer.
const REPORTITEM kDetailTop_65472[] = {
    {    0,   0,  150,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A2,  0,  5, "Nr."},
    {  150,   0,  700,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  6, "Name"},
    {  700,   0,  950,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  7, "Betrag"},
    {  950,   0, 1071,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  8, "500"},
    { 1071,   0, 1192,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  9, "200"},
    { 1192,   0, 1313,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 10, "100"},
    { 1313,   0, 1434,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 11, "50"},
    { 1434,   0, 1555,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 12, "20"},
    { 1555,   0, 1676,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 13, "10"},
    { 1676,   0, 1797,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 14, "5"},
    { 1797,   0, 1918,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 15, "2"},
    { 1918,   0, 2039,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 16, "1"},
    { 2039,   0, 2160,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 17, "0,50"},
    { 2160,   0, 2281,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 18, "0,20"},
    { 2281,   0, 2402,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 19, "0,10"},
    { 2402,   0, 2523,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 20, "0,05"},
    { 2523,   0, 2644,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 21, "0,02"},
    { 2644,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0, 22, "0,01"},
};

// The line across the full width comes first and sets the sums off from the rows above. The field
// names drop the decimal comma and so lie close together: Anzahl5 is the note of 5 at 1676,
// Anzahl05 the coin of 0,50 at 2039 and Anzahl005 the coin of 0,05 at 2402. A swapped pair would
// still print believable numbers under the wrong head, so a name is best checked against the head
// with the same left edge. Apart from Betrag, the sums are numbers of pieces and not amounts of
// money.
const REPORTITEM kGroupFooter1_65472[] = {
    {    0,   0, 2770,   0, Au, Mu, Au, Su, ITEM_LINE,          51, 0,  0, 0x0,     0, 23, ""},
    {    0,   0,  700,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 24, "Summen:"},
    {  700,   0,  950,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 25, "SumGroup1:Betrag"},
    {  950,   0, 1071,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 26, "SumGroup1:Anzahl500"},
    { 1071,   0, 1192,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 27, "SumGroup1:Anzahl200"},
    { 1192,   0, 1313,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 28, "SumGroup1:Anzahl100"},
    { 1313,   0, 1434,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 29, "SumGroup1:Anzahl50"},
    { 1434,   0, 1555,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 30, "SumGroup1:Anzahl20"},
    { 1555,   0, 1676,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 31, "SumGroup1:Anzahl10"},
    { 1676,   0, 1797,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 32, "SumGroup1:Anzahl5"},
    { 1797,   0, 1918,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 33, "SumGroup1:Anzahl2"},
    { 1918,   0, 2039,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 34, "SumGroup1:Anzahl1"},
    { 2039,   0, 2160,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 35, "SumGroup1:Anzahl05"},
    { 2160,   0, 2281,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 36, "SumGroup1:Anzahl02"},
    { 2281,   0, 2402,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 37, "SumGroup1:Anzahl01"},
    { 2402,   0, 2523,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 38, "SumGroup1:Anzahl005"},
    { 2523,   0, 2644,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 39, "SumGroup1:Anzahl002"},
    { 2644,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 40, "SumGroup1:Anzahl001"},
};

// The counts arrive as fields of the data; the layout does not split the amount itself. An amount
// of 0,55 paid with two coins, for example, shows a 1 in Anzahl05 at 2039 and a 1 in Anzahl005 at
// 2402. The ITEM_RECT comes before the texts so that its paint stays beneath them. In the name
// item the fields are filled in the order they are listed, so the surname is printed first. The
// last column has a style of its own, 0x13012 in place of 0x13032, as its head also differs from
// its neighbours.
const REPORTITEM kDetail_65472[] = {
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 41, ""},
    {    0,   0,  150,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3022,  0, 42, "Nr"},
    {  150,   0,  700,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3030,  0, 43, "&F &F\rNachname\rVorname"},
    {  700,   0,  950,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 44, "Betrag"},
    {  950,   0, 1071,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 45, "Anzahl500"},
    { 1071,   0, 1192,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 46, "Anzahl200"},
    { 1192,   0, 1313,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 47, "Anzahl100"},
    { 1313,   0, 1434,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 48, "Anzahl50"},
    { 1434,   0, 1555,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 49, "Anzahl20"},
    { 1555,   0, 1676,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 50, "Anzahl10"},
    { 1676,   0, 1797,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 51, "Anzahl5"},
    { 1797,   0, 1918,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 52, "Anzahl2"},
    { 1918,   0, 2039,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 53, "Anzahl1"},
    { 2039,   0, 2160,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 54, "Anzahl05"},
    { 2160,   0, 2281,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 55, "Anzahl02"},
    { 2281,   0, 2402,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 56, "Anzahl01"},
    { 2402,   0, 2523,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 57, "Anzahl005"},
    { 2523,   0, 2644,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 58, "Anzahl002"},
    { 2644,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 59, "Anzahl001"},
};

}  // namespace

// Like the standard page header, with the filter and the month in the
// title line.
const REPORTITEM g_PageHeader65472[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N&F für &F\rFilterReportText\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// Five items, numbered 101 to 105 and thus apart from the 1 to 59 of the sections. The table
// differs from the header of layout 65467 only in the title item 103, so a change to the common
// look has to be made in both.
const WORD g_nPageHeader65472 = ItemCount(g_PageHeader65472);

// The section arrays carry no end marker, so the count beside each pointer is the one statement of
// its length and has to come from the same array. The item numbers run on in the order of these
// entries, 1 to 4, 5 to 22, 23 to 40 and 41 to 59, which is why the footer stands before the
// detail although its sums follow the rows on paper.
const REPORTSECTION g_Sections65472[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65472, ItemCount(kGroupHeader1_65472)},
    {SECTION_DETAILTOP,    kDetailTop_65472,    ItemCount(kDetailTop_65472)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65472, ItemCount(kGroupFooter1_65472)},
    {SECTION_DETAIL,       kDetail_65472,       ItemCount(kDetail_65472)},
};

// Taken from the table itself, at present 4, so that adding or removing a section cannot leave a
// stale number behind.
const WORD g_nSections65472 = ItemCount(g_Sections65472);
