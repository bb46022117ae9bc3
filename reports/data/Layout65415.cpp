// Layout 65415 "Nettolohnbestätigung AMS für tageweise Beschäftigte": one
// confirmation per casual worker and page: the employer, the worker with
// address, insurance number and birth date, the confirmation text, one line
// per run of days of the month with its days and its gross pay, social
// insurance, wage tax and net pay, their sums and the signature lines.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65415[] = {
    {    0,   7,   500,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,      67, NP, 0, 0x0,     0,  1, "Dienstgeber:"},
    {  500,   0,  2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,          54, NP, 0, 0x0,     0,  2, "FirmaBezeichnung"},
    {  500,   0,  2770,  10, Au, Fu, Au, Sl, ITEM_FIELD,          54, NP, 0, 0x0,     0,  3, "FirmaStrasse"},
    {  500,   0,  2770,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,      54, NP, 0, 0x0,     0,  4, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   7,   500,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,      67, NP, 0, 0x0,     0,  5, "Dienstnehmer:"},
    {  500,   0,  2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      41, NP, 0, 0x0,     0,  6, "&F &F &F\rVorname\rNachname\rTitel"},
    {  500,   0,  2770,  10, Au, Fu, Au, Sl, ITEM_FIELD,          54, NP, 0, 0x0,     0,  7, "StrasseExp"},
    {  500,   0,  2770,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,      54, NP, 0, 0x0,     0,  8, "&F &F\rPLZ\rOrt"},
    {  500,   0,  2770,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,      54, NP, 0, 0x0,     0,  9, "SV-Nummer: &F     Geburtsdatum: &F\rSVNr\rGeburtsdatum"},
};

// The confirmation text, then the two-line column heads on grey, framed by
// lines.
const REPORTITEM kDetailTop_65415[] = {
    {    0,  10,  2770,  30, Au, Fl, Au, Sl, ITEM_CONSTTEXTBLOCK, 54, NP, 0, 0x0,     0, 10, "Wir bestätigen, dass die oben genannte Person im Monat &F bei uns fallweise (tageweise) beschäftigt war und für die folgenden Beschäftigungstage die angeführten Bezüge erhalten hat. Der Nettobezug ist der Bruttobezug abzüglich der Sozialversicherungsbeiträge und der Lohnsteuer.\rMonat"},
    {    0,   7,     0,   0, Au, Fl, Au, Su, ITEM_SETRECT,        45, NP, 0, 0x0,     0, 11, ""},
    {    0,   0,  2770,  20, Au, Nu, Au, Sl, ITEM_RECT,           45, NP, 0, 0x300,   0, 12, ""},
    {    0,   0,  2770,   0, Au, Nu, Au, Su, ITEM_LINE,           45, 0,  0, 0x0,     0, 13, ""},
    {    0,  20,  2770,   0, Au, Nl, Au, Su, ITEM_LINE,           45, 0,  0, 0x0,     0, 14, ""},
    {    0, -20,     0,  20, Au, Nl, Au, Sl, ITEM_LINE,           45, 0,  0, 0x0,     0, 15, ""},
    {  660,   0,   660,  20, Au, Nl, Au, Sl, ITEM_LINE,           45, 0,  0, 0x0,     0, 16, ""},
    {  900,   0,   900,  20, Au, Nl, Au, Sl, ITEM_LINE,           45, 0,  0, 0x0,     0, 17, ""},
    { 2770,   0,  2770,  20, Au, Nl, Au, Sl, ITEM_LINE,           45, 0,  0, 0x0,     0, 18, ""},
    {  330,  10,   330,  10, Au, Nl, Au, Sl, ITEM_LINE,           45, 0,  0, 0x0,     0, 19, ""},
    { 1370,   0,  1370,  10, Au, Nl, Au, Sl, ITEM_LINE,           45, 0,  0, 0x0,     0, 20, ""},
    { 1840,   0,  1840,  10, Au, Nl, Au, Sl, ITEM_LINE,           45, 0,  0, 0x0,     0, 21, ""},
    { 2310,   0,  2310,  10, Au, Nl, Au, Sl, ITEM_LINE,           45, 0,  0, 0x0,     0, 22, ""},
    {    0, -10,   660,  10, Au, Nl, Au, Sl, ITEM_CONSTTEXT,      45, NP, 0, 0x3001,  0, 23, "Beschäftigt"},
    {  660,   0,   900,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      45, NP, 0, 0x3001,  0, 24, "Arbeits-"},
    {  900,   0,  2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      45, NP, 0, 0x3001,  0, 25, "Bezüge in Euro"},
    {    0,  10,   330,  10, Au, Nl, Au, Sl, ITEM_CONSTTEXT,      45, NP, 0, 0x3001,  0, 26, "von"},
    {  330,   0,   660,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      45, NP, 0, 0x3001,  0, 27, "bis"},
    {  660,   0,   900,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      45, NP, 0, 0x3001,  0, 28, "tage"},
    {  900,   0,  1370,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      45, NP, 0, 0x3001,  0, 29, "brutto"},
    { 1370,   0,  1840,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      45, NP, 0, 0x3001,  0, 30, "Sozialversicherung"},
    { 1840,   0,  2310,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      45, NP, 0, 0x3001,  0, 31, "Lohnsteuer"},
    { 2310,   0,  2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      45, NP, 0, 0x3001,  0, 32, "netto"},
    {    0,  10,     0,   0, Au, Nl, Au, Su, ITEM_SETRECT,        45, NP, 0, 0x0,     0, 33, ""},
};

