// The SEPA payment slips of the levies and deductions: 65278 (tax office),
// 65280 (municipal tax), 65275 (U-Bahn tax), 65230 (union fees) and 65239
// (works-council levy), each with the amount line for the reader.
// One slip per group on each half of a landscape sheet (0.1 mm units):
// the order on the right, the receipt on the left.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_65278[] = {
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   1, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   2, "FABezeichnung"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   3, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   4, "FASEPAIBAN"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   5, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   6, "FASEPABIC"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   7, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,   8, "Betrag"},
    {  700,  290,  2745,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   9, "Verwendungszweck"},
    {  700,  335,  2745,  385, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  10, "FAVerwendungszweck"},
    {  700,  405,  1540,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  11, "Zahlungsreferenz"},
    {  700,  450,  1540,  500, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  12, "Kundendaten"},
    { 1580,  405,  2070,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  13, "Finanzamtsnummer"},
    { 1580,  450,  2070,  500, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  14, "FANr"},
    { 2110,  405,  2745,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  15, "Steuernummer"},
    { 2110,  450,  2745,  500, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  16, "FASteuerNr"},
    {  700,  520,  1540,  570, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  17, "Text3"},
    { 1580,  520,  2070,  570, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  18, "Text4"},
    { 2110,  520,  2745,  570, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  19, "Text5"},
    {  700,  580,  2745,  622, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  20, "IBAN Auftraggeber"},
    {  700,  625,  2745,  675, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  21, "SEPAIBAN"},
    {  700,  695,  2745,  737, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  22, "Auftraggeber/Einzahler"},
    {  700,  740,  2745,  790, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  23, "&F, &F, &F &F\rFirmaBezeichnung\rFirmaStrasse\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  24, "Zeitraum"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  25, "&F\rMonat"},
    {    0,  180,   640,  222, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  26, "Periode"},
    {    0,  225,   640,  275, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  27, "&F\rMonatKurz"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  28, "Betrag00"},
};

// The municipal tax slip frames both halves: the receipt from 0 to 660, the order from 680 to
// 2745, which leaves a gap of 2 mm. On the order, headings and values come in pairs on a pitch of
// 115 units: a heading of 42, a gap of 3, a value of 50 and a gap of 20, so the headings stand at
// 60, 175, 290, 405, 520 and 635. Moving one pair means moving those below it. The amount is read
// from two columns, GesamtKommSt for the box under EUR and GesamtKommSt00 for the line at 800.
const REPORTITEM kDetail_65280[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   4, "GemeindeBezeichnung"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   5, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   6, "GemeindeSEPAIBAN"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   7, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   8, "GemeindeSEPABIC"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  10, "GesamtKommSt"},
    {  700,  290,  2745,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  11, "Zahlungsreferenz"},
    {  700,  335,  2745,  385, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  12, "Kundendaten"},
    {  700,  405,  2745,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  13, "Verwendungszweck"},
    {  700,  450,  2745,  500, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  14, "KommSt &F\rMonatKurz"},
    {  700,  520,  2745,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  15, "IBAN Auftraggeber"},
    {  700,  565,  2745,  615, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  16, "SEPAIBAN"},
    {  700,  635,  2745,  677, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  17, "Auftraggeber/Einzahler"},
    {  700,  680,  2745,  730, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  18, "FirmaBezeichnung"},
    {  700,  750,  2745,  800, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  19, "FirmaStrasse"},
    {  700,  810,  2745,  860, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  20, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  21, "Zeitraum"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  22, "&F\rMonat"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  23, "GesamtKommSt00"},
};

// Item for item the same geometry as 65280, and the recipient comes from the same Gemeinde
// columns. The differences are items 10, 14 and 23: the amount is Betrag, the purpose text begins
// with U-Bahnsteuer, and the line at 800 takes Betrag00. The data for this slip must therefore
// offer the amount under other names than the municipal tax does. A shift of a box in one of the
// two tables has to be repeated in the other if the slips are to stay alike.
const REPORTITEM kDetail_65275[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   4, "GemeindeBezeichnung"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   5, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   6, "GemeindeSEPAIBAN"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   7, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   8, "GemeindeSEPABIC"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  10, "Betrag"},
    {  700,  290,  2745,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  11, "Zahlungsreferenz"},
    {  700,  335,  2745,  385, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  12, "Kundendaten"},
    {  700,  405,  2745,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  13, "Verwendungszweck"},
    {  700,  450,  2745,  500, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  14, "U-Bahnsteuer &F\rMonatKurz"},
    {  700,  520,  2745,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  15, "IBAN Auftraggeber"},
    {  700,  565,  2745,  615, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  16, "SEPAIBAN"},
    {  700,  635,  2745,  677, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  17, "Auftraggeber/Einzahler"},
    {  700,  680,  2745,  730, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  18, "FirmaBezeichnung"},
    {  700,  750,  2745,  800, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  19, "FirmaStrasse"},
    {  700,  810,  2745,  860, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  20, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  21, "Zeitraum"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  22, "&F\rMonat"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  23, "Betrag00"},
};

