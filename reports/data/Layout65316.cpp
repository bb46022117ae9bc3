// Layout 65316 "Dienstnehmer - Liste (freie DN)": portrait, the title below the
// standard page header, the column heads on every page, one row per employee
// not retired who is free of the employer's contribution (DB), its
// surcharge (DZ) or the municipal tax: number, name, birth date, age and
// a check mark where the employee is liable, every second row shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65316[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kDetailTop_65316[] = {
    {   0, 10,  150, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A0, 0, 2, "Nr"},
    { 150,  0,  850, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 3, "Name"},
    { 850,  0, 1100, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 4, "Geburtsdatum"},
    {1100,  0, 1250, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF392, 0, 5, "Alter"},
    {1250,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF391, 0, 6, "DB"},
    {1400,  0, 1600, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF391, 0, 7, "DZ"},
    {1600,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF391, 0, 8, "KommSt"},
};

const REPORTITEM kDetail_65316[] = {
    {   0,  0, 1800, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 9, ""},
    {   0,  0,  150, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3022, 0, 10, "Nr"},
    { 150,  0,  850, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3010, 0, 11, "&F &F, &F\rNachname\rVorname\rTitel"},
    { 850,  0, 1100, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 12, "Geburtsdatum"},
    {1100,  0, 1250, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3012, 0, 13, "Alter"},
    {1250,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 14, "DB\r\xFC\r"},
    {1400,  0, 1600, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, 0,  0, 0x3011, 0, 15, "DZ\r\rJa\rReduziert"},
    {1600,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 16, "KommSt\r\xFC\r"},
};

}  // namespace

const REPORTSECTION g_Sections65316[] = {
    {SECTION_DETAILSTART,  kDetailStart_65316,  ItemCount(kDetailStart_65316)},
    {SECTION_DETAILTOP,    kDetailTop_65316,    ItemCount(kDetailTop_65316)},
    {SECTION_DETAIL,       kDetail_65316,       ItemCount(kDetail_65316)},
};

const WORD g_nSections65316 = ItemCount(g_Sections65316);
