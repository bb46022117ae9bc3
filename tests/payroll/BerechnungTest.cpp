// DoBerechnung on stored payroll records: results, change text and mBGM rows
// of a recalculated record, follow-up records of a split month, cost-centre
// shares from the lines, net to gross of one line, and the queue of
// § 77/4a retro-calculations.
#include "payroll/Berechnung.h"

#include "calc/LohnCalc.h"
#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AufrollungAuftrag.h"
#include "payroll/Folgeabrechnungen.h"
#include "payroll/LiveRecordLookup.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

namespace {

using LohnCalcTest::Euro;

// The tests work on m_pAbr, the record under edit, and compare two views of the data. Spalte reads
// the edit buffer as display text ("3.180,70"), while Rows and Count query the stored tables,
// where the same amount appears in cents (318070). Results of a calculation reach the Abrechnung
// row only with Update; follow-up records, wage lines and report rows can be queried before that.
class BerechnungTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
    }
    void TearDown() override
    {
        // The queue outlives a single test, so entries left in it would be found by the next one.
        AufrollungAuftraege().clear();
        PayrollDbTest::TearDown();
    }

    // Load and DoBerechnung on the record, left in edit mode.
    BOOL Berechne(LONG abrechnungNr, CAbrechnungCalc& calc, LONG nur = -1, LONG ohne = -1)
    {
        // DoBerechnung needs the record in edit mode and loaded, and a failed Load skips it. With
        // nur and ohne at -1 the whole month is calculated; a line key in nur only turns that
        // line's net amount into gross. TRUE does not mean that the month could be settled: a
        // refusal also comes back as TRUE with its reason in calc.FehlerText, so callers check
        // both.
        Bearbeite(abrechnungNr);
        return calc.Load(FALSE) && DoBerechnung(&calc, nur, ohne, FALSE);
    }
    std::string Spalte(const char* spalte) { return m_pAbr->FindField(spalte)->GetDisplayText(); }
    static std::string N(LONG n) { return std::to_string(n); }
    // The wage types of the split month: holiday compensation beyond the
    // month and the two predefined types of the following months.
    LONG Urlaubsersatz()
    {
        // The calculation looks up 538 itself for regular pay of the following months, and its
        // absence leads to a refusal. Only the key of 610 is returned, because the tests enter
        // lines of that type alone.
        m_seed.Lohnart("538", {{"Schreibschutz", "J"}, {"SV", "1"}});
        m_seed.Lohnart("539", {{"Schreibschutz", "J"}, {"SV", "2"}});
        return m_seed.Lohnart(
            "610",
            {{"SV", "1"}, {"LSt", "1"}, {"Brutto", "J"}, {"DB", "J"}, {"DZ", "J"}, {"KommSt", "J"}, {"UEL", "J"}});
    }

    TMusterAngestellter m_muster;
};