// The month's sums, the note and the lines for place, date and signature.
const REPORTITEM kGroupFooter1_65415[] = {
    {    0,   0,  2770,   0, Au, Mu, Au, Su, ITEM_LINE,           51, 0,  0, 0x0,     0, 34, ""},
    {    0,   0,   660,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,      51, NP, 0, 0x3000,  0, 35, "Summe"},
    {  660,   0,   900,  10, Au, Nu, Au, Sl, ITEM_FIELD,          51, NP, 0, 0x3002,  0, 36, "SumGroup1:Tage"},
    {  900,   0,  1370,  10, Au, Nu, Au, Sl, ITEM_FIELD,          51, NP, 0, 0x3002,  0, 37, "SumGroup1:Brutto"},
    { 1370,   0,  1840,  10, Au, Nu, Au, Sl, ITEM_FIELD,          51, NP, 0, 0x3002,  0, 38, "SumGroup1:SV"},
    { 1840,   0,  2310,  10, Au, Nu, Au, Sl, ITEM_FIELD,          51, NP, 0, 0x3002,  0, 39, "SumGroup1:LSt"},
    { 2310,   0,  2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,          51, NP, 0, 0x3002,  0, 40, "SumGroup1:Netto"},
    {    0,  30,  2770,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,      60, NP, 0, 0x0,     0, 41, "Sonderzahlungen sind in den Bezügen nur enthalten, soweit sie für die angeführten Tage ausgezahlt wurden."},
    {    0,  60,   800,   0, Au, Fl, Au, Su, ITEM_LINE,           60, 0,  0, 0x0,     0, 42, ""},
    {    0,   0,   800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,      60, NP, 0, 0x1,     0, 43, "Ort, Datum"},
    { 1500,   0,  2770,   0, Au, Nu, Au, Su, ITEM_LINE,           60, 0,  0, 0x0,     0, 44, ""},
    { 1500,   0,  2770,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,      60, NP, 0, 0x1,     0, 45, "Firmenstempel und Unterschrift des Dienstgebers"},
};

// One run of days from "Eintritt" to "Austritt". The layout does no arithmetic between the
// columns: the confirmation text promises net as gross less social insurance and wage tax, so the
// data must deliver "Netto" that way. Since the footer sums each column by itself, the promise
// then holds for the sums too: 100 - 15 - 5 = 80 and 200 - 30 - 10 = 160 add up to 300 - 45 - 15 =
// 240. The closing ITEM_SETRECT covers the same 2770 by 10 as the opening rectangle, so a new row
// height or width has to reach both.
const REPORTITEM kDetail_65415[] = {
    {    0,   0,  2770,  10, Au, Fu, Au, Sl, ITEM_RECT,           48, NP, 0, 0xA00,   0, 46, ""},
    {    0,   0,   330,  10, Au, Nu, Au, Sl, ITEM_FIELD,          48, 0,  0, 0x3031,  0, 47, "Eintritt"},
    {  330,   0,   660,  10, Au, Nu, Au, Sl, ITEM_FIELD,          48, 0,  0, 0x3031,  0, 48, "Austritt"},
    {  660,   0,   900,  10, Au, Nu, Au, Sl, ITEM_FIELD,          48, 0,  0, 0x13032, 0, 49, "Tage"},
    {  900,   0,  1370,  10, Au, Nu, Au, Sl, ITEM_FIELD,          48, 0,  0, 0x13032, 0, 50, "Brutto"},
    { 1370,   0,  1840,  10, Au, Nu, Au, Sl, ITEM_FIELD,          48, 0,  0, 0x13032, 0, 51, "SV"},
    { 1840,   0,  2310,  10, Au, Nu, Au, Sl, ITEM_FIELD,          48, 0,  0, 0x13032, 0, 52, "LSt"},
    { 2310,   0,  2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,          48, 0,  0, 0x13012, 0, 53, "Netto"},
    {    0,   0,  2770,  10, Au, Nu, Au, Sl, ITEM_SETRECT,        48, NP, 0, 0x0,     0, 54, ""},
};

}  // namespace

// Like the standard page header, with the month in the title line.
const REPORTITEM g_PageHeader65415[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N für &F\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// The count is taken from the array, so an item added to the page header needs no second edit
// here. The title item fills its &F from "Monat", the same field that the confirmation text in the
// detail top uses; the data must supply it for both, and renaming it means changing both texts.
const WORD g_nPageHeader65415 = ItemCount(g_PageHeader65415);

// The tables with the items are local to this file, so this list is the way to reach them from
// outside. In each entry the table and the argument of ItemCount must be the same name: the sizes
// are 9, 24, 12 and 9, and the detail paired with the count of the detail top would be read 15
// items past its end. The last three sections share the column edges. The border at 1370, for
// example, stands in eight places: twice in its vertical line, twice in the captions, twice in the
// sums and twice in the detail.
const REPORTSECTION g_Sections65415[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65415, ItemCount(kGroupHeader1_65415)},
    {SECTION_DETAILTOP,    kDetailTop_65415,    ItemCount(kDetailTop_65415)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65415, ItemCount(kGroupFooter1_65415)},
    {SECTION_DETAIL,       kDetail_65415,       ItemCount(kDetail_65415)},
};

// Four, without the page header, which is handed over through its own array and count. A const at
// namespace scope is local to its file in C++ unless an earlier declaration makes it extern, so
// the arrays and counts outside the unnamed namespace depend on such a declaration in the included
// header to be usable elsewhere.
const WORD g_nSections65415 = ItemCount(g_Sections65415);
