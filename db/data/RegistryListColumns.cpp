// Record-list columns per descriptor: caption, width in pixels at 96 dpi (65535: caption width + 15), alignment (0 left, 1 centred, 2 right).
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Supplies constant data only: one array of caption, width and alignment rows per descriptor, with
// the descriptor's number as the suffix of the array name. Row order is column order, so moving a
// row moves a column. No array has a terminator row, so the column count has to come from the
// array's size. Widths are for 96 dpi, so 400 corresponds to 600 pixels at 144 dpi; each row has a
// fixed width and none uses the 65535 setting. Several arrays hold identical rows but are separate
// objects, so an edit to one leaves its twins as they were.
const CDBListColumn g_ListColumns167[] = {
    {"Element",        125, 0},
    {"Wert vorhanden", 140, 0},
    {"Wert empfohlen", 140, 0},
    {"Status",         57,  0},
    {"Pfad",           400, 0},
};

// Right alignment and the shared width of 74 let the digits of the three value columns line up.
// With the text column the list takes 221 + 3 * 74 = 443 pixels.
const CDBListColumn g_ListColumns253[] = {
    {"Bezeichnung", 221, 0},
    {"Wert alt",    74,  2},
    {"Wert neu",    74,  2},
    {"Differenz",   74,  2},
};

// Equal to g_ListColumns253 row for row, yet a separate array: a caption or width meant for both
// lists has to be changed in both.
const CDBListColumn g_ListColumns254[] = {
    {"Bezeichnung", 221, 0},
    {"Wert alt",    74,  2},
    {"Wert neu",    74,  2},
    {"Differenz",   74,  2},
};

const CDBListColumn g_ListColumns266[] = {
    {"Bezeichnung",   195, 0},
    {"SV-Gruppe alt", 85,  2},
    {"SV-Gruppe neu", 85,  2},
};

const CDBListColumn g_ListColumns400[] = {
    {"Nr",          50,  0},
    {"Bezeichnung", 350, 0},
};

// A one-column list is still an array, so code that loops over the array's size needs no special
// case for it.
const CDBListColumn g_ListColumns411[] = {
    {"Nr", 100, 0},
};

// Alignment 2 covers the date and the rank as well as the amounts, so it can't be read as a mark
// of a money column. The total is 47 + 73 + 120 + 85 + 100 + 85 + 131 = 641 pixels.
const CDBListColumn g_ListColumns293[] = {
    {"Rang",              47,  2},
    {"Datum",             73,  2},
    {"AZ Gericht",        120, 0},
    {"Betrag",            85,  2},
    {"Aktuell gepfändet", 100, 2},
    {"Offen",             85,  2},
    {"Art",               131, 0},
};

// 72 + 223 + 74 = 369 pixels, a total that g_ListColumns154, 159, 224 and 297 also reach with
// other splits. To keep it, a wider column has to take its pixels from a neighbour.
const CDBListColumn g_ListColumns151[] = {
    {"Nr",           72,  0},
    {"Kostenstelle", 223, 0},
    {"Anteil",       74,  2},
};

const CDBListColumn g_ListColumns152[] = {
    {"Nr",          26,  0},
    {"Bezeichnung", 152, 0},
    {"Menge",       48,  2},
    {"Satz",        60,  2},
    {"Abzug",       60,  2},
    {"Betrag",      65,  2},
};

const CDBListColumn g_ListColumns154[] = {
    {"Nachname",     146, 0},
    {"Vorname",      146, 0},
    {"Geburtsdatum", 77,  1},
};

// The g_ListColumns152 layout without Abzug. Of the 60 pixels this frees, 18 go to Bezeichnung
// (152 becomes 170), so the total drops by 42, from 411 to 369. Betrag is at index 4 here but at
// index 5 there.
const CDBListColumn g_ListColumns159[] = {
    {"Nr",          26,  0},
    {"Bezeichnung", 170, 0},
    {"Menge",       48,  2},
    {"Satz",        60,  2},
    {"Betrag",      65,  2},
};

// g_ListColumns65232 has the same four columns and the same total of 518 pixels, but with KontoNr
// before IBAN. Column index 2 is therefore IBAN here and KontoNr there, and the two arrays can't
// be exchanged where columns are addressed by index.
const CDBListColumn g_ListColumns161[] = {
    {"Bankbezeichnung", 168, 0},
    {"Ort",             100, 0},
    {"IBAN",            150, 0},
    {"KontoNr",         100, 0},
};

const CDBListColumn g_ListColumns249[] = {
    {"Name",          286, 0},
    {"Administrator", 71,  1},
};

