// Layout 65374 "Überweisungsliste Pfändung": per ordering account (the
// data's first column) its bank, bank code and account number, then one
// line per open garnishment transfer with the employee, the payee's
// reference, name, bank, bank code and account, the payroll month that
// withheld the amount, the payment date and the amount, and the account's
// total. A new account starts a new page.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65374[] = {
    {    0,   7,  150,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x0,     0,  1, "Bank:"},
    {  150,   0, 1000,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "AuftraggeberBank"},
    { 1050,   0, 1180,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x0,     0,  3, "BLZ:"},
    { 1180,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  4, "AuftraggeberBLZ"},
    { 1550,   0, 1780,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x0,     0,  5, "Konto-Nr.:"},
    { 1780,   0, 2300,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  6, "AuftraggeberKontoNr"},
};

const REPORTITEM kDetailTop_65374[] = {
    {    0,   7,  400,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  7, "Dienstnehmer"},
    {  400,   0,  640,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  8, "Kennzahl"},
    {  640,   0, 1100,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  9, "Gläubiger/Vertreter"},
    { 1100,   0, 1480,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 10, "Bank"},
    { 1480,   0, 1640,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 11, "BLZ"},
    { 1640,   0, 1900,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 12, "Konto-Nr."},
    { 1900,   0, 2180,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 13, "abgerechnet"},
    { 2180,   0, 2470,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 14, "Auszahlungstag"},
    { 2470,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0, 15, "Betrag"},
};

const REPORTITEM kGroupFooter1_65374[] = {
    {    0,   0, 2470,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3002,  0, 16, "Gesamtbetrag:"},
    { 2470,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 17, "SumGroup1:Betrag"},
};

const REPORTITEM kDetail_65374[] = {
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 18, ""},
    {    0,   0,  400,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3020,  0, 19, "&F &F\rVorname\rNachname"},
    {  400,   0,  640,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 20, "KontaktInterneAZ"},
    {  640,   0, 1100,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 21, "KontaktName"},
    { 1100,   0, 1480,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 22, "KontaktBank"},
    { 1480,   0, 1640,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 23, "KontaktBLZ"},
    { 1640,   0, 1900,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 24, "KontaktKontoNr"},
    { 1900,   0, 2180,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 25, "MonatAbrechnung"},
    { 2180,   0, 2470,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3031,  0, 26, "Auszahlungstag"},
    { 2470,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 27, "Betrag"},
};

}  // namespace

const REPORTSECTION g_Sections65374[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65374, ItemCount(kGroupHeader1_65374)},
    {SECTION_DETAILTOP,    kDetailTop_65374,    ItemCount(kDetailTop_65374)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65374, ItemCount(kGroupFooter1_65374)},
    {SECTION_DETAIL,       kDetail_65374,       ItemCount(kDetail_65374)},
};

const WORD g_nSections65374 = ItemCount(g_Sections65374);
