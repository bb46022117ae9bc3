/*
 * Starts the application over a private copy of the full-schema database for each test and takes
 * it down again. SetUp opens the copy, hands it to the document and starts the application;
 * TearDown goes the other way and must free the records bound to the database before closing it.
 * In between, tests write through Sql, read the file back through Scalar and Content, and read
 * lists and combo boxes as plain text and row numbers. These helpers work on the one open database
 * and the dialog the test passes in.
 */
#include "tests/dialogs/payroll/PayrollDialogFixture.h"

#include "db/DBData.h"
#include "db/DBDataList.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "forms/ListWrapper.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"

void PayrollDialogTest::SetUp()
{
    path = app.Home().File("Firma A.zirbo");
    CopyFullSchemaDatabase(path);
    // A failure here ends SetUp and skips the test body, but TearDown still runs, so it has to
    // cope with an application that was not started.
    ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    app.Document().m_pDatabase = &db;
    ASSERT_TRUE(app.Start());
    RegisterPayrollTemplates();
}

void PayrollDialogTest::TearDown()
{
    // Remembered before the form is released and cleared, because the loop below should run only
    // when a test made a form record.
    const bool shared = form != nullptr;
    CDBData::Release(form);
    form = nullptr;
    app.Stop();
    // The records the form's records kept alive go with the file.
    while (shared) {
        CDBData* p = GetDBDataList().GetFirst();
        // Records of other databases stay. The search starts from the front again after each
        // delete, so no list position is used after the list has changed.
        while (p && p->GetDatabase() != &db)
            p = GetDBDataList().GetNext();
        if (!p)
            break;
        delete p;
    }
    // Comes last, as the records deleted above still refer to this database.
    db.Close();
}

void PayrollDialogTest::Sql(const std::string& sql)
{
    // The ASSERT leaves only this helper; the calling test continues with the statement not
    // carried out.
    ASSERT_TRUE(db.ExecuteSQL(sql)) << sql << ": " << ui.LastMessage();
}

long long PayrollDialogTest::Scalar(const std::string& sql)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    return rs.IsEOF() ? -1 : rs.GetFieldValue(0).AsInt64();
}

// Meant for comparing two calls, before and after an action. A table's name is written even when
// it has no rows, and NULL is spelled out so that it differs from empty text.
std::string PayrollDialogTest::Content()
{
    std::string text;
    for (const std::string& table : UserTableNames(db)) {
        text += "== " + table + "\n";
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, "SELECT * FROM [" + table + "]");
        const int columns = rs.GetFieldCount();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            for (int i = 0; i < columns; ++i) {
                const CDaoValue value = rs.GetFieldValue(i);
                text += (i > 0 ? "\t" : "") + (value.IsNull() ? std::string("NULL") : value.AsText());
            }
            text += "\n";
        }
    }
    return text;
}

std::vector<std::string> PayrollDialogTest::MessageTexts() const
{
    std::vector<std::string> texts;
    for (const MessageRecord& m : ui.Messages())
        texts.push_back(m.text);
    return texts;
}

CListCtrl& PayrollDialogTest::List(CWnd& dlg, UINT id)
{
    auto* list = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(static_cast<int>(id)));
    // Throws instead of returning null, so a wrong id ends the test with the id in the message and
    // callers may use the reference unchecked.
    if (!list)
        throw std::runtime_error("no list " + std::to_string(id));
    return *list;
}

std::vector<std::string> PayrollDialogTest::ListRows(CWnd& dlg, UINT id)
{
    CListCtrl& list = List(dlg, id);
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        std::string row;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            row += (c > 0 ? "\t" : "") + list.GetItemText(i, c);
        rows.push_back(row);
    }
    return rows;
}

// Zero-based row numbers in ascending order, empty when nothing is selected.
std::vector<int> PayrollDialogTest::SelectedRows(CWnd& dlg, UINT id)
{
    CListCtrl& list = List(dlg, id);
    std::vector<int> rows;
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (ListViewIsSelected(&list, i))
            rows.push_back(i);
    return rows;
}

std::vector<std::string> PayrollDialogTest::ComboTexts(CWnd& dlg, UINT id)
{
    auto* combo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(static_cast<int>(id)));
    std::vector<std::string> texts;
    // A missing combo box ends the loop at once and gives an empty result, whereas List throws.
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        texts.push_back(combo->GetLBText(i));
    return texts;
}
