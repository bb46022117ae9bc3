// Layout 65253 "Auszahlungsnachweis Briefkopf": the payslip on A4 below the
// company's letterhead, one per payroll record. The employee's address sits
// in the window of an envelope, the employer beside it; below them the two
// title lines, the basis of the calculation and the heads of the line table.
// The page footer, drawn first, holds the items of the payslip's footer and
// its top is the lowest line the wage-type lines may use.
#include "reports/data/ReportTables.h"

using namespace rc;

namespace {

// Internal to this file, unlike the layouts that take rctab::NP with a using declaration; adding
// that declaration here as well would make the plain name NP ambiguous. Members of an unnamed
// namespace stay visible to the end of the file, so the header and footer tables below can use it
// although they stand outside the namespace. It fills the pen column, the third value after the
// item type. It is not the same as pen 0: the ruled lines and frames name pen 0 or 5, the column
// heads "Nr." to "Betrag" name 0, and the ordinary texts and fields carry NP.
constexpr BYTE NP = REPORT_NO_PEN;

}  // namespace

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM g_PageHeader65253[] = {
    {    0,  430, 1800,    0, Au, Au, Au, Su, ITEM_LINE,          42, 5,  0, 0x0,     0,   1, ""},
    {    0,  470,  850,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     62, NP, 0, 0x3000,  0,   2, "&F&F &F &F\rTitelVorneLeer\rVorname\rNachname\rTitelHintenLeer"},
    {    0,  515,  850,   10, Au, Au, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x3000,  0,   3, "StrasseExp"},
    {    0,  555,  850,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x3000,  0,   4, "&F &F\rPLZ\rOrt"},
    {    0,  450,  850,  640, Au, Au, Au, Au, ITEM_RECT,          42, 5,  0, 0x0,     0,   5, ""},
    { 1000,  470, 1800,   10, Au, Au, Au, Sl, ITEM_FIELD,         62, NP, 0, 0x3000,  0,   6, "BetriebBezeichnung"},
    { 1000,  515, 1800,   10, Au, Au, Au, Sl, ITEM_FIELD,         54, NP, 0, 0x3000,  0,   7, "BetriebStrasse"},
    { 1000,  555, 1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     54, NP, 0, 0x3000,  0,   8, "&F &F\rBetriebPLZ\rBetriebOrt"},
    { 1000,  600, 1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3000,  0,   9, "DVR-Nr: &F\rDVRNr"},
    {    0,  675, 1800,    0, Au, Au, Au, Su, ITEM_LINE,          42, 0,  0, 0x0,     0,  10, ""},
    {    0,  690, 1800,   10, Au, Au, Au, Sl, ITEM_FIELD,         64, NP, 0, 0x1,     0,  11, "Ueberschrift"},
    {    0,  735, 1800,   10, Au, Au, Au, Sl, ITEM_FIELD,         64, NP, 0, 0x1,     0,  12, "UeberschriftAufr"},
    {    0,  790, 1800,    0, Au, Au, Au, Su, ITEM_LINE,          42, 0,  0, 0x0,     0,  13, ""},
    {    0,  800,  200,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  14, "SV-Nr:"},
    {  200,  800,  850,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3000,  0,  15, "&F, &F\rSVNr\rGeburtsdatum"},
    { 1000,  800, 1150,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  16, "Beruf:"},
    { 1150,  800, 1800,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0,  17, "Beruf"},
    {    0,  850,  580,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  18, "Monatsentgelt:"},
    {  580,  850,  980,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0,  19, "Monatsentgelt"},
    { 1000,  850, 1400,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  20, "Lohnsteuerfreibetrag/Monat:"},
    { 1400,  850, 1800,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0,  21, "Freibetrag"},
    {    0,  883,  580,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  22, "Eintrittsdatum:"},
    {  580,  883,  980,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0,  23, "Eintritt"},
    { 1000,  883, 1400,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  24, "Austrittsdatum:"},
    { 1400,  883, 1800,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0,  25, "Austritt"},
    {    0,  916,  580,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  26, "Absetzbetrag:"},
    {  580,  916,  980,   10, Au, Au, Au, Sl, ITEM_CHOICEFIELD,   47, NP, 0, 0x3000,  0,  27, "Absetzbetrag\rKein\rAlleinverdiener\rAlleinerzieher"},
    { 1000,  916, 1400,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  28, "Abrechnungsart:"},
    { 1400,  916, 1800,   10, Au, Au, Au, Sl, ITEM_CHOICEFIELD,   47, NP, 0, 0x3000,  0,  29, "Kassatyp\rSelbstabrechner\rVorschreibeverfahren"},
    {    0,  949,  580,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  30, "Pendlerpauschale/Monat / km:"},
    {  580,  949, 1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3000,  0,  31, "&F / &F\rPendlerpauschale\rPendlerEuroKm"},
    {    0,  982,  580,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0,  32, "Dienstverhältnis:"},
    {  580,  982, 1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3000,  0,  33, "&F / &F\rDienstverhKurz\rSVGruppeReport"},
    {    0,  845, 1800, 1020, Au, Au, Au, Au, ITEM_RECT,          42, 5,  0, 0x0,     0,  34, ""},
    {    0, 1040,  165,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3C0,  0,  35, "Nr."},
    {  165, 1040,  860,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3C0,  0,  36, "Bezeichnung"},
    {  860, 1040, 1080,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3C2,  0,  37, "Menge"},
    { 1080, 1040, 1300,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3C2,  0,  38, "Satz"},
    { 1300, 1040, 1550,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3C2,  0,  39, "Abzug"},
    { 1550, 1040, 1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     45, 0,  0, 0xF3C2,  0,  40, "Betrag"},
    {    0,    0,    0,    0, Au, Fu, Au, Su, ITEM_SETRECT,       47, NP, 0, 0x0,     0,  41, ""},
};

