// Layout 65271 "SEPA-Überweisungsliste Pfändung": the garnishment transfer
// list with BIC and IBAN in place of bank code and account number, per
// ordering account (the data's first column) on a page of its own.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65271[] = {
    {    0,   7,  150,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x0,     0,  1, "Bank:"},
    {  150,   0, 1000,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "AuftraggeberBank"},
    { 1050,   0, 1180,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x0,     0,  3, "BIC:"},
    { 1180,   0, 1550,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  4, "AuftraggeberSEPABIC"},
    { 1600,   0, 1750,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x0,     0,  5, "IBAN:"},
    { 1750,   0, 2500,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  6, "AuftraggeberSEPAIBAN"},
};

// The nine columns share their edges with the detail fields below, from 0, 380 and 620 up to 2870,
// so a width has to be changed in both tables. Only the first head carries the offset 7 and the
// mode Fl; the others have 0 and Nu.
const REPORTITEM kDetailTop_65271[] = {
    {    0,   7,  380,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  7, "Dienstnehmer"},
    {  380,   0,  620,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  8, "Kennzahl"},
    {  620,   0, 1060,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  9, "Gläubiger/Vertreter"},
    { 1060,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 10, "Bank"},
    { 1400,   0, 1650,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 11, "BIC"},
    { 1650,   0, 2150,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 12, "IBAN"},
    { 2150,   0, 2420,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 13, "abgerechnet"},
    { 2420,   0, 2630,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 14, "Auszahlung"},
    { 2630,   0, 2870,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0, 15, "Betrag"},
};

// The part after the colon names the summed field, the same "Betrag" that the last detail column
// prints, so renaming that field means changing both. The total takes the edges 2630 and 2870 of
// that column and stands right under its amounts.
const REPORTITEM kGroupFooter1_65271[] = {
    {    0,   0, 2630,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3002,  0, 16, "Gesamtbetrag:"},
    { 2630,   0, 2870,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 17, "SumGroup1:Betrag"},
};

// The rectangle comes first and spans the full 2870, so the texts follow it and lie on top. The
// first column joins two fields, with one name after \r for each &F.
const REPORTITEM kDetail_65271[] = {
    {    0,   0, 2870,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 18, ""},
    {    0,   0,  380,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3020,  0, 19, "&F &F\rVorname\rNachname"},
    {  380,   0,  620,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 20, "KontaktInterneAZ"},
    {  620,   0, 1060,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 21, "KontaktName"},
    { 1060,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 22, "KontaktBank"},
    { 1400,   0, 1650,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 23, "KontaktSEPABIC"},
    { 1650,   0, 2150,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 24, "KontaktSEPAIBAN"},
    { 2150,   0, 2420,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 25, "MonatAbrechnung"},
    { 2420,   0, 2630,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3031,  0, 26, "Auszahlungstag"},
    { 2630,   0, 2870,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 27, "Betrag"},
};

}  // namespace

// Each entry is known by its section type, not by its place: the group footer stands before the
// detail band although its total closes the group. Each count must be taken from the array named
// beside it, since a wrong pairing would drop items or read past the end.
const REPORTSECTION g_Sections65271[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65271, ItemCount(kGroupHeader1_65271)},
    {SECTION_DETAILTOP,    kDetailTop_65271,    ItemCount(kDetailTop_65271)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65271, ItemCount(kGroupFooter1_65271)},
    {SECTION_DETAIL,       kDetail_65271,       ItemCount(kDetail_65271)},
};

// Gives 4. The sections hold 6, 9, 2 and 10 items, together 27, which matches the last item number
// and is a quick check after a change.
const WORD g_nSections65271 = ItemCount(g_Sections65271);
