// Layout 65483 "Lohnarten - Liste": landscape, the title below the standard page
// header, the column heads on every page, one row per wage type not retired
// (number, name, deduction, the social-insurance, severance-fund and
// wage-tax kinds, a check mark for each base it belongs to), every second
// row shaded.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65483[] = {
    {   0,  7,    0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT,   41, 0,  0, 0x1,    0, 1, "&N"},
};

// Sixteen heads for the sixteen fields of the detail, in the same order and with the same edges.
// The widths are uneven, from 120 units for "DB" to 650 for "Bezeichnung", so a changed width
// shifts every edge to its right, here and in the detail, and the last one has to stay at 2770.
// Some heads differ from the field below them: "BV-Art" stands over MV and "Aliquot" over
// autoaliquot.
const REPORTITEM kDetailTop_65483[] = {
    {   0, 10,  150, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF3A0, 0, 2, "Nr"},
    { 150,  0,  800, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 3, "Bezeichnung"},
    { 800,  0,  930, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 4, "Abzug"},
    { 930,  0, 1080, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 5, "SV-Art"},
    {1080,  0, 1230, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 6, "BV-Art"},
    {1230,  0, 1380, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 7, "LSt-Art"},
    {1380,  0, 1520, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 8, "Brutto"},
    {1520,  0, 1640, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 9, "DB"},
    {1640,  0, 1760, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 10, "DZ"},
    {1760,  0, 1920, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 11, "KommSt"},
    {1920,  0, 2040, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 12, "J6"},
    {2040,  0, 2190, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 13, "Schnitt"},
    {2190,  0, 2320, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 14, "GWB"},
    {2320,  0, 2450, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 15, "BRU"},
    {2450,  0, 2600, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 16, "Vorzug"},
    {2600,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,   45, 0,  0, 0xF390, 0, 17, "Aliquot"},
};

// Eleven fields are shown as a check mark. Their text has three parts separated by \r: the field
// name, the text for a value that is set and the text for one that is not, here empty. A wage type
// with Abzug set and Brutto not set gets a mark in the first column and a blank cell in the other.
// The mark is the single character 0xFC, which is a check mark only in a symbol font; these items
// therefore use font 59, while the plain fields use 48. With an ordinary Western text font the
// same character would appear as "ü".
const REPORTITEM kDetail_65483[] = {
    {   0,  0, 2770, 10, Au, Fu, Au, Sl, ITEM_RECT,        48, NP, 0, 0xA00,  0, 18, ""},
    {   0,  0,  150, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3022, 0, 19, "Nr"},
    { 150,  0,  800, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3010, 0, 20, "Bezeichnung"},
    { 800,  0,  930, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 21, "Abzug\r\xFC\r"},
    { 930,  0, 1080, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3011, 0, 22, "SV"},
    {1080,  0, 1230, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3011, 0, 23, "MV"},
    {1230,  0, 1380, 10, Au, Nu, Au, Sl, ITEM_FIELD,       48, 0,  0, 0x3011, 0, 24, "LSt"},
    {1380,  0, 1520, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 25, "Brutto\r\xFC\r"},
    {1520,  0, 1640, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 26, "DB\r\xFC\r"},
    {1640,  0, 1760, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 27, "DZ\r\xFC\r"},
    {1760,  0, 1920, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 28, "KommSt\r\xFC\r"},
    {1920,  0, 2040, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 29, "J6\r\xFC\r"},
    {2040,  0, 2190, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 30, "Schnitt\r\xFC\r"},
    {2190,  0, 2320, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 31, "GWB\r\xFC\r"},
    {2320,  0, 2450, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 32, "BRU\r\xFC\r"},
    {2450,  0, 2600, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 33, "Vorzug\r\xFC\r"},
    {2600,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,       59, 0,  0, 0x3011, 0, 34, "autoaliquot\r\xFC\r"},
};

}  // namespace

// The title and the column heads are separate sections because the heads come again on every page
// and the title does not. There is no group section, so this list has neither a group heading nor
// sums.
const REPORTSECTION g_Sections65483[] = {
    {SECTION_DETAILSTART, kDetailStart_65483, ItemCount(kDetailStart_65483)},
    {SECTION_DETAILTOP,   kDetailTop_65483,   ItemCount(kDetailTop_65483)},
    {SECTION_DETAIL,      kDetail_65483,      ItemCount(kDetail_65483)},
};

// Gives 3, one for each section of the table above.
const WORD g_nSections65483 = ItemCount(g_Sections65483);