// 208 + 50 + 99 = 357 pixels, a total that recurs in many of the lists below with different
// columns. g_ListColumns197, 202, 65237, 65236 and 65234 repeat these rows exactly.
const CDBListColumn g_ListColumns163[] = {
    {"Bezeichnung", 208, 0},
    {"PLZ",         50,  0},
    {"Ort",         99,  0},
};

const CDBListColumn g_ListColumns184[] = {
    {"Eintritt", 70, 0},
    {"Austritt", 70, 0},
};

// The widths are fixed and not measured from the text, so a longer caption doesn't widen its
// column. Writing out one of the abbreviated captions means raising its 60 pixels as well, which
// adds to the total of 466.
const CDBListColumn g_ListColumns405[] = {
    {"Ab",             68, 2},
    {"Bis",            68, 2},
    {"Bonustyp",       60, 0},
    {"Wohnsitzstaat",  90, 0},
    {"Unterhaltspfl.", 60, 0},
    {"Familienbeih.",  60, 0},
    {"Zuschuss KB",    60, 0},
};

const CDBListColumn g_ListColumns191[] = {
    {"Nr",          72,  0},
    {"Bezeichnung", 285, 0},
};

const CDBListColumn g_ListColumns197[] = {
    {"Bezeichnung", 208, 0},
    {"PLZ",         50,  0},
    {"Ort",         99,  0},
};

const CDBListColumn g_ListColumns202[] = {
    {"Bezeichnung", 208, 0},
    {"PLZ",         50,  0},
    {"Ort",         99,  0},
};

// Without a PLZ column, Bezeichnung takes over its 50 pixels: 208 + 50 = 258, and 258 + 99 gives
// the same 357 as g_ListColumns202.
const CDBListColumn g_ListColumns209[] = {
    {"Bezeichnung", 258, 0},
    {"Ort",         99,  0},
};

const CDBListColumn g_ListColumns256[] = {
    {"Bezeichnung",      104, 0},
    {"Beitragskonto-Nr", 94,  0},
};

const CDBListColumn g_ListColumns215[] = {
    {"Nr",           72,  0},
    {"Kostenstelle", 223, 0},
    {"Anteil",       74,  2},
};

const CDBListColumn g_ListColumns217[] = {
    {"Nr",          72,  0},
    {"Bezeichnung", 285, 0},
};

// Shares its total of 367 pixels with g_ListColumns243, which has no Arbeitstage and gives those
// 70 pixels to Grund (165 + 70 = 235), and with g_ListColumns248, where the last caption is
// Bemerkung.
const CDBListColumn g_ListColumns223[] = {
    {"Von",         66,  0},
    {"Bis",         66,  0},
    {"Arbeitstage", 70,  2},
    {"Grund",       165, 0},
};

// g_ListColumns225 and g_ListColumns227 hold the same four rows. A change meant for all of these
// lists has to be made in each of the three arrays.
const CDBListColumn g_ListColumns224[] = {
    {"Datum",       66,  0},
    {"Quartal",     47,  1},
    {"Name",        185, 0},
    {"abgerechnet", 71,  1},
};

const CDBListColumn g_ListColumns225[] = {
    {"Datum",       66,  0},
    {"Quartal",     47,  1},
    {"Name",        185, 0},
    {"abgerechnet", 71,  1},
};

const CDBListColumn g_ListColumns227[] = {
    {"Datum",       66,  0},
    {"Quartal",     47,  1},
    {"Name",        185, 0},
    {"abgerechnet", 71,  1},
};

// Same rows as g_ListColumns65175, so the two have to be edited together if they are to stay
// alike.
const CDBListColumn g_ListColumns334[] = {
    {"Typ",       40,  0},
    {"Zeitpunkt", 110, 2},
    {"Referenz",  190, 0},
};

const CDBListColumn g_ListColumns237[] = {
    {"Datum",     66,  0},
    {"Nachricht", 300, 0},
};

// Captions with umlauts depend on the encoding of this source file. Saving it in another encoding
// can change the bytes of the strings and so the text that appears in the column header.
const CDBListColumn g_ListColumns275[] = {
    {"Datum",        62, 0},
    {"Rang",         41, 2},
    {"AZ Gericht",   89, 0},
    {"Betrag",       86, 2},
    {"Gepf. Betrag", 86, 2},
    {"Gläubiger",    85, 0},
    {"Status",       90, 2},
};

// All six columns are left-aligned, Betrag included, while g_ListColumns289 puts its Betrag on the
// right. Alignment is set row by row and doesn't follow from the caption. Both lists come to 396
// pixels.
const CDBListColumn g_ListColumns276[] = {
    {"Abrechnung",   73, 0},
    {"Aus UH-Teil",  73, 0},
    {"Betrag",       73, 0},
    {"Kostenersatz", 76, 0},
    {"Spesen",       51, 0},
    {"Bezahlt",      50, 0},
};

