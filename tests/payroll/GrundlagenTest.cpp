// The copy of a payroll record's calculation basis from the master data:
// the roll-up of § 77/4a, the fund's kind, the contribution groups, the
// dependants, the termination levy, the bank data and what the record's own
// month decides.
#include "payroll/Grundlagen.h"

#include "db/TypePtr.h"
#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

namespace {

// Copies the master data of a pattern employee into a payroll record and checks single columns of
// the result. Kopiere stores a record of the wanted month, changes the live employee and
// employment records and then calls CopyGrundlagenFromStamm; Spalte reads the outcome from m_pAbr
// before CancelUpdate discards it. The rules depend on the record's month, so many cases repeat
// the same data on two sides of a change of law. Company, fund and contribution groups are set in
// SetUp so that a value in the result shows where it was taken from.
class GrundlagenTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
        // The two marginal options differ on purpose: a result of N or J tells which of them, or
        // which other source, the copy has used.
        Firma({{"Centausgleich", "2"}, {"GeringfMonatlich", "N"}, {"GeringfMVMonatlich", "J"}});
        const LONG kassa = m_seed.Zeile(DBID_KASSA, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}});
        // The update has no condition, so any account in the test database belongs to this fund of
        // type 1.
        ASSERT_TRUE(m_db.ExecuteSQL("UPDATE KassaDGKonto SET KassaNr = " + std::to_string(kassa)));
        // The two groups differ so that the result shows which one was copied: 35 for a record of
        // 2018, 44 for one of 2026.
        ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET KassaDGKontoNr = " + std::to_string(m_muster.Kassa) +
                                    ", Beschaeftigungsgruppe = 44, SVGruppe = 35"));
    }

    // Copies the basis into a new stored record of the month whose columns
    // start as given; employee and employment changed as given first.
    BOOL Kopiere(const std::string& monat, const TWerte& abrechnung, const TWerte& dienstnehmer,
                 const TWerte& einAustritt)
    {
        // The columns in abrechnung are stored before the copy runs. Giving one a value that
        // differs from the expected one shows whether the copy overwrites it or leaves it alone.
        const LONG abr = MusterAbrechnung(m_seed, m_muster, monat, abrechnung);
        Bearbeite(abr, [&] {
            // These changes have to be in the live records before the copy below, which takes its
            // values from them.
            FuelleFelder(FindLiveRecord(DBID_DIENSTNEHMER), dienstnehmer);
            FuelleFelder(FindLiveRecord(DBID_EINAUSTRITT), einAustritt);
        });
        return CopyGrundlagenFromStamm(FALSE);
    }
    // Yields the text as displayed, so expected values need the display format: 1730,00 entered
    // for Monatsentgelt is compared as 1.730,00.
    std::string Spalte(const std::string& spalte) { return m_pAbr->FindField(spalte.c_str())->GetDisplayText(); }

    TMusterAngestellter m_muster;
};

// One case of the table: the starting columns of the record, the changes to employee and
// employment, and the columns to check. Columns not listed in Erwartet are not compared, and an
// empty list of changes keeps the data from SetUp.
struct TGrundlagenFall {
    const char* pszName;
    const char* pszMonat;
    TWerte Abrechnung, Dienstnehmer, EinAustritt;
    TWerte Erwartet;
};

