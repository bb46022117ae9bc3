// The application's caches filled from a real database file (the full-schema
// fixture with the rows each test needs): options and their defaults, the
// company values and the reduced DB rate, user rights, calculation
// parameters, export paths, the change counter and the domain look-ups.
#include "app/AppChecks.h"
#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "values/TypeMoney.h"
#include "db/TypePtr.h"
#include "tests/support/AppDatabaseTest.h"

#include <gtest/gtest.h>

namespace {

// Most of these tests follow one path: SQL writes rows into the test database, a Load call on the
// application object reads them, and the getters show what was cached. A changed row is followed
// by another Load call before the test expects the new value. Some loads also reach beyond the
// application object, into the statutory data of CBerDaten and the global g_bForceWith3Dec. The
// tests at the end pass by the caches: they call the change counter, the federal state look-ups
// and the working day sum directly, and these go to the tables.
class CacheTest : public CAppDatabaseTest {
protected:
    void TearDown() override
    {
        // Neither setting belongs to the fixture, so a value loaded by one test would still hold
        // in the next. The stored options test, for example, leaves g_bForceWith3Dec on, and the
        // reset test expects it off.
        CBerDaten::SetDBVerringert2023_2024(FALSE);
        g_bForceWith3Dec = FALSE;
        CAppDatabaseTest::TearDown();
    }
};

// The order of calls matters: Edit opens the record for changes, ResetOptions fills in the
// defaults, Update stores them, and LoadOptions then reads the row into the cache. Without Update
// the load would still find the old row.
TEST_F(CacheTest, ResetOptionsWritesTheDefaultsThatLoadOptionsReadsBack)
{
    // A row far from the defaults; the options the reset does not write keep
    // their values.
    Sql("INSERT INTO Optionen (KScheinStichtag, StichtagMeldung, Bilanzstichtag, Zinssatz, Wertpapierdeckung, "
        "Preview, PrintATS, PrintAuszahlungsnachweisTyp, ExportFIBUTyp, ExportKassaNr, ExportSVProgTyp, "
        "ExportSVProgDir, ExportSVProgParam, ExportBankRulebook90, KeineAutoLohnartenWarn) "
        "VALUES (5, FALSE, #3/31/2019#, 250, 6000, FALSE, TRUE, 2, 3, 'AB', 2, '/sv', '-x', TRUE, TRUE)");
    CDBData* options = CDBData::GetOrCreate(238, &db);
    ASSERT_TRUE(options->Open());
    ASSERT_TRUE(options->MoveFirst());
    ASSERT_TRUE(options->Edit());
    app.App().ResetOptions();
    // On failure the text of the last message box is printed. The check for an empty list is
    // needed because back() on an empty vector is undefined.
    ASSERT_TRUE(options->Update()) << (ui.Messages().empty() ? std::string() : ui.Messages().back().text);
    app.App().LoadOptions();
    const CQDLohnApp& a = app.App();
    // The default balance sheet date is 31 December of the current year, so the expected value has
    // to be worked out when the test runs.
    CDateTime today;
    today.SetNow();
    EXPECT_EQ(a.GetKScheinStichtag(), 31);
    EXPECT_TRUE(a.IsStichtagMeldung());
    EXPECT_FALSE(g_bForceWith3Dec);
    EXPECT_EQ(a.GetBilanzstichtag(), CDateTime(today.m_nYear, 12, 31));
    EXPECT_EQ(a.GetZinssatz(), 400);
    EXPECT_TRUE(a.IsAltersunterscheidung());
    // This is still the 6000 of the inserted row, while Zinssatz went from 250 to 400.
    // ExportBankRulebook90 and KeineAutoLohnartenWarn were also TRUE in the row and stay so.
    EXPECT_EQ(a.GetWertpapierdeckung(), 6000);
    EXPECT_TRUE(a.IsPreview());
    EXPECT_TRUE(a.IsPreviewAgain());
    EXPECT_FALSE(a.IsPrintATS());
    EXPECT_TRUE(a.IsPrintUrlaub());
    EXPECT_FALSE(a.IsPrintKosten());
    EXPECT_EQ(a.GetPrintAuszahlungsnachweisTyp(), 1);
    EXPECT_TRUE(a.IsPrintDatum());
    EXPECT_FALSE(a.IsPrintQuarter());
    EXPECT_FALSE(a.IsPrintKSQuer());
    EXPECT_FALSE(a.IsPrintEntgelt());
    EXPECT_TRUE(a.IsPrintGKK());
    EXPECT_EQ(a.GetExportFIBUTyp(), 1);
    EXPECT_EQ(a.GetExportBelegart(), "");
    EXPECT_EQ(a.GetExportKlientennummer(), 0);
    EXPECT_EQ(a.GetExportKassaNr(), "ED");
    EXPECT_FALSE(a.IsExportSVTest());
    EXPECT_EQ(a.GetExportSVProgTyp(), 1);
    EXPECT_EQ(a.GetExportSVProgDir(), "/opt/GKKDFU");
    EXPECT_EQ(a.GetExportSVProgParam(), "");
    EXPECT_TRUE(a.IsExportBankRulebook60());
    EXPECT_TRUE(a.IsExportBankRulebook90());
    EXPECT_TRUE(a.IsExportBankRulebookISO());
    EXPECT_TRUE(a.IsBankRulebookSet());
    EXPECT_FALSE(a.IsExportBankSEPATimestamp());
    EXPECT_FALSE(a.IsELDAHeader());
    EXPECT_FALSE(a.IsExportBankSALA());
    EXPECT_FALSE(a.IsUrlaubKSNichtVerw());
    EXPECT_TRUE(a.IsKeineAutoLohnartenWarn());
    // Read from the record itself and not through the application object, which is why the record
    // is released only after this line.
    EXPECT_TRUE(CTypePtr<CBool>(options, "HinweisECard").GetValue());
    CDBData::Release(options);
}

TEST_F(CacheTest, StoredOptionsAreCachedAndTheBalanceSheetDateMovesIntoThePeriodYear)
{
    Sql("INSERT INTO Optionen (KScheinStichtag, Bilanzstichtag, Zinssatz, Wertpapierdeckung, "
        "PrintAuszahlungsnachweisTyp, ExportFIBUTyp, ExportKassaNr, ExportSVProgTyp, ExportSVProgDir, "
        "ExportBelegart, ExportKlientennummer, ForceWith3Dec, KeineAutoLohnartenWarn, ExportBankRulebook90) "
        "VALUES (15, #6/30/2020#, 350, 6000, 2, 3, 'AB', 2, '/sv', 'LO', 4711, TRUE, TRUE, TRUE)");
    app.App().LoadOptions();
    const CQDLohnApp& a = app.App();
    EXPECT_EQ(a.GetKScheinStichtag(), 15);
    // StichtagMeldung is left out of the INSERT, and the cache then gives FALSE. The reset test
    // gets TRUE for the same option, so an omitted column is not the same as a reset one.
    EXPECT_FALSE(a.IsStichtagMeldung());
    EXPECT_TRUE(g_bForceWith3Dec);
    EXPECT_EQ(a.GetZinssatz(), 350);
    EXPECT_EQ(a.GetWertpapierdeckung(), 6000);
    EXPECT_EQ(a.GetExportKassaNr(), "AB");
    EXPECT_EQ(a.GetExportBelegart(), "LO");
    EXPECT_EQ(a.GetExportKlientennummer(), 4711);
    EXPECT_TRUE(a.IsKeineAutoLohnartenWarn());
    EXPECT_TRUE(a.IsBankRulebookSet());
    // Day and month come from the stored date and the year from the current period: 30 June 2020
    // with a period of March 2024 gives 30 June 2024.
    app.App().SetCurrentPeriod(CDateTime(2024, 3, 1));
    EXPECT_EQ(app.App().GetBalanceSheetDateInPeriodYear(), CDateTime(2024, 6, 30));
}

TEST_F(CacheTest, ABalanceSheetDateOn29FebruaryIs28FebruaryInACommonYear)
{
    Sql("INSERT INTO Optionen (KScheinStichtag, Bilanzstichtag, Zinssatz, PrintAuszahlungsnachweisTyp, ExportFIBUTyp, "
        "ExportKassaNr, ExportSVProgTyp, ExportSVProgDir) VALUES (31, #2/29/2024#, 400, 1, 1, 'ED', 1, '/sv')");
    app.App().LoadOptions();
    // The order of the years is part of the test. 2028 comes after 2025 and must give the 29th
    // again, which it could not if the shortened 28 February had replaced the stored date.
    const std::pair<int, CDateTime> cases[] = {
        {2025, CDateTime(2025, 2, 28)}, {2028, CDateTime(2028, 2, 29)}, {2027, CDateTime(2027, 2, 28)}};
    for (const auto& [year, date] : cases) {
        app.App().SetCurrentPeriod(CDateTime(year, 3, 1));
        EXPECT_EQ(app.App().GetBalanceSheetDateInPeriodYear(), date) << year;
    }
}

TEST_F(CacheTest, TheCompanyCacheHandsTheReducedDBRateToTheStatutoryData)
{
    Sql("INSERT INTO Firma (Bezeichnung, Centausgleich, DVRNr, FANr, FASteuerNr, Monat, FASEPAAktiv, "
        "FAKontoUmstellungErfolgt, DNAdressumstellungErfolgt, GeringfMonatlich, DBVerringert2023_2024) "
        "VALUES ('Muster GmbH', 2, '0123456', '07', '123/4567', #1/1/2024#, 0, 0, 0, TRUE, TRUE)");
    app.App().LoadCompanyCache();
    const CQDLohnApp& a = app.App();
    EXPECT_EQ(a.GetCompanyName(), "Muster GmbH");
    EXPECT_EQ(a.GetDVRNr(), "0123456");
    EXPECT_EQ(a.GetFANr(), "07");
    EXPECT_EQ(a.GetFASteuerNr(), "123/4567");
    EXPECT_EQ(a.GetCentausgleich(), 2);
    EXPECT_TRUE(a.IsGeringfMonatlich());
    EXPECT_FALSE(a.IsGeringfMVMonatlich());
    EXPECT_TRUE(a.IsDBVerringert2023_2024());
    EXPECT_FALSE(a.IsDBVerringert2023_2024_Bestaetigt());

    // The cursor is made once and kept across both loads. Its rate for May 2024 goes from 370 to
    // 390 without a new SetPeriod, so the flag must count when the rate is asked for, not when the
    // cursor is made.
    CBerDaten cursor(CDateTime(2024, 5, 1), FALSE);
    EXPECT_EQ(cursor.GetDBRate(), 370);
    Sql("UPDATE Firma SET DBVerringert2023_2024 = FALSE");
    app.App().LoadCompanyCache();
    EXPECT_EQ(cursor.GetDBRate(), 390);
}

TEST_F(CacheTest, RightsFollowRechteAndAnUnknownUserHasNone)
{
    Sql("INSERT INTO Benutzer (Name, Admin, Rechte, RechteEinAustritt, RechteVerwaltung) "
        "VALUES ('Anna', TRUE, 0, FALSE, FALSE)");
    Sql("INSERT INTO Benutzer (Name, Admin, Rechte, RechteEinAustritt, RechteVerwaltung) "
        "VALUES ('Bert', FALSE, 1, TRUE, FALSE)");
    Sql("INSERT INTO Benutzer (Name, Admin, Rechte, RechteEinAustritt, RechteVerwaltung) "
        "VALUES ('Cora', FALSE, 2, FALSE, TRUE)");
    // Anna has Rechte 0 and still gets bAllRights, because she is an administrator. Of Bert with 1
    // and Cora with 2, only Cora is limited to export. The two other rights follow their own
    // columns and stay 0 for Anna, whose columns are FALSE.
    struct Case {
        long user;
        const char* name;
        int admin, all, einAustritt, verwaltung, exportOnly;
    } cases[] = {
        // Key 1 is the seeded administrator.
        {2, "Anna", 1, 1, 0, 0, 0},
        {3, "Bert", 0, 0, 1, 0, 0},
        {4, "Cora", 0, 0, 0, 1, 1},
        // After a known user with every right, an unknown one has none.
        {2, "Anna", 1, 1, 0, 0, 0},
        {99, "", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        app.App().LoadUserRights(c.user);
        const CUserRights& r = app.App().GetUserRights();
        // The number asked for is kept even when no such user exists: 99 comes back as nUserNr
        // with an empty name and no rights.
        EXPECT_EQ(r.nUserNr, c.user);
        EXPECT_EQ(r.strName, c.name);
        EXPECT_EQ(r.bAdmin, c.admin);
        EXPECT_EQ(r.bAllRights, c.all);
        EXPECT_EQ(r.bRechteEinAustritt, c.einAustritt);
        EXPECT_EQ(r.bRechteVerwaltung, c.verwaltung);
        EXPECT_EQ(r.bExportOnly, c.exportOnly);
    }
}

TEST_F(CacheTest, CalculationParametersReplaceTheStoreOfTheStatutoryData)
{
    const std::int32_t municipality = 50101;
    Sql("INSERT INTO BerDatenParam (BerDatenParam, MonatAb, MonatBis, Schluessel, Wert) "
        "VALUES (1, #1/1/2024#, NULL, 50101, 250)");
    // Same month and key as the row above, but parameter number 2. If the number were ignored in
    // the look-up, 999 could turn up in place of 250.
    Sql("INSERT INTO BerDatenParam (BerDatenParam, MonatAb, MonatBis, Schluessel, Wert) "
        "VALUES (2, #1/1/2024#, NULL, 50101, 999)");
    CBerDaten cursor;
    cursor.ClearParams();
    // An entry valid from 2020 with an empty end date, put in by hand before the load. It would
    // cover April 2023, so HasParam giving FALSE for that month shows that the load removed it and
    // did not just add the new rows.
    cursor.AddBerDatenParam(1, CDateTime(2020, 1, 1), CDateTime(), municipality, 111);
    app.App().LoadCalcParameters();
    // The values were loaded through the application object, yet this cursor, made earlier, finds
    // them: the parameters are shared and not held by each cursor.
    cursor.SetPeriod(CDateTime(2025, 4, 1));
    EXPECT_EQ(cursor.GetParam(1, municipality), 250);
    cursor.SetPeriod(CDateTime(2023, 4, 1));
    EXPECT_FALSE(cursor.HasParam(1, municipality));

    // An empty table empties the store.
    Sql("DELETE FROM BerDatenParam");
    app.App().LoadCalcParameters();
    cursor.SetPeriod(CDateTime(2025, 4, 1));
    EXPECT_FALSE(cursor.HasParam(1, municipality));
}

TEST_F(CacheTest, ExportPathsLieBelowTheExportFolderAndTheDatabaseTitle)
{
    app.Document().SetExportFolder("/export");
    // The folder must be set before this call, which puts the paths together. "Firma A" is the
    // title of the fixture's database and becomes a folder of its own under the export folder.
    app.App().BuildExportPaths();
    const CQDLohnApp& a = app.App();
    EXPECT_EQ(a.GetBankTxtPath(), "/export/Firma A/Bank.txt");
    EXPECT_EQ(a.GetBankXmlPath(), "/export/Firma A/Bank.xml");
    EXPECT_EQ(a.GetFibuTxtPath(), "/export/Firma A/FIBU.txt");
    EXPECT_EQ(a.GetGkkdfuTxtPath(), "/export/Firma A/GKKDFU.txt");
    EXPECT_EQ(a.GetGemeindeXmlPath(), "/export/Firma A/Gemeinde.xml");
    EXPECT_EQ(a.GetDienstgeberabgabeXmlPath(), "/export/Firma A/Dienstgeberabgabe.xml");
    EXPECT_EQ(a.GetProtokollPath(), "/export/Firma A/Protokoll");
}

TEST_F(CacheTest, TheChangeCounterCountsInsideTheCallersTransaction)
{
    Sql("INSERT INTO MultiUser (DataCounter) VALUES (0)");
    LONG value = 0;
    ASSERT_TRUE(app.App().IncrementDataCounter(&value));
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(db.BeginTrans());
    ASSERT_TRUE(app.App().IncrementDataCounter(&value));
    EXPECT_EQ(value, 2);
    ASSERT_TRUE(db.Rollback());
    // The rollback took the table back from 2 to 1, so this call gives 2 a second time. A counter
    // that saved its step outside the caller's transaction would give 3 here.
    ASSERT_TRUE(app.App().IncrementDataCounter(&value));
    EXPECT_EQ(value, 2);
    long count = 0;
    // The UPDATE changes nothing; its row count only tells whether the table itself holds 2, apart
    // from the value handed to the caller.
    ASSERT_TRUE(db.ExecuteSQLCount("UPDATE MultiUser SET DataCounter = DataCounter WHERE DataCounter = 2", count));
    EXPECT_EQ(count, 1);
}

// Without its row the counter fails, leaves the caller's value as it was
// and makes no row of its own.
TEST_F(CacheTest, TheChangeCounterFailsWithoutItsRow)
{
    LONG value = 4711;
    EXPECT_FALSE(app.App().IncrementDataCounter(&value));
    EXPECT_EQ(value, 4711);
    EXPECT_FALSE(app.App().IncrementDataCounter(nullptr));
    // Starts at -1 so that the 0 expected below can only come from the statement.
    long rows = -1;
    ASSERT_TRUE(db.ExecuteSQLCount("UPDATE MultiUser SET DataCounter = DataCounter", rows));
    EXPECT_EQ(rows, 0);
}

TEST_F(CacheTest, TheFederalStateComesFromTheEstablishmentsMunicipality)
{
    Sql("INSERT INTO Gemeinde (Bezeichnung, PLZ, Ort, Bundesland, GemeindeKennziffer, GemeindeNummer, SEPAAktiv) "
        "VALUES ('Wien', '1010', 'Wien', 8, '90001', '90001', 0)");
    // GemeindeNr 1 is the key of the municipality inserted just before, so the two inserts must
    // stay in this order. The look-up goes from establishment 1 to municipality 1 and its
    // Bundesland 8; an establishment or municipality without a row gives FALSE.
    Sql("INSERT INTO Betrieb (Bezeichnung, PLZ, Ort, GemeindeNr) VALUES ('Filiale', '1010', 'Wien', 1)");
    long state = -1;
    EXPECT_TRUE(GetBetriebBundesland(1, state));
    EXPECT_EQ(state, 8);
    EXPECT_FALSE(GetBetriebBundesland(2, state));
    EXPECT_FALSE(GetGemeindeBundesland(7, state));
}

TEST_F(CacheTest, WorkingDaysCountTheRowsThatBeginInTheMonth)
{
    Sql("INSERT INTO Urlaub (Von, Bis, Arbeitstage) VALUES (#3/1/2024#, #3/5/2024#, 500)");
    Sql("INSERT INTO Urlaub (Von, Bis, Arbeitstage) VALUES (#3/31/2024#, #4/2/2024#, 150)");
    Sql("INSERT INTO Urlaub (Von, Bis, Arbeitstage) VALUES (#4/1/2024#, #4/3/2024#, 300)");
    Sql("INSERT INTO Urlaub (Von, Bis, Arbeitstage) VALUES (#2/29/2024#, #3/1/2024#, 100)");
    CDBData* vacation = CDBData::GetOrCreate(248, &db);
    ASSERT_TRUE(vacation->Open());
    DWORD sum = 0;
    // March gives 500 + 150 = 650. The row that begins on 31 March counts in full although it ends
    // in April, and the one from 29 February is left out although it ends in March. The 17th in
    // the argument plays no part, only its month and year.
    ASSERT_TRUE(CalcWorkingDaysForPeriod(sum, vacation, CDateTime(2024, 3, 17)));
    EXPECT_EQ(sum, 650u);
    // The same variable and record set are used again. The result is 100 and not 750, so each call
    // starts its sum from zero and does not depend on where the last one left the record set.
    ASSERT_TRUE(CalcWorkingDaysForPeriod(sum, vacation, CDateTime(2024, 2, 1)));
    EXPECT_EQ(sum, 100u);
    CDBData::Release(vacation);
}

}  // namespace
