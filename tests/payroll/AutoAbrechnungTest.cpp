// Calculate and save one record, the automatic payroll of a selection and
// the marginal-employment check, on copies of the full-schema database.
#include "payroll/AutoAbrechnung.h"

#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/Aufrollung.h"
#include "payroll/Geringfuegig.h"
#include "payroll/Grundlagen.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/NeueAbrechnung.h"
#include "payroll/StandardLohnarten.h"
#include "platform/ui/WinUser.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/payroll/LaufTestDb.h"
#include "util/ProgressGuard.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class AutoAbrechnungTest : public LaufTest {
protected:
    // The whole database as text: every payroll record, line and mBGM row
    // and the change counter.
    std::string Stand()
    {
        return Rows("SELECT AbrechnungNr, EinAustrittNr, Monat, Netto, Datum FROM Abrechnung ORDER BY AbrechnungNr") +
               Rows("SELECT AbrechnungNr, LohnartNr, Betrag FROM AbrLohnart ORDER BY AbrLohnartNr") +
               Rows("SELECT AbrechnungNr, SortId FROM AbrmBGMZeile ORDER BY AbrechnungNr, SortId") +
               Rows("SELECT DataCounter FROM MultiUser");
    }
    // Three employments of the month without a record, in query order.
    std::vector<LONG> DreiOhneAbrechnung()
    {
        for (const char* tabelle : {"AbrLohnart", "AbrmBGMZeile", "AbrechnungEx", "Abrechnung"})
            EXPECT_TRUE(m_db.ExecuteSQL(std::string("DELETE FROM ") + tabelle));
        std::vector<LONG> auswahl{Auswahl(m_muster.EinAustritt), Auswahl(WeitererDienstnehmer("2")),
                                  Auswahl(WeitererDienstnehmer("3"))};
        ErstelleDatensatzobjekte();
        return auswahl;
    }
};

TEST_F(AutoAbrechnungTest, YesKeepsTheRecordsOfTheSelectionAndNoLeavesTheFileAsItWas)
{
    const std::vector<LONG> auswahl = DreiOhneAbrechnung();
    const std::string vorher = Stand();

    m_host.AnswerMessageBox(IDNO);
    EXPECT_FALSE(AbrechnenAlle(auswahl));
    EXPECT_EQ(LastMessage(), "3 Dienstnehmer werden abgerechnet!\n\nWollen Sie die Abrechnungen speichern?");
    EXPECT_EQ(Stand(), vorher);

    m_host.AnswerMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle(auswahl)) << Meldungen();
    // One record per employment in the selection's order, each with its
    // salary line, its results and its mBGM rows; the counter moved once.
    EXPECT_EQ(Rows("SELECT Abrechnung.EinAustrittNr, Monat, TETage, Version, Netto > 0 FROM Abrechnung ORDER BY "
                   "AbrechnungNr"),
              N(m_muster.EinAustritt) + " 2026-03-01 0 37000 1\n" + N(-1 - auswahl[1]) + " 2026-03-01 0 37000 1\n" +
                  N(-1 - auswahl[2]) + " 2026-03-01 0 37000 1\n");
    EXPECT_EQ(Count("FROM AbrLohnart WHERE Betrag = 300000 AND AbrechnungNr IN (SELECT AbrechnungNr FROM Abrechnung)"),
              3);
    EXPECT_EQ(Count("FROM AbrmBGMZeile WHERE AbrechnungNr IS NULL"), 0);
    EXPECT_EQ(Count("FROM AbrmBGMZeile WHERE Satzart = 'DN'"), 3);
    EXPECT_EQ(Rows("SELECT DataCounter FROM MultiUser"), "1\n");
}

TEST_F(AutoAbrechnungTest, AnEmptySelectionStillAsksAndCommits)
{
    ErstelleDatensatzobjekte();
    m_host.AnswerMessageBox(IDYES);
    EXPECT_TRUE(AbrechnenAlle({}));
    EXPECT_EQ(LastMessage(), "0 Dienstnehmer werden abgerechnet!\n\nWollen Sie die Abrechnungen speichern?");
    EXPECT_EQ(Rows("SELECT DataCounter FROM MultiUser"), "1\n");
}

