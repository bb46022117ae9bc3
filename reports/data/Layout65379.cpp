// Layout 65379 "Service-Entgelt - Meldung": the form of the year's e-card
// service charges of a contribution account; the form on each half of a
// landscape sheet, one account a sheet. Design units of 1300 x 1950.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailTop_65379[] = {
    {   20,   20,  1280,   80, Au, Au, Au, Au, ITEM_CONSTTEXT, 69, NP, 0, 0x0, 0x000000,   1, "Service-Entgelt - Meldung"},
    {   20,   85,  1280,  130, Au, Au, Au, Au, ITEM_CONSTTEXT, 23, NP, 0, 0x0, 0x000000,   2, "Meldung des Service-Entgelts für die e-card"},
    {   20,  160,   640,  360, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,   3, ""},
    {   30,  170,   630,  200, Au, Au, Au, Au, ITEM_CONSTTEXT, 23, NP, 0, 0x0, 0x000000,   4, "An die Krankenkasse"},
    {  660,  160,  1280,  260, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,   5, ""},
    {  670,  170,  1270,  200, Au, Au, Au, Au, ITEM_CONSTTEXT, 23, NP, 0, 0x0, 0x000000,   6, "Beitragskontonummer"},
    {   20,  380,   640,  640, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,   7, ""},
    {   30,  390,   630,  420, Au, Au, Au, Au, ITEM_CONSTTEXT, 24, NP, 0, 0x0, 0x000000,   8, "Dienstgeber"},
    {   30,  560,   200,  590, Au, Au, Au, Au, ITEM_CONSTTEXT, 26, NP, 0, 0x0, 0x000000,   9, "Telefon"},
    {  660,  380,  1280,  640, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  10, ""},
    {  670,  390,  1270,  420, Au, Au, Au, Au, ITEM_CONSTTEXT, 24, NP, 0, 0x0, 0x000000,  11, "Steuerberater/Vertreter"},
    {  670,  560,   840,  590, Au, Au, Au, Au, ITEM_CONSTTEXT, 26, NP, 0, 0x0, 0x000000,  12, "Telefon"},
    {   20,  670,  1280,  710, Au, Au, Au, Au, ITEM_CONSTTEXT, 16, NP, 0, 0x0, 0x000000,  13, "Service-Entgelt"},
    {   20,  720,  1280,  900, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  14, ""},
    {   30,  730,   900,  770, Au, Au, Au, Au, ITEM_CONSTTEXT, 11, NP, 0, 0x0, 0x000000,  15, "Service-Entgelt für das Jahr"},
    {   30,  810,   900,  850, Au, Au, Au, Au, ITEM_CONSTTEXT,  8, NP, 0, 0x0, 0x000000,  16, "Summe der einbehaltenen Service-Entgelte"},
    {  920,  800,  1270,  801, Au, Au, Au, Au, ITEM_LINE,       8, 0 , 0, 0x0, 0x000000,  17, ""},
    {   20, 1000,  1280, 1040, Au, Au, Au, Au, ITEM_CONSTTEXT, 14, NP, 0, 0x0, 0x000000,  18, "Ausfertigung für die Krankenkasse"},
    {   20, 1500,   600, 1540, Au, Au, Au, Au, ITEM_CONSTTEXT, 23, NP, 0, 0x0, 0x000000,  19, "Ort, Datum"},
    {   20, 1545,   600, 1546, Au, Au, Au, Au, ITEM_LINE,       8, 0 , 0, 0x0, 0x000000,  20, ""},
    {  680, 1500,  1280, 1540, Au, Au, Au, Au, ITEM_CONSTTEXT, 23, NP, 0, 0x0, 0x000000,  21, "Unterschrift und Stampiglie"},
    {  680, 1545,  1280, 1546, Au, Au, Au, Au, ITEM_LINE,       8, 0 , 0, 0x0, 0x000000,  22, ""},
    {  670,  205,   730,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  23, ""},
    {  730,  205,   790,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  24, ""},
    {  790,  205,   850,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  25, ""},
    {  850,  205,   910,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  26, ""},
    {  910,  205,   970,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  27, ""},
    {  970,  205,  1030,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  28, ""},
    { 1030,  205,  1090,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  29, ""},
    { 1090,  205,  1150,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  30, ""},
    { 1150,  205,  1210,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  31, ""},
    { 1210,  205,  1270,  250, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  32, ""},
    { 1110,  725,  1150,  775, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  33, ""},
    { 1150,  725,  1190,  775, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  34, ""},
    { 1190,  725,  1230,  775, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  35, ""},
    { 1230,  725,  1270,  775, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  36, ""},
    {  990,  805,  1030,  855, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  37, ""},
    { 1030,  805,  1070,  855, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  38, ""},
    { 1070,  805,  1110,  855, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  39, ""},
    { 1110,  805,  1150,  855, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  40, ""},
    { 1150,  805,  1190,  855, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  41, ""},
    { 1190,  805,  1230,  855, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  42, ""},
    { 1230,  805,  1270,  855, Au, Au, Au, Au, ITEM_RECT,       8, 0 , 0, 0x0, 0x000000,  43, ""},
};

