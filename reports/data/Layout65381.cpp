// Layout 65381 "Lohn- und Gehaltsänderungsmeldung": the report of changed
// contribution bases and of unpaid leave to the health insurer, two copies
// on a landscape sheet. The page header carries the form with the insurer,
// the account and the month, the employer and the tax adviser, and a ruled
// list of twenty numbered rows; each row of the data (one changed payroll
// record) fills the next row of the list with the name, the insurance
// number, the month from which the new basis applies and its amount, and
// the remark on unpaid leave above its period.
#include "reports/data/ReportTables.h"

using namespace rc;

namespace {

// Gives kDetail and also the page header and footer below a short name for REPORT_NO_PEN in the
// pen column. Those two tables lie outside the unnamed namespace but still see NP, since names in
// an unnamed namespace are visible in the scope around it. The neighbouring layouts take NP from
// rctab with a using declaration; adding that here as well would make NP ambiguous in the header
// and footer, while kDetail would go on using this one. Texts, fields and ITEM_SETRECT areas carry
// NP, lines and boxes carry pen 0 or 5, and the one rectangle with NP is item 123, which spans the
// data row.
constexpr BYTE NP = REPORT_NO_PEN;

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetail[] = {
    {    0,     0,  1300,    54, Au, Fu, Au, Su, ITEM_RECT,           48, NP, 0, 0x0,     0, 123, ""},
    {   50,     0,    50,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 124, ""},
    {  190,     0,   190,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 125, ""},
    {  310,     0,   310,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 126, ""},
    {  400,     0,   400,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 127, ""},
    {  560,     0,   560,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 128, ""},
    {  720,     0,   720,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 129, ""},
    {  890,     0,   890,    54, Au, Nu, Au, Su, ITEM_LINE,           48, 5,  0, 0x0,     0, 130, ""},
    {   56,     8,   184,    46, Au, Nu, Au, Su, ITEM_FIELD,          48, NP, 0, 0x0,     0, 131, "Nachname"},
    {  196,     0,   304,    46, Au, Nu, Au, Su, ITEM_FIELD,          48, NP, 0, 0x0,     0, 132, "Vorname"},
    {  316,     0,   394,    46, Au, Nu, Au, Su, ITEM_FIELD,          48, NP, 0, 0x0,     0, 133, "SVNrRep4"},
    {  406,     0,   554,    46, Au, Nu, Au, Su, ITEM_FIELD,          48, NP, 0, 0x0,     0, 134, "SVNrGeburtsdatumRep8_10"},
    {  566,     0,   714,    46, Au, Nu, Au, Su, ITEM_FIELD,          48, NP, 0, 0x0,     0, 135, "AenderungAb"},
    {  726,     0,   884,    46, Au, Nu, Au, Su, ITEM_FIELD,          48, NP, 0, 0x2,     0, 136, "Betrag"},
    {  896,    -4,  1096,    26, Au, Nu, Au, Su, ITEM_FIELD,          15, NP, 0, 0x0,     0, 137, "Kassenvermerk1"},
    { 1100,     0,  1294,    26, Au, Nu, Au, Su, ITEM_FIELD,          15, NP, 0, 0x0,     0, 138, "Kassenvermerk3"},
    {  896,    24,  1294,    26, Au, Nu, Au, Su, ITEM_FIELD,          15, NP, 0, 0x0,     0, 139, "Kassenvermerk2"},
};

}  // namespace

