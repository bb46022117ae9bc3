// The garnishment settlement of a payroll record: the rounding step, the
// distribution by rank and within a rank, fixed amounts, the cost refund,
// the expense charge, the maintenance part, paid rows, retro-calculation
// records, the rows of a record without a number and the protocol.
#include "payroll/PfaendungAbrechnung.h"

#include "calc/BerDaten.h"
#include "db/TypePtr.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/MarkierteZeilen.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

namespace {

// Seeds the pattern employee, settles a record with chosen seizable amounts and reads the unpaid
// settlement rows as text to compare with Zeile. Calculated amounts are in cents, so 1001 is
// 10,01, while seeded ones are typed text such as "50,00".
class PfaendungAbrechnungTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
    }

    // Settles the record with S1 ordinary and S2 maintenance-only seizable
    // pay (net pay 2000,00).
    BOOL Settle(LONG abrechnungNr, LONGLONG s1, LONGLONG s2 = 0, std::string* protokoll = nullptr)
    {
        Bearbeite(abrechnungNr);
        m_in = TLohnCalcInput{};
        m_in.LStTage = 30;
        m_r = TLohnCalcResult{};
        m_r.Netto = m_r.NettoOrg = 200000;
        // The exempt amounts are worked back from the net pay. S1 0 and S2 30000 give an ordinary
        // exempt amount of 200000 and a maintenance one of 170000, leaving 30000 for maintenance
        // alone.
        m_r.PfaendungFreibetrag = m_r.Netto - s1;
        m_r.PfaendungFreibetragUHF = m_r.Netto - s1 - s2;
        // The global period follows the record's month, so a record of 2016 is not calculated
        // under the month of the previous call.
        g_BerDaten.SetPeriod(CTypePtr<CSDate>(m_pAbr, "Monat").GetValue());
        std::string text;
        const BOOL ok = CalcPfaendungAbrechnung(m_pAbr, m_in, m_r, protokoll ? *protokoll : text);
        // Ends the edit mode Positioniere began, so the same record can be settled again. The
        // settlement rows stay in their table. EXPECT is used because ASSERT cannot leave a
        // function that returns a value.
        EXPECT_TRUE(m_pAbr->CancelUpdate());
        return ok;
    }
    LONG Pfaendung(const TWerte& werte) { return m_seed.Pfaendung(m_muster.Dienstnehmer, werte); }
    // "garnishment amount refund expenses maintenance-part" per row.
    std::string Zeilen()
    {
        // NZ turns empty columns into 0 so that they match the defaults of Zeile, and key order
        // keeps the text stable. Paid rows are left out.
        return Rows("SELECT PfaendungNr, Betrag, NZ(Kostenersatz, 0), NZ(SpesenLfd, 0), NZ(AusUHBetrag, 0) FROM "
                    "PfaendungAbrechnung WHERE NZ(Bezahlt, 0) = 0 ORDER BY PfaendungAbrechnungNr");
    }
    // The database returns TRUE as -1, so a nonzero uh is written that way.
    static std::string Zeile(LONG pfaendung, long betrag, long kosten = 0, long spesen = 0, int uh = 0)
    {
        return std::to_string(pfaendung) + " " + std::to_string(betrag) + " " + std::to_string(kosten) + " " +
               std::to_string(spesen) + " " + (uh ? "-1" : "0") + "\n";
    }
    void Leere()
    {
        ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM PfaendungAbrechnung"));
        ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM Pfaendung"));
    }

    TMusterAngestellter m_muster;
    TLohnCalcInput m_in{};
    TLohnCalcResult m_r{};
};

// The limit is exclusive: 1000 seizable leaves no row, while one cent more is garnished in full
// and not just by the excess.
TEST_F(PfaendungAbrechnungTest, ARemainderOfTheRoundingStepIsNotGarnished)
{
    const LONG p = Pfaendung({});
    ASSERT_TRUE(Settle(m_muster.Abrechnung, 1000)) << LastMessage();
    EXPECT_EQ(Zeilen(), "");
    ASSERT_TRUE(Settle(m_muster.Abrechnung, 1001)) << LastMessage();
    EXPECT_EQ(Zeilen(), Zeile(p, 1001));
    EXPECT_EQ(m_in.GepfaendeterBetrag, 1001);
}

