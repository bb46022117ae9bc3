// Month close and its undo on copies of the full-schema database: the
// boundary, the current period, the questions, the carried retro results
// and what a failure or a cancel leaves.
#include "payroll/Monatsabschluss.h"

#include "payroll/LiveRecordLookup.h"
#include "platform/ui/WinUser.h"
#include "tests/payroll/LaufTestDb.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class MonatsabschlussTest : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        // The boundary is the first month still open. It is kept both in Firma and in the
        // application object, so both are set. Date literals in the SQL have the month first, so
        // this is 1 November.
        ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Firma SET Monat = #11/01/2025#"));
        m_pApp->SetMonthCloseBoundary(CDateTime(2025, 11, 1));
        for (const char* monat : {"01.11.2025", "01.12.2025", "01.01.2026", "01.02.2026"}) {
            m_monate.push_back(MusterAbrechnung(m_seed, m_muster, monat));
            // Each record needs at least one wage line, since a record without any cannot be
            // calculated. DezemberScheitert relies on this.
            m_seed.AbrLohnart(m_monate.back(), m_muster.Gehalt, "3000,00");
        }
        ErstelleDatensatzobjekte();
    }
    // Reads the stored boundary only; the tests check the copy in the application object
    // separately.
    std::string Grenze() { return Rows("SELECT Monat FROM Firma"); }
    // Gathers in one text what a close can change here: the boundary, net pay, version, carried
    // insurance and allowances. Fixed sorting makes two snapshots comparable as plain strings.
    std::string Stand()
    {
        return Grenze() + Rows("SELECT AbrechnungNr, Netto, Version, AufrSVLfd FROM Abrechnung ORDER BY AbrechnungNr") +
               Rows("SELECT Freibetrag FROM Dienstnehmer ORDER BY DienstnehmerNr");
    }
    // December cannot be calculated: it has lost its lines.
    void DezemberScheitert()
    {
        ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM AbrLohnart WHERE AbrechnungNr = " + N(m_monate[1])));
    }

    // Record numbers in the order SetUp adds them: index 0 is November 2025, 1 December, 2 January
    // 2026 and 3 February.
    std::vector<LONG> m_monate;
};

TEST_F(MonatsabschlussTest, UpToTheCurrentMonthFromNovemberToFebruary)
{
    // Gives every employee an allowance first, so that the clearing can be seen. The later query
    // turns null into -1, and a single row of -1 means that no allowance is left.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET Freibetrag = 10000"));
    m_pApp->SetCurrentPeriod(CDateTime(2026, 2, 1));
    // The answers are used up in the order of the questions, so they have to be queued before the
    // call and in this sequence.
    m_host.AnswerMessageBox(IDYES);  // close up to February
    m_host.AnswerMessageBox(IDYES);  // clear the allowances
    m_host.AnswerMessageBox(IDNO);   // keep the earlier payments
    Monatsabschluss(TRUE);
    EXPECT_EQ(Meldungen(), "Sind Sie sicher, dass Sie die Monate bis zum 'Februar 2026' abschließen wollen?\n"
                           "Sollen die Freibeträge der Dienstnehmer für zukünftige Abrechnungen gelöscht werden?\n"
                           "Sollen die Vorbezüge der Dienstnehmer für zukünftige Abrechnungen gelöscht werden?\n");
    // Closing February moves the boundary to the month after it, the first one still open.
    EXPECT_EQ(Grenze(), "2026-03-01\n");
    EXPECT_EQ(m_pApp->GetMonthCloseBoundary(), CDateTime(2026, 3, 1));
    // The period was set to February before the call but stands on November afterwards, the first
    // month that was closed.
    EXPECT_EQ(m_pApp->GetPeriod(), CDateTime(2025, 11, 1));
    EXPECT_EQ(Rows("SELECT DISTINCT NZ(Freibetrag, -1) FROM Dienstnehmer"), "-1\n");
    // Every record from November on was recalculated and saved.
    EXPECT_EQ(Count("FROM Abrechnung WHERE Version = 37000 AND Monat >= #11/01/2025#"), 5);

    // Undo back to the current month (November): February is open again...
    m_host.ClearRecords();
    m_host.AnswerMessageBox(IDYES);
    // FALSE takes back a single month whatever the current period is, so the boundary goes from
    // March to February and the period follows it.
    UndoMonatsabschluss(FALSE);
    EXPECT_EQ(Meldungen(),
              "Durch das Aufheben des Monatsabschlusses können die für das Monat 'März 2026' und später erstellten "
              "Abrechnungen fehlerhaft werden!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?\n");
    EXPECT_EQ(Grenze(), "2026-02-01\n");
    EXPECT_EQ(m_pApp->GetPeriod(), CDateTime(2026, 2, 1));
    // ... and with the current month, every month from the one after it.
    m_pApp->SetCurrentPeriod(CDateTime(2025, 11, 1));
    m_host.AnswerMessageBox(IDYES);
    // TRUE goes back to the current period in one call and after one question, here from February
    // to November.
    UndoMonatsabschluss(TRUE);
    EXPECT_EQ(Grenze(), "2025-11-01\n");
    EXPECT_EQ(m_pApp->GetPeriod(), CDateTime(2025, 11, 1));
}

