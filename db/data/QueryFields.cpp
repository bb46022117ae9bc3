// Fields of the dynasets and queries: result columns, then the parameters Param0, Param1, ... in order.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

#include <algorithm>
#include <iterator>
#include <string_view>

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// 65199 VFallweiseEinAustrittStamm
CDBFieldDesc g_Fields65199[] = {
    {"ListeNr",                  7,  0, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"StornoAvisoAnAbmeldungNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",                 4,  1, 65535, 65535, 1, 0, nullptr},
    {"Austritt",                 4,  1, 65535, 65535, 1, 0, nullptr},
    {"MindestangabenExportAm",   4,  1, 65535, 65535, 1, 0, nullptr},
    {"AbgerechnetAm",            4,  1, 65535, 65535, 1, 0, nullptr},
    {"AnmeldungExportAm",        4,  1, 65535, 65535, 1, 0, nullptr},
    {"AbrechnungNr",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"Dienstverh",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeBrutto",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeNetto",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"NormalAbrechnungNr",       7,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65348 Lohnart by Nr, write-protected
CDBFieldDesc g_Fields65348[] = {
    {"LohnartNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {nullptr,     12, 1, 65535, 65535, 0, 0, nullptr},
};

// 65443 VAbfertigungsrueckstellung
CDBFieldDesc g_Fields65443[] = {
    {"DienstnehmerNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                      12, 1, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",                8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                 14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",              43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",             43, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"Geschlecht",              2,  1, 65535, 65535, 0, 0, nullptr},
    {"AbfMonatsentgeltSchnitt", 18, 1, 65535, 65535, 0, 0, nullptr},
    {"AbfBerechtigtAb",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"AbfWeiterBerechnen",      0,  1, 65535, 65535, 0, 0, nullptr},
    {"PensionsStichtag",        4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65527 VAbrechnung
CDBFieldDesc g_Fields65527[] = {
    {"VAbrechnungNr",  7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",  7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",             12, 0, 65535, 65535, 1, 0, nullptr},
    {"Nachname",       14, 0, 65535, 65535, 1, 0, nullptr},
    {"Vorname",        14, 0, 65535, 65535, 1, 0, nullptr},
    {"Eintritt",       4,  0, 65535, 65535, 1, 0, nullptr},
    {"Austritt",       4,  1, 65535, 65535, 1, 0, nullptr},
    {"Datum",          4,  1, 65535, 65535, 1, 0, nullptr},
    {"AutoAbrechnung", 0,  1, 65535, 65535, 0, 0, nullptr},
    {"Aufrollungen",   0,  1, 65535, 65535, 0, 0, nullptr},
    {"Dienstverh",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"DataCounter",    17, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65162 VAbrechnungAbStichtag
CDBFieldDesc g_Fields65162[] = {
    {"AbrechnungNr",  7, 0, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr", 7, 0, 65535, 184,   0, 0, nullptr},
    {"Monat",         4, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,         4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65161 VAbrechnungAbStichtagUEL
CDBFieldDesc g_Fields65161[] = {
    {"AbrechnungNr",        7, 0, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",       7, 0, 65535, 184,   0, 0, nullptr},
    {"Monat",               4, 0, 65535, 65535, 0, 0, nullptr},
    {"OrigAbrechnungNrUEL", 7, 1, 65535, 150,   0, 0, nullptr},
    {nullptr,               4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65528 VAbrechnungListe
CDBFieldDesc g_Fields65528[] = {
    {"AbrechnungNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,        4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65157 VAbrechnungSelbesMonat
CDBFieldDesc g_Fields65157[] = {
    {"AbrechnungNr",   7, 0, 65535, 65535, 0, 0, nullptr},
    {"Monat",          4, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr", 7, 0, 65535, 170,   0, 0, nullptr},
    {"EinAustrittNr",  7, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,          4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,          7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65526 VAbrNachricht
CDBFieldDesc g_Fields65526[] = {
    {"NachrichtNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Datum",       4,  1, 65535, 65535, 1, 0, nullptr},
    {"Nachricht",   14, 1, 65535, 65535, 1, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65192 VAdresseVersicherter
CDBFieldDesc g_Fields65192[] = {
    {"ListeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                 12, 1, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",           8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",           14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",            14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",         43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",        43, 1, 65535, 65535, 0, 0, nullptr},
    {"Titel",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",         12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",          12, 1, 65535, 65535, 0, 0, nullptr},
    {"Land",               38, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",       4,  1, 65535, 65535, 0, 0, nullptr},
    {"DGKontoNr",          13, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",         37, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterOrt",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",     13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterMail",        14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,              4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65442 VAerztekammerabrechnung
CDBFieldDesc g_Fields65442[] = {
    {"ListeNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",        40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"DienstnehmerNr",    7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                12, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",        43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",       43, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLAKU",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeAKU",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeWFF",          10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65384 VAngehoerige
CDBFieldDesc g_Fields65384[] = {
    {"Nachname",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                   12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"Grad",                   2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65383 VAngehoerigerAbrechnung
CDBFieldDesc g_Fields65383[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65385 VAngehoerigerCount
CDBFieldDesc g_Fields65385[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65169 VAngehoerigerCountAb2019
CDBFieldDesc g_Fields65169[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65325 VAnzahlDNAbrechnungenMonat
CDBFieldDesc g_Fields65325[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65523 VArbeitsbescheinigung: the work certificate of the employments that
// end in the month or later, one row a payroll month of the year before the
// exit (one row without a month when none was paid), keyed by the
// employment; the selection lists number, name and exit. Parameters: the
// payroll month, and the employment when one alone was chosen (0: all).
CDBFieldDesc g_Fields65523[] = {
    {"ListeNr",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                   12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",             14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",              14, 1, 65535, 65535, 1, 0, nullptr},
    {"EinAustrittNr",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",             8,  1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",           43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",          43, 1, 65535, 65535, 0, 0, nullptr},
    {"Titel",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                 12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"Staat",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                  40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",           12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",            12, 1, 65535, 65535, 0, 0, nullptr},
    {"Beruf",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",         2,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"DGKontoNr",            13, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",             4,  1, 65535, 65535, 1, 0, nullptr},
    {"Entgeltanspruch",      4,  1, 65535, 65535, 0, 0, nullptr},
    {"LehrjahrVon",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"LehrzeitEnde",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"KuendigungsentschVon", 4,  1, 65535, 65535, 0, 0, nullptr},
    {"KuendigungsentschBis", 4,  1, 65535, 65535, 0, 0, nullptr},
    {"GrundAB",              2,  1, 65535, 65535, 0, 0, nullptr},
    {"EntlassungPar",        12, 1, 65535, 65535, 0, 0, nullptr},
    {"AustrittPar",          12, 1, 65535, 65535, 0, 0, nullptr},
    {"EintrittAB",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"BerufAB",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"UrlaubABVon",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"UrlaubABBis",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"Urlaub",               2,  1, 65535, 65535, 0, 0, nullptr},
    {"Urlaubtage",           19, 1, 65535, 65535, 0, 0, nullptr},
    {"Kuendigung",           2,  1, 65535, 65535, 0, 0, nullptr},
    {"BezuegeBis",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebTelefon",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaPLZ",             40, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaOrt",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"Monat",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Brutto",               18, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                 7,  1, 65535, 65535, 0, 0, nullptr},
};

// The work and earnings confirmations (65396 VArbeitsEntgeltBestaetigungKrankenGeld,
// 65241 VArbeitsEntgeltBestaetigungWochengeld): one row an employment period
// with the confirmation data of both kinds; the two queries differ in the
// last working day they choose by. Parameter: the payroll month.
CDBFieldDesc g_FieldsArbeitsEntgeltBestaetigung[] = {
    {"ListeNr",                          7,  1, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",                    7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",                   7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                               12, 1, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",                         8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",                         14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                          14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",                       43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",                      43, 1, 65535, 65535, 0, 0, nullptr},
    {"Titel",                            14, 1, 65535, 65535, 0, 0, nullptr},
    {"Beruf",                            14, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",                          14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",                       12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",                        12, 1, 65535, 65535, 0, 0, nullptr},
    {"Land",                             38, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                              40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Staat",                            7,  1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                             12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",                     4,  1, 65535, 65535, 0, 0, nullptr},
    {"Geschlecht",                       2,  1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",                         7,  1, 65535, 65535, 0, 0, nullptr},
    {"SVBonus",                          0,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",                     2,  1, 65535, 65535, 0, 0, nullptr},
    {"Lehrling",                         2,  1, 65535, 65535, 0, 0, nullptr},
    {"Dienstverh",                       7,  1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                              40, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",                          13, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",                 2,  1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",                         14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",                          14, 1, 65535, 65535, 0, 0, nullptr},
    {"SZAnspruch",                       0,  1, 65535, 65535, 0, 0, nullptr},
    {"DGKontoNr",                        13, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",                       37, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStrasse",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",                       40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",                       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",                         40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",                         14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",                     13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",                        14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterStrasse",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterPLZ",                       40, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterOrt",                       14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",                   13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterMail",                      14, 1, 65535, 65535, 0, 0, nullptr},
    {"MVKLeitzahl",                      40, 1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",                         4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",                         4,  1, 65535, 65535, 1, 0, nullptr},
    {"Wochentage",                       51, 1, 65535, 65535, 0, 0, nullptr},
    {"Tage5",                            0,  1, 65535, 65535, 0, 0, nullptr},
    {"Tage6",                            0,  1, 65535, 65535, 0, 0, nullptr},
    {"TageSonst",                        51, 1, 65535, 65535, 0, 0, nullptr},
    {"TageTurnus",                       8,  1, 65535, 65535, 0, 0, nullptr},
    {"AndereRegelung",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"Gesetz",                           7,  1, 65535, 65535, 0, 0, nullptr},
    {"GesetzText",                       42, 1, 65535, 65535, 0, 0, nullptr},
    {"ArbeitsfreiMo",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"ArbeitsfreiDi",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"ArbeitsfreiMi",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"ArbeitsfreiDo",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"ArbeitsfreiFr",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"ArbeitsfreiSa",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"ArbeitsfreiSo",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"GrundArbeitsEinstellung",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"LetzterArbeitstag",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"GeloestJaNeinMit",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"UnfallKrankheit",                  2,  1, 65535, 65535, 0, 0, nullptr},
    {"AustrittGrund",                    7,  1, 65535, 65535, 0, 0, nullptr},
    {"GrundText",                        14, 1, 65535, 65535, 0, 0, nullptr},
    {"Geloest",                          0,  1, 65535, 65535, 0, 0, nullptr},
    {"AustrittGrundAE",                  7,  1, 65535, 65535, 0, 0, nullptr},
    {"GrundAEBestaetigungText",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BezuegeSumme",                     10, 1, 65535, 65535, 0, 0, nullptr},
    {"GeldbezuegeVom",                   4,  1, 65535, 65535, 0, 0, nullptr},
    {"GeldbezuegeBis",                   4,  1, 65535, 65535, 0, 0, nullptr},
    {"GeldbezuegeBetrag",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"GeldbezuegeTrinkg",                0,  1, 65535, 65535, 0, 0, nullptr},
    {"GeldbezuegeProv",                  0,  1, 65535, 65535, 0, 0, nullptr},
    {"GeldbezuegeSonst",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeTage",                  8,  1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeText1",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeText2",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeText3",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeVom1",                  4,  1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeVom2",                  4,  1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeVom3",                  4,  1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeBis1",                  4,  1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeBis2",                  4,  1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeBis3",                  4,  1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeBetrag1",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeBetrag2",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeBetrag3",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeEnthalten",             0,  1, 65535, 65535, 0, 0, nullptr},
    {"VordienstzeitenVon",               4,  1, 65535, 65535, 0, 0, nullptr},
    {"VordienstzeitenBis",               4,  1, 65535, 65535, 0, 0, nullptr},
    {"KuendigungsentschVon",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"KuendigungsentschBis",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"ErsatzleistungVon",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"ErsatzleistungBis",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"FreiwilligeFortzahlungVon",        4,  1, 65535, 65535, 0, 0, nullptr},
    {"FreiwilligeFortzahlungBis",        4,  1, 65535, 65535, 0, 0, nullptr},
    {"Einarbeitungstag1",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Einarbeitungstag2",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Einarbeitungstag3",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Einarbeitungstag4",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Einarbeitungstag5",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Einarbeitungstag6",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"VollesEntgeltBis",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"AnspruchWochen",                   2,  1, 65535, 65535, 0, 0, nullptr},
    {"BerechnetJahr",                    2,  1, 65535, 65535, 0, 0, nullptr},
    {"BerechnetTag",                     2,  1, 65535, 65535, 0, 0, nullptr},
    {"Provision",                        2,  1, 65535, 65535, 0, 0, nullptr},
    {"TeilentgeltProzent1",              8,  1, 65535, 65535, 0, 0, nullptr},
    {"TeilentgeltProzent2",              8,  1, 65535, 65535, 0, 0, nullptr},
    {"TeilentgeltDatumVom1",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"TeilentgeltDatumVom2",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"TeilentgeltDatumBis1",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"TeilentgeltDatumBis2",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorerkrankungVom1",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorerkrankungVom2",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorerkrankungVom3",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorerkrankungVom4",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorerkrankungVom5",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorerkrankungVom6",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorerkrankungBis1",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorerkrankungBis2",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorerkrankungBis3",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorerkrankungBis4",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorerkrankungBis5",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorerkrankungBis6",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGArbeitspflichtigerFeiert1",  4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGArbeitspflichtigerFeiert2",  4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGArbeitspflichtigerFeiert3",  4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGArbeitspflichtigerFeiert4",  4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGArbeitspflichtigerFeiert5",  4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGArbeitspflichtigerFeiert6",  4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGArbeitspflichtigerFeiert7",  4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGArbeitspflichtigerFeiert8",  4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGArbeitspflichtigerFeiert9",  4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGArbeitspflichtigerFeiert10", 4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGVorerkrankungVom7",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGVorerkrankungVom8",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGVorerkrankungVom9",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGVorerkrankungVom10",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGVorerkrankungBis7",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGVorerkrankungBis8",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGVorerkrankungBis9",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGVorerkrankungBis10",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGZeitlohn",                   0,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGSZWeiterUmfang",             2,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGSachbezuegeWeiterUmfang",    2,  1, 65535, 65535, 0, 0, nullptr},
    {"KrankGAusspracheLoesung",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGGrundArbeitsEinstellungText", 43, 1, 65535, 65535, 0, 0, nullptr},
    {"WochGLetzterArbeitstag",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGGeloestMit",                  2,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGGeloestMitAb",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGPragmatisiertAb",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUrlaubVon",                   4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUrlaubBis",                   4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGGrundAEBestaetigung",         7,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGArbeitsVerdienstVon",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGArbeitsVerdienstBis",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGArbeitsVerdienstNetto",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"WochGArbeitsVerdienstBrutto",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"WochGSachbezuegeEnthalten",        0,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGSachbezuegeText1",            43, 1, 65535, 65535, 0, 0, nullptr},
    {"WochGSachbezuegeWeiter",           0,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungVom1",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungVom2",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungVom3",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungVom4",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungVom5",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungVom6",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungVom7",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungVom8",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungBis1",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungBis2",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungBis3",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungBis4",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungBis5",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungBis6",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungBis7",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGUnterbrechungBis8",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGSZAnspruch",                  0,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGAusmassSZMonatsB",            6,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGAusmassSZWochenB",            6,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGFortbezug",                   2,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGHalbesEntgeltBis",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGMehrAlsHalbesEntgeltBis",     4,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGAnspruchsArt",                2,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGSachbezuegeWeiterUmfang",     2,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGSZWeiterUmfang",              2,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGPraemProvEnth",               0,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGPraemProvSZBer",              0,  1, 65535, 65535, 0, 0, nullptr},
    {"WochGPraemProvNetto",              10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                            4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65347 VArbeitsstaette
CDBFieldDesc g_Fields65347[] = {
    {"ListeNr",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",       7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                   12, 1, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",             8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",             14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",              14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",           43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",          43, 1, 65535, 65535, 0, 0, nullptr},
    {"Titel",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                 12, 1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",         2,  1, 65535, 65535, 0, 0, nullptr},
    {"Dienstverh",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",             4,  1, 65535, 65535, 1, 0, nullptr},
    {"DGKontoNr",            13, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",           37, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebHausnummerVon", 40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebHausnummerBis", 40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStiege",        40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebTuerTop",       40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betriebsart",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeKennziffer",   13, 1, 65535, 65535, 0, 0, nullptr},
    {"PolitischeGemeinde",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"FANr",                 12, 1, 65535, 65535, 0, 0, nullptr},
    {"FASteuerNr",           13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",             40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",         13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterOrt",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterMail",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"SortAustritt",         4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                7,  1, 65535, 65535, 0, 0, nullptr},
};

// 65521 VAufrollung
CDBFieldDesc g_Fields65521[] = {
    {"AbrechnungNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"Monat",        4, 1, 65535, 65535, 1, 0, nullptr},
    {nullptr,        4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,        7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65243 VAufrollungenPendlerFoederung
CDBFieldDesc g_Fields65243[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65319 VAufrollungenSteuerReform2009
CDBFieldDesc g_Fields65319[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65158 VAufrollungenSteuerReform2020
CDBFieldDesc g_Fields65158[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65149 VAufrollungenTeuerungsEntlastungspaket2022Fabo
CDBFieldDesc g_Fields65149[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65148 VAufrollungenTeuerungsEntlastungspaket2022Praemie
CDBFieldDesc g_Fields65148[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65159 VAufrollungMBGMStatus
CDBFieldDesc g_Fields65159[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65476 VAuszahlungsnachweis
CDBFieldDesc g_Fields65476[] = {
    {"AbrechnungNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                      12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                 14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",              43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",             43, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",              12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"Beruf",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                    12, 1, 65535, 65535, 0, 0, nullptr},
    {"Monatsentgelt",           18, 1, 65535, 65535, 0, 0, nullptr},
    {"Dienstverh",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerSVGruppe",    7,  1, 65535, 65535, 0, 0, nullptr},
    {"LStTyp",                  7,  1, 65535, 65535, 0, 0, nullptr},
    {"Pendlerpauschale",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"PendlerEuroKm",           36, 1, 65535, 65535, 0, 0, nullptr},
    {"Freibetrag",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"Absetzbetrag",            2,  1, 65535, 65535, 0, 0, nullptr},
    {"Kassatyp",                2,  1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",      14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",              40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Brutto",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLSVLfd",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVLfd",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLSVSZ",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVSZ",                    10, 1, 65535, 65535, 0, 0, nullptr},
    {"FreiSV",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLSVLfd",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSVLfd",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLSVSZ",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSVSZ",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrFreiSV",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVGesamt",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStLfd",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStLfd",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStSZ",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStSZ",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStFest",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStFest",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"FreiLSt",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLLStLfd",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrLStLfd",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLLStSZ",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrLStSZ",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLLStFest",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrLStFest",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrFreiLSt",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStGesamt",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SonstAbzuege",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Centausgleich",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"Netto",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"FB67_1",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"FB68_1",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"FB68_1Ueber",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"Ueberstunden",            16, 1, 65535, 65535, 0, 0, nullptr},
    {"FB68_2",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"J6",                      10, 1, 65535, 65535, 0, 0, nullptr},
    {"J6Frei",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"J6Ueber",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"BGLSVSZ",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVTage",                  35, 1, 65535, 65535, 0, 0, nullptr},
    {"LStTage",                 33, 1, 65535, 65535, 0, 0, nullptr},
    {"MV",                      10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLMV",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"Bank",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",                 13, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",        2,  1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoNr",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"SwiftCode",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"IBAN",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"Stichtag",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Anspruch",                28, 1, 65535, 65535, 0, 0, nullptr},
    {"RestUrlaub",              6,  1, 65535, 65535, 0, 0, nullptr},
    {"UrlaubAkt",               16, 1, 65535, 65535, 0, 0, nullptr},
    {"KSTageAkt",               16, 1, 65535, 65535, 0, 0, nullptr},
    {"DGASV",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDB",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDZ",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLKommSt",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeArbeitsstaetteNr",7,  1, 65535, 65535, 0, 0, nullptr},
    {"UBahnSt",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"WochenUBahnSt",           31, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrDGASV",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLDB",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLDZ",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLKommSt",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrWochenUBahnSt",       8,  1, 65535, 65535, 0, 0, nullptr},
    {"Bemerkung",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"EinbehalteneSV",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"FamilienbonusPlus",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaDGKontoNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",            2,  1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",                8,  1, 65535, 65535, 0, 0, nullptr},
    {"Wochenstunden",           28, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"SortNr",                  8,  1, 65535, 65535, 0, 0, nullptr},
    {"LohnartNr",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"Menge",                   27, 1, 65535, 65535, 0, 0, nullptr},
    {"Satz",                    11, 1, 65535, 65535, 0, 0, nullptr},
    {"Abzug",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65253 VAuszahlungsnachweis
CDBFieldDesc g_Fields65253[] = {
    {"AbrechnungNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                      12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                 14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",              43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",             43, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",              12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"Beruf",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                    12, 1, 65535, 65535, 0, 0, nullptr},
    {"Monatsentgelt",           18, 1, 65535, 65535, 0, 0, nullptr},
    {"Dienstverh",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerSVGruppe",    7,  1, 65535, 65535, 0, 0, nullptr},
    {"LStTyp",                  7,  1, 65535, 65535, 0, 0, nullptr},
    {"Pendlerpauschale",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"PendlerEuroKm",           36, 1, 65535, 65535, 0, 0, nullptr},
    {"Freibetrag",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"Absetzbetrag",            2,  1, 65535, 65535, 0, 0, nullptr},
    {"Kassatyp",                2,  1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStrasse",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",              40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Brutto",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLSVLfd",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVLfd",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLSVSZ",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVSZ",                    10, 1, 65535, 65535, 0, 0, nullptr},
    {"FreiSV",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLSVLfd",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSVLfd",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLSVSZ",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSVSZ",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrFreiSV",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVGesamt",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStLfd",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStLfd",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStSZ",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStSZ",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStFest",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStFest",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"FreiLSt",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLLStLfd",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrLStLfd",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLLStSZ",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrLStSZ",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLLStFest",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrLStFest",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrFreiLSt",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStGesamt",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SonstAbzuege",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Centausgleich",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"Netto",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"FB67_1",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"FB68_1",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"FB68_1Ueber",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"Ueberstunden",            16, 1, 65535, 65535, 0, 0, nullptr},
    {"FB68_2",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"J6",                      10, 1, 65535, 65535, 0, 0, nullptr},
    {"J6Frei",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"J6Ueber",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"BGLSVSZ",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVTage",                  35, 1, 65535, 65535, 0, 0, nullptr},
    {"LStTage",                 33, 1, 65535, 65535, 0, 0, nullptr},
    {"MV",                      10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLMV",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"Bank",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",                 13, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",        2,  1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoNr",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"SwiftCode",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"IBAN",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"Stichtag",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Anspruch",                28, 1, 65535, 65535, 0, 0, nullptr},
    {"RestUrlaub",              6,  1, 65535, 65535, 0, 0, nullptr},
    {"UrlaubAkt",               16, 1, 65535, 65535, 0, 0, nullptr},
    {"KSTageAkt",               16, 1, 65535, 65535, 0, 0, nullptr},
    {"DGASV",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDB",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDZ",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLKommSt",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeArbeitsstaetteNr",7,  1, 65535, 65535, 0, 0, nullptr},
    {"UBahnSt",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"WochenUBahnSt",           31, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrDGASV",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLDB",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLDZ",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLKommSt",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrWochenUBahnSt",       8,  1, 65535, 65535, 0, 0, nullptr},
    {"Bemerkung",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"EinbehalteneSV",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"FamilienbonusPlus",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaDGKontoNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",            2,  1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",                8,  1, 65535, 65535, 0, 0, nullptr},
    {"Wochenstunden",           28, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"SortNr",                  8,  1, 65535, 65535, 0, 0, nullptr},
    {"LohnartNr",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"Menge",                   27, 1, 65535, 65535, 0, 0, nullptr},
    {"Satz",                    11, 1, 65535, 65535, 0, 0, nullptr},
    {"Abzug",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65474 VAuszahlungsnachweisAufrollung
CDBFieldDesc g_Fields65474[] = {
    {"AbrechnungNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"Monat",                   4,  1, 65535, 65535, 1, 0, nullptr},
    {"Nr",                      12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                 14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",              43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",             43, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",              12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"Beruf",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                    12, 1, 65535, 65535, 0, 0, nullptr},
    {"Monatsentgelt",           18, 1, 65535, 65535, 0, 0, nullptr},
    {"Dienstverh",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerSVGruppe",    7,  1, 65535, 65535, 0, 0, nullptr},
    {"LStTyp",                  7,  1, 65535, 65535, 0, 0, nullptr},
    {"Pendlerpauschale",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"PendlerEuroKm",           36, 1, 65535, 65535, 0, 0, nullptr},
    {"Freibetrag",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"Absetzbetrag",            2,  1, 65535, 65535, 0, 0, nullptr},
    {"Kassatyp",                2,  1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",      14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",              40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Brutto",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLSVLfd",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVLfd",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLSVSZ",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVSZ",                    10, 1, 65535, 65535, 0, 0, nullptr},
    {"FreiSV",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLSVLfd",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSVLfd",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLSVSZ",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSVSZ",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrFreiSV",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVGesamt",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStLfd",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStLfd",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStSZ",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStSZ",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStFest",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStFest",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"FreiLSt",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLLStLfd",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrLStLfd",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLLStSZ",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrLStSZ",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLLStFest",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrLStFest",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrFreiLSt",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStGesamt",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SonstAbzuege",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Centausgleich",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"Netto",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"FB67_1",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"FB68_1",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"FB68_1Ueber",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"Ueberstunden",            16, 1, 65535, 65535, 0, 0, nullptr},
    {"FB68_2",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"J6",                      10, 1, 65535, 65535, 0, 0, nullptr},
    {"J6Frei",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"J6Ueber",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"BGLSVSZ",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVTage",                  35, 1, 65535, 65535, 0, 0, nullptr},
    {"LStTage",                 33, 1, 65535, 65535, 0, 0, nullptr},
    {"MV",                      10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLMV",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"Bank",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",                 13, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",        2,  1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoNr",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"SwiftCode",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"IBAN",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"Stichtag",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Anspruch",                28, 1, 65535, 65535, 0, 0, nullptr},
    {"RestUrlaub",              6,  1, 65535, 65535, 0, 0, nullptr},
    {"UrlaubAkt",               16, 1, 65535, 65535, 0, 0, nullptr},
    {"KSTageAkt",               16, 1, 65535, 65535, 0, 0, nullptr},
    {"DGASV",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDB",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDZ",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLKommSt",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeArbeitsstaetteNr",7,  1, 65535, 65535, 0, 0, nullptr},
    {"UBahnSt",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"WochenUBahnSt",           31, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrDGASV",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLDB",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLDZ",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLKommSt",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrWochenUBahnSt",       8,  1, 65535, 65535, 0, 0, nullptr},
    {"Bemerkung",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"EinbehalteneSV",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"FamilienbonusPlus",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaDGKontoNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",            2,  1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",                8,  1, 65535, 65535, 0, 0, nullptr},
    {"Wochenstunden",           28, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"SortNr",                  8,  1, 65535, 65535, 0, 0, nullptr},
    {"LohnartNr",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"Menge",                   27, 1, 65535, 65535, 0, 0, nullptr},
    {"Satz",                    11, 1, 65535, 65535, 0, 0, nullptr},
    {"Abzug",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65328 VAVKuerzung
CDBFieldDesc g_Fields65328[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65326 VAVKuerzungMonat
CDBFieldDesc g_Fields65326[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65232 VBankKontoStamm
CDBFieldDesc g_Fields65232[] = {
    {"BankKontoNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
    {"Strasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",         14, 1, 65535, 65535, 1, 0, nullptr},
    {"BLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIBank",     13, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",     13, 1, 65535, 65535, 1, 0, nullptr},
    {"SEPAIBAN",    14, 1, 65535, 65535, 1, 0, nullptr},
    {"EDIAbsender", 13, 1, 65535, 65535, 0, 0, nullptr},
    {"ausgereiht",  0,  0, 65535, 65535, 0, 0, nullptr},
    {"DataCounter", 17, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,       0,  1, 65535, 65535, 0, 0, nullptr},
};

// 65520 VBegleitzettel: per ordering account the bank's address, the account
// and the number and sum of its domestic transfers.
CDBFieldDesc g_Fields65520[] = {
    {"ListeNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"BankBezeichnung",   14, 1, 65535, 65535, 1, 0, nullptr},
    {"BankStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"BankPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"BankOrt",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",               40, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",           13, 1, 65535, 65535, 1, 0, nullptr},
    {"Anzahl",            8,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeBetrag",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",  14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",          40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",          14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65518 VBeitragsnachweis
CDBFieldDesc g_Fields65518[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65203 VBeitragsnachweisAntiNullzeile
CDBFieldDesc g_Fields65203[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65516 VBeitragsnachweisGF
CDBFieldDesc g_Fields65516[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65435 VBeitragsnachweisGFZahlschein
CDBFieldDesc g_Fields65435[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65248 VBeitragsnachweisGFZahlscheinAll
CDBFieldDesc g_Fields65248[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65274 VBeitragsnachweisGFZahlscheinSEPA
CDBFieldDesc g_Fields65274[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65251 VBeitragsnachweisGruppenTmpSortiert
CDBFieldDesc g_Fields65251[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65515 VBeitragsnachweisTmp1Malus
CDBFieldDesc g_Fields65515[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65420 VBeitragsnachweisTmp2MVBerechnung
CDBFieldDesc g_Fields65420[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65371 VBeitragsnachweisTmp3GFUnterJaehrig
CDBFieldDesc g_Fields65371[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65436 VBeitragsnachweisZahlschein
CDBFieldDesc g_Fields65436[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65276 VBeitragsnachweisZahlscheinAll
CDBFieldDesc g_Fields65276[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65277 VBeitragsnachweisZahlscheinSEPA
CDBFieldDesc g_Fields65277[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65512 VBetriebsratAbrechnung
CDBFieldDesc g_Fields65512[] = {
    {"ListeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",       2,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",         14, 1, 65535, 65535, 1, 0, nullptr},
    {"Art",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"SummeBRU",           10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65239 VBetriebsratAbrechnungSEPA: per ordering account, establishment and
// employee kind (its key) the works-council levy and the works council.
CDBFieldDesc g_Fields65239[] = {
    {"ListeNr",                      7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",                    7,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",                 2,  1, 65535, 65535, 0, 0, nullptr},
    {"Art",                          14, 1, 65535, 65535, 1, 0, nullptr},
    {"SummeBRU",                     10, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebsratBezeichnung",       14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebsratSEPAIBAN",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebsratSEPABIC",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebsratZahlungsreferenz",  14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoNr",                  7,  1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",                      14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",             2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65314 VBetriebsratAbrListe
CDBFieldDesc g_Fields65314[] = {
    {"ListeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",       2,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",         14, 1, 65535, 65535, 1, 0, nullptr},
    {"Art",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"Nr",                 12, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",         43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",        43, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBRU",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBRU",          10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65237 VBetriebStamm
CDBFieldDesc g_Fields65237[] = {
    {"BetriebNr",                      7,  0, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",                    14, 0, 65535, 65535, 1, 0, nullptr},
    {"Strasse",                        14, 1, 65535, 65535, 0, 0, nullptr},
    {"StrasseArbeitsstaette",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"HausnummerVon",                  40, 1, 65535, 65535, 0, 0, nullptr},
    {"HausnummerBis",                  40, 1, 65535, 65535, 0, 0, nullptr},
    {"Stiege",                         40, 1, 65535, 65535, 0, 0, nullptr},
    {"TuerTop",                        40, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                            40, 1, 65535, 65535, 1, 0, nullptr},
    {"Ort",                            14, 1, 65535, 65535, 1, 0, nullptr},
    {"Betriebsart",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNr",                     7,  0, 65535, 197,   0, 0, nullptr},
    {"Telefon",                        13, 1, 65535, 65535, 0, 0, nullptr},
    {"BRU",                            54, 1, 65535, 65535, 0, 0, nullptr},
    {"MaxBRU",                         18, 1, 65535, 65535, 0, 0, nullptr},
    {"GegruendetAm",                   4,  1, 65535, 65535, 0, 0, nullptr},
    {"Neugruendung",                   0,  0, 65535, 65535, 0, 0, nullptr},
    {"NeugruendungEintrittErsterDN",   4,  1, 65535, 65535, 0, 0, nullptr},
    {"ausgereiht",                     0,  0, 65535, 65535, 0, 0, nullptr},
    {"ArbDGAKontoNr",                  7,  1, 65535, 191,   0, 0, nullptr},
    {"ArbDBKontoNr",                   7,  1, 65535, 191,   0, 0, nullptr},
    {"ArbDZKontoNr",                   7,  1, 65535, 191,   0, 0, nullptr},
    {"ArbKommStKontoNr",               7,  1, 65535, 191,   0, 0, nullptr},
    {"ArbUBahnStKontoNr",              7,  1, 65535, 191,   0, 0, nullptr},
    {"ArbMVKontoNr",                   7,  1, 65535, 191,   0, 0, nullptr},
    {"AngDGAKontoNr",                  7,  1, 65535, 191,   0, 0, nullptr},
    {"AngDBKontoNr",                   7,  1, 65535, 191,   0, 0, nullptr},
    {"AngDZKontoNr",                   7,  1, 65535, 191,   0, 0, nullptr},
    {"AngKommStKontoNr",               7,  1, 65535, 191,   0, 0, nullptr},
    {"AngUBahnStKontoNr",              7,  1, 65535, 191,   0, 0, nullptr},
    {"AngMVKontoNr",                   7,  1, 65535, 191,   0, 0, nullptr},
    {"PCentausgleichKontoNr",          7,  1, 65535, 191,   0, 0, nullptr},
    {"KassaKontoNr",                   7,  1, 65535, 191,   0, 0, nullptr},
    {"DienstnehmerKontoNr",            7,  1, 65535, 191,   0, 0, nullptr},
    {"BRUKontoNr",                     7,  1, 65535, 191,   0, 0, nullptr},
    {"SachbezugKontoNr",               7,  1, 65535, 191,   0, 0, nullptr},
    {"CentausgleichKontoNr",           7,  1, 65535, 191,   0, 0, nullptr},
    {"ZSKontoNr",                      7,  1, 65535, 191,   0, 0, nullptr},
    {"DBKontoNr",                      7,  1, 65535, 191,   0, 0, nullptr},
    {"DZKontoNr",                      7,  1, 65535, 191,   0, 0, nullptr},
    {"LStKontoNr",                     7,  1, 65535, 191,   0, 0, nullptr},
    {"AKUKontoNr",                     7,  1, 65535, 191,   0, 0, nullptr},
    {"WFFKontoNr",                     7,  1, 65535, 191,   0, 0, nullptr},
    {"BetriebsratBankKontoNr",         7,  1, 65535, 161,   0, 0, nullptr},
    {"BetriebsratBezeichnungArb",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebsratSEPAIBANArb",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebsratSEPABICArb",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebsratZahlungsreferenzArb", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebsratBezeichnungAng",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebsratSEPAIBANAng",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebsratSEPABICAng",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebsratZahlungsreferenzAng", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebsEinstellung",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"DataCounter",                    17, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,                          0,  1, 65535, 65535, 0, 0, nullptr},
};

// 65511 VBruttobezugsliste
CDBFieldDesc g_Fields65511[] = {
    {"AbrechnungNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                      12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                 14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",              43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",             43, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",              12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"Beruf",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                    12, 1, 65535, 65535, 0, 0, nullptr},
    {"Monatsentgelt",           18, 1, 65535, 65535, 0, 0, nullptr},
    {"Dienstverh",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerSVGruppe",    7,  1, 65535, 65535, 0, 0, nullptr},
    {"LStTyp",                  7,  1, 65535, 65535, 0, 0, nullptr},
    {"Pendlerpauschale",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"PendlerEuroKm",           36, 1, 65535, 65535, 0, 0, nullptr},
    {"Freibetrag",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"Absetzbetrag",            2,  1, 65535, 65535, 0, 0, nullptr},
    {"Kassatyp",                2,  1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStrasse",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",              40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Brutto",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLSVLfd",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVLfd",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLSVSZ",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVSZ",                    10, 1, 65535, 65535, 0, 0, nullptr},
    {"FreiSV",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLSVLfd",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSVLfd",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLSVSZ",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSVSZ",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrFreiSV",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVGesamt",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStLfd",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStLfd",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStSZ",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStSZ",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStFest",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStFest",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"FreiLSt",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLLStLfd",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrLStLfd",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLLStSZ",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrLStSZ",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLLStFest",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrLStFest",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrFreiLSt",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStGesamt",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SonstAbzuege",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Centausgleich",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"Netto",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"FB67_1",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"FB68_1",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"FB68_1Ueber",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"Ueberstunden",            16, 1, 65535, 65535, 0, 0, nullptr},
    {"FB68_2",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"J6",                      10, 1, 65535, 65535, 0, 0, nullptr},
    {"J6Frei",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"J6Ueber",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"BGLSVSZ",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVTage",                  35, 1, 65535, 65535, 0, 0, nullptr},
    {"LStTage",                 33, 1, 65535, 65535, 0, 0, nullptr},
    {"MV",                      10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLMV",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"Bank",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",                 13, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",        2,  1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoNr",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"SwiftCode",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"IBAN",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"Stichtag",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"Anspruch",                28, 1, 65535, 65535, 0, 0, nullptr},
    {"RestUrlaub",              6,  1, 65535, 65535, 0, 0, nullptr},
    {"UrlaubAkt",               16, 1, 65535, 65535, 0, 0, nullptr},
    {"KSTageAkt",               16, 1, 65535, 65535, 0, 0, nullptr},
    {"DGASV",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDB",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDZ",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLKommSt",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeArbeitsstaetteNr",7,  1, 65535, 65535, 0, 0, nullptr},
    {"UBahnSt",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"WochenUBahnSt",           31, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrDGASV",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLDB",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLDZ",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLKommSt",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrWochenUBahnSt",       8,  1, 65535, 65535, 0, 0, nullptr},
    {"Bemerkung",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"EinbehalteneSV",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"FamilienbonusPlus",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaDGKontoNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",            2,  1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",                8,  1, 65535, 65535, 0, 0, nullptr},
    {"Wochenstunden",           28, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"SortNr",                  8,  1, 65535, 65535, 0, 0, nullptr},
    {"LohnartNr",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"Menge",                   27, 1, 65535, 65535, 0, 0, nullptr},
    {"Satz",                    11, 1, 65535, 65535, 0, 0, nullptr},
    {"Abzug",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"WochenStunden",           28, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65510 VBuchungsbeleg
CDBFieldDesc g_Fields65510[] = {
    {"ListeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",         14, 1, 65535, 65535, 1, 0, nullptr},
    {"Nr",                 12, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"Soll",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"Haben",              10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65509 VBuchungsbelegFirma
CDBFieldDesc g_Fields65509[] = {
    {"ListeNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",          12, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"Soll",        10, 1, 65535, 65535, 0, 0, nullptr},
    {"Haben",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"MFKontoNr",   12, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65445 VBuchungsbelegStammblatt
CDBFieldDesc g_Fields65445[] = {
    {"Sortierung",  8,  0, 65535, 65535, 0, 0, nullptr},
    {"Tabelle",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
    {"Konto",       12, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoBez",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"KoStBez",     14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,       4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65507 VBuchungsbelegTmp
CDBFieldDesc g_Fields65507[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65506 VBuchungsbelegTmp2
CDBFieldDesc g_Fields65506[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65505 VBuchungsbelegTmp3
CDBFieldDesc g_Fields65505[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65411 VBuchungsbelegTmp4
CDBFieldDesc g_Fields65411[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65386 VBuchungsbelegTmp5
CDBFieldDesc g_Fields65386[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65370 VBuchungsbelegTmp6
CDBFieldDesc g_Fields65370[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65307 VCheckGemeldetBisDatum
CDBFieldDesc g_Fields65307[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65306 VCheckGemeldetBisMonatGleich
CDBFieldDesc g_Fields65306[] = {
    {"GemeldetBis", 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,       4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,       7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65305 VCheckGemeldetBisMonatVoriges
CDBFieldDesc g_Fields65305[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65446 VCheckGeringfuegig
CDBFieldDesc g_Fields65446[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65460 VCheckKrankenschein
CDBFieldDesc g_Fields65460[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65155 VCOV19AbrechnungMonatOrg
CDBFieldDesc g_Fields65155[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65390 VDBDZJahresListe
CDBFieldDesc g_Fields65390[] = {
    {"ListeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",         14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"Monat",              4,  1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",         7,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLDB",        10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLDZ",        10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLDB",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLDZ",       10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65454 VDienstnehmerFreiListe
CDBFieldDesc g_Fields65454[] = {
    {"DienstnehmerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",             12, 0, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",       8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",       14, 0, 65535, 65535, 0, 0, nullptr},
    {"Vorname",        14, 0, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",     43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",    43, 1, 65535, 65535, 0, 0, nullptr},
    {"Datum",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"DB",             0,  0, 65535, 65535, 0, 0, nullptr},
    {"DZ",             2,  0, 65535, 65535, 0, 0, nullptr},
    {"KommSt",         0,  0, 65535, 65535, 0, 0, nullptr},
    {"Brutto",         18, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,          4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65316 VDienstnehmerStammFreiListe
CDBFieldDesc g_Fields65316[] = {
    {"DienstnehmerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",             12, 0, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",       8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",       14, 0, 65535, 65535, 0, 0, nullptr},
    {"Vorname",        14, 0, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",     43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",    43, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",   4,  1, 65535, 65535, 0, 0, nullptr},
    {"Alter",          8,  1, 65535, 65535, 0, 0, nullptr},
    {"DB",             0,  0, 65535, 65535, 0, 0, nullptr},
    {"DZ",             2,  0, 65535, 65535, 0, 0, nullptr},
    {"KommSt",         0,  0, 65535, 65535, 0, 0, nullptr},
};

// 65453 VDienstnehmerKoStListe
CDBFieldDesc g_Fields65453[] = {
    {"DienstnehmerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",             14, 0, 65535, 65535, 0, 0, nullptr},
    {"Nachname",       14, 0, 65535, 65535, 0, 0, nullptr},
    {"Vorname",        14, 0, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",     43, 0, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",    43, 0, 65535, 65535, 0, 0, nullptr},
    {"KoStNr",         14, 0, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",    14, 0, 65535, 65535, 0, 0, nullptr},
    {"AnteilSatz",     54, 0, 65535, 65535, 0, 0, nullptr},
};

// 65242 VDienstnehmerPendlerFoederung
CDBFieldDesc g_Fields65242[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65451 VDienstnehmerStamm
CDBFieldDesc g_Fields65451[] = {
    {"DienstnehmerNr",                7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",                            12, 0, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",                      8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",                      14, 0, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                       14, 0, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",                    43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",                   43, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",                  4,  0, 65535, 65535, 1, 0, nullptr},
    {"BetriebNr",                     7,  0, 65535, 163,   0, 0, nullptr},
    {"GemeindeArbeitsstaetteNr",      7,  0, 65535, 197,   0, 0, nullptr},
    {"Beruf",                         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",                       14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",                    12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",                     12, 1, 65535, 65535, 0, 0, nullptr},
    {"Land",                          38, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                           40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                           14, 1, 65535, 65535, 0, 0, nullptr},
    {"Staat",                         7,  0, 65535, 65535, 0, 0, nullptr},
    {"Telefon1",                      13, 1, 65535, 65535, 0, 0, nullptr},
    {"Telefon2",                      13, 1, 65535, 65535, 0, 0, nullptr},
    {"Telefon3",                      13, 1, 65535, 65535, 0, 0, nullptr},
    {"EMail",                         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Geschlecht",                    2,  0, 65535, 65535, 0, 0, nullptr},
    {"Behindert",                     0,  0, 65535, 65535, 0, 0, nullptr},
    {"BehindertSatz",                 54, 1, 65535, 65535, 0, 0, nullptr},
    {"PensionsStichtag",              4,  1, 65535, 65535, 0, 0, nullptr},
    {"Wochenstunden",                 28, 1, 65535, 65535, 0, 0, nullptr},
    {"UeStTeiler",                    28, 1, 65535, 65535, 0, 0, nullptr},
    {"Monatsteiler",                  28, 1, 65535, 65535, 0, 0, nullptr},
    {"Tagesteiler",                   28, 1, 65535, 65535, 0, 0, nullptr},
    {"Teilzeit",                      0,  0, 65535, 65535, 0, 0, nullptr},
    {"Monatsentgelt",                 18, 1, 65535, 65535, 0, 0, nullptr},
    {"Stundenentgelt",                18, 1, 65535, 65535, 0, 0, nullptr},
    {"AutoAbrechnung",                0,  0, 65535, 65535, 0, 0, nullptr},
    {"AnzeigenInFallweiseVerwaltung", 0,  0, 65535, 65535, 0, 0, nullptr},
    {"Schnitt1",                      52, 1, 65535, 65535, 0, 0, nullptr},
    {"Schnitt2",                      52, 1, 65535, 65535, 0, 0, nullptr},
    {"Schnitt3",                      52, 1, 65535, 65535, 0, 0, nullptr},
    {"Schnitt4",                      52, 1, 65535, 65535, 0, 0, nullptr},
    {"Auszahlungstag",                8,  1, 65535, 65535, 0, 0, nullptr},
    {"MonatsLetzter",                 0,  0, 65535, 65535, 0, 0, nullptr},
    {"KassaDGKontoNr",                7,  1, 65535, 256,   0, 0, nullptr},
    {"Dienstverh",                    7,  0, 65535, 65535, 0, 0, nullptr},
    {"SZAnspruch",                    0,  0, 65535, 65535, 0, 0, nullptr},
    {"ECardGebuehr",                  0,  0, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",                  2,  0, 65535, 65535, 0, 0, nullptr},
    {"Lehrling",                      2,  0, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",                      7,  0, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                          12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geschaeftsfuehrer",             0,  0, 65535, 65535, 0, 0, nullptr},
    {"SVBonus",                       0,  0, 65535, 65535, 0, 0, nullptr},
    {"PauschalierteDGA",              0,  0, 65535, 65535, 0, 0, nullptr},
    {"MVPflichtig",                   0,  0, 65535, 65535, 0, 0, nullptr},
    {"KU",                            0,  0, 65535, 65535, 0, 0, nullptr},
    {"WF",                            0,  0, 65535, 65535, 0, 0, nullptr},
    {"LK",                            0,  0, 65535, 65535, 0, 0, nullptr},
    {"SW",                            0,  0, 65535, 65535, 0, 0, nullptr},
    {"IE",                            0,  0, 65535, 65535, 0, 0, nullptr},
    {"NB",                            0,  0, 65535, 65535, 0, 0, nullptr},
    {"AKU",                           0,  0, 65535, 65535, 0, 0, nullptr},
    {"WFF",                           0,  0, 65535, 65535, 0, 0, nullptr},
    {"SchwerarbeitTaetigkeit",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"ArbeitsUeberlassung",           0,  0, 65535, 65535, 0, 0, nullptr},
    {"LStTyp",                        7,  1, 65535, 65535, 0, 0, nullptr},
    {"Pendlerpauschale",              7,  0, 65535, 65535, 0, 0, nullptr},
    {"PendlerpauschaleAnteil",        7,  0, 65535, 65535, 0, 0, nullptr},
    {"FANr",                          12, 1, 65535, 65535, 0, 0, nullptr},
    {"FASteuerNr",                    13, 1, 65535, 65535, 0, 0, nullptr},
    {"Freibetrag",                    18, 1, 65535, 65535, 0, 0, nullptr},
    {"PendlerEuroKm",                 36, 1, 65535, 65535, 0, 0, nullptr},
    {"Absetzbetrag",                  2,  0, 65535, 65535, 0, 0, nullptr},
    {"AnzahlKinder",                  2,  1, 65535, 65535, 0, 0, nullptr},
    {"GatteNr",                       7,  1, 65535, 154,   0, 0, nullptr},
    {"DB",                            0,  0, 65535, 65535, 0, 0, nullptr},
    {"DZ",                            2,  0, 65535, 65535, 0, 0, nullptr},
    {"KommSt",                        0,  0, 65535, 65535, 0, 0, nullptr},
    {"UBahnSt",                       0,  0, 65535, 65535, 0, 0, nullptr},
    {"UBahnStGrund",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"LandarbeiterFreibetrag",        0,  0, 65535, 65535, 0, 0, nullptr},
    {"NutzungWerkverkehr",            0,  0, 65535, 65535, 0, 0, nullptr},
    {"NutzungFirmenKFZ",              0,  0, 65535, 65535, 0, 0, nullptr},
    {"GewerkschaftNr",                7,  1, 65535, 202,   0, 0, nullptr},
    {"GWBFix",                        0,  0, 65535, 65535, 0, 0, nullptr},
    {"GWBFixBetrag",                  18, 1, 65535, 65535, 0, 0, nullptr},
    {"BRU",                           0,  0, 65535, 65535, 0, 0, nullptr},
    {"BRUFix",                        0,  0, 65535, 65535, 0, 0, nullptr},
    {"BRUFixBetrag",                  18, 1, 65535, 65535, 0, 0, nullptr},
    {"NeugruendungZeitraum",          7,  0, 65535, 65535, 0, 0, nullptr},
    {"Bank",                          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                           40, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",                       13, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",                      14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",                       14, 1, 65535, 65535, 0, 0, nullptr},
    {"SwiftCode",                     13, 1, 65535, 65535, 0, 0, nullptr},
    {"ISOCode",                       7,  1, 65535, 65535, 0, 0, nullptr},
    {"IBAN",                          14, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",              2,  0, 65535, 65535, 0, 0, nullptr},
    {"BankKontoNr",                   7,  1, 65535, 161,   0, 0, nullptr},
    {"VDBMGLJ6",                      18, 1, 65535, 65535, 0, 0, nullptr},
    {"VDLStMonate",                   52, 1, 65535, 65535, 0, 0, nullptr},
    {"VDBruttoSVSZ",                  18, 1, 65535, 65535, 0, 0, nullptr},
    {"VDBruttoLStSZ",                 18, 1, 65535, 65535, 0, 0, nullptr},
    {"VDJ6",                          18, 1, 65535, 65535, 0, 0, nullptr},
    {"VD67_1Frei",                    18, 1, 65535, 65535, 0, 0, nullptr},
    {"AbfMonatsentgelt",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"AbfSonderzahlung",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"AbfProvision",                  18, 1, 65535, 65535, 0, 0, nullptr},
    {"AbfUeberstunden",               18, 1, 65535, 65535, 0, 0, nullptr},
    {"AbfSachbezuege",                18, 1, 65535, 65535, 0, 0, nullptr},
    {"AbfMonatsentgeltSchnitt",       18, 1, 65535, 65535, 0, 0, nullptr},
    {"AbfBerechtigtAb",               4,  1, 65535, 65535, 0, 0, nullptr},
    {"AbfWeiterBerechnen",            0,  1, 65535, 65535, 0, 0, nullptr},
    {"AnzahlUnterhaltspflichtige",    8,  1, 65535, 65535, 0, 0, nullptr},
    {"BemerkungAllg",                 9,  1, 65535, 65535, 0, 0, nullptr},
    {"Bemerkung",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"Stichtag",                      4,  1, 65535, 65535, 0, 0, nullptr},
    {"Anspruch",                      28, 1, 65535, 65535, 0, 0, nullptr},
    {"RestVJ",                        27, 1, 65535, 65535, 0, 0, nullptr},
    {"UrlaubVerbraucht",              16, 1, 65535, 65535, 0, 0, nullptr},
    {"RestUrlaub",                    6,  1, 65535, 65535, 0, 0, nullptr},
    {"UrlaubAkt",                     16, 1, 65535, 65535, 0, 0, nullptr},
    {"KSDienstbeginn",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"KSStichtag",                    4,  1, 65535, 65535, 0, 0, nullptr},
    {"KSTage",                        16, 1, 65535, 65535, 0, 0, nullptr},
    {"KSTageStichtag",                16, 1, 65535, 65535, 0, 0, nullptr},
    {"KSTageAkt",                     16, 1, 65535, 65535, 0, 0, nullptr},
    {"AutomKostenstellen",            0,  0, 65535, 65535, 0, 0, nullptr},
    {"ausgereiht",                    0,  0, 65535, 65535, 0, 0, nullptr},
    {"PVRueckverrechnung",            0,  0, 65535, 65535, 0, 0, nullptr},
    {"AKUMinimum",                    10, 1, 65535, 65535, 0, 0, nullptr},
    {"AKUMaximum",                    10, 1, 65535, 65535, 0, 0, nullptr},
    {"AKUProzent",                    16, 1, 65535, 65535, 0, 0, nullptr},
    {"WFFMinimum",                    10, 1, 65535, 65535, 0, 0, nullptr},
    {"WFFMaximum",                    10, 1, 65535, 65535, 0, 0, nullptr},
    {"WFFProzent",                    16, 1, 65535, 65535, 0, 0, nullptr},
    {"Beschaeftigungsgruppe",         7,  1, 65535, 65535, 0, 0, nullptr},
    {"ReferenzVSNrAnf",               44, 1, 65535, 65535, 0, 0, nullptr},
    {"AVEntfall",                     0,  0, 65535, 65535, 0, 0, nullptr},
    {"COV19Kurzarbeit",               0,  0, 65535, 65535, 0, 0, nullptr},
    {"COV19BeginnKurzarbeit",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"COV19BMGLSVVorKurzarbeit",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"COV19BMGLBVVorKurzarbeit",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"COV19BruttoBasisVorKurzarbeit", 10, 1, 65535, 65535, 0, 0, nullptr},
    {"PVEntfallDNA",                  0,  0, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",            14, 0, 65535, 65535, 1, 0, nullptr},
    {"DataCounter",                   17, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,                         0,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                         2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                         7,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                         0,  1, 65535, 65535, 0, 0, nullptr},
};

// 65359 VDNPfaendungExists
CDBFieldDesc g_Fields65359[] = {
    {"Anzahl", 8, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,  7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,  4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65361 VDritt3: per open garnishment up to the payroll month its creditor,
// court file number, representative and employee.
CDBFieldDesc g_Fields65361[] = {
    {"ListeNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerName",    14, 1, 65535, 65535, 1, 0, nullptr},
    {"Dienstnehmer",      14, 1, 65535, 65535, 1, 0, nullptr},
    {"GlaeubigerStrasse", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerPLZ",     40, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerOrt",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"AZGericht",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterName",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterStrasse",  14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterPLZ",      40, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterOrt",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",          14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,             4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65360 VDrittAngehoerige: the dependants of an employee owed maintenance on a date.
CDBFieldDesc g_Fields65360[] = {
    {"AngehoerigerNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",           12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",   4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,          7,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,          4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65362 VDrittschuldnererklaerung: per open garnishment of the year its
// declaration, one row per other garnishment of an equal or prior rank.
CDBFieldDesc g_Fields65362[] = {
    {"ListeNr",                 7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"Datum",                   4,  1, 65535, 65535, 0, 0, nullptr},
    {"AZGericht",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerName",          14, 1, 65535, 65535, 1, 0, nullptr},
    {"GlaeubigerStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerOrt",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterName",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterStrasse",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterPLZ",            40, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterOrt",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"AngehoerigerNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                 14, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"Anerkennung",             0,  1, 65535, 65535, 0, 0, nullptr},
    {"ArtForderung",            0,  1, 65535, 65535, 0, 0, nullptr},
    {"ZeitraumForderung",       2,  1, 65535, 65535, 0, 0, nullptr},
    {"HoeheForderung",          18, 1, 65535, 65535, 0, 0, nullptr},
    {"WeitereForderungen",      0,  1, 65535, 65535, 0, 0, nullptr},
    {"Forderung1",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Forderung2",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Forderung3",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Forderung1Hoehe",         18, 1, 65535, 65535, 0, 0, nullptr},
    {"Forderung2Hoehe",         18, 1, 65535, 65535, 0, 0, nullptr},
    {"Forderung3Hoehe",         18, 1, 65535, 65535, 0, 0, nullptr},
    {"VorschussGewaehrt",       0,  1, 65535, 65535, 0, 0, nullptr},
    {"VorschussHoehe",          18, 1, 65535, 65535, 0, 0, nullptr},
    {"Klage",                   0,  1, 65535, 65535, 0, 0, nullptr},
    {"KlageGericht",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"KlageAZ",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"GruendeKeineZahlung",     0,  1, 65535, 65535, 0, 0, nullptr},
    {"GruendeKeineZahlungText", 45, 1, 65535, 65535, 0, 0, nullptr},
    {"Kosten",                  2,  1, 65535, 65535, 0, 0, nullptr},
    {"KostenInklUSt",           0,  1, 65535, 65535, 0, 0, nullptr},
    {"KostenersatzBezieher",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bank",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",                 13, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAAktiv",               2,  1, 65535, 65535, 0, 0, nullptr},
    {"BezirksGericht",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BezirksGerichtStrasse",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BezirksGerichtPLZ",       40, 1, 65535, 65535, 0, 0, nullptr},
    {"BezirksGerichtOrt",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",                40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"AnderePfaendungNr",       7,  1, 65535, 65535, 0, 0, nullptr},
    {"AndererGlaeubiger",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"AndererBetrag",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"AndereUHF",               0,  1, 65535, 65535, 0, 0, nullptr},
    {"AndereForderungGericht",  0,  1, 65535, 65535, 0, 0, nullptr},
    {"AndereBehoerde",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"AndereAZBehoerde",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"GleichrangigeForderung",  0,  1, 65535, 65535, 0, 0, nullptr},
    {"VorrangigeForderung",     0,  1, 65535, 65535, 0, 0, nullptr},
    {"AndererRang",             8,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                   4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65380 VECardDNJahr
CDBFieldDesc g_Fields65380[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65254 VExportSEPAUmstellung
CDBFieldDesc g_Fields65254[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 302 VFallweise
CDBFieldDesc g_Fields302[] = {
    {"DienstnehmerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",             12, 0, 65535, 65535, 1, 0, nullptr},
    {"Nachname",       14, 0, 65535, 65535, 1, 0, nullptr},
    {"Vorname",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"Geburtsdatum",   4,  1, 65535, 65535, 1, 0, nullptr},
    {"EinAustritte",   17, 1, 65535, 65535, 1, 0, nullptr},
    {"Abrechnungen",   17, 1, 65535, 65535, 1, 0, nullptr},
    {"Dienstverh",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"DataCounter",    17, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 1040,  65199, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65170 VFamilienbonusJahr
CDBFieldDesc g_Fields65170[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65500 VFinanzamtAbrechnung
CDBFieldDesc g_Fields65500[] = {
    {"ListeNr",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",   14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",           14, 1, 65535, 65535, 1, 0, nullptr},
    {"Bundesland",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLLStLfd",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeLStLfd",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLLStSZ",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeLStSZ",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLLStFest",     10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeLStFest",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLLSt",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeLSt",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLDB",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLDZ",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeBMGLLStLfd",  10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeLStLfd",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeBMGLLStSZ",   10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeLStSZ",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeBMGLLStFest", 10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeLStFest",     10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeBMGLLSt",     10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeLSt",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeBMGLDB",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeBMGLDZ",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLLSt",        10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtLSt",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLDB",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLDZ",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"FABezeichnung",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"FASteuerNr",           13, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65438 VFinanzamtAbrechnungZahlschein: per establishment (its key) the
// wage tax and levy bases, the tax office's and the ordering account.
CDBFieldDesc g_Fields65438[] = {
    {"ListeNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"GesamtLSt",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLDB",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLDZ",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLDB",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLDZ",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"FANr",              12, 1, 65535, 65535, 0, 0, nullptr},
    {"FASteuerNr",        13, 1, 65535, 65535, 0, 0, nullptr},
    {"FABezeichnung",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"FABank",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"FABLZ",             40, 1, 65535, 65535, 0, 0, nullptr},
    {"FAKontoNr",         13, 1, 65535, 65535, 0, 0, nullptr},
    {"Bank",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",               40, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",           13, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIBank",           13, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIAbsender",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",  14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",          40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",  2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65279 VFinanzamtAbrechnungZahlscheinAll
CDBFieldDesc g_Fields65279[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65278 VFinanzamtAbrechnungZahlscheinSEPA: the same with BIC and IBAN.
CDBFieldDesc g_Fields65278[] = {
    {"ListeNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"GesamtLSt",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLDB",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLDZ",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLDB",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLDZ",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"FANr",              12, 1, 65535, 65535, 0, 0, nullptr},
    {"FASteuerNr",        13, 1, 65535, 65535, 0, 0, nullptr},
    {"FABezeichnung",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"FABank",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"FASEPABIC",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"FASEPAIBAN",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bank",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",  14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",          40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",  2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65382 VFreibetraege68Monat
CDBFieldDesc g_Fields65382[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65499 VGemeindeAbrechnung
CDBFieldDesc g_Fields65499[] = {
    {"GemeindeNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
    {"Bundesland",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNummer",      13, 1, 65535, 65535, 1, 0, nullptr},
    {"SummeBMGLKommSt",     10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeBMGLKommSt", 10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLKommSt",    10, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBank",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",             13, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                 40, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIBank",             13, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIAbsender",         13, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBank",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeKontoNr",     13, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPAIBAN",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPABIC",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPAAktiv",   2,  1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",            40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",            14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65342 VGemeindeAbrechnungDetail
CDBFieldDesc g_Fields65342[] = {
    {"ListeNr",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
    {"GemeindeStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindePLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeOrt",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNummer",      13, 1, 65535, 65535, 1, 0, nullptr},
    {"EinAustrittNr",       7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                  12, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",          43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",         43, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",  14, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLKommSt",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLKommSt",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLKommSt",     10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeBMGLKommSt", 10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLKommSt",    10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65440 VGemeindeAbrechnungZahlschein: per municipality (its key) the bases,
// its account and the ordering account of its settings.
CDBFieldDesc g_Fields65440[] = {
    {"GemeindeNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBezeichnung",  14, 1, 65535, 65535, 1, 0, nullptr},
    {"Bundesland",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNummer",       13, 1, 65535, 65535, 1, 0, nullptr},
    {"SummeBMGLKommSt",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeBMGLKommSt",  10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLKommSt",     10, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBank",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",              13, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                  40, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIBank",              13, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIAbsender",          13, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBank",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeKontoNr",      13, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBLZ",          40, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPAIBAN",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPABIC",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPAAktiv",    2,  1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",             40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",     2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65280 VGemeindeAbrechnungZahlscheinSEPA: the same for the municipalities paid
// by SEPA.
CDBFieldDesc g_Fields65280[] = {
    {"GemeindeNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBezeichnung",  14, 1, 65535, 65535, 1, 0, nullptr},
    {"Bundesland",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNummer",       13, 1, 65535, 65535, 1, 0, nullptr},
    {"SummeBMGLKommSt",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrSummeBMGLKommSt",  10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLKommSt",     10, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBank",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",              13, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                  40, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIBank",              13, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIAbsender",          13, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBank",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeKontoNr",      13, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBLZ",          40, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPAIBAN",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPABIC",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPAAktiv",    2,  1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",             40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",     2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65236 VGemeindeStamm
CDBFieldDesc g_Fields65236[] = {
    {"GemeindeNr",            7,  0, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",           14, 0, 65535, 65535, 1, 0, nullptr},
    {"Strasse",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                   40, 1, 65535, 65535, 1, 0, nullptr},
    {"Ort",                   14, 1, 65535, 65535, 1, 0, nullptr},
    {"Bundesland",            7,  0, 65535, 65535, 0, 0, nullptr},
    {"GemeindeKennziffer",    13, 0, 65535, 65535, 0, 0, nullptr},
    {"PolitischeGemeinde",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeKommSt",        0,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNummer",        13, 0, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNummerUBahnSt", 13, 1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoNr",           7,  1, 65535, 161,   0, 0, nullptr},
    {"Bank",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                   40, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"KommStKontoNr",         7,  1, 65535, 191,   0, 0, nullptr},
    {"UBahnStKontoNr",        7,  1, 65535, 191,   0, 0, nullptr},
    {"SEPAIBAN",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAAktiv",             2,  0, 65535, 65535, 0, 0, nullptr},
    {"ausgereiht",            0,  0, 65535, 65535, 0, 0, nullptr},
    {"DataCounter",           17, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,                 0,  1, 65535, 65535, 0, 0, nullptr},
};

// 65332 VGetSchwerarbeitMonate
CDBFieldDesc g_Fields65332[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65498 VGewerkschaftAbrechnung
CDBFieldDesc g_Fields65498[] = {
    {"ListeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"GewerkschaftNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebBezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",         14, 1, 65535, 65535, 1, 0, nullptr},
    {"SummeGWB",           10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65230 VGewerkschaftAbrechnungSEPA: per ordering account and union (its key)
// the union fees of the month.
CDBFieldDesc g_Fields65230[] = {
    {"ListeNr",                       7,  1, 65535, 65535, 0, 0, nullptr},
    {"GewerkschaftNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"GewerkschaftBezeichnung",       14, 1, 65535, 65535, 1, 0, nullptr},
    {"GewerkschaftSEPAIBAN",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"GewerkschaftSEPABIC",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"GewerkschaftZahlungsreferenz",  14, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeGWB",                      10, 1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoNr",                   7,  1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",                   14, 1, 65535, 65535, 1, 0, nullptr},
    {"SEPAIBAN",                      14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",                       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",                      40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",                      14, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",              2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65497 VGewerkschaftAbrListe
CDBFieldDesc g_Fields65497[] = {
    {"ListeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"GewerkschaftNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebBezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",         14, 1, 65535, 65535, 1, 0, nullptr},
    {"Nr",                 12, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",         43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",        43, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeGWB",           10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65234 VGewerkschaftStamm
CDBFieldDesc g_Fields65234[] = {
    {"GewerkschaftNr",   7,  0, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",      14, 0, 65535, 65535, 1, 0, nullptr},
    {"Strasse",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",              40, 1, 65535, 65535, 1, 0, nullptr},
    {"Ort",              14, 1, 65535, 65535, 1, 0, nullptr},
    {"GWB",              54, 0, 65535, 65535, 0, 0, nullptr},
    {"MaxGWB",           18, 1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoNr",      7,  1, 65535, 161,   0, 0, nullptr},
    {"Bank",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",              40, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",          13, 1, 65535, 65535, 0, 0, nullptr},
    {"FIBUKontoNr",      7,  1, 65535, 191,   0, 0, nullptr},
    {"SEPAIBAN",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAAktiv",        2,  0, 65535, 65535, 0, 0, nullptr},
    {"ausgereiht",       0,  0, 65535, 65535, 0, 0, nullptr},
    {"Zahlungsreferenz", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"DataCounter",      17, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,            0,  1, 65535, 65535, 0, 0, nullptr},
};

// 65233 VKassaDGKontoStamm
CDBFieldDesc g_Fields65233[] = {
    {"KassaDGKontoNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"KassaNr",        7,  1, 65535, 209,   0, 0, nullptr},
    {"Bezeichnung",    13, 0, 65535, 65535, 1, 0, nullptr},
    {"DGKontoNr",      13, 0, 65535, 65535, 1, 0, nullptr},
    {"ausgereiht",     0,  0, 65535, 65535, 0, 0, nullptr},
    {"DataCounter",    17, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,          0,  1, 65535, 65535, 0, 0, nullptr},
};

// 65235 VKassaStamm
CDBFieldDesc g_Fields65235[] = {
    {"KassaNr",             7,  0, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",         14, 0, 65535, 65535, 1, 0, nullptr},
    {"Strasse",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                 40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                 14, 1, 65535, 65535, 1, 0, nullptr},
    {"BezeichnungKS",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaTyp",            2,  0, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",          37, 0, 65535, 65535, 0, 0, nullptr},
    {"BankKontoNr",         7,  1, 65535, 161,   0, 0, nullptr},
    {"Bank",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                 40, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",             13, 1, 65535, 65535, 0, 0, nullptr},
    {"SVKontoNr",           7,  1, 65535, 191,   0, 0, nullptr},
    {"KSGKontoNr",          7,  1, 65535, 191,   0, 0, nullptr},
    {"ECardGebuehrKontoNr", 7,  1, 65535, 191,   0, 0, nullptr},
    {"SEPAIBAN",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAAktiv",           2,  0, 65535, 65535, 0, 0, nullptr},
    {"ausgereiht",          0,  0, 65535, 65535, 0, 0, nullptr},
    {"DataCounter",         17, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,               0,  1, 65535, 65535, 0, 0, nullptr},
};

// 65369 VKommSt1
CDBFieldDesc g_Fields65369[] = {
    {"GemeindeNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBezeichnung",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNummer",            13, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindePLZ",               40, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeKennziffer",        13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",                  40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"FABezeichnung",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"FANr",                      12, 1, 65535, 65535, 0, 0, nullptr},
    {"FASteuerNr",                13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterStrasse",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterPLZ",                40, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterOrt",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",            13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterMail",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterFANr",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterFASteuerNr",         13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterDVRNr",              41, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBetriebsstaette",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"StrasseBetriebsstaette",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZBetriebsstaette",        40, 1, 65535, 65535, 0, 0, nullptr},
    {"OrtBetriebsstaette",        14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65368 VKommSt1Tmp
CDBFieldDesc g_Fields65368[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65492 VKommStErklaerung
CDBFieldDesc g_Fields65492[] = {
    {"ListeNr",                   7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBezeichnung",       14, 1, 65535, 65535, 1, 0, nullptr},
    {"Bundesland",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNummer",            13, 1, 65535, 65535, 0, 0, nullptr},
    {"Monat",                     4,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLKommSt",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtBMGLKommSt",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"Firma",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",                  40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"FABezeichnung",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"FASteuerNr",                13, 1, 65535, 65535, 0, 0, nullptr},
    {"FANr",                      12, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrieb",                   14, 1, 65535, 65535, 1, 0, nullptr},
    {"Ort",                       14, 1, 65535, 65535, 1, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65491 VKostenstellenbeleg
CDBFieldDesc g_Fields65491[] = {
    {"ListeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",         14, 1, 65535, 65535, 1, 0, nullptr},
    {"Nr",                 12, 1, 65535, 65535, 0, 0, nullptr},
    {"KoStNr",             12, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"KoStBezeichnung",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"Soll",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"Haben",              10, 1, 65535, 65535, 0, 0, nullptr},
};

// 65490 VKostenstellenbelegFirma
CDBFieldDesc g_Fields65490[] = {
    {"ListeNr",         7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",              12, 1, 65535, 65535, 0, 0, nullptr},
    {"KoStNr",          12, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"KoStBezeichnung", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"Soll",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Haben",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"MFKontoNr",       12, 1, 65535, 65535, 0, 0, nullptr},
};

// 65226 VKostenstellenbelegFirmaOrlando (ListeNr: the account number, as text)
CDBFieldDesc g_Fields65226[] = {
    {"ListeNr",         12, 1, 65535, 65535, 0, 0, nullptr},
    {"Nr",              12, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"KoStNr",          12, 1, 65535, 65535, 0, 0, nullptr},
    {"KoStBezeichnung", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"Soll",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Haben",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"MFKontoNr",       12, 1, 65535, 65535, 0, 0, nullptr},
};

// 65488 VKostenstellenbelegTmp
CDBFieldDesc g_Fields65488[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65311 VKostenstellenNachLohnarten
CDBFieldDesc g_Fields65311[] = {
    {"MonatNr",                  8,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"LohnartNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"KostenstelleNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"MonatText",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Von",                      14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bis",                      14, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNummer",       12, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"LohnartNummer",            12, 1, 65535, 65535, 0, 0, nullptr},
    {"Lohnart",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"KostenstelleNummer",       12, 1, 65535, 65535, 0, 0, nullptr},
    {"Kostenstelle",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"Menge",                    27, 1, 65535, 65535, 0, 0, nullptr},
    {"Satz",                     11, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"AnteilSatz",               8,  1, 65535, 65535, 0, 0, nullptr},
    {"SumLohnartMenge",          27, 1, 65535, 65535, 0, 0, nullptr},
    {"SumLohnartBetrag",         10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65310 VKostenstellenNachLohnartenSelect
CDBFieldDesc g_Fields65310[] = {
    {"DienstnehmerNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                       12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",                 14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                  14, 1, 65535, 65535, 1, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65238 VKostenstelleStamm
CDBFieldDesc g_Fields65238[] = {
    {"KostenstelleNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",             12, 0, 65535, 65535, 1, 0, nullptr},
    {"Bezeichnung",    14, 0, 65535, 65535, 1, 0, nullptr},
    {"ausgereiht",     0,  0, 65535, 65535, 0, 0, nullptr},
    {"DataCounter",    17, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,          0,  1, 65535, 65535, 0, 0, nullptr},
};

// 65487 VKrankenschein
CDBFieldDesc g_Fields65487[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65486 VKrankenscheinBest
CDBFieldDesc g_Fields65486[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65485 VKrankenscheinListe
CDBFieldDesc g_Fields65485[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65484 VKrankenstandListe
CDBFieldDesc g_Fields65484[] = {
    {"KrankenstandNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",             12, 0, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",       8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",       14, 0, 65535, 65535, 1, 0, nullptr},
    {"Vorname",        14, 0, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",     43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",    43, 1, 65535, 65535, 0, 0, nullptr},
    {"KSTage",         16, 1, 65535, 65535, 0, 0, nullptr},
    {"Von",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"Bis",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"Arbeitstage",    28, 1, 65535, 65535, 0, 0, nullptr},
    {"Grund",          14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,          4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65412 VKSGebuehrMeldung
CDBFieldDesc g_Fields65412[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65392 VLohnartKey
CDBFieldDesc g_Fields65392[] = {
    {"LohnartNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {nullptr,     12, 1, 65535, 65535, 0, 0, nullptr},
};

// 65367 VGemeindeKommStCount
CDBFieldDesc g_Fields65367[] = {
    {"Anzahl", 8, 1, 65535, 65535, 0, 0, nullptr},
};

// 65349 VGrundlohnarten
CDBFieldDesc g_Fields65349[] = {
    {"LohnartNr",   7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",          12, 1, 65535, 65535, 1, 0, nullptr},
    {"Bezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
};

// 65448 VLohnartStamm
CDBFieldDesc g_Fields65448[] = {
    {"LohnartNr",                    7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",                           12, 0, 65535, 65535, 1, 0, nullptr},
    {"Bezeichnung",                  14, 0, 65535, 65535, 1, 0, nullptr},
    {"Abzug",                        0,  0, 65535, 65535, 0, 0, nullptr},
    {"SV",                           2,  0, 65535, 65535, 0, 0, nullptr},
    {"MV",                           2,  0, 65535, 65535, 0, 0, nullptr},
    {"LSt",                          2,  0, 65535, 65535, 0, 0, nullptr},
    {"ZeitraumMonat",                0,  0, 65535, 65535, 0, 0, nullptr},
    {"Grundlohnart",                 7,  1, 65535, 65349, 0, 0, nullptr},
    {"Brutto",                       0,  0, 65535, 65535, 0, 0, nullptr},
    {"DB",                           0,  0, 65535, 65535, 0, 0, nullptr},
    {"DZ",                           0,  0, 65535, 65535, 0, 0, nullptr},
    {"KommSt",                       0,  0, 65535, 65535, 0, 0, nullptr},
    {"J6",                           0,  0, 65535, 65535, 0, 0, nullptr},
    {"Schnitt",                      0,  0, 65535, 65535, 0, 0, nullptr},
    {"GWB",                          0,  0, 65535, 65535, 0, 0, nullptr},
    {"BRU",                          0,  0, 65535, 65535, 0, 0, nullptr},
    {"AKU",                          0,  0, 65535, 65535, 0, 0, nullptr},
    {"USt",                          0,  0, 65535, 65535, 0, 0, nullptr},
    {"UEL",                          0,  0, 65535, 65535, 0, 0, nullptr},
    {"UELFM",                        0,  0, 65535, 65535, 0, 0, nullptr},
    {"Sachbezug",                    0,  0, 65535, 65535, 0, 0, nullptr},
    {"COV19KeineBasis",              0,  0, 65535, 65535, 0, 0, nullptr},
    {"SZAliquot",                    2,  0, 65535, 65535, 0, 0, nullptr},
    {"Eingabe",                      2,  0, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",                 2,  0, 65535, 65535, 0, 0, nullptr},
    {"Standard",                     2,  0, 65535, 65535, 0, 0, nullptr},
    {"StandardFix",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"StandardSatz",                 55, 0, 65535, 65535, 0, 0, nullptr},
    {"Vorzug",                       0,  0, 65535, 65535, 0, 0, nullptr},
    {"autoaliquot",                  0,  0, 65535, 65535, 0, 0, nullptr},
    {"COV19InnerhalbBruttoGarantie", 0,  0, 65535, 65535, 0, 0, nullptr},
    {"ArbKontoNr",                   7,  1, 65535, 191,   0, 0, nullptr},
    {"AngKontoNr",                   7,  1, 65535, 191,   0, 0, nullptr},
    {"Steuer",                       2,  0, 65535, 65535, 0, 0, nullptr},
    {"Steuersatz",                   54, 1, 65535, 65535, 0, 0, nullptr},
    {"SteuerKontoNr",                7,  1, 65535, 191,   0, 0, nullptr},
    {"ArbKoStNr",                    7,  1, 65535, 217,   0, 0, nullptr},
    {"ArbKeineKoSt",                 0,  0, 65535, 65535, 0, 0, nullptr},
    {"AngKoStNr",                    7,  1, 65535, 217,   0, 0, nullptr},
    {"AngKeineKoSt",                 0,  0, 65535, 65535, 0, 0, nullptr},
    {"Pfaendung",                    2,  0, 65535, 65535, 0, 0, nullptr},
    {"Abrechnungprioritaet",         8,  0, 65535, 65535, 0, 0, nullptr},
    {"Schreibschutz",                0,  0, 65535, 65535, 0, 0, nullptr},
    {"ausgereiht",                   0,  0, 65535, 65535, 0, 0, nullptr},
    {"Summiert",                     0,  0, 65535, 65535, 0, 0, nullptr},
    {"KostenstelleUebernehmen",      0,  0, 65535, 65535, 0, 0, nullptr},
    {"DataCounter",                  17, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr,                        0,  1, 65535, 65535, 0, 0, nullptr},
};

// 65381 VLohnGehaltAenderungsmeldung: one row a payroll record of the month
// whose contribution basis differs from the month before in an employment
// that ran through both months, or whose unpaid leave begins or ends in the
// month, keyed by the insurer's account (the selection lists the insurer and
// the account). Parameter: the payroll month.
CDBFieldDesc g_Fields65381[] = {
    {"ListeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung",   14, 1, 65535, 65535, 1, 0, nullptr},
    {"DGKontoNr",          13, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaDGKontoNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                 12, 1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",           8,  1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",         43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",        43, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",       4,  1, 65535, 65535, 0, 0, nullptr},
    {"UnbUrlaubVon",       4,  1, 65535, 65535, 0, 0, nullptr},
    {"UnbUrlaubBis",       4,  1, 65535, 65535, 0, 0, nullptr},
    {"UnbUrlaubEnde",      0,  1, 65535, 65535, 0, 0, nullptr},
    {"AenderungAb",        4,  1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"Monat",              4,  1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterOrt",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",     13, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65482 VLohnjournal
CDBFieldDesc g_Fields65482[] = {
    {"BetriebNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",      14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",              40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",              14, 1, 65535, 65535, 1, 0, nullptr},
    {"Monat",                   26, 1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",                8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                      12, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",              43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",             43, 1, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"Brutto",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVGesamt",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStGesamt",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SonstAbzuege",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Netto",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"DGASV",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDB",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDZ",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLKommSt",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeArbeitsstaetteNr",7,  1, 65535, 65535, 0, 0, nullptr},
    {"WochenUBahnSt",           8,  1, 65535, 65535, 0, 0, nullptr},
    {"SVTage",                  35, 1, 65535, 65535, 0, 0, nullptr},
    {"LStTage",                 33, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65343 VLohnjournal
CDBFieldDesc g_Fields65343[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65481 VLohnjournalJahr
CDBFieldDesc g_Fields65481[] = {
    {"BetriebNr",         7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",        40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"Von",               4,  1, 65535, 65535, 0, 0, nullptr},
    {"Bis",               4,  1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",          8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                12, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",        43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",       43, 1, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Brutto",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVGesamt",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStGesamt",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"SonstAbzuege",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"Netto",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"DGASV",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"DBJahr",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"DZJahr",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"KommStJahr",        10, 1, 65535, 65535, 0, 0, nullptr},
    {"UBahnStJahr",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVTage",            8,  1, 65535, 65535, 0, 0, nullptr},
    {"LStTage",           8,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65480 VLohnjournalJahrKoSt
CDBFieldDesc g_Fields65480[] = {
    {"KostenstelleNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"KoStNr",                       12, 1, 65535, 65535, 1, 0, nullptr},
    {"KoStBezeichnung",              14, 1, 65535, 65535, 1, 0, nullptr},
    {"Jahr",                         14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",                    7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                           12, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                      14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",                   43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",                  43, 1, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"Brutto",                       10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVGesamt",                     10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStGesamt",                    10, 1, 65535, 65535, 0, 0, nullptr},
    {"SonstAbzuege",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"Netto",                        10, 1, 65535, 65535, 0, 0, nullptr},
    {"DGASV",                        10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDB",                       10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDZ",                       10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLKommSt",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",                   7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeArbeitsstaetteNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"WochenUBahnStBisMai2012Anteil",8,  1, 65535, 65535, 0, 0, nullptr},
    {"WochenUBahnStAbJuni2012Anteil",8,  1, 65535, 65535, 0, 0, nullptr},
    {"SVTage",                       8,  1, 65535, 65535, 0, 0, nullptr},
    {"LStTage",                      8,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65336 VLohnjournalJahrTmp
CDBFieldDesc g_Fields65336[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65479 VLohnjournalKoSt
CDBFieldDesc g_Fields65479[] = {
    {"KostenstelleNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"KoStNr",                  12, 1, 65535, 65535, 1, 0, nullptr},
    {"KoStBezeichnung",         14, 1, 65535, 65535, 1, 0, nullptr},
    {"Monat",                   26, 1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",                8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                      12, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",              43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",             43, 1, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"Brutto",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"SVGesamt",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"LStGesamt",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"SonstAbzuege",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Netto",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"DGASV",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDB",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLDZ",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLKommSt",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeArbeitsstaetteNr",7,  1, 65535, 65535, 0, 0, nullptr},
    {"WochenUBahnStAnteil",     8,  1, 65535, 65535, 0, 0, nullptr},
    {"SVTage",                  35, 1, 65535, 65535, 0, 0, nullptr},
    {"LStTage",                 33, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65478 VLohnkonto
CDBFieldDesc g_Fields65478[] = {
    {"ListeNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",         7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                     12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",             43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",            43, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",             12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",              12, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                    40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                   12, 1, 65535, 65535, 0, 0, nullptr},
    {"Beruf",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"Auszahlungstag",         8,  1, 65535, 65535, 0, 0, nullptr},
    {"MonatsLetzter",          0,  1, 65535, 65535, 0, 0, nullptr},
    {"Betrieb",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",               4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",               4,  1, 65535, 65535, 0, 0, nullptr},
    {"Entgeltanspruch",        4,  1, 65535, 65535, 0, 0, nullptr},
    {"Dienstverh",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerSVGruppe",   7,  1, 65535, 65535, 0, 0, nullptr},
    {"Lehrling",               2,  1, 65535, 65535, 0, 0, nullptr},
    {"LStTyp",                 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Pendlerpauschale",       7,  1, 65535, 65535, 0, 0, nullptr},
    {"PendlerpauschaleAnteil", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Freibetrag",             18, 1, 65535, 65535, 0, 0, nullptr},
    {"Absetzbetrag",           2,  1, 65535, 65535, 0, 0, nullptr},
    {"Monatsentgelt",          18, 1, 65535, 65535, 0, 0, nullptr},
    {"Stundenentgelt",         18, 1, 65535, 65535, 0, 0, nullptr},
    {"Wochenstunden",          28, 1, 65535, 65535, 0, 0, nullptr},
    {"LohnartNr",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"LohnartLohnartNr",       12, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"Abzug",                  0,  1, 65535, 65535, 0, 0, nullptr},
    {"SortNr",                 8,  1, 65535, 65535, 0, 0, nullptr},
    {"Summe1",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe2",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe3",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe4",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe5",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe6",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe7",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe8",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe9",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe10",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe11",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe12",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",               8,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65344 VLohnkonto
CDBFieldDesc g_Fields65344[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65166 VLohnkontoAnhang
CDBFieldDesc g_Fields65166[] = {
    {"ListeNr",                 7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                      12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                 14, 1, 65535, 65535, 1, 0, nullptr},
    {"Geburtsdatum",            4,  1, 65535, 65535, 1, 0, nullptr},
    {"SVNr",                    12, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",              43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",             43, 1, 65535, 65535, 0, 0, nullptr},
    {"AngNachname",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"AngVorname",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"AngSVNr",                 12, 1, 65535, 65535, 0, 0, nullptr},
    {"AngGeburtsdatum",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"Wohnsitzstaat",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"Bonustyp",                2,  1, 65535, 65535, 0, 0, nullptr},
    {"AenderungAb",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"AenderungBis",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"FamilienbeihilfeBezieher", 0,  1, 65535, 65535, 0, 0, nullptr},
    {"Unterhaltspflicht",       0,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65324 VLohnkontoBetrieb
CDBFieldDesc g_Fields65324[] = {
    {"ListeNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"Betrieb",               14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",            40, 1, 65535, 65535, 0, 0, nullptr},
    {"LohnartNr",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"LohnartLohnartNr",      12, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"Abzug",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"SortNr",                8,  1, 65535, 65535, 0, 0, nullptr},
    {"Summe1",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe2",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe3",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe4",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe5",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe6",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe7",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe8",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe9",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe10",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe11",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe12",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtMaxAnzDN",        8,  1, 65535, 65535, 0, 0, nullptr},
    {"AnzMonate",             8,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65323 VLohnkontoBetriebTmp
CDBFieldDesc g_Fields65323[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65322 VLohnkontoBetriebTmp2
CDBFieldDesc g_Fields65322[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65450 VLohnkontoSelect
CDBFieldDesc g_Fields65450[] = {
    {"ListeNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                     12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",               14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",               8,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65477 VLohnkontoTmp
CDBFieldDesc g_Fields65477[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65421 VLohnzettelFA
CDBFieldDesc g_Fields65421[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65171 VLohnzettelFA2019
CDBFieldDesc g_Fields65171[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65419 VLohnzettelGesamt
CDBFieldDesc g_Fields65419[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65312 VLohnzettelGruppenTmp
CDBFieldDesc g_Fields65312[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65304 VLohnzettelGruppenTmpStoredMeldung
CDBFieldDesc g_Fields65304[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65449 VLohnzettelSelect
CDBFieldDesc g_Fields65449[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65519 VLohnzettelSV
CDBFieldDesc g_Fields65519[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65202 VMBGM
CDBFieldDesc g_Fields65202[] = {
    {"ListeNr",                 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Info",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"Quelle",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeitragsMonat",           4,  1, 65535, 65535, 0, 0, nullptr},
    {"AufrollungMonat",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"Paketreferenzwert",       44, 1, 65535, 65535, 0, 0, nullptr},
    {"Paketkennung",            43, 1, 65535, 65535, 0, 0, nullptr},
    {"GeringfJaehrlich",        0,  1, 65535, 65535, 0, 0, nullptr},
    {"mBGMMeldungNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"mBGMReferenz",            44, 1, 65535, 65535, 0, 0, nullptr},
    {"mBGMReferenzUrspr",       44, 1, 65535, 65535, 0, 0, nullptr},
    {"mBGMReferenzVSNrAnf",     44, 1, 65535, 65535, 0, 0, nullptr},
    {"mBGMDetailNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"mBGMPaketNr",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"ExportAm",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"StorniertAm",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"AbrmBGMZeileNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"SortId",                  7,  1, 65535, 65535, 0, 0, nullptr},
    {"GroupInfo",               37, 1, 65535, 65535, 0, 0, nullptr},
    {"Storno",                  0,  1, 65535, 65535, 0, 0, nullptr},
    {"Satzart",                 37, 1, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                      12, 1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",                8,  1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeschaeftigtenGruppe",    39, 1, 65535, 65535, 0, 0, nullptr},
    {"BeschaeftigtenGruppeErg", 43, 1, 65535, 65535, 0, 0, nullptr},
    {"Von",                     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Bis",                     7,  1, 65535, 65535, 0, 0, nullptr},
    {"KEoderUE",                0,  1, 65535, 65535, 0, 0, nullptr},
    {"LeererTarifblock",        0,  1, 65535, 65535, 0, 0, nullptr},
    {"VerrechbTyp",             37, 1, 65535, 65535, 0, 0, nullptr},
    {"VerrechbBetrag",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"VerrechPosTyp",           38, 1, 65535, 65535, 0, 0, nullptr},
    {"VerrechPosProz",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"VerrechPosBetrag",        10, 1, 65535, 65535, 0, 0, nullptr},
    {"Verrechnungsgrundlage",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",              37, 1, 65535, 65535, 0, 0, nullptr},
    {"DGKontoNr",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaTyp",                2,  1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",                40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",            13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterStrasse",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterPLZ",              40, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterOrt",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",          13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterMail",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterDVRNr",            41, 1, 65535, 65535, 0, 0, nullptr},
    {"VorigeExportAm",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"VorigeStorniertAm",       4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                   4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                   7,  1, 65535, 65535, 0, 0, nullptr},
};

// 65167 VMBGMAbrechnungCheck
CDBFieldDesc g_Fields65167[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65151 VMBGMAbrechnungRollungTmp
CDBFieldDesc g_Fields65151[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65195 VMBGMExpandTmp
CDBFieldDesc g_Fields65195[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65201 VMBGMSelect: one message a row, keyed by its list number, with the
// columns of its selection list.
CDBFieldDesc g_Fields65201[] = {
    {"ListeNr",       7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",            12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",      14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",       14, 1, 65535, 65535, 1, 0, nullptr},
    {"Info",          14, 1, 65535, 65535, 1, 0, nullptr},
    {"ExportAm",      4,  1, 65535, 65535, 1, 0, nullptr},
    {"StorniertAm",   4,  1, 65535, 65535, 1, 0, nullptr},
    {"BeitragsMonat", 4,  1, 65535, 65535, 1, 0, nullptr},
    {"mBGMReferenz",  14, 1, 65535, 65535, 1, 0, nullptr},
    {nullptr,         4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,         7,  1, 65535, 65535, 0, 0, nullptr},
};

// 65194 VmBGMUngemeldeteTmp
CDBFieldDesc g_Fields65194[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65198 VMBGMZeilenTmp
CDBFieldDesc g_Fields65198[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65229 VMeldungBenachrichtigungCheck
CDBFieldDesc g_Fields65229[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65286 VMeldungPassendZeitraum
CDBFieldDesc g_Fields65286[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65284 VMeldungPassendZeitraumKorrektur
CDBFieldDesc g_Fields65284[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65175 VMeldungReferenz
CDBFieldDesc g_Fields65175[] = {
    {nullptr, 7,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 14, 1, 65535, 65535, 0, 0, nullptr},
};

// 65291 VMeldungUpdateEndeEntgeltAnspruch
CDBFieldDesc g_Fields65291[] = {
    {"MeldungNr",      7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"Jahr",           4, 0, 65535, 65535, 0, 0, nullptr},
    {"Von",            4, 0, 65535, 65535, 0, 0, nullptr},
    {"Bis",            4, 0, 65535, 65535, 0, 0, nullptr},
    {"MinEintritt",    4, 1, 65535, 65535, 0, 0, nullptr},
    {"MaxAustritt",    4, 1, 65535, 65535, 0, 0, nullptr},
    {"BisSV",          4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65472 VMuenzListe
CDBFieldDesc g_Fields65472[] = {
    {"ListeNr",                  7,  1, 65535, 65535, 0, 0, nullptr},
    {"Betrieb",                  14, 1, 65535, 65535, 1, 0, nullptr},
    {"Ort",                      14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebBezeichnung",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStrasse",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",               40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                       12, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                   10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65425 VMVListe
CDBFieldDesc g_Fields65425[] = {
    {"ListeNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"KassaDGKontoNr",   7,  1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung", 14, 1, 65535, 65535, 1, 0, nullptr},
    {"DGKontoNr",        13, 1, 65535, 65535, 1, 0, nullptr},
    {"EinAustrittNr",    7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",   7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",       43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",      43, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLMVLfd",        10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLMVSZ",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"MV",               10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65424 VMVMeldung
CDBFieldDesc g_Fields65424[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65249 VMVMeldungNullmeldung
CDBFieldDesc g_Fields65249[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65357 VMVMeldungTmp
CDBFieldDesc g_Fields65357[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65471 VNachricht
CDBFieldDesc g_Fields65471[] = {
    {"NachrichtNr",    7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",             12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",       14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"Datum",          4,  1, 65535, 65535, 1, 0, nullptr},
    {"Nachricht",      14, 1, 65535, 65535, 1, 0, nullptr},
    {"DienstnehmerNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65470 VNachrichtListe
CDBFieldDesc g_Fields65470[] = {
    {"NachrichtNr",    7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",             12, 0, 65535, 65535, 1, 0, nullptr},
    {"Nachname",       14, 0, 65535, 65535, 1, 0, nullptr},
    {"Vorname",        14, 0, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",     43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",    43, 1, 65535, 65535, 0, 0, nullptr},
    {"Datum",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachricht",      14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,          4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65415 VNettolohnBestaetigungTageweise
CDBFieldDesc g_Fields65415[] = {
    {"ListeNr",         7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",  7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",              12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",         14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",      43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",     43, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",      12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",       12, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",             40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",            12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",    4,  1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",        40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",   7,  1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",        4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",        4,  1, 65535, 65535, 0, 0, nullptr},
    {"Tage",            8,  1, 65535, 65535, 0, 0, nullptr},
    {"Brutto",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"SV",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"LSt",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"Netto",           10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65378 VPfaendung
CDBFieldDesc g_Fields65378[] = {
    {"DienstnehmerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",             14, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",       14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"Geburtsdatum",   4,  1, 65535, 65535, 1, 0, nullptr},
    {"Anzahl",         8,  1, 65535, 65535, 1, 0, nullptr},
    {"AnzahlOffen",    8,  1, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",       8,  1, 65535, 65535, 0, 0, nullptr},
    {"DataCounter",    17, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,          4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,          2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,          7,  1, 65535, 65535, 0, 0, nullptr},
};

// 65375 VPfaendungAbrechnungBezahlt
CDBFieldDesc g_Fields65375[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65376 VPfaendungAbrechnungSummen
CDBFieldDesc g_Fields65376[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65377 VPfaendungDaten
CDBFieldDesc g_Fields65377[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65351 VPfaendungSpesenAbrechnung
CDBFieldDesc g_Fields65351[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65353 VPfaendungSpesenOffen
CDBFieldDesc g_Fields65353[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65352 VPfaendungSpesenSummen
CDBFieldDesc g_Fields65352[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65372 VPfaendungUHFAnzahlAngehoerige
CDBFieldDesc g_Fields65372[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65373 VPfaendungDN: per garnishment its employee, its amounts and the
// employee's sums over all garnishments.
CDBFieldDesc g_Fields65373[] = {
    {"ListeNr",                 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                      14, 1, 65535, 65535, 1, 0, nullptr},
    {"PfaendungNr",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"Datum",                   4,  1, 65535, 65535, 0, 0, nullptr},
    {"Rang",                    8,  1, 65535, 65535, 0, 0, nullptr},
    {"AZGericht",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                  10, 1, 65535, 65535, 0, 0, nullptr},
    {"GepfaendeterBetrag",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"BezahlterBetrag",         10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBetrag",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeGepfaendeterBetrag", 10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBezahlterBetrag",    10, 1, 65535, 65535, 0, 0, nullptr},
    {"Art",                     2,  1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerName",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterName",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                 14, 1, 65535, 65535, 1, 0, nullptr},
};

// 65350 VPfaendungAbrechnung: per settlement row its garnishment, creditor,
// representative and payroll month.
CDBFieldDesc g_Fields65350[] = {
    {"ListeNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungAbrechnungNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"AZGericht",             14, 1, 65535, 65535, 1, 0, nullptr},
    {"GlaeubigerName",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"GlaeubigerStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerOrt",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterName",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterStrasse",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterPLZ",          40, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterOrt",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",              14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Art",                   2,  1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezahlt",               0,  1, 65535, 65535, 0, 0, nullptr},
    {"Datum",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"Kostenersatz",          18, 1, 65535, 65535, 0, 0, nullptr},
    {"SpesenLfd",             18, 1, 65535, 65535, 0, 0, nullptr},
    {"AusUHBetrag",           0,  1, 65535, 65535, 0, 0, nullptr},
    {"SonstigeSpesen",        10, 1, 65535, 65535, 0, 0, nullptr},
    {"MonatAbrechnung",       4,  1, 65535, 65535, 0, 0, nullptr},
    {"Pfaendungsbetrag",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"KostenersatzBetrag",    18, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeSonstigeSpesen",   18, 1, 65535, 65535, 0, 0, nullptr},
    {"OffenerBetrag",         10, 1, 65535, 65535, 0, 0, nullptr},
};

// 65374 VPfaendungUeberweisungsliste: per open transfer of a garnishment the
// creditor, the representative and the ordering account (bank code, account).
CDBFieldDesc g_Fields65374[] = {
    {"ListeNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungAbrechnungNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungDatum",        4,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungBetrag",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"Laufend",               0,  1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerName",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerBank",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerBLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerKontoNr",     13, 1, 65535, 65535, 0, 0, nullptr},
    {"InterneAZ",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"Kundendaten",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterUeberweisung", 0,  1, 65535, 65535, 0, 0, nullptr},
    {"VertreterName",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterBank",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterBLZ",          40, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterKontoNr",      13, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterInterneAZ",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberBank",      14, 1, 65535, 65535, 1, 0, nullptr},
    {"AuftraggeberBLZ",       40, 1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberKontoNr",   13, 1, 65535, 65535, 1, 0, nullptr},
    {"MonatAbrechnung",       4,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Auszahlungstag",        8,  1, 65535, 65535, 0, 0, nullptr},
    {"MonatsLetzter",         0,  1, 65535, 65535, 0, 0, nullptr},
    {"EDIBank",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIAbsender",           13, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",      2,  1, 65535, 65535, 0, 0, nullptr},
};

// 65271 VPfaendungUeberweisungslisteSEPA: the same with BIC and IBAN.
CDBFieldDesc g_Fields65271[] = {
    {"ListeNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungAbrechnungNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungDatum",        4,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungBetrag",       10, 1, 65535, 65535, 0, 0, nullptr},
    {"Laufend",               0,  1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                10, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerName",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerBank",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerSEPABIC",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerSEPAIBAN",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"InterneAZ",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"Kundendaten",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterUeberweisung", 0,  1, 65535, 65535, 0, 0, nullptr},
    {"VertreterName",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterBank",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterSEPABIC",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterSEPAIBAN",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterInterneAZ",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberBank",      14, 1, 65535, 65535, 1, 0, nullptr},
    {"AuftraggeberSEPABIC",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberSEPAIBAN",  14, 1, 65535, 65535, 1, 0, nullptr},
    {"MonatAbrechnung",       4,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Auszahlungstag",        8,  1, 65535, 65535, 0, 0, nullptr},
    {"MonatsLetzter",         0,  1, 65535, 65535, 0, 0, nullptr},
    {"EDIBank",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIAbsender",           13, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",      2,  1, 65535, 65535, 0, 0, nullptr},
};

// 65355 VSchnittRS
CDBFieldDesc g_Fields65355[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65334 VSchwerarbeitszeitenMeldung
CDBFieldDesc g_Fields65334[] = {
    {"ListeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"SchwerarbeitNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                 12, 1, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",           8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",           14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",            14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",         43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",        43, 1, 65535, 65535, 0, 0, nullptr},
    {"Titel",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",       4,  1, 65535, 65535, 0, 0, nullptr},
    {"TaetigkeitArt",      7,  1, 65535, 65535, 0, 0, nullptr},
    {"TaetigkeitVon",      4,  1, 65535, 65535, 0, 0, nullptr},
    {"TaetigkeitBis",      4,  1, 65535, 65535, 0, 0, nullptr},
    {"DGKontoNr",          13, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",         37, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterOrt",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",     13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterMail",        14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,              4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65379 VServiceEntgelt
CDBFieldDesc g_Fields65379[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65467 VSummenkonto
CDBFieldDesc g_Fields65467[] = {
    {"ListeNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",        40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"LohnartNr",         7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                12, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"Abzug",             0,  1, 65535, 65535, 0, 0, nullptr},
    {"SortNr",            8,  1, 65535, 65535, 0, 0, nullptr},
    {"Summe1",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe2",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe3",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe4",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe5",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe6",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe7",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe8",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe9",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe10",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe11",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe12",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe",             10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65441 VSZAliquot
CDBFieldDesc g_Fields65441[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
};

// 65466 VUBahnStAbrechnung
CDBFieldDesc g_Fields65466[] = {
    {"ListeNr",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",   14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",           14, 1, 65535, 65535, 1, 0, nullptr},
    {"WochenUBahnSt",        8,  1, 65535, 65535, 0, 0, nullptr},
    {"AnzahlAlle",           8,  1, 65535, 65535, 0, 0, nullptr},
    {"AnzahlFrei",           8,  1, 65535, 65535, 0, 0, nullptr},
    {"AnzahlPflichtig",      8,  1, 65535, 65535, 0, 0, nullptr},
    {"WochenPflichtig",      8,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeAnzahlAlle",      8,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeAnzahlFrei",      8,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeAnzahlPflichtig", 8,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeWochenPflichtig", 8,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65427 VUBahnStAbrechnungZahlschein: per Vienna municipality (its key) the
// liable weeks, its accounts and the ordering account of its settings.
CDBFieldDesc g_Fields65427[] = {
    {"GemeindeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNummer",        13, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeWochenPflichtig",  8,  1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBank",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                   40, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIBank",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIAbsender",           13, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBank",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeKontoNr",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPAIBAN",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPABIC",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",              40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",      2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65275 VUBahnStAbrechnungZahlscheinSEPA: the same for the municipalities paid
// by SEPA.
CDBFieldDesc g_Fields65275[] = {
    {"GemeindeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNummer",        13, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeWochenPflichtig",  8,  1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBank",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                   40, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIBank",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIAbsender",           13, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBank",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeKontoNr",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPAIBAN",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeSEPABIC",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",              40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",      2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65458 VUBahnStAbrListe
CDBFieldDesc g_Fields65458[] = {
    {"ListeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",       7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                 12, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",         43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",        43, 1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",       2,  1, 65535, 65535, 0, 0, nullptr},
    {"WochenUBahnSt",      8,  1, 65535, 65535, 0, 0, nullptr},
    {"UBahnSt",            0,  1, 65535, 65535, 0, 0, nullptr},
    {"UBahnStGrund",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"Anzahl",             8,  1, 65535, 65535, 0, 0, nullptr},
    {"Aufrollung",         0,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung", 14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65465 VUBahnStErklaerung
CDBFieldDesc g_Fields65465[] = {
    {"ListeNr",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",   14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebOrt",           14, 1, 65535, 65535, 1, 0, nullptr},
    {"GemeindeNummer",       13, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBezeichnung",  14, 1, 65535, 65535, 0, 0, nullptr},
    {"Monat",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"AnzahlAlle",           8,  1, 65535, 65535, 0, 0, nullptr},
    {"AnzahlFrei",           8,  1, 65535, 65535, 0, 0, nullptr},
    {"AnzahlPflichtig",      8,  1, 65535, 65535, 0, 0, nullptr},
    {"WochenPflichtig",      8,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeAnzahlAlle",      8,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeAnzahlFrei",      8,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeAnzahlPflichtig", 8,  1, 65535, 65535, 0, 0, nullptr},
    {"SummeWochenPflichtig", 8,  1, 65535, 65535, 0, 0, nullptr},
    {"MinMonat",             8,  1, 65535, 65535, 0, 0, nullptr},
    {"MaxMonat",             8,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebsEinstellung",  4,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebTelefon",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmenbuchNr",         13, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",         13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaUID",             13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterMail",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"FANr",                 12, 1, 65535, 65535, 0, 0, nullptr},
    {"FASteuerNr",           13, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65389 VUeberweisungsListeDG
CDBFieldDesc g_Fields65389[] = {
    {"ListeNr",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"Faelligkeit",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bank",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",    2,  1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberBank",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberBLZ",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberKontoNr", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetragText",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"BetragText2",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag2",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"BetragText3",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag3",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeText",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"Kundendaten",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Verwendungszweck",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"ZusatzInformation",   14, 1, 65535, 65535, 0, 0, nullptr},
};

// 65387 VUeberweisungsListeDGGemeinde
CDBFieldDesc g_Fields65387[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65461 VUeberweisungsListeDN: the payment slips, one per payroll record
// paid by domestic transfer, offered by employee.
CDBFieldDesc g_Fields65461[] = {
    {"ListeNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                     12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",               14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"Titel",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerBLZ",        40, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerKontoNr",    13, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                    40, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",                13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",               40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",               14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65464 VUeberweisungsListeDN, also the descriptor of 65331
// VUeberweisungsListeDNAZV: per ordering account (its key) the employees'
// transfers with their accounts, offered by ordering account.
CDBFieldDesc g_Fields65464[] = {
    {"ListeNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"BankBezeichnung",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"BankStrasse",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"BankPLZ",                40, 1, 65535, 65535, 0, 0, nullptr},
    {"BankOrt",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",                13, 1, 65535, 65535, 1, 0, nullptr},
    {"Anzahl",                 8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                     12, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Titel",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerBank",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerBLZ",        40, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerKontoNr",    13, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerSWIFTCode",  13, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerIBAN",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",               40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",           13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBundesland",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaKontaktperson",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                    40, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIBank",                13, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIAbsender",            13, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBetrag",            10, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",       2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65282 VUeberweisungsListeDNSEPA: the SEPA payment slips, offered by
// employee.
CDBFieldDesc g_Fields65282[] = {
    {"ListeNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                     12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",               14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"BetriebBezeichnung",     14, 1, 65535, 65535, 1, 0, nullptr},
    {"Titel",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerSWIFTCode",  13, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerIBAN",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",               40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",               14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65281 VUeberweisungsListeDNSEPA, also the descriptor of 65231
// VUeberweisungsListeDNBetriebSEPA (keyed by establishment and ordering
// account): the SEPA transfers per ordering account.
CDBFieldDesc g_Fields65281[] = {
    {"ListeNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",     14, 1, 65535, 65535, 1, 0, nullptr},
    {"BankBezeichnung",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"BankStrasse",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"BankPLZ",                40, 1, 65535, 65535, 0, 0, nullptr},
    {"BankOrt",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",               14, 1, 65535, 65535, 1, 0, nullptr},
    {"Anzahl",                 8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                     12, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Titel",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerBank",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerSWIFTCode",  13, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerIBAN",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",               40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",               14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65160 VUeberweisungsListeMBGM: per contribution account (its key) and
// employee the insurer's and the company's address and the two sums.
CDBFieldDesc g_Fields65160[] = {
    {"ListeNr",          7,  1, 65535, 65535, 0, 0, nullptr},
    {"Kassa",            14, 1, 65535, 65535, 1, 0, nullptr},
    {"KassaBezeichnung", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaOrt",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"DGKontoNr",        13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",     13, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",   7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",               12, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",       43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",      43, 1, 65535, 65535, 0, 0, nullptr},
    {"Titel",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeBMGLSVLfd",   10, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeSVComplete",  10, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65462 VUrlaubListe
CDBFieldDesc g_Fields65462[] = {
    {"DienstnehmerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",             12, 0, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",       8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",       14, 0, 65535, 65535, 1, 0, nullptr},
    {"Vorname",        14, 0, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",     43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",    43, 1, 65535, 65535, 0, 0, nullptr},
    {"UrlaubNr",       7,  1, 65535, 65535, 0, 0, nullptr},
    {"Von",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"Bis",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"Arbeitstage",    16, 1, 65535, 65535, 0, 0, nullptr},
    {"Bemerkung",      14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,          4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65444 VUrlaubsBlatt
CDBFieldDesc g_Fields65444[] = {
    {"DienstnehmerNr",   7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",               12, 0, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",         8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",         14, 0, 65535, 65535, 1, 0, nullptr},
    {"Vorname",          14, 0, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",       43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",      43, 1, 65535, 65535, 0, 0, nullptr},
    {"Anspruch",         28, 1, 65535, 65535, 0, 0, nullptr},
    {"Stichtag",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"RestVJ",           27, 1, 65535, 65535, 0, 0, nullptr},
    {"UrlaubVerbraucht", 16, 1, 65535, 65535, 0, 0, nullptr},
    {"RestUrlaub",       6,  1, 65535, 65535, 0, 0, nullptr},
    {"UrlaubNr",         7,  1, 65535, 65535, 0, 0, nullptr},
    {"Von",              4,  1, 65535, 65535, 0, 0, nullptr},
    {"Bis",              4,  1, 65535, 65535, 0, 0, nullptr},
    {"Arbeitstage",      16, 1, 65535, 65535, 0, 0, nullptr},
    {"Bemerkung",        14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,            4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65354 VUrlaubsRS
CDBFieldDesc g_Fields65354[] = {
    {"DienstnehmerNr",           7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                       12, 1, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",                 8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",                 14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                  14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",               43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",              43, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"Stichtag",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"Anspruch",                 28, 1, 65535, 65535, 0, 0, nullptr},
    {"RestUrlaub",               6,  1, 65535, 65535, 0, 0, nullptr},
    {"AbfMonatsentgeltSchnitt",  18, 1, 65535, 65535, 0, 0, nullptr},
    {"Dienstverh",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"SZAnspruch",               0,  1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",                 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Beschaeftigungsgruppe",    7,  1, 65535, 65535, 0, 0, nullptr},
    {"Lehrling",                 2,  1, 65535, 65535, 0, 0, nullptr},
    {"KU",                       0,  1, 65535, 65535, 0, 0, nullptr},
    {"WF",                       0,  1, 65535, 65535, 0, 0, nullptr},
    {"LK",                       0,  1, 65535, 65535, 0, 0, nullptr},
    {"NB",                       0,  1, 65535, 65535, 0, 0, nullptr},
    {"SW",                       0,  1, 65535, 65535, 0, 0, nullptr},
    {"IE",                       0,  1, 65535, 65535, 0, 0, nullptr},
    {"MVPflichtig",              0,  1, 65535, 65535, 0, 0, nullptr},
    {"DB",                       0,  1, 65535, 65535, 0, 0, nullptr},
    {"DZ",                       2,  1, 65535, 65535, 0, 0, nullptr},
    {"KommSt",                   0,  1, 65535, 65535, 0, 0, nullptr},
    {"SVBonus",                  0,  1, 65535, 65535, 0, 0, nullptr},
    {"AVEntfall",                0,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeArbeitsstaetteNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"Wochentage",               51, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65457 VVerwaltung
CDBFieldDesc g_Fields65457[] = {
    {"DienstnehmerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",             12, 0, 65535, 65535, 1, 0, nullptr},
    {"Nachname",       14, 0, 65535, 65535, 1, 0, nullptr},
    {"Vorname",        14, 0, 65535, 65535, 1, 0, nullptr},
    {"Geburtsdatum",   4,  0, 65535, 65535, 1, 0, nullptr},
    {"DataCounter",    17, 0, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65174 VVSNRAnforderung
CDBFieldDesc g_Fields65174[] = {
    {"ListeNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                 12, 1, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",           8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",           14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",            14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",         43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",        43, 1, 65535, 65535, 0, 0, nullptr},
    {"Titel",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",         12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",          12, 1, 65535, 65535, 0, 0, nullptr},
    {"Land",               38, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Staat",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"Geschlecht",         2,  1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",               12, 1, 65535, 65535, 1, 0, nullptr},
    {"Geburtsdatum",       4,  1, 65535, 65535, 1, 0, nullptr},
    {"DGKontoNr",          13, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",         37, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterStrasse",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterPLZ",         40, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterOrt",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",     13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterMail",        14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,              4,  1, 65535, 65535, 0, 0, nullptr},
};

// 65410 VWerkvertragmeldungELDA
CDBFieldDesc g_Fields65410[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65228 VZahlscheinDNBetriebSEPA: per establishment and ordering account (its
// key) the employees' SEPA transfers, the company as the debtor.
CDBFieldDesc g_Fields65228[] = {
    {"ListeNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",     14, 1, 65535, 65535, 1, 0, nullptr},
    {"BankBezeichnung",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"FirmaBezeichnung",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",               14, 1, 65535, 65535, 1, 0, nullptr},
    {"SEPABIC",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerSWIFTCode",  13, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerIBAN",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"Anzahl",                 8,  1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",       2,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65300 VAbrechnungMVKorrekturUpdate
CDBFieldDesc g_Fields65300[] = {
    {"AbrechnungNr",           7,  0, 65535, 65535, 0, 0, nullptr},
    {"AufrollungAbrechnungNr", 7,  1, 65535, 150,   0, 0, nullptr},
    {"AufgerolltMonat",        4,  1, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLMVLfd",          18, 0, 65535, 65535, 0, 0, nullptr},
    {"AufrBMGLMVSZ",           18, 0, 65535, 65535, 0, 0, nullptr},
    {"AufrMV",                 18, 0, 65535, 65535, 0, 0, nullptr},
    {"BMGLMVLfd",              18, 0, 65535, 65535, 0, 0, nullptr},
    {"BMGLMVSZ",               18, 0, 65535, 65535, 0, 0, nullptr},
    {"MV",                     18, 0, 65535, 65535, 0, 0, nullptr},
};

// 65285 VMeldungListeDoppelteSuche
CDBFieldDesc g_Fields65285[] = {
    {"MeldungNr",          7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",     7, 0, 65535, 65535, 0, 0, nullptr},
    {"Jahr",               4, 0, 65535, 65535, 0, 0, nullptr},
    {"FirstEinAustrittNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"Von",                4, 0, 65535, 65535, 0, 0, nullptr},
    {"Bis",                4, 0, 65535, 65535, 0, 0, nullptr},
    {"AnzahlAbrechnungen", 8, 0, 65535, 65535, 0, 0, nullptr},
};

// 65197 VMBGMUmstellung
CDBFieldDesc g_Fields65197[] = {
    {"ListeNr",               7,  0, 65535, 65535, 0, 0, nullptr},
    {"PK",                    7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",                    12, 0, 65535, 65535, 1, 0, nullptr},
    {"Vorname",               14, 0, 65535, 65535, 1, 0, nullptr},
    {"Nachname",              14, 0, 65535, 65535, 1, 0, nullptr},
    {"SVGruppe",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"Beschaeftigungsgruppe", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"KU",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"LK",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"WF",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"IE",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"NB",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"SW",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"Ausgereiht",            0,  1, 65535, 65535, 0, 0, nullptr},
    {"DataCounter",           17, 0, 65535, 65535, 0, 0, nullptr},
};

// 65211 VBVKorrektur
CDBFieldDesc g_Fields65211[] = {
    {"ListeNr",            7,  0, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",       7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",     7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNummer", 12, 0, 65535, 65535, 1, 0, nullptr},
    {"Betrieb",            14, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",           14, 0, 65535, 65535, 1, 0, nullptr},
    {"Vorname",            14, 1, 65535, 65535, 1, 0, nullptr},
    {"Eintritt",           4,  0, 65535, 65535, 1, 0, nullptr},
    {"Austritt",           4,  1, 65535, 65535, 1, 0, nullptr},
    {"Monat",              4,  0, 65535, 65535, 1, 0, nullptr},
    {"SVTage",             7,  1, 65535, 65535, 1, 0, nullptr},
    {"BVTage",             7,  1, 65535, 65535, 1, 0, nullptr},
    {"BVPflichtig",        14, 0, 65535, 65535, 1, 0, nullptr},
    {"BV",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLBVLfd",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLBVSZ",           10, 1, 65535, 65535, 0, 0, nullptr},
    {"Status",             14, 0, 65535, 65535, 1, 0, nullptr},
};

// 65283 VSEPAUmstellung
CDBFieldDesc g_Fields65283[] = {
    {"ListeNr",     7,  0, 65535, 65535, 0, 0, nullptr},
    {"Typ",         14, 0, 65535, 65535, 1, 0, nullptr},
    {"DataCounter", 17, 0, 65535, 65535, 0, 0, nullptr},
    {"PK",          7,  0, 65535, 65535, 1, 0, nullptr},
    {"Name",        14, 1, 65535, 65535, 1, 0, nullptr},
    {"BLZ",         14, 1, 65535, 65535, 1, 0, nullptr},
    {"KontoNr",     14, 1, 65535, 65535, 1, 0, nullptr},
};

// 65504 VDienstnehmer
CDBFieldDesc g_Fields65504[] = {
    {"DienstnehmerNr",         7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                     12, 1, 65535, 65535, 1, 0, nullptr},
    {"DNSortNr",               8,  1, 65535, 65535, 0, 0, nullptr},
    {"Beruf",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",               14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",             43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",            43, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",           4,  1, 65535, 65535, 1, 0, nullptr},
    {"Staat",                  7,  1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",             12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",              12, 1, 65535, 65535, 0, 0, nullptr},
    {"Telefon1",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"Telefon2",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"Telefon3",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"Land",                   38, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                    40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"Geschlecht",             2,  1, 65535, 65535, 0, 0, nullptr},
    {"Email",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",               4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",               4,  1, 65535, 65535, 0, 0, nullptr},
    {"Behindert",              0,  1, 65535, 65535, 0, 0, nullptr},
    {"BehindertSatz",          54, 1, 65535, 65535, 0, 0, nullptr},
    {"DGKontoNr",              12, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"KU",                     0,  1, 65535, 65535, 0, 0, nullptr},
    {"Dienstverh",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"WF",                     0,  1, 65535, 65535, 0, 0, nullptr},
    {"SZAnspruch",             0,  1, 65535, 65535, 0, 0, nullptr},
    {"LK",                     0,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",           2,  1, 65535, 65535, 0, 0, nullptr},
    {"SW",                     0,  1, 65535, 65535, 0, 0, nullptr},
    {"Lehrling",               2,  1, 65535, 65535, 0, 0, nullptr},
    {"IE",                     0,  1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"Beschaeftigungsgruppe",  7,  1, 65535, 65535, 0, 0, nullptr},
    {"NB",                     0,  1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                   12, 1, 65535, 65535, 0, 0, nullptr},
    {"AKU",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"Geschaeftsfuehrer",      0,  1, 65535, 65535, 0, 0, nullptr},
    {"WFF",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"SVBonus",                0,  1, 65535, 65535, 0, 0, nullptr},
    {"ECardGebuehr",           0,  1, 65535, 65535, 0, 0, nullptr},
    {"MVPflichtig",            0,  1, 65535, 65535, 0, 0, nullptr},
    {"LStTyp",                 7,  1, 65535, 65535, 0, 0, nullptr},
    {"GewerkschaftBezeichnung",14, 1, 65535, 65535, 0, 0, nullptr},
    {"PendlerEuroKm",          36, 1, 65535, 65535, 0, 0, nullptr},
    {"GWBFix",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"Pendlerpauschale",       7,  1, 65535, 65535, 0, 0, nullptr},
    {"PendlerpauschaleAnteil", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"GWBFixBetrag",           18, 1, 65535, 65535, 0, 0, nullptr},
    {"Freibetrag",             18, 1, 65535, 65535, 0, 0, nullptr},
    {"DB",                     0,  1, 65535, 65535, 0, 0, nullptr},
    {"Absetzbetrag",           2,  1, 65535, 65535, 0, 0, nullptr},
    {"DZ",                     2,  1, 65535, 65535, 0, 0, nullptr},
    {"VornameGatte",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"NachnameGatte",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorneGatte",        43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHintenGatte",       43, 1, 65535, 65535, 0, 0, nullptr},
    {"KommSt",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"Landarbeiterfreibetrag", 0,  1, 65535, 65535, 0, 0, nullptr},
    {"BRU",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"NutzungWerkverkehr",     0,  1, 65535, 65535, 0, 0, nullptr},
    {"UBahnSt",                0,  1, 65535, 65535, 0, 0, nullptr},
    {"NutzungFirmenKFZ",       0,  1, 65535, 65535, 0, 0, nullptr},
    {"BRUFix",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"BRUFixBetrag",           18, 1, 65535, 65535, 0, 0, nullptr},
    {"Wochenstunden",          28, 1, 65535, 65535, 0, 0, nullptr},
    {"Schnitt1",               52, 1, 65535, 65535, 0, 0, nullptr},
    {"Schnitt2",               52, 1, 65535, 65535, 0, 0, nullptr},
    {"Schnitt3",               52, 1, 65535, 65535, 0, 0, nullptr},
    {"Schnitt4",               52, 1, 65535, 65535, 0, 0, nullptr},
    {"UeStTeiler",             28, 1, 65535, 65535, 0, 0, nullptr},
    {"Monatsteiler",           28, 1, 65535, 65535, 0, 0, nullptr},
    {"Tagesteiler",            28, 1, 65535, 65535, 0, 0, nullptr},
    {"Monatsentgelt",          18, 1, 65535, 65535, 0, 0, nullptr},
    {"AutoAbrechnung",         0,  1, 65535, 65535, 0, 0, nullptr},
    {"Stundenentgelt",         18, 1, 65535, 65535, 0, 0, nullptr},
    {"Teilzeit",               0,  1, 65535, 65535, 0, 0, nullptr},
    {"Bank",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",                13, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                    40, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",       2,  1, 65535, 65535, 0, 0, nullptr},
    {"IBAN",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"SwiftCode",              13, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPAIBAN",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"SEPABIC",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoBLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoKontoNr",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoSEPAIBAN",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"BankKontoSEPABIC",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"Stichtag",               4,  1, 65535, 65535, 0, 0, nullptr},
    {"UrlaubVerbraucht",       16, 1, 65535, 65535, 0, 0, nullptr},
    {"Anspruch",               28, 1, 65535, 65535, 0, 0, nullptr},
    {"RestUrlaub",             6,  1, 65535, 65535, 0, 0, nullptr},
    {"RestVJ",                 27, 1, 65535, 65535, 0, 0, nullptr},
    {"VDBMGLJ6",               18, 1, 65535, 65535, 0, 0, nullptr},
    {"VDBruttoLStSZ",          18, 1, 65535, 65535, 0, 0, nullptr},
    {"VDLStMonate",            52, 1, 65535, 65535, 0, 0, nullptr},
    {"VD67_1Frei",             18, 1, 65535, 65535, 0, 0, nullptr},
    {"VDBruttoSVSZ",           18, 1, 65535, 65535, 0, 0, nullptr},
    {"VDJ6",                   18, 1, 65535, 65535, 0, 0, nullptr},
    {"BemerkungAllg",          9,  1, 65535, 65535, 0, 0, nullptr},
    {"Bemerkung",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"LohnartNr",              12, 1, 65535, 65535, 0, 0, nullptr},
    {"LohnartBezeichnung",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"Menge",                  27, 1, 65535, 65535, 0, 0, nullptr},
    {"Satz",                   11, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                 10, 1, 65535, 65535, 0, 0, nullptr},
};

// 65503 VDienstnehmerListe, also 65191 and, ordered by name, 65502 VDienstnehmerListeName
CDBFieldDesc g_Fields65503[] = {
    {"DienstnehmerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",             12, 0, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",       8,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",       14, 0, 65535, 65535, 0, 0, nullptr},
    {"Vorname",        14, 0, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",     43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",    43, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",   4,  0, 65535, 65535, 0, 0, nullptr},
    {"Beruf",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",        14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",     12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",      12, 1, 65535, 65535, 0, 0, nullptr},
    {"Land",           38, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",            40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",           12, 1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",       4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",       4,  1, 65535, 65535, 0, 0, nullptr},
    {"Anzahl",         8,  1, 65535, 65535, 0, 0, nullptr},
};

// 65513 VBetriebListe
CDBFieldDesc g_Fields65513[] = {
    {"BetriebNr",           7,  0, 65535, 65535, 0, 0, nullptr},
    {"BetriebBezeichnung",  14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStrasse",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",          40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"GemeindeBezeichnung", 14, 1, 65535, 65535, 0, 0, nullptr},
};

// 65447 VLohnart
CDBFieldDesc g_Fields65447[] = {
    {"LohnartNr",               7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",                      12, 0, 65535, 65535, 1, 0, nullptr},
    {"Bezeichnung",             14, 0, 65535, 65535, 1, 0, nullptr},
    {"Abzug",                   0,  0, 65535, 65535, 0, 0, nullptr},
    {"SV",                      2,  0, 65535, 65535, 0, 0, nullptr},
    {"MV",                      2,  0, 65535, 65535, 0, 0, nullptr},
    {"LSt",                     2,  0, 65535, 65535, 0, 0, nullptr},
    {"ZeitraumMonat",           0,  0, 65535, 65535, 0, 0, nullptr},
    {"Grundlohnart",            7,  1, 65535, 65349, 0, 0, nullptr},
    {"Brutto",                  0,  0, 65535, 65535, 0, 0, nullptr},
    {"DB",                      0,  0, 65535, 65535, 0, 0, nullptr},
    {"DZ",                      0,  0, 65535, 65535, 0, 0, nullptr},
    {"KommSt",                  0,  0, 65535, 65535, 0, 0, nullptr},
    {"J6",                      0,  0, 65535, 65535, 0, 0, nullptr},
    {"Schnitt",                 0,  0, 65535, 65535, 0, 0, nullptr},
    {"GWB",                     0,  0, 65535, 65535, 0, 0, nullptr},
    {"BRU",                     0,  0, 65535, 65535, 0, 0, nullptr},
    {"AKU",                     0,  0, 65535, 65535, 0, 0, nullptr},
    {"USt",                     0,  0, 65535, 65535, 0, 0, nullptr},
    {"UEL",                     0,  0, 65535, 65535, 0, 0, nullptr},
    {"UELFM",                   0,  0, 65535, 65535, 0, 0, nullptr},
    {"Sachbezug",               0,  0, 65535, 65535, 0, 0, nullptr},
    {"SZAliquot",               2,  0, 65535, 65535, 0, 0, nullptr},
    {"Eingabe",                 2,  0, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",            2,  0, 65535, 65535, 0, 0, nullptr},
    {"Standard",                2,  0, 65535, 65535, 0, 0, nullptr},
    {"StandardFix",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"StandardSatz",            55, 0, 65535, 65535, 0, 0, nullptr},
    {"Vorzug",                  0,  0, 65535, 65535, 0, 0, nullptr},
    {"autoaliquot",             0,  0, 65535, 65535, 0, 0, nullptr},
    {"ArbKontoNr",              7,  1, 65535, 191,   0, 0, nullptr},
    {"AngKontoNr",              7,  1, 65535, 191,   0, 0, nullptr},
    {"Steuer",                  2,  0, 65535, 65535, 0, 0, nullptr},
    {"Steuersatz",              54, 1, 65535, 65535, 0, 0, nullptr},
    {"SteuerKontoNr",           7,  1, 65535, 191,   0, 0, nullptr},
    {"ArbKoStNr",               7,  1, 65535, 217,   0, 0, nullptr},
    {"ArbKeineKoSt",            0,  0, 65535, 65535, 0, 0, nullptr},
    {"AngKoStNr",               7,  1, 65535, 217,   0, 0, nullptr},
    {"AngKeineKoSt",            0,  0, 65535, 65535, 0, 0, nullptr},
    {"Pfaendung",               2,  0, 65535, 65535, 0, 0, nullptr},
    {"Abrechnungprioritaet",    8,  0, 65535, 65535, 0, 0, nullptr},
    {"Schreibschutz",           0,  0, 65535, 65535, 0, 0, nullptr},
    {"ausgereiht",              0,  0, 65535, 65535, 0, 0, nullptr},
    {"Summiert",                0,  0, 65535, 65535, 0, 0, nullptr},
    {"KostenstelleUebernehmen", 0,  0, 65535, 65535, 0, 0, nullptr},
};

// The registrations of casual workers (65173 VAnAbmeldungFallweise06, 65414
// VAnAbmeldung, 65213 VAvisoAnAbmeldung, 65217 VMindestangabenAnAbmeldung,
// 65214 and 65218 VStornoAvisoAnAbmeldung): one row a period (or a cancelled
// range), keyed by its list number; the columns of the selection lists come
// first, here with the export date (65173, 65213, 65217). Parameters: the payroll month, and the switch that keeps only the
// employees with a severance-fund correction of the month (read by the
// first two).
CDBFieldDesc g_FieldsFallweiseMeldung[] = {
    {"ListeNr",                      7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                           12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",                     14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                      14, 1, 65535, 65535, 1, 0, nullptr},
    {"Eintritt",                     4,  1, 65535, 65535, 1, 0, nullptr},
    {"ExportAm",                     4,  1, 65535, 65535, 1, 0, nullptr},
    {"EinAustrittNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"RealEinAustrittNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"StornoAvisoAnAbmeldungNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"RealStornoAvisoAnAbmeldungNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",                     8,  1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",                   43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",                  43, 1, 65535, 65535, 0, 0, nullptr},
    {"Titel",                        14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                         12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"Geschlecht",                   2,  1, 65535, 65535, 0, 0, nullptr},
    {"Staat",                        7,  1, 65535, 65535, 0, 0, nullptr},
    {"Land",                         38, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                          40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                          14, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",                      14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",                   12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",                    12, 1, 65535, 65535, 0, 0, nullptr},
    {"Beruf",                        14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",                     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Beschaeftigungsgruppe",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",                 2,  1, 65535, 65535, 0, 0, nullptr},
    {"Lehrling",                     2,  1, 65535, 65535, 0, 0, nullptr},
    {"Geschaeftsfuehrer",            0,  1, 65535, 65535, 0, 0, nullptr},
    {"SVBonus",                      0,  1, 65535, 65535, 0, 0, nullptr},
    {"Geringf",                      0,  1, 65535, 65535, 0, 0, nullptr},
    {"KU",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"WF",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"LK",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"SW",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"IE",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"NB",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",                   40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStrasse",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betriebsart",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"DGKontoNr",                    13, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",                   37, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",                 13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterStrasse",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterPLZ",                   40, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterOrt",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterMail",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterDVRNr",                 41, 1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",                     4,  1, 65535, 65535, 0, 0, nullptr},
    {"Entgeltanspruch",              4,  1, 65535, 65535, 0, 0, nullptr},
    {"EntgeltanspruchMonat",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"EintrittMonat",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"EintrittJahr",                 7,  1, 65535, 65535, 0, 0, nullptr},
    {"MVVon",                        4,  1, 65535, 65535, 0, 0, nullptr},
    {"Gesetz",                       7,  1, 65535, 65535, 0, 0, nullptr},
    {"EFZGesetz",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"AngGesetz",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"AndGesetz",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"GesetzText",                   42, 1, 65535, 65535, 0, 0, nullptr},
    {"Verheiratet",                  0,  1, 65535, 65535, 0, 0, nullptr},
    {"Verwandt",                     0,  1, 65535, 65535, 0, 0, nullptr},
    {"VerwandtGrund",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Beteiligt",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"BeteiligtGrund",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"GeldbezuegeEnde",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeTextEnde",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeEnde",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtentgeltEnde",            18, 1, 65535, 65535, 0, 0, nullptr},
    {"AnmeldungExportAm",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"AbmeldungExportAm",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"MindestangabenExportAm",       4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                         4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                         0,  1, 65535, 65535, 0, 0, nullptr},
};

// The same for the lists without the export date: 65414 VAnAbmeldung, 65214
// and 65218 VStornoAvisoAnAbmeldung.
CDBFieldDesc g_FieldsFallweiseMeldungOhneExport[] = {
    {"ListeNr",                      7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                           12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",                     14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                      14, 1, 65535, 65535, 1, 0, nullptr},
    {"Eintritt",                     4,  1, 65535, 65535, 1, 0, nullptr},
    {"ExportAm",                     4,  1, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"RealEinAustrittNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"StornoAvisoAnAbmeldungNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"RealStornoAvisoAnAbmeldungNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",                     8,  1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",                   43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",                  43, 1, 65535, 65535, 0, 0, nullptr},
    {"Titel",                        14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                         12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"Geschlecht",                   2,  1, 65535, 65535, 0, 0, nullptr},
    {"Staat",                        7,  1, 65535, 65535, 0, 0, nullptr},
    {"Land",                         38, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                          40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                          14, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",                      14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",                   12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",                    12, 1, 65535, 65535, 0, 0, nullptr},
    {"Beruf",                        14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",                     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Beschaeftigungsgruppe",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",                 2,  1, 65535, 65535, 0, 0, nullptr},
    {"Lehrling",                     2,  1, 65535, 65535, 0, 0, nullptr},
    {"Geschaeftsfuehrer",            0,  1, 65535, 65535, 0, 0, nullptr},
    {"SVBonus",                      0,  1, 65535, 65535, 0, 0, nullptr},
    {"Geringf",                      0,  1, 65535, 65535, 0, 0, nullptr},
    {"KU",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"WF",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"LK",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"SW",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"IE",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"NB",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",                   40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStrasse",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betriebsart",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"DGKontoNr",                    13, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",                   37, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",                 13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterStrasse",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterPLZ",                   40, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterOrt",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterMail",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterDVRNr",                 41, 1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",                     4,  1, 65535, 65535, 0, 0, nullptr},
    {"Entgeltanspruch",              4,  1, 65535, 65535, 0, 0, nullptr},
    {"EntgeltanspruchMonat",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"EintrittMonat",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"EintrittJahr",                 7,  1, 65535, 65535, 0, 0, nullptr},
    {"MVVon",                        4,  1, 65535, 65535, 0, 0, nullptr},
    {"Gesetz",                       7,  1, 65535, 65535, 0, 0, nullptr},
    {"EFZGesetz",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"AngGesetz",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"AndGesetz",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"GesetzText",                   42, 1, 65535, 65535, 0, 0, nullptr},
    {"Verheiratet",                  0,  1, 65535, 65535, 0, 0, nullptr},
    {"Verwandt",                     0,  1, 65535, 65535, 0, 0, nullptr},
    {"VerwandtGrund",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Beteiligt",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"BeteiligtGrund",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"GeldbezuegeEnde",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeTextEnde",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeEnde",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtentgeltEnde",            18, 1, 65535, 65535, 0, 0, nullptr},
    {"AnmeldungExportAm",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"AbmeldungExportAm",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"MindestangabenExportAm",       4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                         4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                         0,  1, 65535, 65535, 0, 0, nullptr},
};

// 65272 VPfaendungZahlschein: one transfer of a garnishment a row (its key),
// the payee's and the ordering account by bank code and account number.
CDBFieldDesc g_Fields65272[] = {
    {"PfaendungAbrechnungNr",  7,  1, 65535, 65535, 0, 0, nullptr},
    {"ListeNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungDatum",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungBetrag",        10, 1, 65535, 65535, 0, 0, nullptr},
    {"Laufend",                0,  1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerName",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerBank",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerBLZ",          40, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerKontoNr",      13, 1, 65535, 65535, 0, 0, nullptr},
    {"InterneAZ",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Kundendaten",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterUeberweisung",  0,  1, 65535, 65535, 0, 0, nullptr},
    {"VertreterName",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterBank",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterBLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterKontoNr",       13, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterInterneAZ",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberBank",       14, 1, 65535, 65535, 1, 0, nullptr},
    {"AuftraggeberBLZ",        40, 1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberKontoNr",    13, 1, 65535, 65535, 1, 0, nullptr},
    {"MonatAbrechnung",        4,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Auszahlungstag",         8,  1, 65535, 65535, 0, 0, nullptr},
    {"MonatsLetzter",          0,  1, 65535, 65535, 0, 0, nullptr},
    {"EDIBank",                13, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIAbsender",            13, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",       2,  1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",               40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",               14, 1, 65535, 65535, 0, 0, nullptr},
};

// 65273 VPfaendungZahlscheinSEPA: the same with BIC and IBAN.
CDBFieldDesc g_Fields65273[] = {
    {"PfaendungAbrechnungNr",  7,  1, 65535, 65535, 0, 0, nullptr},
    {"ListeNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungNr",            7,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungDatum",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"PfaendungBetrag",        10, 1, 65535, 65535, 0, 0, nullptr},
    {"Laufend",                0,  1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                 10, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerName",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerBank",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerSEPABIC",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"GlaeubigerSEPAIBAN",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"InterneAZ",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Kundendaten",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterUeberweisung",  0,  1, 65535, 65535, 0, 0, nullptr},
    {"VertreterName",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterBank",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterSEPABIC",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterSEPAIBAN",      14, 1, 65535, 65535, 0, 0, nullptr},
    {"VertreterInterneAZ",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberBank",       14, 1, 65535, 65535, 1, 0, nullptr},
    {"AuftraggeberSEPABIC",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberSEPAIBAN",   14, 1, 65535, 65535, 1, 0, nullptr},
    {"MonatAbrechnung",        4,  1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Vorname",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Auszahlungstag",         8,  1, 65535, 65535, 0, 0, nullptr},
    {"MonatsLetzter",          0,  1, 65535, 65535, 0, 0, nullptr},
    {"EDIBank",                13, 1, 65535, 65535, 0, 0, nullptr},
    {"EDIAbsender",            13, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",       2,  1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",               40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",               14, 1, 65535, 65535, 0, 0, nullptr},
};

// The registrations of employment periods (65190 VVMReduziert_Anmeldung and
// 65524 VAnmeldung, 65186 and 65287 their corrections, 65188 and 65525 the
// changes, 65189 and 65529 the deregistrations, 65187 and 65288 their
// corrections, 65366 VAvisoAnmeldung): one row a period, keyed by its list
// number; the selection lists show the employee and the two dates each
// query puts first ("ListeDatum1", "ListeDatum2"). Parameter: the payroll
// month.
CDBFieldDesc g_FieldsMeldung[] = {
    {"ListeNr",                      7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                           12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",                     14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                      14, 1, 65535, 65535, 1, 0, nullptr},
    {"ListeDatum1",                  4,  1, 65535, 65535, 1, 0, nullptr},
    {"ListeDatum2",                  4,  1, 65535, 65535, 1, 0, nullptr},
    {"EinAustrittNr",                7,  1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",                     8,  1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",                   43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",                  43, 1, 65535, 65535, 0, 0, nullptr},
    {"Titel",                        14, 1, 65535, 65535, 0, 0, nullptr},
    {"Name",                         14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                         12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"Geschlecht",                   2,  1, 65535, 65535, 0, 0, nullptr},
    {"Staat",                        7,  1, 65535, 65535, 0, 0, nullptr},
    {"Land",                         38, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                          40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                          14, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",                      14, 1, 65535, 65535, 0, 0, nullptr},
    {"Hausnummer",                   12, 1, 65535, 65535, 0, 0, nullptr},
    {"StockTuer",                    12, 1, 65535, 65535, 0, 0, nullptr},
    {"Beruf",                        14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",                     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Beschaeftigungsgruppe",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",                 2,  1, 65535, 65535, 0, 0, nullptr},
    {"Lehrling",                     2,  1, 65535, 65535, 0, 0, nullptr},
    {"Geschaeftsfuehrer",            0,  1, 65535, 65535, 0, 0, nullptr},
    {"SVBonus",                      0,  1, 65535, 65535, 0, 0, nullptr},
    {"Geringf",                      0,  1, 65535, 65535, 0, 0, nullptr},
    {"Dienstverh",                   7,  1, 65535, 65535, 0, 0, nullptr},
    {"MVPflichtig",                  0,  1, 65535, 65535, 0, 0, nullptr},
    {"KU",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"WF",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"LK",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"SW",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"IE",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"NB",                           0,  1, 65535, 65535, 0, 0, nullptr},
    {"ReferenzVSNrAnf",              44, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",                   40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebStrasse",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betriebsart",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"DGKontoNr",                    13, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",                   37, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"MVKLeitzahl",                  40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaBezeichnung",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",                     40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",                     14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",                 13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterStrasse",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterPLZ",                   40, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterOrt",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterMail",                  14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterDVRNr",                 41, 1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",                     4,  1, 65535, 65535, 0, 0, nullptr},
    {"Austritt",                     4,  1, 65535, 65535, 0, 0, nullptr},
    {"Entgeltanspruch",              4,  1, 65535, 65535, 0, 0, nullptr},
    {"MVVon",                        4,  1, 65535, 65535, 0, 0, nullptr},
    {"MVBisAusgabe",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"Gesetz",                       7,  1, 65535, 65535, 0, 0, nullptr},
    {"EFZGesetz",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"AngGesetz",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"FreiGesetz",                   0,  1, 65535, 65535, 0, 0, nullptr},
    {"BUAG",                         0,  1, 65535, 65535, 0, 0, nullptr},
    {"AndGesetz",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"GesetzText",                   42, 1, 65535, 65535, 0, 0, nullptr},
    {"LehrjahrVon",                  4,  1, 65535, 65535, 0, 0, nullptr},
    {"LehrjahrBis",                  4,  1, 65535, 65535, 0, 0, nullptr},
    {"LehrzeitEnde",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"Verheiratet",                  0,  1, 65535, 65535, 0, 0, nullptr},
    {"Verwandt",                     0,  1, 65535, 65535, 0, 0, nullptr},
    {"VerwandtGrund",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"Beteiligt",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"BeteiligtGrund",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeteiligtHoehe",               54, 1, 65535, 65535, 0, 0, nullptr},
    {"Geldbezuege",                  18, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeText",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Sachbezuege",                  18, 1, 65535, 65535, 0, 0, nullptr},
    {"Gesamtentgelt",                18, 1, 65535, 65535, 0, 0, nullptr},
    {"Wochentage",                   51, 1, 65535, 65535, 0, 0, nullptr},
    {"Stunden",                      47, 1, 65535, 65535, 0, 0, nullptr},
    {"Aenderung",                    4,  1, 65535, 65535, 0, 0, nullptr},
    {"AenderungBis",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"NameAend",                     0,  1, 65535, 65535, 0, 0, nullptr},
    {"BerufAend",                    0,  1, 65535, 65535, 0, 0, nullptr},
    {"BeschaeftigungsortAend",       0,  1, 65535, 65535, 0, 0, nullptr},
    {"AdresseAend",                  0,  1, 65535, 65535, 0, 0, nullptr},
    {"VollversicherungAend",         0,  1, 65535, 65535, 0, 0, nullptr},
    {"AngestellterAend",             0,  1, 65535, 65535, 0, 0, nullptr},
    {"LehrzeitAend",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppeAend",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppeAendVon",              39, 1, 65535, 65535, 0, 0, nullptr},
    {"MVAend",                       0,  1, 65535, 65535, 0, 0, nullptr},
    {"UmlagenAend",                  0,  1, 65535, 65535, 0, 0, nullptr},
    {"GesetzAend",                   0,  1, 65535, 65535, 0, 0, nullptr},
    {"VerwandtAend",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"BeteiligtAend",                0,  1, 65535, 65535, 0, 0, nullptr},
    {"EntgeltAend",                  0,  1, 65535, 65535, 0, 0, nullptr},
    {"LehrjahrAend",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"LehrjahrEndeAend",             0,  1, 65535, 65535, 0, 0, nullptr},
    {"LehrlingEndeAend",             0,  1, 65535, 65535, 0, 0, nullptr},
    {"PruefungAend",                 0,  1, 65535, 65535, 0, 0, nullptr},
    {"PruefungAmAend",               4,  1, 65535, 65535, 0, 0, nullptr},
    {"KuendigungsentschAend",        0,  1, 65535, 65535, 0, 0, nullptr},
    {"ErsatzleistungAend",           0,  1, 65535, 65535, 0, 0, nullptr},
    {"UnbUrlaubVon",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"UnbUrlaubBis",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"UnbUrlaubEnde",                0,  1, 65535, 65535, 0, 0, nullptr},
    {"AustrittAusgeben",             0,  1, 65535, 65535, 0, 0, nullptr},
    {"KuendigungsentschVon",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"KuendigungsentschBis",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"ErsatzleistungVon",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"ErsatzleistungBis",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"Grund",                        7,  1, 65535, 65535, 0, 0, nullptr},
    {"GrundText",                    14, 1, 65535, 65535, 0, 0, nullptr},
    {"AufloesungsAbgabe",            0,  1, 65535, 65535, 0, 0, nullptr},
    {"GeldbezuegeEnde",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeTextEnde",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"SachbezuegeEnde",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"GesamtentgeltEnde",            18, 1, 65535, 65535, 0, 0, nullptr},
    {"SVMalus",                      0,  1, 65535, 65535, 0, 0, nullptr},
    {"BMGLMalus",                    18, 1, 65535, 65535, 0, 0, nullptr},
    {"EintrittHistorie",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"EntgeltAnspruchHistorie",      4,  1, 65535, 65535, 0, 0, nullptr},
    {"EintrittHistorieAktiv",        0,  1, 65535, 65535, 0, 0, nullptr},
    {"EntgeltAnspruchHistorieAktiv", 0,  1, 65535, 65535, 0, 0, nullptr},
    {"ReferenzAnmeldung",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"ReferenzAbmeldung",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"Red_Beschaeftigungsbereich",   0,  1, 65535, 65535, 0, 0, nullptr},
    {"Red_Geringfuegigkeit",         0,  1, 65535, 65535, 0, 0, nullptr},
    {"Red_FreierDienstvertrag",      0,  1, 65535, 65535, 0, 0, nullptr},
    {"Red_BetrieblicheVorsorge",     0,  1, 65535, 65535, 0, 0, nullptr},
    {"MindestangabenExportAm",       4,  1, 65535, 65535, 0, 0, nullptr},
    {"AnmeldungExportAm",            4,  1, 65535, 65535, 0, 0, nullptr},
    {"AbmeldungExportAm",            4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                        4,  1, 65535, 65535, 0, 0, nullptr},
};

// The same for 65525 VAenderungsmeldung and 65366 VAvisoAnmeldung, whose
// selection lists show one date: the second date is no display field. Made
// from the rows above when the program starts, before any registry is
// installed.
CDBFieldDesc g_FieldsMeldungEinDatum[std::size(g_FieldsMeldung)];
namespace {
const bool kMeldungEinDatum = [] {
    std::copy(std::begin(g_FieldsMeldung), std::end(g_FieldsMeldung), g_FieldsMeldungEinDatum);
    for (CDBFieldDesc& field : g_FieldsMeldungEinDatum)
        if (field.pszName && std::string_view(field.pszName) == "ListeDatum2")
            field.bDisplay = 0;
    return true;
}();
}  // namespace

// 65501 VELDADienstnehmer: the employees for the insurer's data-capture
// program, one row each with its newest employment period; no parameter.
CDBFieldDesc g_FieldsELDADienstnehmer[] = {
    {"ListeNr",               7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                    12, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",              14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",               14, 1, 65535, 65535, 1, 0, nullptr},
    {"DienstnehmerNr",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",              8,  1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",            43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",           43, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                  12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",          4,  1, 65535, 65535, 0, 0, nullptr},
    {"Geschlecht",            2,  1, 65535, 65535, 0, 0, nullptr},
    {"Staat",                 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Land",                  38, 1, 65535, 65535, 0, 0, nullptr},
    {"PLZ",                   40, 1, 65535, 65535, 0, 0, nullptr},
    {"Ort",                   14, 1, 65535, 65535, 0, 0, nullptr},
    {"Strasse",               14, 1, 65535, 65535, 0, 0, nullptr},
    {"Beruf",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"Beschaeftigungsgruppe", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Angestellter",          2,  1, 65535, 65535, 0, 0, nullptr},
    {"Lehrling",              2,  1, 65535, 65535, 0, 0, nullptr},
    {"Geschaeftsfuehrer",     0,  1, 65535, 65535, 0, 0, nullptr},
    {"Geringf",               0,  1, 65535, 65535, 0, 0, nullptr},
    {"BetriebPLZ",            40, 1, 65535, 65535, 0, 0, nullptr},
    {"BetriebOrt",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",            37, 1, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",              4,  1, 65535, 65535, 0, 0, nullptr},
    {"Wochentage",            51, 1, 65535, 65535, 0, 0, nullptr},
    {"Stunden",               47, 1, 65535, 65535, 0, 0, nullptr},
};

// The special payments of the month to report (65439 VSZMeldung and its
// cancellation 65302): one row a special-payment line of a payroll record with
// a health insurer's account, keyed by the employee; the selection lists show
// the insurer, the account and the name. Parameters: the payroll month, and
// the employee when one alone was chosen (0: all).
CDBFieldDesc g_FieldsSZMeldung[] = {
    {"ListeNr",              7,  1, 65535, 65535, 0, 0, nullptr},
    {"KassaBezeichnung",     14, 1, 65535, 65535, 1, 0, nullptr},
    {"DGKontoNr",            13, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",              14, 1, 65535, 65535, 1, 0, nullptr},
    {"Nachname",             14, 1, 65535, 65535, 1, 0, nullptr},
    {"KassaDGKontoNr",       7,  1, 65535, 65535, 0, 0, nullptr},
    {"Nr",                   12, 1, 65535, 65535, 0, 0, nullptr},
    {"DNSortNr",             8,  1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",           43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",          43, 1, 65535, 65535, 0, 0, nullptr},
    {"SVNr",                 12, 1, 65535, 65535, 0, 0, nullptr},
    {"Geburtsdatum",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"SVGruppe",             7,  1, 65535, 65535, 0, 0, nullptr},
    {"Beschaeftigungsgruppe",7,  1, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",           37, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaPLZ",             40, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaOrt",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"MonatExp",             4,  1, 65535, 65535, 0, 0, nullptr},
    {"Monat",                4,  1, 65535, 65535, 0, 0, nullptr},
    {"FirmaPLZ",             40, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaOrt",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaStrasse",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaTelefon",         13, 1, 65535, 65535, 0, 0, nullptr},
    {"FirmaMail",            14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterBezeichnung",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterStrasse",       14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterPLZ",           40, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterOrt",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"BeraterTelefon",       13, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr,                7,  1, 65535, 65535, 0, 0, nullptr},
};
