// Layout 65191 "Dienstnehmer - Adressliste": landscape, the title below the
// standard page header, the column heads on every page, one row per
// employee not retired (number, name, street, house number, floor and door,
// postcode, town), every second row shaded, the count at the end.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65191[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kDetailTop_65191[] = {
    {   0, 10,  150, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A0, 0, 2, "Nr"},
    { 150,  0,  800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 3, "Name"},
    { 800,  0, 1500, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 4, "Straße"},
    {1500,  0, 1720, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 5, "Hausnummer"},
    {1720,  0, 1980, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 6, "Stiege/Stock/Tür"},
    {1980,  0, 2130, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 7, "PLZ"},
    {2130,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 8, "Ort"},
};

const REPORTITEM kDetail_65191[] = {
    {   0,  0, 2770, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 9, ""},
    {   0,  0,  150, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3022, 0, 10, "Nr"},
    { 150,  0,  800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3010, 0, 11, "&F &F, &F\rVorname\rNachname\rTitel"},
    { 800,  0, 1500, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 12, "Strasse"},
    {1500,  0, 1720, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 13, "Hausnummer"},
    {1720,  0, 1980, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 14, "StockTuer"},
    {1980,  0, 2130, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 15, "PLZ"},
    {2130,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 16, "Ort"},
};

const REPORTITEM kReportFooter_65191[] = {
    {   0,  0, 2770,  0, Au, Mu, Au, Su, ITEM_LINE,        48, 0,  0, 0,      0, 17, ""},
    {   0,  2, 2770, 10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x1000, 0, 18, "&F Dienstnehmer\rAnzahl"},
};

}  // namespace

const REPORTSECTION g_Sections65191[] = {
    {SECTION_DETAILSTART,  kDetailStart_65191,  ItemCount(kDetailStart_65191)},
    {SECTION_DETAILTOP,    kDetailTop_65191,    ItemCount(kDetailTop_65191)},
    {SECTION_REPORTFOOTER, kReportFooter_65191, ItemCount(kReportFooter_65191)},
    {SECTION_DETAIL,       kDetail_65191,       ItemCount(kDetail_65191)},
};

const WORD g_nSections65191 = ItemCount(g_Sections65191);
