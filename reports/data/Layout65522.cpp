// Layouts 65522 and 65523 "Arbeitsbescheinigung": the work certificate, a
// page for each employment (the rows are grouped by it): the employee, the
// employment, the way it ended, the holiday and notice compensations, the pay
// until and the employer, drawn at the top of the group's page with its first
// row; the crosses come from the chosen values. 65522, printed when the
// option "PrintEntgelt" is set, lists below it each row of the group (one
// payroll month of the year before the exit) with its month and gross pay,
// and its group footer closes with the date and the employer's signature;
// 65523 has the signature on the page and its rows draw nothing.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
// The certificate itself, the same in both layouts.
constexpr REPORTITEM kCertificate[] = {
    {    0,     0,  1400,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      25, NP, 0, 0x0,     0,   1, "Arbeitsbescheinigung"},
    {    0,    84,  1400,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,   2, "zur Vorlage beim Arbeitsmarktservice"},
    { 1500,     0,  2030,    90, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,   3, ""},
    { 1508,     3,  2026,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,   4, "Beitragskontonummer"},
    { 1510,    44,  2022,    86, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,   5, "DGKontoNr"},
    { 1100,   110,  2030,   230, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,   6, ""},
    { 1108,   113,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,   7, "Krankenversicherungsträger"},
    { 1110,   150,  2022,   190, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,   8, "KassaBezeichnung"},
    { 1110,   188,  2022,   228, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,   9, "&F &F\rKassaPLZ\rKassaOrt"},
    {    0,   250,  2030,   296, Au, Au, Au, Au, ITEM_SETRECT,        15, NP, 0, 0x100,   0,  10, ""},
    {    8,   252,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0,  11, "Dienstnehmer"},
    {    0,   300,   330,   380, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  12, ""},
    {    8,   303,   326,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  13, "Versicherungsnummer"},
    {   10,   334,   322,   376, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  14, "SVNr"},
    {  330,   300,   640,   380, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  15, ""},
    {  338,   303,   636,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  16, "Geburtsdatum"},
    {  340,   334,   632,   376, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  17, "Geburtsdatum"},
    {  640,   300,  1250,   380, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  18, ""},
    {  648,   303,  1246,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  19, "Familienname"},
    {  650,   334,  1242,   376, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  20, "Nachname"},
    { 1250,   300,  1500,   380, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  21, ""},
    { 1258,   303,  1496,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  22, "Titel"},
    { 1260,   334,  1492,   376, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  23, "Titel"},
    { 1500,   300,  2030,   380, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  24, ""},
    { 1508,   303,  2026,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  25, "Vorname"},
    { 1510,   334,  2022,   376, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  26, "Vorname"},
    {    0,   380,  1500,   460, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  27, ""},
    {    8,   383,  1496,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  28, "Anschrift"},
    {   10,   414,  1492,   456, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  29, "&F &F, &F\rPLZ\rOrt\rStrasseExp"},
    { 1500,   380,  2030,   460, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  30, ""},
    { 1508,   383,  2026,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  31, "Staatsangehörigkeit"},
    { 1510,   414,  2022,   456, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  32, "StaatText"},
    {    0,   480,  2030,   526, Au, Au, Au, Au, ITEM_SETRECT,        15, NP, 0, 0x100,   0,  33, ""},
    {    8,   482,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0,  34, "Beschäftigung"},
    {    0,   530,   400,   610, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  35, ""},
    {    8,   533,   396,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  36, "Beginn"},
    {   10,   564,   392,   606, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  37, "Eintritt"},
    {  400,   530,   800,   610, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  38, ""},
    {  408,   533,   796,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  39, "Ende"},
    {  410,   564,   792,   606, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  40, "Austritt"},
    {  800,   530,  1250,   610, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  41, ""},
    {  808,   533,  1246,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  42, "Ende des Entgeltanspruchs"},
    {  810,   564,  1242,   606, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  43, "Entgeltanspruch"},
    { 1250,   530,  2030,   610, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  44, ""},
    { 1258,   533,  2026,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  45, "Beruf"},
    { 1260,   564,  2022,   606, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  46, "Beruf"},
    {    0,   610,   400,   690, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  47, ""},
    {    8,   613,   396,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  48, "Lehrzeit von"},
    {   10,   644,   392,   686, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  49, "LehrjahrVon"},
    {  400,   610,   800,   690, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  50, ""},
    {  408,   613,   796,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  51, "Lehrzeit bis"},
    {  410,   644,   792,   686, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  52, "LehrzeitEnde"},
    {  800,   610,  2030,   690, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  53, ""},
    {  830,   630,   870,   670, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  54, "Angestellter\r\xFB"},
    {  884,   634,  1300,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  55, "Arbeiter"},
    { 1330,   630,  1370,   670, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  56, "Angestellter\r\r\xFB"},
    { 1384,   634,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  57, "Angestellter"},
    {    0,   710,  2030,   756, Au, Au, Au, Au, ITEM_SETRECT,        15, NP, 0, 0x100,   0,  58, ""},
    {    8,   712,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0,  59, "Art der Lösung des Dienstverhältnisses"},
    {   10,   770,    50,   810, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  60, "GrundAB\r\xFB"},
    {   64,   774,  1000,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  61, "Zeitablauf"},
    {   10,   822,    50,   862, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  62, "GrundAB\r\r\xFB"},
    {   64,   826,  1000,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  63, "Kündigung durch den Dienstgeber"},
    {   10,   874,    50,   914, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  64, "GrundAB\r\r\r\xFB"},
    {   64,   878,  1000,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  65, "Lösung im beiderseitigen Einverständnis"},
    {   10,   926,    50,   966, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  66, "GrundAB\r\r\r\r\xFB"},
    {   64,   930,  1000,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  67, "Kündigung durch den Dienstnehmer"},
    { 1025,   770,  1065,   810, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  68, "GrundAB\r\r\r\r\r\xFB"},
    { 1079,   774,  1535,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  69, "fristlose Entlassung gemäß §"},
    { 1025,   822,  1065,   862, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  70, "GrundAB\r\r\r\r\r\r\xFB"},
    { 1079,   826,  1535,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  71, "vorzeitiger Austritt gemäß §"},
    { 1025,   874,  1065,   914, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  72, "GrundAB\r\r\r\r\r\r\r\xFB"},
    { 1079,   878,  2015,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  73, "Lösung in der Probezeit"},
    { 1025,   926,  1065,   966, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  74, "GrundAB\r\r\r\r\r\r\r\r\xFB"},
    { 1079,   930,  2015,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  75, "Karenzurlaub aus Anlass der Mutterschaft"},
    { 1550,   774,  2030,   814, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  76, "EntlassungPar"},
    { 1550,   826,  2030,   866, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  77, "AustrittPar"},
    {    0,   990,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  78, "Bei Karenzurlaub aus Anlass der Mutterschaft:"},
    {    0,  1020,   400,  1100, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  79, ""},
    {    8,  1023,   396,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  80, "Eintritt"},
    {   10,  1054,   392,  1096, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  81, "EintrittAB"},
    {  400,  1020,  1250,  1100, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  82, ""},
    {  408,  1023,  1246,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  83, "Beruf"},
    {  410,  1054,  1242,  1096, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  84, "BerufAB"},
    { 1250,  1020,  1640,  1100, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  85, ""},
    { 1258,  1023,  1636,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  86, "Karenzurlaub von"},
    { 1260,  1054,  1632,  1096, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  87, "UrlaubABVon"},
    { 1640,  1020,  2030,  1100, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0,  88, ""},
    { 1648,  1023,  2026,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  89, "Karenzurlaub bis"},
    { 1650,  1054,  2022,  1096, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  90, "UrlaubABBis"},
    {    0,  1120,  2030,  1166, Au, Au, Au, Au, ITEM_SETRECT,        15, NP, 0, 0x100,   0,  91, ""},
    {    8,  1122,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0,  92, "Urlaubsersatzleistung"},
    {   10,  1180,    50,  1220, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  93, "Urlaub\r\xFB"},
    {   64,  1184,   390,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  94, "wurde gezahlt für"},
    {   10,  1232,    50,  1272, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  95, "Urlaub\r\r\xFB"},
    {   64,  1236,  1000,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  96, "wurde nicht gezahlt"},
    {   10,  1284,    50,  1324, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  97, "Urlaub\r\r\r\xFB"},
    {   64,  1288,  1000,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  98, "wurde nicht gezahlt, weil kein Anspruch besteht"},
    { 1025,  1180,  1065,  1220, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0,  99, "Urlaub\r\r\r\r\xFB"},
    { 1079,  1184,  2015,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 100, "wurde nicht gezahlt, weil der Anspruch strittig ist"},
    { 1025,  1232,  1065,  1272, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0, 101, "Urlaub\r\r\r\r\r\xFB"},
    { 1079,  1236,  2015,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 102, "wurde nicht gezahlt, weil in der Zeit konsumiert"},
    { 1025,  1284,  1065,  1324, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0, 103, "Urlaub\r\r\r\r\r\r\xFB"},
    { 1079,  1288,  2015,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 104, "wurde nicht gezahlt, weil der Dienstgeber insolvent ist"},
    {  400,  1184,   500,  1224, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x2,     0, 105, "Urlaubtage"},
    {  510,  1184,  1000,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 106, "Werktage"},
    {    0,  1350,  2030,  1396, Au, Au, Au, Au, ITEM_SETRECT,        15, NP, 0, 0x100,   0, 107, ""},
    {    8,  1352,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0, 108, "Kündigungsentschädigung"},
    {   10,  1410,    50,  1450, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0, 109, "Kuendigung\r\xFB"},
    {   64,  1414,  1000,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 110, "wurde gezahlt von - bis (siehe Abmeldung):"},
    {   10,  1462,    50,  1502, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0, 111, "Kuendigung\r\r\xFB"},
    {   64,  1466,  1000,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 112, "wurde nicht gezahlt"},
    { 1025,  1410,  1065,  1450, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0, 113, "Kuendigung\r\r\r\xFB"},
    { 1079,  1414,  2015,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 114, "wurde nicht gezahlt, weil der Anspruch strittig ist"},
    { 1025,  1462,  1065,  1502, Au, Au, Au, Au, ITEM_CHOICEFIELD,    56, 0,  0, 0xF1,    0, 115, "Kuendigung\r\r\r\r\xFB"},
    { 1079,  1466,  2015,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 116, "wurde nicht gezahlt, weil der Dienstgeber insolvent ist"},
    {   10,  1518,  1000,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 117, "&F - &F\rKuendigungsentschVon\rKuendigungsentschBis"},
    {    0,   760,  2030,   980, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0, 118, ""},
    { 1015,   760,  1015,   980, Au, Au, Au, Au, ITEM_LINE,           15, 0,  0, 0x0,     0, 119, ""},
    {    0,  1170,  2030,  1340, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0, 120, ""},
    { 1015,  1170,  1015,  1340, Au, Au, Au, Au, ITEM_LINE,           15, 0,  0, 0x0,     0, 121, ""},
    {    0,  1400,  2030,  1560, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0, 122, ""},
    { 1015,  1400,  1015,  1510, Au, Au, Au, Au, ITEM_LINE,           15, 0,  0, 0x0,     0, 123, ""},
    {    0,  1570,   700,  1650, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0, 124, ""},
    {    8,  1573,   696,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 125, "Die Bezüge wurden ausbezahlt bis"},
    {   10,  1604,   692,  1646, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0, 126, "BezuegeBis"},
    {    0,  1670,  2030,  1716, Au, Au, Au, Au, ITEM_SETRECT,        15, NP, 0, 0x100,   0, 127, ""},
    {    8,  1672,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0, 128, "Dienstgeber"},
    {    0,  1720,  1400,  1800, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0, 129, ""},
    {    8,  1723,  1396,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 130, "Name"},
    {   10,  1754,  1392,  1796, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0, 131, "BetriebBezeichnung"},
    { 1400,  1720,  2030,  1800, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0, 132, ""},
    { 1408,  1723,  2026,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 133, "Telefon"},
    { 1410,  1754,  2022,  1796, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0, 134, "BetriebTelefon"},
    {    0,  1800,  2030,  1880, Au, Au, Au, Au, ITEM_RECT,           15, 0,  0, 0x0,     0, 135, ""},
    {    8,  1803,  2026,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 136, "Anschrift"},
    {   10,  1834,  2022,  1876, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 137, "&F, &F &F\rBetriebStrasse\rBetriebPLZ\rBetriebOrt"},
};