// A line that comes out without an amount is paid 0,00: the run names the
// employee and the wage type before it asks whether to keep the records.
// An hourly line saved without its amount takes the wage type's default
// value, the hourly pay, which the employee does not have; a wage type
// without a default value gives nothing either.
TEST_F(AutoAbrechnungTest, LinesWithoutAnAmountAreNamedBeforeTheSaveQuestion)
{
    const std::vector<LONG> auswahl = DreiOhneAbrechnung();
    const LONG stunden = m_seed.Lohnart("150", {{"Bezeichnung", "Stundenlohn"},
                                                {"Eingabe", "1"},
                                                {"Standard", "7"},
                                                {"StandardSatz", "100,00"},
                                                {"SV", "1"},
                                                {"LSt", "1"}});
    const LONG ohneStandard = m_seed.Lohnart("160", {{"Bezeichnung", "Prämie"}, {"SV", "1"}, {"LSt", "1"}});
    const std::string zweiter =
        Rows("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(-1 - auswahl[1]));
    for (LONG lohnart : {stunden, ohneStandard}) {
        TWerte zeile = {{"DienstnehmerNr", zweiter.substr(0, zweiter.size() - 1)},
                        {"LohnartNr", N(lohnart)},
                        {"Menge", "173,00"},
                        {"Satz", "16,000"},
                        {"Maerz", "J"}};
        m_seed.Zeile(DBID_AUTOLOHNART, zeile);
    }
    m_host.AnswerMessageBox(IDOK);
    m_host.AnswerMessageBox(IDNO);
    EXPECT_FALSE(AbrechnenAlle(auswahl));
    ASSERT_GE(m_host.Messages().size(), 2u) << Meldungen();
    const auto& warnung = m_host.Messages()[m_host.Messages().size() - 2];
    EXPECT_EQ(warnung.text, "Folgende Lohnarten werden ohne Betrag (0,00) abgerechnet:\n\nBerger Max2 (Nr. 2): 150 "
                            "Stundenlohn\nBerger Max2 (Nr. 2): 160 Prämie\n\nBitte prüfen Sie die automatischen "
                            "Lohnarten dieser Dienstnehmer.");
    EXPECT_EQ(warnung.icon, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(LastMessage(), "3 Dienstnehmer werden abgerechnet!\n\nWollen Sie die Abrechnungen speichern?");
}

TEST_F(AutoAbrechnungTest, AFailureOrACancelInTheMiddleLeavesNothingBehind)
{
    struct TFall {
        const char* pszName;
        std::function<void(LONG zweite)> stoere;
        const char* pszMeldung;
    };
    const TFall faelle[] = {
        {"the second employee's contribution group is not valid",
         [this](LONG zweite) {
             ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET Beschaeftigungsgruppe = 20000028 WHERE "
                                         "DienstnehmerNr = (SELECT DienstnehmerNr FROM EinAustritt WHERE "
                                         "EinAustrittNr = " +
                                         std::to_string(zweite) + ")"));
         },
         "Fehler beim Berechnen der Abrechnung:\n\nSV-Gruppe ist"},
        {"Escape pressed", [this](LONG) { m_host.SetKeyDown(VK_ESCAPE, true); }, nullptr},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        TearDown();
        SetUp();
        m_host.ClearRecords();
        const std::vector<LONG> auswahl = DreiOhneAbrechnung();
        const std::string vorher = Stand();
        f.stoere(-1 - auswahl[1]);
        EXPECT_FALSE(AbrechnenAlle(auswahl));
        m_host.SetKeyDown(VK_ESCAPE, false);
        EXPECT_EQ(Stand(), vorher);
        EXPECT_EQ(Count("FROM AbrLohnart"), 0);
        if (f.pszMeldung)
            EXPECT_EQ(LastMessage().substr(0, std::string(f.pszMeldung).size()), f.pszMeldung);
        else
            EXPECT_EQ(Meldungen(), "");
    }
}

