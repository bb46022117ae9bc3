// Layout 65482 "Lohnjournal Betrieb": the month's payroll records of each
// establishment (the data's first column), one line per record with gross
// pay, deductions, net pay, the employer's social insurance, the levies
// and the side and total costs, the sums of the establishment and the
// notes on how the levies are approximated. A new establishment starts a
// new page.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

// The establishment's group header and the column heads of every payroll
// journal (the yearly establishment and the cost-centre journals share them).
// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM g_LohnjournalBetriebHeader[4] = {
    {    0,   7, 2770,  10, Au, Fl, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "BetriebBezeichnung"},
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "BetriebStrasse"},
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "&F &F\rBetriebPLZ\rBetriebOrt"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  4, ""},
};

// These heads fix the column grid for the payroll journals that use them. An edge moved here has
// to be moved in the detail and footer arrays of 65479 and 65482 as well, or heads, values and
// sums no longer line up. The bound 15 is written out because other source files need the size
// from the declaration. A sixteenth item without a new bound does not compile, but a missing one
// goes unnoticed: the array is filled up with a zeroed item, and ItemCount still gives 15. The
// last column has a style of its own, 0xF392 instead of 0xF3B2, so a column added at the right end
// has to take that over.
const REPORTITEM g_LohnjournalDetailTop[15] = {
    {    0,   0,  100,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3A2,  0,  5, "Nr."},
    {  100,   0,  490,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B0,  0,  6, "Name"},
    {  490,   0,  665,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B2,  0,  7, "Brutto"},
    {  665,   0,  840,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B2,  0,  8, "SV"},
    {  840,   0, 1015,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B2,  0,  9, "LSt"},
    { 1015,   0, 1190,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B2,  0, 10, "Abzüge"},
    { 1190,   0, 1365,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B2,  0, 11, "Netto"},
    { 1365,   0, 1540,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B2,  0, 12, "SV-DGA+BV"},
    { 1540,   0, 1715,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B2,  0, 13, "DB"},
    { 1715,   0, 1890,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B2,  0, 14, "DZ"},
    { 1890,   0, 2065,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B2,  0, 15, "KommSt"},
    { 2065,   0, 2240,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B2,  0, 16, "UBahnSt"},
    { 2240,   0, 2420,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B2,  0, 17, "SV/LSt-Tage"},
    { 2420,   0, 2595,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF3B2,  0, 18, "LNK"},
    { 2595,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     43, 0,  0, 0xF392,  0, 19, "Kosten"},
};

// Gives 4, from the bound stated in the array's definition. Both this count and the next one have
// to stand before g_Sections65482, which reads them for its own rows.
const WORD g_nLohnjournalBetriebHeader = ItemCount(g_LohnjournalBetriebHeader);
// Gives 15, one for each column head. Layout65479.cpp takes the same number from the array itself,
// so both ways follow a changed bound, provided the declaration is changed along with the
// definition.
const WORD g_nLohnjournalDetailTop = ItemCount(g_LohnjournalDetailTop);

