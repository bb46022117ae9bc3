// The fixture of the report tests on a database: the application object on
// the headless model over a copy of the full-schema database.
#pragma once

#include "db/DBDatabase.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

class ReportDbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Sql(const std::string& sql);
    // The first column of the first row of a query, -1 for none.
    long long Scalar(const std::string& sql);

    CHeadlessDriver ui;
    CAppDriver app{ui};
    CDBDatabase db;
    std::string path;
};

// The names of the fields a layout prints in its page header and sections:
// a field item names its field before the first "\r", a constant text its
// fields after it; a group sum counts as its field.
std::set<std::string> PrintedFieldNames(WORD layoutId);
