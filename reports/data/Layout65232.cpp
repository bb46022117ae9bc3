// Layout 65232 "Bankkonten - Liste": landscape, the title below the standard
// page header, the column heads on every page, one row per bank account
// (name, street, postcode and town, bank code, account number, IBAN and
// BIC), every second row shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65232[] = {
    {0,    7,    0,    0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT, 41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kDetailTop_65232[] = {
    {0,   10,  620,   10, Au, Fl, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3A0, 0, 2, "Bezeichnung"},
    {620,  0, 1120,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF390, 0, 3, "Straße"},
    {1120, 0, 1600,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF390, 0, 4, "PLZ Ort"},
    {1600, 0, 1780,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF390, 0, 5, "BLZ"},
    {1780, 0, 2030,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF390, 0, 6, "Konto-Nr"},
    {2030, 0, 2770,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF390, 0, 7, "IBAN / BIC"},
};

const REPORTITEM kDetail_65232[] = {
    {0,    0, 2770,   10, Au, Fu, Au, Sl, ITEM_RECT,      48, NP, 0, 0xA00,  0, 8,  ""},
    {0,    0,  620,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3000, 0, 9,  "Bezeichnung"},
    {620,  0, 1120,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 10, "Strasse"},
    {1120, 0, 1600,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 48, 0,  0, 0x3010, 0, 11, "&F &F\rPLZ\rOrt"},
    {1600, 0, 1780,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 12, "BLZ"},
    {1780, 0, 2030,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 13, "KontoNr"},
    {2030, 0, 2770,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 48, 0,  0, 0x3010, 0, 14, "&F  &F\rSEPAIBAN\rSEPABIC"},
};

}  // namespace

const REPORTSECTION g_Sections65232[] = {
    {SECTION_DETAILSTART, kDetailStart_65232, ItemCount(kDetailStart_65232)},
    {SECTION_DETAILTOP,   kDetailTop_65232,   ItemCount(kDetailTop_65232)},
    {SECTION_DETAIL,      kDetail_65232,      ItemCount(kDetail_65232)},
};

const WORD g_nSections65232 = ItemCount(g_Sections65232);
