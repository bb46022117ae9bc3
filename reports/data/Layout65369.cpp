// Layout 65369 "Kommunalsteuer - Erklärung": the annual municipal-tax
// declaration form KommSt 1 with its continuation sheets KommSt 1a.
//
// The first sheet (the detail start; the page header is left out on page 1)
// carries the municipality the declaration goes to, the employer with its
// tax number, the tax adviser, the number of continuation sheets and a
// ruled table of eight municipalities: the seat municipality in the first
// line, the others from 1520 down, each with its code, postcode, name, the
// year's base after the allowance, the rate and the tax; below the table
// the sheet's sum (with continuation sheets the sum carried over), then the
// place for date and signature. Every later page is a continuation sheet
// (the page header): the employer again, the base and tax carried from the
// sheet before, a ruled table of 21 municipalities and at its foot the
// running sum, on the last sheet the grand total.
//
// The rows are placed by the field provider: its first municipality-code
// request ends the first sheet's list above its sums (2151), its second
// starts the table at 1520, and the first request on a continuation sheet
// ends the lists above the sums at the foot (2471). The sheet sums are
// asked in page order: each request of "LfdSummeBMGL" advances to the next
// sheet, while "Uebertrag" and "LfdSummeKommSt" read the sheet reached, so
// the continuation header asks the carried sums before the running ones.
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// Column edges of the municipality tables: code, postcode, name, base, rate, tax.
// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailStart_65369[] = {
    // The form's head.
    {    0,    0, 1350,   80, Au, Au, Au, Au, ITEM_CONSTTEXT,      74, NP, 0, 0x0,     0,   1, "Kommunalsteuererklärung"},
    {    0,   90, 1350,  150, Au, Au, Au, Au, ITEM_CONSTTEXT,      70, NP, 0, 0x0,     0,   2, "für das Kalenderjahr &F\rJahrText"},
    { 1420,    0, 1800,  100, Au, Au, Au, Au, ITEM_CONSTTEXT,      25, 1,  0, 0xF5,    0,   3, "KommSt 1"},
    {    0,  165, 1800,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,   4, "Bemessungsgrundlagen und Kommunalsteuer aller Gemeinden, in denen das Unternehmen im Kalenderjahr eine Betriebsstätte hatte"},
    {    0,  225, 1800,  225, Au, Au, Au, Au, ITEM_LINE,           11, 1,  0, 0x0,     0,   5, ""},
    // The municipality the declaration goes to.
    {    0,  240,  860,  290, Au, Au, Au, Au, ITEM_SETRECT,         9, NP, 0, 0x200,   0,   6, ""},
    {    0,  240,  860,  290, Au, Au, Au, Au, ITEM_CONSTTEXT,       9, NP, 0, 0x1004,  0,   7, "An die Gemeinde"},
    {    0,  240,  860,  560, Au, Au, Au, Au, ITEM_RECT,            9, 0,  0, 0x0,     0,   8, ""},
    {    0,  300,  860,  355, Au, Au, Au, Au, ITEM_FIELD,          70, NP, 0, 0x1000,  0,   9, "GemeindeBetriebsstaette"},
    {    0,  360,  860,  415, Au, Au, Au, Au, ITEM_FIELD,          10, NP, 0, 0x1000,  0,  10, "StrasseBetriebsstaette"},
    {    0,  420,  860,  475, Au, Au, Au, Au, ITEM_CONSTTEXT,      10, NP, 0, 0x1000,  0,  11, "&F &F\rPLZBetriebsstaette\rOrtBetriebsstaette"},
    {    0,  505,  860,  550, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x1000,  0,  12, "(Gemeinde der Geschäftsleitung)"},
    // The employer.
    {  940,  240, 1800,  290, Au, Au, Au, Au, ITEM_SETRECT,         9, NP, 0, 0x200,   0,  13, ""},
    {  940,  240, 1800,  290, Au, Au, Au, Au, ITEM_CONSTTEXT,       9, NP, 0, 0x1004,  0,  14, "Unternehmen (Dienstgeber)"},
    {  940,  240, 1800,  560, Au, Au, Au, Au, ITEM_RECT,            9, 0,  0, 0x0,     0,  15, ""},
    {  940,  300, 1800,  350, Au, Au, Au, Au, ITEM_FIELD,           8, NP, 0, 0x1000,  0,  16, "FirmaBezeichnung"},
    {  940,  355, 1800,  405, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x1000,  0,  17, "FirmaStrasse"},
    {  940,  410, 1800,  460, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x1000,  0,  18, "&F &F\rFirmaPLZ\rFirmaOrt"},
    {  940,  500, 1370,  550, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x1000,  0,  19, "Finanzamtsnummer: &F\rFANr"},
    { 1370,  500, 1800,  550, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x1000,  0,  20, "Steuernummer: &F\rFASteuerNr"},
    // The tax adviser.
    {    0,  590,  860,  640, Au, Au, Au, Au, ITEM_SETRECT,         9, NP, 0, 0x200,   0,  21, ""},
    {    0,  590,  860,  640, Au, Au, Au, Au, ITEM_CONSTTEXT,       9, NP, 0, 0x1004,  0,  22, "Vertreter (Steuerberatung)"},
    {    0,  590,  860,  860, Au, Au, Au, Au, ITEM_RECT,            9, 0,  0, 0x0,     0,  23, ""},
    {    0,  650,  860,  700, Au, Au, Au, Au, ITEM_FIELD,           8, NP, 0, 0x1000,  0,  24, "BeraterBezeichnung"},
    {    0,  705,  860,  755, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x1000,  0,  25, "BeraterStrasse"},
    {    0,  760,  860,  810, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x1000,  0,  26, "&F &F\rBeraterPLZ\rBeraterOrt"},
    {    0,  810,  860,  855, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x1000,  0,  27, "Telefon: &F\rBeraterTelefon"},
    // The declaration's particulars.
    {  940,  590, 1800,  640, Au, Au, Au, Au, ITEM_SETRECT,         9, NP, 0, 0x200,   0,  28, ""},
    {  940,  590, 1800,  640, Au, Au, Au, Au, ITEM_CONSTTEXT,       9, NP, 0, 0x1004,  0,  29, "Angaben zur Erklärung"},
    {  940,  590, 1800,  860, Au, Au, Au, Au, ITEM_RECT,            9, 0,  0, 0x0,     0,  30, ""},
    {  940,  650, 1600,  700, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x1000,  0,  31, "Kalenderjahr"},
    { 1600,  650, 1800,  700, Au, Au, Au, Au, ITEM_FIELD,           8, NP, 0, 0x2002,  0,  32, "JahrText"},
    {  940,  705, 1600,  755, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x1000,  0,  33, "Anzahl der Beilagen KommSt 1a"},
    { 1600,  705, 1800,  755, Au, Au, Au, Au, ITEM_FIELD,           8, NP, 0, 0x2002,  0,  34, "AnzahlBeilagen"},
    {  940,  760, 1800,  810, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x1000,  0,  35, "Erstellt am &d"},
    // Notes.
    {    0,  890, 1800,  940, Au, Au, Au, Au, ITEM_CONSTTEXT,       9, NP, 0, 0x0,     0,  36, "Hinweise"},
    {    0,  945, 1800, 1035, Au, Au, Au, Au, ITEM_CONSTTEXTBLOCK, 11, NP, 0, 0x0,     0,  37, "Anzuführen ist jede Gemeinde, in der das Unternehmen im Kalenderjahr eine Betriebsstätte hatte, mit der Summe der Bemessungsgrundlagen des Jahres nach Abzug des Freibetrags für Kleinunternehmen, dem Steuersatz der Gemeinde und der Kommunalsteuer. Die Gemeinde der Geschäftsleitung steht an erster Stelle."},
    {    0, 1045, 1800, 1135, Au, Au, Au, Au, ITEM_CONSTTEXTBLOCK, 11, NP, 0, 0x0,     0,  38, "Reichen die Zeilen dieses Blattes nicht aus, sind die weiteren Gemeinden auf den Beilagen KommSt 1a angeführt; die Summe dieses Blattes wird dort als Übertrag weitergeführt, die Gesamtsumme aller Gemeinden steht am Fuß der letzten Beilage."},
    {    0, 1145, 1800, 1235, Au, Au, Au, Au, ITEM_CONSTTEXTBLOCK, 11, NP, 0, 0x40000, 0,  39, "Der Steuersatz steht beim Gesamtbetrag, wenn alle Gemeinden den allgemeinen Satz anwenden; sonst trägt jede Zeile den Satz ihrer Gemeinde."},
    // The table of the first sheet: its head, eight ruled lines, its sum.
    {    0, 1260, 1800, 1320, Au, Au, Au, Au, ITEM_CONSTTEXT,      64, NP, 0, 0x0,     0,  40, "Bemessungsgrundlagen und Kommunalsteuer je Gemeinde"},
    {    0, 1330, 1800, 2170, Au, Au, Au, Au, ITEM_RECT,           30, 1,  0, 0x0,     0,  41, ""},
    {    0, 1330,  190, 1440, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x73F1,  0,  42, "Gemeinde-"},
    {    0, 1390,  190, 1435, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, NP, 0, 0x1,     0,  43, "kennziffer"},
    {  190, 1330,  330, 1440, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x33F5,  0,  44, "PLZ"},
    {  330, 1330,  900, 1440, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x33F5,  0,  45, "Gemeinde"},
    {  900, 1330, 1290, 1440, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x73F1,  0,  46, "Bemessungs-"},
    {  900, 1390, 1290, 1435, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, NP, 0, 0x1,     0,  47, "grundlage (Euro)"},
    { 1290, 1330, 1450, 1440, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x73F1,  0,  48, "Steuer-"},
    { 1290, 1390, 1450, 1435, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, NP, 0, 0x1,     0,  49, "satz"},
    { 1450, 1330, 1800, 1440, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x73F1,  0,  50, "Kommunal-"},
    { 1450, 1390, 1800, 1435, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, NP, 0, 0x1,     0,  51, "steuer (Euro)"},
    {    0, 1440, 1800, 1440, Au, Au, Au, Au, ITEM_LINE,           30, 1,  0, 0x0,     0,  52, ""},
    {  190, 1440,  190, 2080, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0,  53, ""},
    {  330, 1440,  330, 2080, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0,  54, ""},
    {  900, 1440,  900, 2080, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0,  55, ""},
    { 1290, 1440, 1290, 2080, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0,  56, ""},
    { 1450, 1440, 1450, 2080, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0,  57, ""},
    {    0, 1520, 1800, 1520, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0,  58, ""},
    {    0, 1600, 1800, 1600, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0,  59, ""},
    {    0, 1680, 1800, 1680, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0,  60, ""},
    {    0, 1760, 1800, 1760, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0,  61, ""},
    {    0, 1840, 1800, 1840, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0,  62, ""},
    {    0, 1920, 1800, 1920, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0,  63, ""},
    {    0, 2000, 1800, 2000, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0,  64, ""},
    {    0, 2080, 1800, 2080, Au, Au, Au, Au, ITEM_LINE,           30, 1,  0, 0x0,     0,  65, ""},
    {    0, 2080,  900, 2170, Au, Au, Au, Au, ITEM_CONSTTEXT,       8, 0,  0, 0x3234,  0,  66, "Summe Blatt 1 (mit Beilagen: Übertrag)"},
    {  900, 2080, 1290, 2170, Au, Au, Au, Au, ITEM_FIELD,           8, 0,  0, 0x3236,  0,  67, "LfdSummeBMGL"},
    { 1290, 2080, 1450, 2170, Au, Au, Au, Au, ITEM_FIELD,           8, 0,  0, 0x3235,  0,  68, "SteuersatzGesamt"},
    { 1450, 2080, 1800, 2170, Au, Au, Au, Au, ITEM_FIELD,           8, 0,  0, 0x3236,  0,  69, "LfdSummeKommSt"},
    // Date and signature, the municipality's own notes.
    {    0, 2230, 1800, 2320, Au, Au, Au, Au, ITEM_CONSTTEXTBLOCK, 11, NP, 0, 0x40000, 0,  70, "Ich versichere, dass die Angaben in dieser Erklärung und ihren Beilagen nach bestem Wissen und Gewissen richtig und vollständig sind."},
    {    0, 2470,  700, 2470, Au, Au, Au, Au, ITEM_LINE,           11, 0,  0, 0x0,     0,  71, ""},
    {  900, 2470, 1800, 2470, Au, Au, Au, Au, ITEM_LINE,           11, 0,  0, 0x0,     0,  72, ""},
    {    0, 2480,  700, 2530, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  73, "Ort, Datum"},
    {  900, 2480, 1800, 2530, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  74, "Unterschrift bzw. firmenmäßige Zeichnung"},
    { 1100, 2580, 1800, 2720, Au, Au, Au, Au, ITEM_RECT,           11, 0,  0, 0x0,     0,  75, ""},
    { 1100, 2580, 1800, 2630, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x1000,  0,  76, "Vermerke der Gemeinde"},
    {    0, 2580, 1000, 2630, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  77, "&N &F\rJahrText"},
    {    0, 2635, 1000, 2680, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  78, "&F\rFirmaBezeichnung"},
    {    0, 2690, 1000, 2735, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  79, "Blatt &P"},
    {    0, 2170, 1800, 2170, Au, Au, Au, Au, ITEM_LINE,           11, 1,  0, 0x0,     0,  80, ""},
    // The first row (the seat municipality) goes right under the column heads.
    {    0, 1440,    0, 1440, Au, Au, Au, Au, ITEM_SETRECT,        14, NP, 0, 0x0,     0,  81, ""},
};

