// Layout 65456 "Finanzamtsabrechnung (Firma)": the tax-office settlement
// of the whole company on landscape pages, one line per establishment
// with the month's and the retro-calculations' bases and amounts together,
// and the company's totals.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65456[] = {
    {    0,   5, 2770,  10, Au, Fl, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "FABezeichnung"},
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  2, "Steuernummer: &F\rFASteuerNr"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  3, ""},
};

// The twelve columns abut: each right edge is the next item's left edge. After the 550 wide name
// come ten columns of 200 and a last one of 220, so 550 + 10 * 200 + 220 = 2770, the full width of
// the layout. The report footer and the detail repeat the same edges in tables of their own, so a
// column that is moved or widened here must be changed in all three or the figures no longer stand
// under their heads.
const REPORTITEM kColumnHeader_65456[] = {
    {    0,   0,  550,  10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A0,  0,  4, "Betrieb"},
    {  550,   0,  750,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A2,  0,  5, "BMGL LSt lfd."},
    {  750,   0,  950,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A2,  0,  6, "LSt lfd."},
    {  950,   0, 1150,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A2,  0,  7, "BMGL LSt SZ"},
    { 1150,   0, 1350,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A2,  0,  8, "LSt SZ"},
    { 1350,   0, 1550,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A2,  0,  9, "BMGL LSt fest"},
    { 1550,   0, 1750,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A2,  0, 10, "LSt fest"},
    { 1750,   0, 1950,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A2,  0, 11, "BMGL DB"},
    { 1950,   0, 2150,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A2,  0, 12, "DB"},
    { 2150,   0, 2350,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A2,  0, 13, "BMGL DZ"},
    { 2350,   0, 2550,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A2,  0, 14, "DZ"},
    { 2550,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A2,  0, 15, "Gesamt"},
};

// One sum stands under each amount column, in the same order as the heads. The part after "Sum:"
// has to be the exact name of the field that the detail prints in that column, for example
// "Sum:LStSZ" under "LStSZ" at 1150 to 1350. The prefix differs from the "SumGroup1:" of the
// grouped layouts because this table is a report footer and the layout has no group sections.
const REPORTITEM kReportFooter_65456[] = {
    {    0,   0,  550,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     52, 0,  0, 0x3040,  0, 16, "Summen:"},
    {  550,   0,  750,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 17, "Sum:BMGLLStLfd"},
    {  750,   0,  950,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 18, "Sum:LStLfd"},
    {  950,   0, 1150,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 19, "Sum:BMGLLStSZ"},
    { 1150,   0, 1350,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 20, "Sum:LStSZ"},
    { 1350,   0, 1550,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 21, "Sum:BMGLLStFest"},
    { 1550,   0, 1750,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 22, "Sum:LStFest"},
    { 1750,   0, 1950,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 23, "Sum:BMGLDB"},
    { 1950,   0, 2150,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 24, "Sum:DB"},
    { 2150,   0, 2350,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 25, "Sum:BMGLDZ"},
    { 2350,   0, 2550,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 26, "Sum:DZ"},
    { 2550,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 27, "Sum:Gesamtsumme"},
};

// The rectangle opens the row: it carries Fu and spans all columns, while the cells after it carry
// Nu and a top of 0 and so stay on its line. It should remain the first item. In the name cell the
// four &F are filled in order by the four field names after the \r marks, so a placeholder and its
// name must be added or removed together. Gesamtsumme is a field of the data like the others;
// nothing here adds up the columns before it.
const REPORTITEM kDetail_65456[] = {
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_RECT,          46, NP, 0, 0xA00,   0, 28, ""},
    {    0,   0,  550,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     46, 0,  0, 0x3030,  0, 29, "&F, &F, &F &F\rBetriebBezeichnung\rBetriebStrasse\rBetriebPLZ\rBetriebOrt"},
    {  550,   0,  750,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 30, "BMGLLStLfd"},
    {  750,   0,  950,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 31, "LStLfd"},
    {  950,   0, 1150,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 32, "BMGLLStSZ"},
    { 1150,   0, 1350,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 33, "LStSZ"},
    { 1350,   0, 1550,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 34, "BMGLLStFest"},
    { 1550,   0, 1750,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 35, "LStFest"},
    { 1750,   0, 1950,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 36, "BMGLDB"},
    { 1950,   0, 2150,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 37, "DB"},
    { 2150,   0, 2350,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 38, "BMGLDZ"},
    { 2350,   0, 2550,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 39, "DZ"},
    { 2550,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 40, "Gesamtsumme"},
};

}  // namespace

// Like the standard page header, with the month in the title line.
const REPORTITEM g_PageHeader65456[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N für &F\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// The page header is handed out as an array and a count of its own and is not an entry of
// g_Sections65456. The count is taken from the array in this file, where its length is known, so
// it follows when an item is added.
const WORD g_nPageHeader65456 = ItemCount(g_PageHeader65456);

// The SECTION_ value tells what a table is for, not its place in this array: the report footer is
// listed before the detail although the totals belong below the rows. The entries point into the
// tables of the unnamed namespace, which have static storage and so stay valid for the whole run
// of the program.
const REPORTSECTION g_Sections65456[] = {
    {SECTION_DETAILSTART,   kDetailStart_65456,   ItemCount(kDetailStart_65456)},
    {SECTION_COLUMNHEADER,  kColumnHeader_65456,  ItemCount(kColumnHeader_65456)},
    {SECTION_REPORTFOOTER,  kReportFooter_65456,  ItemCount(kReportFooter_65456)},
    {SECTION_DETAIL,        kDetail_65456,        ItemCount(kDetail_65456)},
};

// This counts sections (four here), not items; each entry above carries the item count of its own
// table. A const at namespace scope is local to its file unless it was declared extern before, so
// the definition depends on a declaration in the included header to be visible to other files.
const WORD g_nSections65456 = ItemCount(g_Sections65456);
