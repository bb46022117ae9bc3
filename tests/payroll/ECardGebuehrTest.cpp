// The e-card service fee of a payroll record: when it is due, once a year,
// for whom, to which record it is charged, and the numbering of the rows of
// a record that had no number yet.
#include "payroll/ECardGebuehr.h"

#include "calc/BerDaten.h"
#include "calc/LohnCalcPeriode.h"
#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/LiveRecordLookup.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

namespace {

class ECardGebuehrTest : public PayrollDbTest {
protected:
    // The pattern's record lies in November 2026, a month in which the fee is due, and the fee is
    // switched on for every employee, so a test that expects no fee must bring its own reason.
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed, "01.11.2026");
        ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET ECardGebuehr = TRUE"));
    }

    // The fees the record counts; the rows stay written.
    LONG Gebuehren(LONG abrechnungNr, const std::function<void()>& vorher = {})
    {
        // Each call works with a new calculation, so the count starts at 0. Only the payroll
        // record's edit is cancelled at the end.
        Bearbeite(abrechnungNr, vorher);
        CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
        EXPECT_TRUE(UpdateECardGebuehr(&calc)) << LastMessage();
        EXPECT_TRUE(m_pAbr->CancelUpdate());
        return calc.AnzahlECardGebuehr;
    }
    // Without a condition the whole table is counted, the rows of other employees included.
    long Zeilen(const std::string& where = "")
    {
        return Count("FROM ECard" + (where.empty() ? "" : " WHERE " + where));
    }
    static std::string N(LONG n) { return std::to_string(n); }

    TMusterAngestellter m_muster;
};

// The steps build on each other: the row written in November is what keeps December free, and it
// is also the row that goes when the fee is switched off.
TEST_F(ECardGebuehrTest, TheFeeIsChargedOnceAYearInNovemberOrDecember)
{
    const LONG oktober = MusterAbrechnung(m_seed, m_muster, "01.10.2026");
    EXPECT_EQ(Gebuehren(oktober), 0);
    EXPECT_EQ(Zeilen(), 0);

    const LONG november = m_muster.Abrechnung;
    EXPECT_EQ(Gebuehren(november), 1);
    // ECardGebuehr() takes no date, so the period of the global calculation data is set to
    // November 2026 before the expected fee is read.
    g_BerDaten.SetPeriod(CDateTime(2026, 11, 1));
    EXPECT_EQ(Zeilen("AngehoerigerNr = 0 AND AbrechnungNr = " + N(november) +
                     " AND Gebuehr = " + std::to_string(LohnCalcPeriode::ECardGebuehr()) + " AND Markiert = 0"),
              1);
    // Again on every recalculation of the record, without a second row.
    EXPECT_EQ(Gebuehren(november), 1);
    EXPECT_EQ(Zeilen(), 1);
    // Charged in November, not again in December.
    const LONG dezember = MusterAbrechnung(m_seed, m_muster, "01.12.2026");
    // The year already has its row under the November record, so December counts 0 and adds none.
    EXPECT_EQ(Gebuehren(dezember), 0);
    EXPECT_EQ(Zeilen(), 1);
    // Switched off: the record's row goes.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET ECardGebuehr = FALSE"));
    // A recalculation with the switch off takes back the row that the same record had written
    // before.
    EXPECT_EQ(Gebuehren(november), 0);
    EXPECT_EQ(Zeilen(), 0);
}

// The two cases miss the 15th by one day each: an entry on the 16th comes too late, and a claim to
// pay that ends on the 14th stops too early.
TEST_F(ECardGebuehrTest, OnlyAnEmploymentWithPayOnTheFifteenthOfNovemberPays)
{
    for (const TWerte& ea : {TWerte{{"Eintritt", "16.11.2026"}}, TWerte{{"Entgeltanspruch", "14.11.2026"}}}) {
        SCOPED_TRACE(ea.front().first);
        // The changed dates go in through the callback, which Gebuehren hands to Bearbeite, so
        // they are in place when the fee is worked out.
        EXPECT_EQ(Gebuehren(m_muster.Abrechnung,
                            [&] {
                                CDBData* e = FindLiveRecord(DBID_EINAUSTRITT);
                                FuelleFelder(e, ea);
                            }),
                  0);
        EXPECT_EQ(Zeilen(), 0);
        // Puts the employment record back on the pattern's row before the next case.
        ASSERT_TRUE(FindLiveRecord(DBID_EINAUSTRITT)->SeekKey(m_muster.EinAustritt));
    }
}

