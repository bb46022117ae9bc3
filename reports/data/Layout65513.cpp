// Layout 65513 "Betriebe - Liste": landscape, the title below the standard page header,
// the column heads on every page, one row per establishment not retired
// (name, address, municipality), every second row shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65513[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kDetailTop_65513[] = {
    {   0, 10,  900, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A0, 0, 2, "Bezeichnung"},
    { 900,  0, 1900, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 3, "Adresse"},
    {1900,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 4, "Gemeinde"},
};

const REPORTITEM kDetail_65513[] = {
    {   0,  0, 2770, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 5, ""},
    {   0,  0,  900, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3000, 0, 6, "BetriebBezeichnung"},
    { 900,  0, 1900, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3010, 0, 7, "&F &F, &F\rBetriebPLZ\rBetriebOrt\rBetriebStrasse"},
    {1900,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 8, "GemeindeBezeichnung"},
};

}  // namespace

const REPORTSECTION g_Sections65513[] = {
    {SECTION_DETAILSTART, kDetailStart_65513, ItemCount(kDetailStart_65513)},
    {SECTION_DETAILTOP,   kDetailTop_65513,   ItemCount(kDetailTop_65513)},
    {SECTION_DETAIL,      kDetail_65513,      ItemCount(kDetail_65513)},
};

const WORD g_nSections65513 = ItemCount(g_Sections65513);
