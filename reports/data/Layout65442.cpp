// Layout 65442 "Ärztekammerabrechnung": per establishment its address, then
// one line per employee who pays the medical-chamber levy in the month with
// the levy's base, the levy and the welfare-fund contribution, their sums
// and the total to transfer. A new establishment starts a new page.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65442[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "BetriebBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "BetriebStrasse"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "&F &F\rBetriebPLZ\rBetriebOrt"},
    {    0,   5, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,          54, 0,  0, 0x0,     0,  4, ""},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  5, ""},
};

const REPORTITEM kDetailTop_65442[] = {
    {    0,   0,  750,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  6, "Name"},
    {  750,   0, 1100,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  7, "Bemessungsgrundlage"},
    { 1100,   0, 1450,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  8, "Ärztekammerumlage"},
    { 1450,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0,  9, "Wohlfahrtsfonds"},
};

// The sums of both contributions, and their total that goes to the
// chamber.
const REPORTITEM kGroupFooter1_65442[] = {
    {    0,   0, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,          51, 0,  0, 0x0,     0, 10, ""},
    {    0,   0, 1100,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 11, "Summe"},
    { 1100,   0, 1450,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 12, "SumGroup1:SummeAKU"},
    { 1450,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 13, "SumGroup1:SummeWFF"},
    {    0,   3, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3002,  0, 14, "Gesamtbetrag zu überweisen: &F\rAKUGesamt"},
};

const REPORTITEM kDetail_65442[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 15, ""},
    {    0,   0,  750,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3020,  0, 16, "&F &F &F\rNachname\rVorname\rTitel"},
    {  750,   0, 1100,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 17, "SummeBMGLAKU"},
    { 1100,   0, 1450,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 18, "SummeAKU"},
    { 1450,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 19, "SummeWFF"},
};

}  // namespace

const REPORTSECTION g_Sections65442[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65442, ItemCount(kGroupHeader1_65442)},
    {SECTION_DETAILTOP,    kDetailTop_65442,    ItemCount(kDetailTop_65442)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65442, ItemCount(kGroupFooter1_65442)},
    {SECTION_DETAIL,       kDetail_65442,       ItemCount(kDetail_65442)},
};

const WORD g_nSections65442 = ItemCount(g_Sections65442);