// Gives 41, the item numbers 1 to 41 above. Apart from the closing ITEM_SETRECT, the tops in that
// table are fixed positions, so nothing moves down by itself when a row is added. The five rows of
// the calculation basis start at 850 and follow every 33, up to 982, inside the frame from 845 to
// 1020. A sixth would start at 1015, only 5 above the frame's lower edge, so the frame and the
// heads at 1040 would have to move too. In texts with &F, the field names follow after \r in the
// order of the placeholders.
const WORD g_nPageHeader65253 = ItemCount(g_PageHeader65253);

// Stacks fixed blocks from top to bottom: gross pay, two boxes side by side for SV and LSt, net
// pay down to the amount paid out, the yearly figures, and the remarks beside the page number.
// Texts give only a top position, while frames and the remarks block give top and bottom, so
// moving a block means changing both edges of its frame and the top of each item in it. Rows in
// the two boxes are 35 apart from 2035 to 2175, with the totals at 2215; the yearly figures are 33
// apart from 2447 to 2612. Several frames stand well after their contents, near the end of the
// table.
const REPORTITEM g_PageFooter65253[] = {
    {    0, 1975, 1800,    0, Au, Au, Au, Su, ITEM_LINE,          42, 0,  0, 0x0,     0,  42, ""},
    {    0, 1985,  525,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     65, NP, 0, 0x3000,  0,  43, "Brutto:"},
    {  525, 1985,  805,   10, Au, Au, Au, Sl, ITEM_FIELD,         65, NP, 0, 0x3002,  0,  44, "Brutto"},
    {  815, 1985, 1245,   10, Au, Au, Au, Sl, ITEM_FIELD,         42, NP, 0, 0x3000,  0,  45, "BruttoATS"},
    {    0, 2035,  250,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     63, NP, 0, 0x3000,  0,  46, "SV"},
    {  250, 2035,  420,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  47, "lfd"},
    {  420, 2035,  595,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  48, "SZ"},
    {  595, 2035,  770,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  49, "frei"},
    {    0, 2070,  250,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  50, "BMGL"},
    {  250, 2070,  420,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  51, "BMGLSVLfd"},
    {  420, 2070,  595,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  52, "BMGLSVSZ"},
    {  595, 2070,  770,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  53, "FreiSV"},
    {    0, 2105,  250,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  54, "Betrag"},
    {  250, 2105,  420,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  55, "SVLfd"},
    {  420, 2105,  595,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  56, "SVSZ"},
    {    0, 2140,  250,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  57, "BMGL (Aufr.)"},
    {  250, 2140,  420,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  58, "AufrBMGLSVLfd"},
    {  420, 2140,  595,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  59, "AufrBMGLSVSZ"},
    {  595, 2140,  770,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  60, "AufrFreiSV"},
    {    0, 2175,  250,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  61, "Betrag (Aufr.)"},
    {  250, 2175,  420,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  62, "AufrSVLfd"},
    {  420, 2175,  595,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  63, "AufrSVSZ"},
    {    0, 2215,  595,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     65, NP, 0, 0x1000,  0,  64, "SV gesamt:"},
    {  540, 2215,  770,   10, Au, Au, Au, Sl, ITEM_FIELD,         65, NP, 0, 0x2,     0,  65, "SVGesamt"},
    {    0, 2030,  780, 2255, Au, Au, Au, Au, ITEM_RECT,          42, 5,  0, 0x0,     0,  66, ""},
    {  795, 2035, 1045,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     63, NP, 0, 0x3000,  0,  67, "LSt"},
    { 1045, 2035, 1220,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  68, "lfd"},
    { 1220, 2035, 1380,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  69, "SZ"},
    { 1380, 2035, 1590,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  70, "feste Sätze"},
    { 1590, 2035, 1785,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x2,     0,  71, "frei"},
    {  795, 2070, 1045,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  72, "BMGL"},
    { 1045, 2070, 1220,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  73, "BMGLLStLfd"},
    { 1220, 2070, 1380,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  74, "BMGLLStSZ"},
    { 1380, 2070, 1590,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  75, "BMGLLStFest"},
    { 1590, 2070, 1785,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  76, "FreiLSt"},
    {  795, 2105, 1045,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  77, "Betrag"},
    { 1045, 2105, 1220,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  78, "LStLfd"},
    { 1220, 2105, 1380,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  79, "LStSZ"},
    { 1380, 2105, 1590,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  80, "LStFest"},
    {  795, 2140, 1045,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  81, "BMGL (Aufr.)"},
    { 1045, 2140, 1220,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  82, "AufrBMGLLStLfd"},
    { 1220, 2140, 1380,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  83, "AufrBMGLLStSZ"},
    { 1380, 2140, 1590,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  84, "AufrBMGLLStFest"},
    { 1590, 2140, 1785,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  85, "AufrFreiLSt"},
    {  795, 2175, 1045,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x1000,  0,  86, "Betrag (Aufr.)"},
    { 1045, 2175, 1220,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  87, "AufrLStLfd"},
    { 1220, 2175, 1380,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  88, "AufrLStSZ"},
    { 1380, 2175, 1590,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x2,     0,  89, "AufrLStFest"},
    {  795, 2215, 1590,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     65, NP, 0, 0x1000,  0,  90, "LSt gesamt:"},
    { 1535, 2215, 1785,   10, Au, Au, Au, Sl, ITEM_FIELD,         65, NP, 0, 0x2,     0,  91, "LStGesamt"},
    {  795, 2030, 1800, 2255, Au, Au, Au, Au, ITEM_RECT,          42, 5,  0, 0x0,     0,  92, ""},
    {    0, 2275, 1800,    0, Au, Au, Au, Su, ITEM_LINE,          42, 0,  0, 0x0,     0,  93, ""},
    {    0, 2285,  525,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     65, NP, 0, 0x3000,  0,  94, "Netto:"},
    {  525, 2285,  805,   10, Au, Au, Au, Sl, ITEM_FIELD,         65, NP, 0, 0x3002,  0,  95, "RealNetto"},
    {  815, 2285, 1245,   10, Au, Au, Au, Sl, ITEM_FIELD,         42, NP, 0, 0x3000,  0,  96, "RealNettoATS"},
    {    0, 2320,  525,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     48, NP, 0, 0x3000,  0,  97, "Sonstige Abzüge:"},
    {  525, 2320,  805,   10, Au, Au, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0,  98, "SonstAbzuege"},
    {    0, 2355,  525,   10, Au, Au, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3000,  0,  99, "CentausgleichText"},
    {  525, 2355,  805,   10, Au, Au, Au, Sl, ITEM_FIELD,         48, NP, 0, 0x3002,  0, 100, "Centausgleich"},
    {  525, 2393,  805,    0, Au, Au, Au, Su, ITEM_LINE,          42, 0,  0, 0x0,     0, 101, ""},
    {    0, 2397,  525,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     61, NP, 0, 0x3000,  0, 102, "Auszahlungsbetrag:"},
    {  525, 2397,  805,   10, Au, Au, Au, Sl, ITEM_FIELD,         62, NP, 0, 0x3002,  0, 103, "Netto"},
    {  815, 2397, 1245,   10, Au, Au, Au, Sl, ITEM_FIELD,         42, NP, 0, 0x3000,  0, 104, "NettoATS"},
    {    0, 2440, 1800,    0, Au, Au, Au, Su, ITEM_LINE,          42, 0,  0, 0x0,     0, 105, ""},
    {    0, 2447,  555,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 106, "aktuelles Jahressechstel (J/6):"},
    {  555, 2447,  830,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 107, "J6"},
    {    0, 2480,  555,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 108, "berücksichtigter FB § 67/1:"},
    {  555, 2480,  830,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 109, "FB67_1"},
    {    0, 2513,  555,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 110, "J/6 - noch frei:"},
    {  555, 2513,  830,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 111, "J6Frei"},
    {    0, 2546,  555,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 112, "ber. FB § 68/1 / § 68/2:"},
    {  555, 2546,  830,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3002,  0, 113, "&F / &F\rFB68_1\rFB68_2"},
    {    0, 2579,  555,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 114, "J/6 - Überschreitung:"},
    {  555, 2579,  830,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 115, "J6Ueber"},
    {    0, 2612,  555,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 116, "FB-Überschreitung § 68/1:"},
    {  555, 2612,  830,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 117, "FB68_1Ueber"},
    {  885, 2447, 1480,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 118, "verbrauchte SV-BGL f. SZ:"},
    { 1480, 2447, 1800,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 119, "BGLSVSZ"},
    {  885, 2480, 1480,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 120, "Überstundenanzahl § 68/2:"},
    { 1480, 2480, 1800,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 121, "Ueberstunden"},
    {  885, 2513, 1480,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 122, "berücksichtigte SV- / LSt-Tage:"},
    { 1480, 2513, 1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3002,  0, 123, "&F / &F\rSVTage\rLStTage"},
    {  885, 2546, 1480,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 124, "Urlaub / Krankenstand:"},
    { 1480, 2546, 1800,   10, Au, Au, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 125, "UrlaubKrankenstandRep"},
    {  885, 2579, 1480,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     44, NP, 0, 0x3000,  0, 126, "BMGL-BV / BV:"},
    { 1480, 2579, 1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     47, NP, 0, 0x3002,  0, 127, "&F / &F\rBMGLMV\rMV"},
    {    0, 2650, 1800,    0, Au, Au, Au, Su, ITEM_LINE,          42, 5,  0, 0x0,     0, 128, ""},
    {    0, 2657, 1370, 2770, Au, Au, Au, Au, ITEM_CONSTTEXTBLOCK, 42, NP, 0, 0x43000, 0, 129, "&F, &F, &F, &F, &F, &F\rBemerkung\rUrlaubText\rKostenText\rBankText\rEinbehalteneSVText\rFamilienbonusPlusText"},
    { 1385, 2735, 1800,   10, Au, Au, Au, Sl, ITEM_CONSTTEXT,     42, NP, 0, 0x3002,  0, 130, "Seite: &G"},
    {    0, 2280, 1245, 2439, Au, Au, Au, Au, ITEM_RECT,          42, 5,  0, 0x0,     0, 131, ""},
    {    0, 2441, 1800, 2646, Au, Au, Au, Au, ITEM_RECT,          42, 5,  0, 0x0,     0, 132, ""},
    { 1385, 2730, 1800,    0, Au, Au, Au, Su, ITEM_LINE,          42, 5,  0, 0x0,     0, 133, ""},
    {    0, 1970,    0,    0, Au, Au, Au, Su, ITEM_SETRECT,       42, NP, 0, 0x0,     0, 134, ""},
};