// 65522: the heading of the list of months, its rows and the closing.
constexpr REPORTITEM kMonthsHeading[] = {
    {    0,  1900,  2030,  1946, Au, Au, Au, Au, ITEM_SETRECT,        15, NP, 0, 0x100,   0, 138, ""},
    {    8,  1902,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0, 139, "Entgelt der letzten Monate"},
    {   10,  1956,   440,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      44, NP, 0, 0x0,     0, 140, "Monat"},
    {  460,  1956,   890,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      44, NP, 0, 0x2,     0, 141, "Bruttoentgelt (€)"},
    {    0,  2000,   900,     0, Au, Au, Au, Su, ITEM_SETRECT,        47, NP, 0, 0x0,     0, 142, ""},
};

// The closing has no fixed place on the page, because the list above it is as long as the group
// has rows. Its tops are therefore small steps, where kSignature has page positions. The steps 6
// and -6 lead from a line down to its caption and back up to the next line: kSignature writes
// 2110, 2116, 2110 for what is 110, 6, -6 here. If a 6 changes without the -6 after it, the three
// lines no longer stand at one height. The five texts are the same as in kSignature, so a new
// wording has to go into both tables.
const REPORTITEM kGroupFooter[] = {
    {    0,    40,  2030,     0, Au, Fu, Au, Su, ITEM_SETRECT,        44, NP, 0, 0x0,     0, 143, ""},
    {    0,     0,  2030,    10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      44, NP, 0, 0x0,     0, 144, "Die Angaben entsprechen den Lohnunterlagen des Dienstgebers."},
    {    0,   110,   500,     0, Au, Fu, Au, Su, ITEM_LINE,           44, 0,  0, 0x0,     0, 145, ""},
    {    0,     6,   500,    10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 146, "Datum"},
    {  600,    -6,  1000,     0, Au, Nu, Au, Su, ITEM_LINE,           44, 0,  0, 0x0,     0, 147, ""},
    {  600,     6,  1000,    10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 148, "Ort"},
    { 1150,    -6,  2030,     0, Au, Nu, Au, Su, ITEM_LINE,           44, 0,  0, 0x0,     0, 149, ""},
    { 1150,     6,  2030,    10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 150, "Unterschrift und Stempel des Dienstgebers"},
    {    0,    60,  2030,    10, Au, Nu, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 151, "Die Arbeitsbescheinigung ist dem Dienstnehmer bei der Beendigung des Dienstverhältnisses auszufolgen."},
};

