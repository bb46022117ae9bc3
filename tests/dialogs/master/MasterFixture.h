// The fixture of the master-data dialog tests: the application object on the
// headless model over a copy of the full-schema database, with the live
// "MultiUser" record the document keeps open and the templates of the
// master-data dialogs. A test builds the form records and live records its
// dialogs work on, seeds rows through the record objects, drives the dialogs
// like a user and reads the file back.
#pragma once

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "forms/WndDBExt.h"
#include "platform/ui/Dialog.h"
#include "tests/support/AppDriver.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CListCtrl;

// Where the focus stands: the page (0: the dialog itself) and the control.
struct FocusAt {
    UINT page;
    UINT control;
    bool operator==(const FocusAt&) const = default;
};
void PrintTo(const FocusAt& at, std::ostream* out);

// Reading a file back. The first column of the first row, -1 without a row.
long long ScalarOf(CDaoDatabase& db, const std::string& sql);
// Every row, its columns tab-separated, one line each.
std::string RowsOf(CDaoDatabase& db, const std::string& sql);
// Every row of every table of the file: a comparison of contents.
std::string ContentOf(CDaoDatabase& db);

class MasterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Sql(const std::string& sql);
    long long Scalar(const std::string& sql) { return ScalarOf(db, sql); }
    std::string Rows(const std::string& sql) { return RowsOf(db, sql); }
    std::string Content() { return ContentOf(db); }
    LONG Insert(WORD tableId, const TRecordValues& values) { return InsertRecord(db, tableId, values); }

    // A municipality (Bundesland code), an establishment in it, an employee
    // of that establishment.
    LONG SeedGemeinde(const std::string& name, LONG bundesland);
    LONG SeedBetrieb(LONG gemeindeNr, const TRecordValues& values = {});
    LONG SeedDienstnehmer(LONG betriebNr, LONG gemeindeNr, const TRecordValues& values = {});

    // A form record of a list dialog, prepared as its menu command prepares
    // it: the list query's parameter 0 (show retired rows) FALSE, requeried.
    std::unique_ptr<CDBData> ListForm(WORD formId);

    // The messages shown so far, their texts only.
    std::vector<std::string> MessageTexts() const;
    static FocusAt Focus();
    static CListCtrl& List(CWnd& dlg, UINT id = IDC_DB_LIST);
    static std::vector<std::string> ListRows(CWnd& dlg, UINT id = IDC_DB_LIST);
    // Clicks the tab of the page, as the user does before working on it; the
    // page.
    CWnd& OpenPage(CWnd& dlg, UINT page);
    // Selects the first entry of a combo box whose text begins with the text.
    void SelectStarting(CWnd& dlg, UINT id, const std::string& text);
    // The entries of a combo box.
    static std::vector<std::string> ComboTexts(CWnd& dlg, UINT id);
    // A control of a page of the dialog's tab control.
    static CWnd& PageItem(CWnd& dlg, UINT page, UINT id);
    static bool Enabled(CWnd& dlg, UINT page, UINT id);
    static bool Checked(CWnd& dlg, UINT page, UINT id);
    static std::string Text(CWnd& dlg, UINT page, UINT id);

    CHeadlessDriver ui;
    CAppDriver app{ui};
    CDBDatabase db;
    std::string path;
    CDBData* multiUser = nullptr;
};
