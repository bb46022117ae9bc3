// The fixture of the payroll tests on a real database file: a copy of the
// full-schema database with the payroll table's partner set as the document
// sets it, the headless host answering message boxes, and the record objects
// a calculation works on, created in the document's order and positioned on
// a record.
#pragma once

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "tests/support/ScriptedHost.h"
#include "tests/payroll/PayrollSeed.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class PayrollDbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Deletes every live record object (the seed's included).
    static void LoescheDatensatzobjekte();
    // The record objects of a calculation: the payroll record and, through
    // it, its lines, employment, employee, dependants and the rest; then the
    // second payroll record, the second mBGM rows object and the mBGM change
    // log. Call after seeding.
    void ErstelleDatensatzobjekte();
    // Positions the objects on a record (which is put in edit mode), its
    // employment, employee, lines, cost-centre shares and dependants, and
    // the second payroll record on the employment's records.
    void Positioniere(LONG abrechnungNr);
    // Creates the objects on first use, positions them on the record and
    // lets the test change it before the step under test.
    void Bearbeite(LONG abrechnungNr, const std::function<void()>& vorher = {});

    std::string LastMessage() const { return m_host.Messages().empty() ? "" : m_host.Messages().back().text; }
    long Count(const std::string& fromWhere);
    // The rows of a query, each its columns joined by blanks (NULL as "-"),
    // one row per line.
    std::string Rows(const std::string& sql);

    // Options and company values as the application caches them: the rows
    // of Optionen and Firma with the given values, loaded into the
    // application object.
    void Optionen(const TWerte& werte);
    void Firma(const TWerte& werte);

    CScriptedHost m_host;
    CTempFolder m_folder;
    CDBDatabase m_db;
    CPayrollSeed m_seed{m_db};
    // The application object with the payroll period March 2026.
    std::unique_ptr<CQDLohnApp> m_pApp;
    CDBData* m_pAbr = nullptr;
};