const CDBListColumn g_ListColumns289[] = {
    {"Datum",     80,  0},
    {"Art",       140, 0},
    {"Betrag",    89,  2},
    {"Gepfändet", 87,  2},
};

const CDBListColumn g_ListColumns243[] = {
    {"Von",   66,  0},
    {"Bis",   66,  0},
    {"Grund", 235, 0},
};

const CDBListColumn g_ListColumns297[] = {
    {"Tätigkeit", 229, 0},
    {"Von",       70,  0},
    {"Bis",       70,  0},
};

const CDBListColumn g_ListColumns248[] = {
    {"Von",         66,  0},
    {"Bis",         66,  0},
    {"Arbeitstage", 70,  2},
    {"Bemerkung",   165, 0},
};

// Von and Bis are left-aligned and the three later date columns centred. The total is 70 + 70 + 90
// + 87 + 90 + 103 = 510 pixels.
const CDBListColumn g_ListColumns65199[] = {
    {"Von",              70,  0},
    {"Bis",              70,  0},
    {"Fallw. Beschäft.", 90,  0},
    {"Mindestang. am",   87,  1},
    {"Abgerechnet am",   90,  1},
    {"Anmeldung am",     103, 1},
};

const CDBListColumn g_ListColumns65529[] = {
    {"Nr",            36,  0},
    {"Nachname",      120, 0},
    {"Vorname",       120, 0},
    {"Austritt",      81,  0},
    {"Exportiert am", 81,  2},
};

// The column marked korrekt comes before the one it is compared with, and its longer caption gets
// 160 pixels against 120. g_ListColumns65187 repeats the rows, so keep the order the same in both.
const CDBListColumn g_ListColumns65288[] = {
    {"Nr",                           36,  0},
    {"Nachname",                     110, 0},
    {"Vorname",                      110, 0},
    {"Ende Entgeltanspruch korrekt", 160, 0},
    {"Ende Entgeltanspruch",         120, 0},
};

const CDBListColumn g_ListColumns65527[] = {
    {"Nr",             36, 0},
    {"Nachname",       84, 0},
    {"Vorname",        80, 0},
    {"Eintrittsdatum", 75, 1},
    {"Austrittsdatum", 80, 1},
    {"abgerechnet am", 89, 1},
    {"Aufrollung",     59, 1},
};

// Same captions as g_ListColumns237, but the message column has 514 pixels instead of 300, which
// raises the total from 366 to 580.
const CDBListColumn g_ListColumns65526[] = {
    {"Datum",     66,  0},
    {"Nachricht", 514, 0},
};

// Vorname comes before Nachname here, the reverse of most person lists in these tables, and Nr is
// right-aligned. Code that picks a name by column index has to allow for this.
const CDBListColumn g_ListColumns65192[] = {
    {"Nr",       50,  2},
    {"Vorname",  120, 0},
    {"Nachname", 120, 0},
};

const CDBListColumn g_ListColumns65525[] = {
    {"Nr",          36,  0},
    {"Nachname",    120, 0},
    {"Vorname",     120, 0},
    {"Änderung ab", 81,  0},
};

const CDBListColumn g_ListColumns65442[] = {
    {"Betrieb", 158, 0},
    {"Ort",     99,  0},
};

const CDBListColumn g_ListColumns65414[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  120, 0},
    {"Eintritt", 81,  0},
};

// Export am is left-aligned here but right-aligned in g_ListColumns65213 and g_ListColumns65217,
// so copying the row from one of those also changes the alignment.
const CDBListColumn g_ListColumns65173[] = {
    {"Nr",                36,  0},
    {"Nachname",          120, 0},
    {"Vorname",           120, 0},
    {"Beschäftigungstag", 105, 0},
    {"Export am",         81,  0},
};

const CDBListColumn g_ListColumns65524[] = {
    {"Nr",            36,  0},
    {"Nachname",      120, 0},
    {"Vorname",       120, 0},
    {"Eintritt",      81,  0},
    {"Exportiert am", 81,  2},
};

const CDBListColumn g_ListColumns65287[] = {
    {"Nr",               36,  0},
    {"Nachname",         110, 0},
    {"Vorname",          110, 0},
    {"Eintritt korrekt", 95,  0},
    {"Eintritt",         95,  0},
};

// g_ListColumns65396 and g_ListColumns65241 repeat these rows: 36 + 120 + 120 + 81 = 357 pixels.
// g_ListColumns65347 has the same captions in narrower columns, 277 pixels in all, so it isn't a
// further copy.
const CDBListColumn g_ListColumns65523[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  120, 0},
    {"Austritt", 81,  0},
};

const CDBListColumn g_ListColumns65396[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  120, 0},
    {"Austritt", 81,  0},
};

const CDBListColumn g_ListColumns65241[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  120, 0},
    {"Austritt", 81,  0},
};

