// The year-to-date values of a payroll record from the employee's earlier
// records: which records count, the sums of the year by month, the parts of
// the one-sixth excess, the averaging windows and the termination levy.
#include "payroll/Jahressummen.h"

#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/LiveRecordLookup.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

namespace {

class JahressummenTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed, "01.12.2025");
        ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET BMGLJ6 = 99900, BMGLSchnitt = 100000"));
        ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET Schnitt1 = 3, Schnitt2 = 12, Schnitt4 = 6"));
        Abrechnung("01.01.2026", {{"BMGLJ6", "1000,00"},
                                  {"BruttoLStSZ", "500,00"},
                                  {"J6Ueber", "100,00"},
                                  {"BMGLSchnitt", "3000,00"},
                                  {"AufloesungsAbgabeGruppe", "920"}});
        Abrechnung("01.03.2026", {{"BruttoLStSZ", "200,00"},
                                  {"J6Ueber", "250,00"},
                                  {"BMGLSchnitt", "3300,00"},
                                  {"J6Korrektur", "10,00"}});
        Abrechnung("01.06.2026", {{"BMGLJ6", "100,00"}, {"BMGLSchnitt", "3600,00"}});
        m_r = Abrechnung("01.06.2026");
        Abrechnung("01.06.2026", {{"BMGLJ6", "7777,00"}, {"AufloesungsAbgabeGruppe", "920"}});
        Abrechnung("01.02.2026", {{"BMGLJ6", "5555,00"}, {"AufgerolltMonat", "01.05.2026"}});
        Abrechnung("01.04.2026", {{"BMGLJ6", "4444,00"}, {"AufrollungMonat", "01.08.2026"}});
        Abrechnung("01.05.2021", {{"COV19J6ErhoehungUm15Prozent", "J"}});
    }

    LONG Abrechnung(const std::string& monat, const TWerte& werte = {})
    {
        return MusterAbrechnung(m_seed, m_muster, monat, werte);
    }

    TMusterAngestellter m_muster;
    LONG m_r = 0;
};

TEST_F(JahressummenTest, EarlierRecordsOfTheYearAndTheAveragingWindows)
{
    Bearbeite(m_r);
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(LoadJahressummen(&calc)) << LastMessage();
    EXPECT_EQ(calc.KeineAufrollung, 1);
    // January and the record of June before this one; not the one after it,
    // not the rolled-up February, not the retro record made after June, not
    // December 2025.
    EXPECT_EQ(calc.SummeBMGLJ6, 110000);
    EXPECT_EQ(calc.SummeBruttoLStSZ, 70000);
    EXPECT_EQ(calc.BruttoLStSZMonat[1], 50000);
    EXPECT_EQ(calc.BruttoLStSZMonat[3], 20000);
    EXPECT_EQ(calc.BMGLJ6Monat[1], 100000);
    EXPECT_EQ(calc.BMGLJ6Monat[6], 10000);
    const LONGLONG j6Ueber[13] = {0, 10000, 0, 15000, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int m = 0; m <= 12; ++m)
        EXPECT_EQ(calc.J6UeberMonat[m], j6Ueber[m]) << m;
    EXPECT_EQ(calc.SummeJ6Ueber, 25000);
    EXPECT_EQ(calc.J6KorrekturMonat[3], 1000);
    EXPECT_EQ(calc.MitJ6Korrektur, 1);
    // Windows from March 2026 (3 months), June 2025 (12, reaching into the
    // year before), June 2026 (none) and, as a sum, January 2026 (6 + 1).
    EXPECT_EQ(calc.SchnittBMGL[0], 345000);
    EXPECT_EQ(calc.SchnittBMGL[1], 272500);
    EXPECT_EQ(calc.SchnittBMGL[2], 360000);
    EXPECT_EQ(calc.SchnittBMGL[3], 990000);
    EXPECT_EQ(calc.SchnittMonate, 3);
    EXPECT_EQ(calc.COV19J6ErhoehungUm15Prozent, 1);
    // The levy of January and of the later record of June.
    EXPECT_EQ(calc.AnzahlAufloesungsAbgabe, 2);
}

TEST_F(JahressummenTest, ANewRecordComesAfterEveryRecordOfItsMonth)
{
    Bearbeite(m_r);
    ASSERT_TRUE(m_pAbr->AddNew());
    FuelleFelder(m_pAbr, {{"Monat", "01.06.2026"}});
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(LoadJahressummen(&calc)) << LastMessage();
    EXPECT_EQ(calc.SummeBMGLJ6, 887700);
}

TEST_F(JahressummenTest, AnEmptyLevyGroupIsNoLevy)
{
    Bearbeite(m_r);
    CDBData* e = FindLiveRecord(DBID_ABRECHNUNG, 1);
    ASSERT_TRUE(e->LoadToMemory());
    ASSERT_TRUE(e->MoveFirst());
    for (; !e->IsEOF(); e->MoveNext()) {
        if (CTypePtr<CKey>(e, "AufloesungsAbgabeGruppe").GetValue() == 920) {
            ASSERT_TRUE(e->Edit());
            e->FindField("AufloesungsAbgabeGruppe")->SetEmpty();
            ASSERT_TRUE(e->Update());
            break;
        }
    }
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(LoadJahressummen(&calc)) << LastMessage();
    EXPECT_EQ(calc.AnzahlAufloesungsAbgabe, 1);
    e->DiscardMemoryRows();
}

}  // namespace
