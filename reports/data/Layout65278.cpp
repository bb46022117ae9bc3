// The SEPA payment slips of the levies and deductions: 65278 (tax office),
// 65280 (municipal tax), 65275 (U-Bahn tax), 65230 (union fees) and 65239
// (works-council levy), each with the amount line for the reader.
// One slip per group on each half of a landscape sheet (0.1 mm units):
// the order on the right, the receipt on the left.
#include "reports/data/ReportTables.h"

using namespace rc;

namespace {

constexpr BYTE NP = REPORT_NO_PEN;

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail65278[] = {
    {  700,   60,  2745,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   1, "Empfänger"},
    {  700,  100,  2745,  150, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   2, "FABezeichnung"},
    {  700,  180,  1540,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   3, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   4, "FASEPAIBAN"},
    { 1580,  180,  2070,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   5, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   6, "FASEPABIC"},
    { 2110,  180,  2745,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   7, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,   8, "Betrag"},
    {  700,  300,  1540,  335, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   9, "Zahlungsreferenz"},
    {  700,  340,  1540,  390, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  10, "Kundendaten"},
    { 1580,  300,  2070,  335, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  11, "Verwendungszweck"},
    { 1580,  340,  2070,  390, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  12, "FAVerwendungszweck"},
    {  700,  420,  1540,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  13, "Finanzamtsnummer"},
    {  700,  460,  1540,  510, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  14, "FANr"},
    { 1580,  420,  2070,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  15, "Steuernummer"},
    { 1580,  460,  2070,  510, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  16, "FASteuerNr"},
    { 2110,  420,  2745,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  17, "Zeitraum"},
    { 2110,  460,  2745,  510, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  18, "&F\rMonatKurz"},
    {  700,  540,  1540,  590, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  19, "Text3"},
    { 1580,  540,  2070,  590, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  20, "Text4"},
    { 2110,  540,  2745,  590, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  21, "Text5"},
    {  700,  600,  2745,  635, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  22, "IBAN Auftraggeber"},
    {  700,  640,  2745,  690, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  23, "SEPAIBAN"},
    {  700,  720,  2745,  755, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  24, "Auftraggeber/Einzahler"},
    {  700,  760,  2745,  810, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  25, "&F, &F, &F &F\rFirmaBezeichnung\rFirmaStrasse\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  26, "Zeitraum"},
    {    0,  100,   640,  150, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  27, "&F\rMonat"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  28, "Betrag00"},
};

const REPORTITEM kDetail65280[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  100,  2745,  150, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   4, "GemeindeBezeichnung"},
    {  700,  180,  1540,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   5, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   6, "GemeindeSEPAIBAN"},
    { 1580,  180,  2070,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   7, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   8, "GemeindeSEPABIC"},
    { 2110,  180,  2745,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  10, "GesamtKommSt"},
    {  700,  300,  2745,  335, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  11, "Zahlungsreferenz"},
    {  700,  340,  2745,  390, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  12, "Kundendaten"},
    {  700,  420,  2745,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  13, "Verwendungszweck"},
    {  700,  460,  2745,  510, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  14, "KommSt &F\rMonatKurz"},
    {  700,  540,  2745,  575, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  15, "IBAN Auftraggeber"},
    {  700,  580,  2745,  630, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  16, "SEPAIBAN"},
    {  700,  660,  2745,  695, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  17, "Auftraggeber/Einzahler"},
    {  700,  700,  2745,  750, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  18, "FirmaBezeichnung"},
    {  700,  780,  2745,  830, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  19, "FirmaStrasse"},
    {  700,  840,  2745,  890, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  20, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  21, "Zeitraum"},
    {    0,  100,   640,  150, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  22, "&F\rMonat"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  23, "GesamtKommSt00"},
};

const REPORTITEM kDetail65275[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  100,  2745,  150, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   4, "GemeindeBezeichnung"},
    {  700,  180,  1540,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   5, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   6, "GemeindeSEPAIBAN"},
    { 1580,  180,  2070,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   7, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   8, "GemeindeSEPABIC"},
    { 2110,  180,  2745,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  10, "Betrag"},
    {  700,  300,  2745,  335, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  11, "Zahlungsreferenz"},
    {  700,  340,  2745,  390, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  12, "Kundendaten"},
    {  700,  420,  2745,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  13, "Verwendungszweck"},
    {  700,  460,  2745,  510, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  14, "U-Bahnsteuer &F\rMonatKurz"},
    {  700,  540,  2745,  575, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  15, "IBAN Auftraggeber"},
    {  700,  580,  2745,  630, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  16, "SEPAIBAN"},
    {  700,  660,  2745,  695, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  17, "Auftraggeber/Einzahler"},
    {  700,  700,  2745,  750, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  18, "FirmaBezeichnung"},
    {  700,  780,  2745,  830, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  19, "FirmaStrasse"},
    {  700,  840,  2745,  890, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  20, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  21, "Zeitraum"},
    {    0,  100,   640,  150, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  22, "&F\rMonat"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  23, "Betrag00"},
};