TEST_F(PfaendungAbrechnungTest, RanksAreServedInOrderAndShareWithinARankByTheirClaims)
{
    // Two of rank 1 share in proportion 300 : 100, the last one taking the
    // rest; rank 2 waits.
    const LONG a = Pfaendung({{"Betrag", "300,00"}});
    const LONG b = Pfaendung({{"Betrag", "100,00"}});
    const LONG c = Pfaendung({{"Betrag", "500,00"}, {"Rang", "2"}});
    // 300 of 400 parts of 10001 are 7500.75, rounded to 7501. The second takes the remaining 2500,
    // so the shares add up exactly, and rank 2 gets no row.
    ASSERT_TRUE(Settle(m_muster.Abrechnung, 10001)) << LastMessage();
    EXPECT_EQ(Zeilen(), Zeile(a, 7501) + Zeile(b, 2500));
    // Enough for both: each its claim, rank 2 the rest.
    ASSERT_TRUE(Settle(m_muster.Abrechnung, 50000)) << LastMessage();
    EXPECT_EQ(Zeilen(), Zeile(a, 30000) + Zeile(b, 10000) + Zeile(c, 10000));
    // 30000 and not 37501: the second settlement replaces the 7501 of the first in the
    // garnishment's total instead of adding to it.
    EXPECT_EQ(Count("FROM Pfaendung WHERE GepfaendeterBetrag = 30000"), 1);
}

TEST_F(PfaendungAbrechnungTest, AFixedAmountIsTakenWhateverIsAvailableButNeverMoreThanTheClaim)
{
    const LONG a = Pfaendung({{"FixbetragPfaenden", "J"}, {"Fixbetrag", "50,00"}});
    // Just 50,00 is taken although 200,00 is available and the claim is 1000,00. In the second
    // half the claim of 30,00 is the lower limit.
    ASSERT_TRUE(Settle(m_muster.Abrechnung, 20000)) << LastMessage();
    EXPECT_EQ(Zeilen(), Zeile(a, 5000));
    Leere();
    const LONG b = Pfaendung({{"FixbetragPfaenden", "J"}, {"Fixbetrag", "50,00"}, {"Betrag", "30,00"}});
    ASSERT_TRUE(Settle(m_muster.Abrechnung, 20000)) << LastMessage();
    EXPECT_EQ(Zeilen(), Zeile(b, 3000));
}

// Betrag and Spesen are the expected columns of the new row. They add up to S1 unless the claim
// ends first: after 100,00 in the earlier row 900,00 remain of 1000,00, so an S1 of 100000 yields
// 90000 and 400.
struct TSpesenFall {
    const char* pszName;
    const char* pszMonat;
    BOOL bFrueher;  // a row of an earlier record took the full first charge
    LONGLONG S1;
    long Betrag, Spesen;
};

