// Layout 65314 "Betriebsratsabrechnung" (detailed): per establishment and
// employee kind (the data's first column) the works-council levy of each
// employee in the month, with the changes of the retro-calculations made in
// it, and the sum to pay to the works council.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65314[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "Ueberschrift"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "BetriebBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  3, "BetriebStrasse"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  4, "&F &F\rBetriebPLZ\rBetriebOrt"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  5, ""},
};

const REPORTITEM kDetailTop_65314[] = {
    {    0,   0, 1400,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  6, "Name"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0,  7, "Betriebsratsumlage"},
};

const REPORTITEM kGroupFooter1_65314[] = {
    {    0,   0, 1400,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, 0,  0, 0x3040,  0,  8, "Summe:"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0,  9, "SumGroup1:SummeBRU"},
};

const REPORTITEM kDetail_65314[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 10, ""},
    {    0,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3030,  0, 11, "&F &F &F\rVorname\rNachname\rTitel"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 12, "SummeBRU"},
};

}  // namespace

const REPORTSECTION g_Sections65314[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65314, ItemCount(kGroupHeader1_65314)},
    {SECTION_DETAILTOP,    kDetailTop_65314,    ItemCount(kDetailTop_65314)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65314, ItemCount(kGroupFooter1_65314)},
    {SECTION_DETAIL,       kDetail_65314,       ItemCount(kDetail_65314)},
};

const WORD g_nSections65314 = ItemCount(g_Sections65314);
