// The follow-up checks after opening, on the live company record of a real
// file, with scripted task dialogs: what each answer stores in the company
// row, that a stored decision keeps them quiet, and that the result is TRUE
// when the decision was saved.
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "document/FollowUpChecks.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/document/OldDatabase.h"
#include "tests/support/AppDriver.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Gives the first column of the first row as text, or "-" when the query finds no row.
std::string Text(CDaoDatabase& db, const std::string& sql)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    return rs.IsEOF() ? "-" : rs.GetFieldValue(0).AsText();
}

// Runs the checks inside a started application whose document uses the test's own database, so the
// answers can be read back from the file's tables by SQL.
class FollowUpChecksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = app.Home().File("Firma.zirbo");
        CopyNewEmployerDatabase(m_path);
        ASSERT_TRUE(m_db.OpenDatabase(m_path, kFixturePassword, FALSE));
        // The document only borrows the address of m_db. It is set before Start, and TearDown
        // stops the application before it closes the database.
        app.Document().m_pDatabase = &m_db;
        ASSERT_TRUE(app.Start());
        m_pFirma = CDBData::GetOrCreate(DBID_FIRMA, &m_db);
        // Taken after the company record was created, so that it is in the set as well. The
        // housing test later deletes the live records that are not in this set.
        CDBDataList& list = GetDBDataList();
        for (CDBData* p = list.GetFirst(); p; p = list.GetNext())
            m_records.insert(p);
        ASSERT_TRUE(m_pFirma->Open());
    }
    // The hooks are cleared first: a registered recalculation is a local object of its test and no
    // longer exists here.
    void TearDown() override
    {
        SetFinanzamtLookup(nullptr);
        RegisterPayrollRecalculation(nullptr);
        m_pFirma->Close();
        CDBData::Release(m_pFirma);
        app.Stop();
        m_db.Close();
    }

    // Writes straight to the table, not through m_pFirma, and without a WHERE clause, so it sets
    // the columns in each row of "Firma".
    void Firma(const std::string& assignments) { ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Firma SET " + assignments)); }
    // Reads the table, not the live record, so a decision that was only set in memory and never
    // saved does not pass.
    std::string FirmaColumn(const std::string& column) { return Text(m_db, "SELECT " + column + " FROM Firma"); }

    CHeadlessDriver ui;
    CAppDriver app{ui};
    CDBDatabase m_db;
    std::string m_path;
    CDBData* m_pFirma = nullptr;
    // The live records of the application and the company record.
    std::set<CDBData*> m_records;
};

// Each case sets its own stored state, so the order does not matter. States 0 and 2 still bring
// the dialog, 3 and 5 no longer do.
TEST_F(FollowUpChecksTest, TheAddressReviewStoresTheAnswerAndThenStaysQuiet)
{
    struct Case {
        const char* stored;
        int answer;  // 0: no dialog expected
        const char* storedAfter;
    };
    const Case cases[] = {
        {"0", 2, "2"},  // later: asked again next time
        {"2", 3, "3"},  // never again
        {"0", 1, "5"},  // any other answer: never again
        {"0", 6, "0"},  // review now: the row stays, the employee list opens
        {"3", 0, "3"}, {"5", 0, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + std::to_string(c.answer));
        Firma(std::string("DNAdressumstellungErfolgt = ") + c.stored);
        // Empties the recorded dialogs too; without this, the dialog of the fourth case would
        // still be counted in the fifth, which expects none.
        ui.ClearMessages();
        if (c.answer)
            ui.AnswerNextTaskDialog({c.answer});
        // TRUE is expected for every answer, also for 6, which leaves the stored 0 as it is, and
        // when no dialog appears.
        EXPECT_TRUE(CheckAddressSplit());
        EXPECT_EQ(c.answer ? 1u : 0u, ui.Host().TaskDialogs().size());
        EXPECT_EQ(c.storedAfter, FirmaColumn("DNAdressumstellungErfolgt"));
    }
}

TEST_F(FollowUpChecksTest, TheAddressReviewAsksWithItsCommandLinks)
{
    Firma("DNAdressumstellungErfolgt = 0");
    ui.AnswerNextTaskDialog({2});
    ASSERT_TRUE(CheckAddressSplit());
    // Must hold before the first dialog is accessed by index below.
    ASSERT_EQ(1u, ui.Host().TaskDialogs().size());
    const TaskDialogDesc& dialog = ui.Host().TaskDialogs()[0].request;
    EXPECT_EQ("Aktualisierung des Dienstnehmerstamms", dialog.windowTitle);
    EXPECT_EQ("Aktualisierung des Dienstnehmerstamms", dialog.mainInstruction);
    // Position 0 means that the content starts with this sentence; the text after it is not
    // checked.
    EXPECT_EQ(0u, dialog.content.find("Aufgrund der neuen SV-Meldung \"Adresse Versicherter\" ist es erforderlich,\n"));
    ASSERT_EQ(3u, dialog.buttons.size());
    EXPECT_EQ("&Ja, die Nachkontrolle jetzt durchführen", dialog.buttons[0].text);
    EXPECT_TRUE(dialog.commandLinks);
    EXPECT_EQ(350, dialog.width);
}