// The first charge is 2 %: of 100000 that is 2000, capped at 800, and of 10000 it is 200. Before
// 2017 it is taken from the claim of 1000,00, so the same 10000 carry the capped 800. A later
// charge is 1 %, capped at 400.
TEST_F(PfaendungAbrechnungTest, TheExpenseChargeIsTwoPercentFirstAndOnePercentLater)
{
    const TSpesenFall faelle[] = {
        {"first: 2 % at most 8,00", "01.03.2026", FALSE, 100000, 99200, 800},
        {"first: 2 % of the share", "01.03.2026", FALSE, 10000, 9800, 200},
        {"first before 2017: 2 % of the claim", "01.03.2016", FALSE, 10000, 9200, 800},
        {"later: 1 % at most 4,00", "01.03.2026", TRUE, 100000, 90000, 400},
        {"later: 1 % of the share", "01.03.2026", TRUE, 20000, 19800, 200},
    };
    const LONG frueher = MusterAbrechnung(m_seed, m_muster, "01.02.2016");
    for (const TSpesenFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        Leere();
        // Dated before the payroll records of this test, the one of March 2016 included; the
        // seed's default date in 2026 would be later than that.
        const LONG p = Pfaendung({{"LfdSpesenVerrechnen", "J"}, {"Datum", "01.01.2016"}});
        if (f.bFrueher)
            m_seed.Zeile(DBID_PFAENDUNGABRECHNUNG, {{"PfaendungNr", std::to_string(p)},
                                                    {"AbrechnungNr", std::to_string(frueher)},
                                                    {"Betrag", "100,00"},
                                                    {"ErsteAbrechnung", "J"}});
        // Leere does not remove payroll records, so they pile up over the cases and the query
        // below is limited to the new one.
        const LONG abr = MusterAbrechnung(m_seed, m_muster, f.pszMonat);
        ASSERT_TRUE(Settle(abr, f.S1)) << LastMessage();
        EXPECT_EQ(
            Rows("SELECT Betrag, SpesenLfd, NZ(ErsteAbrechnung, 0) FROM PfaendungAbrechnung WHERE AbrechnungNr = " +
                 std::to_string(abr)),
            std::to_string(f.Betrag) + " " + std::to_string(f.Spesen) + (f.bFrueher ? " 0\n" : " -1\n"));
        EXPECT_EQ(m_r.SpesenLfd, f.Spesen);
    }
}

TEST_F(PfaendungAbrechnungTest, TheCostRefundIsSettledOnce)
{
    const LONG p = Pfaendung({{"Kostenersatz", "20,00"}});
    ASSERT_TRUE(Settle(m_muster.Abrechnung, 10000)) << LastMessage();
    // The refund comes out of the seizable amount before the claim: 10000 less 2000 leaves 8000.
    EXPECT_EQ(Zeilen(), Zeile(p, 8000, 2000));
    EXPECT_EQ(m_r.Kostenersatz, 2000);
    EXPECT_EQ(Count("FROM Pfaendung WHERE KostenersatzGeleistet <> 0"), 1);
    const LONG april = MusterAbrechnung(m_seed, m_muster, "01.04.2026");
    // March has flagged the refund as settled on the garnishment, so April puts the full 10000
    // towards the claim.
    ASSERT_TRUE(Settle(april, 10000)) << LastMessage();
    EXPECT_EQ(Rows("SELECT Betrag, Kostenersatz FROM PfaendungAbrechnung WHERE AbrechnungNr = " +
                   std::to_string(april)),
              "10000 0\n");
}

TEST_F(PfaendungAbrechnungTest, CurrentMaintenanceComesFirstAndOnlyFromTheMaintenancePart)
{
    const LONG lfd = Pfaendung({{"Art", "2"}, {"Betrag", "200,00"}});
    const LONG uhf = Pfaendung({{"Art", "1"}, {"Betrag", "1000,00"}, {"Rang", "5"}});
    const LONG standard = Pfaendung({{"Betrag", "1000,00"}, {"Rang", "9"}});
    // With maintenance pay alone, kind 2 takes its claim of 20000 first and kind 1 the remaining
    // 10000. The standard garnishment gets nothing despite its open claim.
    ASSERT_TRUE(Settle(m_muster.Abrechnung, 0, 30000)) << LastMessage();
    EXPECT_EQ(Zeilen(), Zeile(lfd, 20000, 0, 0, 1) + Zeile(uhf, 10000, 0, 0, 1));
    // The ordinary part goes by rank over every kind but current maintenance.
    ASSERT_TRUE(Settle(m_muster.Abrechnung, 5000, 0)) << LastMessage();
    // Kind 1 comes before the standard one by rank 5 against 9. Its row is not marked as
    // maintenance this time, since the money is from the ordinary part.
    EXPECT_EQ(Zeilen(), Zeile(uhf, 5000));
    (void)standard;
}

