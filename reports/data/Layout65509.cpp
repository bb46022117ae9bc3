// Layout 65509 "Buchungsbeleg (Firma)": the company's name, then the
// month's debit or credit sum of every account of the whole company and
// the totals at the end.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65509[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     41, NP, 0, 0x0,     0,  1, "&F\rFirma"},
};

const REPORTITEM kDetailTop_65509[] = {
    {    0,   5,  250,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  2, "Konto-Nr."},
    {  250,   0, 1200,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  3, "Konto"},
    { 1200,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  4, "Soll"},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0,  5, "Haben"},
};

const REPORTITEM kReportFooter_65509[] = {
    {    0,   0, 1200,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, 0,  0, 0x3040,  0,  6, "Summe:"},
    { 1200,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0,  7, "SumGroup1:Soll"},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0,  8, "SumGroup1:Haben"},
};

const REPORTITEM kDetail_65509[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0,  9, ""},
    {    0,   0,  250,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3020,  0, 10, "Nr"},
    {  250,   0, 1200,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 11, "Bezeichnung"},
    { 1200,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 12, "Soll"},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 13, "Haben"},
};

}  // namespace

// Like the standard page header, with the month in the title line.
const REPORTITEM g_PageHeader65509[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N für &F\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

const WORD g_nPageHeader65509 = ItemCount(g_PageHeader65509);

const REPORTSECTION g_Sections65509[] = {
    {SECTION_DETAILSTART,  kDetailStart_65509,  ItemCount(kDetailStart_65509)},
    {SECTION_DETAILTOP,    kDetailTop_65509,    ItemCount(kDetailTop_65509)},
    {SECTION_REPORTFOOTER, kReportFooter_65509, ItemCount(kReportFooter_65509)},
    {SECTION_DETAIL,       kDetail_65509,       ItemCount(kDetail_65509)},
};

const WORD g_nSections65509 = ItemCount(g_Sections65509);