// One municipality: an 80-unit line of the ruled table.
const REPORTITEM kDetail_65369[] = {
    {    0,    0,  190,   80, Au, Fu, Au, Su, ITEM_FIELD,          14, 0,  0, 0x30B5,  0,  82, "GemeindeKennziffer"},
    {  190,    0,  330,   80, Au, Nu, Au, Su, ITEM_FIELD,          14, 0,  0, 0x30B5,  0,  83, "GemeindePLZ"},
    {  330,    0,  900,   80, Au, Nu, Au, Su, ITEM_FIELD,          14, 0,  0, 0x30B4,  0,  84, "GemeindeBezeichnung"},
    {  900,    0, 1290,   80, Au, Nu, Au, Su, ITEM_FIELD,          14, 0,  0, 0x30B6,  0,  85, "BMGLJahr"},
    { 1290,    0, 1450,   80, Au, Nu, Au, Su, ITEM_FIELD,          14, 0,  0, 0x30B5,  0,  86, "Steuersatz"},
    { 1450,    0, 1800,   80, Au, Nu, Au, Su, ITEM_FIELD,          14, 0,  0, 0x30B6,  0,  87, "KommStJahr"},
    {    0,    0,    0,    0, Au, Fu, Au, Su, ITEM_SETRECT,        14, NP, 0, 0x0,     0,  88, ""},
};

}  // namespace

