// Layout 65439 "Sonderzahlungsmeldung": the report of the special payments of
// a month to the health insurer (until 2018), two copies on a landscape
// sheet, one insurer a page (the group keys start at the data's second
// column: the insurer, then its account). The page header carries the form
// with the insurer, the account and the month, the employer and the tax
// adviser, and a ruled list of twenty numbered rows; each row of the data
// (one special-payment line) fills the next row of the list with the name,
// the insurance number, the kind of payment and its amount.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail_65439[] = {
    {    0,     0,  1300,    54, Au, Fu, Au, Su, ITEM_RECT,           48, NP, 0, 0x0,     0, 111, ""},
    {   60,     0,    60,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 112, ""},
    {  290,     0,   290,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 113, ""},
    {  480,     0,   480,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 114, ""},
    {  570,     0,   570,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 115, ""},
    {  730,     0,   730,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 116, ""},
    { 1100,     0,  1100,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 117, ""},
    {    0,    54,  1300,     0, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 118, ""},
    {   66,   -46,   284,    46, Au, Nu, Au, Su, ITEM_FIELD,          48, NP, 0, 0x0,     0, 119, "Nachname"},
    {  296,     0,   474,    46, Au, Nu, Au, Su, ITEM_FIELD,          48, NP, 0, 0x0,     0, 120, "Vorname"},
    {  486,     0,   564,    46, Au, Nu, Au, Su, ITEM_FIELD,          48, NP, 0, 0x0,     0, 121, "SVNrRep4"},
    {  576,     0,   724,    46, Au, Nu, Au, Su, ITEM_FIELD,          48, NP, 0, 0x0,     0, 122, "SVNrGeburtsdatumRep8_10"},
    {  736,     0,  1094,    46, Au, Nu, Au, Su, ITEM_FIELD,          48, NP, 0, 0x0,     0, 123, "Bezeichnung"},
    { 1106,     0,  1294,    46, Au, Nu, Au, Su, ITEM_FIELD,          48, NP, 0, 0x2,     0, 124, "Betrag"},
};

}  // namespace

