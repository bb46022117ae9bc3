// Layout 65493 "Lohnzettel-Liste": the wage slips the last wage-slip run
// prepared, the year in the page header, one row per wage slip with the
// employee, the insurance number and birth date, the period and the taxable
// income (KZ 245), every second row shaded; their sum at the end.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65493[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,     0,  1, "&N"},
};

const REPORTITEM kDetailTop_65493[] = {
    {   0, 10,  150, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A2,  0,  2, "Nr"},
    { 150,  0,  600, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B0,  0,  3, "Name"},
    { 600,  0,  800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B0,  0,  4, "SV-Nummer"},
    { 800,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B0,  0,  5, "Geburtsdatum"},
    {1050,  0, 1450, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B0,  0,  6, "Zeitraum"},
    {1450,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF392,  0,  7, "Bezüge (KZ 245)"},
};

const REPORTITEM kReportFooter_65493[] = {
    {1050,  2, 1450, 10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,   51, 0,  0, 0x3042,  0,  8, "Summe"},
    {1450,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       51, 0,  0, 0x3042,  0,  9, "Sum:Bezuege"},
};

const REPORTITEM kDetail_65493[] = {
    {   0,  0, 1800, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,   0, 10, ""},
    {   0,  0,  150, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3022,  0, 11, "Nr"},
    { 150,  0,  600, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3030,  0, 12, "&F &F &F\rNachname\rVorname\rTitel"},
    { 600,  0,  800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3030,  0, 13, "SVNr"},
    { 800,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3030,  0, 14, "Geburtsdatum"},
    {1050,  0, 1450, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3030,  0, 15, "&F - &F\rVon\rBisStd"},
    {1450,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x13032, 0, 16, "Bezuege"},
};

}  // namespace

const REPORTSECTION g_Sections65493[] = {
    {SECTION_DETAILSTART,  kDetailStart_65493,  ItemCount(kDetailStart_65493)},
    {SECTION_DETAILTOP,    kDetailTop_65493,    ItemCount(kDetailTop_65493)},
    {SECTION_REPORTFOOTER, kReportFooter_65493, ItemCount(kReportFooter_65493)},
    {SECTION_DETAIL,       kDetail_65493,       ItemCount(kDetail_65493)},
};

const WORD g_nSections65493 = ItemCount(g_Sections65493);
