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
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/Dienstverhaeltnis.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/payroll/PayrollSeed.h"
#include "tests/support/AppDriver.h"
#include "tests/support/FollowUpServicesOff.h"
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

    // A new employer file with the master data of the pattern employees
    // (the Tyrolean establishment, the fund and its account, the file's own
    // salary wage type), open in db.
    TMusterAngestellter NeueDatei(const std::string& path, CDBDatabase& db, CPayrollSeed& seed)
    {
        CopyNewEmployerDatabase(path);
        EXPECT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        TMusterAngestellter m;
        m.Gemeinde = seed.Gemeinde(LohnCalcTest::BUNDESLAND_TIROL);
        m.Betrieb = seed.Betrieb(m.Gemeinde);
        m.Kassa = seed.KassaDGKonto();
        m.Gehalt = std::stol(Wert(db, "SELECT LohnartNr FROM Lohnart WHERE Nr = '100'"));
        const LONG kassa = seed.Zeile(209, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}});
        EXPECT_TRUE(db.ExecuteSQL("UPDATE KassaDGKonto SET KassaNr = " + std::to_string(kassa)));
        return m;
    }
    // A salaried employee of the pattern, with the number nr, and the
    // employment from eintritt on.
    static void Angestellter(CPayrollSeed& seed, TMusterAngestellter& m, const std::string& nr,
                             const std::string& eintritt)
    {
        m.Dienstnehmer =
            seed.Dienstnehmer(m.Betrieb, m.Gemeinde,
                              {{"Nr", nr},
                               {"KassaDGKontoNr", std::to_string(m.Kassa)},
                               {"Beschaeftigungsgruppe", std::to_string(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                               {"SVGruppe", std::to_string(LohnCalcTest::GRUPPE_ANGESTELLTER)}});
        m.EinAustritt = seed.EinAustritt(m.Dienstnehmer, eintritt);
    }
    // A record of the month with its salary line, whose housing contribution
    // is missing; its key.
    static LONG OhneWohnbau(CPayrollSeed& seed, const TMusterAngestellter& m, const std::string& monat,
                            const std::string& gehalt)
    {
        const LONG nr = MusterAbrechnung(seed, m, monat, {{"WF", "0,00"}, {"BMGLWF", "0,00"}, {"Version", "37000"}});
        seed.AbrLohnart(nr, m.Gehalt, gehalt);
        return nr;
    }

    // The pattern employee with a record of March 2026 whose housing
    // contribution is missing; the company still waits for the correction.
    std::string DateiMitKorrektur(const TWerte& firma)
    {
        const std::string path = m_app->DataFolder() + "/Korrektur.zirbo";
        CDBDatabase db;
        CPayrollSeed seed(db);
        TMusterAngestellter m = NeueDatei(path, db, seed);
        Angestellter(seed, m, "1", "01.03.2015");
        m_nAbrechnung = OhneWohnbau(seed, m, "01.03.2026", "3000,00");
        std::string set;
        for (const auto& [spalte, wert] : firma)
            set += (set.empty() ? "" : ", ") + spalte + " = " + wert;
        EXPECT_TRUE(db.ExecuteSQL("UPDATE Firma SET " + set));
        db.Close();
        return path;
    }
    // Three employees with records of several months from 2019 on, each
    // missing its housing contribution, in a file that waits for the
    // correction.
    std::string DateiMitVielenAbrechnungen(const std::string& name)
    {
        const std::string path = m_app->DataFolder() + "/" + name;
        CDBDatabase db;
        CPayrollSeed seed(db);
        TMusterAngestellter m = NeueDatei(path, db, seed);
        const struct {
            const char* nr;
            const char* eintritt;
            const char* gehalt;
            std::vector<const char*> monate;
        } kDienstnehmer[] = {
            {"1", "01.03.2015", "3000,00", {"01.01.2019", "01.02.2019", "01.03.2026"}},
            {"2", "01.07.2020", "1850,50", {"01.12.2020", "01.01.2021", "01.06.2024"}},
            {"3", "15.01.2019", "4200,00", {"01.01.2019", "01.06.2019", "01.03.2026"}},
        };
        for (const auto& d : kDienstnehmer) {
            Angestellter(seed, m, d.nr, d.eintritt);
            for (const char* monat : d.monate)
                OhneWohnbau(seed, m, monat, d.gehalt);
        }
        EXPECT_TRUE(db.ExecuteSQL("UPDATE Firma SET WFKorrekturErledigt = FALSE, DNAdressumstellungErfolgt = 2"));
        db.Close();
        return path;
    }
    // Every payroll record of the open file, one line each, in key order.
    std::string Abrechnungen()
    {
        CDaoRecordset rs(Doc().GetDatabase());
        rs.Open(dbOpenSnapshot, "SELECT * FROM Abrechnung ORDER BY AbrechnungNr");
        std::string text;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            for (short i = 0; i < rs.GetFieldCount(); ++i) {
                const CDaoValue v = rs.GetFieldValue(i);
                text += (v.IsNull() ? "-" : v.AsText()) + "|";
            }
            text += "\n";
        }
        rs.Close();
        return text;
    }
    CMainDoc& Doc() { return *m_pTemplate->GetDocument(); }

    CHeadlessDriver ui;
    std::unique_ptr<CAppDriver> m_app;
    CMainDocTemplate* m_pTemplate = nullptr;
    LONG m_nAbrechnung = 0;
};