// The blank form is drawn whole, however few rows the data has. Row n of the list runs from 750 +
// 54 * (n - 1) to 750 + 54 * n: row 3 from 858 to 912, row 20 from 1776 to 1830, where the upright
// lines end too. The row height 54 and the column edges 60, 290, 480, 570, 730 and 1100 are
// repeated in the detail items, so change them in both tables or the entries leave their boxes.
// The last item goes back up from the note at 1912 to 750, the top of row 1, where the data has to
// begin; keep it last.
const REPORTITEM g_PageHeader65439[] = {
    {    0,     0,   880,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      29, NP, 0, 0x0,     0,   1, "Sonderzahlungsmeldung"},
    {    0,    58,   880,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,   2, "über die im Monat ausgezahlten Sonderzahlungen"},
    {  900,     0,  1300,    80, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,   3, ""},
    {  906,     2,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,   4, "Beitragskontonummer"},
    {  908,    40,  1294,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,   5, "DGKontoNr"},
    {    0,   100,   880,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      66, NP, 0, 0x0,     0,   6, "An den Krankenversicherungsträger"},
    {    0,   140,   880,   210, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,   7, ""},
    {    6,   142,   876,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,   8, "Krankenversicherungsträger"},
    {    8,   170,   874,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,   9, "KassaBezeichnung"},
    {  900,   140,  1300,   210, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  10, ""},
    {  906,   142,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  11, "Monat der Auszahlung"},
    {  908,   170,  1294,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,  12, "MonatKurz"},
    {    0,   222,  1300,   258, Au, Au, Au, Au, ITEM_SETRECT,        26, NP, 0, 0x200,   0,  13, ""},
    {    8,   222,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0,  14, "Dienstgeber"},
    {    0,   262,   640,   332, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  15, ""},
    {    6,   264,   636,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  16, "Name"},
    {    8,   292,   634,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,  17, "Firma"},
    {  640,   262,  1300,   332, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  18, ""},
    {  646,   264,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  19, "Telefon"},
    {  648,   292,  1294,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,  20, "FirmaTelefon"},
    {    0,   332,   640,   402, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  21, ""},
    {    6,   334,   636,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  22, "Straße"},
    {    8,   362,   634,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,  23, "FirmaStrasse"},
    {  640,   332,  1300,   402, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  24, ""},
    {  646,   334,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  25, "Postleitzahl, Ort"},
    {  648,   362,  1294,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  26, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {    0,   414,  1300,   450, Au, Au, Au, Au, ITEM_SETRECT,        26, NP, 0, 0x200,   0,  27, ""},
    {    8,   414,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0,  28, "Steuerberater oder Lohnverrechner"},
    {    0,   454,   640,   524, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  29, ""},
    {    6,   456,   636,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  30, "Name"},
    {    8,   484,   634,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,  31, "BeraterBezeichnung"},
    {  640,   454,  1300,   524, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  32, ""},
    {  646,   456,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  33, "Telefon"},
    {  648,   484,  1294,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,  34, "BeraterTelefon"},
    {    0,   524,   640,   594, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  35, ""},
    {    6,   526,   636,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  36, "Straße"},
    {    8,   554,   634,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,  37, "BeraterStrasse"},
    {  640,   524,  1300,   594, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  38, ""},
    {  646,   526,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  39, "Postleitzahl, Ort"},
    {  648,   554,  1294,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  40, "&F &F\rBeraterPLZ\rBeraterOrt"},
    {    0,   606,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      23, NP, 0, 0x0,     0,  41, "Gemeldet werden die Sonderzahlungen (13. und 14. Monatsbezug und andere sonstige Bezüge), die im Monat"},
    {    0,   636,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      23, NP, 0, 0x0,     0,  42, "der Auszahlung der Beitragspflicht unterliegen, für jede versicherte Person und jede Art der Sonderzahlung."},
    {    0,   706,  1300,   750, Au, Au, Au, Au, ITEM_SETRECT,        26, NP, 0, 0x100,   0,  43, ""},
    {    0,   706,    60,   750, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  44, ""},
    {    6,   712,    56,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  45, "Nr."},
    {   60,   706,   290,   750, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  46, ""},
    {   66,   712,   286,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  47, "Familienname"},
    {  290,   706,   480,   750, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  48, ""},
    {  296,   712,   476,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  49, "Vorname"},
    {  480,   706,   570,   750, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  50, ""},
    {  486,   712,   566,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  51, "VSNR"},
    {  570,   706,   730,   750, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  52, ""},
    {  576,   712,   726,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  53, "Geburtsdatum"},
    {  730,   706,  1100,   750, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  54, ""},
    {  736,   712,  1096,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  55, "Art der Sonderzahlung"},
    { 1100,   706,  1300,   750, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  56, ""},
    { 1106,   712,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x2,     0,  57, "Betrag (€)"},
    {    0,   804,  1300,   804, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  58, ""},
    {    0,   750,    60,   804, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  59, "1"},
    {    0,   858,  1300,   858, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  60, ""},
    {    0,   804,    60,   858, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  61, "2"},
    {    0,   912,  1300,   912, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  62, ""},
    {    0,   858,    60,   912, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  63, "3"},
    {    0,   966,  1300,   966, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  64, ""},
    {    0,   912,    60,   966, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  65, "4"},
    {    0,  1020,  1300,  1020, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  66, ""},
    {    0,   966,    60,  1020, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  67, "5"},
    {    0,  1074,  1300,  1074, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  68, ""},
    {    0,  1020,    60,  1074, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  69, "6"},
    {    0,  1128,  1300,  1128, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  70, ""},
    {    0,  1074,    60,  1128, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  71, "7"},
    {    0,  1182,  1300,  1182, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  72, ""},
    {    0,  1128,    60,  1182, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  73, "8"},
    {    0,  1236,  1300,  1236, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  74, ""},
    {    0,  1182,    60,  1236, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  75, "9"},
    {    0,  1290,  1300,  1290, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  76, ""},
    {    0,  1236,    60,  1290, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  77, "10"},
    {    0,  1344,  1300,  1344, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  78, ""},
    {    0,  1290,    60,  1344, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  79, "11"},
    {    0,  1398,  1300,  1398, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  80, ""},
    {    0,  1344,    60,  1398, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  81, "12"},
    {    0,  1452,  1300,  1452, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  82, ""},
    {    0,  1398,    60,  1452, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  83, "13"},
    {    0,  1506,  1300,  1506, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  84, ""},
    {    0,  1452,    60,  1506, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  85, "14"},
    {    0,  1560,  1300,  1560, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  86, ""},
    {    0,  1506,    60,  1560, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  87, "15"},
    {    0,  1614,  1300,  1614, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  88, ""},
    {    0,  1560,    60,  1614, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  89, "16"},
    {    0,  1668,  1300,  1668, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  90, ""},
    {    0,  1614,    60,  1668, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  91, "17"},
    {    0,  1722,  1300,  1722, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  92, ""},
    {    0,  1668,    60,  1722, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  93, "18"},
    {    0,  1776,  1300,  1776, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  94, ""},
    {    0,  1722,    60,  1776, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  95, "19"},
    {    0,  1830,  1300,  1830, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  96, ""},
    {    0,  1776,    60,  1830, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  97, "20"},
    {   60,   750,    60,  1830, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  98, ""},
    {  290,   750,   290,  1830, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  99, ""},
    {  480,   750,   480,  1830, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 100, ""},
    {  570,   750,   570,  1830, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 101, ""},
    {  730,   750,   730,  1830, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 102, ""},
    { 1100,   750,  1100,  1830, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 103, ""},
    {    0,  1880,   450,  1880, Au, Au, Au, Au, ITEM_LINE,           26, 0,  0, 0x0,     0, 104, ""},
    {    0,  1885,   450,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0, 105, "Datum"},
    {  650,  1880,  1300,  1880, Au, Au, Au, Au, ITEM_LINE,           26, 0,  0, 0x0,     0, 106, ""},
    {  650,  1885,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0, 107, "Unterschrift und Stempel des Dienstgebers"},
    {    0,  1912,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      24, NP, 0, 0x0,     0, 108, "Die Meldung ist mit der Beitragsabrechnung des Monats der Auszahlung zu erstatten."},
    {    0,   750,     0,     0, Au, Au, Au, Su, ITEM_SETRECT,        48, NP, 0, 0x0,     0, 109, ""},
};

// The page header is not in the section table, so it needs a count of its own, which must go with
// it. It comes to 109, the number of the last item, as the numbering starts at 1 without gaps. A
// count one too small would lose no visible part of the form, only the closing item that leads
// back to 750, and the first data row would then no longer be sent to the top of the list. Taking
// the count from the array avoids that when items are added.
const WORD g_nPageHeader65439 = ItemCount(g_PageHeader65439);

// The footer stands at the fixed height 1940, below the list's end at 1830 and the note at 1912,
// so it does not move with the number of data rows. Unlike &F, the &P mark has no field name after
// a \r, so the page number does not come from a column of the data: the third page reads "Seite
// 3". The item number 110 follows the header's 109, and the detail goes on with 111 to 124. One
// sequence thus runs through all three tables, and a new item needs a number that none of them
// uses.
const REPORTITEM g_PageFooter65439[] = {
    {    0,  1940,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x2,     0, 110, "Seite &P"},
};

// This is 1, for the page number line. Like the header, the footer is handed over as a table and a
// count of its own; a second footer line is counted by itself, but it has to fit below the note at
// 1912 as well.
const WORD g_nPageFooter65439 = ItemCount(g_PageFooter65439);

// Only the detail is listed here, as the header and footer are tables of their own. One data row
// is a strip 54 high and 1300 wide, the same as a row of the printed list, so the third row of a
// page falls on the box numbered 3 at 858. The strip has no item for the column from 0 to 60: the
// row numbers belong to the form and stand there even where no data follows. Fields start 6 to the
// right of their column's edge, as the titles do, so "Nachname" at 66 lies under "Familienname" at
// 66.
const REPORTSECTION g_Sections65439[] = {
    {SECTION_DETAIL, kDetail_65439, ItemCount(kDetail_65439)},
};

// The count covers this table alone, giving 1; header and footer have theirs above. If a section
// were added between the data rows, it would take up height that the fixed form does not allow
// for, and the rows after it would no longer meet their numbered boxes.
const WORD g_nSections65439 = ItemCount(g_Sections65439);
