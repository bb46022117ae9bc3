// Every template of the payroll tool dialogs on the wx presenter: each
// dialog is shown, saved as a screenshot under build/screenshots, and must
// pass the layout checks of the window model and of the toolkit (no
// overlaps, nothing clipped).
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "dialogs/payroll/administration/BVKorrekturDlg.h"
#include "dialogs/payroll/administration/SchwerarbeitStammDlg.h"
#include "dialogs/payroll/administration/MBGMUmstellungDlg.h"
#include "dialogs/payroll/administration/SEPAUmstellungDlg.h"
#include "dialogs/payroll/administration/VerwaltungDlg.h"
#include "forms/NrSelection.h"
#include "forms/SVGruppenMappingData.h"
#include "dialogs/payroll/administration/VerwaltungStammDlg.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "forms/WndDBExt.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/DialogPages.h"
#include "tests/support/RecordSeed.h"
#include "dialogs/payroll/record/ZeitraumStammDlg.h"
#include "dialogs/payroll/tools/CheckErrorDlg.h"
#include "dialogs/payroll/tools/DBAbfrageDlg.h"
#include "dialogs/payroll/tools/JahrLoeschenDlg.h"
#include "dialogs/payroll/tools/SchnellDruckDlg.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/ListCtrl.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

namespace {

// Each test works on its own copy of the full schema database, opened in SetUp and closed in
// TearDown. A test inserts the rows its dialog needs, binds a CDBData to them and hands the dialog
// to Inspect, which runs it modally until a simulated click closes it. The records are declared
// before the dialogs that point to them, so they are destroyed after them.
class PayrollDialogsOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be tested here
        // too before the fixture builds anything.
        if (IsSkipped())
            return;
        RegisterPayrollTemplates();
        path = home.File("Firma.zirbo");
        CopyFullSchemaDatabase(path);
        // A failed assertion here keeps the test body from running, so the tests may rely on an
        // open database.
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped or failed SetUp, so Close can be reached with a
        // database that was not opened.
        db.Close();
        CWxTest::TearDown();
    }

    // Shows the dialog, checks its look and closes it with the button.
    void Inspect(CDBDlg& dlg, const std::string& shot, UINT close)
    {
        // The handler must be registered before DoModalEx, which blocks until the dialog ends. The
        // name and the button id are captured by value, the dialog by reference; it outlives the
        // handler's one run inside DoModalEx.
        dlg.HandleMessage(WM_FIRSTSHOWN, [&, shot, close](WPARAM, LPARAM) -> LRESULT {
            // These checks are EXPECTs, so a failed one still lets the handler go on to the click
            // that ends the modal loop.
            EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(shot + ".png")));
            EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
            EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shot;
            // The id must belong to a control of this dialog, because the pointer is dereferenced
            // unchecked.
            Wx().UserClick(*dlg.GetDlgItem(static_cast<int>(close)));
            return 0;
        });
        dlg.DoModalEx();
    }

    // Employee 1, Anna Huber, of the establishment "Zentrale" in Vienna.
    LONG Huber(const TRecordValues& more)
    {
        // Parents go in first: the key of the municipality is needed by the establishment, and
        // both keys by the employee.
        const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Wien"}, {"Bundesland", "8"}});
        const LONG betrieb =
            InsertRecord(db, DBID_BETRIEB, {{"Bezeichnung", "Zentrale"}, {"GemeindeNr", std::to_string(gemeinde)}});
        TRecordValues values = {{"Nr", "1"},
                                {"Nachname", "Huber"},
                                {"Vorname", "Anna"},
                                {"BetriebNr", std::to_string(betrieb)},
                                {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}};
        // The extra columns are appended after the fixed ones, so they should not name a column
        // already listed above. An empty list leaves the employee with the fixed columns alone.
        values.insert(values.end(), more.begin(), more.end());
        return InsertRecord(db, DBID_DIENSTNEHMER, values);
    }

    // Declared before the database, so the folder object is destroyed after it.
    CTempFolder home;
    CDBDatabase db;
    std::string path;
};

// Each dialog sits in its own block, so it and its record are gone before the next pair is built.
// The last argument of Inspect names the button that this dialog closes with, which is IDOK for
// the error dialog and IDCANCEL for the other three.
TEST_F(PayrollDialogsOnWx, TheToolDialogs)
{
    {
        CDBData record(264, &db);
        CJahrLoeschenDlg dlg(&record, nullptr, 2015, 2024);
        Inspect(dlg, "abrechnungen-loeschen", IDCANCEL);
    }
    {
        CDBData record(400, &db);
        CSchnellDruckDlg dlg(&record, nullptr);
        Inspect(dlg, "schnelldruck", IDCANCEL);
    }
    {
        CDBData record(167, &db);
        CCheckErrorDlg dlg(&record, nullptr);
        Inspect(dlg, "fehlerbehebung", IDOK);
    }
    {
        CDBData record(411, &db);
        CDBAbfrageDlg dlg(&record, nullptr);
        Inspect(dlg, "datenbank-abfrage", IDCANCEL);
    }
}