TEST_F(GrundlagenTest, RulesOfTheCopy)
{
    // Cases come in pairs or groups that differ in one condition. An exit on 15 June 2022 with
    // reason 3 sets the roll-up flag for June and July, with reason 7 it clears it, and an exit on
    // 31 December is still ahead of a June record and clears it too. 42 commuter kilometres give
    // share 2 in 2012 and leave the record's 17 kilometres as they are; in 2026 the 42 are copied.
    // An exit on 15 March leaves 15 insurance and tax days.
    const TGrundlagenFall faelle[] = {
        // A: the roll-up of the wage tax of special payments under § 77/4a.
        {"December 2022 without exit",
         "01.12.2022",
         {{"AufrollungLStSZ_77_4a", "N"}},
         {},
         {},
         {{"AufrollungLStSZ_77_4a", "J"}}},
        {"January 2023 keeps the flag",
         "01.01.2023",
         {{"AufrollungLStSZ_77_4a", "J"}},
         {},
         {},
         {{"AufrollungLStSZ_77_4a", "J"}}},
        {"exit with a reason",
         "01.06.2022",
         {{"AufrollungLStSZ_77_4a", "N"}},
         {},
         {{"Austritt", "15.06.2022"}, {"Grund", "3"}},
         {{"AufrollungLStSZ_77_4a", "J"}}},
        {"exit entered in advance",
         "01.06.2022",
         {{"AufrollungLStSZ_77_4a", "J"}},
         {},
         {{"Austritt", "31.12.2022"}, {"Grund", "3"}},
         {{"AufrollungLStSZ_77_4a", "N"}}},
        {"after the exit's month",
         "01.07.2022",
         {{"AufrollungLStSZ_77_4a", "N"}},
         {},
         {{"Austritt", "15.06.2022"}, {"Grund", "3"}},
         {{"AufrollungLStSZ_77_4a", "J"}}},
        {"exit with reason 7",
         "01.06.2022",
         {{"AufrollungLStSZ_77_4a", "J"}},
         {},
         {{"Austritt", "15.06.2022"}, {"Grund", "7"}},
         {{"AufrollungLStSZ_77_4a", "N"}}},
        {"entered and left in the month",
         "01.06.2022",
         {{"AufrollungLStSZ_77_4a", "N"}},
         {},
         {{"Eintritt", "03.06.2022"}, {"Austritt", "20.06.2022"}, {"Grund", "3"}},
         {{"AufrollungLStSZ_77_4a", "N"}}},
        // B: the fund's kind of settlement and the monthly marginal settlement.
        {"no fund account",
         "01.03.2026",
         {},
         {{"KassaDGKontoNr", ""}},
         {},
         {{"KassaTyp", "0"}, {"GeringfMonatlich", "N"}, {"KassaDGKontoNr", ""}}},
        {"fund of 2018", "01.03.2018", {}, {}, {}, {{"KassaTyp", "1"}, {"GeringfMonatlich", "J"}}},
        {"fund from 2019", "01.03.2026", {}, {}, {}, {{"KassaTyp", "0"}, {"GeringfMonatlich", "N"}}},
        // C: contribution groups.
        {"groups before 2019",
         "01.03.2018",
         {{"GfgKurzVereinbart", "J"}},
         {},
         {},
         {{"DienstnehmerSVGruppe", "35"}, {"GfgKurzVereinbart", "N"}}},
        {"groups from 2019", "01.03.2026", {}, {}, {}, {{"DienstnehmerSVGruppe", "44"}, {"SVGruppe", "44"}}},
        {"no employment group",
         "01.03.2026",
         {},
         {{"Beschaeftigungsgruppe", ""}},
         {},
         {{"DienstnehmerSVGruppe", "0"}, {"SVGruppe", "0"}}},
        {"marginal, short agreed",
         "01.03.2026",
         {},
         {{"Dienstverh", "128"}, {"PauschalierteDGA", "J"}},
         {{"GfgKurzVereinbart", "J"}},
         {{"GfgKurzVereinbart", "J"}, {"DienstnehmerPauschalierteDGA", "J"}}},
        {"not marginal",
         "01.03.2026",
         {},
         {{"Dienstverh", "0"}, {"PauschalierteDGA", "J"}},
         {{"GfgKurzVereinbart", "J"}},
         {{"GfgKurzVereinbart", "N"}, {"DienstnehmerPauschalierteDGA", "N"}}},
        // The one-sixth raise of the COVID-19 years.
        {"short-time work 2021",
         "01.05.2021",
         {},
         {{"COV19Kurzarbeit", "J"}},
         {},
         {{"COV19J6ErhoehungUm15Prozent", "J"}}},
        {"short-time work 2023",
         "01.05.2023",
         {{"COV19J6ErhoehungUm15Prozent", "J"}},
         {{"COV19Kurzarbeit", "J"}},
         {},
         {{"COV19J6ErhoehungUm15Prozent", "N"}}},
        {"apprentice 2021",
         "01.05.2021",
         {},
         {{"COV19Kurzarbeit", "J"}, {"Lehrling", "1"}},
         {},
         {{"COV19J6ErhoehungUm15Prozent", "N"}}},
        // Termination levy and agency work.
        {"exit with the levy",
         "01.03.2026",
         {},
         {},
         {{"Austritt", "31.03.2026"}, {"AufloesungsAbgabe", "J"}},
         {{"AufloesungsAbgabeGruppe", "920"}}},
        {"agency work, salaried",
         "01.03.2026",
         {},
         {{"ArbeitsUeberlassung", "J"}, {"Angestellter", "1"}},
         {},
         {{"ArbeitsUeberlassungGruppe", "912"}}},
        {"agency work, worker",
         "01.03.2026",
         {},
         {{"ArbeitsUeberlassung", "J"}, {"Angestellter", "0"}},
         {},
         {{"ArbeitsUeberlassungGruppe", "911"}}},
        // Bank data by the kind of transfer.
        {"domestic transfer",
         "01.03.2026",
         {{"IBAN", "AT00"}, {"SwiftCode", "ALT"}},
         {{"UeberweisungsTyp", "0"}, {"SEPAIBAN", "AT11"}, {"IBAN", "DE22"}},
         {},
         {{"IBAN", "AT00"}, {"SwiftCode", "ALT"}}},
        {"SEPA transfer",
         "01.03.2026",
         {},
         {{"UeberweisungsTyp", "1"}, {"SEPAIBAN", "AT11"}, {"SEPABIC", "BICA"}},
         {},
         {{"IBAN", "AT11"}, {"SwiftCode", "BICA"}}},
        {"foreign transfer",
         "01.03.2026",
         {},
         {{"UeberweisungsTyp", "2"}, {"IBAN", "DE22"}, {"SwiftCode", "BICD"}},
         {},
         {{"IBAN", "DE22"}, {"SwiftCode", "BICD"}}},
        // Commuter allowance before 2013.
        {"commuter 2012",
         "01.03.2012",
         {{"PendlerEuroKm", "17"}},
         {{"PendlerEuroKm", "42"}},
         {},
         {{"PendlerpauschaleAnteil", "2"}, {"PendlerEuroKm", "17"}}},
        {"commuter 2026",
         "01.03.2026",
         {{"PendlerEuroKm", "17"}},
         {{"PendlerEuroKm", "42"}},
         {},
         {{"PendlerEuroKm", "42"}}},
        // Days, company and pay.
        {"days of a part month",
         "01.03.2026",
         {},
         {{"Monatsentgelt", "1730,00"}},
         {{"Austritt", "15.03.2026"}},
         {{"SVTage", "15"}, {"LStTage", "15"}, {"FirmaCentausgleich", "2"}, {"Monatsentgelt", "1.730,00"}}},
    };
    for (const TGrundlagenFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        // A copy that fails ends the whole table, since the columns would say nothing; a wrong
        // column is reported and the loop goes on.
        ASSERT_TRUE(Kopiere(f.pszMonat, f.Abrechnung, f.Dienstnehmer, f.EinAustritt)) << LastMessage();
        for (const auto& [spalte, wert] : f.Erwartet)
            EXPECT_EQ(Spalte(spalte), wert) << spalte;
        // Discards the pending edit so that the next case does not start with this one's values.
        ASSERT_TRUE(m_pAbr->CancelUpdate());
    }
}

