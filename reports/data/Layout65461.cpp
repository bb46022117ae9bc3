// The employees' payment slips: 65461 "Zahlscheine" (domestic, by
// account number and bank code) and 65282 "SEPA-Zahlscheine" (by IBAN and
// BIC, with the amount line for the reader).
// One slip per group on each half of a landscape sheet (0.1 mm units):
// the order on the right, the receipt on the left.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_65461[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,   4, "&F &F &F\rNachname\rVorname\rTitel"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   5, "Kontonummer Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   6, "DienstnehmerKontoNr"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   7, "BLZ Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   8, "DienstnehmerBLZ"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x2, 0x000000,  10, "Betrag"},
    {  700,  290,  2745,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  11, "Verwendungszweck"},
    {  700,  335,  2745,  385, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  12, "Lohn/Gehalt &F\rMonat"},
    {  700,  405,  1540,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  13, "Kontonummer Auftraggeber"},
    {  700,  450,  1540,  500, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  14, "KontoNr"},
    { 1580,  405,  2070,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  15, "BLZ Auftraggeber"},
    { 1580,  450,  2070,  500, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  16, "BLZ"},
    {  700,  520,  2745,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  17, "Auftraggeber/Einzahler"},
    {  700,  565,  2745,  615, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  18, "FirmaBezeichnung"},
    {  700,  635,  2745,  685, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  19, "FirmaStrasse"},
    {  700,  695,  2745,  745, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  20, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_FIELD,      36, NP, 0, 0x2, 0x000000,  21, "Betrag"},
};

// Unlike the list layouts, each item here states its own top and bottom, so a new line means
// shifting the lines below it by hand. A caption is 42 high and its value 50, with 3 between them:
// 60 to 102, then 105 to 155. The captions follow every 115 units, at 60, 175, 290, 405 and 520.
// The amount appears twice from two fields, Betrag in the box at the top right and Betrag00 in the
// line at 800 to 850, which ends 30 units above the frame's lower edge, so the data must supply
// both.
const REPORTITEM kDetail_65282[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   1, ""},
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   2, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   3, "&F &F &F\rNachname\rVorname\rTitel"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   4, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   5, "DienstnehmerIBAN"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   6, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   7, "DienstnehmerSWIFTCode"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   8, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,   9, "Betrag"},
    {  700,  290,  2745,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  10, "Verwendungszweck"},
    {  700,  335,  2745,  385, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  11, "Lohn/Gehalt &F\rMonatKurz"},
    {  700,  405,  2745,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  12, "IBAN Auftraggeber"},
    {  700,  450,  2745,  500, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  13, "SEPAIBAN"},
    {  700,  520,  2745,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  14, "Auftraggeber/Einzahler"},
    {  700,  565,  2745,  615, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  15, "FirmaBezeichnung"},
    {  700,  635,  2745,  685, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  16, "FirmaStrasse"},
    {  700,  695,  2745,  745, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  17, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  18, "Zeitraum"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  19, "&F\rMonat"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  20, "Betrag00"},
};

}  // namespace

// The slip is made of a detail section alone, so captions, frames and values are all items of one
// table and are repeated with each slip. With no sum fields and no header or footer section,
// whatever a slip shows has to be present in its own data row. The frame of the order begins at
// 680 and that of the receipt ends at 660, which leaves a gap of 20 units, or 2 mm, between them.
const REPORTSECTION g_Sections65461[] = {
    {SECTION_DETAIL, kDetail_65461, ItemCount(kDetail_65461)},
};
// The count is 1, yet it is still derived from the array, so that a second section could be added
// above without touching this line.
const WORD g_nSections65461 = ItemCount(g_Sections65461);

// This layout has its own detail table instead of sharing that of 65461, because more than the
// account fields differ. The ordering IBAN takes the full width from 700 to 2745, where the
// domestic slip puts account number and bank code side by side. The left part shows the period
// instead of the amount and has no frame, and the purpose line uses MonatKurz instead of Monat. A
// change to the common lines, such as the employer's address, must therefore be made in both
// tables.
const REPORTSECTION g_Sections65282[] = {
    {SECTION_DETAIL, kDetail_65282, ItemCount(kDetail_65282)},
};
// Each layout has its own array and count, and the two belong together: passing this count with
// the array of another layout would be wrong as soon as one of them gains a section.
const WORD g_nSections65282 = ItemCount(g_Sections65282);
