// Layout 65476 "Auszahlungsnachweis": one payslip per payroll record (the
// record's key is the data's first column and its one group level), A5 and
// two copies per sheet in landscape, one per page in portrait. The page
// header carries the title, the employer and the employee, the basis of the
// calculation and the heads of the line table; the page footer, drawn first,
// the totals with the social-insurance and wage-tax grids, the net and the
// payout, the annual figures and the remarks, and its top is the lowest line
// the wage-type lines may use.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM g_PageHeader65476[] = {
    {    0,    0, 1300,   10, Au, Au, Au, Sl, ITEM_FIELD,         64, NP, 0, 0x1,     0,   1, "Ueberschrift"},
    {    0,   60,  620,   10, Au, Au, Au, Sl, ITEM_FIELD,         62, NP, 0, 0x3000,  0,   2, "BetriebBezeichnung"},
    {    0,  103,  620,   10, Au, Au, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x3000,  0,   3, "BetriebStrasse"},
    {    0,  141,  620,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x3000,  0,   4, "&F &F\rBetriebPLZ\rBetriebOrt"},
    {    0,  179,  620,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3000,  0,   5, "DVR-Nr: &F\rDVRNr"},
    {  650,   60, 1300,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     62, NP, 0, 0x3000,  0,   6, "&F &F, &F\rVorname\rNachname\rTitel"},
    {  650,  103, 1300,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3000,  0,   7, "&F &F, &F\rPLZ\rOrt\rStrasseExp"},
    {  650,  141, 1300,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3000,  0,   8, "&F, &F\rSVNr\rGeburtsdatum"},
    {  650,  179, 1300,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0,   9, "Beruf"},
    {    0,  225, 1300,    0, Au, Au, Au, Su, ITEM_LINE,          42, 0,  0, 0x0,     0,  10, ""},
    {    0,  235,  402,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  11, "Monatsentgelt:"},
    {  402,  235,  627,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0,  12, "Monatsentgelt"},
    {  627,  235, 1002,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  13, "Lohnsteuerfreibetrag/Monat:"},
    { 1002,  235, 1300,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0,  14, "Freibetrag"},
    {    0,  268,  402,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  15, "Eintrittsdatum:"},
    {  402,  268,  627,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0,  16, "Eintritt"},
    {  627,  268, 1002,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  17, "Austrittsdatum:"},
    { 1002,  268, 1300,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0,  18, "Austritt"},
    {    0,  301,  402,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  19, "Absetzbetrag:"},
    {  402,  301,  627,   10, Au, Au, Au, Sl, ITEM_CHOICEFIELD,   47, NP, 0, 0x3000,  0,  20, "Absetzbetrag\rKein\rAlleinverdiener\rAlleinerzieher"},
    {  627,  301, 1002,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  21, "Abrechnungsart:"},
    { 1002,  301, 1300,   10, Au, Au, Au, Sl, ITEM_CHOICEFIELD,   47, NP, 0, 0x3000,  0,  22, "Kassatyp\rSelbstabrechner\rVorschreibeverfahren"},
    {    0,  334,  402,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  23, "Pendlerpauschale/Monat / km:"},
    {  402,  334, 1300,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3000,  0,  24, "&F / &F\rPendlerpauschale\rPendlerEuroKm"},
    {    0,  367,  402,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  25, "Dienstverhältnis:"},
    {  402,  367, 1300,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3000,  0,  26, "&F / &F\rDienstverhKurz\rSVGruppeReport"},
    {    0,  230, 1300,  405, Au, Au, Au, Au, ITEM_RECT,          42, 5,  0, 0x0,     0,  27, ""},
    {    0,  420,  120,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3C0,  0,  28, "Nr."},
    {  120,  420,  620,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3C0,  0,  29, "Bezeichnung"},
    {  620,  420,  780,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3C2,  0,  30, "Menge"},
    {  780,  420,  940,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3C2,  0,  31, "Satz"},
    {  940,  420, 1120,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3C2,  0,  32, "Abzug"},
    { 1120,  420, 1300,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3C2,  0,  33, "Betrag"},
    {    0,    0,    0,    0, Au, Fu, Au, Su, ITEM_SETRECT,       47, NP, 0, 0x0,     0,  34, ""},
};

