// Layout 65342 "Gemeindeabrechnung (Liste)": per municipality of the
// workplaces (the data's first column) its employees with their
// establishment, their municipal-tax base and its tax at the municipality's
// rate without the allowance, a row marked " (Aufr.)" for the change of a
// retro-calculation made in the month; the municipality's sums and its real
// tax with the allowance and the retro tax.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65342[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "GemeindeBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "GemeindeStrasse"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "&F &F\rGemeindePLZ\rGemeindeOrt"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  4, ""},
};

const REPORTITEM kDetailTop_65342[] = {
    {    0,   0,  700,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  5, "Name"},
    {  700,   0, 1200,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  6, "Betrieb"},
    { 1200,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  7, "BMGL KommSt"},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0,  8, "KommSt"},
};

const REPORTITEM kGroupFooter1_65342[] = {
    {    0,   0, 1200,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, 0,  0, 0x3040,  0,  9, "Summen:"},
    { 1200,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 10, "SumGroup1:BMGLKommSt"},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 11, "SumGroup1:KommSt"},
    {    0,   3, 1500,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 12, "KommSt der Gemeinde (mit Freibetrag und Aufrollungen):"},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 13, "GesamtKommStDetail"},
    {    0,   3, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3000,  0, 14, "KommStAndererProzentsatzMeldung"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       48, NP, 0, 0x0,     0, 15, ""},
};

const REPORTITEM kDetail_65342[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 16, ""},
    {    0,   0,  700,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3030,  0, 17, "&F &F &F&F\rVorname\rNachname\rTitel\rAufrollungText"},
    {  700,   0, 1200,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 18, "BetriebBezeichnung"},
    { 1200,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 19, "BMGLKommSt"},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 20, "KommSt"},
};

}  // namespace

const REPORTSECTION g_Sections65342[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65342, ItemCount(kGroupHeader1_65342)},
    {SECTION_DETAILTOP,    kDetailTop_65342,    ItemCount(kDetailTop_65342)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65342, ItemCount(kGroupFooter1_65342)},
    {SECTION_DETAIL,       kDetail_65342,       ItemCount(kDetail_65342)},
};

const WORD g_nSections65342 = ItemCount(g_Sections65342);
