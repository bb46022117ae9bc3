// The payment slips of the levies by account number and bank code: 65438
// "Zahlschein (Finanzamt)", 65440 "Zahlschein (Gemeinde)" and 65427
// "Zahlschein (U-Bahnsteuer)".
// One slip per group on each half of a landscape sheet (0.1 mm units):
// the order on the right, the receipt on the left.
#include "reports/data/ReportTables.h"

using namespace rc;

namespace {

constexpr BYTE NP = REPORT_NO_PEN;

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail65438[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  100,  2745,  150, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   4, "FABezeichnung"},
    {  700,  180,  1540,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   5, "Kontonummer Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   6, "FAKontoNr"},
    { 1580,  180,  2070,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   7, "BLZ Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   8, "FABLZ"},
    { 2110,  180,  2745,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x2, 0x000000,  10, "Betrag"},
    {  700,  300,  1540,  335, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  11, "Finanzamtsnummer"},
    {  700,  340,  1540,  390, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  12, "FANr"},
    { 1580,  300,  2070,  335, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  13, "Steuernummer"},
    { 1580,  340,  2070,  390, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  14, "FASteuerNr"},
    {  700,  420,  1540,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  15, "DB"},
    {  700,  460,  1540,  510, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  16, "Text3"},
    { 1580,  420,  2070,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  17, "DZ"},
    { 1580,  460,  2070,  510, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  18, "Text4"},
    { 2110,  420,  2745,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  19, "Lohnsteuer"},
    { 2110,  460,  2745,  510, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  20, "Text5"},
    {  700,  540,  2745,  575, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  21, "Verwendungszweck"},
    {  700,  580,  2745,  630, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  22, "&F\rMonat"},
    {  700,  660,  1540,  695, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  23, "Kontonummer Auftraggeber"},
    {  700,  700,  1540,  750, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  24, "KontoNr"},
    { 1580,  660,  2070,  695, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  25, "BLZ Auftraggeber"},
    { 1580,  700,  2070,  750, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  26, "BLZ"},
    {  700,  780,  2745,  815, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  27, "Auftraggeber/Einzahler"},
    {  700,  820,  2745,  870, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  28, "FirmaBezeichnung"},
    {  700,  900,  2745,  950, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  29, "FirmaStrasse"},
    {  700,  960,  2745, 1010, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  30, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,  100,   640,  150, Au, Au, Au, Au, ITEM_FIELD,      36, NP, 0, 0x2, 0x000000,  31, "Betrag"},
};

const REPORTITEM kDetail65440[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  100,  2745,  150, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   4, "GemeindeBezeichnung"},
    {  700,  180,  1540,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   5, "Kontonummer Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   6, "GemeindeKontoNr"},
    { 1580,  180,  2070,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   7, "BLZ Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   8, "GemeindeBLZ"},
    { 2110,  180,  2745,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x2, 0x000000,  10, "GesamtKommSt"},
    {  700,  300,  2745,  335, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  11, "Kundendaten"},
    {  700,  340,  2745,  390, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  12, "Kundendaten"},
    {  700,  420,  2745,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  13, "Verwendungszweck"},
    {  700,  460,  2745,  510, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  14, "KommSt &F\rMonat"},
    {  700,  540,  1540,  575, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  15, "Kontonummer Auftraggeber"},
    {  700,  580,  1540,  630, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  16, "KontoNr"},
    { 1580,  540,  2070,  575, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  17, "BLZ Auftraggeber"},
    { 1580,  580,  2070,  630, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  18, "BLZ"},
    {  700,  660,  2745,  695, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  19, "Auftraggeber/Einzahler"},
    {  700,  700,  2745,  750, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  20, "FirmaBezeichnung"},
    {  700,  780,  2745,  830, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  21, "FirmaStrasse"},
    {  700,  840,  2745,  890, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  22, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,  100,   640,  150, Au, Au, Au, Au, ITEM_FIELD,      36, NP, 0, 0x2, 0x000000,  23, "GesamtKommSt"},
};

const REPORTITEM kDetail65427[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  100,  2745,  150, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   4, "GemeindeBezeichnung"},
    {  700,  180,  1540,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   5, "Kontonummer Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   6, "GemeindeKontoNr"},
    { 1580,  180,  2070,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   7, "BLZ Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   8, "GemeindeBLZ"},
    { 2110,  180,  2745,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x2, 0x000000,  10, "Betrag"},
    {  700,  300,  2745,  335, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  11, "Kundendaten"},
    {  700,  340,  2745,  390, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  12, "Kundendaten"},
    {  700,  420,  2745,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  13, "Verwendungszweck"},
    {  700,  460,  2745,  510, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  14, "U-Bahnsteuer &F\rMonat"},
    {  700,  540,  1540,  575, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  15, "Kontonummer Auftraggeber"},
    {  700,  580,  1540,  630, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  16, "KontoNr"},
    { 1580,  540,  2070,  575, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  17, "BLZ Auftraggeber"},
    { 1580,  580,  2070,  630, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  18, "BLZ"},
    {  700,  660,  2745,  695, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  19, "Auftraggeber/Einzahler"},
    {  700,  700,  2745,  750, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  20, "FirmaBezeichnung"},
    {  700,  780,  2745,  830, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  21, "FirmaStrasse"},
    {  700,  840,  2745,  890, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  22, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,  100,   640,  150, Au, Au, Au, Au, ITEM_FIELD,      36, NP, 0, 0x2, 0x000000,  23, "Betrag"},
};

}  // namespace

const REPORTSECTION g_Sections65438[] = {
    {SECTION_DETAIL, kDetail65438, ItemCount(kDetail65438)},
};
const WORD g_nSections65438 = ItemCount(g_Sections65438);

const REPORTSECTION g_Sections65440[] = {
    {SECTION_DETAIL, kDetail65440, ItemCount(kDetail65440)},
};
const WORD g_nSections65440 = ItemCount(g_Sections65440);

const REPORTSECTION g_Sections65427[] = {
    {SECTION_DETAIL, kDetail65427, ItemCount(kDetail65427)},
};
const WORD g_nSections65427 = ItemCount(g_Sections65427);
