// Layouts 65479 and 65480 "Lohnjournal Kostenstellen": the payroll records
// of the month (65479) or the sums of the year (65480) split by cost
// centre, one line per record or employment and cost centre, with the
// levies of the line's share, the sums of the cost centre and the notes on
// how the levies are approximated. A new cost centre starts a new page.
// The two differ only in the title line: the month or the year.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65479[] = {
    {    0,   7, 2770,  12, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     64, NP, 0, 0x0,     0,  1, "&F &F\rKoStNr\rKoStBezeichnung"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  2, ""},
};

// The sums stand under the money columns by repeating the left and right edges of the detail
// items: "SumGroup1:Brutto" runs from 490 to 665 like "Brutto" in the detail. The slot from 2240
// to 2420 has no item because the detail shows a pair of day counts there, which is text and not
// an amount. The part after "SumGroup1:" is the detail's field name, so a renamed field has to be
// renamed here too. Three notes follow the sums; the first is a text block twice as high (10 to
// 20) as a single line.
const REPORTITEM kGroupFooter1_65479[] = {
    {    0,   0, 2770,   0, Au, Mu, Au, Su, ITEM_LINE,          52, 0,  0, 0x0,     0, 34, ""},
    {    0,   0,  490,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     52, NP, 0, 0x3000,  0, 35, "Summen:"},
    {  490,   0,  665,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 36, "SumGroup1:Brutto"},
    {  665,   0,  840,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 37, "SumGroup1:SVGesamt"},
    {  840,   0, 1015,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 38, "SumGroup1:LStGesamt"},
    { 1015,   0, 1190,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 39, "SumGroup1:SonstAbzuege"},
    { 1190,   0, 1365,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 40, "SumGroup1:Netto"},
    { 1365,   0, 1540,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 41, "SumGroup1:DGASV"},
    { 1540,   0, 1715,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 42, "SumGroup1:DB"},
    { 1715,   0, 1890,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 43, "SumGroup1:DZ"},
    { 1890,   0, 2065,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 44, "SumGroup1:KommSt"},
    { 2065,   0, 2240,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 45, "SumGroup1:UBahnStAnteil"},
    { 2420,   0, 2595,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 46, "SumGroup1:LNK"},
    { 2595,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, NP, 0, 0x3002,  0, 47, "SumGroup1:Kosten"},
    {    0,  10, 2770,  20, Au, Ml, Au, Sl, ITEM_CONSTTEXTBLOCK, 46, NP, 0, 0x43000, 0, 48, "Die Berechnung von DB und DZ erfolgt pro Betrieb, die KommSt. pro Gemeinde. Die bei den Dienstnehmern ausgewiesenen Beträge sind daher Näherungswerte ohne Berücksichtigung von eventuellen Freibeträgen."},
    {    0,   0, 2770,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     46, NP, 0, 0x3000,  0, 49, "Eventuell angefallene BV-Zuschläge werden nicht berücksichtigt."},
    {    0,   0, 2770,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     46, NP, 0, 0x3000,  0, 50, "Die Beträge für Brutto und SV können allfällige vom Dienstgeber übernommene SV-Beträge enthalten."},
};

// The rectangle spans the row from 0 to 2770 and is listed before the texts that share its area,
// so keep it first. After number and name come ten money columns of 175 units, 490 + 10 * 175 =
// 2240, then 180 units for the days and two more columns of 175, which end at 2770. In the
// combined texts the field names follow the template, separated by \r, and fill the &F marks in
// order: with 30 and 28 days "&F/&F\rSVTage\rLStTage" gives "30/28". Marks and names therefore
// have to agree in number and order.
const REPORTITEM kDetail_65479[] = {
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_RECT,          46, NP, 0, 0xA00,   0, 18, ""},
    {    0,   0,  100,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x3022,  0, 19, "Nr"},
    {  100,   0,  490,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     46, 0,  0, 0x3030,  0, 20, "&F &F, &F\rVorname\rNachname\rTitel"},
    {  490,   0,  665,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 21, "Brutto"},
    {  665,   0,  840,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 22, "SVGesamt"},
    {  840,   0, 1015,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 23, "LStGesamt"},
    { 1015,   0, 1190,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 24, "SonstAbzuege"},
    { 1190,   0, 1365,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 25, "Netto"},
    { 1365,   0, 1540,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 26, "DGASV"},
    { 1540,   0, 1715,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 27, "DB"},
    { 1715,   0, 1890,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 28, "DZ"},
    { 1890,   0, 2065,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 29, "KommSt"},
    { 2065,   0, 2240,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 30, "UBahnStAnteil"},
    { 2240,   0, 2420,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     46, 0,  0, 0x3032,  0, 31, "&F/&F\rSVTage\rLStTage"},
    { 2420,   0, 2595,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13032, 0, 32, "LNK"},
    { 2595,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 33, "Kosten"},
};

}  // namespace

// The title line names the filter and the month (65479) or the year (65480).
const REPORTITEM g_PageHeader65479[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 54, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 41, NP, 0, 0x1, 0, 103, "&N&F für &F\rFilterReportText\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// Item for item the same as the header of 65479, except that the title takes the field Jahr where
// the other takes Monat, so a change of layout has to be made in both arrays. The title template
// has two &F marks and two field names; &N uses up no name. Nothing separates &N from the first
// &F, so a space between the title and the filter text has to come with the filter text itself.
const REPORTITEM g_PageHeader65480[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 54, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 41, NP, 0, 0x1, 0, 103, "&N&F für &F\rFilterReportText\rJahr"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// The size of the array is fixed by its initialiser, so the count is taken here, behind the
// definition, and follows when an item is added or removed. At present it is 5.
const WORD g_nPageHeader65479 = ItemCount(g_PageHeader65479);
// Kept apart from the count of 65479 although both are 5 now: if one title header gained an item,
// using the other's count would drop that item or read past the end of the shorter array.
const WORD g_nPageHeader65480 = ItemCount(g_PageHeader65480);

// One section table serves both layouts, as only their page headers differ. Each row ties a
// section code to an item array and its length; the footer stands before the detail here, so the
// order of the rows is not the order on paper. The column heads come from Layout65482.cpp.
// ItemCount can be applied to them here only if their declaration states the array bound, and it
// spares this table from depending on a count variable that another source file initialises.
const REPORTSECTION g_Sections65479[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65479,          ItemCount(kGroupHeader1_65479)},
    {SECTION_DETAILTOP,    g_LohnjournalDetailTop, ItemCount(g_LohnjournalDetailTop)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65479,          ItemCount(kGroupFooter1_65479)},
    {SECTION_DETAIL,       kDetail_65479,                ItemCount(kDetail_65479)},
};

// Counts sections, not items: 4 at present. The length of each item array is already held in its
// own row of the table.
const WORD g_nSections65479 = ItemCount(g_Sections65479);
