// Layout 207 "Informationsabrechnung": portrait, one page per information
// payroll: the title below the standard page header, the employee's settings,
// then the month's and the year's amounts side by side, right-aligned: the
// employee's pay down to the net, and the employer's costs.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_207[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0,  1, "&N"},
    {   0, 10, 1800, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   50, 0,  0, 0xF380, 0,  2, "Dienstnehmer"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  3, "Dienstnehmer:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0,  4, "DienstnehmerName"},
    { 920,  0, 1300, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  5, "Betrieb:"},
    {1300,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0,  6, "BetriebNr"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  7, "Beschäftigt als:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, NP, 0, 0x1000, 0,  8, "Angestellter\rArbeiter\rAngestellter"},
    { 920,  0, 1300, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  9, "Sonderzahlungen im Jahr:"},
    {1300,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 10, "AnzahlSZ"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 11, "Dienstgeberbeitrag:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 12, "DB\rJa\rNein"},
    { 920,  0, 1300, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 13, "Zuschlag zum DB:"},
    {1300,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, NP, 0, 0x1000, 0, 14, "DZ\rNein\rJa\rReduziert"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 15, "Kommunalsteuer:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 16, "KommSt\rJa\rNein"},
    { 920,  0, 1300, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 17, "U-Bahnsteuer:"},
    {1300,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 18, "UBahnSt\rJa\rNein"},
    {   0, 20, 1800, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   50, 0,  0, 0xF380, 0, 19, "Dienstnehmer-Abrechnung"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   51, NP, 0, 0x1000, 0, 20, "Betrag"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   51, NP, 0, 0x2002, 0, 21, "Monat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   51, NP, 0, 0x2002, 0, 22, "Jahr"},
    {   0,  2, 1400,  0, Au, Fu, Au, Su, ITEM_LINE,        48, 0,  0, 0,      0, 23, ""},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 24, "Laufende Bezüge:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 25, "LfdMonat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 26, "LfdJahr"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 27, "Sonderzahlungen:"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 28, "SZJahr"},
    {   0,  2, 1400,  0, Au, Fu, Au, Su, ITEM_LINE,        48, 0,  0, 0,      0, 29, ""},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 30, "Brutto:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 31, "BruttoMonat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 32, "BruttoJahr"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 33, "SV-Beiträge:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 34, "SVDNAMonat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 35, "SVDNAJahr"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 36, "Lohnsteuer:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 37, "LStMonat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 38, "LStJahr"},
    {   0,  2, 1400,  0, Au, Fu, Au, Su, ITEM_LINE,        48, 0,  0, 0,      0, 39, ""},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 40, "Netto:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 41, "NettoMonat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 42, "NettoJahr"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 43, "Freibetrag § 67 (1):"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 44, "FB67_1Jahr"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 45, "Jahressechstel:"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 46, "J6Jahr"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 47, "Netto im Schnitt je Monat:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 48, "NettoSchnittMonat"},
    {   0, 20, 1800, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   50, 0,  0, 0xF380, 0, 49, "Dienstgeberkosten"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   51, NP, 0, 0x1000, 0, 50, "Betrag"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   51, NP, 0, 0x2002, 0, 51, "Monat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   51, NP, 0, 0x2002, 0, 52, "Jahr"},
    {   0,  2, 1400,  0, Au, Fu, Au, Su, ITEM_LINE,        48, 0,  0, 0,      0, 53, ""},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 54, "SV Dienstgeber:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 55, "SVDGAMonat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 56, "SVDGAJahr"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 57, "Dienstgeberbeitrag:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 58, "DBMonat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 59, "DBJahr"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 60, "Zuschlag zum DB:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 61, "DZMonat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 62, "DZJahr"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 63, "Kommunalsteuer:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 64, "KommStMonat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 65, "KommStJahr"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 66, "U-Bahnsteuer:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 67, "UBahnStMonat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 68, "UBahnStJahr"},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 69, "Lohnnebenkosten:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 70, "LNKMonat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 71, "LNKJahr"},
    {   0,  2, 1400,  0, Au, Fu, Au, Su, ITEM_LINE,        48, 0,  0, 0,      0, 72, ""},
    {   0,  3,  700, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 73, "Gesamtkosten:"},
    { 700,  0, 1050, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 74, "KostenMonat"},
    {1050,  0, 1400, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x2002, 0, 75, "KostenJahr"},
};

}  // namespace

// A detail section, so the whole page, captions and labels included, belongs to one payroll
// record. The amounts stand in fixed columns, 700 to 1050 for the month and 1050 to 1400 for the
// year, so a row may leave one out: Sonderzahlungen, Freibetrag and Jahressechstel have only the
// year, Netto im Schnitt only the month. The texts behind a field name depend on their order,
// which differs by item type: the plain fields DB, KommSt and UBahnSt list Ja before Nein, the
// choice field DZ lists Nein, Ja, Reduziert. Changing an item's type therefore means checking that
// order too.
const REPORTSECTION g_Sections207[] = {
    {SECTION_DETAIL, kDetail_207, ItemCount(kDetail_207)},
};

// Counts sections, not items or pages: it is 1 although kDetail_207 holds 75 items. Those 75
// travel in the section's own entry, so a new amount row changes that count and leaves this one
// alone; only a further entry in g_Sections207, such as a footer, would make this 2. The item
// numbers inside the table are written by hand and run from 1 to 75, so a row put in the middle
// needs the numbers behind it moved up if the sequence is to stay without gaps. Nothing here does
// that by itself.
const WORD g_nSections207 = ItemCount(g_Sections207);
