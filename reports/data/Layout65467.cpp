// Layout 65467 "Lohnarten - Summenkonto": per establishment the year's
// wage-type lines with the amount of each month and the year, retro lines
// apart, deductions marked and counted negative, and the sums of every
// month and the year. A new establishment starts a new page.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kGroupHeader1_65467[] = {
    {    0,   7,  2770,  10, Au, Fl, Au, Sl, ITEM_CONSTTEXT,     41, NP, 0, 0x0,     0,  1, "Betrieb: &F\rBetriebBezeichnung"},
    {    0,   0,  2770,  10, Au, Fu, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x0,     0,  2, "BetriebStrasse"},
    {    0,   0,  2770,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x0,     0,  3, "&F &F\rBetriebPLZ\rBetriebOrt"},
    {    0,   5,     0,   0, Au, Fl, Au, Su, ITEM_SETRECT,       54, NP, 0, 0x0,     0,  4, ""},
};

// The columns join without gaps from 0 to 2770, because each right edge is the next left edge: 120
// for the number, 470 for the name, twelve months of 160 and 260 for the year. Month m starts at
// 590 + (m - 1) * 160, so September, the ninth, starts at 590 + 8 * 160 = 1870. The footer and the
// detail rows repeat these edges as plain numbers, so a changed width has to be carried into all
// three arrays or the amounts no longer stand under their heads.
const REPORTITEM kDetailTop_65467[] = {
    {    0,   0,   120,  10, Au, Fu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3A2,  0,  5, "Nr"},
    {  120,   0,   590,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B0,  0,  6, "Bezeichnung"},
    {  590,   0,   750,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B2,  0,  7, "Jänner"},
    {  750,   0,   910,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B2,  0,  8, "Februar"},
    {  910,   0,  1070,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B2,  0,  9, "März"},
    { 1070,   0,  1230,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B2,  0, 10, "April"},
    { 1230,   0,  1390,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B2,  0, 11, "Mai"},
    { 1390,   0,  1550,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B2,  0, 12, "Juni"},
    { 1550,   0,  1710,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B2,  0, 13, "Juli"},
    { 1710,   0,  1870,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B2,  0, 14, "August"},
    { 1870,   0,  2030,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B2,  0, 15, "September"},
    { 2030,   0,  2190,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B2,  0, 16, "Oktober"},
    { 2190,   0,  2350,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B2,  0, 17, "November"},
    { 2350,   0,  2510,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF3B2,  0, 18, "Dezember"},
    { 2510,   0,  2770,  10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,     44, 0,  0, 0xF392,  0, 19, "Gesamt"},
};

// The label runs from 0 to 590, across the number and name columns, so the first sum begins
// exactly where the January amounts begin. Each field is the detail field's name behind the prefix
// SumGroup1:, for example SumGroup1:Summe3 under Summe3 at 910. The names are plain strings to
// C++, so a renamed data column still compiles and has to be changed both here and in the detail
// rows. The year's field is Summe, without a number.
const REPORTITEM kGroupFooter1_65467[] = {
    {    0,   0,   590,  10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,     52, 0,  0, 0x3040,  0, 20, "Summe"},
    {  590,   0,   750,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 21, "SumGroup1:Summe1"},
    {  750,   0,   910,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 22, "SumGroup1:Summe2"},
    {  910,   0,  1070,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 23, "SumGroup1:Summe3"},
    { 1070,   0,  1230,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 24, "SumGroup1:Summe4"},
    { 1230,   0,  1390,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 25, "SumGroup1:Summe5"},
    { 1390,   0,  1550,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 26, "SumGroup1:Summe6"},
    { 1550,   0,  1710,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 27, "SumGroup1:Summe7"},
    { 1710,   0,  1870,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 28, "SumGroup1:Summe8"},
    { 1870,   0,  2030,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 29, "SumGroup1:Summe9"},
    { 2030,   0,  2190,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 30, "SumGroup1:Summe10"},
    { 2190,   0,  2350,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 31, "SumGroup1:Summe11"},
    { 2350,   0,  2510,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 32, "SumGroup1:Summe12"},
    { 2510,   0,  2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         52, 0,  0, 0x3042,  0, 33, "SumGroup1:Summe"},
};