TEST_F(PfaendungAbrechnungTest, PaidRowsStayAndReduceWhatTheSettlementTakes)
{
    const LONG p = Pfaendung({});
    m_seed.Zeile(DBID_PFAENDUNGABRECHNUNG, {{"PfaendungNr", std::to_string(p)},
                                            {"AbrechnungNr", std::to_string(m_muster.Abrechnung)},
                                            {"Betrag", "30,00"},
                                            {"Bezahlt", "J"}});
    ASSERT_TRUE(Settle(m_muster.Abrechnung, 10000)) << LastMessage();
    // Settling again has to replace the unpaid row and keep the paid one: 10000 less the paid 3000
    // is 7000 both times, in a single row.
    ASSERT_TRUE(Settle(m_muster.Abrechnung, 10000)) << LastMessage();
    EXPECT_EQ(Zeilen(), Zeile(p, 7000));
    EXPECT_EQ(Count("FROM PfaendungAbrechnung WHERE Bezahlt <> 0"), 1);
    EXPECT_EQ(m_in.GepfaendeterBetrag, 10000);
    EXPECT_EQ(Count("FROM Pfaendung WHERE GepfaendeterBetrag = 10000 AND BezahlterBetrag = 3000"), 1);
}

TEST_F(PfaendungAbrechnungTest, ARetroCalculationRecordTakesTheSettlementOfTheRecordItRecalculates)
{
    Pfaendung({});
    // The update has no WHERE clause, so it has to run before the retro record is added;
    // afterwards that record would carry the amounts itself.
    ASSERT_TRUE(
        m_db.ExecuteSQL("UPDATE Abrechnung SET GepfaendeterBetrag = 12300, Kostenersatz = 400, SpesenLfd = 500"));
    const LONG retro = MusterAbrechnung(m_seed, m_muster, "01.03.2026",
                                        {{"AufrollungAbrechnungNr", std::to_string(m_muster.Abrechnung)},
                                         {"AufrollungMonat", "01.05.2026"}});
    ASSERT_TRUE(Settle(retro, 50000)) << LastMessage();
    EXPECT_EQ(m_in.GepfaendeterBetrag, 12300);
    EXPECT_EQ(m_in.Kostenersatz, 400);
    EXPECT_EQ(m_r.SpesenLfd, 500);
    EXPECT_EQ(Count("FROM PfaendungAbrechnung"), 0);
    // The second payroll object has to end on the record being settled, not on the recalculated
    // one of the same employment.
    EXPECT_EQ(CTypePtr<CKey>(FindLiveRecord(DBID_ABRECHNUNG, 1), "AbrechnungNr").GetValue(), retro);
}

TEST_F(PfaendungAbrechnungTest, WithoutExemptAmountsNothingIsTouched)
{
    const LONG p = Pfaendung({});
    m_seed.Zeile(DBID_PFAENDUNGABRECHNUNG, {{"PfaendungNr", std::to_string(p)},
                                            {"AbrechnungNr", std::to_string(m_muster.Abrechnung)},
                                            {"Betrag", "5,00"}});
    Bearbeite(m_muster.Abrechnung);
    TLohnCalcInput in{};
    TLohnCalcResult r{};
    std::string protokoll = "alt";
    // Both exempt amounts are 0, so the call succeeds, empties the protocol and leaves the unpaid
    // row that a settlement would have replaced.
    ASSERT_TRUE(CalcPfaendungAbrechnung(m_pAbr, in, r, protokoll));
    EXPECT_EQ(protokoll, "");
    EXPECT_EQ(Count("FROM PfaendungAbrechnung"), 1);
}

