// The seed rows of a database built from the registry, executed in this order after its tables:
// the administrator without a password, the nine regional health-insurance funds and the
// standard bookkeeping accounts.
#include "db/SchemaDefs.h"

// The rows are complete statements without parameters, so each value stands in the text itself.
// Post codes, the fund numbers '11' to '19' and the account numbers are quoted and go in as text.
// Each statement names its columns: a changed column order does no harm, a renamed column makes it
// fail, and a column left out takes the table's default, or NULL without one. An apostrophe inside
// a value must be doubled. Mind the commas between rows: C++ joins neighbouring string literals,
// so a forgotten one still compiles, but merges two INSERTs into one text.
const char* const g_SeedStatements[] = {
    "INSERT INTO Benutzer (Name, Kennwort, Admin, Rechte) VALUES ('Administrator', NULL, TRUE, 0)",
    "INSERT INTO Kassa (Bezeichnung, Strasse, PLZ, Ort, KassaTyp, KassaNrExp, SEPAAktiv) VALUES ('ÖGK Wien', 'Wienerbergstraße 15-19', '1100', 'Wien', 0, '11', 1)",
    "INSERT INTO Kassa (Bezeichnung, Strasse, PLZ, Ort, KassaTyp, KassaNrExp, SEPAAktiv) VALUES ('ÖGK Niederösterreich', 'Kremser Landstraße 3', '3100', 'St. Pölten', 0, '12', 1)",
    "INSERT INTO Kassa (Bezeichnung, Strasse, PLZ, Ort, KassaTyp, KassaNrExp, SEPAAktiv) VALUES ('ÖGK Burgenland', 'Siegfried Marcus-Straße 5', '7000', 'Eisenstadt', 0, '13', 1)",
    "INSERT INTO Kassa (Bezeichnung, Strasse, PLZ, Ort, KassaTyp, KassaNrExp, SEPAAktiv) VALUES ('ÖGK Oberösterreich', 'Gruberstraße 77', '4021', 'Linz', 0, '14', 1)",
    "INSERT INTO Kassa (Bezeichnung, Strasse, PLZ, Ort, KassaTyp, KassaNrExp, SEPAAktiv) VALUES ('ÖGK Steiermark', 'Josef-Pongratz-Platz 1', '8010', 'Graz', 0, '15', 1)",
    "INSERT INTO Kassa (Bezeichnung, Strasse, PLZ, Ort, KassaTyp, KassaNrExp, SEPAAktiv) VALUES ('ÖGK Kärnten', 'Kempfstraße 8', '9021', 'Klagenfurt', 0, '16', 1)",
    "INSERT INTO Kassa (Bezeichnung, Strasse, PLZ, Ort, KassaTyp, KassaNrExp, SEPAAktiv) VALUES ('ÖGK Salzburg', 'Engelbert-Weiß-Weg 10', '5020', 'Salzburg', 0, '17', 1)",
    "INSERT INTO Kassa (Bezeichnung, Strasse, PLZ, Ort, KassaTyp, KassaNrExp, SEPAAktiv) VALUES ('ÖGK Tirol', 'Klara-Pölt-Weg 2', '6020', 'Innsbruck', 0, '18', 1)",
    "INSERT INTO Kassa (Bezeichnung, Strasse, PLZ, Ort, KassaTyp, KassaNrExp, SEPAAktiv) VALUES ('ÖGK Vorarlberg', 'Jahngasse 4', '6850', 'Dornbirn', 0, '19', 1)",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('2510', 'Vorsteuer')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('3540', 'Verb. Finanzamt (LSt)')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('3550', 'Verb. Finanzamt (DB/DZ)')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('3570', 'Verb. Gemeinde')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('3600', 'Verb. Gebietskrankenkasse')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('3650', 'Verb. Lohn-/Gehaltsverrechnung')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('3670', 'Verb. Gewerkschaft')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('3690', 'Verb. Betriebsrat')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('4860', 'Erl. Sachbezüge')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6000', 'Löhne')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6020', 'Lehrlingseinkommen Arbeiter')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6050', 'Überstundenvergütung Arbeiter')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6200', 'Gehälter')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6240', 'Lehrlingseinkommen Angestellte')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6250', 'Überstundenvergütung Angestellte')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6410', 'Betriebliche MA - Vorsorge')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6510', 'Ges. Sozialaufwand Arbeiter')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6560', 'Ges. Sozialaufwand Angestellte')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6600', 'DB, DZ')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6610', 'U-Bahnsteuer')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('6620', 'Kommunalsteuer')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('7791', 'Centausgleich')",
    "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('9999', 'Gegenkonto MasterFinanz®')",
};

// The count is derived from the array, so an added row needs no second edit: one user, nine funds
// and 23 accounts make 33 pointers, and the array's size divided by the size of one pointer gives
// 33 whether a pointer has 4 or 8 bytes. The division has to stand where the rows are, because a
// declaration of the array without bounds gives sizeof nothing to measure. The cast narrows the
// result to the 16 bits of a WORD, enough for 65535 rows; a larger count would wrap around.
const WORD g_nSeedStatements = static_cast<WORD>(sizeof(g_SeedStatements) / sizeof(g_SeedStatements[0]));
