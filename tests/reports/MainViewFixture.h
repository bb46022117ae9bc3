// The program started headless with its real document and main view on a
// copy of the new-employer database, opened at start-up and logged in as its
// administrator. The payroll month is March 2026, the first month not
// closed. Dialogs that the program does not have yet are recorded instead:
// a recorder registered for a dialog id keeps each call (the record, the
// request's arguments and the parameters of the list query the command
// prepared) and answers as the test says.
#pragma once

#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "reports/MainView.h"
#include "tests/support/AppDriver.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class MainViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the program with the arguments of its command line.
    void StartProgram(const std::vector<std::string>& arguments);
    // Ends the running program (its exit code 0) and starts it again.
    void RestartProgram(const std::vector<std::string>& arguments);

    CMainView& View() { return *static_cast<CMainView*>(m_pTemplate->GetView()); }
    CMainDoc& Doc() { return *m_pTemplate->GetDocument(); }
    CQDLohnApp& App() { return m_app->App(); }
    CAppDriver& Driver() { return *m_app; }
    CFrameWnd& Frame() { return *m_app->MainFrame(); }
    CDBDatabase& Db() { return *Doc().GetDatabase(); }

    void Sql(const std::string& sql);
    // The first value of a query, as text ("" for NULL).
    std::string Value(const std::string& sql);
    // The logged-in user's rights: "Rechte" and the two flags, loaded.
    void SetRights(int rechte, bool einAustritt, bool verwaltung);
    // The payroll month and the first month not closed (both cached only).
    void SetPeriod(const CDateTime& period, const CDateTime& boundary);

    // An employee active from 01.03.2015 with the fund account, groups and
    // the salary 3000,00 as automatic wage type of every month; the key of
    // the employment.
    LONG SeedEmployee(const std::string& nr, const TRecordValues& values = {});

    struct DialogCall {
        UINT nDialogId;
        WORD nRecordId;  // the table id of the request's record, 0 for none
        bool bSelection;
        std::vector<LONG> selection;
        int nMode;
        BOOL bFlag;
        std::string params;  // the list query's parameters, "|"-separated
    };
    // Registers a recorder for the dialog; `listQuery` names the query whose
    // parameters it keeps (0: none).
    void RecordDialog(UINT nDialogId, WORD listQuery = 0, INT_PTR answer = IDOK);
    std::vector<DialogCall> m_calls;

    // Every message shown, one a line.
    std::string Messages() const;

    CHeadlessDriver ui;

private:
    CTempFolder m_files;
    std::unique_ptr<CAppDriver> m_app;
    CMainDocTemplate* m_pTemplate = nullptr;
    LONG m_gemeinde = 0;
    LONG m_betrieb = 0;
    LONG m_kassaKonto = 0;
    LONG m_gehalt = 0;
};

// The parameters of a list query's record as the recorders keep them.
std::string ParamsText(CDBData* query);

// The lines of an export file, each ended by CR LF (a last line without
// them is left out).
std::vector<std::string> FileLines(const std::string& path);

// A query in place of a registered one whose record binds more columns than
// the test needs: the rows of `sql`, with its columns (named by the aliases
// of its first select list) and every other registered column empty.
std::string WithRegisteredColumns(WORD nId, const std::string& sql);
