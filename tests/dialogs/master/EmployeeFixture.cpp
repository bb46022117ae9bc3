/*
 * Builds the world the employee dialog tests run in and drives the dialogs for them. SetUp copies
 * a database, connects it to the document, creates the document's records, logs a user in and adds
 * the master rows; TearDown undoes this in reverse and checks that no record object is left on the
 * database. The seeding helpers write rows directly and return their keys, which tests pass on to
 * the methods that run a dialog. Those register the test's action first and then open the dialog
 * modally, so the action runs inside that call.
 */
#include "tests/dialogs/master/EmployeeFixture.h"

#include "db/DBDataList.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "document/MainDoc.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerDlg.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "dialogs/master/MasterTemplates.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "forms/DBPageDlg.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/HeadlessHost.h"
#include "tests/support/DialogPages.h"
#include "tests/support/ListFilters.h"
#include "tests/support/LiveRecords.h"

#include <algorithm>

void EmployeeTest::SetUp()
{
    path = app.Home().File("Firma A.zirbo");
    CopyFullSchemaDatabase(path);
    ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    // The document gets the database before the application starts.
    app.Document().m_pDatabase = &db;
    ASSERT_TRUE(app.Start());
    Sql("INSERT INTO MultiUser (DataCounter) VALUES (0)");
    // The fixture owns these objects through plain pointers and releases them in TearDown.
    for (int i = 0; i < g_nMainDocRecordIds; ++i)
        documentRecords.push_back(new CDBData(g_MainDocRecordIds[i], &db));
    RegisterEmployeeTemplates();
    RegisterMasterTemplates();  // the "*" buttons open the master tables' dialogs
    SetToday(CDateTime(2024, 3, 15));
    SetPeriod(CDateTime(2024, 3, 1));
    LogIn(0);
    // The municipality comes first because the establishment stores its key.
    gemeinde = InsertRecord(db, 197, {{"Bezeichnung", "Graz"}, {"Bundesland", "5"}});
    betrieb = InsertRecord(db, 163, {{"Bezeichnung", "Zentrale"}, {"GemeindeNr", std::to_string(gemeinde)}});
}

void EmployeeTest::TearDown()
{
    // The record a test worked on uses db, so it goes before the check for leftover records and
    // before the database closes.
    employee.reset();
    for (auto it = documentRecords.rbegin(); it != documentRecords.rend(); ++it)
        CDBData::Release(*it);
    app.Stop();
    // The fixture's own records are gone by now, so whatever is still listed was left by a dialog.
    EXPECT_EQ(RecordsLeftOn(&db), "") << "the dialogs left records of the file behind";
    db.Close();
}

void EmployeeTest::Sql(const std::string& sql)
{
    // A failed assertion marks the test as failed but returns only from this helper; the calling
    // test goes on.
    ASSERT_TRUE(db.ExecuteSQL(sql)) << sql << ": " << ui.LastMessage();
}

long long EmployeeTest::Scalar(const std::string& sql)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    // -1 keeps "no row" apart from a count of 0, since COUNT(*) yields a row even for an empty
    // table.
    return rs.IsEOF() ? -1 : rs.GetFieldValue(0).AsInt64();
}

std::string EmployeeTest::Text(const std::string& sql)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    // No row and a NULL value both give the empty string, so a test cannot tell them apart here.
    return rs.IsEOF() || rs.GetFieldValue(0).IsNull() ? std::string() : rs.GetFieldValue(0).AsText();
}

void EmployeeTest::SetToday(const CDateTime& date)
{
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(date.m_nYear);
    st.wMonth = date.m_nMonth;
    st.wDay = date.m_nDay;
    // The time is fixed at 10:00:00; the minutes and seconds stay zero from the initialisation.
    st.wHour = 10;
    ui.Host().SetLocalTime(st);
}

void EmployeeTest::SetPeriod(const CDateTime& month)
{
    app.App().SetCurrentPeriod(month);
}

void EmployeeTest::LogIn(int rechte)
{
    // The counter runs on across all tests of the process, so each login adds a user with a new
    // name: "Benutzer 1", "Benutzer 2" and so on.
    static int logins = 0;
    const LONG user =
        InsertRecord(db, 249, {{"Name", "Benutzer " + std::to_string(++logins)}, {"Rechte", std::to_string(rechte)}});
    app.App().LoadUserRights(user);
}

