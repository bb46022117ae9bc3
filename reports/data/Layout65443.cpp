// Layout 65443 "Abfertigungsrückstellung": one line per employee with a
// severance-pay entitlement on landscape pages (age, years of service so
// far and until retirement, the entitlements now and at retirement, the
// provisions under commercial and tax law), the sums of both provisions,
// the securities cover and the note on employees who have left.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65443[] = {
    {    0,   7,    0,   0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,     41, NP, 0, 0x1,     0,  1, "Dienstnehmer mit Abfertigungsanspruch"},
};

const REPORTITEM kColumnHeader_65443[] = {
    {    0,  10,  120,  10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A2,  0,  2, "Nr"},
    {  120,   0,  590,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  3, "Name"},
    {  590,   0,  840,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  4, "ø Monatsbezug"},
    {  840,   0,  950,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  5, "Alter"},
    {  950,   0, 1150,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  6, "Dienstjahre"},
    { 1150,   0, 1420,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  7, "mögl. Dienstjahre"},
    { 1420,   0, 1750,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  8, "akt. Abf. Anspruch"},
    { 1750,   0, 2090,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  9, "Abf. Anspr. bei Pens."},
    { 2090,   0, 2430,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0, 10, "Abf. Handelsrecht"},
    { 2430,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0, 11, "Abf. Steuerrecht"},
};

// The sums under the two provision columns; the cover the tax-law
// provision requires below them, and the note on employees who have left.
const REPORTITEM kReportFooter_65443[] = {
    {    0,   0, 2090,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, 0,  0, 0x3040,  0, 12, "Summe"},
    { 2090,   0, 2430,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 13, "Sum:AbfertigungHR"},
    { 2430,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 14, "Sum:AbfertigungSR"},
    { 1750,   3, 2430,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x3002,  0, 15, "Wertpapierdeckung"},
    { 2430,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 16, "Wertpapierdeckung"},
    {    0,   7, 2770,  10, Au, Fl, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x3000,  0, 17, "AbfWeiterBerechnenLegende"},
};

const REPORTITEM kDetail_65443[] = {
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 18, ""},
    {    0,   0,  120,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3022,  0, 19, "Nr"},
    {  120,   0,  590,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3030,  0, 20, "&F &F &F&F\rVorname\rNachname\rTitel\rAbfWeiterBerechnenText"},
    {  590,   0,  840,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 21, "AbfMonatsentgeltSchnitt"},
    {  840,   0,  950,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 22, "AbfertigungAlter"},
    {  950,   0, 1150,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 23, "AbfertigungDienstjahre"},
    { 1150,   0, 1420,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 24, "AbfertigungMoeglicheDienstjahre"},
    { 1420,   0, 1750,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 25, "AbfertigungAnspruch"},
    { 1750,   0, 2090,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 26, "AbfertigungAnspruchPension"},
    { 2090,   0, 2430,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 27, "AbfertigungHR"},
    { 2430,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 28, "AbfertigungSR"},
};

}  // namespace

// Like the standard page header, with the balance-sheet date in the title
// line.
const REPORTITEM g_PageHeader65443[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N per &F\rBilanzstichtag"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

const WORD g_nPageHeader65443 = ItemCount(g_PageHeader65443);

const REPORTSECTION g_Sections65443[] = {
    {SECTION_DETAILSTART,  kDetailStart_65443,  ItemCount(kDetailStart_65443)},
    {SECTION_COLUMNHEADER, kColumnHeader_65443, ItemCount(kColumnHeader_65443)},
    {SECTION_REPORTFOOTER, kReportFooter_65443, ItemCount(kReportFooter_65443)},
    {SECTION_DETAIL,       kDetail_65443,       ItemCount(kDetail_65443)},
};

const WORD g_nSections65443 = ItemCount(g_Sections65443);