TEST_F(PfaendungAbrechnungTest, ARecordWithoutNumberMarksItsRowsAndLeavesOtherMarksAlone)
{
    const LONG p = Pfaendung({});
    // A row another new record marked and never numbered.
    const LONG fremd = m_seed.Zeile(DBID_PFAENDUNGABRECHNUNG,
                                    {{"PfaendungNr", std::to_string(p)}, {"Betrag", "7,00"}, {"Markiert", "J"}});
    Bearbeite(m_muster.Abrechnung);
    ASSERT_TRUE(m_pAbr->AddNew());
    FuelleFelder(m_pAbr, MusterAbrechnungWerte());
    FuelleFelder(m_pAbr, {{"EinAustrittNr", std::to_string(m_muster.EinAustritt)},
                          {"BetriebNr", std::to_string(m_muster.Betrieb)},
                          {"GemeindeArbeitsstaetteNr", std::to_string(m_muster.Gemeinde)},
                          {"Monat", "01.03.2026"}});
    g_BerDaten.SetPeriod(CDateTime(2026, 3, 1));
    for (int i = 0; i < 2; ++i) {  // a recalculation replaces the record's rows
        TLohnCalcInput in{};
        in.LStTage = 30;
        TLohnCalcResult r{};
        r.Netto = 200000;
        r.PfaendungFreibetrag = r.PfaendungFreibetragUHF = 190000;
        std::string protokoll;
        ASSERT_TRUE(CalcPfaendungAbrechnung(m_pAbr, in, r, protokoll)) << LastMessage();
    }
    // One row of this record plus fremd; a third would mean that the second pass had not replaced
    // the first.
    EXPECT_EQ(Count("FROM PfaendungAbrechnung WHERE Markiert <> 0"), 2);
    ASSERT_TRUE(m_pAbr->Update()) << LastMessage();
    // The key is read after Update has stored the record. SetPfaendungAbrechnungNr then gives it
    // to the rows this record wrote and clears their mark, while fremd stays marked and
    // unnumbered.
    const LONG neu = CTypePtr<CKey>(m_pAbr, "AbrechnungNr").GetValue();
    ASSERT_TRUE(SetPfaendungAbrechnungNr(neu));
    EXPECT_EQ(Rows("SELECT Betrag FROM PfaendungAbrechnung WHERE Markiert = 0 AND AbrechnungNr = " +
                   std::to_string(neu)),
              "10000\n");
    EXPECT_EQ(
        Count("FROM PfaendungAbrechnung WHERE Markiert <> 0 AND AbrechnungNr IS NULL AND PfaendungAbrechnungNr = " +
              std::to_string(fremd)),
        1);
}

TEST_F(PfaendungAbrechnungTest, TheProtocolListsEveryGarnishmentWithAnAmountInTheRecord)
{
    Pfaendung({{"AZGericht", "12 E 345/26"}, {"Kostenersatz", "20,00"}});
    const LONG zu = Pfaendung({{"Rang", "2"}, {"Datum", "15.01.2026"}, {"AZGericht", "7 C 1/25"}});
    m_seed.Zeile(DBID_PFAENDUNGABRECHNUNG, {{"PfaendungNr", std::to_string(zu)},
                                            {"AbrechnungNr", std::to_string(m_muster.Abrechnung)},
                                            {"Betrag", "30,00"},
                                            {"Bezahlt", "J"}});
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Pfaendung SET Abgeschlossen = TRUE WHERE PfaendungNr = " + std::to_string(zu)));
    std::string protokoll;
    ASSERT_TRUE(Settle(m_muster.Abrechnung, 10000, 0, &protokoll)) << LastMessage();
    // The paid 30,00 of the closed garnishment count against the 100,00.
    EXPECT_EQ(protokoll, "1\t01.01.2026\t12 E 345/26\t1.020,00\t70,00\t950,00\tStandard\n"
                         "2\t15.01.2026\t7 C 1/25\t\t30,00\tAbgeschlossen\tStandard\n");
}

TEST(PfaendungArt, NamesOfTheKinds)
{
    EXPECT_STREQ(GetPfaendungArtName(0), "Standard");
    EXPECT_STREQ(GetPfaendungArtName(2), "UHF Lfd.");
    EXPECT_STREQ(GetPfaendungArtName(6), "Vorschuss/Darlehen");
    // Numbers outside the known kinds give an empty string and not a null pointer, which
    // EXPECT_STREQ would tell apart.
    EXPECT_STREQ(GetPfaendungArtName(7), "");
    EXPECT_STREQ(GetPfaendungArtName(-1), "");
}

}  // namespace
