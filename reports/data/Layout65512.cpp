// Layout 65512 "Betriebsratsabrechnung": one block per establishment and
// employee kind (the data's first column) on portrait pages: the
// works-council levy the employees of that kind paid in the month, with the
// changes of the retro-calculations made in it, as the amount to pay to
// their works council.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_65512[] = {
    {    0,  15, 1800,  10, Au, Ml, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "Ueberschrift"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  2, "Betrieb: &F\rBetriebBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "&F, &F &F\rBetriebStrasse\rBetriebPLZ\rBetriebOrt"},
    { 1360,   5, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3002,  0,  4, "Beträge in Euro"},
    {    0,   5, 1360,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3000,  0,  5, "Abzug"},
    { 1360,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3002,  0,  6, "Betrag"},
    {    0,   0, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0,  7, ""},
    {    0,   2, 1360,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0,  8, "Betriebsratsumlage der Dienstnehmer"},
    { 1360,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0,  9, "SummeBRU"},
    {    0,   3, 1800,   0, Au, Fl, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0, 10, ""},
    {    0,   2, 1360,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 11, "Zahlbetrag an den Betriebsrat:"},
    { 1360,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 12, "SummeBRU"},
    {    0,   0, 1800,   0, Au, Fu, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0, 13, ""},
    {    0,   3, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 14, "Die Umlage der Abrechnungen des Monats und die Änderungen durch die im Monat durchgeführten Aufrollungen."},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       48, NP, 0, 0x0,     0, 15, ""},
};

}  // namespace

const REPORTSECTION g_Sections65512[] = {
    {SECTION_DETAIL, kDetail_65512, ItemCount(kDetail_65512)},
};

const WORD g_nSections65512 = ItemCount(g_Sections65512);
