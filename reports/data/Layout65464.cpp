// The employee transfer lists: 65464 "Überweisungsliste", 65331
// "Überweisungsliste Ausland" and 65281 "Überweisungsliste SEPA", whose
// sections 65231 "Überweisungsliste (nach Betrieb, SEPA)" shares. Per
// ordering account the bank's address, its account number (the IBAN for
// SEPA) and the employer that orders, then one line per employee paid from
// it with the employee's account (a domestic one by bank code and account
// number, else bank, BIC and IBAN) and the net pay to transfer, and the
// number and sum of the transfers. A new ordering account starts a new page.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeaderKonto[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x0,     0,  1, "BankBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "BankStrasse"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "&F &F\rBankPLZ\rBankOrt"},
    {    0,   7, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  4, "Konto-Nr.: &F\rKontoNr"},
    {    0,   7, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  5, "Auftraggeber: &F\rFirmaBezeichnung"},
    {  250,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  6, "FirmaStrasse"},
    {  250,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  7, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,  10,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  8, ""},
};

// This repeats kGroupHeaderKonto except for item 4, which prints SEPAIBAN behind "IBAN:" instead
// of KontoNr. A change to the bank's or the employer's address lines has to be made in both tables
// to keep the lists alike. The employer's street and town start at 250, indented below the line
// that names the ordering party.
const REPORTITEM kGroupHeaderSepa[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x0,     0,  1, "BankBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "BankStrasse"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "&F &F\rBankPLZ\rBankOrt"},
    {    0,   7, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  4, "IBAN: &F\rSEPAIBAN"},
    {    0,   7, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  5, "Auftraggeber: &F\rFirmaBezeichnung"},
    {  250,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  6, "FirmaStrasse"},
    {  250,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  7, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,  10,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  8, ""},
};

// All three lists use this footer, although their amount columns begin at 1600 or 1615. The sum
// starts further left, at 1550, which gives it more room, and ends at the same right edge of 1800.
// Anzahl is a plain field that the data must deliver, whereas the amount is a group sum over
// Betrag, so renaming Betrag in a detail table would also affect this line.
const REPORTITEM kGroupFooter1_65464[] = {
    {    0,   0, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,          51, 0,  0, 0x0,     0, 20, ""},
    {    0,   0, 1550,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 21, "Summe der Überweisungen (Anzahl: &F):\rAnzahl"},
    { 1550,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 22, "SumGroup1:Betrag"},
};

// Domestic: bank code, bank and account number of the employee.
const REPORTITEM kDetailTop_65464[] = {
    {    0,   0,  600,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 10, "Name"},
    {  600,   0,  780,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 11, "BLZ"},
    {  780,   0, 1300,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 12, "Bank"},
    { 1300,   0, 1600,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 13, "Konto-Nr."},
    { 1600,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0, 14, "Betrag"},
};

// The cells keep the edges of kDetailTop_65464: 0, 600, 780, 1300, 1600 and 1800. Only Betrag has
// the style bit 0x10000, and it is also the only field that the group footer sums.
const REPORTITEM kDetail_65464[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 30, ""},
    {    0,   0,  600,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3030,  0, 31, "&F &F &F\rNachname\rVorname\rTitel"},
    {  600,   0,  780,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 32, "DienstnehmerBLZ"},
    {  780,   0, 1300,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 33, "DienstnehmerBank"},
    { 1300,   0, 1600,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 34, "DienstnehmerKontoNr"},
    { 1600,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 35, "Betrag"},
};

// Abroad and SEPA: bank, BIC and IBAN of the employee.
const REPORTITEM kDetailTopIban[] = {
    {    0,   0,  400,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 10, "Name"},
    {  400,   0,  840,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 11, "Bank"},
    {  840,   0, 1155,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 12, "BIC"},
    { 1155,   0, 1615,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 13, "IBAN"},
    { 1615,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0, 14, "Betrag"},
};

// The IBAN gets the widest column, 460 units from 1155 to 1615, and the name shrinks from 600 in
// the domestic list to 400 to make room. The edges must match kDetailTopIban. The item numbers 30
// to 35 are those of the domestic detail, which causes no clash because a list uses just one of
// the two tables.
const REPORTITEM kDetailIban[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 30, ""},
    {    0,   0,  400,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3030,  0, 31, "&F &F &F\rNachname\rVorname\rTitel"},
    {  400,   0,  840,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 32, "DienstnehmerBank"},
    {  840,   0, 1155,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 33, "DienstnehmerSWIFTCode"},
    { 1155,   0, 1615,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 34, "DienstnehmerIBAN"},
    { 1615,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 35, "Betrag"},
};

}  // namespace

// The item numbers leave gaps between the sections: 1 to 8 in the group header, 10 to 14 in the
// column heads, 20 to 22 in the footer and 30 to 35 in the detail. This keeps them distinct within
// a list, however the shared tables are combined.
const REPORTSECTION g_Sections65464[] = {
    {SECTION_GROUPHEADER1, kGroupHeaderKonto, ItemCount(kGroupHeaderKonto)},
    {SECTION_DETAILTOP,    kDetailTop_65464,   ItemCount(kDetailTop_65464)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65464,     ItemCount(kGroupFooter1_65464)},
    {SECTION_DETAIL,       kDetail_65464,      ItemCount(kDetail_65464)},
};

// The count covers the four sections of the domestic list only; the other two lists derive theirs
// from their own arrays.
const WORD g_nSections65464 = ItemCount(g_Sections65464);

// Here the two account formats meet: the ordering account is shown by its KontoNr, the employees'
// accounts by BIC and IBAN. The data for this list must therefore supply both kinds of fields.
const REPORTSECTION g_Sections65331[] = {
    {SECTION_GROUPHEADER1, kGroupHeaderKonto, ItemCount(kGroupHeaderKonto)},
    {SECTION_DETAILTOP,    kDetailTopIban,    ItemCount(kDetailTopIban)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65464,     ItemCount(kGroupFooter1_65464)},
    {SECTION_DETAIL,       kDetailIban,       ItemCount(kDetailIban)},
};

// It equals the count of the other two lists at present, but is kept apart so that a section can
// be added to one list alone.
const WORD g_nSections65331 = ItemCount(g_Sections65331);

// Only the group header differs from 65331; column heads, footer and detail are the same tables,
// so an edit to one of those changes both lists. An edit to this array also reaches 65231, which
// has no array of its own here.
const REPORTSECTION g_Sections65281[] = {
    {SECTION_GROUPHEADER1, kGroupHeaderSepa,  ItemCount(kGroupHeaderSepa)},
    {SECTION_DETAILTOP,    kDetailTopIban,    ItemCount(kDetailTopIban)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65464,     ItemCount(kGroupFooter1_65464)},
    {SECTION_DETAIL,       kDetailIban,       ItemCount(kDetailIban)},
};

// A user of g_Sections65281 under another layout number has to take this count along with it.
const WORD g_nSections65281 = ItemCount(g_Sections65281);
