// Layout 65234 "Gewerkschaften - Liste": landscape, the title below the standard
// page header, the column heads on every page, one row per union (name,
// street, postcode and town, contribution rate and its highest amount, the
// bookkeeping account), every second row shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65234[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kDetailTop_65234[] = {
    {   0, 10,  700, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A0, 0, 2, "Bezeichnung"},
    { 700,  0, 1200, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 3, "Straße"},
    {1200,  0, 1650, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 4, "PLZ Ort"},
    {1650,  0, 2150, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 5, "Beitrag % / Höchstbetrag"},
    {2150,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 6, "FIBU-Konto"},
};

const REPORTITEM kDetail_65234[] = {
    {   0,  0, 2770, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 7, ""},
    {   0,  0,  700, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3000, 0, 8, "Bezeichnung"},
    { 700,  0, 1200, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 9, "StrasseExp"},
    {1200,  0, 1650, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3010, 0, 10, "&F &F\rPLZ\rOrt"},
    {1650,  0, 2150, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3012, 0, 11, "&F / &F\rGWB\rMaxGWB"},
    {2150,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 12, "FIBUKontoNr"},
};

}  // namespace

const REPORTSECTION g_Sections65234[] = {
    {SECTION_DETAILSTART, kDetailStart_65234, ItemCount(kDetailStart_65234)},
    {SECTION_DETAILTOP,   kDetailTop_65234,   ItemCount(kDetailTop_65234)},
    {SECTION_DETAIL,      kDetail_65234,      ItemCount(kDetail_65234)},
};

const WORD g_nSections65234 = ItemCount(g_Sections65234);
