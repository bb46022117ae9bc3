// Layout 65366 "Mindestangaben-Anmeldung": the registration with the
// minimum data before work starts (until 2018), two copies on a landscape
// sheet (one page a period): the person, the entry date and the place of
// work, the employer and the tax adviser, and the notes on the complete
// registration that follows; also used for the cancellation (65365). The
// title is the form's "StornoText" ("Mindestangaben-", "Storno-Mindest-
// angaben-") followed by "Anmeldung".
#include "reports/data/ReportTables.h"

using namespace rc;
using rctab::NP;

namespace {

// left, top, right, bottom, their modes, type, font, pen, reserved, style, colour, number, text
const REPORTITEM kDetailTop_65366[] = {
    {    0,    72,   880,   102, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,   1, "zur Sozialversicherung durch den Dienstgeber vor Arbeitsantritt"},
    {  900,     0,  1300,    80, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,   2, ""},
    {  906,     1,  1296,    27, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,   3, "Beitragskontonummer"},
    {    0,   110,  1300,   180, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,   4, ""},
    {    6,   111,  1296,   137, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,   5, "An den Krankenversicherungsträger"},
    {    0,   192,  1300,   230, Au, Au, Au, Au, ITEM_SETRECT,        26, NP, 0, 0x200,   0,   6, ""},
    {    8,   192,  1300,   230, Au, Au, Au, Au, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0,   7, "Angaben zur versicherten Person"},
    {    0,   230,   700,   300, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,   8, ""},
    {    6,   231,   696,   257, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,   9, "Familienname"},
    {  700,   230,  1000,   300, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  10, ""},
    {  706,   231,   996,   257, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  11, "Geschlecht"},
    { 1000,   230,  1300,   300, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  12, ""},
    { 1006,   231,  1296,   257, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  13, "Versicherungsnummer"},
    {    0,   300,   700,   370, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  14, ""},
    {    6,   301,   696,   327, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  15, "Vorname"},
    {  700,   300,  1000,   370, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  16, ""},
    {  706,   301,   996,   327, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  17, "Geburtsdatum"},
    { 1000,   300,  1300,   370, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  18, ""},
    { 1006,   301,  1296,   327, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  19, "Beschäftigt ab"},
    {    0,   370,  1300,   440, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  20, ""},
    {    6,   371,  1296,   397, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  21, "Beschäftigungsort (Postleitzahl, Ort)"},
    {    0,   450,  1300,   482, Au, Au, Au, Au, ITEM_CONSTTEXT,      23, NP, 0, 0x0,     0,  22, "Die vollständige Anmeldung ist binnen sieben Tagen ab Beginn der Pflichtversicherung nachzureichen."},
    {    0,   497,  1300,   535, Au, Au, Au, Au, ITEM_SETRECT,        26, NP, 0, 0x200,   0,  23, ""},
    {    8,   497,  1300,   535, Au, Au, Au, Au, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0,  24, "Dienstgeber"},
    {    0,   535,   800,   605, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  25, ""},
    {    6,   536,   796,   562, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  26, "Name"},
    {  800,   535,  1300,   605, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  27, ""},
    {  806,   536,  1296,   562, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  28, "Betriebsart"},
    {    0,   605,   800,   675, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  29, ""},
    {    6,   606,   796,   632, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  30, "Anschrift"},
    {  800,   605,  1300,   675, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  31, ""},
    {  806,   606,  1296,   632, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  32, "Telefon"},
    {    0,   675,  1300,   745, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  33, ""},
    {    6,   676,  1296,   702, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  34, "E-Mail"},
    {    0,   755,  1300,   787, Au, Au, Au, Au, ITEM_CONSTTEXT,      30, NP, 0, 0x0,     0,  35, "Steuerberater oder Lohnverrechner (falls die Meldung von diesem erstattet wird)"},
    {    0,   787,   500,   857, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  36, ""},
    {    6,   788,   496,   814, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  37, "Name"},
    {  500,   787,  1300,   857, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  38, ""},
    {  506,   788,  1296,   814, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  39, "Anschrift"},
    {    0,   857,   400,   927, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  40, ""},
    {    6,   858,   396,   884, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  41, "Telefon"},
    {  400,   857,   800,   927, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  42, ""},
    {  406,   858,   796,   884, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  43, "E-Mail"},
    {  800,   857,  1300,   927, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  44, ""},
    {  810,   902,  1290,   902, Au, Au, Au, Au, ITEM_LINE,           26, 0,  0, 0x0,     0,  45, ""},
    {  806,   902,  1296,   927, Au, Au, Au, Au, ITEM_CONSTTEXT,      15, NP, 0, 0x0,     0,  46, "Unterschrift und Stempel des Dienstgebers"},
    {    0,   947,  1300,   979, Au, Au, Au, Au, ITEM_CONSTTEXT,      24, NP, 0, 0x0,     0,  47, "Die Mindestangaben-Anmeldung ist vor Arbeitsantritt zu erstatten."},
    {    0,   994,  1300,  1032, Au, Au, Au, Au, ITEM_SETRECT,        26, NP, 0, 0x200,   0,  48, ""},
    {    8,   994,  1300,  1032, Au, Au, Au, Au, ITEM_CONSTTEXT,       8, NP, 0, 0x0,     0,  49, "Hinweise"},
    {    0,  1037,  1300,  1069, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  50, "Die Mindestangaben-Anmeldung meldet vor dem Arbeitsantritt nur die Angaben, die der Dienstgeber dann schon kennt:"},
    {    0,  1069,  1300,  1101, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  51, "- den Dienstgeber mit seiner Beitragskontonummer,"},
    {    0,  1101,  1300,  1133, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  52, "- Namen, Versicherungsnummer (oder Geburtsdatum) und Geschlecht der versicherten Person,"},
    {    0,  1133,  1300,  1165, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  53, "- den Tag des Beschäftigungsbeginns und den Beschäftigungsort."},
    {    0,  1165,  1300,  1197, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  54, "Alle übrigen Angaben folgen mit der vollständigen Anmeldung binnen sieben Tagen ab Beginn"},
    {    0,  1197,  1300,  1229, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  55, "der Pflichtversicherung; mit ihr ist die Anmeldung abgeschlossen."},
    {    0,  1229,  1300,  1261, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  56, "Wird die Beschäftigung nicht angetreten, ist die Mindestangaben-Anmeldung zu stornieren."},
    {    0,  1261,  1300,  1293, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  57, "Ohne Versicherungsnummer werden das Geburtsdatum und das Geschlecht zur Zuordnung verwendet."},
    {    0,  1293,  1300,  1325, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  58, "Eine Mindestangaben-Anmeldung ist für Beschäftigungen bis zum Jahr 2018 vorgesehen."},
    {    0,  1325,  1300,  1357, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  59, "Die Angaben dieser Meldung sind mit der vollständigen Anmeldung noch einmal zu melden."},
    {    0,  1357,  1300,  1389, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  60, "Meldungen an den Krankenversicherungsträger werden elektronisch über ELDA erstattet."},
    {    0,  1389,  1300,  1421, Au, Au, Au, Au, ITEM_CONSTTEXT,      11, NP, 0, 0x0,     0,  61, "Bitte bewahren Sie eine Kopie dieser Meldung bei den Lohnunterlagen auf."},
    {    0,  1441,   420,  1561, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  62, ""},
    {    6,  1442,   414,  1468, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  63, "Ort, Datum"},
    {  440,  1441,   860,  1561, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  64, ""},
    {  446,  1442,   854,  1468, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  65, "Eingangsvermerk des Versicherungsträgers"},
    {  880,  1441,  1300,  1561, Au, Au, Au, Au, ITEM_RECT,           26, 0,  0, 0x0,     0,  66, ""},
    {  886,  1442,  1294,  1468, Au, Au, Au, Au, ITEM_CONSTTEXT,      26, NP, 0, 0x0,     0,  67, "Bearbeitungsvermerk"},
    {    0,  1571,  1300,  1571, Au, Au, Au, Au, ITEM_LINE,           26, 0,  0, 0x0,     0,  68, ""},
    {    0,  1573,  1300,  1573, Au, Au, Au, Au, ITEM_LINE,           26, 0,  0, 0x0,     0,  69, ""},
};

// Holds the values written into the boxes that kDetailTop_65366 draws, in the same coordinates.
// Each value inside a box starts 8 right of its left edge and 41 above its bottom, and ends 6 and
// 1 short of the right and bottom edges. For the box 0, 230, 700, 300 that gives 8, 259, 694, 299,
// just below the caption ending at 257. Moving or resizing a box therefore means changing its
// value here too. In the composite texts the field names after each \r fill the &F marks in order,
// so marks and names must agree in number.
const REPORTITEM kDetail_65366[] = {
    {    0,     0,   880,    70, Au, Au, Au, Au, ITEM_CONSTTEXT,       7, NP, 0, 0x0,     0,  70, "&FAnmeldung\rStornoText"},
    {  908,    39,  1294,    79, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  71, "DGKontoNr"},
    {    8,   139,  1294,   179, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  72, "KassaBezeichnung"},
    {    8,   259,   694,   299, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  73, "Nachname"},
    {  708,   259,   994,   299, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  74, "GeschlechtText"},
    { 1008,   259,  1294,   299, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  75, "&F &F\rSVNrRep4\rSVNrGeburtsdatumRep8_10"},
    {    8,   329,   694,   369, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  76, "Vorname"},
    {  708,   329,   994,   369, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  77, "Geburtsdatum"},
    { 1008,   329,  1294,   369, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  78, "Eintritt"},
    {    8,   399,  1294,   439, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  79, "&F &F\rBetriebPLZ\rBetriebOrt"},
    {    8,   564,   794,   604, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  80, "FirmaBezeichnung"},
    {  808,   564,  1294,   604, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  81, "Betriebsart"},
    {    8,   634,   794,   674, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  82, "&F &F, &F\rFirmaPLZ\rFirmaOrt\rFirmaStrasse"},
    {  808,   634,  1294,   674, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  83, "FirmaTelefon"},
    {    8,   704,  1294,   744, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  84, "FirmaMail"},
    {    8,   816,   494,   856, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  85, "BeraterBezeichnung"},
    {  508,   816,  1294,   856, Au, Au, Au, Au, ITEM_CONSTTEXT,      14, NP, 0, 0x0,     0,  86, "&F &F, &F\rBeraterPLZ\rBeraterOrt\rBeraterStrasse"},
    {    8,   886,   394,   926, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  87, "BeraterTelefon"},
    {  408,   886,   794,   926, Au, Au, Au, Au, ITEM_FIELD,          14, NP, 0, 0x0,     0,  88, "BeraterMail"},
    {    0,   225,  1300,   225, Au, Au, Au, Au, ITEM_LINE,           14, 0,  0, 0x0,     0,  89, ""},
};

}  // namespace

// Splits the form into fixed content and data: the first table has captions, frames, lines and
// notes without a field reference, the second has the items that ask for fields. The values land
// in their boxes only if both sections are laid out from the same origin; "Eintritt" at 1008, 329,
// for example, belongs to the box at 1000, 300. Item numbers run on across the sections, 1 to 69
// and then 70 to 89, so a new item needs a number that is free in both. The coordinates describe
// one copy, 1300 wide, and hold nothing for the second copy on the sheet.
const REPORTSECTION g_Sections65366[] = {
    {SECTION_DETAILTOP, kDetailTop_65366, ItemCount(kDetailTop_65366)},
    {SECTION_DETAIL,    kDetail_65366,    ItemCount(kDetail_65366)},
};

// Comes to 2, one for the fixed form and one for the values. Because it is computed from the
// array, removing or adding a section changes both together; a number typed in by hand could make
// a reader of the table run past its end or miss the values. The item counts inside the entries
// are computed in the same way, so a new caption or field needs no count adjusted.
const WORD g_nSections65366 = ItemCount(g_Sections65366);