// The header holds 34 items. Employer and employee stand side by side, 0 to 620 and 650 to 1300,
// on the shared tops 60, 103, 141 and 179. The basis below has five rows 33 apart, from 235 to
// 367, inside a frame from 230 to 405. A sixth row would start at 400 and cross that frame, so the
// frame and the column heads at 420 would have to move down with it. In the two ITEM_CHOICEFIELD
// entries the texts after the field name are a list whose order counts: one inserted in the middle
// shifts those behind it.
const WORD g_nPageHeader65476 = ItemCount(g_PageHeader65476);

// The positions are fixed ones on the page, so a block that grows pushes nothing down; what
// follows has to be moved by hand. The two tax grids share their row tops, 35 apart from 1105 to
// 1245, with the totals at 1285, and their frames end at 573 and begin again at 576. Some field
// names mislead: the line "Netto:" prints RealNetto, while the field Netto is the payout beside
// "Auszahlungsbetrag:", and "BMGL-BV / BV:" prints BMGLMV and MV. The layout prints these figures
// as delivered and does no sums of its own.
const REPORTITEM g_PageFooter65476[] = {
    {    0, 1045, 1300,    0, Au, Au, Au, Su, ITEM_LINE,          42, 0,  0, 0x0,     0,  42, ""},
    {    0, 1055,  380,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     65, NP, 0, 0x3000,  0,  43, "Brutto:"},
    {  380, 1055,  580,   10, Au, Au, Au, Sl, ITEM_FIELD,         65, NP, 0, 0x3002,  0,  44, "Brutto"},
    {  590, 1055,  900,   10, Au, Au, Au, Sl, ITEM_FIELD,         42, NP, 0, 0x3000,  0,  45, "BruttoATS"},
    {    0, 1105,  180,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     63, NP, 0, 0x3000,  0,  46, "SV"},
    {  180, 1105,  310,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  47, "lfd"},
    {  310, 1105,  440,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  48, "SZ"},
    {  440, 1105,  570,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  49, "frei"},
    {    0, 1140,  180,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  50, "BMGL"},
    {  180, 1140,  310,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  51, "BMGLSVLfd"},
    {  310, 1140,  440,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  52, "BMGLSVSZ"},
    {  440, 1140,  570,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  53, "FreiSV"},
    {    0, 1175,  180,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  54, "Betrag"},
    {  180, 1175,  310,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  55, "SVLfd"},
    {  310, 1175,  440,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  56, "SVSZ"},
    {    0, 1210,  180,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  57, "BMGL (Aufr.)"},
    {  180, 1210,  310,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  58, "AufrBMGLSVLfd"},
    {  310, 1210,  440,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  59, "AufrBMGLSVSZ"},
    {  440, 1210,  570,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  60, "AufrFreiSV"},
    {    0, 1245,  180,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  61, "Betrag (Aufr.)"},
    {  180, 1245,  310,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  62, "AufrSVLfd"},
    {  310, 1245,  440,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  63, "AufrSVSZ"},
    {    0, 1285,  430,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     65, NP, 0, 0x1000,  0,  64, "SV gesamt:"},
    {  390, 1285,  570,   10, Au, Au, Au, Sl, ITEM_FIELD,         65, NP, 0, 0x2,     0,  65, "SVGesamt"},
    {    0, 1100,  573, 1325, Au, Au, Au, Au, ITEM_RECT,          42, 5,  0, 0x0,     0,  66, ""},
    {  576, 1105,  756,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     63, NP, 0, 0x3000,  0,  67, "LSt"},
    {  756, 1105,  886,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  68, "lfd"},
    {  886, 1105, 1011,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  69, "SZ"},
    { 1016, 1105, 1159,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  70, "feste Sätze"},
    { 1159, 1105, 1296,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  71, "frei"},
    {  576, 1140,  756,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  72, "BMGL"},
    {  756, 1140,  886,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  73, "BMGLLStLfd"},
    {  886, 1140, 1016,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  74, "BMGLLStSZ"},
    { 1016, 1140, 1159,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  75, "BMGLLStFest"},
    { 1159, 1140, 1296,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  76, "FreiLSt"},
    {  576, 1175,  756,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  77, "Betrag"},
    {  756, 1175,  886,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  78, "LStLfd"},
    {  886, 1175, 1016,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  79, "LStSZ"},
    { 1016, 1175, 1159,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  80, "LStFest"},
    {  576, 1210,  756,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  81, "BMGL (Aufr.)"},
    {  756, 1210,  886,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  82, "AufrBMGLLStLfd"},
    {  886, 1210, 1016,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  83, "AufrBMGLLStSZ"},
    { 1016, 1210, 1159,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  84, "AufrBMGLLStFest"},
    { 1159, 1210, 1296,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  85, "AufrFreiLSt"},
    {  576, 1245,  756,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  86, "Betrag (Aufr.)"},
    {  756, 1245,  886,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  87, "AufrLStLfd"},
    {  886, 1245, 1016,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  88, "AufrLStSZ"},
    { 1016, 1245, 1159,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  89, "AufrLStFest"},
    {  576, 1285, 1150,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     65, NP, 0, 0x1000,  0,  90, "LSt gesamt:"},
    { 1110, 1285, 1296,   10, Au, Au, Au, Sl, ITEM_FIELD,         65, NP, 0, 0x2,     0,  91, "LStGesamt"},
    {  576, 1100, 1300, 1325, Au, Au, Au, Au, ITEM_RECT,          42, 5,  0, 0x0,     0,  92, ""},
    {    0, 1345, 1300,    0, Au, Au, Au, Su, ITEM_LINE,          42, 0,  0, 0x0,     0,  93, ""},
    {    0, 1355,  380,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     65, NP, 0, 0x3000,  0,  94, "Netto:"},
    {  380, 1355,  580,   10, Au, Au, Au, Sl, ITEM_FIELD,         65, NP, 0, 0x3002,  0,  95, "RealNetto"},
    {  590, 1355,  900,   10, Au, Au, Au, Sl, ITEM_FIELD,         42, NP, 0, 0x3000,  0,  96, "RealNettoATS"},
    {    0, 1390,  380,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0,  97, "Sonstige Abzüge:"},
    {  380, 1390,  580,   10, Au, Au, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0,  98, "SonstAbzuege"},
    {    0, 1425,  380,   10, Au, Au, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3000,  0,  99, "CentausgleichText"},
    {  380, 1425,  580,   10, Au, Au, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 100, "Centausgleich"},
    {  380, 1463,  580,    0, Au, Au, Au, Su, ITEM_LINE,          42, 0,  0, 0x0,     0, 101, ""},
    {    0, 1467,  380,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     61, NP, 0, 0x3000,  0, 102, "Auszahlungsbetrag:"},
    {  380, 1467,  580,   10, Au, Au, Au, Sl, ITEM_FIELD,         62, NP, 0, 0x3002,  0, 103, "Netto"},
    {  590, 1467,  900,   10, Au, Au, Au, Sl, ITEM_FIELD,         42, NP, 0, 0x3000,  0, 104, "NettoATS"},
    {    0, 1510, 1300,    0, Au, Au, Au, Su, ITEM_LINE,          42, 0,  0, 0x0,     0, 105, ""},
    {    0, 1517,  400,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 106, "aktuelles Jahressechstel (J/6):"},
    {  400, 1517,  600,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 107, "J6"},
    {    0, 1550,  400,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 108, "berücksichtigter FB § 67/1:"},
    {  400, 1550,  600,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 109, "FB67_1"},
    {    0, 1583,  400,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 110, "J/6 - noch frei:"},
    {  400, 1583,  600,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 111, "J6Frei"},
    {    0, 1616,  400,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 112, "ber. FB § 68/1 / § 68/2:"},
    {  400, 1616,  600,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3002,  0, 113, "&F / &F\rFB68_1\rFB68_2"},
    {    0, 1649,  400,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 114, "J/6 - Überschreitung:"},
    {  400, 1649,  600,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 115, "J6Ueber"},
    {    0, 1682,  400,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 116, "FB-Überschreitung § 68/1:"},
    {  400, 1682,  600,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 117, "FB68_1Ueber"},
    {  640, 1517, 1070,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 118, "verbrauchte SV-BGL f. SZ:"},
    { 1070, 1517, 1300,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 119, "BGLSVSZ"},
    {  640, 1550, 1070,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 120, "Überstundenanzahl § 68/2:"},
    { 1070, 1550, 1300,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 121, "Ueberstunden"},
    {  640, 1583, 1070,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 122, "berücksichtigte SV- / LSt-Tage:"},
    { 1070, 1583, 1300,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3002,  0, 123, "&F / &F\rSVTage\rLStTage"},
    {  640, 1616, 1070,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 124, "Urlaub / Krankenstand:"},
    { 1070, 1616, 1300,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 125, "UrlaubKrankenstandRep"},
    {  640, 1649, 1070,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 126, "BMGL-BV / BV:"},
    { 1070, 1649, 1300,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3002,  0, 127, "&F / &F\rBMGLMV\rMV"},
    {    0, 1720, 1300,    0, Au, Au, Au, Su, ITEM_LINE,          42, 5,  0, 0x0,     0, 128, ""},
    {    0, 1727,  990, 1840, Au, Au, Au, Au, ITEM_CONSTTEXTBLOCK, 42, NP, 0, 0x43000, 0, 129, "&F, &F, &F, &F, &F, &F\rBemerkung\rUrlaubText\rKostenText\rBankText\rEinbehalteneSVText\rFamilienbonusPlusText"},
    { 1000, 1805, 1300,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     42, NP, 0, 0x3002,  0, 130, "Seite: &G"},
    {    0, 1040,    0,    0, Au, Au, Au, Su, ITEM_SETRECT,       42, NP, 0, 0x0,     0, 131, ""},
};