// The sample account for the lookup. Bank code 1000 and account number 5504017 return in the IBAN,
// filled up with zeros to 01000 and 00005504017, so the values have to be changed together.
const CFinanzamtBank kWien = {3, "BAWAG P.S.K.", 1000, 5504017, "BUNDATWW", "AT830100000005504017"};

// Knows a single office: the '03' in the company row has to arrive here as 3, while '98' finds
// nothing.
const CFinanzamtBank* FindWien(long nr)
{
    return nr == 3 ? &kWien : nullptr;
}

// Goes through four states of one company row in turn. Each step builds on what the step before it
// left in the table, so they cannot be reordered freely.
TEST_F(FollowUpChecksTest, TheTaxOfficeAccountIsConvertedAsTheUserChooses)
{
    SetFinanzamtLookup(&FindWien);
    Firma("FANr = '03', FASEPAAktiv = 0, FAKontoUmstellungErfolgt = 0, FABLZ = '12000', FASEPAIBAN = NULL");
    // March 2014 is the last month in which the question is still asked; the last step moves one
    // month on.
    ASSERT_TRUE(app.App().SetCurrentPeriod(CDateTime(2014, 3, 1)));

    // "auf SEPA umstellen".
    ui.AnswerNextTaskDialog({1});
    EXPECT_TRUE(CheckTaxOfficeAccounts());
    ASSERT_EQ(1u, ui.Host().TaskDialogs().size());
    const TaskDialogDesc& dialog = ui.Host().TaskDialogs()[0].request;
    EXPECT_EQ("Kontoverbindungen Finanzämter", dialog.mainInstruction);
    EXPECT_NE(std::string::npos, dialog.content.find("für das Finanzamt '03' wurde noch nicht umgestellt. Wir "
                                                     "empfehlen im Zuge dieser Umstellung auch gleich die "
                                                     "SEPA-Umstellung durchzuführen. Wollen Sie"));
    ASSERT_EQ(4u, dialog.buttons.size());
    EXPECT_NE(std::string::npos, dialog.buttons[1].text.find("die BLZ '1000' sowie"));
    // State 2 and active SEPA come first, then the values of the sample account. The old bank code
    // 12000 has been replaced by 1000, and the IBAN that was NULL is filled in.
    EXPECT_EQ("2|1|BAWAG P.S.K.|AT830100000005504017|BUNDATWW|5504017|1000",
              Text(m_db, "SELECT FAKontoUmstellungErfolgt & '|' & FASEPAAktiv & '|' & FABank & '|' & FASEPAIBAN & "
                         "'|' & FASEPABIC & '|' & FAKontoNr & '|' & FABLZ FROM Firma"));

    // Converted now: no more questions.
    ui.ClearMessages();
    // Puts the state back to 4 but keeps the converted account. It is the account that keeps the
    // check quiet here: with the same state 4 and another IBAN, the next step does get the
    // question.
    Firma("FAKontoUmstellungErfolgt = 4");
    EXPECT_TRUE(CheckTaxOfficeAccounts());
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());

    // Not converted, asked, "nicht mehr vorschlagen".
    Firma("FASEPAIBAN = 'AT611904300234573201', FAKontoUmstellungErfolgt = 4");
    ui.AnswerNextTaskDialog({3});
    EXPECT_TRUE(CheckTaxOfficeAccounts());
    // Declining is stored as state 5, and the IBAN checked next stays the one the user had.
    EXPECT_EQ("5", FirmaColumn("FAKontoUmstellungErfolgt"));
    EXPECT_EQ("AT611904300234573201", FirmaColumn("FASEPAIBAN"));

    // From April 2014 on nobody is asked.
    Firma("FAKontoUmstellungErfolgt = 0");
    ui.ClearMessages();
    // The stored 0 led to the question in March, so only the new period can be the reason for the
    // silence.
    ASSERT_TRUE(app.App().SetCurrentPeriod(CDateTime(2014, 4, 1)));
    EXPECT_TRUE(CheckTaxOfficeAccounts());
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
}

// With no account to propose, a message box takes the place of the task dialog. After "No" the
// check still returns TRUE and the state stays 0, so no decision has been stored.
TEST_F(FollowUpChecksTest, AnUnknownTaxOfficeLeadsToTheQuestionForTheCompanyData)
{
    SetFinanzamtLookup(&FindWien);
    Firma("FANr = '98', FASEPAAktiv = 0, FAKontoUmstellungErfolgt = 0, FABLZ = '12000'");
    ASSERT_TRUE(app.App().SetCurrentPeriod(CDateTime(2013, 11, 1)));
    ui.AnswerNextMessageBox(IDNO);
    EXPECT_TRUE(CheckTaxOfficeAccounts());
    EXPECT_EQ("Es wurde kein Finanzamt mit der Nummer '98' im Datenbestand von zirbo gefunden. Wollen Sie in den "
              "Firmenstammdaten ein korrektes Finanzamt auswählen?",
              ui.LastMessage());
    EXPECT_EQ("0", FirmaColumn("FAKontoUmstellungErfolgt"));
}

