// The relief runs of 2022: the months they accept, whom their queries
// select, what a run writes for an employee, and that an employee whose
// retro-calculation cannot be made is rolled back and listed.
#include "payroll/TeuerungsAufrollung.h"

#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/LiveRecordLookup.h"
#include "platform/ui/WinUser.h"
#include "tests/payroll/LaufTestDb.h"

#include <gtest/gtest.h>

namespace {

// The fixture shared by the tests of both runs. A test seeds records with Satz or Jahr, adds the
// bonus wage type m_praemie where one is needed, sets the current period, and calls Lauf; it then
// reads the outcome from the Abrechnung table and from the messages and dialogs m_host has
// collected. Auswahl goes round the run and asks the selection query directly.
class TeuerungsAufrollungTest : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        // Kind 42 under LSt is what makes this wage type count for the bonus run; the selection
        // test sets a wage type of kind 43 against it. The base SetUp has to come first, because
        // the wage type is written through m_seed.
        m_praemie = m_seed.Lohnart("300", {{"SV", "0"}, {"LSt", "42"}, {"Brutto", "J"}});
    }

    // A record of the month with the salary line.
    LONG Satz(LONG einAustrittNr, const std::string& monat, const TWerte& werte = {})
    {
        // The number returned is the record's AbrechnungNr. Tests keep it to change that one
        // record later or to let a retro record point at it through AufrollungAbrechnungNr. Values
        // in werte set single fields, such as a mark or a retro reference.
        const LONG nr = MusterAbrechnung(m_seed, m_muster, monat, werte, einAustrittNr);
        m_seed.AbrLohnart(nr, m_muster.Gehalt, "3000,00");
        return nr;
    }
    // Records of the employment from January to the given month of 2022.
    std::vector<LONG> Jahr(LONG einAustrittNr, int bisMonat)
    {
        // The numbers stand in month order from index 0, so that of month m is at m - 1: after
        // Jahr(b, 3), element 2 is the March record.
        std::vector<LONG> nummern;
        // Months below 10 get a leading zero, so 3 becomes "01.03.2022" and 10 becomes
        // "01.10.2022".
        for (int m = 1; m <= bisMonat; ++m)
            nummern.push_back(Satz(einAustrittNr, "01." + std::string(m < 10 ? "0" : "") + N(m) + ".2022"));
        return nummern;
    }
    // The run on the document's record objects, with the answer to the
    // confirmation.
    void Lauf(void (*lauf)(), int antwort = 6)
    {
        // The record objects must exist before the run starts, and the answer has to be waiting
        // before it too, since the confirmation is asked inside lauf(). The default 6 is Yes
        // (IDYES) and 7 is No (IDNO).
        ErstelleDatensatzobjekte();
        m_host.AnswerTaskDialog({antwort});
        lauf();
    }
    // The rows the run's query selects in the month: employment and, for
    // the bonus run, the first month to roll up.
    std::string Auswahl(WORD abfrage, const CDateTime& monat)
    {
        ErstelleDatensatzobjekte();
        CAbfrage q(abfrage, &m_db);
        // The month goes into the query's first value before any row is fetched, as it decides
        // what is selected.
        CTypePtr<CSDate>(q.Get(), 0) = monat;
        std::string zeilen;
        EXPECT_TRUE(q.JedeZeile([&]() {
            LONG ea = 0;
            std::string start;
            if (!q.Lese("EinAustrittNr", ea) || (abfrage == 65148 && !q.Lese("StartMonat", start)))
                return FALSE;
            // One line per row, for example "7 2022-04-01" for employment 7. StartMonat is read
            // only for query 65148, so for the other query start stays empty and the line is the
            // employment number alone. The cut to 10 characters drops a time of day behind the
            // date.
            zeilen += N(ea) + (start.empty() ? "" : " " + start.substr(0, 10)) + "\n";
            return TRUE;
        })) << Meldungen();
        return zeilen;
    }
    // A retro record is recognised by its reference to the record it replaces; ordinary records
    // have NULL there. The fixed order lets tests compare the whole result as one string, with
    // earlier seeded employments first.
    std::string Aufrollungen()
    {
        return Rows("SELECT EinAustrittNr, Monat FROM Abrechnung WHERE AufrollungAbrechnungNr IS NOT NULL ORDER BY "
                    "EinAustrittNr, Monat");
    }
    std::string Dialogtext() const
    {
        return m_host.TaskDialogs().empty() ? "" : m_host.TaskDialogs().back().request.mainInstruction;
    }

    // Filled anew by every SetUp, so a test that rebuilds its database halfway must not keep an
    // older copy of it.
    LONG m_praemie = 0;
};

