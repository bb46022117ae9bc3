// A real database file for the record tests: every stored table of the
// registry with its "PK_" primary key and the named indexes of the schema
// extras, built once per test program and copied for each test. Columns are
// not Required here, so that rows need only the values a test looks at.
#pragma once

#include "db/DBDatabase.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "platform/ui/HeadlessHost.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

inline const char* const kDBDataPassword = "?!4";

// The record object renames the payroll table's "Sync:" fields and its flag
// fields record their shared column for the rest of the process; the
// registry's own tests in this program read the descriptors as transcribed,
// so the record tests put them back when they end.
void RestoreRegistryPatches();
// Installs the built-in registry and notes its descriptors as transcribed
// (on the first call).
void BeginRecordTest();
// Deletes every record a test left alive and undoes the registry patches.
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

    CHeadlessHost m_host;
    CTempFolder m_folder;
    CDBDatabase m_db;
};
