// Layout 192 "Firma - Stammblatt": portrait, the title below the standard page
// header, then the company's data in labelled blocks, each under a shaded
// caption: the company, its severance fund, its tax office with the office's
// bank connection, its tax adviser and the bookkeeping accounts.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kStatic[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0,  1, "&N"},
    {   0, 10, 1800, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   50, 0,  0, 0xF380, 0,  2, "Firma"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  3, "Bezeichnung:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0,  4, "Bezeichnung"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  5, "DVR-Nr:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0,  6, "DVRNr"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  7, "Straße:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0,  8, "Strasse"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0,  9, "Telefon:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 10, "Telefon"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 11, "PLZ/Ort:"},
    { 380,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, NP, 0, 0x1000, 0, 12, "&F &F\rPLZ\rOrt"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 13, "Centausgleich:"},
    { 380,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CHOICEFIELD, 48, NP, 0, 0x1000, 0, 14,
     "Centausgleich\r"
     "Kein\r"
     "auf ganze 10 Cent abrunden\r"
     "auf ganze Euro abrunden\r"
     "auf ganze 10 Cent kaufmännisch runden\r"
     "auf ganze Euro kaufmännisch runden"},
    {   0, 15, 1800, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   50, 0,  0, 0xF380, 0, 15, "BV-Kasse"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 16, "Bezeichnung:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 17, "MVKBezeichnung"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 18, "Leitzahl:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 19, "MVKLeitzahl"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 20, "Straße:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 21, "MVKStrasse"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 22, "PLZ/Ort:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, NP, 0, 0x1000, 0, 23, "&F &F\rMVKPLZ\rMVKOrt"},
    {   0, 15, 1800, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   50, 0,  0, 0xF380, 0, 24, "Finanzamt"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 25, "Bezeichnung:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 26, "FABezeichnung"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 27, "Bank:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 28, "FABank"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 29, "Straße:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 30, "FAStrasse"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 31, "BLZ:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 32, "FABLZ"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 33, "PLZ/Ort:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, NP, 0, 0x1000, 0, 34, "&F &F\rFAPLZ\rFAOrt"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 35, "Konto-Nr:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 36, "FAKontoNr"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 37, "FA-Nr:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 38, "FANr"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 39, "IBAN:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 40, "FASEPAIBAN"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 41, "Steuer-Nr:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 42, "FASteuerNr"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 43, "BIC:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 44, "FASEPABIC"},
    {   0, 15, 1800, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   50, 0,  0, 0xF380, 0, 45, "Steuerberater"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 46, "Bezeichnung:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 47, "BeraterBezeichnung"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 48, "FA-Nr:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 49, "BeraterFANr"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 50, "Straße:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 51, "BeraterStrasse"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 52, "Steuer-Nr:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 53, "BeraterFASteuerNr"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 54, "PLZ/Ort:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   48, NP, 0, 0x1000, 0, 55, "&F &F\rBeraterPLZ\rBeraterOrt"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 56, "DVR-Nr:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 57, "BeraterDVRNr"},
    {   0, 15, 1800, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   50, 0,  0, 0xF380, 0, 58, "FIBU"},
    {   0,  3,  380, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 59, "Konto Centausgleich:"},
    { 380,  0,  880, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 60, "BNWCentausgleichKontoNr"},
    { 920,  0, 1350, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, NP, 0, 0x1000, 0, 61, "Gegenkonto Buchungsbeleg:"},
    {1350,  0, 1800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, NP, 0, 0x1000, 0, 62, "MFKontoNr"},
    {   0,  5, 1800,  0, Au, Fu, Au, Su, ITEM_LINE,        48, 0,  0, 0,      0, 63, ""},
};

}  // namespace

// The whole sheet is this one static section, so title, captions, labels and values all sit in
// kStatic. The tops there are small offsets, not running positions, so the order of the items sets
// the order down the page, and a value must stay right behind its label. A paired row spans 0 to
// 380 and 380 to 880, leaves 40 free, then 920 to 1350 and 1350 to 1800. Labels such as
// "Bezeichnung:" recur in four blocks; only the field's prefix tells them apart: none for the
// company, then MVK, FA and Berater. A wrong prefix would print another party's data under the
// caption.
const REPORTSECTION g_Sections192[] = {
    {SECTION_STATIC, kStatic, ItemCount(kStatic)},
};

// Derived from the array, so it is 1 now and follows by itself when a section is added above; a
// number written by hand could run past the end of g_Sections192 or leave a section out. It has to
// stand below the array, whose size the compiler must already know. ItemCount needs the array
// itself, since a pointer to it no longer carries the number of elements. Both names are const at
// namespace scope, which in C++ keeps them private to the file unless an extern declaration comes
// before the definition.
const WORD g_nSections192 = ItemCount(g_Sections192);
