// Layout 65453 "Dienstnehmer/Kostenstellen - Liste": portrait, the title below
// the standard page header; per employee not retired (the data's first
// column is the group) a heading line with number and name, then the
// employee's cost centres with their shares, the largest first.
#include "reports/data/ReportTables.h"

using namespace rc;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65453[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kGroupHeader1_65453[] = {
    {   0, 15, 1800, 10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,   64, 0,  0, 0x0,    0, 2, "&F  &F &F, &F\rNr\rVorname\rNachname\rTitel"},
};

const REPORTITEM kDetailTop_65453[] = {
    { 150,  5,  450, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A0, 0, 3, "Kostenstelle"},
    { 450,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 4, "Bezeichnung"},
    {1350,  0, 1650, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF392, 0, 5, "Anteil"},
};

const REPORTITEM kDetail_65453[] = {
    { 150,  0,  450, 10, Au, Fu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 6, "KoStNr"},
    { 450,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 7, "Bezeichnung"},
    {1350,  0, 1650, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3032, 0, 8, "AnteilSatz"},
};

}  // namespace

const REPORTSECTION g_Sections65453[] = {
    {SECTION_DETAILSTART,  kDetailStart_65453,  ItemCount(kDetailStart_65453)},
    {SECTION_GROUPHEADER1, kGroupHeader1_65453, ItemCount(kGroupHeader1_65453)},
    {SECTION_DETAILTOP,    kDetailTop_65453,    ItemCount(kDetailTop_65453)},
    {SECTION_DETAIL,       kDetail_65453,       ItemCount(kDetail_65453)},
};

const WORD g_nSections65453 = ItemCount(g_Sections65453);
