// Layout 163 "Betriebe - Stammblatt": portrait, one page per establishment (the
// establishment is the group): the title below the standard page header, then
// its data and its bookkeeping accounts for workers, for salaried employees
// and for both, in labelled blocks under shaded captions.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_163[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0,  1, "&N"},
    {   0, 10, 1800, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   50, 0,  0, 0xF380, 0,  2, "Betrieb"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  3, "Bezeichnung:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0,  4, "Bezeichnung"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  5, "Gemeinde:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0,  6, "GemeindeNr"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  7, "Straße:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0,  8, "Strasse"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  9, "Telefon:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 10, "Telefon"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 11, "PLZ/Ort:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, NP, 0, 0x1000, 0, 12, "&F &F\rPLZ\rOrt"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 13, "Betriebsratsumlage (in %):"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 14, "BRU"},
    {   0, 15, 1800, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   50, 0,  0, 0xF380, 0, 15, "FIBU-Konten Arbeiter und Angestellte"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 16, "SV-DGA Arbeiter:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 17, "ArbDGAKontoNr"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 18, "SV-DGA Angestellte:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 19, "AngDGAKontoNr"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 20, "DB Arbeiter:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 21, "ArbDBKontoNr"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 22, "DB Angestellte:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 23, "AngDBKontoNr"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 24, "DZ Arbeiter:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 25, "ArbDZKontoNr"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 26, "DZ Angestellte:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 27, "AngDZKontoNr"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 28, "Kommunal-Steuer Arbeiter:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 29, "ArbKommStKontoNr"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 30, "Kommunal-Steuer Angestellte:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 31, "AngKommStKontoNr"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 32, "U-Bahn-Steuer Arbeiter:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 33, "ArbUBahnStKontoNr"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 34, "U-Bahn-Steuer Angestellte:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 35, "AngUBahnStKontoNr"},
    {   0, 15, 1800, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   50, 0,  0, 0xF380, 0, 36, "FIBU-Konten"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 37, "Dienstnehmer:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 38, "DienstnehmerKontoNr"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 39, "Sachbezug:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 40, "SachbezugKontoNr"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 41, "Betriebsrat:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 42, "BRUKontoNr"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 43, "Centausgleich:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 44, "CentausgleichKontoNr"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 45, "Dienstgeberbeitrag:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 46, "DBKontoNr"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 47, "Lohnsteuer:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 48, "LStKontoNr"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 49, "Zuschlag zum DB:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 50, "DZKontoNr"},
    { 920,  0, 1370, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 51, "Ärztekammerumlage:"},
    {1370,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 52, "AKUKontoNr"},
    {   0,  3,  430, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 53, "Wohlfahrtsfondsb.:"},
    { 430,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 54, "WFFKontoNr"},
};

}  // namespace

// The whole layout is one detail section of 54 items, numbered 1 to 54 in array order. The tops
// are steps, not page positions: the first item of a labelled row has 3 with Fu and the others on
// that row have 0 with Nu, so a row's entries must stay together and in order. A full row is label
// 0 to 430, value 430 to 880, a gap of 40, label 920 to 1370 and value 1370 to 1800, the width of
// the captions. The last row fills only the left half.
const REPORTSECTION g_Sections163[] = {
    {SECTION_DETAIL, kDetail_163, ItemCount(kDetail_163)},
};

// Counts sections, not items, so it is 1 here while the item count of 54 sits inside the section's
// own entry. Both come from the arrays, so an item added to kDetail_163 is counted without further
// change, but its number in the second last column is written by hand. A field item is tied to the
// data only by its name: by the contract of CReportSource::GetFieldValue, a name that neither the
// view nor the main data knows prints as an empty text, so a typing error shows up as a blank
// value beside its label and not as a failed run.
const WORD g_nSections163 = ItemCount(g_Sections163);
