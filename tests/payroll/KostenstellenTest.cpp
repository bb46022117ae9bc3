// Cost-centre shares of a payroll record and the advance-repayment limit of
// the garnishment settlement.
#include "payroll/Kostenstellen.h"

#include "calc/BerDaten.h"
#include "db/TypePtr.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/PfaendungAbrechnung.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

namespace {

// Checks how cost-centre shares are built up, replaced and cleared on the payroll record being
// edited, and how the advance repayment is limited when net pay is low. Each test seeds rows
// first, then opens the sample record with Bearbeite and calls the payroll functions, which work
// on the live record objects. Results are read back both from those objects and by SQL from the
// tables. Shares are whole numbers in hundredths of a percent, amounts are in cents.
class KostenstellenTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
        m_a = m_seed.Zeile(DBID_KOSTENSTELLE, {{"Nr", "1"}, {"Bezeichnung", "Werkstatt"}});
        m_b = m_seed.Zeile(DBID_KOSTENSTELLE, {{"Nr", "2"}, {"Bezeichnung", "Büro"}});
    }

    // Yields the share only if the table holds exactly one row for the cost centre, so a missing
    // row and a duplicate both give -1. The value itself comes from the live record object, which
    // ties the two views together.
    long Anteil(LONG kostenstelle)
    {
        return Count("FROM AbrKoStAnteil WHERE AbrechnungNr = " + std::to_string(m_muster.Abrechnung) +
                     " AND KostenstelleNr = " + std::to_string(kostenstelle)) == 1
                   ? Satz(kostenstelle)
                   : -1;
    }
    // Walks the live share records from the start and leaves the cursor on the match, or at the
    // end when there is none.
    long Satz(LONG kostenstelle)
    {
        CDBData* anteile = FindLiveRecord(DBID_ABRKOSTANTEIL);
        for (anteile->MoveFirst(); !anteile->IsEOF(); anteile->MoveNext()) {
            if (CTypePtr<CKey>(anteile, "KostenstelleNr").GetValue() == kostenstelle)
                return CTypePtr<CLong>(anteile, "AnteilSatz").GetValue();
        }
        return -1;
    }

    TMusterAngestellter m_muster;
    LONG m_a = 0, m_b = 0;
};

TEST_F(KostenstellenTest, EachLineMovesItsCostCentresShareByItsPartOfTheTotal)
{
    Bearbeite(m_muster.Abrechnung);
    const struct {
        LONG Kostenstelle;
        LONGLONG Betrag;
        // Expected shares after the line, -1 meaning no row yet. Of a total of 150000, 60000 is
        // 4000, 40000 is 2667, and the second line for m_a adds 3333 to its 4000, giving 7333;
        // together the shares reach 10000.
        long A, B;
    } zeilen[] = {{m_a, 60000, 4000, -1}, {m_b, 40000, 4000, 2667}, {m_a, 50000, 7333, 2667}};
    for (const auto& z : zeilen) {
        ASSERT_TRUE(AddKoStAnteil(z.Kostenstelle, z.Betrag, 150000, FindLiveRecord(DBID_ABRKOSTANTEIL),
                                  CTypePtr<CKey>(m_pAbr, "AbrechnungNr")))
            << LastMessage();
        EXPECT_EQ(Anteil(m_a), z.A);
        EXPECT_EQ(Anteil(m_b), z.B);
    }
}

TEST_F(KostenstellenTest, TheSharesOfTheEmployeeOrNoneWhenTheyComeFromTheLines)
{
    const std::string dn = std::to_string(m_muster.Dienstnehmer);
    m_seed.Zeile(DBID_KOSTANTEIL,
                 {{"DienstnehmerNr", dn}, {"KostenstelleNr", std::to_string(m_a)}, {"AnteilSatz", "70,00"}});
    m_seed.Zeile(DBID_KOSTANTEIL,
                 {{"DienstnehmerNr", dn}, {"KostenstelleNr", std::to_string(m_b)}, {"AnteilSatz", "30,00"}});
    Bearbeite(m_muster.Abrechnung);
    // Gives m_b the whole, 10000, beforehand, so that the 3000 expected below shows the old share
    // was replaced and not added to.
    ASSERT_TRUE(AddKoStAnteil(m_b, 100, 100, FindLiveRecord(DBID_ABRKOSTANTEIL),
                              CTypePtr<CKey>(m_pAbr, "AbrechnungNr")));
    ASSERT_TRUE(GetKoStAnteile(FALSE)) << LastMessage();
    EXPECT_EQ(Anteil(m_a), 7000);
    EXPECT_EQ(Anteil(m_b), 3000);
    EXPECT_EQ(CTypePtr<CBoolEx>(m_pAbr, "AutomKostenstellen").GetValue(), 0);
    // A repeated call with TRUE must leave the employee's share at 7000 and not double it.
    ASSERT_TRUE(GetKoStAnteile(TRUE));
    EXPECT_EQ(Anteil(m_a), 7000);

    // With the flag set on the employee the shares are to come from the lines, so the call removes
    // the rows taken over before and sets the flag on the payroll record as well.
    CTypePtr<CBool>(FindLiveRecord(DBID_DIENSTNEHMER), "AutomKostenstellen") = -1;
    ASSERT_TRUE(GetKoStAnteile(FALSE)) << LastMessage();
    EXPECT_EQ(Count("FROM AbrKoStAnteil"), 0);
    EXPECT_NE(CTypePtr<CBoolEx>(m_pAbr, "AutomKostenstellen").GetValue(), 0);
}