TEST_F(BerechnungTest, ASeededRecordGetsItsResultsChangeTextAndMBGMRows)
{
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(Berechne(m_muster.Abrechnung, calc)) << LastMessage();
    EXPECT_EQ(calc.FehlerText, "");
    EXPECT_EQ(calc.Status, 0);

    // The expected values come from running LohnCalc directly on the same salary of 3,000.00. The
    // test thus covers the way from the stored record to the calculation and back, without fixed
    // tax figures.
    LohnCalcTest::TMonat hand = LohnCalcTest::Angestellter(3, Euro(3000));
    hand.Zeilen[0].LohnartNr = m_muster.Gehalt;
    CLohnCalcOhneWeitereAbrechnungen allein;
    const auto vonHand = LohnCalcTest::Rechne(hand, &allein);
    ASSERT_EQ(vonHand->Abbruch, "");
    EXPECT_EQ(CTypePtr<CMoney>(m_pAbr, "Netto").GetValue(), vonHand->Res.Netto);
    EXPECT_EQ(CTypePtr<CMoney>(m_pAbr, "LStLfd").GetValue(), vonHand->Res.LStLfd);
    EXPECT_EQ(CTypePtr<CMoney>(m_pAbr, "SVLfd").GetValue(), vonHand->Res.SVLfd);
    EXPECT_EQ(CTypePtr<CLong>(m_pAbr, "Version").GetValue(), 37000);

    const std::string netto = CTypePtr<CMoney>(vonHand->Res.Netto).GetText();
    // A line of the change text holds name, old value, new value and difference, separated by
    // tabs. The old net is 0,00, so new value and difference are equal. The leading line break
    // ties the match to the start of a line, so a longer name ending in Netto cannot satisfy it.
    EXPECT_NE(calc.AenderungText.find("\nNetto\t0,00\t" + netto + "\t" + netto + "\n"), std::string::npos)
        << calc.AenderungText;
    EXPECT_EQ(calc.AenderungText.find("mBGM-Typ"), std::string::npos);
    // The record's share of the contribution-basis report: its person row,
    // the tariff block of a normal employment, the basis and its positions.
    EXPECT_EQ(Rows("SELECT GroupInfo, Satzart FROM AbrmBGMZeile WHERE AbrechnungNr = " + N(m_muster.Abrechnung) +
                   " AND SortId <= 2 ORDER BY SortId"),
              "TA DN\nTA TA\n");
    EXPECT_GT(Count("FROM AbrmBGMZeile WHERE Satzart = 'VP' AND AbrechnungNr = " + N(m_muster.Abrechnung)), 0);
    EXPECT_EQ(Count("FROM MBGMChangelog WHERE AbrechnungNr = " + N(m_muster.Abrechnung)), 1);

    // Saved and calculated again: nothing changes.
    ASSERT_TRUE(m_pAbr->Update()) << LastMessage();
    // Read after Update, so that the comparison below shows whether a recalculation without
    // changes touches the date.
    const std::string datum = Spalte("Datum");
    CAbrechnungCalc wieder(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(Berechne(m_muster.Abrechnung, wieder)) << LastMessage();
    EXPECT_EQ(wieder.AenderungText, "");
    EXPECT_EQ(Spalte("Datum"), datum);
    // Still the one row from the first run: a recalculation without changes adds nothing to the
    // change log.
    EXPECT_EQ(Count("FROM MBGMChangelog"), 1);
}

// Follows the follow-up records through their whole life: created, overwritten, left out of
// calculation themselves, and removed once the days no longer exceed the month.
TEST_F(BerechnungTest, SocialInsuranceDaysBeyondTheMonthGiveFollowUpRecords)
{
    const LONG ersatz = Urlaubsersatz();
    // 75 days are 45 more than the month's 30, which gives 30 for April and 15 for May. The
    // 4,500.00 below are spread at 100.00 a day, so the follow-up lines get 3,000.00 and 1,500.00.
    // No WHERE is needed yet, since the seeded record is the only one.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET SVTage = 75, EntgeltanspruchTage = 45"));
    m_seed.AbrLohnart(m_muster.Abrechnung, ersatz, "4500,00");
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(Berechne(m_muster.Abrechnung, calc)) << LastMessage();
    ASSERT_EQ(calc.FehlerText, "");
    const std::string folge = "FROM Abrechnung WHERE OrigAbrechnungNrUEL = " + N(m_muster.Abrechnung);
    // The original already has a number, so its follow-ups are linked through OrigAbrechnungNrUEL
    // and carry no mark. They have social insurance days but no wage tax days.
    EXPECT_EQ(Rows("SELECT Monat, SVTage, MVTage, LStTage, NZ(AbrechnungUELMarkiert, 0) " + folge + " ORDER BY Monat"),
              "2026-04-01 30 30 0 0\n2026-05-01 15 15 0 0\n");
    EXPECT_EQ(Rows("SELECT Lohnart.Nr, AbrLohnart.Betrag FROM (Abrechnung INNER JOIN AbrLohnart ON "
                   "Abrechnung.AbrechnungNr = AbrLohnart.AbrechnungNr) INNER JOIN Lohnart ON AbrLohnart.LohnartNr = "
                   "Lohnart.LohnartNr WHERE Abrechnung.OrigAbrechnungNrUEL = " +
                   N(m_muster.Abrechnung) + " ORDER BY Abrechnung.Monat"),
              "538 300000\n538 150000\n");
    EXPECT_GT(Count("FROM AbrmBGMZeile WHERE AbrechnungNr IN (SELECT AbrechnungNr " + folge + ")"), 0);
    EXPECT_EQ(Count("FROM AbrechnungEx WHERE AbrechnungNr IN (SELECT AbrechnungNr " + folge + ")"), 2);

    // Calculated again: the same two records, overwritten in place.
    const std::string keys = Rows("SELECT AbrechnungNr " + folge + " ORDER BY Monat");
    CAbrechnungCalc wieder(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(Berechne(m_muster.Abrechnung, wieder)) << LastMessage();
    EXPECT_EQ(Rows("SELECT AbrechnungNr " + folge + " ORDER BY Monat"), keys);
    // One line for each follow-up record: the second run replaces the lines of the first instead
    // of adding to them.
    EXPECT_EQ(Count("FROM AbrLohnart WHERE AbrechnungNr IN (SELECT AbrechnungNr " + folge + ")"), 2);

    // A follow-up record is never calculated itself.
    const LONG erste = std::stol(keys);
    CAbrechnungCalc nichts(ABRMODUS_AUTOMATIK_DN);
    // Preset to show that DoBerechnung clears the old error text even when it returns without
    // calculating.
    nichts.FehlerText = "vorher";
    Bearbeite(erste);
    ASSERT_TRUE(DoBerechnung(&nichts, -1, -1, FALSE));
    EXPECT_EQ(nichts.FehlerText, "");
    EXPECT_EQ(nichts.AenderungText, "");
    ASSERT_TRUE(m_pAbr->CancelUpdate());

    // Without the days beyond the month they go.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET SVTage = 30, EntgeltanspruchTage = 30 WHERE AbrechnungNr = " +
                                N(m_muster.Abrechnung)));
    // This removes only the line of the original. The follow-ups hold lines of type 538, so their
    // removal is left to the calculation.
    ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM AbrLohnart WHERE LohnartNr = " + N(ersatz)));
    CAbrechnungCalc ohne(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(Berechne(m_muster.Abrechnung, ohne)) << LastMessage();
    EXPECT_EQ(Count(folge), 0);
    // The additional rows of the two follow-ups must go with them, which leaves one.
    EXPECT_EQ(Count("FROM AbrechnungEx"), 1);
}

// The refusal is no failure of the call: DoBerechnung still returns TRUE and reports through
// FehlerText and Status 1.
TEST_F(BerechnungTest, WithoutThePredefinedWageTypeTheSplitMonthIsRefused)
{
    const LONG ersatz = Urlaubsersatz();
    ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM Lohnart WHERE Nr = '538'"));
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET SVTage = 45, EntgeltanspruchTage = 15"));
    m_seed.AbrLohnart(m_muster.Abrechnung, ersatz, "1500,00");
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(Berechne(m_muster.Abrechnung, calc)) << LastMessage();
    EXPECT_EQ(calc.FehlerText, "Die vordefinierte Lohnart Folgemonat (lfd.) konnte nicht gefunden werden! Eine "
                               "korrekte Abrechnung der SV ist somit nicht möglich!");
    EXPECT_EQ(calc.Status, 1);
}

// A record not yet saved has no number its follow-ups could refer to, so they carry the mark
// AbrechnungUELMarkiert until SetOrigAbrechnungNrUEL links them. Marks alone do not tell whose
// follow-ups they are; the calculation must overwrite, delete and link its own and leave the
// foreign record with its 11 days untouched throughout.
TEST_F(BerechnungTest, AStaleMarkOfAnotherRecordIsLeftAlone)
{
    const LONG ersatz = Urlaubsersatz();
    // A follow-up record some earlier run marked and never linked.
    const LONG fremd =
        MusterAbrechnung(m_seed, m_muster, "01.04.2026", {{"AbrechnungUELMarkiert", "J"}, {"SVTage", "11"}});
    m_seed.Zeile(DBID_ABRLOHNART, {{"AbrechnungNr", N(fremd)}, {"LohnartNr", N(ersatz)}, {"Betrag", "1,00"}});
    // A new record with holiday compensation for 45 days beyond its month;
    // its lines wait without a record number.
    m_seed.Zeile(DBID_ABRLOHNART, {{"LohnartNr", N(m_muster.Gehalt)}, {"Betrag", "3000,00"}});
    m_seed.Zeile(DBID_ABRLOHNART, {{"LohnartNr", N(ersatz)}, {"Betrag", "4500,00"}});
    Bearbeite(m_muster.Abrechnung);
    ASSERT_TRUE(m_pAbr->AddNew());
    FuelleFelder(m_pAbr, MusterAbrechnungWerte());
    FuelleFelder(m_pAbr, {{"EinAustrittNr", N(m_muster.EinAustritt)},
                          {"BetriebNr", N(m_muster.Betrieb)},
                          {"GemeindeArbeitsstaetteNr", N(m_muster.Gemeinde)},
                          {"KassaDGKontoNr", N(m_muster.Kassa)},
                          {"Monat", "01.03.2026"},
                          {"Datum", "01.03.2026"},
                          {"SVTage", "75"},
                          {"EntgeltanspruchTage", "45"}});
    ASSERT_TRUE(m_pAbr->FilterChildren());
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK);
    for (int i = 0; i < 2; ++i) {  // the second calculation overwrites its own follow-ups
        ASSERT_TRUE(calc.Load(FALSE) && DoBerechnung(&calc, -1, -1, FALSE)) << LastMessage();
        ASSERT_EQ(calc.FehlerText, "");
    }
    // 11 is the foreign record, 30 and 15 are the new record's own. Two runs leave one pair, not
    // two.
    EXPECT_EQ(Rows("SELECT SVTage FROM Abrechnung WHERE AbrechnungUELMarkiert <> 0 ORDER BY AbrechnungNr"),
              "11\n30\n15\n");
    EXPECT_EQ(Count("FROM AbrLohnart WHERE AbrechnungNr = " + N(fremd)), 1);

    // Without the days beyond the month the new record's own follow-up
    // records go, and only they.
    FuelleFelder(m_pAbr, {{"SVTage", "30"}, {"EntgeltanspruchTage", "30"}});
    ASSERT_TRUE(calc.Load(FALSE) && DoBerechnung(&calc, -1, -1, FALSE)) << LastMessage();
    EXPECT_EQ(Rows("SELECT SVTage FROM Abrechnung WHERE AbrechnungUELMarkiert <> 0"), "11\n");
    EXPECT_EQ(Count("FROM AbrLohnart WHERE AbrechnungNr = " + N(fremd)), 1);
    // The days are put back so that marked follow-ups exist again when the record is saved.
    FuelleFelder(m_pAbr, {{"SVTage", "75"}, {"EntgeltanspruchTage", "45"}});
    ASSERT_TRUE(calc.Load(FALSE) && DoBerechnung(&calc, -1, -1, FALSE)) << LastMessage();

    // The order matters: the key read next is the one the saved record keeps, and only with it can
    // the marked follow-ups be linked. Linking also takes away their mark, so afterwards the
    // foreign record is the only marked one.
    ASSERT_TRUE(m_pAbr->Update()) << LastMessage();
    const LONG neu = CTypePtr<CKey>(m_pAbr, "AbrechnungNr").GetValue();
    ASSERT_TRUE(SetOrigAbrechnungNrUEL(neu));
    EXPECT_EQ(Rows("SELECT SVTage FROM Abrechnung WHERE OrigAbrechnungNrUEL = " + N(neu) + " ORDER BY Monat"),
              "30\n15\n");
    EXPECT_EQ(Rows("SELECT AbrechnungNr, SVTage FROM Abrechnung WHERE AbrechnungUELMarkiert <> 0"), N(fremd) + " 11\n");
}