// The union slip has one frame, around the order half, and none around the receipt. From the
// recipient heading on, its item numbers therefore run one lower than in 65280: the amount is item
// 9 here and item 10 there, so don't carry an item number from one table to the other. The boxes
// themselves lie at the same coordinates. The recipient comes from the Gewerkschaft columns, the
// amount from SummeGWB and its counterpart for the line at 800 from SummeGWB00.
const REPORTITEM kDetail_65230[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   1, ""},
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   2, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   3, "GewerkschaftBezeichnung"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   4, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   5, "GewerkschaftSEPAIBAN"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   6, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   7, "GewerkschaftSEPABIC"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   8, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,   9, "SummeGWB"},
    {  700,  290,  2745,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  10, "Zahlungsreferenz"},
    {  700,  335,  2745,  385, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  11, "Kundendaten"},
    {  700,  405,  2745,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  12, "Verwendungszweck"},
    {  700,  450,  2745,  500, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  13, "Gewerkschaftsbeitrag &F\rMonatKurz"},
    {  700,  520,  2745,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  14, "IBAN Auftraggeber"},
    {  700,  565,  2745,  615, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  15, "SEPAIBAN"},
    {  700,  635,  2745,  677, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  16, "Auftraggeber/Einzahler"},
    {  700,  680,  2745,  730, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  17, "FirmaBezeichnung"},
    {  700,  750,  2745,  800, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  18, "FirmaStrasse"},
    {  700,  810,  2745,  860, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  19, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  20, "Zeitraum"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  21, "&F\rMonat"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  22, "SummeGWB00"},
};

// The works-council slip has both frames again, so its numbers match those of 65280 and 65275.
// Recipient name, IBAN and BIC come from the Betriebsrat columns, the amounts from SummeBRU and
// SummeBRU00. Sender account, company name and address use the same columns as the other slips. In
// item 20 the two placeholders are filled in the order of the names behind them: with 1010 in
// FirmaPLZ and Wien in FirmaOrt the line reads "1010 Wien", and swapping the names would swap the
// output.
const REPORTITEM kDetail_65239[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   4, "BetriebsratBezeichnung"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   5, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   6, "BetriebsratSEPAIBAN"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   7, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   8, "BetriebsratSEPABIC"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  10, "SummeBRU"},
    {  700,  290,  2745,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  11, "Zahlungsreferenz"},
    {  700,  335,  2745,  385, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  12, "Kundendaten"},
    {  700,  405,  2745,  447, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  13, "Verwendungszweck"},
    {  700,  450,  2745,  500, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  14, "Betriebsratsumlage &F\rMonatKurz"},
    {  700,  520,  2745,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  15, "IBAN Auftraggeber"},
    {  700,  565,  2745,  615, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  16, "SEPAIBAN"},
    {  700,  635,  2745,  677, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  17, "Auftraggeber/Einzahler"},
    {  700,  680,  2745,  730, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  18, "FirmaBezeichnung"},
    {  700,  750,  2745,  800, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  19, "FirmaStrasse"},
    {  700,  810,  2745,  860, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  20, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  21, "Zeitraum"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  22, "&F\rMonat"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  23, "SummeBRU00"},
};

}  // namespace

// The tax office slip is the odd one of this group: its table has 28 items and no frame. It adds
// tax office number, tax number and the free lines Text3 to Text5 to the order, and a second
// period, MonatKurz, to the receipt. Its sender address is folded into one line that ends at 790,
// whereas the other four slips spread it over three rows. The tables above are private to this
// file, so these section entries are the way to reach them.
const REPORTSECTION g_Sections65278[] = {
    {SECTION_DETAIL, kDetail_65278, ItemCount(kDetail_65278)},
};
// Computed from the section table, not from the items: the value is 1, while the 28 items are
// counted inside the entry. Mixing up the two counts would make a reader of the table run past its
// end.
const WORD g_nSections65278 = ItemCount(g_Sections65278);

// The entry ties address and length of the same array together. Both must name kDetail_65280: the
// slips differ in length, 23 items here against 22 in 65230, so a length taken from the wrong
// table would drop an item or read beyond the last one.
const REPORTSECTION g_Sections65280[] = {
    {SECTION_DETAIL, kDetail_65280, ItemCount(kDetail_65280)},
};
// Being a WORD, the count holds at most 65535, far above the one section it stands for here.
const WORD g_nSections65280 = ItemCount(g_Sections65280);

// This layout keeps a table of its own although it matches 65280 in all but three items, because
// the column names and the purpose text are fixed in the constant items and can't be switched per
// layout.
const REPORTSECTION g_Sections65275[] = {
    {SECTION_DETAIL, kDetail_65275, ItemCount(kDetail_65275)},
};
// Stays correct by itself if a header or footer section is ever added to the table of 65275.
const WORD g_nSections65275 = ItemCount(g_Sections65275);

// With no report header or page header section in the table, the period and the recipient headings
// are part of the detail and so are printed anew with each slip.
const REPORTSECTION g_Sections65230[] = {
    {SECTION_DETAIL, kDetail_65230, ItemCount(kDetail_65230)},
};
// Counts sections, so the missing receipt frame of 65230 has no influence on it; that shows only
// in the item count of the entry.
const WORD g_nSections65230 = ItemCount(g_Sections65230);

// A new slip of this kind needs the same three parts: an item table in the unnamed namespace, a
// section table that points to it, and the count. The section table has to follow the item table,
// since ItemCount needs the finished array.
const REPORTSECTION g_Sections65239[] = {
    {SECTION_DETAIL, kDetail_65239, ItemCount(kDetail_65239)},
};
// Like the other counts, it takes its name from the layout number, so that table and count can be
// told to belong together.
const WORD g_nSections65239 = ItemCount(g_Sections65239);
