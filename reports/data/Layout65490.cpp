// Layouts 65490 and 65430 "Kostenstellenbeleg (Firma)": the company's
// name, then the debit or credit sum of every account and cost centre of
// the whole company, of the month (65490) or of the year (65430), and the
// totals.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65490[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     41, NP, 0, 0x0,     0,  1, "&F\rFirma"},
};

// The grid ends at 1800 here. Four text columns take 200 + 550 + 200 + 370 = 1320 units, and the
// two amounts share the rest with 240 each. The detail repeats these edges.
const REPORTITEM kDetailTop_65490[] = {
    {    0,   5,  200,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  2, "Konto-Nr."},
    {  200,   0,  750,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  3, "Konto"},
    {  750,   0,  950,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  4, "KoSt-Nr."},
    {  950,   0, 1320,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  5, "Kostenstelle"},
    { 1320,   0, 1560,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  6, "Soll"},
    { 1560,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0,  7, "Haben"},
};

// The label covers the four text columns, 0 to 1320, so that the two sums fall exactly under
// "Soll" and "Haben". The only group is the whole company, which makes the group sums the totals
// of the report.
const REPORTITEM kGroupFooter1_65490[] = {
    {    0,   0, 1320,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, 0,  0, 0x3040,  0,  8, "Summe:"},
    { 1320,   0, 1560,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0,  9, "SumGroup1:Soll"},
    { 1560,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 10, "SumGroup1:Haben"},
};

// Nr and Bezeichnung belong to the account, KoStNr and KoStBezeichnung to the cost centre. The
// field names Soll and Haben are used again in the footer behind "SumGroup1:" and have to stay the
// same in both.
const REPORTITEM kDetail_65490[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 11, ""},
    {    0,   0,  200,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3020,  0, 12, "Nr"},
    {  200,   0,  750,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 13, "Bezeichnung"},
    {  750,   0,  950,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 14, "KoStNr"},
    {  950,   0, 1320,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3030,  0, 15, "KoStBezeichnung"},
    { 1320,   0, 1560,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 16, "Soll"},
    { 1560,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 17, "Haben"},
};

}  // namespace

// Like the standard page header, with the month (65490) or the year (65430)
// in the title line.
const REPORTITEM g_PageHeader65490[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N für &F\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// Gives 5, the number of items in the header for the month.
const WORD g_nPageHeader65490 = ItemCount(g_PageHeader65490);

// Differs from the header of 65490 only in the field of the title, Jahr instead of Monat: for 2005
// the title ends in "für 2005". Changes to the other items belong in both arrays.
const REPORTITEM g_PageHeader65430[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N für &F\rJahr"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// Belongs to the header for the year alone; it equals the count of 65490 only as long as both have
// five items.
const WORD g_nPageHeader65430 = ItemCount(g_PageHeader65430);

// Used for the month and the year alike, since only the page headers come in two forms. Whatever
// is changed in these sections changes both reports.
const REPORTSECTION g_Sections65490[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65490, ItemCount(kGroupHeader1_65490)},
    {SECTION_DETAILTOP,    kDetailTop_65490,    ItemCount(kDetailTop_65490)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65490, ItemCount(kGroupFooter1_65490)},
    {SECTION_DETAIL,       kDetail_65490,       ItemCount(kDetail_65490)},
};

// Gives 4 and holds for 65430 too, as that layout has no section table of its own.
const WORD g_nSections65490 = ItemCount(g_Sections65490);
