// Layout 65283 "Kontrollliste für SEPA-Umstellung": the title below the
// standard page header, the column heads on every page, one row per
// account still to convert with the BIC and IBAN the conversion gives it,
// every second row shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65283[] = {
    {0,    7,    0,    0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT, 41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kColumnHeader_65283[] = {
    {0,   10,  120,   10, Au, Fl, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3A2, 0, 2, "Nr"},
    {120,  0,  620,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0, 0, 3, "Name"},
    {620,  0,  760,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0, 0, 4, "BLZ"},
    {760,  0,  990,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0, 0, 5, "Konto-Nr"},
    {990,  0, 1290,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0, 0, 6, "BIC"},
    {1290, 0, 1800,   10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF390, 0, 7, "IBAN"},
};

const REPORTITEM kDetail_65283[] = {
    {0,    0, 1800,   10, Au, Fu, Au, Sl, ITEM_RECT,      48, NP, 0, 0xA00,  0, 8,  ""},
    {0,    0,  120,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3022, 0, 9,  "PK"},
    {120,  0,  620,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 10, "NameGesamt"},
    {620,  0,  760,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 11, "BLZ"},
    {760,  0,  990,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 12, "KontoNr"},
    {990,  0, 1290,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 13, "BIC"},
    {1290, 0, 1800,   10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3010, 0, 14, "IBAN"},
};

}  // namespace

const REPORTSECTION g_Sections65283[] = {
    {SECTION_DETAILSTART,  kDetailStart_65283,  ItemCount(kDetailStart_65283)},
    {SECTION_COLUMNHEADER, kColumnHeader_65283, ItemCount(kColumnHeader_65283)},
    {SECTION_DETAIL,       kDetail_65283,       ItemCount(kDetail_65283)},
};

const WORD g_nSections65283 = ItemCount(g_Sections65283);