// Gives 93, the item numbers 42 to 134. The last of them, the ITEM_SETRECT at 1970, sets the upper
// limit of the footer and lies 5 above its first ruled line at 1975. It does not follow the other
// items: if a block is added on top and the line goes up to 1900, the 1970 has to go up as well,
// or the wage-type lines could run into the new block. The remarks text joins six fields with
// fixed commas, so its six &F and the six names after them must be added or removed in pairs.
const WORD g_nPageFooter65253 = ItemCount(g_PageFooter65253);

namespace {

// One band per wage-type line.
const REPORTITEM kDetail[] = {
    {    0,    0,  165,   10, Au, Nu, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0, 135, "LohnartNr"},
    {  165,    0,  860,   10, Au, Nu, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3000,  0, 136, "Bezeichnung"},
    {  860,    0, 1080,   10, Au, Nu, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 137, "Menge"},
    { 1080,    0, 1300,   10, Au, Nu, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 138, "Satz"},
    { 1300,    0, 1550,   10, Au, Nu, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 139, "Abzug"},
    { 1550,    0, 1800,   10, Au, Nu, Au, Sl, ITEM_FIELD,         47, NP, 0, 0x3002,  0, 140, "Betrag"},
};

}  // namespace

// Holds only the detail band, because the header and the footer of the page are handed over as
// tables of their own with their own counts. The column heads are therefore not in a
// SECTION_DETAILTOP entry as in the list layouts, but at the end of the page header table. Heads
// and lines meet only through equal numbers: both use the edges 0, 165, 860, 1080, 1300, 1550 and
// 1800. To widen "Bezeichnung" to 900, for example, change 860 in four places: its right edge and
// the left edge of "Menge", in the header items 36 and 37 and in the detail items 136 and 137.
const REPORTSECTION g_Sections65253[] = {
    {SECTION_DETAIL, kDetail, ItemCount(kDetail)},
};

// Gives 1 and grows by itself when a section is added. Like the other two counts it is worked out
// here, where the array and its bound are known. A const at namespace scope is private to its file
// unless an earlier declaration says extern, so such a declaration must come before this line if
// other files are to link to it. The same holds for the tables themselves. The item numbers run on
// through the three tables, with 135 to 140 in the detail band, so an item inserted in the header
// shifts the numbers of all that follow if the sequence is to stay unbroken.
const WORD g_nSections65253 = ItemCount(g_Sections65253);
