// Layout 65503 "Dienstnehmer - Liste": landscape, the title below the standard page
// header, the column heads on every page, one row per employee not retired
// (number, name, address, insurance number, birth date, occupation, latest
// entry and its exit), every second row shaded, the count at the end. Report
// 65502 prints the same list ordered by name.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65503[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kDetailTop_65503[] = {
    {   0, 10,  150, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A0, 0, 2, "Nr"},
    { 150,  0,  650, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 3, "Name"},
    { 650,  0, 1380, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 4, "Adresse"},
    {1380,  0, 1590, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 5, "SVNr"},
    {1590,  0, 1830, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 6, "Geburtsdatum"},
    {1830,  0, 2290, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 7, "Beruf"},
    {2290,  0, 2530, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 8, "Eintrittsdatum"},
    {2530,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 9, "Austrittsdatum"},
};

const REPORTITEM kDetail_65503[] = {
    {   0,  0, 2770, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 10, ""},
    {   0,  0,  150, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3022, 0, 11, "Nr"},
    { 150,  0,  650, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3010, 0, 12, "&F &F, &F\rVorname\rNachname\rTitel"},
    { 650,  0, 1380, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3010, 0, 13, "&F &F, &F\rPLZ\rOrt\rStrasseExp"},
    {1380,  0, 1590, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 14, "SVNr"},
    {1590,  0, 1830, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 15, "Geburtsdatum"},
    {1830,  0, 2290, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 16, "Beruf"},
    {2290,  0, 2530, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 17, "Eintritt"},
    {2530,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 18, "Austritt"},
};

const REPORTITEM kReportFooter_65503[] = {
    {   0,  0, 2770,  0, Au, Mu, Au, Su, ITEM_LINE,        48, 0,  0, 0,      0, 19, ""},
    {   0,  2, 2770, 10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x1000, 0, 20, "&F Dienstnehmer\rAnzahl"},
};

}  // namespace

const REPORTSECTION g_Sections65503[] = {
    {SECTION_DETAILSTART,  kDetailStart_65503,  ItemCount(kDetailStart_65503)},
    {SECTION_DETAILTOP,    kDetailTop_65503,    ItemCount(kDetailTop_65503)},
    {SECTION_REPORTFOOTER, kReportFooter_65503, ItemCount(kReportFooter_65503)},
    {SECTION_DETAIL,       kDetail_65503,       ItemCount(kDetail_65503)},
};

const WORD g_nSections65503 = ItemCount(g_Sections65503);