// No records are seeded here, so a run that accepts its month ends with the "keine Dienstnehmer"
// dialog and one that refuses it ends with the text about the permitted months. The dialog text
// alone therefore tells which way each case went.
TEST_F(TeuerungsAufrollungTest, EachRunAcceptsItsMonthsOnly)
{
    const char* dezember =
        "Die Aufrollungen für die Teuerungsprämie bzw. die Pflichtaufrollungs-Korrektur (§ 77/4a) können nur im "
        "Dezember 2022 angelegt werden!";
    const char* september =
        "Die Aufrollungen für das Teuerungs-Entlastungspaket 2022 FaBo+ können nur bis September 2022 angelegt "
        "werden!";
    const char* keinePraemie =
        "Es sind keine Dienstnehmer vorhanden, welche die Voraussetzungen der automatischen Aufrollung für die "
        "Teuerungsprämie bzw. die Pflichtaufrollungs-Korrektur (§ 77/4a) erfüllen!";
    const char* keineFabo = "Es sind keine Dienstnehmer vorhanden, welche die Voraussetzungen der automatischen "
                            "Aufrollung für das Teuerungs-Entlastungspaket 2022 FaBo+ erfüllen!";
    struct TFall {
        const char* pszName;
        void (*lauf)();
        CDateTime monat;
        bool umschalt;
        const char* pszDialog;
    };
    // The bonus run takes December 2022 and neither the month before nor the one after. The
    // family-bonus run takes September 2022 but not December 2021, so it has a lower limit as
    // well. Shift opens October 2022 to it, yet not January 2023.
    const TFall faelle[] = {
        {"bonus run in November", &CreateTEPAufrollungen, CDateTime(2022, 11, 1), false, dezember},
        {"bonus run in January 2023", &CreateTEPAufrollungen, CDateTime(2023, 1, 1), false, dezember},
        {"bonus run in December", &CreateTEPAufrollungen, CDateTime(2022, 12, 1), false, keinePraemie},
        {"family-bonus run in December 2021", &CreateTEPAufrollungenFaBo, CDateTime(2021, 12, 1), false, september},
        {"family-bonus run in September", &CreateTEPAufrollungenFaBo, CDateTime(2022, 9, 1), false, keineFabo},
        {"family-bonus run in October", &CreateTEPAufrollungenFaBo, CDateTime(2022, 10, 1), false, september},
        {"family-bonus run in October, Shift held", &CreateTEPAufrollungenFaBo, CDateTime(2022, 10, 1), true,
         keineFabo},
        {"family-bonus run in January 2023, Shift held", &CreateTEPAufrollungenFaBo, CDateTime(2023, 1, 1), true,
         september},
    };
    // The runs work on the document's record objects.
    ErstelleDatensatzobjekte();
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        m_pApp->SetCurrentPeriod(f.monat);
        // Set in every case, also to false, so that a case never inherits the key state of the one
        // before it.
        m_host.SetKeyDown(VK_SHIFT, f.umschalt);
        f.lauf();
        EXPECT_EQ(Dialogtext(), f.pszDialog);
        EXPECT_TRUE(m_host.Messages().empty());
    }
    m_host.SetKeyDown(VK_SHIFT, false);

    // A closed month refuses both runs before anything else.
    m_pApp->SetCurrentPeriod(CDateTime(2022, 12, 1));
    // December 2022 lies before the boundary of 1 January 2023 and so counts as closed.
    m_pApp->SetMonthCloseBoundary(CDateTime(2023, 1, 1));
    // The count is taken before the two calls and must not change. Shift is released and the month
    // is December, so the family-bonus run would show its September dialog if it looked at the
    // month before the closing; the refusal comes as a plain message instead.
    const size_t dialoge = m_host.TaskDialogs().size();
    for (void (*lauf)() : {&CreateTEPAufrollungen, &CreateTEPAufrollungenFaBo}) {
        lauf();
        EXPECT_EQ(LastMessage(), "Das aktuelle Monat ist schreibgeschützt!\n\nEs kann daher keine automatische "
                                 "Aufrollung durchgeführt werden ...");
    }
    EXPECT_EQ(m_host.TaskDialogs().size(), dialoge);
}

