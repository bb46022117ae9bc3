// The fixture of the payroll and administration dialog tests: the
// application object on the headless model over a copy of the full-schema
// database, with the templates of the payroll dialogs. A test builds the
// records its dialogs work on, drives the dialogs like a user and reads the
// file back.
#pragma once

#include "db/DBDatabase.h"
#include "platform/ui/Dialog.h"
#include "tests/support/AppDriver.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CDBData;
class CListCtrl;

class PayrollDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Sql(const std::string& sql);
    // The first column of the first row, -1 without a row.
    long long Scalar(const std::string& sql);
    // Every row of every table of the file: a comparison of contents.
    std::string Content();

    // The messages shown so far, their texts only.
    std::vector<std::string> MessageTexts() const;
    static CListCtrl& List(CWnd& dlg, UINT id);
    // The rows of a list view, their cells tab-separated.
    static std::vector<std::string> ListRows(CWnd& dlg, UINT id);
    // The rows of a list view in the selected state.
    static std::vector<int> SelectedRows(CWnd& dlg, UINT id);
    static std::vector<std::string> ComboTexts(CWnd& dlg, UINT id);

    // The form record of a list dialog under test, made before the rows it
    // lists (so that the records written share its records); released with
    // the test, together with the shared records it kept alive.
    CDBData* form = nullptr;
    CHeadlessDriver ui;
    CAppDriver app{ui};
    CDBDatabase db;
    std::string path;
};