const CDBListColumn g_ListColumns65347[] = {
    {"Nr",       36, 0},
    {"Nachname", 90, 0},
    {"Vorname",  85, 0},
    {"Austritt", 66, 0},
};

const CDBListColumn g_ListColumns65521[] = {
    {"Aufrollung für Monat", 426, 0},
};

const CDBListColumn g_ListColumns65476[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
    {"Betrieb",  72,  0},
};

const CDBListColumn g_ListColumns65253[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
};

// Compared with g_ListColumns65476, the name columns give up 4 and 3 pixels while Monat adds 89,
// so the total grows from 347 to 429. Betrieb moves from index 3 to index 4.
const CDBListColumn g_ListColumns65474[] = {
    {"Nr",       36,  0},
    {"Nachname", 116, 0},
    {"Vorname",  116, 0},
    {"Monat",    89,  0},
    {"Betrieb",  72,  0},
};

const CDBListColumn g_ListColumns65213[] = {
    {"Nr",        36,  0},
    {"Nachname",  120, 0},
    {"Vorname",   120, 0},
    {"Eintritt",  81,  0},
    {"Export am", 81,  2},
};

const CDBListColumn g_ListColumns65366[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  120, 0},
    {"Eintritt", 81,  0},
};

// These two rows recur unchanged in g_ListColumns65518, 65516, 65435, 65274, 65436, 65277, 65381
// and 65379. Each descriptor keeps its own array, so one list can be altered without touching the
// others, but a new caption for all needs nine edits.
const CDBListColumn g_ListColumns65328[] = {
    {"Krankenkasse",     200, 0},
    {"Beitragskonto-Nr", 157, 0},
};

const CDBListColumn g_ListColumns65232[] = {
    {"Bankbezeichnung", 168, 0},
    {"Ort",             100, 0},
    {"KontoNr",         100, 0},
    {"IBAN",            150, 0},
};

// The same 156 + 119 = 275 pixels are used by g_ListColumns65374, 65272, 65464 and 65331.
// g_ListColumns65273 shows the IBAN instead and gives it 200 pixels, since an IBAN is longer than
// an account number.
const CDBListColumn g_ListColumns65520[] = {
    {"Bankbezeichnung", 156, 0},
    {"KontoNr",         119, 0},
};

const CDBListColumn g_ListColumns65518[] = {
    {"Krankenkasse",     200, 0},
    {"Beitragskonto-Nr", 157, 0},
};

const CDBListColumn g_ListColumns65516[] = {
    {"Krankenkasse",     200, 0},
    {"Beitragskonto-Nr", 157, 0},
};

const CDBListColumn g_ListColumns65435[] = {
    {"Krankenkasse",     200, 0},
    {"Beitragskonto-Nr", 157, 0},
};

const CDBListColumn g_ListColumns65274[] = {
    {"Krankenkasse",     200, 0},
    {"Beitragskonto-Nr", 157, 0},
};

const CDBListColumn g_ListColumns65436[] = {
    {"Krankenkasse",     200, 0},
    {"Beitragskonto-Nr", 157, 0},
};

const CDBListColumn g_ListColumns65277[] = {
    {"Krankenkasse",     200, 0},
    {"Beitragskonto-Nr", 157, 0},
};

// Art has only 35 pixels, which leaves room for no more than a very short code. g_ListColumns65314
// has the same rows; g_ListColumns65239 has no Ort column.
const CDBListColumn g_ListColumns65512[] = {
    {"Betrieb", 208, 0},
    {"Ort",     105, 0},
    {"Art",     35,  0},
};

const CDBListColumn g_ListColumns65239[] = {
    {"Betriebsrat", 208, 0},
    {"Art",         35,  0},
};

const CDBListColumn g_ListColumns65314[] = {
    {"Betrieb", 208, 0},
    {"Ort",     105, 0},
    {"Art",     35,  0},
};

const CDBListColumn g_ListColumns65237[] = {
    {"Bezeichnung", 208, 0},
    {"PLZ",         50,  0},
    {"Ort",         99,  0},
};

const CDBListColumn g_ListColumns65511[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
};

const CDBListColumn g_ListColumns65510[] = {
    {"Betrieb", 128, 0},
    {"Ort",     69,  0},
};

// Eleven columns in 759 pixels, with dates centred and day counts right-aligned.
// g_ListColumns65212 also has eleven columns, but there Betrieb is absent, Vorname precedes
// Nachname and everything is left-aligned, so an index valid for one array can mean something else
// in the other.
const CDBListColumn g_ListColumns65211[] = {
    {"DN-Nr",      50, 0},
    {"Betrieb",    92, 0},
    {"Nachname",   95, 0},
    {"Vorname",    95, 0},
    {"Eintritt",   72, 1},
    {"Austritt",   72, 1},
    {"Abr.-Monat", 66, 1},
    {"SV-Tage",    56, 2},
    {"BV-Tage",    57, 2},
    {"BV-Pfl.",    48, 1},
    {"Status",     56, 0},
};