// In 2012 the employee and the dependant make two fees and two rows. In 2026 the same dependant is
// still there, but only the employee's own fee counts.
TEST_F(ECardGebuehrTest, DependantsPayUntil2012AndARetroRecordChargesTheRecordItRecalculates)
{
    m_seed.Angehoeriger(m_muster.Dienstnehmer, "Zora", "01.01.2005", {{"AngehoerigerECardGebuehr", "J"}});
    // An employment of its own for the old years, running until the end of 2012 and so covering 15
    // November 2012.
    const LONG ea2010 = m_seed.EinAustritt(m_muster.Dienstnehmer, "01.01.2010", {{"Austritt", "31.12.2012"}});
    const LONG nov2012 = MusterAbrechnung(m_seed, m_muster, "01.11.2012", {}, ea2010);
    EXPECT_EQ(Gebuehren(nov2012), 2);
    EXPECT_EQ(Zeilen("AbrechnungNr = " + N(nov2012)), 2);
    EXPECT_EQ(Gebuehren(m_muster.Abrechnung), 1);
    EXPECT_EQ(Zeilen("AbrechnungNr = " + N(m_muster.Abrechnung)), 1);

    const LONG retro = MusterAbrechnung(m_seed, m_muster, "01.11.2012",
                                        {{"AufrollungAbrechnungNr", N(nov2012)}, {"AufrollungMonat", "01.02.2013"}},
                                        ea2010);
    // The retro record counts the same two fees as the record it recalculates, but the rows stay
    // under the number of nov2012 and none is written under its own.
    EXPECT_EQ(Gebuehren(retro), 2);
    EXPECT_EQ(Zeilen("AbrechnungNr = " + N(retro)), 0);
    EXPECT_EQ(Zeilen("AbrechnungNr = " + N(nov2012)), 2);
}

// A new record has no number yet, so its row is only marked. SetECardAbrechnungNr, called after
// Update, writes the number and clears the mark, and must not touch the marked row of the other
// employee.
TEST_F(ECardGebuehrTest, ANewRecordMarksItsRowAndOnlyItsOwnRowsGetItsNumber)
{
    const LONG anderer = m_seed.Dienstnehmer(m_muster.Betrieb, m_muster.Gemeinde, {{"Nr", "2"}});
    // A row another record marked and never numbered.
    const LONG fremd = m_seed.Zeile(DBID_ECARD, {{"DienstnehmerNr", N(anderer)},
                                                 {"Datum", "01.11.2026"},
                                                 {"AngehoerigerNr", "0"},
                                                 {"Markiert", "J"}});
    Bearbeite(m_muster.Abrechnung);
    ASSERT_TRUE(m_pAbr->AddNew());
    FuelleFelder(m_pAbr, MusterAbrechnungWerte());
    FuelleFelder(m_pAbr, {{"EinAustrittNr", N(m_muster.EinAustritt)},
                          {"BetriebNr", N(m_muster.Betrieb)},
                          {"GemeindeArbeitsstaetteNr", N(m_muster.Gemeinde)},
                          {"Monat", "01.11.2026"}});
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(UpdateECardGebuehr(&calc)) << LastMessage();
    // The second run finds the row marked by the first and adds no other. The count goes up again
    // because both runs share one calculation: 1 + 1 = 2.
    ASSERT_TRUE(UpdateECardGebuehr(&calc)) << LastMessage();
    EXPECT_EQ(calc.AnzahlECardGebuehr, 2);  // once per calculation, one row
    EXPECT_EQ(Zeilen("DienstnehmerNr = " + N(m_muster.Dienstnehmer) + " AND Markiert <> 0"), 1);

    ASSERT_TRUE(m_pAbr->Update()) << LastMessage();
    const LONG neu = CTypePtr<CKey>(m_pAbr, "AbrechnungNr").GetValue();
    ASSERT_TRUE(SetECardAbrechnungNr(neu));
    EXPECT_EQ(Zeilen("AbrechnungNr = " + N(neu) + " AND Markiert = 0"), 1);
    EXPECT_EQ(Zeilen("ECardNr = " + N(fremd) + " AND AbrechnungNr IS NULL AND Markiert <> 0"), 1);

    // Only the rows under the given number go; the one left is the other employee's marked row.
    ASSERT_TRUE(DeleteECardRows(neu));
    EXPECT_EQ(Zeilen(), 1);
}

}  // namespace
