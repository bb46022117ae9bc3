// Layout 65511 "Bruttobezugsliste": the month's payroll records (the
// data's first column, the record, is the group) one block after the
// other on portrait pages: the employee with the record's calculation
// basis, the wage-type and deduction lines, and the record's gross pay.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65511[] = {
    {    0,   7,    0,   0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,     41, NP, 0, 0x1,     0,  1, "&N&F für &F\rFilterReportText\rMonat"},
};

// The employee on a line of its own, the calculation basis in two columns
// whose labels fit the longest of them ("berücksichtigte SV/LSt-Tage:").
const REPORTITEM kGroupHeader1_65511[] = {
    {    0,  10, 1800,  10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,     58, NP, 0, 0x0,     0,  2, "&F, &F &F, &F, &F &F, &F\rNr\rVorname\rNachname\rTitel\rPLZ\rOrt\rStrasseExp"},
    {    0,   0,  500,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0,  3, "SV Nr.:"},
    {  500,   0,  900,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0,  4, "&F &F\rSVNr\rGeburtsdatum"},
    {  900,   0, 1380,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0,  5, "Beruf:"},
    { 1380,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0,  6, "Beruf"},
    {    0,   0,  500,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0,  7, "Monatsentgelt:"},
    {  500,   0,  900,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0,  8, "Monatsentgelt"},
    {  900,   0, 1380,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0,  9, "Lohnsteuerfreibetrag/Monat:"},
    { 1380,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0, 10, "Freibetrag"},
    {    0,   0,  500,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0, 11, "Dienstverhältnis:"},
    {  500,   0,  900,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0, 12, "Dienstverh"},
    {  900,   0, 1380,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0, 13, "Pendlerpauschale/Monat:"},
    { 1380,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0, 14, "Pendlerpauschale"},
    {    0,   0,  500,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0, 15, "Eintrittsdatum:"},
    {  500,   0,  900,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0, 16, "Eintritt"},
    {  900,   0, 1380,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0, 17, "Absetzbetrag:"},
    { 1380,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD,   48, NP, 0, 0x0,     0, 18, "Absetzbetrag\rKein\rAlleinverdiener\rAlleinerzieher"},
    {    0,   0,  500,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0, 19, "Austrittsdatum:"},
    {  500,   0,  900,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0, 20, "Austritt"},
    {  900,   0, 1380,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0, 21, "Abrechnungsart:"},
    { 1380,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD,   48, NP, 0, 0x0,     0, 22, "Kassatyp\rSelbstabrechner\rVorschreibeverfahren"},
    {    0,   0,  500,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0, 23, "berücksichtigte SV/LSt-Tage:"},
    {  500,   0,  900,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0, 24, "&F/&F\rSVTage\rLStTage"},
    {  900,   0, 1380,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0, 25, "Wochenstunden:"},
    { 1380,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0, 26, "WochenStunden"},
};

// The edges 0, 200, 900, 1125, 1350, 1575 and 1800 are those of kDetail_65511, so that a head
// stands over its field; an edge moved here has to be moved there as well. The styles go together
// too: a head has the style of its field plus 0xC380, for example 0x3022 + 0xC380 = 0xF3A2 for the
// first column and 0x3012 + 0xC380 = 0xF392 for the last.
const REPORTITEM kDetailTop_65511[] = {
    {    0,   5,  200,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A2,  0, 27, "Nr"},
    {  200,   0,  900,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 28, "Bezeichnung"},
    {  900,   0, 1125,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 29, "Menge"},
    { 1125,   0, 1350,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 30, "Satz"},
    { 1350,   0, 1575,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 31, "Abzug"},
    { 1575,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0, 32, "Betrag"},
};

// The gross pay is read from the data column "Brutto" and not summed here from the lines, so the
// two agree only as far as the data does. The amount has the edges of the Betrag column, 1575 to
// 1800, and the label fills the width to its left; if that column moves, the 1575 in both items
// has to follow.
const REPORTITEM kGroupFooter1_65511[] = {
    {    0,   0, 1575,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, 0,  0, 0x30C2,  0, 33, "Brutto:"},
    { 1575,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x30C2,  0, 34, "Brutto"},
};

// The text of an item is the name of a data column here, not a text to print, so a column renamed
// in the data has to be renamed in this table too. The widths 200 + 700 + 4 * 225 add up to the
// 1800 units that the group header and the gross line also fill; widening one column means taking
// the units from another.
const REPORTITEM kDetail_65511[] = {
    {    0,   0,  200,  10, Au, Fu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3022,  0, 35, "LohnartNr"},
    {  200,   0,  900,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 36, "Bezeichnung"},
    {  900,   0, 1125,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 37, "Menge"},
    { 1125,   0, 1350,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 38, "Satz"},
    { 1350,   0, 1575,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 39, "Abzug"},
    { 1575,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3012,  0, 40, "Betrag"},
};

}  // namespace

// Like the standard page header, with the filter and the month in the
// title line.
const REPORTITEM g_PageHeader65511[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N&F für &F\rFilterReportText\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// The page header is handed out on its own, with this count of 5, and is not an entry of the
// section table below. Its items are numbered from 101, well clear of the 1 to 40 of the sections.
// A const at namespace scope is local to its source file in C++ unless an extern declaration comes
// before it, so other files depend on such a declaration to reach it.
const WORD g_nPageHeader65511 = ItemCount(g_PageHeader65511);

// The entries follow the item numbers, not the order on the page: the gross line (33 and 34) comes
// before the wage-type lines (35 to 40), which are printed above it. An entry is therefore told by
// its section constant. The counts 1 + 25 + 6 + 2 + 6 give 40, the last number used, which is a
// quick check after an item is added or removed.
const REPORTSECTION g_Sections65511[] = {
    {SECTION_DETAILSTART,  kDetailStart_65511,  ItemCount(kDetailStart_65511)},
    {SECTION_GROUPHEADER1, kGroupHeader1_65511, ItemCount(kGroupHeader1_65511)},
    {SECTION_DETAILTOP,    kDetailTop_65511,    ItemCount(kDetailTop_65511)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65511, ItemCount(kGroupFooter1_65511)},
    {SECTION_DETAIL,       kDetail_65511,       ItemCount(kDetail_65511)},
};

// Taken from the array, 5 at present, so a section added above is counted without a change here.
const WORD g_nSections65511 = ItemCount(g_Sections65511);