// A run looks each establishment's federal state and each master row up once,
// skips the tables an employee has no rows in and keeps the mBGM rows of a
// new record in memory until it is saved; every record must still come out
// exactly as the same steps give it one employment at a time, outside a run,
// row keys included: employees in two federal states, taking turns, one with
// sickness slips, holidays, sick leave and a garnishment of her own, and one
// who left with pay for holidays not taken, whose follow-up records write
// mBGM rows of their own.
TEST_F(AutoAbrechnungTest, EachRecordOfARunIsWhatTheStepsGiveItOnItsOwn)
{
    Optionen({{"KScheinStichtag", "15"}});
    const LONG wien = m_seed.Betrieb(m_seed.Gemeinde(LohnCalcTest::BUNDESLAND_WIEN));
    const LONG inWien = WeitererDienstnehmer("2", {{"BetriebNr", N(wien)}, {"WF", "J"}});
    const LONG inTirol = WeitererDienstnehmer("3", {{"WF", "J"}});
    const LONG mitZeilen = WeitererDienstnehmer("4", {{"BetriebNr", N(wien)}, {"WF", "J"}});
    const std::string dn = Rows("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(mitZeilen));
    const std::string dnNr = dn.substr(0, dn.size() - 1);
    m_seed.Zeile(DBID_KSCHEINPRAKT, {{"DienstnehmerNr", dnNr}, {"Datum", "10.03.2026"}});
    m_seed.Zeile(DBID_KSCHEINFACH, {{"DienstnehmerNr", dnNr}, {"Datum", "02.03.2026"}, {"Gebuehr", "1"}});
    m_seed.Zeile(DBID_URLAUB,
                 {{"DienstnehmerNr", dnNr}, {"Von", "02.03.2026"}, {"Bis", "04.03.2026"}, {"Arbeitstage", "3,00"}});
    m_seed.Zeile(DBID_KRANKENSTAND,
                 {{"DienstnehmerNr", dnNr}, {"Von", "16.03.2026"}, {"Bis", "17.03.2026"}, {"Arbeitstage", "2,00"}});
    m_seed.Pfaendung(std::stol(dnNr), {{"Betrag", "100,00"}});
    m_seed.Lohnart("538", {{"Schreibschutz", "J"}, {"SV", "1"}});
    m_seed.Lohnart("539", {{"Schreibschutz", "J"}, {"SV", "2"}});
    const LONG ersatz = m_seed.Lohnart(
        "610", {{"SV", "1"}, {"LSt", "1"}, {"Brutto", "J"}, {"DB", "J"}, {"DZ", "J"}, {"KommSt", "J"}, {"UEL", "J"}});
    const LONG ausgetreten = WeitererDienstnehmer("5");
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE EinAustritt SET Austritt = #3/20/2026#, Entgeltanspruch = #5/15/2026# "
                                "WHERE EinAustrittNr = " +
                                N(ausgetreten)));
    const std::string dn5 = Rows("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(ausgetreten));
    TWerte ersatzAutomatisch = {{"DienstnehmerNr", dn5.substr(0, dn5.size() - 1)},
                                {"LohnartNr", N(ersatz)},
                                {"Betrag", "4500,00"},
                                {"Maerz", "J"}};
    m_seed.Zeile(DBID_AUTOLOHNART, ersatzAutomatisch);
    for (const char* tabelle : {"AbrLohnart", "AbrmBGMZeile", "AbrechnungEx", "Abrechnung"})
        ASSERT_TRUE(m_db.ExecuteSQL(std::string("DELETE FROM ") + tabelle));
    const std::vector<LONG> auswahl{Auswahl(m_muster.EinAustritt), Auswahl(inWien), Auswahl(inTirol),
                                    Auswahl(mitZeilen), Auswahl(ausgetreten)};
    ErstelleDatensatzobjekte();
    // Everything the records and the rows tied to them hold, by employment.
    // The time of day of the save and of a change log entry may differ
    // between the two.
    auto ergebnis = [this] {
        EXPECT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET Datum = Monat"));
        const std::string je = " FROM Abrechnung AS A INNER JOIN AbrechnungEx AS X ON A.AbrechnungNr = X.AbrechnungNr";
        return Rows("SELECT *" + je + " ORDER BY A.EinAustrittNr") +
               Rows("SELECT A.EinAustrittNr, Z.*" + je +
                    " INNER JOIN AbrLohnart AS Z ON Z.AbrechnungNr = A.AbrechnungNr ORDER BY Z.AbrLohnartNr") +
               Rows("SELECT A.EinAustrittNr, Z.*" + je +
                    " INNER JOIN AbrmBGMZeile AS Z ON Z.AbrechnungNr = A.AbrechnungNr ORDER BY Z.AbrmBGMZeileNr") +
               Rows("SELECT * FROM KScheinPrakt") + Rows("SELECT * FROM KScheinFach") +
               Rows("SELECT * FROM PfaendungAbrechnung") +
               Rows("SELECT AbrechnungNr, DienstnehmerNr, EinAustrittNr, Alt, Neu, Monat FROM MBGMChangelog");
    };

    // One employment at a time, without a run; taken back after reading.
    std::vector<LONG> neue;
    ASSERT_TRUE(m_db.BeginTrans());
    for (LONG nummer : auswahl) {
        CProgressGuard guard;
        ASSERT_TRUE(BeginneNeueAbrechnung(-1 - nummer, CDateTime(2026, 3, 1))) << Meldungen();
        const BOOL ok = CopyGrundlagenFromStamm(FALSE) && CreateStandardLohnarten(TRUE, FALSE) &&
                        CalcAndSaveAbrechnung(guard, ABRMODUS_AUTOMATIK, FALSE, FALSE, TRUE) &&
                        BindeNeueAbrechnung(neue) && UpdateAufrollungen();
        EndeNeueAbrechnung();
        ASSERT_TRUE(ok) << Meldungen();
    }
    const std::string einzeln = ergebnis();
    VerwirfLauf(&m_db, neue);
    ASSERT_EQ(Count("FROM Abrechnung"), 0);

    m_host.AnswerMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle(auswahl)) << Meldungen();
    EXPECT_EQ(ergebnis(), einzeln);

    // What the comparison rests on: the federal state tells the records
    // apart, and the rows of the employee who has them were used.
    auto netto = [this](LONG ea) { return Rows("SELECT Netto FROM Abrechnung WHERE EinAustrittNr = " + N(ea)); };
    EXPECT_NE(netto(inWien), netto(inTirol));
    EXPECT_EQ(netto(inWien), netto(mitZeilen));
    EXPECT_EQ(Rows("SELECT UrlaubAkt, KSTageAkt FROM Abrechnung WHERE EinAustrittNr = " + N(mitZeilen)), "300 200\n");
    const std::string ihre = "(SELECT AbrechnungNr FROM Abrechnung WHERE EinAustrittNr = " + N(mitZeilen) + ")";
    EXPECT_EQ(Count("FROM KScheinPrakt WHERE AbrechnungNr IN " + ihre), 1);
    EXPECT_EQ(Count("FROM KScheinFach WHERE AbrechnungNr IN " + ihre), 1);
    EXPECT_EQ(Rows("SELECT EinAustrittNr FROM Abrechnung WHERE PfaendungFreibetrag > 0"), N(mitZeilen) + "\n");
    const std::string folge = "(SELECT AbrechnungNr FROM Abrechnung WHERE OrigAbrechnungNrUEL IS NOT NULL)";
    EXPECT_EQ(Count("FROM Abrechnung WHERE OrigAbrechnungNrUEL IS NOT NULL AND EinAustrittNr = " + N(ausgetreten)), 2);
    EXPECT_GT(Count("FROM AbrmBGMZeile WHERE AbrechnungNr IN " + folge), 0);
}