const CDBListColumn g_ListColumns65212[] = {
    {"AbrechnungNr",     50,  0},
    {"Nr",               50,  0},
    {"Vorname",          95,  0},
    {"Nachname",         95,  0},
    {"Eintritt",         72,  0},
    {"Austritt",         72,  0},
    {"Abrechnungsmonat", 105, 0},
    {"SV-Tage",          45,  0},
    {"MV-Tage",          45,  0},
    {"BV-Pflichtig",     45,  0},
    {"Aufrollung",       90,  0},
};

const CDBListColumn g_ListColumns65390[] = {
    {"Betrieb", 158, 0},
    {"Ort",     199, 0},
};

const CDBListColumn g_ListColumns65504[] = {
    {"Nr",           40,  0},
    {"Nachname",     120, 0},
    {"Vorname",      119, 0},
    {"Geburtsdatum", 78,  0},
};

// Eight columns come to 764 pixels, the same total as the eleven of g_ListColumns65212. The names
// are cut to 80 pixels each, which makes room for the 196 and 135 pixels of the two commuter
// allowance columns.
const CDBListColumn g_ListColumns65242[] = {
    {"Nr",               35,  0},
    {"Nachname",         80,  0},
    {"Vorname",          80,  0},
    {"Pendlerpauschale", 196, 0},
    {"Ausmaß",           135, 0},
    {"Pendlereuro (km)", 92,  2},
    {"Werkverkehr",      74,  1},
    {"Firmen-KFZ",       72,  1},
};

const CDBListColumn g_ListColumns65451[] = {
    {"Nr",           40,  0},
    {"Nachname",     120, 0},
    {"Vorname",      120, 0},
    {"Geburtsdatum", 78,  0},
    {"Betrieb",      148, 0},
};

const CDBListColumn g_ListColumns65361[] = {
    {"Gläubiger",    200, 0},
    {"Dienstnehmer", 100, 0},
};

// Splits the single Dienstnehmer column of g_ListColumns65361 into first name and surname.
// Gläubiger shrinks from 200 to 150 pixels, so the total grows by only 50, from 300 to 350.
const CDBListColumn g_ListColumns65362[] = {
    {"Gläubiger",   150, 0},
    {"DN Vorname",  100, 0},
    {"DN Nachname", 100, 0},
};

const CDBListColumn g_ListColumns65501[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
};

// The two count columns are right-aligned so that their digits line up. g_ListColumns65378 is
// built much the same way but leaves its counts on the left.
const CDBListColumn g_ListColumns302[] = {
    {"Nr",             40,  0},
    {"Nachname",       120, 0},
    {"Vorname",        120, 0},
    {"Geburtsdatum",   80,  1},
    {"Ein-/Austritte", 75,  2},
    {"Abrechnungen",   85,  2},
};

const CDBListColumn g_ListColumns65500[] = {
    {"Betrieb", 208, 0},
    {"Ort",     149, 0},
};

// The same rows stand in g_ListColumns65342, 65440 and 65280; a change to the municipality lists
// has to cover all four arrays.
const CDBListColumn g_ListColumns65499[] = {
    {"Gemeindebezeichnung", 200, 0},
    {"Gemeinde-KontoNr",    157, 0},
};

const CDBListColumn g_ListColumns65342[] = {
    {"Gemeindebezeichnung", 200, 0},
    {"Gemeinde-KontoNr",    157, 0},
};

const CDBListColumn g_ListColumns65440[] = {
    {"Gemeindebezeichnung", 200, 0},
    {"Gemeinde-KontoNr",    157, 0},
};

const CDBListColumn g_ListColumns65280[] = {
    {"Gemeindebezeichnung", 200, 0},
    {"Gemeinde-KontoNr",    157, 0},
};

const CDBListColumn g_ListColumns65236[] = {
    {"Bezeichnung", 208, 0},
    {"PLZ",         50,  0},
    {"Ort",         99,  0},
};

// 100 + 158 + 99 = 357 pixels. g_ListColumns65497 is identical, and g_ListColumns65492 keeps the
// widths but starts with Gemeindebezeichnung. g_ListColumns65230 puts Betrieb first, so the column
// order differs there.
const CDBListColumn g_ListColumns65498[] = {
    {"Gewerkschaft", 100, 0},
    {"Betrieb",      158, 0},
    {"Ort",          99,  0},
};

const CDBListColumn g_ListColumns65230[] = {
    {"Betrieb",      190, 0},
    {"Gewerkschaft", 160, 0},
};