// The continuation sheet KommSt 1a, on every page after the first. Its last
// item leaves the current rectangle at the foot of the carried sums, where
// the sheet's first municipality goes.
const REPORTITEM g_PageHeader65369[] = {
    {    0,    0, 1350,   80, Au, Au, Au, Au, ITEM_CONSTTEXT,      74, NP, 0, 0x0,     0, 101, "Kommunalsteuererklärung - Beilage"},
    {    0,   90, 1350,  150, Au, Au, Au, Au, ITEM_CONSTTEXT,      70, NP, 0, 0x0,     0, 102, "für das Kalenderjahr &F\rJahrText"},
    { 1420,    0, 1800,  100, Au, Au, Au, Au, ITEM_CONSTTEXT,      25, 1,  0, 0xF5,    0, 103, "KommSt 1a"},
    { 1420,  110, 1800,  150, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x2,     0, 104, "Blatt &P"},
    {    0,  165, 1800,  215, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0, 105, "Fortsetzung der Gemeinden der Erklärung KommSt 1 mit dem Übertrag des vorigen Blattes"},
    {    0,  225, 1800,  225, Au, Au, Au, Au, ITEM_LINE,           11, 1,  0, 0x0,     0, 106, ""},
    // The employer.
    {    0,  240, 1800,  290, Au, Au, Au, Au, ITEM_SETRECT,         9, NP, 0, 0x200,   0, 107, ""},
    {    0,  240, 1800,  290, Au, Au, Au, Au, ITEM_CONSTTEXT,       9, NP, 0, 0x1004,  0, 108, "Unternehmen (Dienstgeber)"},
    {    0,  240, 1800,  470, Au, Au, Au, Au, ITEM_RECT,            9, 0,  0, 0x0,     0, 109, ""},
    {    0,  300, 1100,  350, Au, Au, Au, Au, ITEM_FIELD,           8, NP, 0, 0x1000,  0, 110, "FirmaBezeichnung"},
    {    0,  355, 1100,  405, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x1000,  0, 111, "FirmaStrasse"},
    {    0,  410, 1100,  460, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x1000,  0, 112, "&F &F\rFirmaPLZ\rFirmaOrt"},
    { 1150,  300, 1800,  350, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 113, "Finanzamtsnummer: &F\rFANr"},
    { 1150,  355, 1800,  405, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 114, "Steuernummer: &F\rFASteuerNr"},
    { 1150,  410, 1800,  460, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0, 115, "Sitzgemeinde: &F\rGemeindeBetriebsstaette"},
    // The table: head, the carried sums, 21 ruled lines, the running sum.
    {    0,  490, 1800,  550, Au, Au, Au, Au, ITEM_CONSTTEXT,      64, NP, 0, 0x0,     0, 116, "Bemessungsgrundlagen und Kommunalsteuer je Gemeinde (Fortsetzung)"},
    {    0,  560, 1800, 2510, Au, Au, Au, Au, ITEM_RECT,           30, 1,  0, 0x0,     0, 117, ""},
    {    0,  560,  190,  670, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x73F1,  0, 118, "Gemeinde-"},
    {    0,  620,  190,  665, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, NP, 0, 0x1,     0, 119, "kennziffer"},
    {  190,  560,  330,  670, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x33F5,  0, 120, "PLZ"},
    {  330,  560,  900,  670, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x33F5,  0, 121, "Gemeinde"},
    {  900,  560, 1290,  670, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x73F1,  0, 122, "Bemessungs-"},
    {  900,  620, 1290,  665, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, NP, 0, 0x1,     0, 123, "grundlage (Euro)"},
    { 1290,  560, 1450,  670, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x73F1,  0, 124, "Steuer-"},
    { 1290,  620, 1450,  665, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, NP, 0, 0x1,     0, 125, "satz"},
    { 1450,  560, 1800,  670, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x73F1,  0, 126, "Kommunal-"},
    { 1450,  620, 1800,  665, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, NP, 0, 0x1,     0, 127, "steuer (Euro)"},
    {    0,  670,  900,  750, Au, Au, Au, Au, ITEM_CONSTTEXT,       8, 0,  0, 0x3134,  0, 128, "Übertrag vom vorigen Blatt"},
    {  900,  670, 1290,  750, Au, Au, Au, Au, ITEM_FIELD,           8, 0,  0, 0x3136,  0, 129, "Uebertrag"},
    { 1290,  670, 1450,  750, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, 0,  0, 0x3130,  0, 130, ""},
    { 1450,  670, 1800,  750, Au, Au, Au, Au, ITEM_FIELD,           8, 0,  0, 0x3136,  0, 131, "LfdSummeKommSt"},
    {  190,  750,  190, 2430, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 132, ""},
    {  330,  750,  330, 2430, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 133, ""},
    {  900,  750,  900, 2430, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 134, ""},
    { 1290,  750, 1290, 2430, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 135, ""},
    { 1450,  750, 1450, 2430, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 136, ""},
    {    0,  830, 1800,  830, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 137, ""},
    {    0,  910, 1800,  910, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 138, ""},
    {    0,  990, 1800,  990, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 139, ""},
    {    0, 1070, 1800, 1070, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 140, ""},
    {    0, 1150, 1800, 1150, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 141, ""},
    {    0, 1230, 1800, 1230, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 142, ""},
    {    0, 1310, 1800, 1310, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 143, ""},
    {    0, 1390, 1800, 1390, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 144, ""},
    {    0, 1470, 1800, 1470, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 145, ""},
    {    0, 1550, 1800, 1550, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 146, ""},
    {    0, 1630, 1800, 1630, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 147, ""},
    {    0, 1710, 1800, 1710, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 148, ""},
    {    0, 1790, 1800, 1790, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 149, ""},
    {    0, 1870, 1800, 1870, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 150, ""},
    {    0, 1950, 1800, 1950, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 151, ""},
    {    0, 2030, 1800, 2030, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 152, ""},
    {    0, 2110, 1800, 2110, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 153, ""},
    {    0, 2190, 1800, 2190, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 154, ""},
    {    0, 2270, 1800, 2270, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 155, ""},
    {    0, 2350, 1800, 2350, Au, Au, Au, Au, ITEM_LINE,           30, 0,  0, 0x0,     0, 156, ""},
    {    0, 2430, 1800, 2430, Au, Au, Au, Au, ITEM_LINE,           30, 1,  0, 0x0,     0, 157, ""},
    {    0, 2430,  900, 2510, Au, Au, Au, Au, ITEM_CONSTTEXT,       8, 0,  0, 0x3234,  0, 158, "Summe / Übertrag (zuletzt Gesamtsumme)"},
    {  900, 2430, 1290, 2510, Au, Au, Au, Au, ITEM_FIELD,           8, 0,  0, 0x3236,  0, 159, "LfdSummeBMGL"},
    { 1290, 2430, 1450, 2510, Au, Au, Au, Au, ITEM_FIELD,           8, 0,  0, 0x3235,  0, 160, "SteuersatzGesamt"},
    { 1450, 2430, 1800, 2510, Au, Au, Au, Au, ITEM_FIELD,           8, 0,  0, 0x3236,  0, 161, "LfdSummeKommSt"},
    {    0,  750, 1800,  750, Au, Au, Au, Au, ITEM_LINE,           30, 1,  0, 0x0,     0, 162, ""},
};

