// The page header of the monthly settlements: like the standard page header,
// with the payroll month in the title line.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM g_MonthPageHeader[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N für &F\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

const WORD g_nMonthPageHeader = ItemCount(g_MonthPageHeader);
