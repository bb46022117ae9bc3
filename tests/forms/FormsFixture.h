// The fixture of the form-framework tests: the application object on the
// headless model over a copy of the full-schema database, with the live
// "MultiUser" record the document keeps open, and the templates of the
// page-setup dialog (a record with two tab pages, kept in the registry).
#pragma once

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "forms/DBDlg.h"
#include "tests/forms/FormIds.h"
#include "tests/forms/PageSetupTemplates.h"
#include "tests/support/AppDriver.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <string>

// The selection list of the bookkeeping accounts, with its search edit
// (registered by the fixture).
enum : UINT { IDD_AUSWAHL = 9501 };

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Sql(const std::string& sql);
    // The first column of the first row of a query.
    long long Scalar(const std::string& sql);
    long long DataCounter() { return Scalar("SELECT DataCounter FROM MultiUser"); }
    long long FibuCount() { return Scalar("SELECT COUNT(*) FROM FIBUKonto"); }
    // Inserts an account, returns its key.
    LONG AddFibuKonto(const std::string& nr, const std::string& bezeichnung);
    std::string LastMessage() { return ui.LastMessage(); }

    CHeadlessDriver ui;
    CAppDriver app{ui};
    CDBDatabase db;
    std::string path;
    CDBData* multiUser = nullptr;
};
