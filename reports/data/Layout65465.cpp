// Layout 65465 "Dienstgeberabgabe - Jahreserklärung": one page per
// establishment and Vienna tax account (the data's first column) with the
// account number, one line per month with the employment relations in
// total, exempt and liable and the month's levy, and the year's sums. Its
// page header is that of 65492, with the year in the title line.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65465[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "BetriebBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  2, "&F, &F &F\rBetriebStrasse\rBetriebPLZ\rBetriebOrt"},
    {    0,   5, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "Abgabenkontonummer: &F\rGemeindeNummer"},
    {    0,  10, 1800,   0, Au, Fl, Au, Su, ITEM_LINE,          54, 0,  0, 0x0,     0,  4, ""},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  5, ""},
};

// The edges 0, 500, 800, 1100, 1400 and 1800 are repeated in the group footer and the detail, so
// the three tables have to be changed together.
const REPORTITEM kDetailTop_65465[] = {
    {    0,   0,  500,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  6, "Monat"},
    {  500,   0,  800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  7, "Dienstnehmer"},
    {  800,   0, 1100,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  8, "davon befreit"},
    { 1100,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  9, "abgabepflichtig"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0, 10, "Dienstgeberabgabe"},
};

// The sums run over the month lines, so an employment that lasts all year is counted in each
// month: 10 employments in each of 12 months give 120, not 10. The note below explains the levy by
// liable weeks, while the column above it counts liable employments. Three liable employments of 4
// weeks each are 12 weeks times the weekly rate, so the levy cannot be checked by multiplying the
// printed count by the rate.
const REPORTITEM kGroupFooter1_65465[] = {
    {    0,   0, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,          51, 0,  0, 0x0,     0, 11, ""},
    {    0,   0,  500,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 12, "Summen:"},
    {  500,   0,  800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 13, "SumGroup1:AnzahlAlle"},
    {  800,   0, 1100,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 14, "SumGroup1:AnzahlFrei"},
    { 1100,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 15, "SumGroup1:AnzahlPflichtig"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 16, "SumGroup1:BetragMonat"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       51, NP, 0, 0x0,     0, 17, ""},
    {    0,   0, 1800,  10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,     60, NP, 0, 0x3000,  0, 18, "Dienstgeberabgabe eines Monats: abgabepflichtige Dienstnehmerwochen mal Wochensatz des Monats."},
    {    0,   0,    0,   0, Au, Fu, Au, Su, ITEM_SETRECT,       60, NP, 0, 0x0,     0, 19, ""},
};

// The four number fields are exactly those that the group footer sums, and their names must agree
// with the part after "SumGroup1:" there. MonatText is the row's label and has no sum.
const REPORTITEM kDetail_65465[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          14, NP, 0, 0xA00,   0, 20, ""},
    {    0,   0,  500,  10, Au, Nu, Au, Sl, ITEM_FIELD,         14, 0,  0, 0x3030,  0, 21, "MonatText"},
    {  500,   0,  800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         14, 0,  0, 0x13032, 0, 22, "AnzahlAlle"},
    {  800,   0, 1100,  10, Au, Nu, Au, Sl, ITEM_FIELD,         14, 0,  0, 0x13032, 0, 23, "AnzahlFrei"},
    { 1100,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_FIELD,         14, 0,  0, 0x13032, 0, 24, "AnzahlPflichtig"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         14, 0,  0, 0x13012, 0, 25, "BetragMonat"},
};

}  // namespace

// The group header and footer enclose the month lines of one establishment and tax account. The
// entries are told apart by their SECTION_ value, so the footer may stand before the detail in
// this list.
const REPORTSECTION g_Sections65465[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65465, ItemCount(kGroupHeader1_65465)},
    {SECTION_DETAILTOP,    kDetailTop_65465,    ItemCount(kDetailTop_65465)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65465, ItemCount(kGroupFooter1_65465)},
    {SECTION_DETAIL,       kDetail_65465,       ItemCount(kDetail_65465)},
};

// This is the number of entries in the section list and says nothing about the month lines, whose
// number depends on the data.
const WORD g_nSections65465 = ItemCount(g_Sections65465);