// The allowances of section 68 (1) count once per employee and month over
// all employments: the record of the second employment, settled in the same
// run after the first, gets only what the first left of the month's 400.00
// (300.00 free in the first, 100.00 free and 200.00 taxed in the second).
TEST_F(AutoAbrechnungTest, TheSecondEmploymentOfAnEmployeeInARunSeesTheAllowancesOfTheFirst)
{
    const LONG zulage = m_seed.Lohnart("300", {{"SV", "1"}, {"LSt", "9"}, {"Brutto", "J"}});
    m_seed.Zeile(DBID_AUTOLOHNART, {{"DienstnehmerNr", N(m_muster.Dienstnehmer)},
                                    {"LohnartNr", N(zulage)},
                                    {"Betrag", "300,00"},
                                    {"Maerz", "J"}});
    const LONG zweite = m_seed.EinAustritt(m_muster.Dienstnehmer, "01.01.2026");
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET LStTyp = 0 WHERE DienstnehmerNr = " +
                                N(m_muster.Dienstnehmer)));
    for (const char* tabelle : {"AbrLohnart", "AbrmBGMZeile", "AbrechnungEx", "Abrechnung"})
        ASSERT_TRUE(m_db.ExecuteSQL(std::string("DELETE FROM ") + tabelle));
    ErstelleDatensatzobjekte();

    m_host.AnswerMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle({Auswahl(m_muster.EinAustritt), Auswahl(zweite)})) << Meldungen();
    EXPECT_EQ(Rows("SELECT EinAustrittNr, FB68_1, FB68_1Ueber FROM Abrechnung ORDER BY AbrechnungNr"),
              N(m_muster.EinAustritt) + " 30000 0\n" + N(zweite) + " 10000 20000\n");
}