// A partial-retirement difference of 1,000.00 on the salary of 3,000.00 in
// 2026: the employee's share on it (KV 3.87 + PV 10.25 + AV 2.95 + chamber
// and housing levy 0.50 each = 18.07 %) is taken over as pay, from 2024 no
// longer into the DB basis; the contribution-basis report charges the whole
// basis at the group's total rate (7.65 + 1.10 + 22.80 + 5.90 = 37.45 %)
// with the levies (0.50 + 1.00 + IE 0.10).
TEST_F(BerechnungTest, APartialRetirementDifferenceIsTakenOverAsPayAndReportedInTheGeneralBasis)
{
    const LONG differenz = m_seed.Lohnart("642", {{"SV", "7"}});
    // 18.07 % of 1,000.00 are the 180.70 taken over, which makes a gross of 3,180.70. The
    // contribution itself is charged on 4,000.00 and comes to 722.80. The DB basis stays at
    // 3,000.00.
    m_seed.AbrLohnart(m_muster.Abrechnung, differenz, "1000,00");
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(Berechne(m_muster.Abrechnung, calc)) << LastMessage();
    ASSERT_EQ(calc.FehlerText, "");
    EXPECT_EQ(Spalte("Brutto"), "3.180,70");
    EXPECT_EQ(Spalte("KSGBar"), "180,70");
    EXPECT_EQ(Spalte("BMGLSVLfd"), "4.000,00");
    EXPECT_EQ(Spalte("SVLfd"), "722,80");
    EXPECT_EQ(Spalte("BMGLDB"), "3.000,00");
    EXPECT_NE(calc.AenderungText.find("DN-Anteil übernommen\t0,00\t180,70\t180,70\n"), std::string::npos)
        << calc.AenderungText;
    // The employee is paid out as without the difference.
    LohnCalcTest::TMonat hand = LohnCalcTest::Angestellter(3, Euro(3000));
    CLohnCalcOhneWeitereAbrechnungen allein;
    const auto ohne = LohnCalcTest::Rechne(hand, &allein);
    ASSERT_EQ(ohne->Abbruch, "");
    // The pay taken over and the extra contribution cancel out: 3,180.70 - 722.80 and 3,000.00 -
    // 542.10 both give 2,457.90 before wage tax.
    EXPECT_EQ(CTypePtr<CMoney>(m_pAbr, "Netto").GetValue(), ohne->Res.Netto);

    // The position's rate is the group's 37.45 % plus 1.60 % for the levies, stored as 3905. On
    // 4,000.00 that makes 1,562.00.
    EXPECT_EQ(Rows("SELECT Satzart, VerrechbTyp, VerrechbBetrag, VerrechPosTyp, VerrechPosProz, VerrechPosBetrag "
                   "FROM AbrmBGMZeile WHERE AbrechnungNr = " +
                   N(m_muster.Abrechnung) + " AND SortId > 2 AND SortId <= 4 ORDER BY SortId"),
              "VB AB 400000 - - -\nVP - - T01 3905 156200\n");
    ASSERT_TRUE(m_pAbr->Update()) << LastMessage();
    EXPECT_EQ(Rows("SELECT Brutto, KSGBar, BMGLSVLfd FROM Abrechnung WHERE AbrechnungNr = " + N(m_muster.Abrechnung)),
              "318070 18070 400000\n");
}

