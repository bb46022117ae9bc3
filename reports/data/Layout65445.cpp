// Layout 65445 "Buchungsbeleg - Stammblatt": landscape, the payroll month in
// the page header, the column heads on every page, one row per account
// assignment of the master data the booking voucher reads (the company,
// the establishments, the health-insurance funds, the municipalities, the
// unions and the wage types not retired): the master record with the
// purpose of the account, the account's number and name and, for the wage
// types, the cost-centre split; every second row shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65445[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

const REPORTITEM kColumnHeader_65445[] = {
    {   0, 10, 1300, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A0, 0, 2, "Stammdaten"},
    {1300,  0, 2050, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3B0, 0, 3, "FIBU-Konto"},
    {2050,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 4, "Kostenstelle"},
};

const REPORTITEM kDetail_65445[] = {
    {   0,  0, 2770, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 5, ""},
    {   0,  0, 1300, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3020, 0, 6, "&F: &F\rTabelle\rBezeichnung"},
    {1300,  0, 2050, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, 0,  0, 0x3030, 0, 7, "&F &F\rKonto\rKontoBez"},
    {2050,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 8, "KoStBez"},
};

}  // namespace

const REPORTSECTION g_Sections65445[] = {
    {SECTION_DETAILSTART,  kDetailStart_65445,  ItemCount(kDetailStart_65445)},
    {SECTION_COLUMNHEADER, kColumnHeader_65445, ItemCount(kColumnHeader_65445)},
    {SECTION_DETAIL,       kDetail_65445,       ItemCount(kDetail_65445)},
};

const WORD g_nSections65445 = ItemCount(g_Sections65445);