TEST_F(PayrollDialogsOnWx, ThePeriodDialogs)
{
    // The three tables share one dialog class; the table number of the record is what differs
    // between the runs.
    const std::pair<WORD, const char*> periods[] = {{248, "urlaub"}, {223, "krankenstand"}, {243, "ruhezeit"}};
    for (const auto& [table, shot] : periods) {
        CDBData record(table, &db);
        // AddNew is tried only if Open succeeded. The dialog then works on a new record that has
        // not been stored.
        ASSERT_TRUE(record.Open() && record.AddNew());
        CZeitraumStammDlg dlg(&record, nullptr);
        Inspect(dlg, shot, IDCANCEL);
        // Drops the pending new record, so no row is left behind for the next run of the loop.
        record.CancelUpdate();
    }
    CDBData record(297, &db);
    ASSERT_TRUE(record.Open() && record.AddNew());
    CSchwerarbeitStammDlg dlg(&record, nullptr);
    Inspect(dlg, "schwerarbeitszeit", IDCANCEL);
    record.CancelUpdate();
}

// The employee administration: its list and the record dialog with each
// of its three pages.
TEST_F(PayrollDialogsOnWx, TheEmployeeAdministration)
{
    // The rows are chained by key: municipality, establishment, employee, and then the entry date
    // and the vacation that refer to the employee. Each insert needs the key returned by an
    // earlier one.
    const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Wien"}, {"Bundesland", "8"}});
    const LONG betrieb =
        InsertRecord(db, DBID_BETRIEB, {{"Bezeichnung", "Zentrale"}, {"GemeindeNr", std::to_string(gemeinde)}});
    const LONG dn = InsertRecord(db, DBID_DIENSTNEHMER,
                                 {{"Nr", "1"},
                                  {"Nachname", "Huber"},
                                  {"Vorname", "Anna"},
                                  {"BetriebNr", std::to_string(betrieb)},
                                  {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}});
    InsertRecord(db, DBID_EINAUSTRITT, {{"DienstnehmerNr", std::to_string(dn)}, {"Eintritt", "01.01.2020"}});
    // The administration record first: the vacation written below shares
    // its records, as the records of an open document are shared.
    CDBData record(219, &db);
    // The dates run from Monday, 6 May 2024 to Friday, 10 May 2024, which gives the five working
    // days entered. The list at the end of the test is queried for May 2024, the same month.
    InsertRecord(db, 248,
                 {{"DienstnehmerNr", std::to_string(dn)},
                  {"Von", "06.05.2024"},
                  {"Bis", "10.05.2024"},
                  {"Arbeitstage", "5,00"},
                  {"Bemerkung", "Sommerurlaub"}});
    ASSERT_TRUE(db.ExecuteSQL("INSERT INTO MultiUser (DataCounter) VALUES (0)"));
    // The order matters: the record must be open before it can be positioned on the employee, and
    // Edit then applies to the row found. The chain stops at the first step that fails.
    ASSERT_TRUE(record.Open() && record.SeekKey(dn) && record.FilterChildren() && record.Edit());
    CVerwaltungStammDlg dlg(&record, nullptr);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        // The first page last, once the toolkit has drawn the dialog.
        const std::pair<WORD, const char*> pages[] = {
            {180, "verwaltung-krankenstand"}, {298, "verwaltung-schwerarbeit"}, {179, "verwaltung-urlaub"}};
        for (const auto& [page, shot] : pages) {
            // The list is looked up on the page returned here and not on the outer dialog.
            CDialog& shown = ShowPage(dlg, page);
            // Lets the toolkit work off its pending events, so the picture and the checks see the
            // new page.
            Wx().Pump();
            // The layout checks look at the placement of controls; the column count shows
            // separately that the page's list has been set up.
            EXPECT_GT(dynamic_cast<CListCtrl*>(shown.GetDlgItem(IDC_DB_LIST))->GetColumnCount(), 0) << shot;
            EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(std::string(shot) + ".png")));
            EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
            EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shot;
        }
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    dlg.DoModalEx();
    // Ends the edit begun above before the list dialog is opened on the same database.
    record.CancelUpdate();
    {
        CDBData form(218, &db);
        CDBData* query = form.GetFirstFieldRelation();
        // The query parameters are addressed by position and must be set before Requery, which
        // runs the query with them.
        CTypePtr<CSDate>(query, 0) = CDateTime(2024, 5, 1);
        CTypePtr<CByte>(query, 1) = 2;
        CTypePtr<CKey>(query, 2) = 255;
        ASSERT_TRUE(query->Requery());
        CVerwaltungDlg list(&form, nullptr);
        Inspect(list, "dienstnehmer-verwaltung", IDOK);
    }
}