TEST_F(BerechnungTest, LinesWithCostCentresMakeTheSharesWhichAddUpToAHundredPercent)
{
    LONG kostenstelle[4];
    for (int i = 0; i < 4; ++i)
        kostenstelle[i] = m_seed.Zeile(DBID_KOSTENSTELLE, {{"Nr", N(i + 1)}, {"Bezeichnung", "K" + N(i + 1)}});
    // The seeded salary line has no cost centre and would take part in the split, so it is
    // replaced by lines that have one.
    ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM AbrLohnart"));
    for (int i = 0; i < 3; ++i)
        m_seed.AbrLohnart(m_muster.Abrechnung, m_muster.Gehalt, "1000,00", {{"AbrKoStNr", N(kostenstelle[i])}});
    // A line without an amount must not produce a share, so the fourth cost centre is missing from
    // the result.
    m_seed.AbrLohnart(m_muster.Abrechnung, m_muster.Gehalt, "0,00", {{"AbrKoStNr", N(kostenstelle[3])}});
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    ASSERT_TRUE(Berechne(m_muster.Abrechnung, calc)) << LastMessage();
    EXPECT_EQ(calc.EigeneKostenstellen, 1);
    EXPECT_EQ(Spalte("AutomKostenstellen"), "J");
    // Shares are stored in hundredths of a percent. Three equal lines give 3333 each, 9999
    // together; the missing 1 goes to the first, so the sum is 10000.
    EXPECT_EQ(Rows("SELECT KostenstelleNr, AnteilSatz FROM AbrKoStAnteil ORDER BY KostenstelleNr"),
              N(kostenstelle[0]) + " 3334\n" + N(kostenstelle[1]) + " 3333\n" + N(kostenstelle[2]) + " 3333\n");
}

