// Layout 65238 "Kostenstellen - Liste": the title below the standard page
// header, the column heads "Nr" and "Bezeichnung" on every page, one
// shaded band per second record.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65238[] = {
    {0,    7,    0,    0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT, 41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kDetailTop_65238[] = {
    {0,   10,  200,   10, Au, Fl, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3A0, 0, 2, "Nr"},
    {200,  0, 1800,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF390, 0, 3, "Bezeichnung"},
};

const REPORTITEM kDetail_65238[] = {
    {0,    0, 1800,   10, Au, Fu, Au, Sl, ITEM_RECT,      48, NP, 0, 0xA00,  0, 4, ""},
    {0,    0,  200,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3022, 0, 5, "Nr"},
    {200,  0, 1800,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 6, "Bezeichnung"},
};

}  // namespace

const REPORTSECTION g_Sections65238[] = {
    {SECTION_DETAILSTART, kDetailStart_65238, ItemCount(kDetailStart_65238)},
    {SECTION_DETAILTOP,   kDetailTop_65238,   ItemCount(kDetailTop_65238)},
    {SECTION_DETAIL,      kDetail_65238,      ItemCount(kDetail_65238)},
};

const WORD g_nSections65238 = ItemCount(g_Sections65238);