const CDBListColumn g_ListColumns65497[] = {
    {"Gewerkschaft", 100, 0},
    {"Betrieb",      158, 0},
    {"Ort",          99,  0},
};

const CDBListColumn g_ListColumns65234[] = {
    {"Bezeichnung", 208, 0},
    {"PLZ",         50,  0},
    {"Ort",         99,  0},
};

const CDBListColumn g_ListColumns65233[] = {
    {"Bezeichnung",      104, 0},
    {"Beitragskonto-Nr", 94,  0},
};

const CDBListColumn g_ListColumns65235[] = {
    {"Bezeichnung", 258, 0},
    {"Ort",         99,  0},
};

const CDBListColumn g_ListColumns65492[] = {
    {"Gemeindebezeichnung", 100, 0},
    {"Betrieb",             158, 0},
    {"Ort",                 99,  0},
};

// The narrow Betrieb and Ort pair, 128 + 69 = 197 pixels, also used by g_ListColumns65510, 65482,
// 65481 and 65472. g_ListColumns65500 has the same captions at 208 + 149 = 357.
const CDBListColumn g_ListColumns65491[] = {
    {"Betrieb", 128, 0},
    {"Ort",     69,  0},
};

const CDBListColumn g_ListColumns65310[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
};

const CDBListColumn g_ListColumns65238[] = {
    {"Nr",          72,  0},
    {"Bezeichnung", 285, 0},
};

const CDBListColumn g_ListColumns65487[] = {
    {"Nachname", 120, 0},
    {"Vorname",  120, 0},
    {"Datum",    81,  0},
};

const CDBListColumn g_ListColumns65486[] = {
    {"Nachname", 120, 0},
    {"Vorname",  120, 0},
    {"Datum",    81,  0},
};

const CDBListColumn g_ListColumns65485[] = {
    {"Quartal", 99, 0},
};

const CDBListColumn g_ListColumns65412[] = {
    {"KassaBezeichnung", 200, 0},
    {"DGKontoNr",        157, 0},
};

const CDBListColumn g_ListColumns65448[] = {
    {"Nr",          50,  0},
    {"Bezeichnung", 307, 0},
};

const CDBListColumn g_ListColumns65381[] = {
    {"Krankenkasse",     200, 0},
    {"Beitragskonto-Nr", 157, 0},
};

const CDBListColumn g_ListColumns65482[] = {
    {"Betrieb", 128, 0},
    {"Ort",     69,  0},
};

const CDBListColumn g_ListColumns65481[] = {
    {"Betrieb", 128, 0},
    {"Ort",     69,  0},
};

const CDBListColumn g_ListColumns65480[] = {
    {"KoSt-Nr",      72,  0},
    {"Kostenstelle", 220, 0},
};

const CDBListColumn g_ListColumns65479[] = {
    {"KoSt-Nr",      72,  0},
    {"Kostenstelle", 220, 0},
};

const CDBListColumn g_ListColumns65166[] = {
    {"Nr",           40,  0},
    {"Nachname",     120, 0},
    {"Vorname",      119, 0},
    {"Geburtsdatum", 78,  0},
};

const CDBListColumn g_ListColumns65324[] = {
    {"Betrieb", 150, 0},
};

const CDBListColumn g_ListColumns65450[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
};

// g_ListColumns65171 and g_ListColumns65419 are equal to this array, 357 pixels in all.
// g_ListColumns65519 has the same captions, but its Vorname is one pixel wider, giving 358.
const CDBListColumn g_ListColumns65421[] = {
    {"Nr",       36,  0},
    {"Nachname", 100, 0},
    {"Vorname",  89,  0},
    {"Eintritt", 66,  0},
    {"Austritt", 66,  0},
};

const CDBListColumn g_ListColumns65171[] = {
    {"Nr",       36,  0},
    {"Nachname", 100, 0},
    {"Vorname",  89,  0},
    {"Eintritt", 66,  0},
    {"Austritt", 66,  0},
};

const CDBListColumn g_ListColumns65419[] = {
    {"Nr",       36,  0},
    {"Nachname", 100, 0},
    {"Vorname",  89,  0},
    {"Eintritt", 66,  0},
    {"Austritt", 66,  0},
};

const CDBListColumn g_ListColumns65449[] = {
    {"Nr",               36,  0},
    {"Nachname",         100, 0},
    {"Vorname",          90,  0},
    {"Von",              66,  0},
    {"Bis",              66,  0},
    {"Finanz-Export am", 100, 0},
    {"SV-Export am",     80,  0},
};

const CDBListColumn g_ListColumns65519[] = {
    {"Nr",       36,  0},
    {"Nachname", 100, 0},
    {"Vorname",  90,  0},
    {"Eintritt", 66,  0},
    {"Austritt", 66,  0},
};