namespace {

// Built like the cost-centre footer of 65479, with the same column edges and the same empty slot
// from 2240 to 2420 for the day counts, which are not summed. Two things differ. The underground
// levy is summed from UBahnSt, where 65479 uses UBahnStAnteil, so the two arrays can't simply be
// exchanged. And there is one note more, which says on which statements the actual levies are
// found. The other three notes are worded as in 65479; a change of wording belongs in both places.
const REPORTITEM kGroupFooter1_65482[] = {
    {    0,   0, 2770,   0, Au, Mu, Au, Su, ITEM_LINE,          52, 0,  0, 0x0,     0, 36, ""},
    {    0,   0,  490,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     52, NP, 0, 0x3000,  0, 37, "Summen:"},
    {  490,   0,  665,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 38, "SumGroup1:Brutto"},
    {  665,   0,  840,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 39, "SumGroup1:SVGesamt"},
    {  840,   0, 1015,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 40, "SumGroup1:LStGesamt"},
    { 1015,   0, 1190,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 41, "SumGroup1:SonstAbzuege"},
    { 1190,   0, 1365,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 42, "SumGroup1:Netto"},
    { 1365,   0, 1540,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 43, "SumGroup1:DGASV"},
    { 1540,   0, 1715,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 44, "SumGroup1:DB"},
    { 1715,   0, 1890,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 45, "SumGroup1:DZ"},
    { 1890,   0, 2065,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 46, "SumGroup1:KommSt"},
    { 2065,   0, 2240,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 47, "SumGroup1:UBahnSt"},
    { 2420,   0, 2595,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 48, "SumGroup1:LNK"},
    { 2595,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 49, "SumGroup1:Kosten"},
    {    0,  10, 2770,  20, Au, Ml, Au, Sl, ITEM_CONSTTEXTBLOCK, 46, NP, 0, 0x43000, 0, 50, "Die Berechnung von DB und DZ erfolgt pro Betrieb, die KommSt. pro Gemeinde. Die bei den Dienstnehmern ausgewiesenen Beträge sind daher Näherungswerte ohne Berücksichtigung von eventuellen Freibeträgen."},
    {    0,   0, 2770,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     46, NP, 0, 0x3000,  0, 51, "Die tatsächlichen Beträge von DB und DZ sind auf der Finanzamtsabrechnung angeführt. Die tatsächliche KommSt. ist auf der Gemeindeabrechnung angeführt."},
    {    0,   0, 2770,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     46, NP, 0, 0x3000,  0, 52, "Eventuell angefallene BV-Zuschläge werden nicht berücksichtigt."},
    {    0,   0, 2770,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     46, NP, 0, 0x3000,  0, 53, "Die Beträge für Brutto und SV können allfällige vom Dienstgeber übernommene SV-Beträge enthalten."},
};

// Each field has the left and right edges of its head in g_LohnjournalDetailTop; "Netto", for
// example, stands from 1190 to 1365 in both. The item numbers run through the whole layout: 1 to 4
// for the group header, 5 to 19 for the heads, 20 to 35 here and 36 to 53 in the footer. An item
// inserted here therefore moves the numbers of the footer, if the sequence is to stay unbroken.
// The amounts have the style 0x13032, the last one 0x13012, while the two day counts, being a
// composed text, have 0x3032. The name is composed too: the space and the comma between the &F
// marks belong to the template and not to the data.
const REPORTITEM kDetail_65482[] = {
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_RECT,          46, NP, 0, 0xA00,   0, 20, ""},
    {    0,   0,  100,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x3022,  0, 21, "Nr"},
    {  100,   0,  490,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     46, 0,  0, 0x3030,  0, 22, "&F &F, &F\rVorname\rNachname\rTitel"},
    {  490,   0,  665,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 23, "Brutto"},
    {  665,   0,  840,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 24, "SVGesamt"},
    {  840,   0, 1015,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 25, "LStGesamt"},
    { 1015,   0, 1190,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 26, "SonstAbzuege"},
    { 1190,   0, 1365,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 27, "Netto"},
    { 1365,   0, 1540,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 28, "DGASV"},
    { 1540,   0, 1715,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 29, "DB"},
    { 1715,   0, 1890,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 30, "DZ"},
    { 1890,   0, 2065,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 31, "KommSt"},
    { 2065,   0, 2240,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 32, "UBahnSt"},
    { 2240,   0, 2420,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     46, 0,  0, 0x3032,  0, 33, "&F/&F\rSVTage\rLStTage"},
    { 2420,   0, 2595,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 34, "LNK"},
    { 2595,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 35, "Kosten"},
};

}  // namespace

// Like the standard page header, with the filter and the month in the
// title line.
const REPORTITEM g_PageHeader65482[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N&F für &F\rFilterReportText\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// Gives 5: three texts, the line and the closing ITEM_SETRECT. The entries without text count as
// well, since they are items of the array like the others.
const WORD g_nPageHeader65482 = ItemCount(g_PageHeader65482);

// The first two rows point to arrays with external names that other journals use too, so a change
// to those shows in the other journals as well. The last two point to arrays private to this file.
// The table stores the item arrays by address and does not copy them, which works because they
// exist for the whole run of the program. Their counts have to match the array in the same row: a
// count of 15 beside the header of 4 items would lead a reader past its end.
const REPORTSECTION g_Sections65482[] = {
    {SECTION_GROUPHEADER1, g_LohnjournalBetriebHeader, g_nLohnjournalBetriebHeader},
    {SECTION_DETAILTOP,    g_LohnjournalDetailTop,     g_nLohnjournalDetailTop},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65482,              ItemCount(kGroupFooter1_65482)},
    {SECTION_DETAIL,       kDetail_65482,                    ItemCount(kDetail_65482)},
};

// Gives 4. Taken from the table, so a section added above is included without a change here.
const WORD g_nSections65482 = ItemCount(g_Sections65482);
