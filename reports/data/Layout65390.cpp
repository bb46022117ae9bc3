// Layout 65390 "DB/DZ Jahresliste": per establishment (the data's first
// column) one line per month of the year with the DB and DZ bases and the
// levies owed, and the establishment's sums.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65390[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "BetriebBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "BetriebStrasse"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "&F &F\rBetriebPLZ\rBetriebOrt"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  4, ""},
};

// The captions share their column edges with the sums and the detail cells, so a border moves in
// all three tables. Shifting the one at 900 changes the right edge of "BMGL DB" and the left edge
// of "DB" here and in the two matching cells of each other table, six numbers in all.
const REPORTITEM kDetailTop_65390[] = {
    {    0,   0,  600,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  5, "Monat"},
    {  600,   0,  900,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  6, "BMGL DB"},
    {  900,   0, 1200,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  7, "DB"},
    { 1200,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  8, "BMGL DZ"},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0,  9, "DZ"},
};

// Each sum names its detail field after the prefix "SumGroup1:", so a field renamed in the detail
// has to be renamed here too. The month has no sum; the label takes its column.
const REPORTITEM kGroupFooter1_65390[] = {
    {    0,   0,  600,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, 0,  0, 0x3040,  0, 10, "Summen:"},
    {  600,   0,  900,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 11, "SumGroup1:SummeBMGLDB"},
    {  900,   0, 1200,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 12, "SumGroup1:DB"},
    { 1200,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 13, "SumGroup1:SummeBMGLDZ"},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 14, "SumGroup1:DZ"},
};

// The rectangle spans the same 0 to 1800 as the five cells and carries the top mode Fu, which in
// the heads sits on the first cell. The cells after it all have Nu. The last column's style lacks
// the 0x20 of the amounts to its left (0x13012 against 0x13032), which matters when a column is
// added at the right.
const REPORTITEM kDetail_65390[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 15, ""},
    {    0,   0,  600,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 16, "MonatText"},
    {  600,   0,  900,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 17, "SummeBMGLDB"},
    {  900,   0, 1200,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 18, "DB"},
    { 1200,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 19, "SummeBMGLDZ"},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 20, "DZ"},
};

}  // namespace

// Like the standard page header, with the year in the title line.
const REPORTITEM g_PageHeader65390[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N &F\rJahr"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// Five items, numbered from 101 and so apart from the 1 to 20 of the sections.
const WORD g_nPageHeader65390 = ItemCount(g_PageHeader65390);

// The item numbers run on in the order of this list, 1 to 4, 5 to 9, 10 to 14 and 15 to 20, with
// the footer ahead of the detail.
const REPORTSECTION g_Sections65390[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65390, ItemCount(kGroupHeader1_65390)},
    {SECTION_DETAILTOP,    kDetailTop_65390,    ItemCount(kDetailTop_65390)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65390, ItemCount(kGroupFooter1_65390)},
    {SECTION_DETAIL,       kDetail_65390,       ItemCount(kDetail_65390)},
};

// Four sections; the page header is not among them and has its own count.
const WORD g_nSections65390 = ItemCount(g_Sections65390);