// One month is a box 900 wide and 44 high, split by a line at 450. The fields stay 10 units away
// from the line and the sides, 10 to 440 and 460 to 890, which are also the edges of the two heads
// in kMonthsHeading. The tops are steps from item to item: 0, 0, 4, 0 and -4 add up to 0, so the
// closing ITEM_SETRECT is back at the top of the box and states the full height of 44 again. It
// has to stay last, or the row would end with the text's smaller rectangle, 36 high.
const REPORTITEM kMonth[] = {
    {    0,     0,   900,    44, Au, Fu, Au, Su, ITEM_RECT,           47, 0,  0, 0x0,     0, 152, ""},
    {  450,     0,   450,    44, Au, Nu, Au, Su, ITEM_LINE,           47, 0,  0, 0x0,     0, 153, ""},
    {   10,     4,   440,    36, Au, Nu, Au, Su, ITEM_FIELD,          47, NP, 0, 0x0,     0, 154, "MonatText"},
    {  460,     0,   890,    36, Au, Nu, Au, Su, ITEM_FIELD,          47, NP, 0, 0x2,     0, 155, "Brutto"},
    {    0,    -4,   900,    44, Au, Nu, Au, Su, ITEM_SETRECT,        47, NP, 0, 0x0,     0, 156, ""},
};

