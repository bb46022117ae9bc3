// Every template of the garnishment dialogs on the wx presenter: the
// employee list, an employee's garnishments, the garnishment record with
// its seven pages, the expense item and the overview of a payroll record's
// garnishments, each saved as a screenshot under build/screenshots and free
// of overlaps and clipping, as the model placed them and as the toolkit did.
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "dialogs/payroll/garnishment/PfaendungDatenStammDlg.h"
#include "dialogs/payroll/garnishment/PfaendungDlg.h"
#include "dialogs/payroll/garnishment/PfaendungStammDlg.h"
#include "dialogs/payroll/garnishment/PfaendungUebersichtDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/DialogLayout.h"
#include "forms/DBPageDlg.h"
#include "platform/ui/TabCtrl.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/ListFilters.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

namespace {

// Opens five dialogs in turn on a database with one employee and one garnishment, saving a
// screenshot and running two layout checks on each view. InspectAndClose serves the four dialogs
// with a single view, while InspectRecord walks the tabs of the paged one. Both do their work in a
// WM_FIRSTSHOWN handler, because DoModalEx returns only after the closing click made there. SetUp
// keeps the employee's key in dienstnehmer, which later positions the records.
class GarnishmentOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        // Skipping does not leave this function, so it returns before building a database nobody
        // will use.
        if (IsSkipped())
            return;
        RegisterPayrollTemplates();
        path = home.File("Firma.zirbo");
        CopyNewEmployerDatabase(path);
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE,
                                           {{"Bezeichnung", "Wien"},
                                            {"Bundesland", "8"},
                                            {"PLZ", "1010"},
                                            {"Ort", "Wien"},
                                            {"GemeindeKennziffer", "90101"},
                                            {"GemeindeNummer", "1"}});
        const LONG betrieb = InsertRecord(
            db, DBID_BETRIEB,
            {{"Bezeichnung", "Zentrale"}, {"PLZ", "1010"}, {"Ort", "Wien"}, {"GemeindeNr", std::to_string(gemeinde)}});
        dienstnehmer = InsertRecord(db, DBID_DIENSTNEHMER,
                                    {{"Nr", "1"},
                                     {"Nachname", "Huber"},
                                     {"Vorname", "Anna"},
                                     {"BetriebNr", std::to_string(betrieb)},
                                     {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}});
        // The same table in which InspectRecord later adds its new row. Values are given as text
        // in German notation, with a decimal comma and day.month.year.
        InsertRecord(db, 275,
                     {{"DienstnehmerNr", std::to_string(dienstnehmer)},
                      {"Datum", "01.12.2025"},
                      {"Rang", "1"},
                      {"AZGericht", "12 E 345/25"},
                      {"Betrag", "1500,00"},
                      {"GlaeubigerName", "Inkasso GmbH"},
                      {"GlaeubigerSEPAAktiv", "1"},
                      {"VertreterSEPAAktiv", "1"},
                      {"KostenersatzSEPAAktiv", "1"}});
    }
    void TearDown() override
    {
        // The file is closed before the base class cleans up and before the folder member is
        // destroyed.
        db.Close();
        CWxTest::TearDown();
    }
    void Inspect(CWnd& dlg, const std::string& shot)
    {
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(shot + ".png")));
        // Both checks return their findings as text, so an empty string passes and anything else
        // appears in the failure message with the shot's name.
        EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
        EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shot;
    }
    void InspectAndClose(CDBDlg& dlg, const std::string& shot, UINT close)
    {
        // Registered before DoModalEx, which blocks. The dialog is captured by reference, which
        // holds because the handler runs while this function waits below.
        dlg.HandleMessage(WM_FIRSTSHOWN, [&, shot, close](WPARAM, LPARAM) -> LRESULT {
            Inspect(dlg, shot);
            // The control must exist in the template, since the pointer is dereferenced unchecked;
            // callers pass IDOK or IDCANCEL accordingly.
            Wx().UserClick(*dlg.GetDlgItem(static_cast<int>(close)));
            return 0;
        });
        dlg.DoModalEx();
    }

    void InspectRecord();

    CTempFolder home;
    CDBDatabase db;
    std::string path;
    LONG dienstnehmer = 0;
};

