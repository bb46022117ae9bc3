// The casual workers' list and month dialog on the wx presenter: shown,
// saved as screenshots under build/screenshots and checked for overlapping
// and clipped controls; the month with a selected range over its coloured
// days, the colours and the bold days as the toolkit's calendar drew them.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/MasterTemplates.h"
#include "dialogs/master/casual/CasualTemplates.h"
#include "dialogs/master/casual/FallweiseDlg.h"
#include "dialogs/master/casual/FallweiseStammDlg.h"
#include "platform/ui/DialogLayout.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Record values are handed over as text, so a key such as 7 goes into a seeded row as "7".
std::string N(LONG n)
{
    return std::to_string(n);
}

// The braces zero the remaining fields, so the time of day is 0. The day is taken unchecked;
// callers pass a day February has.
SYSTEMTIME Feb(int day)
{
    SYSTEMTIME st{};
    st.wYear = 2026;
    st.wMonth = 2;
    st.wDay = static_cast<WORD>(day);
    return st;
}

// Fixture with one worker whose February 2026 holds several employment runs and a cancelled
// registration. SetUp seeds the database in a temporary folder, and Check is called for each state
// of a dialog that is to be inspected.
class CasualOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        // A skip in the base class returns from its own SetUp only, so it has to be asked for here
        // before anything is built.
        if (IsSkipped())
            return;
        // Copied before setenv, which may invalidate the pointer getenv returned. A variable that
        // was not set leaves savedHome empty, and TearDown then removes it again.
        if (const char* saved = std::getenv("ZIRBO_HOME"))
            savedHome = saved;
        ::setenv("ZIRBO_HOME", home.Path().c_str(), 1);
        RegisterMasterTemplates();
        RegisterCasualTemplates();
        app = std::make_unique<CQDLohnApp>();
        // Period and close boundary both stand on 1 February 2026, the month the seeded runs and
        // the test's dates lie in.
        app->SetCurrentPeriod(CDateTime(2026, 2, 1));
        app->SetMonthCloseBoundary(CDateTime(2026, 2, 1));
        path = home.File("Firma.zirbo");
        CopyFullSchemaDatabase(path);
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        ASSERT_TRUE(db.ExecuteSQL("INSERT INTO MultiUser (DataCounter) VALUES (0)"));
        // The order of the inserts matters: the establishment needs the municipality's key, and
        // the employee needs both.
        const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE,
                                           {{"Bezeichnung", "Wien"},
                                            {"Bundesland", "8"},
                                            {"PLZ", "1010"},
                                            {"Ort", "Wien"},
                                            {"GemeindeKennziffer", "90101"},
                                            {"GemeindeNummer", "1"}});
        const LONG betrieb =
            InsertRecord(db, DBID_BETRIEB,
                         {{"Bezeichnung", "Zentrale"}, {"PLZ", "1010"}, {"Ort", "Wien"}, {"GemeindeNr", N(gemeinde)}});
        dn = InsertRecord(db, DBID_DIENSTNEHMER,
                          {{"Nr", "1"},
                           {"Nachname", "Huber"},
                           {"Vorname", "Anna"},
                           {"Geburtsdatum", "15.05.1985"},
                           {"Dienstverh", "32"},
                           {"Angestellter", "0"},
                           {"BetriebNr", N(betrieb)},
                           {"GemeindeArbeitsstaetteNr", N(gemeinde)}});
        // The first run starts in January and reaches 3 February, so a run crossing the month's
        // start is covered. The other two lie wholly inside the month.
        for (const auto& [von, bis] : std::vector<std::pair<const char*, const char*>>{
                 {"28.01.2026", "03.02.2026"}, {"05.02.2026", "06.02.2026"}, {"16.02.2026", "17.02.2026"}})
            InsertRecord(db, DBID_EINAUSTRITT,
                         {{"DienstnehmerNr", N(dn)}, {"Eintritt", von}, {"Austritt", bis}, {"Entgeltanspruch", bis}});
        InsertRecord(db, DBID_STORNOAVISOANABMELDUNG,
                     {{"DienstnehmerNr", N(dn)}, {"StornoVon", "10.02.2026"}, {"StornoBis", "11.02.2026"}});
    }
    void TearDown() override
    {
        // The database is closed and the application released before the base class ends its part,
        // the reverse of SetUp.
        db.Close();
        app.reset();
        if (savedHome.empty())
            ::unsetenv("ZIRBO_HOME");
        else
            ::setenv("ZIRBO_HOME", savedHome.c_str(), 1);
        CWxTest::TearDown();
    }
    // Uses EXPECT throughout, so a failed picture or layout does not stop the test and the dialog
    // still gets its closing click. Joined gives "" when there are no faults; otherwise the
    // failure prints their text.
    void Check(CWnd& dlg, const std::string& shot)
    {
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(shot + ".png")));
        EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
        EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shot;
    }

    CTempFolder home;
    std::string savedHome;
    CDBDatabase db;
    std::string path;
    std::unique_ptr<CQDLohnApp> app;
    LONG dn = 0;
};