// Draws the empty form, so its numbers have to agree with those in kDetail. The list starts at 770
// and its rows are 54 units high: the rule under row n lies at 770 + 54 * n, so row 1 ends at 824
// and row 20 at 770 + 1080 = 1850, where the seven column lines stop too. Those lines, at x 50,
// 190, 310, 400, 560, 720 and 890, continue the edges of the heading boxes between 726 and 770.
// Item 121 comes last, without text and at 770, because the data rows must begin at row 1 and not
// below the note at 1912.
const REPORTITEM g_PageHeader65381[] = {
    {    0,     0,   880,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      29, NP, 0, 0x0,     0,   1, "Lohn- und Gehaltsänderungsmeldung"},
    {    0,    58,   880,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,   2, "über die Änderungen der Beitragsgrundlagen im Monat"},
    {  900,     0,  1300,    80, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,   3, ""},
    {  906,     2,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,   4, "Beitragskontonummer"},
    {  908,    40,  1294,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,   5, "DGKontoNr"},
    {    0,   100,   880,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      66, NP, 0, 0x0,     0,   6, "An den Krankenversicherungsträger"},
    {    0,   140,   880,   210, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,   7, ""},
    {    6,   142,   876,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,   8, "Krankenversicherungsträger"},
    {    8,   170,   874,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,   9, "KassaBezeichnung"},
    {  900,   140,  1300,   210, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  10, ""},
    {  906,   142,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  11, "Monat"},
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
    {  640,   332,  1000,   402, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  24, ""},
    {  646,   334,   996,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  25, "Postleitzahl, Ort"},
    {  648,   362,   994,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  26, "&F &F\rFirmaPLZ\rFirmaOrt"},
    { 1000,   332,  1300,   402, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  27, ""},
    { 1006,   334,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  28, "E-Mail"},
    { 1008,   362,  1294,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,  29, "FirmaMail"},
    {    0,   414,  1300,   450, Au, Au, Au, Au, ITEM_SETRECT,        26, NP, 0, 0x200,   0,  30, ""},
    {    8,   414,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0,  31, "Steuerberater oder Lohnverrechner"},
    {    0,   454,   640,   524, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  32, ""},
    {    6,   456,   636,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  33, "Name"},
    {    8,   484,   634,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,  34, "BeraterBezeichnung"},
    {  640,   454,  1300,   524, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  35, ""},
    {  646,   456,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  36, "Telefon"},
    {  648,   484,  1294,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,  37, "BeraterTelefon"},
    {    0,   524,   640,   594, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  38, ""},
    {    6,   526,   636,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  39, "Straße"},
    {    8,   554,   634,    10, Au, Au, Au, Sl, ITEM_FIELD,          14, NP, 0, 0x0,     0,  40, "BeraterStrasse"},
    {  640,   524,  1300,   594, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  41, ""},
    {  646,   526,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  42, "Postleitzahl, Ort"},
    {  648,   554,  1294,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  43, "&F &F\rBeraterPLZ\rBeraterOrt"},
    {    0,   596,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      23, NP, 0, 0x0,     0,  44, "Gemeldet werden die geänderten allgemeinen Beitragsgrundlagen ab dem Monat der Änderung sowie Beginn"},
    {    0,   624,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      23, NP, 0, 0x0,     0,  45, "und Ende eines unbezahlten Urlaubs von mehr als einem Monat (Vermerk für den Versicherungsträger)."},
    {    0,   652,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      23, NP, 0, 0x0,     0,  46, "Die Beitragsgrundlage ist in Euro angegeben."},
    {    0,    92,   880,    92, Au, Au, Au, Au, ITEM_LINE,           26, 0,  0, 0x0,     0,  47, ""},
    {    0,   688,  1300,   724, Au, Au, Au, Au, ITEM_SETRECT,        26, NP, 0, 0x200,   0,  48, ""},
    {    8,   688,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0,  49, "Versicherte Personen"},
    {    0,   726,  1300,   770, Au, Au, Au, Au, ITEM_SETRECT,        26, NP, 0, 0x100,   0,  50, ""},
    {    0,   726,    50,   770, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  51, ""},
    {    6,   732,    46,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  52, "Nr."},
    {   50,   726,   190,   770, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  53, ""},
    {   56,   732,   186,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  54, "Zuname"},
    {  190,   726,   310,   770, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  55, ""},
    {  196,   732,   306,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  56, "Vorname"},
    {  310,   726,   400,   770, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  57, ""},
    {  316,   732,   396,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  58, "VSNR"},
    {  400,   726,   560,   770, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  59, ""},
    {  406,   732,   556,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  60, "Geburtsdatum"},
    {  560,   726,   720,   770, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  61, ""},
    {  566,   732,   716,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  62, "Änderung ab"},
    {  720,   726,   890,   770, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  63, ""},
    {  726,   732,   886,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x2,     0,  64, "Grundlage (€)"},
    {  890,   726,  1300,   770, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  65, ""},
    {  896,   732,  1296,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      68, NP, 0, 0x0,     0,  66, "Vermerk (unbezahlter Urlaub)"},
    {    0,   824,  1300,   824, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  67, ""},
    {    0,   770,    50,   824, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  68, "1"},
    {    0,   878,  1300,   878, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  69, ""},
    {    0,   824,    50,   878, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  70, "2"},
    {    0,   932,  1300,   932, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  71, ""},
    {    0,   878,    50,   932, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  72, "3"},
    {    0,   986,  1300,   986, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  73, ""},
    {    0,   932,    50,   986, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  74, "4"},
    {    0,  1040,  1300,  1040, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  75, ""},
    {    0,   986,    50,  1040, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  76, "5"},
    {    0,  1094,  1300,  1094, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  77, ""},
    {    0,  1040,    50,  1094, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  78, "6"},
    {    0,  1148,  1300,  1148, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  79, ""},
    {    0,  1094,    50,  1148, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  80, "7"},
    {    0,  1202,  1300,  1202, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  81, ""},
    {    0,  1148,    50,  1202, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  82, "8"},
    {    0,  1256,  1300,  1256, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  83, ""},
    {    0,  1202,    50,  1256, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  84, "9"},
    {    0,  1310,  1300,  1310, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  85, ""},
    {    0,  1256,    50,  1310, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  86, "10"},
    {    0,  1364,  1300,  1364, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  87, ""},
    {    0,  1310,    50,  1364, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  88, "11"},
    {    0,  1418,  1300,  1418, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  89, ""},
    {    0,  1364,    50,  1418, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  90, "12"},
    {    0,  1472,  1300,  1472, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  91, ""},
    {    0,  1418,    50,  1472, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  92, "13"},
    {    0,  1526,  1300,  1526, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  93, ""},
    {    0,  1472,    50,  1526, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  94, "14"},
    {    0,  1580,  1300,  1580, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  95, ""},
    {    0,  1526,    50,  1580, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  96, "15"},
    {    0,  1634,  1300,  1634, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  97, ""},
    {    0,  1580,    50,  1634, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0,  98, "16"},
    {    0,  1688,  1300,  1688, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0,  99, ""},
    {    0,  1634,    50,  1688, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0, 100, "17"},
    {    0,  1742,  1300,  1742, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 101, ""},
    {    0,  1688,    50,  1742, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0, 102, "18"},
    {    0,  1796,  1300,  1796, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 103, ""},
    {    0,  1742,    50,  1796, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0, 104, "19"},
    {    0,  1850,  1300,  1850, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 105, ""},
    {    0,  1796,    50,  1850, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x5,     0, 106, "20"},
    {   50,   770,    50,  1850, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 107, ""},
    {  190,   770,   190,  1850, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 108, ""},
    {  310,   770,   310,  1850, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 109, ""},
    {  400,   770,   400,  1850, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 110, ""},
    {  560,   770,   560,  1850, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 111, ""},
    {  720,   770,   720,  1850, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 112, ""},
    {  890,   770,   890,  1850, Au, Au, Au, Au, ITEM_LINE,           26, 5,  0, 0x0,     0, 113, ""},
    {    0,  1880,   300,  1880, Au, Au, Au, Au, ITEM_LINE,           26, 0,  0, 0x0,     0, 114, ""},
    {    0,  1885,   300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0, 115, "Datum"},
    {  340,  1880,   610,  1880, Au, Au, Au, Au, ITEM_LINE,           26, 0,  0, 0x0,     0, 116, ""},
    {  340,  1885,   610,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0, 117, "Ort"},
    {  650,  1880,  1300,  1880, Au, Au, Au, Au, ITEM_LINE,           26, 0,  0, 0x0,     0, 118, ""},
    {  650,  1885,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 119, "Unterschrift und Stempel des Dienstgebers"},
    {    0,  1912,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      24, NP, 0, 0x0,     0, 120, "Die Meldung ist binnen sieben Tagen nach dem Monat der Änderung zu erstatten."},
    {    0,   770,     0,     0, Au, Au, Au, Su, ITEM_SETRECT,        48, NP, 0, 0x0,     0, 121, ""},
};