const REPORTITEM kDetail65230[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   1, ""},
    {  700,   60,  2745,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   2, "Empfänger"},
    {  700,  100,  2745,  150, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   3, "GewerkschaftBezeichnung"},
    {  700,  180,  1540,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   4, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   5, "GewerkschaftSEPAIBAN"},
    { 1580,  180,  2070,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   6, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   7, "GewerkschaftSEPABIC"},
    { 2110,  180,  2745,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   8, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,   9, "SummeGWB"},
    {  700,  300,  2745,  335, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  10, "Zahlungsreferenz"},
    {  700,  340,  2745,  390, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  11, "Kundendaten"},
    {  700,  420,  2745,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  12, "Verwendungszweck"},
    {  700,  460,  2745,  510, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  13, "Gewerkschaftsbeitrag &F\rMonatKurz"},
    {  700,  540,  2745,  575, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  14, "IBAN Auftraggeber"},
    {  700,  580,  2745,  630, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  15, "SEPAIBAN"},
    {  700,  660,  2745,  695, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  16, "Auftraggeber/Einzahler"},
    {  700,  700,  2745,  750, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  17, "FirmaBezeichnung"},
    {  700,  780,  2745,  830, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  18, "FirmaStrasse"},
    {  700,  840,  2745,  890, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  19, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  20, "Zeitraum"},
    {    0,  100,   640,  150, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  21, "&F\rMonat"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  22, "SummeGWB00"},
};

const REPORTITEM kDetail65239[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  100,  2745,  150, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   4, "BetriebsratBezeichnung"},
    {  700,  180,  1540,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   5, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   6, "BetriebsratSEPAIBAN"},
    { 1580,  180,  2070,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   7, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   8, "BetriebsratSEPABIC"},
    { 2110,  180,  2745,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  10, "SummeBRU"},
    {  700,  300,  2745,  335, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  11, "Zahlungsreferenz"},
    {  700,  340,  2745,  390, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  12, "Kundendaten"},
    {  700,  420,  2745,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  13, "Verwendungszweck"},
    {  700,  460,  2745,  510, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  14, "Betriebsratsumlage &F\rMonatKurz"},
    {  700,  540,  2745,  575, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  15, "IBAN Auftraggeber"},
    {  700,  580,  2745,  630, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  16, "SEPAIBAN"},
    {  700,  660,  2745,  695, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  17, "Auftraggeber/Einzahler"},
    {  700,  700,  2745,  750, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  18, "FirmaBezeichnung"},
    {  700,  780,  2745,  830, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  19, "FirmaStrasse"},
    {  700,  840,  2745,  890, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  20, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,   95, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  21, "Zeitraum"},
    {    0,  100,   640,  150, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  22, "&F\rMonat"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  23, "SummeBRU00"},
};

}  // namespace

const REPORTSECTION g_Sections65278[] = {
    {SECTION_DETAIL, kDetail65278, ItemCount(kDetail65278)},
};
const WORD g_nSections65278 = ItemCount(g_Sections65278);

const REPORTSECTION g_Sections65280[] = {
    {SECTION_DETAIL, kDetail65280, ItemCount(kDetail65280)},
};
const WORD g_nSections65280 = ItemCount(g_Sections65280);

const REPORTSECTION g_Sections65275[] = {
    {SECTION_DETAIL, kDetail65275, ItemCount(kDetail65275)},
};
const WORD g_nSections65275 = ItemCount(g_Sections65275);

const REPORTSECTION g_Sections65230[] = {
    {SECTION_DETAIL, kDetail65230, ItemCount(kDetail65230)},
};
const WORD g_nSections65230 = ItemCount(g_Sections65230);

const REPORTSECTION g_Sections65239[] = {
    {SECTION_DETAIL, kDetail65239, ItemCount(kDetail65239)},
};
const WORD g_nSections65239 = ItemCount(g_Sections65239);