TEST_F(CasualOnWx, TheListAndTheMonthWithASelectedRangeOverColouredDays)
{
    CDBData form(DBID_FALLWEISE_VERWALTUNG, &db);
    CDBData employees(DBID_DIENSTNEHMER, &db);
    CDBData runs(DBID_EINAUSTRITT, &db);
    CDBData cancellations(DBID_STORNOAVISOANABMELDUNG, &db);
    ASSERT_TRUE(employees.Open() && runs.Open() && cancellations.Open());
    CDBData* workers = FindDBData(DBID_VFALLWEISE);
    ASSERT_NE(workers, nullptr);
    // Set before Requery, so that the workers are read for February 2026.
    CTypePtr<CSDate>(workers, 0) = CDateTime(2026, 2, 1);
    CTypePtr<CByte>(workers, 1) = 2;
    CTypePtr<CBool>(workers, 2) = FALSE;
    CTypePtr<CBool>(workers, 3) = FALSE;
    ASSERT_TRUE(workers->Requery());
    {
        // The block ends the list dialog's life before the month dialog is built on the same
        // workers record.
        CFallweiseDlg dlg(&form, nullptr, nullptr);
        // Runs inside DoModalEx, so it must be registered before that call. Its click on OK is
        // what ends the modal loop.
        dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
            Check(dlg, "fallweise-liste");
            Wx().UserClick(*dlg.GetDlgItem(IDOK));
            return 0;
        });
        EXPECT_NE(dlg.DoModalEx(), -1);
    }
    // Fails here if the seeded worker did not make it into the list; the month dialog needs a
    // current worker.
    ASSERT_TRUE(workers->MoveFirst() && !workers->IsEOF());
    // The month's days are a lookup record hanging on the worker's field 4. It gets the month and
    // the employee before its own Requery.
    CDBData* month = workers->GetUnnamedField(4)->GetLookupRecord();
    CTypePtr<CSDate>(month, 0) = CDateTime(2026, 2, 1);
    CTypePtr<CKey>(month, 1) = dn;
    ASSERT_TRUE(month->Requery());
    ASSERT_TRUE(runs.SeekFilter("DienstnehmerNr", dn) && employees.SeekKey(dn));

    CFallweiseStammDlg dlg(workers, nullptr, nullptr);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Check(dlg, "fallweise-monat");
        // The second run selected by a click on its day, then a free range
        // chosen with Shift: the range stays framed over the coloured days.
        CWnd& cal = *dlg.GetDlgItem(IDC_FW_KALENDER);
        // 5 February begins the run of 5 to 6 February, which thereby becomes the selected one.
        EXPECT_TRUE(Wx().UserPickDay(cal, Feb(5)));
        Wx().Pump();
        auto look = [&](int day) { return Wx().WidgetDayLook(cal, Feb(day)); };
        // Day 2 lies in the run from January and day 16 in the third run, both unselected and so
        // of one colour. Day 5 has the selected run's colour and is bold, day 10 lies in the
        // cancellation of 10 to 11 February, and day 20 in none of them.
        EXPECT_EQ(look(2).background, RGB(214, 230, 247));
        EXPECT_EQ(look(5).background, RGB(215, 247, 222));
        EXPECT_TRUE(look(5).bold);
        EXPECT_FALSE(look(2).bold);
        EXPECT_EQ(look(10).background, RGB(247, 214, 216));
        EXPECT_EQ(look(16).background, RGB(214, 230, 247));
        EXPECT_EQ(look(20).background, CLR_NONE);
        Check(dlg, "fallweise-monat-lauf");
        auto& model = dynamic_cast<CFallweiseStammDlg&>(dlg).GetCalendar();
        // These clicks go to the calendar model directly, while the frame is read back from the
        // widget, so the check covers the way from model to toolkit.
        model.ClickDay(Feb(20));
        model.ClickDay(Feb(24), TRUE);
        Wx().Pump();
        // The range runs from 20 to 24: day 22 lies inside it, day 19 just before its start.
        EXPECT_TRUE(Wx().WidgetDayFramed(cal, Feb(22)));
        EXPECT_FALSE(Wx().WidgetDayFramed(cal, Feb(19)));
        Check(dlg, "fallweise-monat-auswahl");
        Wx().UserClick(*dlg.GetDlgItem(IDOK));
        return 0;
    });
    EXPECT_NE(dlg.DoModalEx(), -1);
}

}  // namespace