// Each employment differs from a qualifying one in a single point, so a wrong row in the result
// points to the condition that failed. All of them have a record in December, the month the query
// is asked for.
TEST_F(TeuerungsAufrollungTest, TheQueriesSelectTheEmploymentsThatQualify)
{
    const LONG ea = m_muster.EinAustritt;
    // Bonus line (wage-tax kind 42) in April.
    m_seed.AbrLohnart(Satz(ea, "01.04.2022"), m_praemie, "500,00");
    Satz(ea, "01.12.2022");
    // A wage type of kind 43 is no bonus.
    const LONG art43 = m_seed.Lohnart("301", {{"LSt", "43"}});
    const LONG b = WeitererDienstnehmer("2");
    m_seed.AbrLohnart(Satz(b, "01.05.2022"), art43, "500,00");
    Satz(b, "01.12.2022");
    // A J/6 correction in March; a casual bonus record in February does not
    // count.
    const LONG c = WeitererDienstnehmer("3");
    // This bonus comes a month before the J/6 correction. If it counted, the start month of this
    // employment would be February and not March.
    m_seed.AbrLohnart(Satz(c, "01.02.2022", {{"Dienstverh", "32"}}), m_praemie, "100,00");
    Satz(c, "01.03.2022", {{"J6Korrektur", "12,00"}});
    Satz(c, "01.12.2022");
    // Already marked by an earlier bonus run.
    const LONG d = WeitererDienstnehmer("4");
    m_seed.AbrLohnart(Satz(d, "01.04.2022"), m_praemie, "500,00");
    // 15 is the mark the bonus run leaves on the record of the current month; the family-bonus run
    // uses 14.
    Satz(d, "01.12.2022", {{"AbrMarkiert", "15"}});
    // A casual record in the current month.
    const LONG e = WeitererDienstnehmer("5");
    m_seed.AbrLohnart(Satz(e, "01.04.2022"), m_praemie, "500,00");
    // 160 is 128 + 32, so a query comparing for equality with 32 would let this employment
    // through.
    Satz(e, "01.12.2022", {{"Dienstverh", "160"}});
    // December already rolled up by a retro-calculation of January 2023.
    const LONG f = WeitererDienstnehmer("6");
    m_seed.AbrLohnart(Satz(f, "01.04.2022"), m_praemie, "500,00");
    const LONG fDez = Satz(f, "01.12.2022");
    // This second December record refers to the first one, and its AufrollungMonat lies after the
    // month of the run.
    Satz(f, "01.12.2022", {{"AufrollungAbrechnungNr", N(fDez)}, {"AufrollungMonat", "01.01.2023"}});

    // The start month is that of the first qualifying record: April for the bonus, March for the
    // correction.
    EXPECT_EQ(Auswahl(65148, CDateTime(2022, 12, 1)), N(ea) + " 2022-04-01\n" + N(c) + " 2022-03-01\n");

    // The family-bonus run: an earlier non-casual record with FaBo+, and not
    // marked 14.
    for (LONG x : {ea, b, c})
        ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET FamilienbonusPlus = 125 WHERE Monat = #4/1/2022# AND "
                                    "EinAustrittNr = " +
                                    N(x)));
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET Dienstverh = 32 WHERE Monat = #4/1/2022# AND EinAustrittNr = " +
                                N(b)));
    ASSERT_TRUE(m_db.ExecuteSQL(
        "UPDATE Abrechnung SET AbrMarkiert = 14 WHERE Monat = #12/1/2022# AND EinAustrittNr = " + N(c)));
    EXPECT_EQ(Auswahl(65149, CDateTime(2022, 12, 1)), N(ea) + "\n");
}

