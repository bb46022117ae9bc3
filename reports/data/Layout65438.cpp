// The payment slips of the levies by account number and bank code: 65438
// "Zahlschein (Finanzamt)", 65440 "Zahlschein (Gemeinde)" and 65427
// "Zahlschein (U-Bahnsteuer)".
// One slip per group on each half of a landscape sheet (0.1 mm units):
// the order on the right, the receipt on the left.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_65438[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   4, "FABezeichnung"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   5, "Kontonummer Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   6, "FAKontoNr"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   7, "BLZ Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   8, "FABLZ"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x2, 0x000000,  10, "Betrag"},
    {  700,  290,  1540,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  11, "Finanzamtsnummer"},
    {  700,  335,  1540,  385, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  12, "FANr"},
    { 1580,  290,  2070,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  13, "Steuernummer"},
    { 1580,  335,  2070,  385, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  14, "FASteuerNr"},
    {  700,  405,  1540,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  15, "DB"},
    {  700,  450,  1540,  500, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  16, "Text3"},
    { 1580,  405,  2070,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  17, "DZ"},
    { 1580,  450,  2070,  500, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  18, "Text4"},
    { 2110,  405,  2745,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  19, "Lohnsteuer"},
    { 2110,  450,  2745,  500, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  20, "Text5"},
    {  700,  520,  2745,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  21, "Verwendungszweck"},
    {  700,  565,  2745,  615, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  22, "&F\rMonat"},
    {  700,  635,  1540,  677, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  23, "Kontonummer Auftraggeber"},
    {  700,  680,  1540,  730, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  24, "KontoNr"},
    { 1580,  635,  2070,  677, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  25, "BLZ Auftraggeber"},
    { 1580,  680,  2070,  730, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  26, "BLZ"},
    {  700,  750,  2745,  792, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  27, "Auftraggeber/Einzahler"},
    {  700,  795,  2745,  845, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  28, "FirmaBezeichnung"},
    {  700,  865,  2745,  915, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  29, "FirmaStrasse"},
    {  700,  925,  2745,  975, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  30, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_FIELD,      36, NP, 0, 0x2, 0x000000,  31, "Betrag"},
};

// The order has six rows 115 units apart, with captions at 60, 175, 290, 405, 520 and 635; the two
// address lines below the last row end at 860, within the frame's 880. Text starts at 700, 20
// inside the frame, and the columns 700-1540, 1580-2070 and 2110-2745 leave gaps of 40. The amount
// is GesamtKommSt in the order and again in the receipt, so both items must change together or the
// two halves would show different sums. The purpose line mixes fixed text with a field: with "Mai"
// in Monat it reads "KommSt Mai".
const REPORTITEM kDetail_65440[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   4, "GemeindeBezeichnung"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   5, "Kontonummer Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   6, "GemeindeKontoNr"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   7, "BLZ Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   8, "GemeindeBLZ"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x2, 0x000000,  10, "GesamtKommSt"},
    {  700,  290,  2745,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  11, "Kundendaten"},
    {  700,  335,  2745,  385, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  12, "Kundendaten"},
    {  700,  405,  2745,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  13, "Verwendungszweck"},
    {  700,  450,  2745,  500, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  14, "KommSt &F\rMonat"},
    {  700,  520,  1540,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  15, "Kontonummer Auftraggeber"},
    {  700,  565,  1540,  615, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  16, "KontoNr"},
    { 1580,  520,  2070,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  17, "BLZ Auftraggeber"},
    { 1580,  565,  2070,  615, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  18, "BLZ"},
    {  700,  635,  2745,  677, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  19, "Auftraggeber/Einzahler"},
    {  700,  680,  2745,  730, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  20, "FirmaBezeichnung"},
    {  700,  750,  2745,  800, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  21, "FirmaStrasse"},
    {  700,  810,  2745,  860, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  22, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_FIELD,      36, NP, 0, 0x2, 0x000000,  23, "GesamtKommSt"},
};

// This matches the table for 65440 item by item except in three texts: the amount in the order and
// the one in the receipt come from Betrag instead of GesamtKommSt, and the purpose line starts
// with "U-Bahnsteuer". Positions, fonts and numbers are the same, so a shift made in one table
// should be made in the other to keep the slips alike. The recipient is still read from the
// Gemeinde fields, so the data for this slip must supply the recipient's name, account and bank
// code under those names, along with Kundendaten.
const REPORTITEM kDetail_65427[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   4, "GemeindeBezeichnung"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   5, "Kontonummer Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   6, "GemeindeKontoNr"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   7, "BLZ Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   8, "GemeindeBLZ"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x2, 0x000000,  10, "Betrag"},
    {  700,  290,  2745,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  11, "Kundendaten"},
    {  700,  335,  2745,  385, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  12, "Kundendaten"},
    {  700,  405,  2745,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  13, "Verwendungszweck"},
    {  700,  450,  2745,  500, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  14, "U-Bahnsteuer &F\rMonat"},
    {  700,  520,  1540,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  15, "Kontonummer Auftraggeber"},
    {  700,  565,  1540,  615, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  16, "KontoNr"},
    { 1580,  520,  2070,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  17, "BLZ Auftraggeber"},
    { 1580,  565,  2070,  615, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  18, "BLZ"},
    {  700,  635,  2745,  677, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  19, "Auftraggeber/Einzahler"},
    {  700,  680,  2745,  730, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  20, "FirmaBezeichnung"},
    {  700,  750,  2745,  800, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  21, "FirmaStrasse"},
    {  700,  810,  2745,  860, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  22, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_FIELD,      36, NP, 0, 0x2, 0x000000,  23, "Betrag"},
};

}  // namespace

// The entry binds the 31 items of the tax office slip, the longest of the three tables here. It
// has one row the others lack: DB, DZ and Lohnsteuer, filled from Text3, Text4 and Text5. Those
// names say nothing of their content, so the data must deliver the parts in just that order; with
// Text3 and Text4 exchanged the slip would still print, but with the DB figure under DZ. Field
// names are plain strings, so the compiler does not notice a misspelt or renamed one.
const REPORTSECTION g_Sections65438[] = {
    {SECTION_DETAIL, kDetail_65438, ItemCount(kDetail_65438)},
};
// The count is taken from the array and not typed in, so it cannot drift from the table. It must
// stay below the array, since the size is known only once the initialiser has been read.
const WORD g_nSections65438 = ItemCount(g_Sections65438);

// The number 65440 occurs three times here and has to agree in all of them. Its item table has the
// same type and the same 23 items as that of 65427, so a mix-up would compile, fit the count and
// show only on paper, as the wrong tax in the purpose line and the wrong amount field.
const REPORTSECTION g_Sections65440[] = {
    {SECTION_DETAIL, kDetail_65440, ItemCount(kDetail_65440)},
};
// The value is 1, for the single detail section. Each layout keeps its own count, so a section
// added to one slip leaves the other two as they are.
const WORD g_nSections65440 = ItemCount(g_Sections65440);

// The receipt on this slip, as on the other two of this group, shows just the amount, at the
// height of the recipient's name in the order (105 to 155). Since order and receipt are items of
// the same detail section, they are filled from the same data and cannot show different slips side
// by side.
const REPORTSECTION g_Sections65427[] = {
    {SECTION_DETAIL, kDetail_65427, ItemCount(kDetail_65427)},
};
// This belongs to the section table of 65427 and must be handed on with that table. The counts of
// the three slips are equal today, so a mistaken pairing would stay hidden until one of them gains
// a section.
const WORD g_nSections65427 = ItemCount(g_Sections65427);