// 65523: the closing on the page, and rows that draw nothing.
constexpr REPORTITEM kSignature[] = {
    {    0,  1960,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 138, "Die Angaben entsprechen den Lohnunterlagen des Dienstgebers."},
    {    0,  2110,   500,  2110, Au, Au, Au, Au, ITEM_LINE,           15, 0,  0, 0x0,     0, 139, ""},
    {    0,  2116,   500,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 140, "Datum"},
    {  600,  2110,  1000,  2110, Au, Au, Au, Au, ITEM_LINE,           15, 0,  0, 0x0,     0, 141, ""},
    {  600,  2116,  1000,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 142, "Ort"},
    { 1150,  2110,  2030,  2110, Au, Au, Au, Au, ITEM_LINE,           15, 0,  0, 0x0,     0, 143, ""},
    { 1150,  2116,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 144, "Unterschrift und Stempel des Dienstgebers"},
    {    0,  2170,  2030,    10, Au, Au, Au, Sl, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0, 145, "Die Arbeitsbescheinigung ist dem Dienstnehmer bei der Beendigung des Dienstverhältnisses auszufolgen."},
};

// An array in C++ needs at least one element, so the table for an empty row still holds one item.
// Its four edges are 0, so the number of rows in the group makes no difference to the page: twelve
// months add twelve times 0 units, and the certificate and the signature keep their places. The
// columns "MonatText" and "Brutto", which kMonth prints for 65522, are not named in any table of
// 65523. The number 146 goes on from 145, the last one in kSignature.
const REPORTITEM kNoRow[] = {
    {    0,     0,     0,     0, Au, Fu, Au, Su, ITEM_SETRECT,        15, NP, 0, 0x0,     0, 146, ""},
};