TEST_F(TeuerungsAufrollungTest, TheBonusRunRollsUpFromTheFirstBonusToTheMonthBeforeAndMarksTheRecord)
{
    struct TFall {
        const char* pszName;
        bool oktoberSchonAufgerollt;
        const char* pszAufrollungen;
    };
    const TFall faelle[] = {
        {"bonus in August: August to November", false, "2022-08-01\n2022-09-01\n2022-10-01\n2022-11-01\n"},
        // A retro record of October already made in December ends the range
        // before it; both are recalculated.
        {"October already rolled up", true, "2022-08-01\n2022-09-01\n2022-10-01\n"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        // Each case needs an empty database, but the framework sets up only once per test. Tearing
        // down first and setting up again keeps the calls paired, as the framework's own TearDown
        // follows the last case.
        TearDown();
        SetUp();
        const LONG ea = m_muster.EinAustritt;
        // July lies before the first bonus and must not appear among the retro records.
        for (const char* monat : {"01.07.2022", "01.09.2022", "01.11.2022"})
            Satz(ea, monat);
        m_seed.AbrLohnart(Satz(ea, "01.08.2022"), m_praemie, "500,00");
        const LONG oktober = Satz(ea, "01.10.2022");
        const LONG dezember = Satz(ea, "01.12.2022");
        if (f.oktoberSchonAufgerollt) {
            // These three writes build the state a retro-calculation of October leaves in
            // December: the original names the month that rolled it up, a retro record points to
            // the original, and the December record carries the Aufrollungen flag.
            ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET AufgerolltMonat = #12/1/2022# WHERE AbrechnungNr = " +
                                        N(oktober)));
            Satz(ea, "01.10.2022", {{"AufrollungAbrechnungNr", N(oktober)}, {"AufrollungMonat", "01.12.2022"}});
            ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET Aufrollungen = TRUE WHERE AbrechnungNr = " +
                                        N(dezember)));
        }
        m_pApp->SetCurrentPeriod(CDateTime(2022, 12, 1));
        Lauf(&CreateTEPAufrollungen);

        ASSERT_EQ(m_host.TaskDialogs().size(), 1u);
        EXPECT_EQ(m_host.TaskDialogs()[0].answer.button, 6);
        // The preselected button is No, so confirming by reflex does not start the run.
        EXPECT_EQ(m_host.TaskDialogs()[0].request.defaultButton, 7);
        EXPECT_EQ(LastMessage(), "Das Anlegen der Aufrollungen für die Teuerungsprämie bzw. die "
                                 "Pflichtaufrollungs-Korrektur (§ 77/4a) wurde für die 1 betroffenen Dienstnehmer "
                                 "erfolgreich durchgeführt!");
        // With October already rolled up, the run adds August and September only. The October row
        // is the seeded one, and November gets none.
        EXPECT_EQ(Rows("SELECT Monat FROM Abrechnung WHERE AufrollungMonat = #12/1/2022# ORDER BY Monat"),
                  f.pszAufrollungen);
        // The comparison with 0 gives 1 for whatever nonzero value stands for true in the column.
        EXPECT_EQ(Rows("SELECT AbrMarkiert, Aufrollungen <> 0 FROM Abrechnung WHERE AbrechnungNr = " + N(dezember)),
                  "15 1\n");
        // Every retro record of December was recalculated.
        EXPECT_EQ(Count("FROM Abrechnung WHERE AufrollungMonat = #12/1/2022# AND Version <> 37000"), 0);

        // A second call finds nobody left.
        m_host.ClearRecords();
        // The mark 15 set by the first call now keeps the employment out of the selection.
        Lauf(&CreateTEPAufrollungen);
        EXPECT_EQ(Dialogtext(), "Es sind keine Dienstnehmer vorhanden, welche die Voraussetzungen der automatischen "
                                "Aufrollung für die Teuerungsprämie bzw. die Pflichtaufrollungs-Korrektur (§ 77/4a) "
                                "erfüllen!");
    }
}

