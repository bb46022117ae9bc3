// Layout 65484 "Krankenstand - Liste": landscape, the year of the payroll
// month in the page header, the column heads on every page, one row per
// sick leave that begins in the year: the employee's number, name and days
// of sick leave in total (as the administration keeps them), then the
// leave's dates, working days and reason; every second row shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65484[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kDetailTop_65484[] = {
    {   0, 10,  150, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A2, 0, 2, "Nr"},
    { 150,  0,  900, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B0, 0, 3, "Name"},
    { 900,  0, 1150, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B2, 0, 4, "Tage gesamt"},
    {1150,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B0, 0, 5, "Von"},
    {1400,  0, 1650, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B0, 0, 6, "Bis"},
    {1650,  0, 1900, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B2, 0, 7, "Arbeitstage"},
    {1900,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 8, "Grund"},
};

const REPORTITEM kDetail_65484[] = {
    {   0,  0, 2770, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 9, ""},
    {   0,  0,  150, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3022, 0, 10, "Nr"},
    { 150,  0,  900, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3030, 0, 11, "&F &F &F\rVorname\rNachname\rTitel"},
    { 900,  0, 1150, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3032, 0, 12, "KSTage"},
    {1150,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3030, 0, 13, "Von"},
    {1400,  0, 1650, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3030, 0, 14, "Bis"},
    {1650,  0, 1900, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3032, 0, 15, "Arbeitstage"},
    {1900,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 16, "Grund"},
};

}  // namespace

const REPORTSECTION g_Sections65484[] = {
    {SECTION_DETAILSTART,  kDetailStart_65484,  ItemCount(kDetailStart_65484)},
    {SECTION_DETAILTOP,    kDetailTop_65484,    ItemCount(kDetailTop_65484)},
    {SECTION_DETAIL,       kDetail_65484,       ItemCount(kDetail_65484)},
};

const WORD g_nSections65484 = ItemCount(g_Sections65484);
