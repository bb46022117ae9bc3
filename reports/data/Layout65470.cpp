// Layout 65470 "Benachrichtigungen - Liste": portrait, the payroll month in
// the page header, the column heads on every page, one row per stored
// notification of the month in date order: the employee's number and name,
// the date and the text; every second row shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65470[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kDetailTop_65470[] = {
    {   0, 10,  150, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A2, 0, 2, "Nr"},
    { 150,  0,  700, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B0, 0, 3, "Name"},
    { 700,  0,  920, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B0, 0, 4, "Datum"},
    { 920,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 5, "Nachricht"},
};

const REPORTITEM kDetail_65470[] = {
    {   0,  0, 1800, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 6, ""},
    {   0,  0,  150, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3022, 0, 7, "Nr"},
    { 150,  0,  700, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3030, 0, 8, "&F &F &F\rVorname\rNachname\rTitel"},
    { 700,  0,  920, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3030, 0, 9, "Datum"},
    { 920,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 10, "Nachricht"},
};

}  // namespace

const REPORTSECTION g_Sections65470[] = {
    {SECTION_DETAILSTART,  kDetailStart_65470,  ItemCount(kDetailStart_65470)},
    {SECTION_DETAILTOP,    kDetailTop_65470,    ItemCount(kDetailTop_65470)},
    {SECTION_DETAIL,       kDetail_65470,       ItemCount(kDetail_65470)},
};

const WORD g_nSections65470 = ItemCount(g_Sections65470);