TEST_F(TeuerungsAufrollungTest, AnEmployeeWhoseRetroCalculationFailsIsRolledBackAndListed)
{
    // The pattern employee lacks October: nothing of it may stay.
    const LONG ea = m_muster.EinAustritt;
    // The range to roll up is September to November, and the missing October lies in its middle,
    // so months on either side of the gap could leave traces if the rollback were incomplete.
    m_seed.AbrLohnart(Satz(ea, "01.09.2022"), m_praemie, "500,00");
    Satz(ea, "01.11.2022");
    const LONG dezember = Satz(ea, "01.12.2022");
    // The second employee goes through.
    const LONG b = WeitererDienstnehmer("2", {{"Nachname", "Prozent 100%"}, {"Vorname", "%s"}});
    m_seed.AbrLohnart(Satz(b, "01.11.2022"), m_praemie, "500,00");
    Satz(b, "01.12.2022");
    m_pApp->SetCurrentPeriod(CDateTime(2022, 12, 1));
    Lauf(&CreateTEPAufrollungen);

    EXPECT_EQ(Aufrollungen(), N(b) + " 2022-11-01\n");
    // Exactly three rows, for September, November and December, also prove that no retro record
    // remained. A NULL is printed as "-", and NZ lets an untouched flag and one reset to false
    // both read as 0.
    EXPECT_EQ(Rows("SELECT AufgerolltMonat, NZ(Aufrollungen, 0), AbrMarkiert FROM Abrechnung WHERE Monat < #1/1/2023# "
                   "AND EinAustrittNr = " +
                   N(ea) + " ORDER BY Monat"),
              "- 0 -\n- 0 -\n- 0 -\n");
    EXPECT_EQ(Rows("SELECT AbrMarkiert FROM Abrechnung WHERE AbrechnungNr = " + N(dezember)), "-\n");
    const std::string meldungen = Meldungen();
    // The reason is reported in a message of its own before the summary, so all messages are
    // searched and not just the last.
    EXPECT_NE(meldungen.find("Es existiert keine Abrechnung für Oktober 2022!"), std::string::npos) << meldungen;
    std::string name;
    // The live record can stand on another employee after the run, so it is moved to the failed
    // one before its display text is read.
    FindLiveRecord(DBID_DIENSTNEHMER)->SeekKey(m_muster.Dienstnehmer);
    FindLiveRecord(DBID_DIENSTNEHMER)->GetDisplayText(name, FALSE, FALSE);
    EXPECT_EQ(LastMessage(),
              "Das Anlegen der Aufrollungen wurde für 1 Dienstnehmer erfolgreich durchgeführt!\r\n"
              "\r\nBei folgenden Dienstnehmern traten Fehler bei der automatischen Aufrollung auf:\r\n    " +
                  name +
                  "\r\n\r\n\r\nBitte überprüfen Sie die Aufrollungen der angeführten Dienstnehmer und führen Sie "
                  "einen Monatsabschluss durch, bevor Sie Auszahlungsnachweise drucken oder Exporte durchführen!");
}