TEST_F(BerechnungTest, OneLineEnteredAsNetGetsItsGrossAmountAndNothingElseChanges)
{
    CAbrechnungCalc calc(ABRMODUS_ABRECHNUNG_DLG);
    // 2,000.00 in cents, here meant as the net wanted. The single seeded line is the only one in
    // the table.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE AbrLohnart SET Betrag = 200000"));
    ASSERT_TRUE(Berechne(m_muster.Abrechnung, calc, m_muster.Zeile)) << LastMessage();
    // With a line key the month's results are not written: the record's net stays as seeded and no
    // change text arises.
    EXPECT_EQ(Spalte("Netto"), "0,00");
    EXPECT_EQ(calc.AenderungText, "");
    ASSERT_TRUE(m_pAbr->CancelUpdate());
    // The gross was written to the line's own row, so it survives the CancelUpdate of the record.
    // The limits are only rough; the full calculation below is the exact check.
    const long brutto = std::stol(Rows("SELECT Betrag FROM AbrLohnart"));
    EXPECT_GT(brutto, 250000);
    EXPECT_LT(brutto, 350000);
    // Calculated in full, the month pays out the net asked for.
    CAbrechnungCalc voll(ABRMODUS_ABRECHNUNG_DLG);
    ASSERT_TRUE(Berechne(m_muster.Abrechnung, voll)) << LastMessage();
    EXPECT_EQ(Spalte("Netto"), "2.000,00");
}