TEST_F(FollowUpServicesTest, AnOpenRecalculatesTheRecordsThatNeedTheHousingCorrection)
{
    const std::string path = DateiMitKorrektur({{"WFKorrekturErledigt", "FALSE"}, {"DNAdressumstellungErfolgt", "2"}});
    ASSERT_TRUE(Doc().OpenDatabase(path));
    CDBDatabase& db = *Doc().GetDatabase();
    EXPECT_NE(Wert(db, "SELECT WFKorrekturErledigt FROM Firma"), "0");
    EXPECT_EQ(Wert(db, "SELECT WF FROM Abrechnung WHERE AbrechnungNr = " + std::to_string(m_nAbrechnung)), "3000");
}

// The payroll's recalculation of one record at a time, without what a
// recalculation of many records keeps for all of them.
class CEinzelneNachberechnung : public CPayrollRecalculation {
public:
    std::unique_ptr<CRun> BeginRun(CDBDatabase*, size_t) override { return nullptr; }
    BOOL SeekEinAustritt(LONG nEinAustrittNr) override { return ::SeekEinAustritt(nEinAustrittNr, FALSE, CDateTime()); }
    BOOL CalcAndSaveAbrechnung(CProgressGuard& progress) override
    {
        return ::CalcAndSaveAbrechnung(progress, ABRMODUS_UPGRADE, FALSE, FALSE, FALSE);
    }
};

TEST_F(FollowUpServicesTest, TheCorrectionOfManyRecordsStoresWhatEachRecordsOwnRecalculationStores)
{
    const std::string einzeln = DateiMitVielenAbrechnungen("Einzeln.zirbo");
    const std::string alle = DateiMitVielenAbrechnungen("Alle.zirbo");
    CEinzelneNachberechnung einzelne;
    RegisterPayrollRecalculation(&einzelne);
    ASSERT_TRUE(Doc().OpenDatabase(einzeln));
    const std::string erwartet = Abrechnungen();
    RegisterFollowUpServices();
    ASSERT_TRUE(Doc().OpenDatabase(alle));
    EXPECT_EQ(Abrechnungen(), erwartet);
    EXPECT_NE(Wert(*Doc().GetDatabase(), "SELECT WFKorrekturErledigt FROM Firma"), "0");
    // The correction has written the housing contribution of every record
    // from 2019 on.
    EXPECT_EQ(Wert(*Doc().GetDatabase(), "SELECT COUNT(*) FROM Abrechnung WHERE WF = 0"), "0");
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
