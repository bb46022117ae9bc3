// Layout 65458 "U-Bahnsteuer-Abrechnung (Liste)": one line per record of a
// workplace in Vienna with the employee, the record's weeks, whether it is
// liable and the reason of an exemption; a record that a retro-calculation
// of the month replaced is marked " (Aufr.)".
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65458[] = {
    {    0,   7,    0,   0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,     41, NP, 0, 0x1,     0,  1, "Dienstnehmer mit Arbeitsstätte in Wien"},
};

const REPORTITEM kColumnHeader_65458[] = {
    {    0,  10,  200,  10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A2,  0,  2, "Nr"},
    {  200,   0,  900,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  3, "Name"},
    {  900,   0, 1100,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  4, "Wochen"},
    { 1100,   0, 1300,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B1,  0,  5, "Pflichtig"},
    { 1300,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF390,  0,  6, "Grund der Befreiung"},
};

const REPORTITEM kDetail_65458[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0,  7, ""},
    {    0,   0,  200,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3022,  0,  8, "Nr"},
    {  200,   0,  900,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3030,  0,  9, "&F, &F &F&F\rNachname\rVorname\rTitel\rAufrollungText"},
    {  900,   0, 1100,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 10, "WochenUBahnSt"},
    { 1100,   0, 1300,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3031,  0, 11, "UBahnSt\rja\rnein"},
    { 1300,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3010,  0, 12, "UBahnStGrund"},
};

}  // namespace

// Like the standard page header, with the month in the title line.
const REPORTITEM g_PageHeader65458[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N für &F\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

const WORD g_nPageHeader65458 = ItemCount(g_PageHeader65458);

const REPORTSECTION g_Sections65458[] = {
    {SECTION_DETAILSTART,  kDetailStart_65458,  ItemCount(kDetailStart_65458)},
    {SECTION_COLUMNHEADER, kColumnHeader_65458, ItemCount(kColumnHeader_65458)},
    {SECTION_DETAIL,       kDetail_65458,       ItemCount(kDetail_65458)},
};

const WORD g_nSections65458 = ItemCount(g_Sections65458);