const WORD g_nPageFooter65476 = ItemCount(g_PageFooter65476);

namespace {

// One band per wage-type line, every second one shaded.
const REPORTITEM kDetail_65476[] = {
    {    0,    0, 1300,   10, Au, Fu, Au, Sl, ITEM_RECT,          47, NP, 0, 0xA00,   0,  35, ""},
    {    0,    0,  120,   10, Au, Nu, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0,  36, "LohnartNr"},
    {  120,    0,  620,   10, Au, Nu, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0,  37, "Bezeichnung"},
    {  620,    0,  780,   10, Au, Nu, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0,  38, "Menge"},
    {  780,    0,  940,   10, Au, Nu, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0,  39, "Satz"},
    {  940,    0, 1120,   10, Au, Nu, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0,  40, "Abzug"},
    { 1120,    0, 1300,   10, Au, Nu, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0,  41, "Betrag"},
};

}  // namespace

// The wage-type lines are the one section. Their column heads are items 28 to 33 of the page
// header and not a SECTION_DETAILTOP as in the other layouts, so the edges 0, 120, 620, 780, 940,
// 1120 and 1300 are written both there and in the detail array and have to be changed together.
// Amounts come in two fields, Abzug at 940 and Betrag at 1120, each under its own head. With the
// heads at 420 and the footer's top at 1040, the lines have less than 620 units of height on a
// payslip page.
const REPORTSECTION g_Sections65476[] = {
    {SECTION_DETAIL, kDetail_65476, ItemCount(kDetail_65476)},
};

// The count is 1 now, but it is still taken from the table, so a group header or footer section
// can be added there without touching this line. Header and footer are left out of it because each
// has its own array and count.
const WORD g_nSections65476 = ItemCount(g_Sections65476);
