// Layout 65373 "Pfändungsübersicht": per employee (the data's first column)
// a heading with the title and the employee's name, then one line per
// garnishment with its date, rank, court reference, creditor and
// representative, its total, the amounts garnished and paid so far and its
// kind, and the employee's sums of the three amounts. A new employee starts
// a new page.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65373[] = {
    {    0,   7, 2770,  12, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     64, NP, 0, 0x0,     0,  1, "&N - &F &F\rVorname\rNachname"},
};

const REPORTITEM kDetailTop_65373[] = {
    {    0,   5,  200,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  2, "Datum"},
    {  200,   0,  300,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  3, "Rang"},
    {  300,   0,  620,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  4, "AZ Gericht"},
    {  620,   0, 1120,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  5, "Gläubiger"},
    { 1120,   0, 1600,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  6, "Vertreter"},
    { 1600,   0, 1870,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  7, "Betrag"},
    { 1870,   0, 2140,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  8, "Gepfändet"},
    { 2140,   0, 2410,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  9, "Bezahlt"},
    { 2410,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF390,  0, 10, "Art"},
};

const REPORTITEM kGroupFooter1_65373[] = {
    {    0,   0, 2770,   0, Au, Mu, Au, Su, ITEM_LINE,          51, 0,  0, 0x0,     0, 11, ""},
    {    0,   0, 1600,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 12, "Summe:"},
    { 1600,   0, 1870,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 13, "SummeBetrag"},
    { 1870,   0, 2140,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 14, "SummeGepfaendeterBetrag"},
    { 2140,   0, 2410,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 15, "SummeBezahlterBetrag"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       51, NP, 0, 0x0,     0, 16, ""},
};

const REPORTITEM kDetail_65373[] = {
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_RECT,          54, NP, 0, 0xA00,   0, 17, ""},
    {    0,   0,  200,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x3020,  0, 18, "Datum"},
    {  200,   0,  300,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x3032,  0, 19, "Rang"},
    {  300,   0,  620,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x3030,  0, 20, "AZGericht"},
    {  620,   0, 1120,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x3030,  0, 21, "GlaeubigerName"},
    { 1120,   0, 1600,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x3030,  0, 22, "VertreterName"},
    { 1600,   0, 1870,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x3032,  0, 23, "Betrag"},
    { 1870,   0, 2140,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x3032,  0, 24, "GepfaendeterBetrag"},
    { 2140,   0, 2410,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x3032,  0, 25, "BezahlterBetrag"},
    { 2410,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         54, 0,  0, 0x3010,  0, 26, "Art"},
};

}  // namespace

const REPORTSECTION g_Sections65373[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65373, ItemCount(kGroupHeader1_65373)},
    {SECTION_DETAILTOP,    kDetailTop_65373,    ItemCount(kDetailTop_65373)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65373, ItemCount(kGroupFooter1_65373)},
    {SECTION_DETAIL,       kDetail_65373,       ItemCount(kDetail_65373)},
};

const WORD g_nSections65373 = ItemCount(g_Sections65373);
