// A test of the application's work on a database: a copy of the full-schema
// fixture opened as the fake document's database, and the application
// started headless over it. The records left on the copy are freed before it
// closes, so no later test finds one of them (a child table's record taken
// on its own keeps its parent's records alive after its release).
#pragma once

#include "db/DBDatabase.h"
#include "tests/support/AppDriver.h"
#include "tests/support/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <string>

class CAppDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Sql(const std::string& sql);

    CHeadlessDriver ui;
    CAppDriver app{ui};
    CDBDatabase db;
    std::string path;
};