TEST_F(PayrollDialogsOnWx, TheMBGMConversion)
{
    ASSERT_TRUE(db.ExecuteSQL("INSERT INTO MultiUser (DataCounter) VALUES (0)"));
    CDBData form(332, &db);
    Huber({{"SVGruppe", "1"}});
    // The form was created before the employee was inserted, so the query is run again to pick up
    // the new row.
    ASSERT_TRUE(form.GetFirstFieldRelation()->Requery());
    // The dialog receives the addresses of these three objects. They are declared before it and so
    // outlive it.
    MBGMUmstellungCache cache;
    CSVGruppenMappingData mapping;
    CNrSelection selection;
    CMBGMUmstellungDlg dlg(&form, &selection, nullptr, &cache, &mapping);
    Inspect(dlg, "mbgm-umstellung", IDCANCEL);
}

TEST_F(PayrollDialogsOnWx, TheSEPAConversion)
{
    ASSERT_TRUE(db.ExecuteSQL("INSERT INTO MultiUser (DataCounter) VALUES (0)"));
    CDBData form(323, &db);
    const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Wien"}, {"Bundesland", "8"}});
    // The statement has no WHERE and sets the same bank details in each row present, so it has to
    // follow the insert. The same goes for the employee's details below.
    ASSERT_TRUE(db.ExecuteSQL("UPDATE Gemeinde SET BLZ = '20111', KontoNr = '82345678901'"));
    const LONG betrieb =
        InsertRecord(db, DBID_BETRIEB, {{"Bezeichnung", "Zentrale"}, {"GemeindeNr", std::to_string(gemeinde)}});
    InsertRecord(db, DBID_DIENSTNEHMER,
                 {{"Nr", "1"},
                  {"Nachname", "Huber"},
                  {"Vorname", "Anna"},
                  {"Geburtsdatum", "01.02.1980"},
                  {"BetriebNr", std::to_string(betrieb)},
                  {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}});
    ASSERT_TRUE(db.ExecuteSQL("UPDATE Dienstnehmer SET BLZ = '12000', KontoNr = '1234567'"));
    // Run after both updates, so the rows read carry the bank details.
    ASSERT_TRUE(form.GetFirstFieldRelation()->Requery());
    CSEPAUmstellung umstellung;
    CNrSelection selection;
    CSEPAUmstellungDlg dlg(&form, &selection, nullptr, &umstellung);
    Inspect(dlg, "sepa-umstellung", IDCANCEL);
}

// The choice of the bank opens modally from the export; shown here on the
// options' record as the export edits it.
TEST_F(PayrollDialogsOnWx, TheBankOfTheSEPAConversion)
{
    InsertRecord(db, DBID_BANKKONTO, {{"Bezeichnung", "Raiffeisen Tirol"}, {"BLZ", "36000"}, {"KontoNr", "1234567"}});
    InsertRecord(db, DBID_BANKKONTO, {{"Bezeichnung", "Erste Bank"}, {"BLZ", "20111"}, {"KontoNr", "82345678901"}});
    CDBData option(324, &db);
    ASSERT_TRUE(option.Open() && option.MoveFirst());
    // An empty options table gets a new record, otherwise the first one is edited. Either way a
    // change is pending while the dialog is shown, and CancelUpdate discards it.
    ASSERT_TRUE(option.IsEOF() ? option.AddNew() : option.Edit());
    // The plain base class is enough here, as the dialog runs without a class of its own.
    CDBDlg dlg(&option, nullptr, FALSE, FALSE, FALSE);
    Inspect(dlg, "sepa-umstellung-bank", IDCANCEL);
    option.CancelUpdate();
}

TEST_F(PayrollDialogsOnWx, TheBVCorrection)
{
    ASSERT_TRUE(db.ExecuteSQL("INSERT INTO MultiUser (DataCounter) VALUES (0)"));
    CDBData form(330, &db);
    const LONG dn = Huber({});
    // Gives two consecutive months under one entry date: the first pass writes record 100 for July
    // 2025, the second 101 for August 2025.
    for (int i = 0; i < 2; ++i)
        InsertRecord(db, DBID_BVKORREKTUR,
                     {{"AbrechnungNr", std::to_string(100 + i)},
                      {"DienstnehmerNr", std::to_string(dn)},
                      {"Eintritt", "01.07.2025"},
                      {"Monat", i == 0 ? "01.07.2025" : "01.08.2025"},
                      {"SVTage", "30"},
                      {"MVTage", "0"},
                      {"MVPflichtig", "N"}});
    ASSERT_TRUE(form.GetFirstFieldRelation()->Requery());
    CAbrechnungBVOGHUmstellungDlg dlg(&form, nullptr);
    // Set between construction and the modal run, so the dialog already finds the mode when it
    // opens.
    dlg.m_bAenderungsmodus = TRUE;
    Inspect(dlg, "bv-korrektur", IDOK);
}

}  // namespace
