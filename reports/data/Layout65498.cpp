// Layout 65498 "Gewerkschaftsabrechnung": one block per establishment and
// union (the data's first column) on portrait pages: the union fees the
// establishment's employees paid in the month, with the changes of the
// retro-calculations made in it, as the amount to pay to the union.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_65498[] = {
    {    0,  15, 1800,  10, Au, Ml, Au, Sl, ITEM_FIELD,         41, NP, 0, 0x0,     0,  1, "Bezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  2, "Betrieb: &F\rBetriebBezeichnung"},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "&F, &F &F\rBetriebStrasse\rBetriebPLZ\rBetriebOrt"},
    { 1360,   5, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3002,  0,  4, "Beträge in Euro"},
    {    0,   5, 1360,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3000,  0,  5, "Abzug"},
    { 1360,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     50, NP, 0, 0x3002,  0,  6, "Betrag"},
    {    0,   0, 1800,   0, Au, Mu, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0,  7, ""},
    {    0,   2, 1360,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0,  8, "Gewerkschaftsbeiträge der Dienstnehmer"},
    { 1360,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0,  9, "SummeGWB"},
    {    0,   3, 1800,   0, Au, Fl, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0, 10, ""},
    {    0,   2, 1360,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     51, NP, 0, 0x3000,  0, 11, "Zahlbetrag an die Gewerkschaft:"},
    { 1360,   0, 1800,  10, Au, Nu, Au, Sl, ITEM_FIELD,         51, NP, 0, 0x3002,  0, 12, "SummeGWB"},
    {    0,   0, 1800,   0, Au, Fu, Au, Su, ITEM_LINE,          48, 0,  0, 0x0,     0, 13, ""},
    {    0,   3, 1800,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 14, "Die Beiträge der Abrechnungen des Monats und die Änderungen durch die im Monat durchgeführten Aufrollungen."},
    {    0,   0, 1800,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0, 15, "Die Beiträge wurden den Dienstnehmern vom Bezug abgezogen."},
    {    0,   5,    0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       48, NP, 0, 0x0,     0, 16, ""},
};

}  // namespace

const REPORTSECTION g_Sections65498[] = {
    {SECTION_DETAIL, kDetail_65498, ItemCount(kDetail_65498)},
};

const WORD g_nSections65498 = ItemCount(g_Sections65498);
