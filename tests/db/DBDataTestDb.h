// A real database file for the record tests: every stored table of the
// registry with its "PK_" primary key and the named indexes of the schema
// extras, built once per test program and copied for each test. Columns are
// not Required here, so that rows need only the values a test looks at.
#pragma once

#include "db/DBDatabase.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

inline const char* const kDBDataPassword = "?!4";

// Installs the built-in registry.
void BeginRecordTest();
// Deletes every record a test left alive.
void EndRecordTest();

// Creates the tables and indexes in an open, empty database.
void BuildRecordTestSchema(CDBDatabase& db);

class DBDataDbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement that must succeed.
    void Exec(const std::string& sql);
    // count(*) of a statement's rows.
    long Count(const std::string& fromWhere);
    std::string LastMessage() const { return m_host.Messages().empty() ? "" : m_host.Messages().back().text; }

    CScriptedHost m_host;
    CTempFolder m_folder;
    CDBDatabase m_db;
};