// Amounts come in two notations: the further line goes through the seed helper as "3000,00", while
// the net and the expected amount are used in SQL and are plain cents.
struct TNettoBruttoFall {
    const char* pszName;
    const char* pszWeitereZeile;  // a further salary line; nullptr for none
    const char* pszNetto;         // the net asked for, in cents
    UINT nIcon;
    const char* pszMeldung;  // the beginning of the message
    const char* pszBetrag;   // the line's amount afterwards, in cents
};

// The search that cannot be done is a notice and leaves the line at 0; a
// gross above the cap is an error and leaves the line at the cap.
TEST_F(BerechnungTest, ANetToGrossSearchThatIsRefusedOrCappedIsShownWithItsIcon)
{
    // In the first case 100.00 net is wanted, but the further salary of 3,000.00 already pays out
    // more, so no gross of zero or above can reach it. In the second the net of 900,000,000,000.00
    // needs a gross beyond the cap of 1,000,000,000,000.00.
    const TNettoBruttoFall faelle[] = {
        {"the other lines pay more already", "3000,00", "10000", MB_ICONINFORMATION,
         "Netto/Brutto-Rechnung kann nicht durchgeführt werden, da der Netto-Betrag der restlichen Lohnarten", "0"},
        {"the gross needed is above the cap", nullptr, "90000000000000", MB_ICONERROR,
         "Notwendiger Brutto-Betrag der Lohnart übersteigt", "100000000000000"},
    };
    for (const TNettoBruttoFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM AbrLohnart"));
        const LONG zeile = m_seed.AbrLohnart(m_muster.Abrechnung, m_muster.Gehalt, "0,00");
        if (f.pszWeitereZeile)
            m_seed.AbrLohnart(m_muster.Abrechnung, m_muster.Gehalt, f.pszWeitereZeile);
        ASSERT_TRUE(m_db.ExecuteSQL("UPDATE AbrLohnart SET Betrag = " + std::string(f.pszNetto) +
                                    " WHERE AbrLohnartNr = " + N(zeile)));
        // Messages of the previous case would otherwise be counted in the size check below.
        m_host.ClearRecords();
        CAbrechnungCalc calc(ABRMODUS_ABRECHNUNG_DLG);
        ASSERT_TRUE(Berechne(m_muster.Abrechnung, calc, zeile));
        ASSERT_EQ(m_host.Messages().size(), 1u);
        EXPECT_EQ(m_host.Messages().back().icon, f.nIcon);
        // rfind with position 0 only matches at the start, so this compares the beginning and
        // ignores the rest of the message.
        EXPECT_EQ(LastMessage().rfind(f.pszMeldung, 0), 0u) << LastMessage();
        ASSERT_TRUE(m_pAbr->CancelUpdate());
        EXPECT_EQ(Rows("SELECT Betrag FROM AbrLohnart WHERE AbrLohnartNr = " + N(zeile)),
                  std::string(f.pszBetrag) + "\n");
    }
}

struct TAuftragFall {
    const char* pszName;
    std::vector<TAufrollungAuftrag> Vorher;  // AbrechnungNr, Erledigt and Reihenfolge matter
    int nJahr;
    std::vector<std::pair<LONG, LONG>> Nachher;  // (AbrechnungNr, Reihenfolge)
    BOOL bNeu;                                   // an entry was appended
};

