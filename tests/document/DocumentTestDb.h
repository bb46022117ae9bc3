// A test on a copy of one of the database fixtures, with the headless host
// recording every message, and what the document tests read from it.
#pragma once

#include "db/DBDatabase.h"
#include "document/DefaultLohnart.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DocumentDbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a file of the fixture password (shared).
    void Open(const std::string& path);
    void Exec(const std::string& sql);
    long Count(const std::string& fromWhere);
    std::string Messages() const;

    CScriptedHost m_host;
    CTempFolder m_folder;
    CDBDatabase m_db;
};

// One "Lohnart" row or default wage type as text: every column the default
// wage types fill, "Grundlohnart" as the number of the base wage type, and
// "Schreibschutz" and "Steuer" as a new default row has them.
std::string DefaultWageTypeText(const DEFAULTLOHNART& record);
// The rows of "Lohnart" in key order, in the same form.
std::vector<std::string> LohnartRowTexts(CDBDatabase& db);