// Counts the 62 header items, which are kept apart from the section table and so need their own
// count. Their order matters: on sheet 2, items 129 and 131 read the sums of sheet 1, item 159
// advances to sheet 2, and item 161 then reads the new tax sum through the same field name as item
// 131. Item 162 has to stay last, since it sets where the rows begin. The ruled area from 750 to
// 2430 is 1680 high, 21 rows of 80; another row would also move the vertical lines, the frame, the
// foot sums and the provider's limit.
const WORD g_nPageHeader65369 = ItemCount(g_PageHeader65369);

// Pairs the first sheet with the repeating municipality row. The ruled area from 1440 to 2080
// holds 640 / 80 = 8 rows, so 30 municipalities take 8 on the first sheet, 21 on the next and 1 on
// a third, which makes two continuation sheets. Item 81 must remain the last of the start items,
// because it puts the current rectangle back to 1440 after the sums and the foot have been drawn.
// The row's column edges repeat those of both table heads, 190, 330, 900, 1290 and 1450, and its
// height of 80 matches their ruling, so these change together.
const REPORTSECTION g_Sections65369[] = {
    {SECTION_DETAILSTART, kDetailStart_65369, ItemCount(kDetailStart_65369)},
    {SECTION_DETAIL,      kDetail_65369,      ItemCount(kDetail_65369)},
};

// Comes to 2, the start and the detail; the page header is not included and is passed on through
// its own array and count. The provider places rows by counting requests for "GemeindeKennziffer",
// so that field should stay a single item at the head of the detail row: a second item asking for
// it would use up two requests for one municipality and shift the points at which the lists are
// ended and the table is started.
const WORD g_nSections65369 = ItemCount(g_Sections65369);
