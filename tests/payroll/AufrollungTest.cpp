// Retro-calculation records: the copies of a month range and its messages,
// the carried differences and lines, and the queue of automatic
// retro-calculations.
#include "payroll/Aufrollung.h"

#include "payroll/AufrollungAuftrag.h"
#include "payroll/LiveRecordLookup.h"
#include "tests/payroll/LaufTestDb.h"

#include <gtest/gtest.h>

namespace {

class AufrollungTest : public LaufTest {
protected:
    LONG Satz(const std::string& monat, const TWerte& werte = {})
    {
        const LONG nr = MusterAbrechnung(m_seed, m_muster, monat, werte);
        m_seed.AbrLohnart(nr, m_muster.Gehalt, "3000,00");
        return nr;
    }
    // The first payroll object filtered on the pattern's employment, as the
    // retro-calculation dialog leaves it.
    void FiltereDienstverhaeltnis()
    {
        ErstelleDatensatzobjekte();
        Positioniere(m_muster.Abrechnung);
        ASSERT_TRUE(m_pAbr->CancelUpdate());
        ASSERT_TRUE(m_pAbr->SeekFilter("EinAustrittNr", m_muster.EinAustritt));
    }
    std::string Aufrollungen()
    {
        return Rows("SELECT Monat, AufrollungMonat, AufrollungAbrechnungNr IS NOT NULL FROM Abrechnung WHERE "
                    "AufrollungAbrechnungNr IS NOT NULL ORDER BY Monat");
    }
};

TEST_F(AufrollungTest, AMonthRangeNeedsARecordInEveryMonthFromTheFirst)
{
    struct TFall {
        const char* pszName;
        std::vector<const char*> monate;
        const char* pszMeldung;
    };
    const TFall faelle[] = {
        {"April missing",
         {"01.03.2022", "01.05.2022"},
         "Es existiert keine Abrechnung für April 2022!\n\nEs kann daher keine Aufrollung ab März 2022 erstellt werden "
         "..."},
        {"no month of the range",
         {"01.01.2022"},
         "Es sind keine aufzurollenden Abrechnungen im aktuellen Dienstverhältnis (d.h. im aktuellen Ein-/Austritt) "
         "vorhanden!"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        TearDown();
        SetUp();
        for (const char* monat : f.monate)
            Satz(monat);
        FiltereDienstverhaeltnis();
        const CDateTime juni(2022, 6, 1);
        EXPECT_FALSE(CreateAufrollungen(CDateTime(2022, 3, 1), CDateTime(2022, 5, 1), nullptr, &juni));
        EXPECT_EQ(LastMessage(), f.pszMeldung);
    }
}

TEST_F(AufrollungTest, TheCopiesOfAMonthRangeAndWhatIsSkipped)
{
    const LONG maerz = Satz("01.03.2022");
    const LONG april = Satz("01.04.2022");
    Satz("01.04.2022", {{"AufgerolltMonat", "01.05.2022"}});  // already rolled up
    const LONG mai = Satz("01.05.2022");
    // A retro record of this carrying month is skipped, one of an earlier
    // carrying month is copied again.
    Satz("01.05.2022", {{"AufrollungAbrechnungNr", N(mai)}, {"AufrollungMonat", "01.06.2022"}});
    const LONG frueher = Satz("01.03.2022", {{"AufrollungAbrechnungNr", N(maerz)}, {"AufrollungMonat", "01.04.2022"}});
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET COV19Kurzarbeit = -1"));
    FiltereDienstverhaeltnis();
    const CDateTime juni(2022, 6, 1);
    ASSERT_TRUE(CreateAufrollungen(CDateTime(2022, 3, 1), CDateTime(2022, 5, 1), nullptr, &juni)) << LastMessage();
    EXPECT_EQ(
        Rows("SELECT Monat, AufrollungAbrechnungNr, IIF((NZ(AbrechnungFlags, 0) MOD 536870912) >= 268435456, 1, 0) "
             "FROM Abrechnung "
             "WHERE AufrollungMonat = #06/01/2022# ORDER BY Monat, AufrollungAbrechnungNr, AbrechnungNr"),
        "2022-03-01 " + N(maerz) + " 1\n" + "2022-03-01 " + N(frueher) + " 1\n" + "2022-04-01 " + N(april) + " 1\n" +
            "2022-05-01 " + N(mai) + " 0\n" + "2022-05-01 " + N(mai) + " 1\n");
    EXPECT_EQ(Count("FROM Abrechnung WHERE AufgerolltMonat = #06/01/2022#"), 4);
    EXPECT_EQ(Count("FROM AbrLohnart INNER JOIN Abrechnung ON AbrLohnart.AbrechnungNr = Abrechnung.AbrechnungNr WHERE "
                    "Abrechnung.AufrollungMonat = #06/01/2022#"),
              5);
}

TEST_F(AufrollungTest, TheDifferencesAndLinesOfTheRetroRecordsGoToTheCarryingRecord)
{
    // A rolled-up record of March 2019 and its retro record, calculated
    // before: SVLfd 80,00 -> 100,00 with KSGBar 10,00 carries 10,00.
    const LONG o = Satz("01.03.2019", {{"SVLfd", "80,00"}, {"AufgerolltMonat", "01.06.2019"}, {"Version", "37000"}});
    const LONG r = Satz("01.03.2019", {{"SVLfd", "100,00"},
                                       {"KSGBar", "10,00"},
                                       {"Version", "37000"},
                                       {"AufrollungAbrechnungNr", N(o)},
                                       {"AufrollungMonat", "01.06.2019"}});
    const LONG praemie = m_seed.Lohnart("200", {{"SV", "1"}, {"LSt", "1"}, {"Brutto", "J"}});
    // Same wage type and rate on both sides cancel; another rate is a line
    // of its own; amounts that cancel give no line whatever the quantities.
    m_seed.AbrLohnart(r, praemie, "50,00", {{"Satz", "10,000"}, {"Menge", "5,00"}});
    m_seed.AbrLohnart(o, praemie, "40,00", {{"Satz", "10,000"}, {"Menge", "4,00"}});
    m_seed.AbrLohnart(r, praemie, "30,00", {{"Satz", "15,000"}, {"Menge", "2,00"}});
    const LONG traeger = Satz("01.06.2019", {{"AbrMarkiert", "11"}});
    m_seed.AbrLohnart(traeger, praemie, "99,00", {{"Aufrollung", "J"}});
    ErstelleDatensatzobjekte();
    Positioniere(traeger);
    ASSERT_TRUE(m_pAbr->CancelUpdate());

    ASSERT_TRUE(CalcAufrollung(CDateTime(2019, 3, 1), traeger, nullptr)) << Meldungen();
    EXPECT_EQ(
        Rows("SELECT AufrSVLfd, AufrKSGBar, Aufrollungen <> 0, AbrMarkiert FROM Abrechnung WHERE AbrechnungNr = " +
             N(traeger)),
        "1000 1000 1 11\n");
    EXPECT_EQ(Rows("SELECT Menge, Satz, Betrag FROM AbrLohnart WHERE Aufrollung <> 0 ORDER BY AbrLohnartNr"),
              "100 10000 1000\n200 15000 3000\n");

    // Without retro records in its month everything carried goes.
    for (const char* tabelle : {"AbrLohnart", "AbrmBGMZeile", "AbrechnungEx", "Abrechnung"})
        ASSERT_TRUE(m_db.ExecuteSQL(std::string("DELETE FROM ") + tabelle + " WHERE AbrechnungNr = " + N(r)));
    ASSERT_TRUE(CalcAufrollung(CDateTime(2019, 3, 1), traeger, nullptr)) << Meldungen();
    EXPECT_EQ(Rows("SELECT AufrSVLfd, AufrKSGBar, Aufrollungen, AbrMarkiert FROM Abrechnung WHERE AbrechnungNr = " +
                   N(traeger)),
              "0 0 0 -\n");
    EXPECT_EQ(Count("FROM AbrLohnart WHERE Aufrollung <> 0"), 0);
}

TEST_F(AufrollungTest, TheQueueOfAutomaticRetroCalculations)
{
    for (const char* monat : {"01.03.2022", "01.04.2022", "01.05.2022"})
        Satz(monat);
    const LONG juni = Satz("01.06.2022");
    ErstelleDatensatzobjekte();
    Positioniere(juni);
    ASSERT_TRUE(m_pAbr->CancelUpdate());

    TAufrollungAuftrag e{};
    e.Monat = CDateTime(2022, 6, 1);
    e.AbrechnungNr = EMPTY_LONG;
    e.AufrollungenAnlegen = 1;
    e.AufrollungAb2021Kennzeichen = 1;
    e.J6Korrektur[3] = 1000;

    // While an entry is worked off, a nested call changes nothing.
    TAufrollungAuftrag laufend = e;
    laufend.Erledigt = 1;
    AufrollungAuftraege() = {laufend};
    EXPECT_TRUE(UpdateAufrollungen());
    EXPECT_EQ(AufrollungAuftraege().size(), 1u);
    EXPECT_EQ(Aufrollungen(), "");

    // An entry of 2020 without a rest or a flag is taken off and nothing done.
    TAufrollungAuftrag leer{};
    leer.Monat = CDateTime(2020, 6, 1);
    leer.AbrechnungNr = EMPTY_LONG;
    AufrollungAuftraege() = {leer};
    EXPECT_TRUE(UpdateAufrollungen());
    EXPECT_TRUE(AufrollungAuftraege().empty());
    EXPECT_EQ(Aufrollungen(), "");

    // June 2022 with a correction of March: March to May are rolled up,
    // recalculated from February on, and carried into June.
    AufrollungAuftraege() = {e};
    ASSERT_TRUE(UpdateAufrollungen()) << Meldungen();
    EXPECT_TRUE(AufrollungAuftraege().empty());
    EXPECT_EQ(Aufrollungen(), "2022-03-01 2022-06-01 1\n2022-04-01 2022-06-01 1\n2022-05-01 2022-06-01 1\n");
    EXPECT_EQ(Rows("SELECT Monat, J6Korrektur, Version FROM Abrechnung WHERE AufrollungAbrechnungNr IS NOT NULL ORDER "
                   "BY Monat"),
              "2022-03-01 1000 37000\n2022-04-01 0 37000\n2022-05-01 0 37000\n");
    EXPECT_EQ(Rows("SELECT Aufrollungen <> 0 FROM Abrechnung WHERE AbrechnungNr = " + N(juni)), "1\n");
}

}  // namespace
