// Layout 65497 "Gewerkschaftsabrechnung" (detailed): per establishment and
// union (the data's first column) the union fee of each employee in the
// month, with the changes of the retro-calculations made in it, and the sum
// to pay to the union.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65497[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "Bezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  2, "Gewerkschaftsbeiträge der Dienstnehmer des Betriebs"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  3, "BetriebBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  4, "BetriebStrasse"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  5, "&F &F\rBetriebPLZ\rBetriebOrt"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  6, ""},
};

const REPORTITEM kDetailTop_65497[] = {
    {    0,   0, 1400,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  7, "Name"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0,  8, "Gewerkschaftsbeitrag"},
};

const REPORTITEM kGroupFooter1_65497[] = {
    {    0,   0, 1400,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, 0,  0, 0x3040,  0,  9, "Summe:"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 10, "SumGroup1:SummeGWB"},
};

const REPORTITEM kDetail_65497[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 11, ""},
    {    0,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3030,  0, 12, "&F &F &F\rVorname\rNachname\rTitel"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 13, "SummeGWB"},
};

}  // namespace

const REPORTSECTION g_Sections65497[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65497, ItemCount(kGroupHeader1_65497)},
    {SECTION_DETAILTOP,    kDetailTop_65497,    ItemCount(kDetailTop_65497)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65497, ItemCount(kGroupFooter1_65497)},
    {SECTION_DETAIL,       kDetail_65497,       ItemCount(kDetail_65497)},
};

const WORD g_nSections65497 = ItemCount(g_Sections65497);
