// The health insurer's payment slips: 65436 "Zahlschein (Krankenkassa)" by
// account number and bank code, 65277 "SEPA-Zahlschein (Krankenkassa)" with
// IBAN, BIC and the amount line for the reader; the marginal employees'
// slips 65435 and 65274 print with them. One slip per contribution account
// on each half of a landscape sheet (0.1 mm units): the order on the right,
// the receipt on the left.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_65436[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   1, ""},
    {    0,    0,   660,  880, Au, Au, Au, Au, ITEM_RECT,       36, 0,  0, 0x0, 0x000000,   2, ""},
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   3, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   4, "KassaBezeichnung"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   5, "Kontonummer Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   6, "KassaKontoNr"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   7, "BLZ Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   8, "KassaBLZ"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   9, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x2, 0x000000,  10, "Betrag"},
    {  700,  290,  2745,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  11, "Verwendungszweck"},
    {  700,  335,  1540,  385, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  12, "Text1"},
    { 1580,  335,  2745,  385, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  13, "Text2"},
    {  700,  405,  2745,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  14, "&F &F\rZeitraum\rGeringfuegigText"},
    {  700,  520,  1540,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  15, "Kontonummer Auftraggeber"},
    {  700,  565,  1540,  615, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  16, "KontoNr"},
    { 1580,  520,  2070,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  17, "BLZ Auftraggeber"},
    { 1580,  565,  2070,  615, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  18, "BLZ"},
    {  700,  635,  2745,  677, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  19, "Auftraggeber/Einzahler"},
    {  700,  680,  2745,  730, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  20, "Firma"},
    {  700,  750,  2745,  800, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  21, "FirmaStrasse"},
    {  700,  810,  2745,  860, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  22, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  23, "EUR"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_FIELD,      36, NP, 0, 0x2, 0x000000,  24, "Betrag"},
    {    0,  175,   640,  225, Au, Au, Au, Au, ITEM_CONSTTEXT,  36, NP, 0, 0x0, 0x000000,  25, "&F\rZeitraum"},
    {    0,  245,   640,  295, Au, Au, Au, Au, ITEM_FIELD,      36, NP, 0, 0x0, 0x000000,  26, "AutoBankDGKontoNr"},
};

// The order at the right repeats every 115 units: a caption 42 high, its value 45 below it, so the
// caption at 175 has its value at 220. The receipt at the left repeats every 120 (60, 180, 300)
// and takes the shorter Kurz fields, as its column is 640 wide against the order's 2045. In a
// combined text each &F takes the next name after the \r marks, so the payer's line needs four
// names for its four &F. Putting the payer in that one line at 680 leaves the strip at 800 to 850
// free for Betrag00, still inside the frame that ends at 880.
const REPORTITEM kDetail_65277[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   1, ""},
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   2, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   3, "KassaBezeichnung"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   4, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   5, "KassaIBAN"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   6, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   7, "KassaBIC"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,   8, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,   9, "Betrag"},
    {  700,  290,  2745,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  10, "Verwendungszweck"},
    {  700,  335,  1540,  385, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  11, "Text1"},
    { 1580,  335,  2745,  385, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  12, "Text2"},
    {  700,  405,  2745,  455, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  13, "&F &F\rZeitraum\rGeringfuegigText"},
    {  700,  520,  2745,  562, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  14, "IBAN Auftraggeber"},
    {  700,  565,  2745,  615, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  15, "SEPAIBAN"},
    {  700,  635,  2745,  677, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  16, "Auftraggeber/Einzahler"},
    {  700,  680,  2745,  730, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  17, "&F, &F, &F &F\rFirma\rFirmaStrasse\rFirmaPLZ\rFirmaOrt"},
    {    0,   60,   640,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  18, "Zeitraum"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  19, "&F &F\rZeitraumKurz\rGeringfuegigTextKurz"},
    {    0,  180,   640,  222, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  20, "Verwendungszweck"},
    {    0,  225,   640,  275, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  21, "&F &F &F\rText1Kurz\rText2_1\rText2_2"},
    {    0,  300,   640,  342, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  22, "EUR"},
    {    0,  345,   640,  395, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  23, "Betrag"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  24, "Betrag00"},
};

}  // namespace

// The slip is one detail section with no header or footer, so captions, frames and values are all
// repeated with each slip, and nothing on it can rely on text printed once per page. The item
// table is in the unnamed namespace and is reached from outside through this entry alone. Pointer
// and count must name the same array: the count is 26 here, and the 24 of the other slip would cut
// off the receipt's last two items, the period and the account number.
const REPORTSECTION g_Sections65436[] = {
    {SECTION_DETAIL, kDetail_65436, ItemCount(kDetail_65436)},
};
// The array gets its size from its initialiser, which other files do not see, so the count has to
// be made here, below the definition. It is 1 now and follows by itself when a section is added.
// In C++ a const at namespace scope stays local to its file unless an extern declaration comes
// before it, so use from elsewhere depends on such a declaration.
const WORD g_nSections65436 = ItemCount(g_Sections65436);

// This has the same shape as the table for 65436 but its own 24 items, because the IBAN slip is
// laid out anew and not derived from the older one. A change to the employer's or the insurer's
// lines has to be made in both item tables if both slips are to show it.
const REPORTSECTION g_Sections65277[] = {
    {SECTION_DETAIL, kDetail_65277, ItemCount(kDetail_65277)},
};
// This counts sections, not items: it gives 1, while the 24 items are counted inside the section
// entry. Passing the item count in its place would make a reader of the table run past its single
// entry.
const WORD g_nSections65277 = ItemCount(g_Sections65277);