// The reference takes 199 of the 662 pixels, so Vorname is held to 60 and the three date and month
// columns to 74 each. Extra room for the names has to come from the reference or widen the whole
// list.
const CDBListColumn g_ListColumns65201[] = {
    {"Nr",            36,  0},
    {"Nachname",      95,  0},
    {"Vorname",       60,  0},
    {"Info",          50,  0},
    {"Exportdatum",   74,  0},
    {"Stornodatum",   74,  0},
    {"Beitragsmonat", 74,  0},
    {"mBGM-Referenz", 199, 0},
};

// Vorname precedes Nachname. The current group and its suggested replacement sit next to each
// other for comparison, and the longer caption gets 140 pixels against 95.
const CDBListColumn g_ListColumns65197[] = {
    {"Nr",                      30,  0},
    {"Vorname",                 80,  0},
    {"Nachname",                80,  0},
    {"SV-Gruppe",               75,  0},
    {"Umlagen",                 110, 0},
    {"Besch.-Gruppe",           95,  0},
    {"Besch.-Gruppe Vorschlag", 140, 0},
    {"Hinweis",                 95,  0},
};

const CDBListColumn g_ListColumns65175[] = {
    {"Typ",       40,  0},
    {"Zeitpunkt", 110, 2},
    {"Referenz",  190, 0},
};

// Totals 438 pixels like g_ListColumns65213: Vorname gives up 19 pixels (120 to 101) and the wider
// date caption takes them (81 to 100).
const CDBListColumn g_ListColumns65217[] = {
    {"Nr",           36,  0},
    {"Nachname",     120, 0},
    {"Vorname",      101, 0},
    {"Anmeldedatum", 100, 0},
    {"Export am",    81,  2},
};

const CDBListColumn g_ListColumns65472[] = {
    {"Betrieb", 128, 0},
    {"Ort",     69,  0},
};

const CDBListColumn g_ListColumns65424[] = {
    {"KassaBezeichnung", 200, 0},
    {"DGKontoNr",        157, 0},
};

const CDBListColumn g_ListColumns65249[] = {
    {"Kassa-Bezeichnung",   200, 0},
    {"Beitragskontonummer", 157, 0},
};

const CDBListColumn g_ListColumns65471[] = {
    {"Nr",        40,  0},
    {"Nachname",  100, 0},
    {"Vorname",   100, 0},
    {"Datum",     66,  0},
    {"Nachricht", 275, 0},
};

const CDBListColumn g_ListColumns65415[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
};

const CDBListColumn g_ListColumns65378[] = {
    {"Nr",           40,  0},
    {"Nachname",     120, 0},
    {"Vorname",      120, 0},
    {"Geburtsdatum", 85,  1},
    {"Anzahl",       55,  0},
    {"Offen",        55,  0},
};

const CDBListColumn g_ListColumns65350[] = {
    {"AZ Gericht",   100, 0},
    {"Gläubiger",    100, 0},
    {"Dienstnehmer", 100, 0},
};

const CDBListColumn g_ListColumns65373[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
};

const CDBListColumn g_ListColumns65374[] = {
    {"Bankbezeichnung", 156, 0},
    {"KontoNr",         119, 0},
};

const CDBListColumn g_ListColumns65272[] = {
    {"Bankbezeichnung", 156, 0},
    {"KontoNr",         119, 0},
};

const CDBListColumn g_ListColumns65273[] = {
    {"Bankbezeichnung", 156, 0},
    {"IBAN",            200, 0},
};

const CDBListColumn g_ListColumns65334[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
};

// Holds both the older bank code and account number and BIC and IBAN, which brings the seven
// columns to 720 pixels. Nr is right-aligned here, unlike in most of the lists.
const CDBListColumn g_ListColumns65283[] = {
    {"Nr",      40,  2},
    {"Typ",     35,  0},
    {"Name",    225, 0},
    {"BLZ",     60,  0},
    {"KontoNr", 100, 0},
    {"BIC",     100, 0},
    {"IBAN",    160, 0},
};

const CDBListColumn g_ListColumns65379[] = {
    {"Krankenkasse",     200, 0},
    {"Beitragskonto-Nr", 157, 0},
};

const CDBListColumn g_ListColumns65214[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  120, 0},
    {"Von",      81,  0},
};

const CDBListColumn g_ListColumns65218[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  120, 0},
    {"Von",      81,  0},
};

const CDBListColumn g_ListColumns65467[] = {
    {"Betrieb", 208, 0},
    {"Ort",     149, 0},
};

// g_ListColumns65302 is identical. Beitragskonto-Nr is cut from the usual 157 pixels to 100 to
// help make room for the two name columns, and Vorname comes first.
const CDBListColumn g_ListColumns65439[] = {
    {"Krankenkasse",     200, 0},
    {"Beitragskonto-Nr", 100, 0},
    {"Vorname",          150, 0},
    {"Nachname",         150, 0},
};