class CalcAndSaveTest : public LaufTest {
protected:
    BOOL RechneUndSpeichere(LONG nr, BOOL interaktiv = FALSE, LONG modus = ABRMODUS_FALLWEISE)
    {
        Bearbeite(nr);
        EXPECT_TRUE(m_pAbr->CancelUpdate());
        CProgressGuard guard;
        return CalcAndSaveAbrechnung(guard, modus, interaktiv, TRUE, TRUE);
    }
    std::string Gespeichert(LONG nr)
    {
        return Rows("SELECT Version, Netto, DienstnehmerSVGruppe, Datum FROM Abrechnung WHERE AbrechnungNr = " + N(nr));
    }
};

TEST_F(CalcAndSaveTest, RecordsOfTheOldFormatAreConvertedFrom2019On)
{
    struct TFall {
        const char* pszMonat;
        const char* pszGruppe;  // the employee's employment group
        BOOL bErgebnis;
        BOOL bKopiert;  // the basis was copied again
        const char* pszMeldung;
    };
    const TFall faelle[] = {
        {"01.03.2019", "", FALSE, FALSE,
         "Bevor Sie diese Abrechnung erneut berechnen können, müssen Sie zuerst die Beschäftigungsgruppe für diesen "
         "Dienstnehmer setzen (z.B. mit Extras - mBGM-Umstellung)!"},
        {"01.03.2019", "20000007", TRUE, TRUE, ""},
        {"01.12.2018", "", TRUE, FALSE, ""},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string(f.pszMonat) + " group '" + f.pszGruppe + "'");
        m_host.ClearRecords();
        // The stored record carries another contribution group than the
        // employee (35): only a new copy of the basis takes the employee's.
        const LONG nr = MusterAbrechnung(m_seed, m_muster, f.pszMonat,
                                         {{"Version", "0"}, {"SVGruppe", "1"}, {"DienstnehmerSVGruppe", "1"}});
        m_seed.AbrLohnart(nr, m_muster.Gehalt, "3000,00");
        ASSERT_TRUE(m_db.ExecuteSQL(std::string("UPDATE Dienstnehmer SET Beschaeftigungsgruppe = ") +
                                    (*f.pszGruppe ? f.pszGruppe : "NULL")));
        const std::string vorher = Gespeichert(nr);
        EXPECT_EQ(RechneUndSpeichere(nr), f.bErgebnis) << Meldungen();
        EXPECT_EQ(LastMessage(), f.pszMeldung);
        if (!f.bErgebnis) {
            EXPECT_EQ(Gespeichert(nr), vorher);
            continue;
        }
        EXPECT_EQ(Rows("SELECT Version, Netto > 0 FROM Abrechnung WHERE AbrechnungNr = " + N(nr)), "37000 1\n");
        EXPECT_EQ(Rows("SELECT DienstnehmerSVGruppe FROM Abrechnung WHERE AbrechnungNr = " + N(nr)),
                  f.bKopiert ? "20000007\n" : "1\n");
    }
}

