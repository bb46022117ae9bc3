// Layout 65444 "Urlaubsblatt": portrait, per employee of the payroll month
// (the data's first column is the group) the vacation figures of the
// administration (entitlement, reference date, rest of the previous year,
// days used and days available), then the vacations of the current vacation
// year with their sum; an employee without vacations gets one row with the
// provider's note. The employees follow one another on the page.
//
// The vacation rows, their column heads and their sum are shared with the
// vacation list of the year (layout 65462).
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65444[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kGroupHeader1_65444[] = {
    {   0, 15, 1800, 10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,   58, NP, 0, 0x0,    0, 2, "&F, &F &F, &F\rNr\rVorname\rNachname\rTitel"},
    { 150,  5,  550, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x0,    0, 3, "Anspruch:"},
    { 550,  0,  750, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2,    0, 4, "Anspruch"},
    { 950,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x0,    0, 5, "Stichtag:"},
    {1350,  0, 1600, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2,    0, 6, "Stichtag"},
    { 150,  0,  550, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x0,    0, 7, "Rest Vorjahr:"},
    { 550,  0,  750, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2,    0, 8, "RestVJ"},
    { 950,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x0,    0, 9, "Verbrauchter Urlaub:"},
    {1350,  0, 1600, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2,    0, 10, "UrlaubVerbraucht"},
    { 150,  0,  550, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   51, NP, 0, 0x0,    0, 11, "Verfügbarer Urlaub:"},
    { 550,  0,  750, 10, Au, Nu, Au, Sl, ITEM_FIELD,       51, NP, 0, 0x2,    0, 12, "RestUrlaub"},
};

}  // namespace

const REPORTITEM g_UrlaubColumnHeads[] = {
    { 150,  5,  400, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A0, 0, 20, "Von"},
    { 400,  0,  650, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B0, 0, 21, "Bis"},
    { 650,  0,  900, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B2, 0, 22, "Arbeitstage"},
    { 900,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 23, "Bemerkung"},
};

const REPORTITEM g_UrlaubSumme[] = {
    { 150,  0, 1800,  0, Au, Mu, Au, Su, ITEM_LINE,        51, 0,  0, 0x0,    0, 24, ""},
    { 150,  0,  650, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,   51, 0,  0, 0x3000, 0, 25, "Summe"},
    { 650,  0,  900, 10, Au, Nu, Au, Sl, ITEM_FIELD,       51, 0,  0, 0x3032, 0, 26, "SumGroup1:Arbeitstage"},
    {   0, 10,    0,  0, Au, Ml, Au, Su, ITEM_SETRECT,     51, NP, 0, 0x0,    0, 27, ""},
};

// The days of every row feed the employee's sum.
const REPORTITEM g_UrlaubZeile[] = {
    { 150,  0, 1800, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 28, ""},
    { 150,  0,  400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3020, 0, 29, "Von"},
    { 400,  0,  650, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3030, 0, 30, "Bis"},
    { 650,  0,  900, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x13032, 0, 31, "Arbeitstage"},
    { 900,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 32, "Bemerkung"},
};

const REPORTSECTION g_Sections65444[] = {
    {SECTION_DETAILSTART,  kDetailStart_65444,        ItemCount(kDetailStart_65444)},
    {SECTION_GROUPHEADER1, kGroupHeader1_65444,       ItemCount(kGroupHeader1_65444)},
    {SECTION_DETAILTOP,    g_UrlaubColumnHeads, ItemCount(g_UrlaubColumnHeads)},
    {SECTION_GROUPFOOTER1, g_UrlaubSumme,       ItemCount(g_UrlaubSumme)},
    {SECTION_DETAIL,       g_UrlaubZeile,       ItemCount(g_UrlaubZeile)},
};

const WORD g_nSections65444 = ItemCount(g_Sections65444);
