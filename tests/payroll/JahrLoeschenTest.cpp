// Deletion of the payroll records of closed years.
#include "payroll/JahrLoeschen.h"

#include "payroll/LiveRecordLookup.h"
#include "platform/ui/WinUser.h"
#include "tests/payroll/LaufTestDb.h"

#include <gtest/gtest.h>

namespace {

// Runs DeleteAbrechnungenVorJahr against a seeded database with a scripted year dialog in place of
// the real one. The script notes the range of years it is offered and answers with a preset year,
// or with cancel while that year is 0. The fixture registers it together with a month-close
// boundary, and the tests queue the message box answers before each run, then compare the message
// shown and the rows left in the tables.
class CJahrSkript : public CJahrLoeschenDlgAnzeige {
public:
    int Zeige(UINT erstes, UINT letztes, UINT& jahr) override
    {
        Angeboten = std::to_string(erstes) + "-" + std::to_string(letztes);
        jahr = Jahr;
        return Jahr ? IDOK : IDCANCEL;
    }
    UINT Jahr = 0;
    std::string Angeboten;
};

class JahrLoeschenTest : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        RegisterJahrLoeschenDlg(&m_jahr);
        // With the boundary in March 2026, 2025 is the last wholly closed year, so 2026 is not
        // offered even though the sample record lies in it.
        m_pApp->SetMonthCloseBoundary(CDateTime(2026, 3, 1));
    }
    void TearDown() override
    {
        // The registered pointer refers to a member of this fixture, so it is withdrawn before the
        // fixture goes away.
        RegisterJahrLoeschenDlg(nullptr);
        LaufTest::TearDown();
    }
    // Joins the rows of three tables into one string, each in a fixed order, so that two calls
    // compare equal only if no record, line or extension row has gone.
    std::string Stand()
    {
        return Rows("SELECT AbrechnungNr, Monat FROM Abrechnung ORDER BY AbrechnungNr") +
               Rows("SELECT AbrechnungNr FROM AbrLohnart ORDER BY AbrLohnartNr") +
               Rows("SELECT AbrechnungNr FROM AbrechnungEx ORDER BY AbrechnungNr");
    }
    CJahrSkript m_jahr;
};

TEST_F(JahrLoeschenTest, TheRecordsOfTheYearAndBeforeGoOnlyAfterTheLastYes)
{
    const LONG a2024 = MusterAbrechnung(m_seed, m_muster, "01.06.2024");
    m_seed.AbrLohnart(a2024, m_muster.Gehalt, "3000,00");
    const LONG a2025 = MusterAbrechnung(m_seed, m_muster, "01.02.2025");
    m_seed.AbrLohnart(a2025, m_muster.Gehalt, "3000,00");
    // A retro record made in December 2024 for June 2024.
    MusterAbrechnung(m_seed, m_muster, "01.06.2024",
                     {{"AufrollungAbrechnungNr", N(a2024)}, {"AufrollungMonat", "01.12.2024"}});
    ErstelleDatensatzobjekte();
    m_jahr.Jahr = 2024;
    const std::string vorher = Stand();

    // Yes to the first question and no to the last: the run must stop with the tables as they
    // were.
    m_host.AnswerMessageBox(IDYES);
    m_host.AnswerMessageBox(IDNO);
    DeleteAbrechnungenVorJahr();
    EXPECT_EQ(m_jahr.Angeboten, "2024-2025");
    // The retro record is counted under Aufrollungen and not as a second Abrechnung; the one
    // Lohnart is the line of a2024.
    EXPECT_EQ(LastMessage(), "Sind Sie sicher, dass Sie 1 Abrechnungen (mit 1 Lohnarten, 0 mBGM-Positionen, 0 "
                             "Kostenstellen, 0 Krankenscheinen, 0 Folgeabrechnungen von Urlaubsersatzleistungen und 1 "
                             "Aufrollungen) aus dem Jahr 2024 und davor löschen wollen?");
    EXPECT_EQ(Stand(), vorher);

    m_host.AnswerMessageBox(IDYES);
    m_host.AnswerMessageBox(IDYES);
    DeleteAbrechnungenVorJahr();
    EXPECT_EQ(LastMessage(), "Abrechnungen erfolgreich gelöscht ...");
    EXPECT_EQ(Rows("SELECT Monat FROM Abrechnung ORDER BY Monat"), "2025-02-01\n2026-03-01\n");
    EXPECT_EQ(Count("FROM AbrLohnart WHERE AbrechnungNr = " + N(a2024)), 0);
    EXPECT_EQ(Count("FROM AbrechnungEx WHERE AbrechnungNr NOT IN (SELECT AbrechnungNr FROM Abrechnung)"), 0);

    // Nothing of 2024 is left.
    m_host.ClearRecords();
    // One answer is enough here, as the run ends with the message before a second question.
    m_host.AnswerMessageBox(IDYES);
    DeleteAbrechnungenVorJahr();
    EXPECT_EQ(LastMessage(), "Es wurden keine Abrechnungen aus dem Jahr 2024 und davor gefunden!");
}

TEST_F(JahrLoeschenTest, NothingToDeleteIsSaidBeforeTheDialog)
{
    struct TFall {
        const char* pszName;
        const char* pszSql;
        const char* pszMeldung;
    };
    // January 2026 lies before the boundary of 1 March, yet its year is not closed, so the second
    // case still has nothing to delete.
    const TFall faelle[] = {
        {"no records",
         "DELETE FROM AbrLohnart; DELETE FROM AbrmBGMZeile; DELETE FROM AbrechnungEx; DELETE FROM Abrechnung",
         "Es sind keine Abrechnungen vorhanden, die gelöscht werden könnten!"},
        {"only the boundary's year", "UPDATE Abrechnung SET Monat = #01/01/2026#",
         "Es können nur Abrechnungen aus abgeschlossenen Jahren gelöscht werden, aber in den abgeschlossenen Jahren "
         "wurden keine Abrechnungen gefunden!"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        // The framework has already run SetUp once, so each case tears that down and starts on a
        // fresh fixture; the last one is left to the framework's own TearDown.
        TearDown();
        SetUp();
        ErstelleDatensatzobjekte();
        std::string sql = f.pszSql;
        // Runs and cuts off each statement that ends in "; ". Of the four DELETEs three run here,
        // and the last, without a separator, runs below.
        for (size_t pos; (pos = sql.find("; ")) != std::string::npos; sql.erase(0, pos + 2))
            ASSERT_TRUE(m_db.ExecuteSQL(sql.substr(0, pos)));
        ASSERT_TRUE(m_db.ExecuteSQL(sql));
        DeleteAbrechnungenVorJahr();
        EXPECT_EQ(Meldungen(), std::string(f.pszMeldung) + "\n");
        // Still empty, so the dialog was not reached; m_jahr outlives the repeated SetUp, which
        // makes this hold for the earlier cases too.
        EXPECT_EQ(m_jahr.Angeboten, "");
    }
}

}  // namespace