TEST_F(MonatsabschlussTest, AMonthThatFailsStopsTheCloseAndTheBoundaryNeverPassesIt)
{
    // Every close recalculates the records from its month on, so a record
    // that cannot be calculated stops the first month already.
    DezemberScheitert();
    m_pApp->SetCurrentPeriod(CDateTime(2026, 2, 1));
    m_host.AnswerMessageBox(IDYES);
    Monatsabschluss(TRUE);
    EXPECT_NE(Meldungen().find("Fehler beim Berechnen der Abrechnung:\n\nEine Abrechnung ohne Lohnarten"),
              std::string::npos)
        << Meldungen();
    // November itself has its lines, but its close also recalculates December, so not even the
    // first step is kept.
    EXPECT_EQ(Grenze(), "2025-11-01\n");

    // December cancelled at its year-end question: November stays closed,
    // and February, which would follow, is not closed past December.
    TearDown();
    // Builds the data anew, so December has its lines again and only the cancel can stop the
    // close.
    SetUp();
    m_pApp->SetCurrentPeriod(CDateTime(2026, 2, 1));
    m_host.AnswerMessageBox(IDYES);
    m_host.AnswerMessageBox(IDCANCEL);
    Monatsabschluss(TRUE);
    // The months are closed one after the other and each finished one is kept. November is done,
    // so the boundary stands on December, the month that was cancelled.
    EXPECT_EQ(Grenze(), "2025-12-01\n");
    EXPECT_EQ(m_pApp->GetMonthCloseBoundary(), CDateTime(2025, 12, 1));
    EXPECT_EQ(m_pApp->GetPeriod(), CDateTime(2025, 11, 1));
    EXPECT_EQ(Count("FROM Abrechnung WHERE Version = 37000"), 5);  // November's close recalculated them
}

TEST_F(MonatsabschlussTest, AFailureACancelOrANoLeavesTheMonthAsItWas)
{
    struct TFall {
        const char* pszName;
        // Brings about the reason for the failure and runs after SetUp, as it changes the new data
        // or queues answers.
        std::function<void()> vorher;
    };
    const TFall faelle[] = {
        {"a record that cannot be calculated", [this] { DezemberScheitert(); }},
        {"Escape during the recalculation", [this] { m_host.SetKeyDown(VK_ESCAPE, true); }},
        {"Cancel in the change dialog",
         [this] {
             // Two changes are accepted before the cancel, so the test also covers that accepted
             // changes do not remain.
             m_dlg.Antworten = {IDYES, IDYES, IDCANCEL};
         }},
        {"No to the employment without a record",
         [this] {
             // The dependent rows go first and the record last, so that no row refers to a record
             // already deleted.
             for (const char* tabelle : {"AbrLohnart", "AbrechnungEx", "Abrechnung"})
                 ASSERT_TRUE(m_db.ExecuteSQL(std::string("DELETE FROM ") + tabelle +
                                             " WHERE AbrechnungNr = " + N(m_monate[1])));
             m_host.AnswerMessageBox(IDNO);
         }},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        // The test framework calls SetUp only once per test, so each case renews its data itself.
        // Otherwise the lines deleted by the first case would make the later ones fail for the
        // wrong reason.
        TearDown();
        SetUp();
        f.vorher();
        // Taken after the preparation, because that may delete rows itself. Only what the close
        // changes must show up as a difference.
        const std::string vorher = Stand();
        EXPECT_FALSE(DoMonatsabschluss(CDateTime(2025, 12, 1), FALSE));
        // Releases the key again, so that the held Escape ends with its case.
        m_host.SetKeyDown(VK_ESCAPE, false);
        EXPECT_EQ(Stand(), vorher);
        EXPECT_EQ(m_pApp->GetMonthCloseBoundary(), CDateTime(2025, 11, 1));
    }
}

