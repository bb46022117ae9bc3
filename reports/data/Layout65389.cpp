// Layout 65389 "Überweisungsliste Dienstgeber": below the standard page
// header the title with the month, then one block per transfer: the payee
// and the due date; the payee's and the employer's bank, bank code or BIC
// and account number or IBAN side by side; the payee's reference and the
// purpose; the captions of the three amounts and the total over their
// amounts; the additional information.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65389[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT, 41, NP, 0, 0x1,    0,  1, "&N für &F\rMonat"},
};

const REPORTITEM kDetail_65389[] = {
    // the payee and the due date
    {   0, 10, 1150, 10, Au, Fl, Au, Sl, ITEM_FIELD,     65, NP, 0, 0x3000, 0,  2, "Bezeichnung"},
    {1150,  0, 1450, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, NP, 0, 0x3002, 0,  3, "fällig:"},
    {1450,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,     65, NP, 0, 0x3000, 0,  4, "Faelligkeit"},
    // the banks of the payee and of the employer
    {   0,  2,  350, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT, 45, NP, 0, 0x3000, 0,  5, "Bankverbindung:"},
    { 350,  0,  900, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3000, 0,  6, "Bank"},
    { 900,  0, 1250, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, NP, 0, 0x3000, 0,  7, "Bank Auftraggeber:"},
    {1250,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3000, 0,  8, "AuftraggeberBank"},
    {   0,  0,  350, 10, Au, Fl, Au, Sl, ITEM_FIELD,     45, NP, 0, 0x3000, 0,  9, "BLZText"},
    { 350,  0,  900, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3000, 0, 10, "BLZ"},
    { 900,  0, 1250, 10, Au, Nu, Au, Sl, ITEM_FIELD,     45, NP, 0, 0x3000, 0, 11, "BLZText"},
    {1250,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3000, 0, 12, "AuftraggeberBLZ"},
    {   0,  0,  350, 10, Au, Fl, Au, Sl, ITEM_FIELD,     45, NP, 0, 0x3000, 0, 13, "KontoNrText"},
    { 350,  0,  900, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3000, 0, 14, "KontoNr"},
    { 900,  0, 1250, 10, Au, Nu, Au, Sl, ITEM_FIELD,     45, NP, 0, 0x3000, 0, 15, "KontoNrText"},
    {1250,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3000, 0, 16, "AuftraggeberKontoNr"},
    // the reference and the purpose
    {   0,  2,  350, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT, 63, NP, 0, 0x3000, 0, 17, "Kundendaten:"},
    { 350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3000, 0, 18, "Kundendaten"},
    {   0,  0,  350, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT, 63, NP, 0, 0x3000, 0, 19, "Verwendungszweck:"},
    { 350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3000, 0, 20, "Verwendungszweck"},
    // the amounts under their captions, the total at the right
    {   0,  2,  450, 10, Au, Fl, Au, Sl, ITEM_FIELD,     54, NP, 0, 0x3002, 0, 21, "BetragText"},
    { 450,  0,  900, 10, Au, Nu, Au, Sl, ITEM_FIELD,     54, NP, 0, 0x3002, 0, 22, "BetragText2"},
    { 900,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_FIELD,     54, NP, 0, 0x3002, 0, 23, "BetragText3"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,     54, NP, 0, 0x3002, 0, 24, "SummeText"},
    {   0,  0,  450, 10, Au, Fl, Au, Sl, ITEM_FIELD,     57, NP, 0, 0x3002, 0, 25, "Betrag"},
    { 450,  0,  900, 10, Au, Nu, Au, Sl, ITEM_FIELD,     57, NP, 0, 0x3002, 0, 26, "Betrag2"},
    { 900,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_FIELD,     57, NP, 0, 0x3002, 0, 27, "Betrag3"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,     57, 0,  0, 0x3042, 0, 28, "Summe"},
    // the additional information
    {   0,  0, 1800, 10, Au, Fl, Au, Sl, ITEM_FIELD,     48, NP, 0, 0x3000, 0, 29, "ZusatzInformation"},
};

}  // namespace

const REPORTSECTION g_Sections65389[] = {
    {SECTION_DETAILSTART, kDetailStart_65389, ItemCount(kDetailStart_65389)},
    {SECTION_DETAIL,      kDetail_65389,      ItemCount(kDetail_65389)},
};

const WORD g_nSections65389 = ItemCount(g_Sections65389);
