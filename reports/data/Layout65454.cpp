// Layout 65454 "Dienstnehmer - Liste (freie DN)" of a month: portrait, the
// month in the page header, the column heads on every page, one row per
// payroll record of the month that is free of the employer's contribution
// (DB), its surcharge (DZ) or the municipal tax: number, name, the
// record's date, a check mark where it is liable and its gross pay, every
// second row shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65454[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kDetailTop_65454[] = {
    {   0, 10,  150, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A0, 0, 2, "Nr"},
    { 150,  0,  800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 3, "Name"},
    { 800,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 4, "Abrechnung"},
    {1050,  0, 1170, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF391, 0, 5, "DB"},
    {1170,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF391, 0, 6, "DZ"},
    {1350,  0, 1500, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF391, 0, 7, "KommSt"},
    {1500,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF392, 0, 8, "Brutto"},
};

const REPORTITEM kDetail_65454[] = {
    {   0,  0, 1800, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 9, ""},
    {   0,  0,  150, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3022, 0, 10, "Nr"},
    { 150,  0,  800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3010, 0, 11, "&F &F, &F\rNachname\rVorname\rTitel"},
    { 800,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 12, "Datum"},
    {1050,  0, 1170, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 13, "DB\r\xFC\r"},
    {1170,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, 0,  0, 0x3011, 0, 14, "DZ\r\rJa\rReduziert"},
    {1350,  0, 1500, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 15, "KommSt\r\xFC\r"},
    {1500,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3032, 0, 16, "Brutto"},
};

}  // namespace

// The standard header with the month after the title.
const REPORTITEM g_PageHeader65454[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N für &F\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

const WORD g_nPageHeader65454 = ItemCount(g_PageHeader65454);

const REPORTSECTION g_Sections65454[] = {
    {SECTION_DETAILSTART,  kDetailStart_65454,  ItemCount(kDetailStart_65454)},
    {SECTION_DETAILTOP,    kDetailTop_65454,    ItemCount(kDetailTop_65454)},
    {SECTION_DETAIL,       kDetail_65454,       ItemCount(kDetail_65454)},
};

const WORD g_nSections65454 = ItemCount(g_Sections65454);