// Raises the housing contribution of every record it recalculates.
class CRaisingRecalculation : public CPayrollRecalculation {
public:
    // Returns no run object; the correction has to cope with that, as the test still expects three
    // calculations.
    std::unique_ptr<CRun> BeginRun(CDBDatabase*, size_t) override { return nullptr; }
    BOOL SeekEinAustritt(LONG) override { return TRUE; }
    // Works on the live payroll record at the row where the caller has placed it, so that record
    // must exist before the correction starts. Each saved call adds 100000, which would make a
    // second correction of the same month visible: 50000 becomes 150000, then 250000.
    BOOL CalcAndSaveAbrechnung(CProgressGuard&) override
    {
        ++m_nCalculated;
        CDBData* pAbrechnung = FindDBData(DBID_ABRECHNUNG);
        CTypePtr<CMoney>(pAbrechnung, "WF") = CTypePtr<CMoney>(pAbrechnung, "WF").GetValue() + 100000;
        CTypePtr<CMoney>(pAbrechnung, "BMGLWF") = 250000000;
        return pAbrechnung->Update();
    }
    int m_nCalculated = 0;
};

TEST_F(FollowUpChecksTest, TheHousingContributionIsCorrectedFrom2019OnAndOnlyOnce)
{
    // Payroll records without their master data: the relations go.
    ASSERT_TRUE(m_db.BeginTrans());
    // Deletes the relation at index 0 until none is left, as the others move up after each
    // deletion. With the relations in place, payroll rows without their master data could not be
    // inserted.
    while (m_db.GetRelationCount() > 0) {
        CDaoRelationInfo relation;
        m_db.GetRelationInfo(0, relation);
        m_db.DeleteRelation(relation.m_strName);
    }
    ASSERT_TRUE(m_db.CommitTrans());
    for (const char* month : {"#12/1/2018#", "#1/1/2019#", "#2/1/2019#"})
        InsertRow(m_db, "Abrechnung", {{"Monat", month}, {"EinAustrittNr", "1"}, {"WF", "50000"}});
    // The payroll records with their partner rows, as the program keeps them.
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO AbrechnungEx (AbrechnungNr) SELECT AbrechnungNr FROM Abrechnung"));
    // The pair of synchronised tables is static and outlives this test, so the old pair is kept
    // here and put back at the end.
    WORD nTable = DB_NO_ID, nPartner = DB_NO_ID;
    CDBData::GetSyncTables(nTable, nPartner);
    CDBData::SetSyncTables(DBID_ABRECHNUNG, DBID_ABRECHNUNGEX);
    Firma("WFKorrekturErledigt = FALSE");
    CDBData* pAbrechnung = CDBData::GetOrCreate(DBID_ABRECHNUNG, &m_db);
    ASSERT_TRUE(pAbrechnung->Open());
    CRaisingRecalculation recalculation;
    RegisterPayrollRecalculation(&recalculation);

    EXPECT_TRUE(CorrectHousingContributions()) << ui.LastMessage();
    // Three calculations are counted, yet the row of December 2018 must end with its old 50000.
    // The count alone therefore does not show which months were changed; the amounts below do.
    EXPECT_EQ(3, recalculation.m_nCalculated);
    EXPECT_EQ("50000|150000|150000", Text(m_db, "SELECT (SELECT WF FROM Abrechnung WHERE Monat = #12/1/2018#) & '|' & "
                                                "(SELECT WF FROM Abrechnung WHERE Monat = #1/1/2019#) & '|' & "
                                                "(SELECT WF FROM Abrechnung WHERE Monat = #2/1/2019#)"));
    // Any text but "0" passes, so the check does not depend on how the database writes TRUE.
    EXPECT_NE("0", FirmaColumn("WFKorrekturErledigt"));

    // The flag is set now: the second call succeeds without another calculation, and the counter
    // stays at 3.
    EXPECT_TRUE(CorrectHousingContributions());
    EXPECT_EQ(3, recalculation.m_nCalculated);
    pAbrechnung->Close();
    CDBData::Release(pAbrechnung);
    // The payroll record and its related records refer to each other; the
    // document deletes them when it closes, the test does so here.
    auto payrollRecord = [&] {
        // Searches from the head again on each call, because deleting a record changes the list
        // and may take related ones with it.
        CDBDataList& list = GetDBDataList();
        for (CDBData* p = list.GetFirst(); p; p = list.GetNext())
            if (!m_records.count(p))
                return p;
        return static_cast<CDBData*>(nullptr);
    };
    // Runs after the payroll record was released and spares the records in m_records, which the
    // application and TearDown still need.
    while (CDBData* p = payrollRecord())
        delete p;
    CDBData::SetSyncTables(nTable, nPartner);
}

}  // namespace
