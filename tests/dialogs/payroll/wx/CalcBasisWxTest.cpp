// The calculation basis of a payroll record with each of its eight pages,
// and the non-wage labour costs, on the wx presenter: each shown, saved as
// a screenshot under build/screenshots, and checked for overlapping and
// clipped controls as the model and the toolkit placed them.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "dialogs/payroll/basis/AbrechnungGrundlagenDlg.h"
#include "dialogs/payroll/basis/AbrechnungLohnnebenkostenDlg.h"
#include "forms/DBPageDlg.h"
#include "platform/ui/DialogLayout.h"
#include "tests/dialogs/payroll/NumberText.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Prepares a database with a municipality, a plant, an employee and an employment, then opens two
// payroll dialogs on one unsaved record and inspects what the presenter draws. SetUp leaves the
// row keys in members, and the test copies them into the new record before a dialog opens.
// DoModalEx blocks, so the checks run inside a WM_FIRSTSHOWN handler, which must also end the
// dialog.
class CalcBasisOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        // A skip in the base class only marks the test, so this function has to return by itself.
        if (IsSkipped())
            return;
        // Copied into a string because the setenv below may invalidate the pointer from getenv; an
        // empty savedHome makes TearDown remove the variable.
        if (const char* saved = std::getenv("ZIRBO_HOME"))
            savedHome = saved;
        ::setenv("ZIRBO_HOME", home.Path().c_str(), 1);
        RegisterPayrollTemplates();
        app = std::make_unique<CQDLohnApp>();
        app->SetCurrentPeriod(CDateTime(2026, 3, 1));
        app->SetMonthCloseBoundary(CDateTime(2026, 3, 1));
        path = home.File("Firma.zirbo");
        CopyFullSchemaDatabase(path);
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        // Each insert returns the key that the next rows refer to, so the order is municipality,
        // plant, employee, employment.
        gemeinde = InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Wien"}, {"Bundesland", "8"}});
        betrieb = InsertRecord(db, DBID_BETRIEB, {{"Bezeichnung", "Werkstatt"}, {"GemeindeNr", S(gemeinde)}});
        const LONG dn = InsertRecord(db, DBID_DIENSTNEHMER,
                                     {{"Nr", "1"},
                                      {"Nachname", "Huber"},
                                      {"Vorname", "Anna"},
                                      {"BetriebNr", S(betrieb)},
                                      {"GemeindeArbeitsstaetteNr", S(gemeinde)}});
        einAustritt = InsertRecord(db, DBID_EINAUSTRITT, {{"DienstnehmerNr", S(dn)}, {"Eintritt", "01.03.2015"}});
    }
    void TearDown() override
    {
        // Closed while the application object and the folder holding the file still exist.
        db.Close();
        app.reset();
        if (savedHome.empty())
            ::unsetenv("ZIRBO_HOME");
        else
            ::setenv("ZIRBO_HOME", savedHome.c_str(), 1);
        CWxTest::TearDown();
    }
    void Check(CDBDlg& dlg, const std::string& shot)
    {
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(shot + ".png")));
        // An empty text means no findings; otherwise the failure prints them, and the remaining
        // checks still run.
        EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
        EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shot;
    }

    CTempFolder home;
    std::string savedHome;
    CDBDatabase db;
    std::string path;
    std::unique_ptr<CQDLohnApp> app;
    LONG gemeinde = 0;
    LONG betrieb = 0;
    LONG einAustritt = 0;
};

TEST_F(CalcBasisOnWx, EveryPageOfTheBasisAndTheCosts)
{
    CDBData record(DBID_ABRECHNUNG, &db);
    ASSERT_TRUE(record.Open() && record.AddNew() && record.FilterChildren());
    CTypePtr<CSDate>(&record, "Monat") = CDateTime(2026, 3, 1);
    CTypePtr<CKey>(&record, "EinAustrittNr") = einAustritt;
    CTypePtr<CKey>(&record, "BetriebNr") = betrieb;
    CTypePtr<CKey>(&record, "GemeindeArbeitsstaetteNr") = gemeinde;
    {
        CAbrechnungGrundlagenDlg dlg(&record, nullptr, 0, FALSE, FALSE);
        int pages = 0;
        dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
            // Counted while the dialog is up and compared after it closes; had the handler not
            // run, pages would still be 0 and the test would fail.
            pages = dlg.GetPageCount();
            for (int i = 0; i < pages; ++i) {
                dlg.ShowPage(i);
                // The page's dialog ID goes into the file name, so pages with different IDs do not
                // overwrite each other's screenshot.
                Check(dlg, "berechnungsgrundlagen-" + S(dlg.GetPage(i)->GetDlgID()));
            }
            dlg.EndDialog(IDCANCEL);
            return 0;
        });
        EXPECT_NE(dlg.DoModalEx(141), -1);
        EXPECT_EQ(pages, 8);
    }
    {
        CAbrechnungLohnnebenkostenDlg dlg(&record, nullptr);
        dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
            Check(dlg, "lohnnebenkosten");
            // Ends the dialog through its button, so the IDCANCEL expected below also shows that
            // the click arrived.
            Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
            return 0;
        });
        EXPECT_EQ(dlg.DoModalEx(149), IDCANCEL);
    }
    // The new row served both dialogs and is discarded only now.
    record.CancelUpdate();
}

}  // namespace
