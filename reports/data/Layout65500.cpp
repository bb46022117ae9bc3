// Layout 65500 "Finanzamtsabrechnung": one block per establishment (the
// data's first column) on portrait pages: its wage tax, DB and DZ of the
// month's records, of the retro-calculations made in the month, and their
// totals, with the amount to pay to the tax office.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_65500[] = {
    {    0,  15, 1800,  10, Au, Ml, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "BetriebBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  2, "&F, &F &F\rBetriebStrasse\rBetriebPLZ\rBetriebOrt"},
    {    0,   5,  480,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0,  3, "Finanzamt:"},
    {  480,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0,  4, "FABezeichnung"},
    {    0,   0,  480,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x0,     0,  5, "Steuernummer:"},
    {  480,   0, 1360,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x0,     0,  6, "FASteuerNr"},
    { 1360,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3002,  0,  7, "Beträge in Euro"},
    // The column heads: month, retro-calculations, total; base and amount.
    {  480,   5,  920,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3001,  0,  8, "laufender Monat"},
    {  920,   0, 1360,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3001,  0,  9, "Aufrollungen"},
    { 1360,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3001,  0, 10, "Gesamt"},
    {  480,   0,  700,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3002,  0, 11, "BMGL"},
    {  700,   0,  920,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3002,  0, 12, "Betrag"},
    {  920,   0, 1140,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3002,  0, 13, "BMGL"},
    { 1140,   0, 1360,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3002,  0, 14, "Betrag"},
    { 1360,   0, 1580,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3002,  0, 15, "BMGL"},
    { 1580,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3002,  0, 16, "Betrag"},
    {    0,   0, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0, 17, ""},
    // The wage tax.
    {    0,   2,  480,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3000,  0, 18, "Lohnsteuer"},
    {    0,   0,  480,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 19, "Lohnsteuer laufend"},
    {  480,   0,  700,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 20, "SummeBMGLLStLfd"},
    {  700,   0,  920,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 21, "SummeLStLfd"},
    {  920,   0, 1140,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 22, "AufrSummeBMGLLStLfd"},
    { 1140,   0, 1360,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 23, "AufrSummeLStLfd"},
    {    0,   0,  480,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 24, "Lohnsteuer Sonderzahlungen"},
    {  480,   0,  700,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 25, "SummeBMGLLStSZ"},
    {  700,   0,  920,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 26, "SummeLStSZ"},
    {  920,   0, 1140,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 27, "AufrSummeBMGLLStSZ"},
    { 1140,   0, 1360,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 28, "AufrSummeLStSZ"},
    {    0,   0,  480,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 29, "Lohnsteuer fester Satz"},
    {  480,   0,  700,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 30, "SummeBMGLLStFest"},
    {  700,   0,  920,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 31, "SummeLStFest"},
    {  920,   0, 1140,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 32, "AufrSummeBMGLLStFest"},
    { 1140,   0, 1360,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 33, "AufrSummeLStFest"},
    {    0,   1, 1800,   0, Au, Fl, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0, 34, ""},
    {    0,   1,  480,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 35, "Lohnsteuer gesamt"},
    { 1360,   0, 1580,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 36, "GesamtBMGLLSt"},
    { 1580,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 37, "GesamtLSt"},
    // DB and DZ of the establishment.
    {    0,   3, 1800,   0, Au, Fl, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0, 38, ""},
    {    0,   2,  480,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3000,  0, 39, "DB und DZ"},
    {    0,   0,  480,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 40, "Dienstgeberbeitrag (DB)"},
    {  480,   0,  700,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 41, "SummeBMGLDB"},
    {  700,   0,  920,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 42, "SummeDB"},
    {  920,   0, 1140,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 43, "AufrSummeBMGLDB"},
    { 1140,   0, 1360,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 44, "AufrSummeDB"},
    { 1360,   0, 1580,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 45, "BMGLDB"},
    { 1580,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 46, "DB"},
    {    0,   0,  480,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 47, "Zuschlag zum DB (DZ)"},
    {  480,   0,  700,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 48, "SummeBMGLDZ"},
    {  700,   0,  920,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 49, "SummeDZ"},
    {  920,   0, 1140,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 50, "AufrSummeBMGLDZ"},
    { 1140,   0, 1360,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 51, "AufrSummeDZ"},
    { 1360,   0, 1580,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 52, "BMGLDZ"},
    { 1580,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 53, "DZ"},
    // The amount to pay.
    {    0,   3, 1800,   0, Au, Fl, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0, 54, ""},
    {    0,   2, 1580,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 55, "Zahlbetrag an das Finanzamt (Lohnsteuer, DB und DZ):"},
    { 1580,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 56, "Gesamtsumme"},
    {    0,   0, 1800,   0, Au, Fu, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0, 57, ""},
    {    0,   3, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 58, "BMGL: Bemessungsgrundlage. DB und DZ pro Betrieb, mit dem Freibetrag nach der BMGL der Firma."},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 59, "Aufrollungen: die im Monat durchgeführten Aufrollungen abzüglich der aufgerollten Abrechnungen."},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 60, "Beim DB und DZ der Aufrollungen ist die Änderung der Beiträge früherer Monate des Jahres angeführt."},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 61, "Zahlbetrag: Lohnsteuer gesamt zuzüglich DB und DZ gesamt."},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 62, "Fällig am 15. des Folgemonats."},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       48, NP, 0, 0x0,     0, 63, ""},
};

}  // namespace

// Like the standard page header, with the month in the title line.
const REPORTITEM g_PageHeader65500[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N für &F\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// This is 5, for the items 101 to 105. The page header is not an entry of the section table below,
// so its length has to be handed out separately, and a user must take the array and this count as
// a pair. The numbers start at 101, which keeps them clear of the detail's 1 to 63; a new detail
// item should stay below that. In the title line only &F uses up a name from the \r list: "&N für
// &F\rMonat" has two placeholders but one field, so the data must supply Monat as well as Firma.
const WORD g_nPageHeader65500 = ItemCount(g_PageHeader65500);

// One section holds the whole page block, so its heads (8 to 16) and notes (58 to 62) repeat with
// each establishment. The amounts stand in six columns of 220 units from 480 to 1800: 480 + 220 =
// 700, and so on to 1580 + 220 = 1800. Each upper head spans two of them, so an edge must move in
// heads and rows together. The wage-tax rows fill only the first four; their total appears once,
// in items 36 and 37. The DB and DZ rows fill all six, where the plain fields BMGLDB and DB are
// the totals and SummeDB is the month alone.
const REPORTSECTION g_Sections65500[] = {
    {SECTION_DETAIL, kDetail_65500, ItemCount(kDetail_65500)},
};

// This is 1, since the 63 items count as a single section and the page header is not included.
// Nothing in the sections calculates: Gesamtsumme is printed as a field like the others, while
// note 61 tells the reader that it is the total wage tax plus total DB and DZ. Whoever fills the
// data has to keep to that, for example GesamtLSt 1000, DB 370 and DZ 40 give 1410. A
// namespace-scope const is local to its file unless an earlier declaration makes it extern, so the
// name must match the one declared in the header for other files to link to it.
const WORD g_nSections65500 = ItemCount(g_Sections65500);