// Erledigt 1 stands for an entry being worked off, 0 for a pending one. The other members are
// zero.
TAufrollungAuftrag Auftrag(LONG nr, BYTE erledigt, LONG reihenfolge)
{
    TAufrollungAuftrag a{};
    a.AbrechnungNr = nr;
    a.Erledigt = erledigt;
    a.Reihenfolge = reihenfolge;
    return a;
}

TEST(AufrollungAuftraege, ARecordQueuesOneEntryAndOneMoreWhileItsFirstIsWorkedOff)
{
    // A pending entry of the same record is removed and the new one appended at the end, so {7, 8}
    // becomes {8, 7}. An entry being worked off stays, and the record gets a second one with
    // Reihenfolge 1. Once that exists, or while another record's entry is worked off, the queue is
    // left as it is.
    const TAuftragFall faelle[] = {
        {"first entry", {}, 2022, {{7, 0}}, TRUE},
        {"pending entry replaced", {Auftrag(7, 0, 0), Auftrag(8, 0, 0)}, 2022, {{8, 0}, {7, 0}}, TRUE},
        {"one more while worked off", {Auftrag(7, 1, 0)}, 2022, {{7, 0}, {7, 1}}, TRUE},
        {"and no further", {Auftrag(7, 1, 0), Auftrag(7, 0, 1)}, 2022, {{7, 0}, {7, 1}}, FALSE},
        {"no entry while another is worked off", {Auftrag(8, 1, 0)}, 2022, {{8, 0}}, FALSE},
        {"in 2020 none while worked off", {Auftrag(7, 1, 0)}, 2020, {{7, 0}}, FALSE},
    };
    for (const TAuftragFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        AufrollungAuftraege() = f.Vorher;
        CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
        // The array is indexed by month number, so 3 is March. The old 10.00 becomes 15.00 through
        // J6KorrekturNeu, and the change text shows the difference of 5.00.
        calc.J6KorrekturMonat[3] = 1000;
        TLohnCalcInput in{};
        in.Monat = CDateTime(f.nJahr, 6, 1);
        in.AufrollungLStSZ_77_4a = 1;
        TLohnCalcResult result{};
        result.J6Rest = -500;
        result.J6KorrekturGeaendert = 1;
        result.J6KorrekturNeu[3] = 1500;
        ReiheAufrollungEin(calc, 7, in, result);
        std::vector<std::pair<LONG, LONG>> nachher;
        for (const TAufrollungAuftrag& a : AufrollungAuftraege())
            nachher.push_back({a.AbrechnungNr, a.Reihenfolge});
        EXPECT_EQ(nachher, f.Nachher);
        if (f.bNeu) {
            // A new entry is appended last, also when it replaces a pending one. It keeps the
            // correction from before the change, which is read from calc.
            const TAufrollungAuftrag& neu = AufrollungAuftraege().back();
            EXPECT_EQ(neu.AufrollungenAnlegen, 1);
            EXPECT_EQ(neu.J6KorrekturAlt[3], 1000);
            EXPECT_EQ(calc.AenderungText, "J/6 - Korrektur § 77/4a März\t10,00\t15,00\t5,00");
        } else {
            // The change text is written only together with an entry.
            EXPECT_EQ(calc.AenderungText, "");
        }
    }
    // This is a plain TEST without the fixture's TearDown, so the queue has to be emptied here.
    AufrollungAuftraege().clear();
}

// Both conditions are needed. The first call has the retro-calculation switched on but no changed
// correction; the second has a changed correction but the switch off.
TEST(AufrollungAuftraege, NothingIsQueuedWithoutAChangedCorrection)
{
    AufrollungAuftraege().clear();
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    TLohnCalcInput in{};
    in.Monat = CDateTime(2022, 6, 1);
    in.AufrollungLStSZ_77_4a = 1;
    TLohnCalcResult result{};
    ReiheAufrollungEin(calc, 7, in, result);
    in.AufrollungLStSZ_77_4a = 0;
    result.J6KorrekturGeaendert = 1;
    ReiheAufrollungEin(calc, 7, in, result);
    EXPECT_TRUE(AufrollungAuftraege().empty());
}

}  // namespace