// Comes to 121 with the twenty rows of the list. Each row takes two items, a rule and a number, so
// a longer list raises this count by itself but not the item numbers, which the footer continues
// with 122 and kDetail with 123. A 21st row would end at 770 + 54 * 21 = 1904, past the signature
// lines at 1880 and their captions at 1885, so these would have to move down and the column lines
// would have to run on beyond 1850. The count stands apart from g_nSections65381 because the page
// header isn't an entry in g_Sections65381.
const WORD g_nPageHeader65381 = ItemCount(g_PageHeader65381);

// Places its one text 28 units below the header's last note, which starts at 1912, so that the two
// don't share a line. Its top is a fixed coordinate and doesn't depend on how many rows of the
// list are filled. ITEM_CONSTTEXT isn't always printed as written: &P stands for the page number,
// just as the &F marks in header items 26 and 43 stand for the columns named after each \r. There
// "&F &F\rFirmaPLZ\rFirmaOrt" gives the postcode, a space and the town. An ampersand in such a
// text may therefore be read as the start of a mark.
const REPORTITEM g_PageFooter65381[] = {
    {    0,  1940,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      26, NP, 0, 0x2,     0, 122, "Seite &P"},
};

// Comes to 1, but is still taken from the array so that a second footer item would be counted
// without an edit here. Header and footer each need a table and a count as a pair, because the
// tables have no closing entry that marks their end: items 121 and 122 are ordinary items. A count
// typed by hand would be a risk. Too large, it would lead a reader of the table past its end; too
// small, it would drop the last items, and in the header the first to go would be item 121, which
// sets where the data rows begin.
const WORD g_nPageFooter65381 = ItemCount(g_PageFooter65381);

// Lists only the data row, as the page header and footer are tables of their own. The row is 54
// units high like those of the form; at 60 the second would start at 830, six units below the
// form's rule at 824. The tops of the fields in kDetail are steps from the item before: 8 for the
// first, 0 for those beside it, then -4, 0 and 24, which puts the three remark fields at 4, 4 and
// 28. With heights of 46 and 26, the name and the lower remark both end at 54. Inserting or
// reordering a field therefore shifts those after it.
const REPORTSECTION g_Sections65381[] = {
    {SECTION_DETAIL, kDetail, ItemCount(kDetail)},
};

// Comes to 1, counted from the array above and so placed after it. It counts sections and not
// printed rows: kDetail is listed once and serves for each row of the data, so a list with twenty
// filled rows still has one section here. The items of the page header and footer aren't included
// either, so the whole layout consists of three pairs of table and count, and code that uses only
// this pair gets the row without the form around it. A further section needs an entry in
// g_Sections65381 and no change here.
const WORD g_nSections65381 = ItemCount(g_Sections65381);