TEST_F(KostenstellenTest, ClearingTheLinesCostCentresTakesTheNameTheyBroughtIntoTheRemark)
{
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Lohnart SET KostenstelleUebernehmen = TRUE"));
    const std::string abr = std::to_string(m_muster.Abrechnung);
    // This remark equals the name of its cost centre and must go, while "Reparatur" on the next
    // line differs from the name "Büro" and must stay.
    m_seed.AbrLohnart(m_muster.Abrechnung, m_muster.Gehalt, "10,00",
                      {{"AbrKoStNr", std::to_string(m_a)}, {"Bemerkung", "Werkstatt"}});
    m_seed.AbrLohnart(m_muster.Abrechnung, m_muster.Gehalt, "20,00",
                      {{"AbrKoStNr", std::to_string(m_b)}, {"Bemerkung", "Reparatur"}});
    Bearbeite(m_muster.Abrechnung);
    ASSERT_TRUE(ClearLohnartKostenstellen()) << LastMessage();
    EXPECT_EQ(Count("FROM AbrLohnart WHERE AbrKoStNr IS NOT NULL"), 0);
    EXPECT_EQ(Count("FROM AbrLohnart WHERE Bemerkung = 'Werkstatt'"), 0);
    EXPECT_EQ(Count("FROM AbrLohnart WHERE Bemerkung = 'Reparatur'"), 1);
}

TEST_F(KostenstellenTest, TheAdvanceLineIsLoweredWhileNetPayIsBelowHalfTheBaseAmount)
{
    m_seed.AbrLohnart(m_muster.Abrechnung, m_muster.Gehalt, "300,00");
    Bearbeite(m_muster.Abrechnung);
    // The period is set before the half amount is read, and both the test and the limit then work
    // from the same g_BerDaten.
    g_BerDaten.SetPeriod(CDateTime(2026, 3, 1));
    const LONGLONG halb = g_BerDaten.GetPfaendungHalfAmount(0);
    TLohnCalcResult r{};
    r.PfaendungVorschuss = 30000;
    // Net pay exactly at the half amount is not below it, so the advance stays whole.
    r.Netto = halb;
    EXPECT_EQ(LimitPfaendungVorschuss(r, 0, 1), EVorschussGrenze::Unveraendert);
    EXPECT_EQ(r.PfaendungVorschuss, 30000);

    // Net pay is short by 10000, so the advance falls from 30000 to 20000, and the stored line of
    // 300,00 is lowered with it.
    r.Netto = halb - 10000;
    EXPECT_EQ(LimitPfaendungVorschuss(r, 0, 1), EVorschussGrenze::Begrenzt);
    EXPECT_EQ(r.PfaendungVorschuss, 20000);
    EXPECT_EQ(Count("FROM AbrLohnart WHERE Betrag = 20000"), 1);

    // Not a line of that amount: nothing to lower, still limited.
    r.PfaendungVorschuss = 12345;
    // Net pay is still 10000 short, but the only advance line now holds 20000, so no line matches
    // 12345.
    EXPECT_EQ(LimitPfaendungVorschuss(r, 0, 1), EVorschussGrenze::Begrenzt);
}

TEST_F(KostenstellenTest, ADatabaseFailureOfTheAdvanceLimitStopsTheSettlement)
{
    m_seed.Pfaendung(m_muster.Dienstnehmer, {});
    Bearbeite(m_muster.Abrechnung);
    g_BerDaten.SetPeriod(CDateTime(2026, 3, 1));
    CDBData* zeilen = FindLiveRecord(DBID_ABRLOHNART);
    // The live record object is closed before its table is renamed; with the table gone, the limit
    // cannot reach the lines and must report Fehler.
    zeilen->Close();
    ASSERT_TRUE(m_db.ExecuteSQL("ALTER TABLE AbrLohnart RENAME TO AbrLohnartWeg"));
    TLohnCalcInput in{};
    in.LStTage = 30;
    TLohnCalcResult r{};
    r.PfaendungFreibetrag = r.PfaendungFreibetragUHF = 100000;
    r.PfaendungVorschuss = 30000;
    r.Netto = 10000;
    // Earlier messages are dropped so that the one found below can only come from the failing
    // call.
    m_host.ClearRecords();
    EXPECT_EQ(LimitPfaendungVorschuss(r, 0, 1), EVorschussGrenze::Fehler);
    EXPECT_FALSE(m_host.Messages().empty());
    std::string protokoll;
    EXPECT_FALSE(CalcPfaendungAbrechnung(m_pAbr, in, r, protokoll));
    // The settlement gives up without having taken anything from net pay.
    EXPECT_EQ(r.Netto, 10000);
    // Puts the table back under its own name before the fixture is torn down.
    ASSERT_TRUE(m_db.ExecuteSQL("ALTER TABLE AbrLohnartWeg RENAME TO AbrLohnart"));
}

}  // namespace
