// Layout 65160 "Überweisungsliste mBGM": per contribution account the
// insurer's address, the account number and the employer that pays, then
// one line per employee with the contribution base of the month and the
// contributions to transfer, and their sum. A new account starts a new
// page.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65160[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x0,     0,  1, "KassaBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "KassaStrasse"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "&F &F\rKassaPLZ\rKassaOrt"},
    {    0,   7, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  4, "Beitragskontonummer: &F\rDGKontoNr"},
    {    0,   7, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  5, "Auftraggeber: &F\rFirmaBezeichnung"},
    {  250,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  6, "FirmaStrasse"},
    {  250,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  7, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   5, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,          54, 0,  0, 0x0,     0,  8, ""},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  9, ""},
};

const REPORTITEM kDetailTop_65160[] = {
    {    0,   0, 1000,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0, 10, "Name"},
    { 1000,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 11, "Beitragsgrundlage"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0, 12, "Beiträge gesamt"},
};

const REPORTITEM kGroupFooter1_65160[] = {
    {    0,   0, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,          51, 0,  0, 0x0,     0, 13, ""},
    {    0,   0, 1400,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 14, "Summe zu überweisen:"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 15, "SumGroup1:SummeSVComplete"},
};

const REPORTITEM kDetail_65160[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 16, ""},
    {    0,   0, 1000,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3030,  0, 17, "&F &F &F\rNachname\rVorname\rTitel"},
    { 1000,   0, 1400,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 18, "SummeBMGLSVLfd"},
    { 1400,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 19, "SummeSVComplete"},
};

}  // namespace

// Like the standard page header, with the filter and the month in the
// title line.
const REPORTITEM g_PageHeader65160[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N&F für &F\rFilterReportText\rMonat"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

const WORD g_nPageHeader65160 = ItemCount(g_PageHeader65160);

const REPORTSECTION g_Sections65160[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65160, ItemCount(kGroupHeader1_65160)},
    {SECTION_DETAILTOP,    kDetailTop_65160,    ItemCount(kDetailTop_65160)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65160, ItemCount(kGroupFooter1_65160)},
    {SECTION_DETAIL,       kDetail_65160,       ItemCount(kDetail_65160)},
};

const WORD g_nSections65160 = ItemCount(g_Sections65160);
