// The fixture of the employee dialog tests: the application object on the
// headless model over a copy of the full-schema database with the record
// objects the document keeps while a database is open (among them the
// employee list's form record 169 and the live Dienstnehmer record), logged
// in as a user with all rights, in the payroll month of March 2024 on
// 15 March 2024, with one establishment in one municipality and the
// templates of the employee dialogs.
#pragma once

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "tests/support/AppDriver.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDialog;

class EmployeeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Sql(const std::string& sql);
    // The first column of the first row of a query (-1 without a row).
    long long Scalar(const std::string& sql);
    std::string Text(const std::string& sql);
    // Today by the host's clock, and the payroll month.
    void SetToday(const CDateTime& date);
    void SetPeriod(const CDateTime& month);
    // A user with the rights ("Rechte" 0: all, 1 restricted) logs in.
    void LogIn(int rechte);
    // An employee with the columns given (every other required column
    // neutral, the establishment of the fixture); its key.
    LONG AddEmployee(const TRecordValues& values);
    LONG AddPeriod(LONG employee, const std::string& eintritt, const std::string& austritt);

    // The employee list over the query with the parameters of the main
    // view (no filter); the action acts on the open list, then it closes.
    void RunList(const std::function<void(CDialog&)>& action);
    // The record dialog on the stored employee in edit mode (as the list's
    // Edit opens it; the employee written after OK), or on a new row of it;
    // its result.
    INT_PTR RunRecord(LONG employee, const std::function<void(CDialog&)>& action, BOOL bConversion = FALSE);
    INT_PTR RunNewRecord(const std::function<void(CDialog&)>& action);
    // The page of the record dialog, by page id, shown as the user clicks
    // its tab.
    static CDialog& Page(CDialog& record, WORD nPageId);

    CHeadlessDriver ui;
    CAppDriver app{ui};
    CDBDatabase db;
    std::string path;
    std::vector<CDBData*> documentRecords;
    LONG gemeinde = 0;
    LONG betrieb = 0;
    std::unique_ptr<CDBData> employee;
};
