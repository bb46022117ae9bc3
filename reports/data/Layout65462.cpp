// Layout 65462 "Urlaub - Liste": portrait, the year of the payroll month in
// the page header; per employee (the data's first column is the group) a
// line with number and name, then the vacations that begin in the year and
// their sum. The employees follow one another on the page; the vacation
// rows are those of the vacation sheet (layout 65444).
#include "reports/data/ReportTables.h"

using namespace rc;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65462[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kGroupHeader1_65462[] = {
    {   0, 15, 1800, 10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,   58, 0,  0, 0x0,    0, 2, "&F  &F &F &F\rNr\rVorname\rNachname\rTitel"},
};

}  // namespace

const REPORTSECTION g_Sections65462[] = {
    {SECTION_DETAILSTART,  kDetailStart_65462,        ItemCount(kDetailStart_65462)},
    {SECTION_GROUPHEADER1, kGroupHeader1_65462,       ItemCount(kGroupHeader1_65462)},
    {SECTION_DETAILTOP,    g_UrlaubColumnHeads, ItemCount(g_UrlaubColumnHeads)},
    {SECTION_GROUPFOOTER1, g_UrlaubSumme,       ItemCount(g_UrlaubSumme)},
    {SECTION_DETAIL,       g_UrlaubZeile,       ItemCount(g_UrlaubZeile)},
};

const WORD g_nSections65462 = ItemCount(g_Sections65462);