TEST_F(GrundlagenTest, TheLevyIsNotChargedTwiceInAYear)
{
    // The earlier record of the same year already carries group 920. Without it the same exit
    // yields 920, as the levy case in the table above shows; with it the copy has to give 0.
    MusterAbrechnung(m_seed, m_muster, "01.01.2026", {{"AufloesungsAbgabeGruppe", "920"}});
    ASSERT_TRUE(Kopiere("01.03.2026", {}, {}, {{"Austritt", "31.03.2026"}, {"AufloesungsAbgabe", "J"}}))
        << LastMessage();
    EXPECT_EQ(Spalte("AufloesungsAbgabeGruppe"), "0");
}

TEST_F(GrundlagenTest, TheMonthlyMarginalProvisionFundFlagFollowsTheRecordsOwnMonth)
{
    // The program stands on a month of 2018; a record of 2026 copied then
    // (a conversion, a retro-calculation) takes the company's option.
    m_pApp->SetCurrentPeriod(CDateTime(2018, 3, 1));
    ASSERT_TRUE(Kopiere("01.03.2026", {}, {}, {})) << LastMessage();
    // N is the company's option. Had the program's month of 2018 decided, the fund of type 1 would
    // have given J, as in the 2018 case of the table.
    EXPECT_EQ(Spalte("GeringfMonatlich"), "N");
    EXPECT_EQ(Spalte("GeringfMVMonatlich"), "J");
    ASSERT_TRUE(m_pAbr->CancelUpdate());
    // And a record of 2018 copied in 2026 follows its own monthly flag.
    m_pApp->SetCurrentPeriod(CDateTime(2026, 3, 1));
    ASSERT_TRUE(Kopiere("01.03.2018", {}, {}, {})) << LastMessage();
    // J although the company has N: for a record of 2018 the kind of the fund decides, whatever
    // month the program stands on.
    EXPECT_EQ(Spalte("GeringfMonatlich"), "J");
    EXPECT_EQ(Spalte("GeringfMVMonatlich"), "J");
    // The J just checked would fit the company's option as well. Without a fund account the
    // record's monthly flag is not set, and the provision fund flag turns to N although the
    // company's option is still J, so in 2018 it follows the record.
    ASSERT_TRUE(Kopiere("01.03.2018", {}, {{"KassaDGKontoNr", ""}}, {})) << LastMessage();
    EXPECT_EQ(Spalte("GeringfMVMonatlich"), "N");
}

