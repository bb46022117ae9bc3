// Layout 65466 "U-Bahnsteuer-Abrechnung": per establishment (the data's
// first column) the records of workplaces in Vienna by their number of
// weeks: all, exempt and liable, the liable weeks and their tax at the
// weekly amount of the month, and the establishment's sums.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65466[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,        41, NP, 0, 0x0,     0,  1, "BetriebBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,        54, NP, 0, 0x0,     0,  2, "BetriebStrasse"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,    54, NP, 0, 0x0,     0,  3, "&F &F\rBetriebPLZ\rBetriebOrt"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,    54, NP, 0, 0x0,     0,  4, "Arbeitsstätten in Wien"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,      54, NP, 0, 0x0,     0,  5, ""},
};

// Three lines of column heads.
const REPORTITEM kDetailTop_65466[] = {
    {    0,   0,  200,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0,  6, "Anzahl"},
    {  200,   0,  428,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0,  7, "Dienst-"},
    {  428,   0,  656,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0,  8, "davon"},
    {  656,   0,  884,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0,  9, "davon"},
    {  884,   0, 1112,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0, 10, "Wochen"},
    { 1112,   0, 1340,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0, 11, "steuer-"},
    { 1340,   0, 1568,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0, 12, "Betrag"},
    { 1568,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0, 13, "U-Bahn-"},
    {    0,   0,  200,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 14, "der"},
    {  200,   0,  428,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 15, "nehmer"},
    {  428,   0,  656,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 16, "befreit"},
    {  656,   0,  884,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 17, "steuer-"},
    {  884,   0, 1112,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 18, "je Dienst-"},
    { 1112,   0, 1340,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 19, "pflichtige"},
    { 1340,   0, 1568,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 20, "je"},
    { 1568,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 21, "steuer"},
    {    0,   0,  200,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 22, "Wochen"},
    {  200,   0,  428,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 23, "gesamt"},
    {  428,   0,  656,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 24, ""},
    {  656,   0,  884,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 25, "pflichtig"},
    {  884,   0, 1112,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 26, "nehmer"},
    { 1112,   0, 1340,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 27, "Wochen"},
    { 1340,   0, 1568,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 28, "Woche"},
    { 1568,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 29, ""},
};

// Two columns are left without a sum on purpose: 884 to 1112 holds the weeks per employee and 1340
// to 1568 the weekly amount, and adding either over the rows would give a meaningless figure. Each
// item states its own left edge, so the gaps do not shift the sums after them. For example, a row
// with 3 liable employees of 4 weeks and one with 2 of 5 weeks give 5 liable employees and 12 + 10
// = 22 liable weeks.
const REPORTITEM kGroupFooter1_65466[] = {
    {    0,   0, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,         51, 0,  0, 0x0,     0, 30, ""},
    {    0,   0,  200,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,    51, NP, 0, 0x3000,  0, 31, "Summen:"},
    {  200,   0,  428,  10, Au, Nu, Au, Sl, ITEM_FIELD,        51, NP, 0, 0x3002,  0, 32, "SumGroup1:AnzahlAlle"},
    {  428,   0,  656,  10, Au, Nu, Au, Sl, ITEM_FIELD,        51, NP, 0, 0x3002,  0, 33, "SumGroup1:AnzahlFrei"},
    {  656,   0,  884,  10, Au, Nu, Au, Sl, ITEM_FIELD,        51, NP, 0, 0x3002,  0, 34, "SumGroup1:AnzahlPflichtig"},
    { 1112,   0, 1340,  10, Au, Nu, Au, Sl, ITEM_FIELD,        51, NP, 0, 0x3002,  0, 35, "SumGroup1:WochenPflichtig"},
    { 1568,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,        51, NP, 0, 0x3002,  0, 36, "SumGroup1:WochenBetrag"},
};

// Read from left to right, a row shows its own calculation: with 3 liable employees of 4 weeks, 12
// liable weeks are charged, and at a weekly amount of 2.00 the tax is 24.00. The layout computes
// none of this; each figure is a field that the data must already hold. The style bit 0x10000 is
// set on exactly the five fields that the group footer sums and is absent from WochenText,
// WochenUBahnSt and Satz. The eight cells use the edges of the column heads: 200, then six columns
// of 228, then one of 232, which makes 1800.
const REPORTITEM kDetail_65466[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,         48, NP, 0, 0xA00,   0, 37, ""},
    {    0,   0,  200,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x3032,  0, 38, "WochenText"},
    {  200,   0,  428,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x13032, 0, 39, "AnzahlAlle"},
    {  428,   0,  656,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x13032, 0, 40, "AnzahlFrei"},
    {  656,   0,  884,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x13032, 0, 41, "AnzahlPflichtig"},
    {  884,   0, 1112,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x3032,  0, 42, "WochenUBahnSt"},
    { 1112,   0, 1340,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x13032, 0, 43, "WochenPflichtig"},
    { 1340,   0, 1568,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x3032,  0, 44, "Satz"},
    { 1568,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x13032, 0, 45, "WochenBetrag"},
};

}  // namespace

// Like the standard page header, with the month in the title line.
const REPORTITEM g_PageHeader65466[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N für &F\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// The five items of this page header are counted separately from the layout's sections. Their
// numbers start at 101, clear of the numbers 1 to 45 that the section tables use, so an item can
// be added to either without a clash.
const WORD g_nPageHeader65466 = ItemCount(g_PageHeader65466);

// The column heads belong to the detail top and not to the group header, whose last item sets a
// distance of 5 below the address block. All four tables must agree on the width of 1800. A
// section that is not needed has to be left out of this list and not given an empty table, because
// standard C++ does not allow an array without elements.
const REPORTSECTION g_Sections65466[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65466, ItemCount(kGroupHeader1_65466)},
    {SECTION_DETAILTOP,    kDetailTop_65466,    ItemCount(kDetailTop_65466)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65466, ItemCount(kGroupFooter1_65466)},
    {SECTION_DETAIL,       kDetail_65466,       ItemCount(kDetail_65466)},
};

// The value is fixed by the array above when the program is built, so sections cannot be added at
// run time, and a reader of the list must stop after this many entries, as the array has no end
// mark.
const WORD g_nSections65466 = ItemCount(g_Sections65466);
