// Layout 65492 "Kommunalsteuer - Erklärung" (the list form used until 2005):
// one page per municipality (the data's first column) with the employer and
// its tax office, one line per month with the municipal-tax base, the base
// after the allowance for small employers and the tax, the year's sums and
// the place for date and signature.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65492[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "GemeindeBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  2, "Bundesland: &F\rBundesland"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "Gemeindenummer: &F\rGemeindeNummer"},
    {    0,   5, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  4, "Dienstgeber: &F, &F, &F &F\rFirma\rFirmaStrasse\rFirmaPLZ\rFirmaOrt"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  5, "Finanzamt: &F\rFABezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  6, "Finanzamtsnummer: &F, Steuernummer: &F\rFANr\rFASteuerNr"},
    {    0,  10, 1800,   0, Au, Fl, Au, Su, ITEM_LINE,          54, 0,  0, 0x0,     0,  7, ""},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  8, ""},
};

// The four heads divide the width into 500, 450, 450 and 400 units, and the detail and the sums
// use the same edges. The closing ITEM_SETRECT has no text and is not a column, but it counts as
// an item. A new head belongs before it, and the rightmost head keeps the style 0xF392.
const REPORTITEM kDetailTop_65492[] = {
    {    0,   0,  500,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  9, "Monat"},
    {  500,   0,  950,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 10, "Bemessungsgrundlage"},
    {  950,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 11, "BMGL nach Freibetrag"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0, 12, "Kommunalsteuer"},
    {    0,   2,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       45, NP, 0, 0x0,     0, 13, ""},
};

// The array has two parts, the year's sums and, below the explanation, the place for the
// signature. The tax is taken from the base after the allowance, so its sum does not follow from
// the first column: with a base of 10,000, a reduced base of 8,500 and a rate of 3 %, the tax is
// 255 and not 300. The two signature lines run from 0 to 600 and from 900 to 1800, and their
// captions repeat these edges. The 60 units at the first line, against 0 at the second, leave the
// room for writing by hand.
const REPORTITEM kGroupFooter1_65492[] = {
    {    0,   0, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,          51, 0,  0, 0x0,     0, 14, ""},
    {    0,   0,  500,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 15, "Summen:"},
    {  500,   0,  950,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 16, "SumGroup1:SummeBMGLKommSt"},
    {  950,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 17, "SumGroup1:SummeBMGLKommStKorr"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 18, "SumGroup1:KommSt"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       51, NP, 0, 0x0,     0, 19, ""},
    {    0,   0, 1800,  20, Au, Ml, Au, Sl, ITEM_CONSTTEXTBLOCK, 60, NP, 0, 0x43000, 0, 20, "Die Bemessungsgrundlage nach Freibetrag berücksichtigt den Freibetrag für Dienstgeber, deren Bemessungsgrundlage im Kalendermonat die Freigrenze nicht übersteigt. Die Kommunalsteuer ist mit dem Satz der Gemeinde aus dieser Bemessungsgrundlage berechnet."},
    {    0,  60,  600,   0, Au, Ml, Au, Su, ITEM_LINE,          60, 0,  0, 0x0,     0, 21, ""},
    {  900,   0, 1800,   0, Au, Nu, Au, Su, ITEM_LINE,          60, 0,  0, 0x0,     0, 22, ""},
    {    0,   0,  600,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     60, NP, 0, 0x3010,  0, 23, "Ort, Datum"},
    {  900,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     60, NP, 0, 0x3010,  0, 24, "Unterschrift des Dienstgebers"},
};

// The month comes as a ready text in MonatText, so it is formatted like a name and not like an
// amount. The three amounts use the same field names as the sums in the footer; renaming
// SummeBMGLKommStKorr, for example, means changing both arrays. As in the column heads, the last
// item is an ITEM_SETRECT without text, here with 0 for each of its four measures.
const REPORTITEM kDetail_65492[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 25, ""},
    {    0,   0,  500,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 26, "MonatText"},
    {  500,   0,  950,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 27, "SummeBMGLKommSt"},
    {  950,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 28, "SummeBMGLKommStKorr"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 29, "KommSt"},
    {    0,   0,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       48, NP, 0, 0x0,     0, 30, ""},
};

}  // namespace

// The standard page header with the year in the title line.
const REPORTITEM g_PageHeader65492[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N &F\rJahr"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// Gives 5. The header above differs from the month and year headers of the other layouts in its
// title, which joins &N and the year with a space and without "für".
const WORD g_nPageHeader65492 = ItemCount(g_PageHeader65492);

// The group is the municipality, so the header with employer and tax office and the footer with
// sums and signature appear once for each. Each row takes its count from the array it names; when
// a row is copied, both have to be changed together, or the wrong number of items is read.
const REPORTSECTION g_Sections65492[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65492, ItemCount(kGroupHeader1_65492)},
    {SECTION_DETAILTOP,    kDetailTop_65492,    ItemCount(kDetailTop_65492)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65492, ItemCount(kGroupFooter1_65492)},
    {SECTION_DETAIL,       kDetail_65492,       ItemCount(kDetail_65492)},
};

// Gives 4, the number of section rows and not of the items behind them.
const WORD g_nSections65492 = ItemCount(g_Sections65492);
