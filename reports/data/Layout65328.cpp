// Layout 65328 "Übersicht verminderte AV-Beiträge": per contribution account
// of the insurers that prescribe the contributions (the data's first
// column) one line with the month and the reduced unemployment-insurance
// contributions of the groups 902, 903, 904, 906 and 907, and their sum. A
// new account starts a new page.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65328[] = {
    {    0,    7,  1800,   10, Au, Fl, Au, Sl, ITEM_FIELD,     41, NP, 0, 0x0, 0x000000,   1, "KassaBezeichnung"},
    {    0,    0,  1800,   10, Au, Fu, Au, Sl, ITEM_CONSTTEXT, 54, NP, 0, 0x0, 0x000000,   2, "Beitragskontonummer: &F\rDGKontoNr"},
    {    0,    5,     0,    0, Au, Fl, Au, Su, ITEM_SETRECT,   54, NP, 0, 0x0, 0x000000,   3, ""},
};

// The second head spans 300 to 1800, that is, all five contribution columns of 300 each. The group
// numbers are missing here because the detail section prints them again above the amounts of every
// row.
const REPORTITEM kDetailTop_65328[] = {
    {    0,    0,   300,   10, Au, Fu, Au, Sl, ITEM_CONSTTEXT, 45, NP, 0, 0xF3A0, 0x000000,   4, "Monat"},
    {  300,    0,  1800,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, NP, 0, 0xF3B1, 0x000000,   5, "Verminderte AV-Beiträge der Beitragsgruppen"},
    {    0,    0,  1800,    1, Au, Fu, Au, Su, ITEM_LINE,      45, 0 , 0, 0x0, 0x000000,   6, ""},
};

// The total takes the edges of the last column, 1500 to 1800, but it is the row provider's
// SummeAVKuerzung, not a "SumGroup1:" field as in the footers that add up a detail column. No
// detail field has that name, so changing a detail field does not change this sum by itself.
const REPORTITEM kGroupFooter1_65328[] = {
    {    0,    0,   300,   10, Au, Mu, Au, Sl, ITEM_CONSTTEXT, 51, NP, 0, 0x3040, 0x000000,   7, "Summe:"},
    { 1500,    0,  1800,   10, Au, Nu, Au, Sl, ITEM_FIELD,     51, NP, 0, 0x3042, 0x000000,   8, "SummeAVKuerzung"},
};

// Each row is two lines high: the month cell has height 20, the headings and the amounts below
// them 10 each. Heading and amount are paired only by their edges: "Gruppe 904" and BeitragN25c
// both run from 900 to 1200. Move both items when a column moves, and the line items, whose equal
// left and right values make them vertical.
const REPORTITEM kDetail_65328[] = {
    {    0,    0,   300,   20, Au, Fu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3030, 0x000000,   9, "MonatAVKuerzung"},
    {  300,    0,   600,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, NP, 0, 0x3032, 0x000000,  10, "Gruppe 902"},
    {  600,    0,   900,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, NP, 0, 0x3032, 0x000000,  11, "Gruppe 903"},
    {  900,    0,  1200,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, NP, 0, 0x3032, 0x000000,  12, "Gruppe 904"},
    { 1200,    0,  1500,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, NP, 0, 0x3032, 0x000000,  13, "Gruppe 906"},
    { 1500,    0,  1800,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, NP, 0, 0x3032, 0x000000,  14, "Gruppe 907"},
    {  300,    0,   600,   10, Au, Fl, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3032, 0x000000,  15, "BeitragN25a"},
    {  600,    0,   900,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3032, 0x000000,  16, "BeitragN25b"},
    {  900,    0,  1200,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3032, 0x000000,  17, "BeitragN25c"},
    { 1200,    0,  1500,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3032, 0x000000,  18, "BeitragN25d"},
    { 1500,    0,  1800,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3032, 0x000000,  19, "BeitragN25e"},
    {    0,    0,  1800,   20, Au, Nu, Au, Su, ITEM_RECT,      48, 0 , 0, 0x0, 0x000000,  20, ""},
    {    0,    0,     0,   20, Au, Nu, Au, Su, ITEM_LINE,      48, 0 , 0, 0x0, 0x000000,  21, ""},
    {  300,    0,   300,   20, Au, Nu, Au, Su, ITEM_LINE,      48, 0 , 0, 0x0, 0x000000,  22, ""},
    {  600,    0,   600,   20, Au, Nu, Au, Su, ITEM_LINE,      48, 0 , 0, 0x0, 0x000000,  23, ""},
    {  900,    0,   900,   20, Au, Nu, Au, Su, ITEM_LINE,      48, 0 , 0, 0x0, 0x000000,  24, ""},
};

}  // namespace

// The entries do not follow the page: the footer is listed before the detail. The item numbers run
// on in this order, 1 to 3, 4 to 6, 7 and 8, then 9 to 24.
const REPORTSECTION g_Sections65328[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65328, ItemCount(kGroupHeader1_65328)},
    {SECTION_DETAILTOP,   kDetailTop_65328,    ItemCount(kDetailTop_65328)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65328, ItemCount(kGroupFooter1_65328)},
    {SECTION_DETAIL,      kDetail_65328,       ItemCount(kDetail_65328)},
};
// Counted from the initializer above, here 4, so a new section entry needs no second edit.
const WORD g_nSections65328 = ItemCount(g_Sections65328);
