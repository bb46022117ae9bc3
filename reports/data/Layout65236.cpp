// Layout 65236 "Gemeinden - Liste": landscape, the title below the standard page
// header, the column heads on every page, one row per municipality (name,
// street, postcode and town, federal state, municipality number, the
// bookkeeping accounts of the municipal and the underground tax), every
// second row shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65236[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kDetailTop_65236[] = {
    {   0, 10,  600, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A0, 0, 2, "Bezeichnung"},
    { 600,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 3, "Straße"},
    {1050,  0, 1450, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 4, "PLZ Ort"},
    {1450,  0, 1750, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 5, "Bundesland"},
    {1750,  0, 1950, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 6, "Gemeinde-Nr"},
    {1950,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 7, "FIBU-Konto KommSt / U-Bahnsteuer"},
};

const REPORTITEM kDetail_65236[] = {
    {   0,  0, 2770, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 8, ""},
    {   0,  0,  600, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3000, 0, 9, "Bezeichnung"},
    { 600,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 10, "StrasseExp"},
    {1050,  0, 1450, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3010, 0, 11, "&F &F\rPLZ\rOrt"},
    {1450,  0, 1750, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 12, "Bundesland"},
    {1750,  0, 1950, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3012, 0, 13, "GemeindeNummer"},
    {1950,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3010, 0, 14, "&F / &F\rKommStKontoNr\rUBahnStKontoNr"},
};

}  // namespace

const REPORTSECTION g_Sections65236[] = {
    {SECTION_DETAILSTART, kDetailStart_65236, ItemCount(kDetailStart_65236)},
    {SECTION_DETAILTOP,   kDetailTop_65236,   ItemCount(kDetailTop_65236)},
    {SECTION_DETAIL,      kDetail_65236,      ItemCount(kDetail_65236)},
};

const WORD g_nSections65236 = ItemCount(g_Sections65236);
