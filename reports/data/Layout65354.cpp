// Layout 65354 "Urlaubsrückstellung": one line per employee with a vacation
// entitlement on landscape pages (open days, the side-cost rates below and
// above the maximum contribution base, the working days of a month, the
// provision and the provision rounded to whole hundreds) and the sums of
// both provisions.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65354[] = {
    {    0,   7,    0,   0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,     41, NP, 0, 0x1,     0,  1, "Dienstnehmer mit Urlaubsanspruch"},
};

const REPORTITEM kColumnHeader_65354[] = {
    {    0,  10,  130,  10, Au, Ml, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3A2,  0,  2, "Nr"},
    {  130,   0,  670,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B0,  0,  3, "Name"},
    {  670,   0,  950,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  4, "ø Monatsbezug"},
    {  950,   0, 1250,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  5, "Offene Urlaubstage"},
    { 1250,   0, 1530,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  6, "LNK unter HBMGL"},
    { 1530,   0, 1810,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  7, "LNK über HBMGL"},
    { 1810,   0, 2130,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  8, "ø Tage pro Monat"},
    { 2130,   0, 2430,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3B2,  0,  9, "Rückstellung"},
    { 2430,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF392,  0, 10, "Rückstellung gerundet"},
};

// The sums under the two provision columns and the note that the figures
// hold for the current balance-sheet year only.
const REPORTITEM kReportFooter_65354[] = {
    {    0,   0, 2130,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     51, 0,  0, 0x3040,  0, 11, "Summe"},
    { 2130,   0, 2430,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 12, "Sum:Rueckstellung"},
    { 2430,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, 0,  0, 0x3042,  0, 13, "Sum:RueckstellungGerundet"},
    {    0,   7, 2770,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 14, "Dieser Ausdruck ist nur für das aktuelle Bilanzjahr gültig!"},
};

// The provider reads each row's fields in this order: every value uses the
// ones the fields before it have computed.
const REPORTITEM kDetail_65354[] = {
    {    0,   0, 2770,  10, Au, Fu, Au, Sl, ITEM_RECT,          48, NP, 0, 0xA00,   0, 15, ""},
    {    0,   0,  130,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3022,  0, 16, "Nr"},
    {  130,   0,  670,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     48, 0,  0, 0x3030,  0, 17, "&F &F &F\rVorname\rNachname\rTitel"},
    {  670,   0,  950,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 18, "AbfMonatsentgeltSchnitt"},
    {  950,   0, 1250,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 19, "OffeneTage"},
    { 1250,   0, 1530,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 20, "LNKunterHBMGL"},
    { 1530,   0, 1810,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 21, "LNKueberHBMGL"},
    { 1810,   0, 2130,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x3032,  0, 22, "TageMonat"},
    { 2130,   0, 2430,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13032, 0, 23, "Rueckstellung"},
    { 2430,   0, 2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, 0,  0, 0x13012, 0, 24, "RueckstellungGerundet"},
};

}  // namespace

// Like the standard page header, with the balance-sheet date in the title
// line.
const REPORTITEM g_PageHeader65354[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N per &F\rBilanzstichtag"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

const WORD g_nPageHeader65354 = ItemCount(g_PageHeader65354);

const REPORTSECTION g_Sections65354[] = {
    {SECTION_DETAILSTART,  kDetailStart_65354,  ItemCount(kDetailStart_65354)},
    {SECTION_COLUMNHEADER, kColumnHeader_65354, ItemCount(kColumnHeader_65354)},
    {SECTION_REPORTFOOTER, kReportFooter_65354, ItemCount(kReportFooter_65354)},
    {SECTION_DETAIL,       kDetail_65354,       ItemCount(kDetail_65354)},
};

const WORD g_nSections65354 = ItemCount(g_Sections65354);
