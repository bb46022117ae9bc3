// Layout 65197 "Kontrollliste für mBGM-Umstellung": the title below the
// standard page header, the column heads on every page, one row per
// employee with the former social-insurance group, the current and the
// proposed employment group and the hint comparing them, every second row
// shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65197[] = {
    {0,    7,    0,    0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT, 41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kColumnHeader_65197[] = {
    {0,   10,  110,   10, Au, Fl, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3A2, 0, 2, "Nr"},
    {110,  0,  540,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0, 0, 3, "Name"},
    {540,  0,  740,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0, 0, 4, "SV-Gruppe"},
    {740,  0, 1060,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0, 0, 5, "Besch.-Gruppe"},
    {1060, 0, 1380,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0, 0, 6, "Vorschlag"},
    {1380, 0, 1800,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF390, 0, 7, "Hinweis"},
};

const REPORTITEM kDetail_65197[] = {
    {0,    0, 1800,   10, Au, Fu, Au, Sl, ITEM_RECT,      48, NP, 0, 0xA00,  0, 8,  ""},
    {0,    0,  110,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3022, 0, 9,  "Nr"},
    {110,  0,  540,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 10, "NameGesamt"},
    {540,  0,  740,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 11, "SVGruppeText"},
    {740,  0, 1060,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 12, "BeschaeftigungsgruppeText"},
    {1060, 0, 1380,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 13, "BeschaeftigungsgruppeVorschlagText"},
    {1380, 0, 1800,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 14, "Statuscode"},
};

}  // namespace

const REPORTSECTION g_Sections65197[] = {
    {SECTION_DETAILSTART,  kDetailStart_65197,  ItemCount(kDetailStart_65197)},
    {SECTION_COLUMNHEADER, kColumnHeader_65197, ItemCount(kColumnHeader_65197)},
    {SECTION_DETAIL,       kDetail_65197,       ItemCount(kDetail_65197)},
};

const WORD g_nSections65197 = ItemCount(g_Sections65197);
