// Layout 65235 "Krankenkassen - Liste": landscape, the title below the
// standard page header, the column heads on every page, one row per fund
// (name, street, postcode and town, settlement procedure, the bookkeeping
// accounts of the contributions and of the fund's levy), every second row
// shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65235[] = {
    {0,    7,    0,    0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kDetailTop_65235[] = {
    {0,   10,  650,   10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A0, 0, 2, "Bezeichnung"},
    {650,  0, 1100,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 3, "Straße"},
    {1100, 0, 1500,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 4, "PLZ Ort"},
    {1500, 0, 1850,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 5, "Abrechnungsverfahren"},
    {1850, 0, 2770,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 6, "FIBU-Konto SV / KSG"},
};

const REPORTITEM kDetail_65235[] = {
    {0,    0, 2770,   10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 7,  ""},
    {0,    0,  650,   10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3000, 0, 8,  "Bezeichnung"},
    {650,  0, 1100,   10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 9,  "Strasse"},
    {1100, 0, 1500,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3010, 0, 10, "&F &F\rPLZ\rOrt"},
    {1500, 0, 1850,   10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, 0,  0, 0x3010, 0, 11,
     "KassaTyp\rSelbstabrechner\rVorschreibeverfahren"},
    {1850, 0, 2770,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3010, 0, 12, "&F / &F\rSVKontoNr\rKSGKontoNr"},
};

}  // namespace

const REPORTSECTION g_Sections65235[] = {
    {SECTION_DETAILSTART, kDetailStart_65235, ItemCount(kDetailStart_65235)},
    {SECTION_DETAILTOP,   kDetailTop_65235,   ItemCount(kDetailTop_65235)},
    {SECTION_DETAIL,      kDetail_65235,      ItemCount(kDetail_65235)},
};

const WORD g_nSections65235 = ItemCount(g_Sections65235);