// Puts the values into the form that kDetailTop_65379 draws. They have no boxes of their own, so
// each must stay aligned with the label and boxes there. The account number spans 670 to 1270, the
// width of the ten 60-unit boxes 23 to 32. The year and the sum end at 1270, as do their four and
// seven 40-unit boxes (from 1110 and from 990). The adviser's items 50 to 53 take the employer's
// positions 46 to 49 moved right by 640: 30 becomes 670, 210 becomes 850. Items 48 and 52 fill
// their two &F marks in order from the columns named after each \r.
const REPORTITEM kDetail_65379[] = {
    {   30,  210,   630,  260, Au, Au, Au, Au, ITEM_FIELD,     10, NP, 0, 0x0, 0x000000,  44, "KassaBezeichnung"},
    {  670,  200,  1270,  256, Au, Au, Au, Au, ITEM_FIELD,     10, NP, 0, 0x0, 0x000000,  45, "DGKontoNr"},
    {   30,  425,   630,  465, Au, Au, Au, Au, ITEM_FIELD,     10, NP, 0, 0x0, 0x000000,  46, "Firma"},
    {   30,  470,   630,  510, Au, Au, Au, Au, ITEM_FIELD,     14, NP, 0, 0x0, 0x000000,  47, "FirmaStrasse"},
    {   30,  515,   630,  555, Au, Au, Au, Au, ITEM_CONSTTEXT, 14, NP, 0, 0x0, 0x000000,  48, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {  210,  560,   630,  600, Au, Au, Au, Au, ITEM_FIELD,     14, NP, 0, 0x0, 0x000000,  49, "FirmaTelefon"},
    {  670,  425,  1270,  465, Au, Au, Au, Au, ITEM_FIELD,     10, NP, 0, 0x0, 0x000000,  50, "BeraterBezeichnung"},
    {  670,  470,  1270,  510, Au, Au, Au, Au, ITEM_FIELD,     14, NP, 0, 0x0, 0x000000,  51, "BeraterStrasse"},
    {  670,  515,  1270,  555, Au, Au, Au, Au, ITEM_CONSTTEXT, 14, NP, 0, 0x0, 0x000000,  52, "&F &F\rBeraterPLZ\rBeraterOrt"},
    {  850,  560,  1270,  600, Au, Au, Au, Au, ITEM_FIELD,     14, NP, 0, 0x0, 0x000000,  53, "BeraterTelefon"},
    {  920,  725,  1270,  775, Au, Au, Au, Au, ITEM_FIELD,     16, NP, 0, 0x2, 0x000000,  54, "JahrTextServiceEntgelt"},
    {  920,  805,  1270,  855, Au, Au, Au, Au, ITEM_FIELD,     16, NP, 0, 0x2, 0x000000,  55, "SummeECardGebuehr"},
};

}  // namespace

// Makes both tables reachable under one name: they sit in the unnamed namespace, so other source
// files can't name them and depend on this array. Each entry joins a section tag to a table and a
// count taken from the array itself, here 43 and 12, so adding an item needs no edit here. The
// tables have static storage and stay valid for the whole run of the program. Item numbers run on
// from one table to the next, 1 to 43 and then 44 to 55, so that no number occurs twice in the
// layout; a new form item must not reuse a field's number.
const REPORTSECTION g_Sections65379[] = {
    {SECTION_DETAILTOP,   kDetailTop_65379,    ItemCount(kDetailTop_65379)},
    {SECTION_DETAIL,      kDetail_65379,       ItemCount(kDetail_65379)},
};
// Gives the number of sections, 2, because an array seen through a pointer or a declaration
// without a bound doesn't tell its length. It has to follow the definition of g_Sections65379,
// whose bound is known only once its initialiser has been read. In C++ a const at namespace scope
// is local to its source file unless an earlier declaration says extern, so this name and the
// array's both need such a declaration before this point if other files are to link to them. A
// section added to the array is counted here without an edit.
const WORD g_nSections65379 = ItemCount(g_Sections65379);