TEST_F(CalcAndSaveTest, AnUnchangedRecordIsNotWrittenAndDeclinedChangesAreDropped)
{
    const LONG nr = m_muster.Abrechnung;
    ASSERT_TRUE(RechneUndSpeichere(nr)) << Meldungen();
    const std::string berechnet = Gespeichert(nr);
    const std::string zeilen = Rows("SELECT * FROM MBGMChangelog");

    // Nothing changed: TRUE, nothing written.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET Datum = #01/01/2026# WHERE AbrechnungNr = " + N(nr)));
    const std::string alt = Gespeichert(nr);
    EXPECT_TRUE(RechneUndSpeichere(nr, TRUE, ABRMODUS_AUTOMATIK_DN));
    EXPECT_EQ(Gespeichert(nr), alt);
    EXPECT_TRUE(m_dlg.Aufrufe.empty());

    // A change the user declines: TRUE, the stored record as it was, and the
    // edit buffer does not carry the results to a later save.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE AbrLohnart SET Betrag = 310000 WHERE AbrechnungNr = " + N(nr)));
    m_dlg.Antworten = {IDNO};
    EXPECT_TRUE(RechneUndSpeichere(nr, TRUE, ABRMODUS_AUTOMATIK_DN));
    ASSERT_EQ(m_dlg.Aufrufe.size(), 1u);
    EXPECT_EQ(m_dlg.Aufrufe[0].Frage,
              "Die Abrechnung hat sich seit der letzten Bearbeitung geändert! Wollen Sie folgende Änderungen "
              "durchführen?");
    EXPECT_NE(m_dlg.Aufrufe[0].Aenderung.find("Netto"), std::string::npos);
    EXPECT_EQ(Gespeichert(nr), alt);
    EXPECT_FALSE(m_pAbr->Update() && Gespeichert(nr) != alt);

    // Cancel fails the call; Yes saves.
    m_dlg.Antworten = {IDCANCEL};
    EXPECT_FALSE(RechneUndSpeichere(nr, TRUE, ABRMODUS_AUTOMATIK_DN));
    EXPECT_EQ(Gespeichert(nr), alt);
    m_dlg.Antworten = {IDYES};
    EXPECT_TRUE(RechneUndSpeichere(nr, TRUE, ABRMODUS_AUTOMATIK_DN));
    EXPECT_NE(Gespeichert(nr), berechnet);
    (void)zeilen;
}

class GeringfuegigTest : public LaufTest {
protected:
    static constexpr const char* kGeringfuegigAng = "20000028";  // B030, marginally employed salaried
    // A marginal employee with a record of March 2026 whose current
    // contribution basis is given; the record's flat-rate flag as given.
    LONG Geringfuegig(const std::string& nr, const std::string& basis, BOOL pauschal, LONG einAustrittNr = 0)
    {
        const LONG ea = einAustrittNr ? einAustrittNr
                                      : WeitererDienstnehmer(nr, {{"Dienstverh", "128"},
                                                                  {"Beschaeftigungsgruppe", kGeringfuegigAng},
                                                                  {"SVGruppe", kGeringfuegigAng}});
        const LONG abr = MusterAbrechnung(m_seed, m_muster, "01.03.2026",
                                          {{"Dienstverh", "128"},
                                           {"BMGLSVLfd", basis},
                                           {"SVGruppe", kGeringfuegigAng},
                                           {"DienstnehmerSVGruppe", kGeringfuegigAng},
                                           {"DienstnehmerPauschalierteDGA", pauschal ? "J" : "N"}},
                                          ea);
        m_seed.AbrLohnart(abr, m_muster.Gehalt, "400,00");
        return abr;
    }
    LONG EinAustrittVon(LONG nr)
    {
        return std::stol(Rows("SELECT EinAustrittNr FROM Abrechnung WHERE AbrechnungNr = " + N(nr)));
    }
    std::string Flags()
    {
        return Rows("SELECT Abrechnung.DienstnehmerPauschalierteDGA, Dienstnehmer.PauschalierteDGA FROM (Abrechnung "
                    "INNER JOIN EinAustritt ON Abrechnung.EinAustrittNr = EinAustritt.EinAustrittNr) INNER JOIN "
                    "Dienstnehmer ON EinAustritt.DienstnehmerNr = Dienstnehmer.DienstnehmerNr WHERE "
                    "Abrechnung.Dienstverh = 128 ORDER BY Abrechnung.AbrechnungNr");
    }
};