TEST_F(MonatsabschlussTest, RetroResultsAreCarriedIntoTheRegularRecordOfTheirMonth)
{
    // A retro record made in January 2026 for November 2025 with 10,00 more
    // current social insurance, listed right before the January record.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET SVLfd = 8000, Version = 37000, AufgerolltMonat = #01/01/2026# "
                                "WHERE AbrechnungNr = " +
                                N(m_monate[0])));
    // The retro record repeats November with 9000 against the 8000 set above and names the
    // original in AufrollungAbrechnungNr. The difference of 1000 belongs in the regular January
    // record, the month in which the retro calculation was made.
    const LONG r = MusterAbrechnung(m_seed, m_muster, "01.11.2025",
                                    {{"SVLfd", "90,00"},
                                     {"Version", "37000"},
                                     {"AufgerolltMonat", "01.01.2026"},
                                     {"AufrollungAbrechnungNr", N(m_monate[0])},
                                     {"AufrollungMonat", "01.01.2026"}});
    m_seed.AbrLohnart(r, m_muster.Gehalt, "3000,00");
    // The answers: keep the carried values of January, then all changes.
    Monatsabschluss(FALSE);  // No to the question: nothing happens
    EXPECT_EQ(Grenze(), "2025-11-01\n");
    m_host.AnswerMessageBox(IDYES);
    // Moves the boundary to January in both places, so that this single-month close works on the
    // record that takes the carried amount.
    m_pApp->SetMonthCloseBoundary(CDateTime(2026, 1, 1));
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Firma SET Monat = #01/01/2026#"));
    Monatsabschluss(FALSE);
    EXPECT_EQ(Grenze(), "2026-02-01\n");
    EXPECT_EQ(Rows("SELECT AufrSVLfd FROM Abrechnung WHERE AbrechnungNr = " + N(m_monate[2])), "1000\n");
    bool gezeigt = false;
    // Other questions may come through the same dialog, so all calls are searched for one that
    // begins with this text.
    for (const auto& a : m_dlg.Aufrufe)
        gezeigt = gezeigt || a.Frage.find("Die Aufrollungsergebnisse haben sich") == 0;
    EXPECT_TRUE(gezeigt);

    // No in the carry question leaves the stored values and no edit behind.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Abrechnung SET AufrSVLfd = 0 WHERE AbrechnungNr = " + N(m_monate[2])));
    // The close before moved the stored boundary to February, so it is put back for another run
    // over January.
    EXPECT_TRUE(m_db.ExecuteSQL("UPDATE Firma SET Monat = #01/01/2026#"));
    m_dlg.Aufrufe.clear();
    m_dlg.Antworten = {IDNO};
    // No only declines the carried values and the close still succeeds, whereas Cancel in this
    // dialog makes it return FALSE.
    EXPECT_TRUE(DoMonatsabschluss(CDateTime(2026, 1, 1), FALSE));
    EXPECT_EQ(Rows("SELECT AufrSVLfd FROM Abrechnung WHERE AbrechnungNr = " + N(m_monate[2])), "0\n");
}

TEST_F(MonatsabschlussTest, TheMessagesThatRefuseAnUndoOrAClose)
{
    struct TFall {
        const char* pszName;
        CDateTime grenze, periode;
        BOOL bUndo, bBisAktuell;
        const char* pszMeldung;
    };
    // January 1997 also lies before June 2001, but its own message is expected, so the lower limit
    // has to be checked before the euro limit. With the boundary at June 2001 an undo would open
    // May, and a close in December 2030 would need January 2031 as its boundary.
    const TFall faelle[] = {
        {"undo to a month not closed",
         {2025, 11, 1},
         {2025, 12, 1},
         TRUE,
         TRUE,
         "Dezember 2025 liegt nicht in den abgeschlossenen Monaten!\n\n\"Monatsabschluss rückgängig (bis zum aktuell "
         "gewählten Monat)\" ist nicht möglich ..."},
        {"undo at January 1997",
         {1997, 1, 1},
         {2025, 12, 1},
         TRUE,
         FALSE,
         "Das Programm kann nur Daten ab Jänner 1997 verwalten!\n\n\"Monatsabschluss rückgängig (bis zum aktuell "
         "gewählten Monat)\" ist nicht möglich ..."},
        {"undo before euros",
         {2001, 6, 1},
         {2025, 12, 1},
         TRUE,
         FALSE,
         "Das Programm kann nur EUR-Abrechnungen ab Juni 2001 bearbeiten, d.h. Abrechnungen aus älteren Monaten können "
         "nur angezeigt, jedoch nicht bearbeitet werden!\n\n\"Monatsabschluss rückgängig (bis zum aktuell gewählten "
         "Monat)\" nicht möglich ..."},
        {"close of a closed month",
         {2025, 11, 1},
         {2025, 10, 1},
         FALSE,
         TRUE,
         "Das Monat Oktober 2025 ist bereits abgeschlossen!\n\nMonatsabschluss ist nicht möglich ..."},
        {"close at the end of the range",
         {2030, 12, 1},
         {2030, 12, 1},
         FALSE,
         FALSE,
         "Das Programm kann nur Daten bis Dezember 2030 verwalten!\n\nMonatsabschluss ist nicht möglich ..."},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        m_host.ClearRecords();
        // Sets the boundary in the application object only. Firma keeps its November 2025, which
        // is why the stored value is compared with itself before and after the call.
        m_pApp->SetMonthCloseBoundary(f.grenze);
        m_pApp->SetCurrentPeriod(f.periode);
        const std::string vorher = Grenze();
        if (f.bUndo)
            UndoMonatsabschluss(f.bBisAktuell);
        else
            Monatsabschluss(f.bBisAktuell);
        // The whole text is compared, so a refusal must show exactly one message and ask no
        // question first.
        EXPECT_EQ(Meldungen(), std::string(f.pszMeldung) + "\n");
        EXPECT_EQ(Grenze(), vorher);
    }
}

}  // namespace
