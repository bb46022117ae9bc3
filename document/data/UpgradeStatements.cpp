// The statements of the schema steps from version 196 on, in execution order.
//
// Columns: target version; position within the step; the Jet SQL statement
// exactly as the step runs it (the blanks inside 214.3 and 214.4 included).
#include "document/UpgradeStatements.h"

#include <iterator>

// Rows of one version must stay adjacent and in execution order, because FindUpgradeStatements
// hands them out as a first row and a count. Some steps build on the statement before: 196 shifts
// LSt twice, so 21 becomes 22, 22 ends at 24 and 23 at 25, freeing 21 and 23. Step 211 first lifts
// codes from 17 up by 100, so that no new code is matched again: 19 goes via 119 to 24, 24 via 124
// to 42. Step 214 renames protected '130' to '1301', copies it back as '130' and re-points
// AutoLohnart through LEFT(Nr, 3).
const CUpgradeStatement g_UpgradeStatements[] = {
    {196,  1, "CREATE TABLE AbrechnungEx(AbrechnungNr LONG NOT NULL, BMGLLSt26_5b MONEY NULL, BMGLLSt26_9 MONEY NULL, TageLSt26_9 INT NULL)"},
    {196,  2, "INSERT INTO AbrechnungEx (AbrechnungNr) SELECT AbrechnungNr FROM Abrechnung"},
    {196,  3, "UPDATE Lohnart SET LSt = LSt + 1 WHERE LSt >= 21"},
    {196,  4, "UPDATE Lohnart SET LSt = LSt + 1 WHERE LSt >= 23"},
    {197,  1, "ALTER TABLE AbrechnungEx ADD COLUMN TageLSt26_9_OhnePauschale INT NULL"},
    {198,  1, "UPDATE AbrechnungEx SET BMGLLSt26_5b = 0 WHERE BMGLLSt26_5b IS NULL"},
    {198,  2, "UPDATE AbrechnungEx SET BMGLLSt26_9 = 0 WHERE BMGLLSt26_9 IS NULL"},
    {198,  3, "UPDATE AbrechnungEx SET TageLSt26_9 = 0 WHERE TageLSt26_9 IS NULL"},
    {198,  4, "UPDATE AbrechnungEx SET TageLSt26_9_OhnePauschale = 0 WHERE TageLSt26_9_OhnePauschale IS NULL"},
    {199,  1, "UPDATE AbrechnungEx SET TageLSt26_9_OhnePauschale = NULL WHERE TageLSt26_9_OhnePauschale = 0"},
    {200,  1, "UPDATE Abrechnung SET EntgeltanspruchTage = 0 WHERE EntgeltanspruchTage IS NULL"},
    {200,  2, "ALTER TABLE EinAustritt ADD COLUMN KrankGSZWeiterUmfang BYTE"},
    {200,  3, "ALTER TABLE EinAustritt ADD COLUMN KrankGSachbezuegeWeiterUmfang BYTE"},
    {200,  4, "ALTER TABLE EinAustritt ADD COLUMN WochGSachbezuegeWeiterUmfang BYTE"},
    {200,  5, "ALTER TABLE EinAustritt ADD COLUMN WochGSZWeiterUmfang BYTE"},
    {200,  6, "ALTER TABLE EinAustritt ADD COLUMN KrankGZeitlohn BIT"},
    {200,  7, "UPDATE EinAustritt SET KrankGSZWeiterUmfang = 0"},
    {200,  8, "UPDATE EinAustritt SET KrankGSachbezuegeWeiterUmfang = 0"},
    {200,  9, "UPDATE EinAustritt SET WochGSachbezuegeWeiterUmfang = 0"},
    {200, 10, "UPDATE EinAustritt SET WochGSZWeiterUmfang = 0"},
    {200, 11, "UPDATE EinAustritt SET KrankGZeitlohn = 0"},
    {202,  1, "ALTER TABLE Optionen ADD COLUMN UrlaubKSNichtVerw BIT NOT NULL"},
    {202,  2, "UPDATE Optionen SET UrlaubKSNichtVerw = 0"},
    {202,  3, "ALTER TABLE Optionen ADD COLUMN KeineIBANPruefungWarn BIT NOT NULL"},
    {202,  4, "UPDATE Optionen SET KeineIBANPruefungWarn = 0"},
    {202,  5, "ALTER TABLE Optionen ADD COLUMN KeineAutoLohnartenWarn BIT NOT NULL"},
    {202,  6, "UPDATE Optionen SET KeineAutoLohnartenWarn = 0"},
    {202,  7, "ALTER TABLE Firma ADD COLUMN DBVerringert2023_2024 BIT NOT NULL"},
    {202,  8, "UPDATE Firma SET DBVerringert2023_2024 = 0"},
    {202,  9, "ALTER TABLE Firma ADD COLUMN DBVerringert2023_2024_Bestaetigt BIT NOT NULL"},
    {202, 10, "UPDATE Firma SET DBVerringert2023_2024_Bestaetigt = 0"},
    {202, 11, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt124bZ408 MONEY NULL"},
    {202, 12, "UPDATE Lohnart SET LSt = 28 WHERE Schreibschutz AND Nr IN ('690')"},
    {203,  1, "ALTER TABLE Dienstnehmer DROP COLUMN Familienstand"},
    {203,  2, "ALTER TABLE Dienstnehmer DROP COLUMN Religion"},
    {205,  1, "ALTER TABLE Firma ADD COLUMN UID TEXT(20)"},
    {205,  2, "ALTER TABLE Firma ADD COLUMN FirmenbuchNr TEXT(20)"},
    {205,  3, "ALTER TABLE Betrieb ADD COLUMN BetriebsEinstellung DATE NULL"},
    {206,  1, "ALTER TABLE EinAustritt ADD COLUMN WochGPraemProvSZBer BIT"},
    {206,  2, "UPDATE EinAustritt SET WochGPraemProvSZBer = 0"},
    {206,  3, "ALTER TABLE EinAustritt ADD COLUMN WochGPraemProvNetto Money"},
    {206,  4, "UPDATE EinAustritt SET WochGPraemProvNetto = NULL"},
    {206,  5, "ALTER TABLE EinAustritt ADD COLUMN WochGPraemProvEnth BIT"},
    {206,  6, "UPDATE EinAustritt SET WochGPraemProvEnth = 0"},
    {206,  7, "ALTER TABLE EinAustritt ADD COLUMN KrankGAusspracheLoesung DATE NULL"},
    {206,  8, "ALTER TABLE Dienstnehmer ADD COLUMN PVEntfallDNA BIT"},
    {206,  9, "UPDATE Dienstnehmer SET PVEntfallDNA = 0"},
    {206, 10, "ALTER TABLE InfoAbrechnung ADD COLUMN PVEntfallDNA BIT"},
    {206, 11, "UPDATE InfoAbrechnung SET PVEntfallDNA = 0"},
    {207,  1, "ALTER TABLE EinAustritt ADD COLUMN AEKrankGAktiviert BIT NOT NULL"},
    {207,  2, "UPDATE EinAustritt SET AEKrankGAktiviert = 0"},
    {207,  3, "UPDATE EinAustritt SET AEKrankGAktiviert = 1 WHERE LetzterArbeitstag IS NOT NULL"},
    {207,  4, "ALTER TABLE EinAustritt ADD COLUMN AEWochGAktiviert BIT NOT NULL"},
    {207,  5, "UPDATE EinAustritt SET AEWochGAktiviert = 0"},
    {207,  6, "UPDATE EinAustritt SET AEWochGAktiviert = 1 WHERE WochGLetzterArbeitstag IS NOT NULL"},
    {208,  1, "ALTER TABLE Optionen ADD ExportBankRulebook90 BIT NOT NULL"},
    {208,  2, "UPDATE Optionen SET ExportBankRulebook90 = FALSE"},
    {209,  1, "ALTER TABLE AbrechnungEx ADD COLUMN SVLfdSZLSt124bZ408 MONEY NULL"},
    {210,  1, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt3_1_35 MONEY NULL"},
    {211,  1, "UPDATE Lohnart SET LST = LST + 100 WHERE LST >= 17"},
    {211,  2, "UPDATE Lohnart SET LST = 17 WHERE LST = 116"},
    {211,  3, "UPDATE Lohnart SET LST = 18 WHERE LST = 117"},
    {211,  4, "UPDATE Lohnart SET LST = 19 WHERE LST = 118"},
    {211,  5, "UPDATE Lohnart SET LST = 24 WHERE LST = 119"},
    {211,  6, "UPDATE Lohnart SET LST = 35 WHERE LST = 125"},
    {211,  7, "UPDATE Lohnart SET LST = 36 WHERE LST = 126"},
    {211,  8, "UPDATE Lohnart SET LST = 37 WHERE LST = 127"},
    {211,  9, "UPDATE Lohnart SET LST = 38 WHERE LST = 120"},
    {211, 10, "UPDATE Lohnart SET LST = 39 WHERE LST = 121"},
    {211, 11, "UPDATE Lohnart SET LST = 40 WHERE LST = 122"},
    {211, 12, "UPDATE Lohnart SET LST = 41 WHERE LST = 123"},
    {211, 13, "UPDATE Lohnart SET LST = 42 WHERE LST = 124"},
    {211, 14, "UPDATE Lohnart SET LST = 43 WHERE LST = 128"},
    {211, 15, "UPDATE Lohnart SET LST = 26 WHERE LST = 129"},
    {212,  1, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt3_1_13b MONEY NULL"},
    {212,  2, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt3_1_15b MONEY NULL"},
    {212,  3, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt3_1_15c MONEY NULL"},
    {212,  4, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt3_1_16d MONEY NULL"},
    {212,  5, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt3_1_17b MONEY NULL"},
    {212,  6, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt3_1_21Unter20 MONEY NULL"},
    {212,  7, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt4_1_2 MONEY NULL"},
    {212,  8, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt4_1_3 MONEY NULL"},
    {212,  9, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt15_2_1 MONEY NULL"},
    {212, 10, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt15_2_2_00 MONEY NULL"},
    {212, 11, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt15_2_2_15 MONEY NULL"},
    {212, 12, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt15_2_2_20 MONEY NULL"},
    {212, 13, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt15_2_2_Schn MONEY NULL"},
    {212, 14, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLSt15 MONEY NULL"},
    {212, 15, "ALTER TABLE Familienbonus ADD COLUMN ZuschussKB BIT NULL"},
    {212, 16, "UPDATE Familienbonus SET ZuschussKB = 0"},
    {212, 17, "ALTER TABLE FamilienbonusJahrTmp ADD COLUMN ZuschussKB BIT NULL"},
    {212, 18, "UPDATE FamilienbonusJahrTmp SET ZuschussKB = 0"},
    {212, 19, "ALTER TABLE FamilienbonusJahrTmp ADD COLUMN ZuschussKBAnzahl LONG"},
    {212, 20, "UPDATE FamilienbonusJahrTmp SET ZuschussKBAnzahl = 0"},
    {214,  1, "ALTER TABLE AbrechnungEx ADD COLUMN BMGLLStFreiZukunftssicherung MONEY NULL"},
    {214,  2, "UPDATE Lohnart SET Nr = Nr & '1', Bezeichnung = Bezeichnung & ' (bis 31.12.2025)' WHERE Schreibschutz AND Nr IN ('130', '131', '132')"},
    {214,  3, "INSERT INTO Lohnart (Nr, Bezeichnung, Abzug, SV, MV, LSt, Brutto, DB, DZ, KommSt, J6, Schnitt, GWB, BRU, SZAliquot, autoaliquot, Eingabe, Angestellter, Standard, StandardSatz, Vorzug, ArbKontoNr, AngKontoNr, Steuer, Pfaendung, Abrechnungprioritaet, Schreibschutz)   SELECT LEFT(Lohnart.Nr, 3) AS Nr, Bezeichnung, Abzug, SV, MV, LSt, Brutto, DB, DZ, KommSt, J6, Schnitt, GWB, BRU, SZAliquot, autoaliquot, Eingabe, Angestellter, Standard, StandardSatz, Vorzug, ArbKontoNr, AngKontoNr, Steuer, Pfaendung, Abrechnungprioritaet, Schreibschutz FROM Lohnart WHERE Schreibschutz AND Lohnart.Nr IN ('1301', '1311', '1321')"},
    {214,  4, "UPDATE (AutoLohnart INNER JOIN Lohnart ON AutoLohnart.LohnartNr = Lohnart.LohnartNr)                    INNER JOIN Lohnart AS LohnartNeu ON LEFT(Lohnart.Nr, 3) = LohnartNeu.Nr SET AutoLohnart.LohnartNr = LohnartNeu.LohnartNr WHERE LohnartNeu.Schreibschutz AND Lohnart.Schreibschutz AND Lohnart.Nr IN ('1301', '1311', '1321') "},
    {215,  1, "UPDATE Lohnart SET LST = LST - 1 WHERE LST >= 25"},
};

// The count has to be taken here, where the initializer fixes the array's length; the header
// declares the array without a size, so std::size would not compile elsewhere. Both constants have
// external linkage only because the included header declares them extern.
const int g_nUpgradeStatements = static_cast<int>(std::size(g_UpgradeStatements));

// Scans the table for the version and describes its rows as a range, pFirst[0] to pFirst[nCount -
// 1]; for 214 that is the row 214.1 and the count 4. The range must be run once per file, since
// the LSt shifts are relative: 215 turns 26 into 25, and a second run would turn that 25 into 24,
// a code step 211 has already given to the former 19.
const CUpgradeStatement* FindUpgradeStatements(DWORD nVersion, UINT& nCount)
{
    // Cleared before the search, so that a version without rows, such as 201, yields 0 whatever
    // the caller's variable held, and the loop can count in it directly.
    nCount = 0;
    // Stays null until a row matches, which makes it both the result for a version without
    // statements and the mark that the first row is still to come.
    const CUpgradeStatement* pFirst = nullptr;
    // Runs to the end of the table without stopping after the version's block, so a misplaced row
    // is still counted. A sixteenth row of 211 put behind 215 would give the count 16, and the
    // caller's last row would then be 212.1 instead. The reference matters too: a copy of the row
    // would leave pFirst pointing at a loop variable.
    for (const CUpgradeStatement& row : g_UpgradeStatements) {
        // Only the version is compared. nPosition plays no part here, so the order in which a
        // caller gets the statements is the order of the array, even if the positions disagree
        // with it.
        if (row.nVersion != nVersion)
            continue;
        // Taken for the first match only; a later match must not move the pointer, or the count
        // would reach past the version's rows.
        if (pFirst == nullptr)
            pFirst = &row;
        // Counts the first row as well, so a step with a single statement, such as 197, gives 1.
        ++nCount;
    }
    // Points into the constant table, so it stays valid for the whole run and the caller must not
    // free it. It is null exactly when nCount is 0.
    return pFirst;
}