// The full-width ITEM_RECT stands before the fields so that what it paints lies under the texts
// and not over them. The name column of the head, 120 to 590, is split here at 520: the name gets
// 400 units and the last 70 hold the deduction mark. That mark's text is the field name Abzug,
// then the word to print, then an empty part after the last \r, so the closing \r belongs to the
// entry although nothing follows it. From 590 on the edges are those of the heads again.
const REPORTITEM kDetail_65467[] = {
    {    0,   0,  2770,  10, Au, Fu, Au, Sl, ITEM_RECT,          46, NP, 0, 0xA00,   0, 34, ""},
    {    0,   0,   120,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x3022,  0, 35, "Nr"},
    {  120,   0,   520,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x3010,  0, 36, "Bezeichnung"},
    {  520,   0,   590,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, NP, 0, 0x3002,  0, 37, "Abzug\rAbz.\r"},
    {  590,   0,   750,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 38, "Summe1"},
    {  750,   0,   910,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 39, "Summe2"},
    {  910,   0,  1070,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 40, "Summe3"},
    { 1070,   0,  1230,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 41, "Summe4"},
    { 1230,   0,  1390,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 42, "Summe5"},
    { 1390,   0,  1550,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 43, "Summe6"},
    { 1550,   0,  1710,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 44, "Summe7"},
    { 1710,   0,  1870,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 45, "Summe8"},
    { 1870,   0,  2030,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 46, "Summe9"},
    { 2030,   0,  2190,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 47, "Summe10"},
    { 2190,   0,  2350,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 48, "Summe11"},
    { 2350,   0,  2510,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 49, "Summe12"},
    { 2510,   0,  2770,  10, Au, Nu, Au, Sl, ITEM_FIELD,         46, 0,  0, 0x13012, 0, 50, "Summe"},
};

}  // namespace

// Like the standard page header, with the year and the filter in the title
// line.
const REPORTITEM g_PageHeader65467[] = {
    {0,   0, 0, 0, Fu, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 101, "&D"},
    {0,   0, 0, 0, Au, Au, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 102, "&F\rFirma"},
    {0,   0, 0, 0, Au, Nu, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 103, "&N &F&F\rJahr\rFilterReportText"},
    {0,  10, 0, 0, Au, Mg, Pu, Su, ITEM_LINE,      42, 0,  0, 0x0, 0, 104, ""},
    {0,   5, 0, 0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 105, ""},
};

// Five items, numbered 101 to 105, well clear of the 1 to 50 used by the section arrays of this
// layout. The table has no end marker, so this count is what tells its length.
const WORD g_nPageHeader65467 = ItemCount(g_PageHeader65467);

// Each entry ties a section to an array and to the count of that same array; naming another array
// in the count would drop items or read beyond the end. The arrays have to be defined above this
// table, since ItemCount needs their full type. They are local to this file but have static
// storage, so the pointers kept here stay valid while the program runs. The page header has its
// own pair of names and is not listed.
const REPORTSECTION g_Sections65467[] = {
    {SECTION_GROUPHEADER1, kGroupHeader1_65467, ItemCount(kGroupHeader1_65467)},
    {SECTION_DETAILTOP,    kDetailTop_65467,    ItemCount(kDetailTop_65467)},
    {SECTION_GROUPFOOTER1, kGroupFooter1_65467, ItemCount(kGroupFooter1_65467)},
    {SECTION_DETAIL,       kDetail_65467,       ItemCount(kDetail_65467)},
};

// Four sections at present; as the count is taken from the table, a section added above is
// included without a second edit.
const WORD g_nSections65467 = ItemCount(g_Sections65467);
