// The garnishment payment slips: 65272 "Pfändung Zahlscheine" and 65273
// "Pfändung SEPA-Zahlscheine", one slip per transfer, each carrying the
// transfer's settlement row unseen so that the printed slips can be marked
// as paid.
// One slip per group on each half of a landscape sheet (0.1 mm units):
// the order on the right, the receipt on the left.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_65272[] = {
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   1, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   2, "KontaktName"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   3, "Kontonummer Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   4, "KontaktKontoNr"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   5, "BLZ Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,   6, "KontaktBLZ"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   7, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x2, 0x000000,   8, "Betrag"},
    {  700,  290,  2745,  332, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,   9, "Verwendungszweck"},
    {  700,  335,  2745,  385, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  10, "Text1"},
    {  700,  405,  2745,  455, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  11, "Text2"},
    {  700,  465,  2745,  515, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  12, "Text3"},
    {  700,  525,  1540,  567, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  13, "Kontonummer Auftraggeber"},
    {  700,  570,  1540,  620, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  14, "AuftraggeberKontoNr"},
    { 1580,  525,  2070,  567, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  15, "BLZ Auftraggeber"},
    { 1580,  570,  2070,  620, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  16, "AuftraggeberBLZ"},
    {  700,  640,  2745,  682, Au, Au, Au, Au, ITEM_CONSTTEXT,  38, NP, 0, 0x0, 0x000000,  17, "Auftraggeber/Einzahler"},
    {  700,  685,  2745,  735, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  18, "FirmaBezeichnung"},
    {  700,  755,  2745,  805, Au, Au, Au, Au, ITEM_FIELD,      37, NP, 0, 0x0, 0x000000,  19, "FirmaStrasse"},
    {  700,  815,  2745,  865, Au, Au, Au, Au, ITEM_CONSTTEXT,  37, NP, 0, 0x0, 0x000000,  20, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_FIELD,      36, NP, 0, 0x2, 0x000000,  21, "Betrag"},
    {    0,  225,   640,  275, Au, Au, Au, Au, ITEM_FIELD,      36, NP, 0, 0x0, 0x000000,  22, "AuftraggeberKontoNr"},
    {  700,    0,  2745,   50, Au, Au, Au, Au, ITEM_CONSTTEXT,  14, NP, 0, 0x0, 0x000000,  23, "Zahlschein (Pfändung)"},
    {    0,  860,   640,  875, Au, Au, Au, Au, ITEM_FIELD,      36, NP, 0, 0x0, 0xFFFFFF,  24, "PfaendungAbrechnungNr"},
};

// The slip of 65273 keeps the receipt and order halves of 65272 but swaps account number and bank
// code for IBAN and BIC. A text with &F takes its values from the field names after each \r, in
// order, so item 10 joins Text1, Text2 and Text3 on one line. The split parts follow in two
// columns, 60 units apart: 350, 410, 470. Sender name and address share item 20, which ends at
// 740, so the band from 800 to 850 holds just Betrag00 between its two plus signs.
const REPORTITEM kDetail_65273[] = {
    {  680,    0,  2745,  880, Au, Au, Au, Au, ITEM_RECT,       75, 0,  0, 0x0, 0x000000,   1, ""},
    {  700,   60,  2745,  102, Au, Au, Au, Au, ITEM_CONSTTEXT,  31, NP, 0, 0x0, 0x000000,   2, "Empfänger"},
    {  700,  105,  2745,  155, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   3, "KontaktName"},
    {  700,  175,  1540,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  31, NP, 0, 0x0, 0x000000,   4, "IBAN Empfänger"},
    {  700,  220,  1540,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   5, "KontaktSEPAIBAN"},
    { 1580,  175,  2070,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  31, NP, 0, 0x0, 0x000000,   6, "BIC Empfänger"},
    { 1580,  220,  2070,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,   7, "KontaktSEPABIC"},
    { 2110,  175,  2745,  217, Au, Au, Au, Au, ITEM_CONSTTEXT,  31, NP, 0, 0x0, 0x000000,   8, "EUR"},
    { 2110,  220,  2745,  270, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,   9, "Betrag"},
    {  700,  290,  2745,  340, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  10, "&F &F &F\rText1\rText2\rText3"},
    {  700,  350,  1540,  400, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  11, "Text1_1"},
    { 1580,  350,  2070,  400, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  12, "Text1_2"},
    {  700,  410,  1540,  460, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  13, "Text2_1"},
    { 1580,  410,  2070,  460, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  14, "Text2_2"},
    {  700,  470,  1540,  520, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  15, "Text3_1"},
    { 1580,  470,  2070,  520, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  16, "Text3_2"},
    {  700,  530,  2745,  572, Au, Au, Au, Au, ITEM_CONSTTEXT,  31, NP, 0, 0x0, 0x000000,  17, "IBAN Auftraggeber"},
    {  700,  575,  2745,  625, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0x000000,  18, "AuftraggeberSEPAIBAN"},
    {  700,  645,  2745,  687, Au, Au, Au, Au, ITEM_CONSTTEXT,  31, NP, 0, 0x0, 0x000000,  19, "Auftraggeber/Einzahler"},
    {  700,  690,  2745,  740, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  20, "&F, &F, &F &F\rFirmaBezeichnung\rFirmaStrasse\rFirmaPLZ\rFirmaOrt"},
    {    0,  105,   640,  155, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  21, "Betrag"},
    { 1600,  800,  2700,  850, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x2, 0x000000,  22, "Betrag00"},
    { 1560,  800,  1590,  850, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  23, "+"},
    { 2705,  800,  2745,  850, Au, Au, Au, Au, ITEM_CONSTTEXT,  75, NP, 0, 0x0, 0x000000,  24, "+"},
    {  700,    0,  2745,   50, Au, Au, Au, Au, ITEM_CONSTTEXT,  14, NP, 0, 0x0, 0x000000,  25, "SEPA-Zahlschein (Pfändung)"},
    {    0,  860,   640,  875, Au, Au, Au, Au, ITEM_FIELD,      75, NP, 0, 0x0, 0xFFFFFF,  26, "PfaendungAbrechnungNr"},
};

}  // namespace

// One detail section is the whole layout: there is no header, footer or group section, so
// everything a slip shows has to stand in the detail table, its title included. ItemCount needs
// the array itself, not a pointer to it, which is why the entry is built here, where kDetail_65272
// is still visible with its full size. The array sits in the unnamed namespace but lives as long
// as the program, so the address kept in the entry stays valid.
const REPORTSECTION g_Sections65272[] = {
    {SECTION_DETAIL, kDetail_65272, ItemCount(kDetail_65272)},
};
// The number of sections, here 1, follows from the table above and needs no care when a section is
// added. Code that sees the table only as an array without a bound can't work out its length, so
// the count has to travel with it. It must stay below the definition of the table it measures.
const WORD g_nSections65272 = ItemCount(g_Sections65272);

// Same single-section form as 65272, but with its own item table: the two slips share no items,
// and their numbers both start at 1. A change to something they have in common, such as the title
// band from 0 to 50 or the white PfaendungAbrechnungNr at 860, has to be made in both tables.
const REPORTSECTION g_Sections65273[] = {
    {SECTION_DETAIL, kDetail_65273, ItemCount(kDetail_65273)},
};
// In C++ a const at namespace scope is local to its file unless an earlier declaration says
// extern. Other files can therefore link to this count and its table only through such a
// declaration seen before this point.
const WORD g_nSections65273 = ItemCount(g_Sections65273);