// A section entry takes one pointer and one count, so the certificate and the heading of the list
// have to become a single run of items: 137 + 5 = 142, numbered without a gap. The result is
// constexpr, and its parts have to be constexpr too, since the elements of a merely const table of
// structures cannot be read in a constant expression. The heading starts at 1900, 20 units below
// the employer's last box, which ends at 1880. These are written-out page positions, so if the
// certificate grows downwards, the tops in kMonthsHeading have to be moved by hand.
constexpr auto kWithPay = Joined(kCertificate, kMonthsHeading);
// The same certificate with the closing directly on the page: 137 + 8 = 145 items. A change in
// kCertificate reaches both layouts through the two joins, but what follows it does not adapt: an
// item added there takes number 138, at which both kMonthsHeading and kSignature now begin, so
// both tables and the ones numbered after them would have to be renumbered to stay free of
// duplicates. The numbers from 138 on occur in both layouts with different items, which does not
// clash because no section table contains both continuations.
constexpr auto kWithoutPay = Joined(kCertificate, kSignature);

}  // namespace

// The certificate and the heading of the list are the DETAILTOP section and not a group header,
// the months are the DETAIL rows below it, and the group footer ends the list. The entries hold
// pointers, not items; this works because the joined table and the arrays are objects at namespace
// scope and live as long as the program. The joined table is no plain array, so its length comes
// from size(), and the cast makes the step down to the 16-bit WORD explicit; 142 is far below its
// limit of 65535. The counts 142 + 9 + 5 give 156, the last item number in kMonth.
const REPORTSECTION g_Sections65522[] = {
    {SECTION_DETAILTOP,    kWithPay.data(), static_cast<WORD>(kWithPay.size())},
    {SECTION_GROUPFOOTER1, kGroupFooter,    ItemCount(kGroupFooter)},
    {SECTION_DETAIL,       kMonth,          ItemCount(kMonth)},
};

// The count, 3 here, has to be taken where the array itself is visible: once a table is passed on
// as a pointer, its length is lost, and a reader of the sections needs this number to know where
// to stop. It follows the table by itself when a section is added or removed.
const WORD g_nSections65522 = ItemCount(g_Sections65522);

// There is no group footer here, because the place for date and signature is already part of the
// joined table, at fixed positions from 1960 to 2170 on the page. Adding kGroupFooter as well
// would print the closing twice. The DETAIL entry stays although it shows nothing, so the rows of
// the group have a section of their own in this layout too. The counts 145 + 1 give 146, the
// number of the single item in kNoRow.
const REPORTSECTION g_Sections65523[] = {
    {SECTION_DETAILTOP, kWithoutPay.data(), static_cast<WORD>(kWithoutPay.size())},
    {SECTION_DETAIL,    kNoRow,             ItemCount(kNoRow)},
};

// Two sections against the three of 65522, so the two counts are not interchangeable: the count of
// 65522 used with this table would read one entry past its end. A table and its count have to be
// chosen together when the layout is selected.
const WORD g_nSections65523 = ItemCount(g_Sections65523);