TEST_F(GarnishmentOnWx, EveryTemplate)
{
    {
        CDBData form(272, &db);
        // The seeded garnishment is dated 01.12.2025, one month before this date.
        ASSERT_TRUE(SetGarnishmentListFilters(form, CDateTime(2026, 1, 1)));
        CPfaendungDlg dlg(&form, nullptr);
        InspectAndClose(dlg, "pfaendung-dienstnehmer", IDOK);
    }
    {
        CDBData employee(273, &db);
        // The employee is positioned first, so that the child tables are filtered for that row.
        ASSERT_TRUE(employee.Open() && employee.SeekKey(dienstnehmer) && employee.FilterChildren());
        CPfaendungStammDlg dlg(&employee, nullptr);
        InspectAndClose(dlg, "pfaendung-liste", IDCANCEL);
    }
    {
        CDBData form(293, &db);
        // One row of seven fields, separated by tabs and ended by a line feed. The amounts fit
        // together: 1.500,00 less 230,00 leaves 1.270,00.
        const std::string text = "1\t01.12.2025\t12 E 345/25\t1.500,00\t230,00\t1.270,00\tStandard\n";
        CPfaendungUebersichtDlg dlg(&form, nullptr, text);
        InspectAndClose(dlg, "pfaendung-uebersicht", IDOK);
    }
    {
        CDBData spesen(289, &db);
        ASSERT_TRUE(spesen.Open() && spesen.AddNew());
        // The expense item has no dialog class of its own here; the base class shows it from the
        // record alone.
        CDBDlg dlg(&spesen, nullptr, FALSE, FALSE, FALSE);
        InspectAndClose(dlg, "pfaendung-spesen", IDCANCEL);
        // Closing with IDCANCEL leaves the added row to this function, which discards it.
        spesen.CancelUpdate();
    }
    // Stands last because a failed ASSERT in there leaves only that function, not this test.
    InspectRecord();
}

// The record dialog of a new garnishment, every page in turn.
void GarnishmentOnWx::InspectRecord()
{
    CDBData employee(DBID_DIENSTNEHMER, &db);
    ASSERT_TRUE(employee.Open() && employee.SeekKey(dienstnehmer));
    CDBData pfaendung(275, &db);
    ASSERT_TRUE(pfaendung.Open() && pfaendung.AddNew() && pfaendung.FilterChildren());
    // Set after AddNew, so the key lands in the new row and ties it to the seeded employee.
    CTypePtr<CKey>(&pfaendung, "DienstnehmerNr") = dienstnehmer;
    // The dependants on offer are the employee's, as the employee list
    // positions them before it opens the record.
    CDBData* angehoerige = FindDBData(DBID_ANGEHOERIGER);
    // The pointer is tested first, as the lookup may find no such table; each further step needs
    // the one before it.
    ASSERT_TRUE(angehoerige && angehoerige->Open() && angehoerige->SeekFilter("DienstnehmerNr", dienstnehmer));
    CPfaendungDatenStammDlg dlg(&pfaendung, nullptr);
    // In page order: the index picks both the tab and the file name, so a new or moved page needs
    // the same change here.
    const std::vector<std::string> shots = {"pfaendung-daten", "pfaendung-glaeubiger",   "pfaendung-dse1",
                                            "pfaendung-dse2",  "pfaendung-spesen-seite", "pfaendung-abrechnung",
                                            "pfaendung-fibu"};
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        auto& tab = *dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_DB_TAB));
        // A different count is reported but does not stop the test; the loop is bounded by both
        // numbers and so reads past neither the names nor the pages.
        EXPECT_EQ(dlg.GetPageCount(), static_cast<int>(shots.size()));
        for (size_t i = 0; i < shots.size() && static_cast<int>(i) < dlg.GetPageCount(); ++i) {
            // Switches through the tab control as a user would, instead of calling ShowPage, so
            // the tab's own handling is exercised too.
            Wx().UserSelect(tab, static_cast<int>(i));
            // Lets the toolkit work off pending events before the page is examined.
            Wx().Pump();
            // Without this, a tab that failed to switch could leave the previous page's picture
            // under the new name.
            EXPECT_TRUE(Wx().WidgetShown(*dlg.GetPage(static_cast<int>(i)))) << shots[i];
            Inspect(dlg, shots[i]);
        }
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
    pfaendung.CancelUpdate();
}

}  // namespace