LONG EmployeeTest::AddEmployee(const TRecordValues& values)
{
    // The choices every saved employee has made, unless the test gives them.
    TRecordValues all = {{"BetriebNr", std::to_string(betrieb)},
                         {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)},
                         {"Dienstverh", "0"},
                         {"SVGruppe", "0"},
                         {"Angestellter", "0"},
                         {"Lehrling", "0"},
                         {"Absetzbetrag", "0"},
                         {"Pendlerpauschale", "0"},
                         {"PendlerpauschaleAnteil", "2"},
                         {"NeugruendungZeitraum", "1"}};
    // A given value replaces the default of the same column, otherwise it is appended: "SVGruppe"
    // overwrites the "0", "Nr" is added. If a column is given twice, the last value wins.
    for (const auto& value : values) {
        auto same = std::find_if(all.begin(), all.end(), [&](const auto& v) { return v.first == value.first; });
        if (same != all.end())
            same->second = value.second;
        else
            all.push_back(value);
    }
    return InsertRecord(db, 170, all);
}

LONG EmployeeTest::AddPeriod(LONG employeeKey, const std::string& eintritt, const std::string& austritt)
{
    TRecordValues values = {{"DienstnehmerNr", std::to_string(employeeKey)}, {"Eintritt", eintritt}};
    // Without a leaving date the column is left out of the insert instead of being written as an
    // empty text.
    if (!austritt.empty())
        values.push_back({"Austritt", austritt});
    return InsertRecord(db, 184, values);
}

void EmployeeTest::RunList(const std::function<void(CDialog&)>& action)
{
    CDBData& form = *FindDBData(DBID_DIENSTNEHMER_STAMM);
    ASSERT_TRUE(SetEmployeeListFilters(form));
    CDienstnehmerDlg dlg(&form, nullptr);
    ui.OnDialog(IDD_DIENSTNEHMER_LISTE, [&](CDialog& d) {
        action(d);
        // The action may have closed the list itself, so OK is pressed only while the window
        // exists and has not ended.
        if (d.GetSafeHwnd() && !d.IsEnded())
            ui.PressOK(d);
    });
    dlg.DoModalEx();
}

INT_PTR EmployeeTest::RunRecord(LONG key, const std::function<void(CDialog&)>& action, BOOL bConversion)
{
    // Held in the fixture, not locally, so a test can still read the record after the dialog has
    // closed. A further run replaces it.
    employee = std::make_unique<CDBData>(170, &db);
    EXPECT_TRUE(employee->SeekKey(key));
    // The children are filtered after the seek, when the record holds the key of the wanted
    // employee.
    EXPECT_TRUE(employee->FilterChildren());
    EXPECT_TRUE(employee->Edit());
    CDienstnehmerStammDlg dlg(employee.get(), nullptr, bConversion);
    // Unlike in RunList nothing closes the dialog afterwards: the action has to press OK or Cancel
    // itself.
    ui.OnDialog(IDD_DIENSTNEHMER, action);
    const INT_PTR result = dlg.DoModalEx();
    // The caller writes what the dialog accepted, as the list does.
    if (result == IDOK)
        EXPECT_TRUE(employee->Update());
    else
        employee->CancelUpdate();
    return result;
}

INT_PTR EmployeeTest::RunNewRecord(const std::function<void(CDialog&)>& action)
{
    employee = std::make_unique<CDBData>(170, &db);
    // The key is emptied before the children are filtered, as the new employee has none yet.
    employee->GetKeyField()->SetEmpty();
    EXPECT_TRUE(employee->FilterChildren());
    EXPECT_TRUE(employee->AddNew());
    CDienstnehmerStammDlg dlg(employee.get(), nullptr, FALSE);
    ui.OnDialog(IDD_DIENSTNEHMER, action);
    // Neither Update nor CancelUpdate follows here, unlike in RunRecord; a test that wants the row
    // written has to do it through employee.
    return dlg.DoModalEx();
}

CDialog& EmployeeTest::Page(CDialog& record, WORD nPageId)
{
    return ShowPage(record, nPageId);
}
