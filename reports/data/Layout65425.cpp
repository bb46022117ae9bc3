// Layout 65425 "Betrieblicher Vorsorgebeitrag - Liste": per contribution
// account of a health insurer (the data's first column) one line per
// employee with the severance-fund basis of the month's current pay and of
// its special payments and the contribution, and their sums. A new account
// starts a new page.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65425[] = {
    {    0,   7, 1800,  10, Au, Fl, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "KassaBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  2, "Beitragskontonummer: &F\rDGKontoNr"},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  3, ""},
};

const REPORTITEM kDetailTop_65425[] = {
    {    0,   0,  200,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A0,  0,  4, "Nr."},
    {  200,   0,  900,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  5, "Name"},
    {  900,   0, 1200,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  6, "BMGL laufend"},
    { 1200,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  7, "BMGL Sonderz."},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0,  8, "BV-Beitrag"},
};

// The account's sums of both bases and of the contribution.
const REPORTITEM kGroupFooter1_65425[] = {
    {    0,   0,  900,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, 0,  0, 0x3040,  0,  9, "Summe:"},
    {  900,   0, 1200,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 10, "SumGroup1:BMGLMVLfd"},
    { 1200,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 11, "SumGroup1:BMGLMVSZ"},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 12, "SumGroup1:MV"},
};

const REPORTITEM kDetail_65425[] = {
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 13, ""},
    {    0,   0,  200,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3020,  0, 14, "Nr"},
    {  200,   0,  900,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3030,  0, 15, "&F &F &F\rVorname\rNachname\rTitel"},
    {  900,   0, 1200,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 16, "BMGLMVLfd"},
    { 1200,   0, 1500,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 17, "BMGLMVSZ"},
    { 1500,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 18, "MV"},
};

}  // namespace

const REPORTSECTION g_Sections65425[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65425, ItemCount(kGroupHeader1_65425)},
    {SECTION_DETAILTOP,    kDetailTop_65425,    ItemCount(kDetailTop_65425)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65425, ItemCount(kGroupFooter1_65425)},
    {SECTION_DETAIL,       kDetail_65425,       ItemCount(kDetail_65425)},
};

const WORD g_nSections65425 = ItemCount(g_Sections65425);