const CDBListColumn g_ListColumns65302[] = {
    {"Krankenkasse",     200, 0},
    {"Beitragskonto-Nr", 100, 0},
    {"Vorname",          150, 0},
    {"Nachname",         150, 0},
};

const CDBListColumn g_ListColumns65466[] = {
    {"Betrieb", 208, 0},
    {"Ort",     149, 0},
};

const CDBListColumn g_ListColumns65465[] = {
    {"Betrieb",          118, 0},
    {"Ort",              119, 0},
    {"Gemeinde-KontoNr", 120, 0},
};

const CDBListColumn g_ListColumns65461[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
};

const CDBListColumn g_ListColumns65464[] = {
    {"Bankbezeichnung", 156, 0},
    {"KontoNr",         119, 0},
};

const CDBListColumn g_ListColumns65331[] = {
    {"Bankbezeichnung", 156, 0},
    {"KontoNr",         119, 0},
};

const CDBListColumn g_ListColumns65231[] = {
    {"Betrieb",         120, 0},
    {"Bankbezeichnung", 156, 0},
    {"IBAN",            119, 0},
};

const CDBListColumn g_ListColumns65282[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
    {"Betrieb",  263, 0},
};

// Nearly the same as g_ListColumns65228, where Betrieb has 195 pixels instead of 185, for totals
// of 545 and 555. g_ListColumns65231 has the same captions too, but leaves the IBAN only 119
// pixels.
const CDBListColumn g_ListColumns65281[] = {
    {"Betrieb",         185, 0},
    {"Bankbezeichnung", 180, 0},
    {"IBAN",            180, 0},
};

const CDBListColumn g_ListColumns65160[] = {
    {"Kassa", 300, 0},
};

const CDBListColumn g_ListColumns65462[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
};

const CDBListColumn g_ListColumns65444[] = {
    {"Nr",       36,  0},
    {"Nachname", 120, 0},
    {"Vorname",  119, 0},
};

const CDBListColumn g_ListColumns65457[] = {
    {"Nr",           40,  0},
    {"Nachname",     120, 0},
    {"Vorname",      120, 0},
    {"Geburtsdatum", 77,  1},
};

const CDBListColumn g_ListColumns65189[] = {
    {"Nr",            36,  0},
    {"Nachname",      120, 0},
    {"Vorname",       120, 0},
    {"Austritt",      81,  0},
    {"Exportiert am", 81,  2},
};

const CDBListColumn g_ListColumns65187[] = {
    {"Nr",                           36,  0},
    {"Nachname",                     110, 0},
    {"Vorname",                      110, 0},
    {"Ende Entgeltanspruch korrekt", 160, 0},
    {"Ende Entgeltanspruch",         120, 0},
};

// g_ListColumns65525 with an end date added: one more column of 81 pixels takes the total from 357
// to 438.
const CDBListColumn g_ListColumns65188[] = {
    {"Nr",           36,  0},
    {"Nachname",     120, 0},
    {"Vorname",      120, 0},
    {"Änderung ab",  81,  0},
    {"Änderung bis", 81,  0},
};

const CDBListColumn g_ListColumns65190[] = {
    {"Nr",            36,  0},
    {"Nachname",      120, 0},
    {"Vorname",       120, 0},
    {"Eintritt",      81,  0},
    {"Exportiert am", 81,  2},
};

// Same captions as g_ListColumns65287, but with 120 pixels for each name instead of 110, so the
// total is 466 rather than 446.
const CDBListColumn g_ListColumns65186[] = {
    {"Nr",               36,  0},
    {"Nachname",         120, 0},
    {"Vorname",          120, 0},
    {"Eintritt korrekt", 95,  0},
    {"Eintritt",         95,  0},
};

// Both Nr and Geburtsdatum are right-aligned, whereas g_ListColumns65457 has them left-aligned and
// centred. The total is 50 + 120 + 120 + 85 + 45 = 420 pixels.
const CDBListColumn g_ListColumns65174[] = {
    {"Nr",           50,  2},
    {"Nachname",     120, 0},
    {"Vorname",      120, 0},
    {"Geburtsdatum", 85,  2},
    {"SVNr",         45,  0},
};

const CDBListColumn g_ListColumns65410[] = {
    {"Nr",               36,  0},
    {"Nachname",         120, 0},
    {"Vorname",          119, 0},
    {"Art der Leistung", 95,  0},
};

const CDBListColumn g_ListColumns65228[] = {
    {"Betrieb",         195, 0},
    {"Bankbezeichnung", 180, 0},
    {"IBAN",            180, 0},
};