TEST_F(GeringfuegigTest, TheQuestionFollowsTheSumAndTheNumberOfEmployees)
{
    // 1.5 times the marginal earnings limit of 2026: 551,10 x 1,5 = 826,65.
    struct TFall {
        const char* pszName;
        std::vector<std::pair<const char*, BOOL>> saetze;  // basis and flag, one employee each
        BOOL bEinDienstnehmer;
        const char* pszFrage;  // start of the question; null: none
    };
    const TFall faelle[] = {
        {"sum equal to the threshold",
         {{"400,00", TRUE}, {"426,65", FALSE}},
         FALSE,
         "Die Summe der Beitragsgrundlagen der geringfügig Beschäftigten (826,65) ist geringer als das 1,5-fache der "
         "Geringfügigkeitsgrenze (826,65)!"},
        {"above, one employee",
         {{"500,00", TRUE}, {"500,00", TRUE}},
         TRUE,
         "Die Summe der Beitragsgrundlagen des geringfügig Beschäftigten (1.000,00) übersteigt zwar das 1,5-fache"},
        {"above, two employees",
         {{"500,00", FALSE}, {"500,00", TRUE}},
         FALSE,
         "Die Summe der Beitragsgrundlagen der geringfügig Beschäftigten (1.000,00) übersteigt das 1,5-fache der "
         "Geringfügigkeitsgrenze (826,65)!"},
        {"already right", {{"500,00", TRUE}, {"500,00", TRUE}}, FALSE, nullptr},
        {"no marginal records", {}, FALSE, nullptr},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        TearDown();
        SetUp();
        m_host.ClearRecords();
        ErstelleDatensatzobjekte();
        LONG ea = 0;
        int i = 0;
        for (const auto& [basis, pauschal] : f.saetze) {
            const LONG nr = Geringfuegig(std::to_string(10 + i++), basis, pauschal, f.bEinDienstnehmer ? ea : 0);
            ea = EinAustrittVon(nr);
        }
        CProgressGuard guard;
        m_host.AnswerMessageBox(IDNO);
        EXPECT_TRUE(CheckGeringfuegigMonat(guard));
        if (!f.pszFrage) {
            EXPECT_EQ(Meldungen(), "");
            m_host.Reset();
            continue;
        }
        EXPECT_EQ(LastMessage().substr(0, std::string(f.pszFrage).size()), f.pszFrage);
    }
}

TEST_F(GeringfuegigTest, YesSwitchesTheFlagsRecalculatesAndCancelLetsTheCallerRollBack)
{
    ErstelleDatensatzobjekte();
    Geringfuegig("10", "500,00", FALSE);
    Geringfuegig("11", "500,00", TRUE);
    Geringfuegig("12", "500,00", FALSE);
    m_host.AnswerMessageBox(IDYES);
    CProgressGuard guard;
    ASSERT_TRUE(CheckGeringfuegigMonat(guard)) << Meldungen();
    EXPECT_EQ(Flags(), "-1 -1\n-1 0\n-1 -1\n");
    ASSERT_EQ(m_dlg.Aufrufe.size(), 1u);
    EXPECT_EQ(m_dlg.Aufrufe[0].Form, DBID_AENDERUNG_GRUPPEN);
    EXPECT_EQ(m_dlg.Aufrufe[0].Aenderung,
              "10/Berger/Max10/15.05.1985\tnicht. pausch.\tpauschaliert\n12/Berger/Max12/15.05.1985\tnicht. pausch.\t"
              "pauschaliert");

    // The automatic payroll runs the check inside its transaction; Cancel in
    // the change list discards the switched flags with the rest of the run.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET DienstnehmerPauschalierteDGA = 0 WHERE Dienstverh = 128"));
    const std::string vorher = Flags();
    m_dlg.Antworten = {IDCANCEL};
    m_host.AnswerMessageBox(IDYES);
    m_host.AnswerMessageBox(IDYES);
    EXPECT_FALSE(AbrechnenAlle({}));
    EXPECT_EQ(Flags(), vorher);
}

}  // namespace