TEST_F(TeuerungsAufrollungTest, TheFamilyBonusRunListsManualRetroCalculationsAndDoubleRecords)
{
    // March 2022: January and February are rolled up.
    const LONG ea = m_muster.EinAustritt;
    Jahr(ea, 3);
    const LONG b = WeitererDienstnehmer("2", {{"Nachname", "Manuell"}});
    std::vector<LONG> bs = Jahr(b, 3);
    // Taken as a printf format, "%d" would be replaced by an argument, so this name would show if
    // the summary were formatted a second time.
    const LONG c = WeitererDienstnehmer("3", {{"Nachname", "Doppelt 50%"}, {"Vorname", "%d"}});
    Jahr(c, 3);
    // A second record in the current month makes this the double case.
    Satz(c, "01.03.2022");
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET FamilienbonusPlus = 125 WHERE Monat = #1/1/2022#"));
    // Element 2 is the March record. The flag on the current month without the mark 14 is what the
    // run takes for a manual retro-calculation.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET Aufrollungen = TRUE WHERE AbrechnungNr = " + N(bs[2])));
    m_pApp->SetCurrentPeriod(CDateTime(2022, 3, 1));
    Lauf(&CreateTEPAufrollungenFaBo);

    // The employment with the manual retro-calculation is listed and left alone, while the one
    // with the double record is listed and still rolled up. This is why the summary counts 2.
    EXPECT_EQ(Aufrollungen(),
              N(ea) + " 2022-01-01\n" + N(ea) + " 2022-02-01\n" + N(c) + " 2022-01-01\n" + N(c) + " 2022-02-01\n");
    // One row for the third employment: just one of its two March records gets the mark.
    EXPECT_EQ(Rows("SELECT EinAustrittNr, AbrMarkiert FROM Abrechnung WHERE AbrMarkiert IS NOT NULL ORDER BY "
                   "EinAustrittNr"),
              N(ea) + " 14\n" + N(c) + " 14\n");
    // Finds the name as the summary shows it, going from the employment to its DienstnehmerNr and
    // from there to the employee. It moves both live records, and works only after Lauf has
    // created them.
    auto name = [this](LONG einAustrittNr) {
        CDBData* dn = FindLiveRecord(DBID_DIENSTNEHMER);
        CDBData* eintritt = FindLiveRecord(DBID_EINAUSTRITT);
        EXPECT_TRUE(eintritt->SeekKey(einAustrittNr));
        EXPECT_TRUE(dn->SeekKey(CTypePtr<CKey>(eintritt, "DienstnehmerNr").GetValue()));
        std::string text;
        dn->GetDisplayText(text, FALSE, FALSE);
        return text;
    };
    // Names with a percent sign are shown as they are.
    EXPECT_EQ(LastMessage(),
              "Das Anlegen der Aufrollungen wurde für 2 Dienstnehmer erfolgreich durchgeführt!\r\n"
              "\r\nBei folgenden Dienstnehmern wurden zuvor bereits manuelle Aufrollungen angelegt:\r\n    " +
                  name(b) +
                  "\r\n\r\n\r\nBei folgenden Dienstnehmern wurden mehrfache Abrechnungen im aktuellen Monat "
                  "gefunden:\r\n    " +
                  name(c) +
                  "\r\n\r\n\r\nBitte überprüfen Sie die Aufrollungen der angeführten Dienstnehmer und führen Sie "
                  "einen Monatsabschluss durch, bevor Sie Auszahlungsnachweise drucken oder Exporte durchführen!");
}

TEST_F(TeuerungsAufrollungTest, NoInTheConfirmationWritesNothing)
{
    const LONG ea = m_muster.EinAustritt;
    m_seed.AbrLohnart(Satz(ea, "01.11.2022"), m_praemie, "500,00");
    Satz(ea, "01.12.2022");
    // All columns of all records are compared, so a changed mark or flag would show as well as an
    // added retro record.
    const std::string vorher = Rows("SELECT * FROM Abrechnung ORDER BY AbrechnungNr");
    m_pApp->SetCurrentPeriod(CDateTime(2022, 12, 1));
    Lauf(&CreateTEPAufrollungen, 7);
    EXPECT_EQ(Rows("SELECT * FROM Abrechnung ORDER BY AbrechnungNr"), vorher);
    EXPECT_TRUE(m_host.Messages().empty());
}

TEST_F(TeuerungsAufrollungTest, EscapeEndsTheRunAfterTheCurrentEmployeeWithoutSummary)
{
    const LONG ea = m_muster.EinAustritt;
    m_seed.AbrLohnart(Satz(ea, "01.11.2022"), m_praemie, "500,00");
    Satz(ea, "01.12.2022");
    const LONG b = WeitererDienstnehmer("2");
    m_seed.AbrLohnart(Satz(b, "01.11.2022"), m_praemie, "500,00");
    Satz(b, "01.12.2022");
    m_pApp->SetCurrentPeriod(CDateTime(2022, 12, 1));
    // The key is down from before the start until the run returns. That the first employee is
    // nevertheless completed shows that it takes effect only between employees.
    m_host.SetKeyDown(VK_ESCAPE, true);
    Lauf(&CreateTEPAufrollungen);
    m_host.SetKeyDown(VK_ESCAPE, false);
    // The first employee is done and stays; the second is not started.
    EXPECT_EQ(Aufrollungen(), N(ea) + " 2022-11-01\n");
    EXPECT_TRUE(m_host.Messages().empty()) << Meldungen();
}

}  // namespace