TEST_F(GrundlagenTest, DependantsWithMaintenanceDutyAndVacationDaysOfTheMonth)
{
    const LONG zora = m_seed.Angehoeriger(m_muster.Dienstnehmer, "Zora", "01.01.2015");
    const LONG max = m_seed.Angehoeriger(m_muster.Dienstnehmer, "Max", "01.01.2016");
    m_seed.Familienbonus(zora, "01.01.2024", {{"Unterhaltspflicht", "J"}});
    // Max has a gap: the first entry ends in February 2026 and the next begins in 2027, so in
    // March 2026 Zora alone counts.
    m_seed.Familienbonus(max, "01.01.2024", {{"Unterhaltspflicht", "J"}, {"AenderungBis", "28.02.2026"}});
    m_seed.Familienbonus(max, "01.01.2027", {{"Unterhaltspflicht", "J"}});
    const std::string dn = std::to_string(m_muster.Dienstnehmer);
    m_seed.Zeile(DBID_URLAUB,
                 {{"DienstnehmerNr", dn}, {"Von", "02.03.2026"}, {"Bis", "04.03.2026"}, {"Arbeitstage", "3,00"}});
    // This vacation runs into April but starts in March, and it counts with its full 2,50 days.
    // Together with the 3,00 above that makes 5,50; the day on 1 April below stays out.
    m_seed.Zeile(DBID_URLAUB,
                 {{"DienstnehmerNr", dn}, {"Von", "30.03.2026"}, {"Bis", "02.04.2026"}, {"Arbeitstage", "2,50"}});
    m_seed.Zeile(DBID_URLAUB,
                 {{"DienstnehmerNr", dn}, {"Von", "01.04.2026"}, {"Bis", "01.04.2026"}, {"Arbeitstage", "1,00"}});
    ASSERT_TRUE(Kopiere("01.03.2026", {}, {{"AnzahlUnterhaltspflichtige", "5"}}, {})) << LastMessage();
    // The employee's own number 5 must not come through, because from 2019 on the entries of the
    // dependants are counted.
    EXPECT_EQ(Spalte("AnzahlUnterhaltspflichtige"), "1");
    EXPECT_EQ(Spalte("UrlaubAkt"), "5,50");
    ASSERT_TRUE(m_pAbr->CancelUpdate());
    // An automatic run counts the same; an employee it knows to have no
    // dependants has none with maintenance duty.
    for (const char* erwartet : {"1", "0"}) {
        SCOPED_TRACE(erwartet);
        if (*erwartet == '0') {
            // The bonus entries go first because they refer to the dependants. This happens in the
            // second pass only, so the first still finds Zora.
            ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM Familienbonus") && m_db.ExecuteSQL("DELETE FROM Angehoeriger"));
        }
        // Created after the deletion and once per pass, so the context cannot hold anything from
        // before the dependants were removed. It ends with the pass, and the 2018 copy below runs
        // without it.
        CLaufKontext lauf(&m_db, 1);
        ASSERT_TRUE(Kopiere("01.03.2026", {}, {{"AnzahlUnterhaltspflichtige", "5"}}, {})) << LastMessage();
        EXPECT_EQ(Spalte("AnzahlUnterhaltspflichtige"), erwartet);
        ASSERT_TRUE(m_pAbr->CancelUpdate());
    }
    // Before 2019 the employee's own count.
    ASSERT_TRUE(Kopiere("01.03.2018", {}, {{"AnzahlUnterhaltspflichtige", "5"}}, {})) << LastMessage();
    // The dependants are deleted by now, so the 5 can only come from the employee's own field.
    EXPECT_EQ(Spalte("AnzahlUnterhaltspflichtige"), "5");
}

TEST_F(GrundlagenTest, AUnionOrFundThatIsNotThereIsNamedAndStopsTheCopy)
{
    // The number refers to no stored union. The copy has to return FALSE and name the number, the
    // employee and the month, so that the user can find the record.
    EXPECT_FALSE(Kopiere("01.03.2026", {}, {{"GewerkschaftNr", "4711"}}, {}));
    EXPECT_EQ(LastMessage(), "Die Gewerkschaft (Nr. 4711) des Dienstnehmers wurde nicht gefunden!\n\n"
                             "Dienstnehmer: Huber Anna (Nr. 1)\nAbrechnungsmonat: März 2026");
    // The failed copy leaves the edit of the record open, so it has to be cancelled before the
    // next attempt.
    ASSERT_TRUE(m_pAbr->CancelUpdate());
    // A number without an account is an error, unlike an empty one: the table's case without a
    // fund account copies successfully and gets type 0. The message about the fund also shows that
    // the union number of the first attempt is no longer in effect.
    EXPECT_FALSE(Kopiere("01.03.2026", {}, {{"KassaDGKontoNr", "4711"}}, {}));
    EXPECT_EQ(LastMessage(), "Das Beitragskonto (Nr. 4711) der Krankenkasse wurde nicht gefunden!\n\n"
                             "Dienstnehmer: Huber Anna (Nr. 1)\nAbrechnungsmonat: März 2026");
}

}  // namespace
