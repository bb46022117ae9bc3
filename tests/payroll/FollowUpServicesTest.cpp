// The services the document's checks after an open take from the payroll
// layer: a file whose housing contributions still need the correction gets
// its payroll records recalculated when the program opens it, and a tax
// office whose account the built-in table lacks is never offered as the
// company's new account.
#include "payroll/FollowUpServices.h"

#include "db/DBDatabase.h"
#include "document/FollowUpChecks.h"
#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/payroll/PayrollSeed.h"
#include "tests/support/AppDriver.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

namespace {

std::string Wert(CDBDatabase& db, const std::string& sql)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    const CDaoValue v = rs.GetFieldValue(0);
    const std::string text = v.IsNull() ? "-" : v.AsText();
    rs.Close();
    return text;
}

class FollowUpServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto docTemplate = std::make_unique<CMainDocTemplate>();
        m_pTemplate = docTemplate.get();
        m_app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
        ASSERT_TRUE(m_app->Start());
        m_app->Pump();
        RegisterFollowUpServices();
    }
    void TearDown() override
    {
        UnregisterFollowUpServices();
        EXPECT_EQ(m_app->Stop(), 0);
        m_app.reset();
    }

    // A new employer file with the pattern employee (the file's own salary
    // wage type) and a record of March 2026 whose housing contribution is
    // missing; the company still waits for the correction.
    std::string DateiMitKorrektur(const TWerte& firma)
    {
        const std::string path = m_app->DataFolder() + "/Korrektur.zirbo";
        CopyNewEmployerDatabase(path);
        CDBDatabase db;
        EXPECT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        CPayrollSeed seed(db);
        TMusterAngestellter m;
        m.Gemeinde = seed.Gemeinde(LohnCalcTest::BUNDESLAND_TIROL);
        m.Betrieb = seed.Betrieb(m.Gemeinde);
        m.Kassa = seed.KassaDGKonto();
        m.Gehalt = std::stol(Wert(db, "SELECT LohnartNr FROM Lohnart WHERE Nr = '100'"));
        const LONG kassa = seed.Zeile(209, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}});
        EXPECT_TRUE(db.ExecuteSQL("UPDATE KassaDGKonto SET KassaNr = " + std::to_string(kassa)));
        m.Dienstnehmer = seed.Dienstnehmer(
            m.Betrieb, m.Gemeinde,
            {{"KassaDGKontoNr", std::to_string(m.Kassa)},
             {"Beschaeftigungsgruppe", std::to_string(LohnCalcTest::GRUPPE_ANGESTELLTER)},
             {"SVGruppe", std::to_string(LohnCalcTest::GRUPPE_ANGESTELLTER)}});
        m.EinAustritt = seed.EinAustritt(m.Dienstnehmer, "01.03.2015");
        m_nAbrechnung = MusterAbrechnung(seed, m, "01.03.2026", {{"WF", "0,00"}, {"BMGLWF", "0,00"}, {"Version", "37000"}});
        seed.AbrLohnart(m_nAbrechnung, m.Gehalt, "3000,00");
        std::string set;
        for (const auto& [spalte, wert] : firma)
            set += (set.empty() ? "" : ", ") + spalte + " = " + wert;
        EXPECT_TRUE(db.ExecuteSQL("UPDATE Firma SET " + set));
        db.Close();
        return path;
    }
    CMainDoc& Doc() { return *m_pTemplate->GetDocument(); }

    CHeadlessDriver ui;
    std::unique_ptr<CAppDriver> m_app;
    CMainDocTemplate* m_pTemplate = nullptr;
    LONG m_nAbrechnung = 0;
};

TEST_F(FollowUpServicesTest, AnOpenRecalculatesTheRecordsThatNeedTheHousingCorrection)
{
    const std::string path =
        DateiMitKorrektur({{"WFKorrekturErledigt", "FALSE"}, {"DNAdressumstellungErfolgt", "2"}});
    ASSERT_TRUE(Doc().OpenDatabase(path));
    CDBDatabase& db = *Doc().GetDatabase();
    EXPECT_NE(Wert(db, "SELECT WFKorrekturErledigt FROM Firma"), "0");
    EXPECT_EQ(Wert(db, "SELECT WF FROM Abrechnung WHERE AbrechnungNr = " + std::to_string(m_nAbrechnung)), "3000");
}

TEST_F(FollowUpServicesTest, AnOfficeWithoutItsAccountInTheTableIsNotOfferedAsTheNewAccount)
{
    // A period before the new tax-office accounts; office 15 is in the
    // table, its account is not.
    const std::string path = DateiMitKorrektur({{"WFKorrekturErledigt", "TRUE"},
                                                {"DNAdressumstellungErfolgt", "2"},
                                                {"Monat", "#1/1/2013#"},
                                                {"FANr", "'15'"},
                                                {"FABLZ", "'12000'"},
                                                {"FAKontoNr", "'4711'"},
                                                {"FAKontoUmstellungErfolgt", "0"},
                                                {"FASEPAAktiv", "0"}});
    ui.Host().AnswerMessageBox(IDNO);
    ASSERT_TRUE(Doc().OpenDatabase(path));
    CDBDatabase& db = *Doc().GetDatabase();
    EXPECT_EQ(Wert(db, "SELECT FABLZ & '|' & FAKontoNr & '|' & FAKontoUmstellungErfolgt FROM Firma"), "12000|4711|0");
    EXPECT_NE(ui.Host().Messages().back().text.find("Es wurde kein Finanzamt mit der Nummer '15'"), std::string::npos);
}

}  // namespace
