// Layout 65455 "U-Bahnsteuer-Abrechnung (Firma)": the U-Bahn tax settlement
// of the whole company on landscape pages, one line per establishment and
// number of weeks, and the company's sums.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65455[] = {
    {    0,   5, 2770,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,    41, NP, 0, 0x0,     0,  1, "Arbeitsstätten in Wien"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,      41, NP, 0, 0x0,     0,  2, ""},
};

// Three lines of column heads.
const REPORTITEM kColumnHeader_65455[] = {
    {    0,   0,  770,  10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0,  3, "Betrieb"},
    {  770,   0, 1020,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0,  4, "Anzahl"},
    { 1020,   0, 1270,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0,  5, "Dienst-"},
    { 1270,   0, 1520,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0,  6, "davon"},
    { 1520,   0, 1770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0,  7, "davon"},
    { 1770,   0, 2020,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0,  8, "Wochen"},
    { 2020,   0, 2270,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0,  9, "steuer-"},
    { 2270,   0, 2520,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0, 10, "Betrag"},
    { 2520,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3371,  0, 11, "U-Bahn-"},
    {    0,   0,  770,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 12, ""},
    {  770,   0, 1020,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 13, "der"},
    { 1020,   0, 1270,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 14, "nehmer"},
    { 1270,   0, 1520,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 15, "befreit"},
    { 1520,   0, 1770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 16, "steuer-"},
    { 1770,   0, 2020,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 17, "je Dienst-"},
    { 2020,   0, 2270,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 18, "pflichtige"},
    { 2270,   0, 2520,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 19, "je"},
    { 2520,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x3331,  0, 20, "steuer"},
    {    0,   0,  770,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 21, ""},
    {  770,   0, 1020,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 22, "Wochen"},
    { 1020,   0, 1270,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 23, "gesamt"},
    { 1270,   0, 1520,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 24, ""},
    { 1520,   0, 1770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 25, "pflichtig"},
    { 1770,   0, 2020,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 26, "nehmer"},
    { 2020,   0, 2270,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 27, "Wochen"},
    { 2270,   0, 2520,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 28, "Woche"},
    { 2520,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    50, 0,  0, 0x33B1,  0, 29, ""},
};

// The rule and the company's sums. Each sum has the same left and right edges as its column in
// kDetail_65455, so a column that is moved or resized there must be changed here and in the three
// heading lines too. The gaps are deliberate: nothing stands at 770 to 1020, 1770 to 2020 or 2270
// to 2520, since the number of weeks, the weeks per employee and the rate per week are not amounts
// to add up over the lines. The name after "Sum:" must match the detail field exactly, as in
// "Sum:WochenBetrag" for WochenBetrag.
const REPORTITEM kReportFooter_65455[] = {
    {    0,   0, 2770,   0, Au, Mu, Au, Su, ITEM_LINE,         51, 0,  0, 0x0,     0, 30, ""},
    {    0,   0,  770,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,    51, NP, 0, 0x3000,  0, 31, "Summen:"},
    { 1020,   0, 1270,  10, Au, Nu, Au, Sl, ITEM_FIELD,        51, NP, 0, 0x3002,  0, 32, "Sum:AnzahlAlle"},
    { 1270,   0, 1520,  10, Au, Nu, Au, Sl, ITEM_FIELD,        51, NP, 0, 0x3002,  0, 33, "Sum:AnzahlFrei"},
    { 1520,   0, 1770,  10, Au, Nu, Au, Sl, ITEM_FIELD,        51, NP, 0, 0x3002,  0, 34, "Sum:AnzahlPflichtig"},
    { 2020,   0, 2270,  10, Au, Nu, Au, Sl, ITEM_FIELD,        51, NP, 0, 0x3002,  0, 35, "Sum:WochenPflichtig"},
    { 2520,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,        51, NP, 0, 0x3002,  0, 36, "Sum:WochenBetrag"},
};

// The shading rectangle comes first and the nine cells follow on the same line, each with Nu and
// top 0. The first cell is 770 wide and the other eight 250 each, which gives 770 + 8 * 250 =
// 2770, the full width of the rectangle and of the footer's rule. The five fields that the footer
// sums have 0x10000 set in their style (0x13032), the other cells do not (0x3032, 0x3030); keep
// that pairing when a sum is added or dropped. In the address text the four &F take the four names
// after it in order: name, street, then postcode and town.
const REPORTITEM kDetail_65455[] = {
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_RECT,         48, NP, 0, 0xA00,   0, 37, ""},
    {    0,   0,  770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,    48, 0,  0, 0x3030,  0, 38, "&F, &F, &F &F\rBetriebBezeichnung\rBetriebStrasse\rBetriebPLZ\rBetriebOrt"},
    {  770,   0, 1020,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x3032,  0, 39, "WochenText"},
    { 1020,   0, 1270,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x13032, 0, 40, "AnzahlAlle"},
    { 1270,   0, 1520,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x13032, 0, 41, "AnzahlFrei"},
    { 1520,   0, 1770,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x13032, 0, 42, "AnzahlPflichtig"},
    { 1770,   0, 2020,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x3032,  0, 43, "WochenUBahnSt"},
    { 2020,   0, 2270,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x13032, 0, 44, "WochenPflichtig"},
    { 2270,   0, 2520,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x3032,  0, 45, "Satz"},
    { 2520,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,        48, 0,  0, 0x13032, 0, 46, "WochenBetrag"},
};

}  // namespace

// Like the standard page header, with the month in the title line.
const REPORTITEM g_PageHeader65455[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N für &F\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// Comes to 5, the items numbered 101 to 105. The page header is kept out of g_Sections65455 and
// has its own table and count, so an item added to it changes this value but not the number of
// sections. Its numbers start at 101, clear of the 1 to 46 used by the sections, and a new header
// item should keep clear of them as well. The header texts name the fields Firma and Monat, so the
// report's data has to supply both besides the columns of the detail lines.
const WORD g_nPageHeader65455 = ItemCount(g_PageHeader65455);

// Four sections with 2, 27, 7 and 10 items, which together make up the numbers 1 to 46. The
// entries are told apart by their section kind, not by their place: the footer stands before the
// detail here although its sums belong after the last line, and layout 65443 lists its sections in
// the same order. The 27 column heads are three lines of nine cells, so a new column needs a cell
// in each of the three lines, one in the detail and, where it is summed, one in the footer.
const REPORTSECTION g_Sections65455[] = {
    {SECTION_DETAILSTART,  kDetailStart_65455,  ItemCount(kDetailStart_65455)},
    {SECTION_COLUMNHEADER, kColumnHeader_65455, ItemCount(kColumnHeader_65455)},
    {SECTION_REPORTFOOTER, kReportFooter_65455, ItemCount(kReportFooter_65455)},
    {SECTION_DETAIL,       kDetail_65455,       ItemCount(kDetail_65455)},
};

// Comes to 4 and leaves out the page header, which g_nPageHeader65455 counts by itself. It is
// taken from the array, so it follows when a section is added, and it must stay below the array's
// definition. In C++ a const object at namespace scope has internal linkage unless an extern
// declaration comes before it; this holds for the table and its count alike, so a renamed one
// needs its extern declaration renamed with it to be reachable from another source file.
const WORD g_nSections65455 = ItemCount(g_Sections65455);
