/*
 * Opens a private copy of the full-schema database, starts the application object on it and gives
 * the dialog tests their means to seed, drive and read back. SetUp and TearDown mirror each other,
 * and the database member outlives the application and the shared record that use it. The seeding
 * functions return record keys that feed the next one: municipality, then establishment, then
 * employee. The reading functions turn query results into plain text, so a test can compare rows
 * or the whole file as strings. The control helpers address a field by page id and control id,
 * with page 0 for the dialog itself.
 */
#include "tests/dialogs/master/MasterFixture.h"

#include "tests/support/LiveRecords.h"
#include "tests/support/ModelControls.h"

#include "db/TableIds.h"
#include "dialogs/master/MasterTemplates.h"
#include "db/TypePtr.h"
#include "forms/WndDBExt.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"

#include <ostream>

namespace {

constexpr WORD DBID_MULTIUSER_TABLE = 65437;

}  // namespace

// GoogleTest picks this overload up by its name and argument type; a failed focus check then
// prints page and field instead of the raw bytes of the struct.
void PrintTo(const FocusAt& at, std::ostream* out)
{
    *out << "Seite " << at.page << ", Feld " << at.control;
}

void MasterTest::SetUp()
{
    path = app.Home().File("Firma A.zirbo");
    // A copy for each test, so that what one test writes is not there for the next.
    CopyFullSchemaDatabase(path);
    ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    // Set before Start, so the application comes up with the opened database already in its
    // document.
    app.Document().m_pDatabase = &db;
    ASSERT_TRUE(app.Start());
    // The row has to exist before the record on this table is opened below. Starting at 0 lets a
    // test read the counter as the number of counted saves.
    Sql("INSERT INTO MultiUser (DataCounter) VALUES (0)");
    // Obtained from the shared records, not owned by this class; TearDown gives it back with
    // Release.
    multiUser = CDBData::GetOrCreate(DBID_MULTIUSER_TABLE, &db);
    ASSERT_TRUE(multiUser->Open());
    RegisterMasterTemplates();
}

void MasterTest::TearDown()
{
    // The fixture's own record goes first and the application second, so that whatever
    // RecordsLeftOn still finds belongs to the dialogs. The database is closed last because that
    // check needs it.
    CDBData::Release(multiUser);
    app.Stop();
    EXPECT_EQ(RecordsLeftOn(&db), "") << "the dialogs left records of the file behind";
    db.Close();
}

void MasterTest::Sql(const std::string& sql)
{
    // The ASSERT leaves only this function. The calling test is marked as failed but carries on
    // with its next line.
    ASSERT_TRUE(db.ExecuteSQL(sql)) << sql << ": " << ui.LastMessage();
}

long long ScalarOf(CDaoDatabase& db, const std::string& sql)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    // A stored -1 cannot be told from a missing row. Queries with COUNT(*) are not affected, as
    // they yield a row even for an empty table.
    return rs.IsEOF() ? -1 : rs.GetFieldValue(0).AsInt64();
}

std::string RowsOf(CDaoDatabase& db, const std::string& sql)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    std::string text;
    const int columns = rs.GetFieldCount();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        for (int i = 0; i < columns; ++i) {
            const CDaoValue value = rs.GetFieldValue(i);
            // NULL is written out so that it differs from an empty text. The right operand is a
            // std::string, which is what makes the plus join text here.
            text += (i > 0 ? "\t" : "") + (value.IsNull() ? std::string("NULL") : value.AsText());
        }
        text += "\n";
    }
    return text;
}

std::string ContentOf(CDaoDatabase& db)
{
    std::string text;
    // The brackets allow table names that are reserved words or contain special characters.
    for (const std::string& table : UserTableNames(db))
        text += "== " + table + "\n" + RowsOf(db, "SELECT * FROM [" + table + "]");
    return text;
}

LONG MasterTest::SeedGemeinde(const std::string& name, LONG bundesland)
{
    return Insert(DBID_GEMEINDE, {{"Bezeichnung", name},
                                  {"Bundesland", std::to_string(bundesland)},
                                  {"PLZ", "1010"},
                                  {"Ort", name},
                                  {"GemeindeKennziffer", "90101"},
                                  {"GemeindeNummer", "1"}});
}

LONG MasterTest::SeedBetrieb(LONG gemeindeNr, const TRecordValues& values)
{
    TRecordValues all = {
        {"Bezeichnung", "Betrieb"}, {"PLZ", "1010"}, {"Ort", "Wien"}, {"GemeindeNr", std::to_string(gemeindeNr)}};
    // The caller's values come after the defaults and may name a field again.
    all.insert(all.end(), values.begin(), values.end());
    return Insert(DBID_BETRIEB, all);
}

LONG MasterTest::SeedDienstnehmer(LONG betriebNr, LONG gemeindeNr, const TRecordValues& values)
{
    // Enough for a valid employee numbered 1. A second employee in the same test passes its own
    // Nr, which then stands later in the list than the default.
    TRecordValues all = {{"Nr", "1"},
                         {"Nachname", "Huber"},
                         {"Vorname", "Anna"},
                         {"Geburtsdatum", "15.05.1985"},
                         {"BetriebNr", std::to_string(betriebNr)},
                         {"GemeindeArbeitsstaetteNr", std::to_string(gemeindeNr)}};
    all.insert(all.end(), values.begin(), values.end());
    return Insert(DBID_DIENSTNEHMER, all);
}

std::unique_ptr<CDBData> MasterTest::ListForm(WORD formId)
{
    auto form = std::make_unique<CDBData>(formId, &db);
    // The first field relation is the list's query, and its unnamed field 0 is the parameter. A
    // form without such a parameter is returned as it was built.
    if (CDBData* query = form->GetFirstFieldRelation(); query && query->GetUnnamedFieldCount() > 0) {
        CTypePtr<CBool>(query, 0) = FALSE;
        // The changed parameter takes effect only with a new query; until then the rows are those
        // of the old value.
        EXPECT_TRUE(query->Requery());
    }
    return form;
}

std::vector<std::string> MasterTest::MessageTexts() const
{
    std::vector<std::string> texts;
    for (const MessageRecord& box : ui.Messages())
        texts.push_back(box.text);
    return texts;
}

FocusAt MasterTest::Focus()
{
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return {0, 0};
    CWnd* parent = focus->GetParent();
    // A control on a page has the page as parent and the tab control as grandparent. With focus on
    // the rate field the result is the page's id and the field's id; for a control directly on the
    // dialog the page is 0, and without any focus both are 0.
    const bool onPage = parent && parent->GetParent() && parent->GetParent()->GetClassName() == "SysTabControl32";
    return {onPage ? static_cast<UINT>(parent->GetDlgCtrlID()) : 0u, static_cast<UINT>(focus->GetDlgCtrlID())};
}

CListCtrl& MasterTest::List(CWnd& dlg, UINT id)
{
    return *dynamic_cast<CListCtrl*>(dlg.GetDlgItem(static_cast<int>(id)));
}

std::vector<std::string> MasterTest::ListRows(CWnd& dlg, UINT id)
{
    std::vector<std::string> rows;
    CListCtrl& list = List(dlg, id);
    for (int i = 0; i < list.GetItemCount(); ++i)
        rows.push_back(RowText(list, i));
    return rows;
}

CWnd& MasterTest::OpenPage(CWnd& dlg, UINT page)
{
    CWnd* tab = dlg.GetDlgItem(IDC_DB_TAB);
    if (!tab)
        throw std::runtime_error("kein Reiter im Dialog");
    int index = 0;
    // The position among the tab control's children serves as the tab index, so the pages must
    // have been created in the order of their tabs.
    for (CWnd* child : tab->GetChildren()) {
        if (static_cast<UINT>(child->GetDlgCtrlID()) == page) {
            ui.Select(dlg, IDC_DB_TAB, index);
            return *child;
        }
        ++index;
    }
    throw std::runtime_error("Seite fehlt: " + std::to_string(page));
}

void MasterTest::SelectStarting(CWnd& dlg, UINT id, const std::string& text)
{
    const std::vector<std::string> texts = ComboTexts(dlg, id);
    // rfind with position 0 can match only at the start, so this is a test for a prefix. Without a
    // match a failure is recorded and the test goes on.
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].rfind(text, 0) == 0) {
            ui.Select(dlg, static_cast<int>(id), static_cast<int>(i));
            return;
        }
    ADD_FAILURE() << "\"" << text << "\" fehlt in " << id;
}

// Gives an empty list if the control is missing or is no combo box, which SelectStarting then
// reports as a missing entry.
std::vector<std::string> MasterTest::ComboTexts(CWnd& dlg, UINT id)
{
    std::vector<std::string> texts;
    auto* combo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(static_cast<int>(id)));
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        texts.push_back(combo->GetLBText(i));
    return texts;
}

CWnd& MasterTest::PageItem(CWnd& dlg, UINT page, UINT id)
{
    CWnd* container = &dlg;
    // The page is found by its id below the tab control, so it need not be the one on display.
    if (page != 0)
        container = dlg.GetDlgItem(IDC_DB_TAB)->GetDlgItem(static_cast<int>(page));
    CWnd* item = container ? container->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (!item)
        throw std::runtime_error("Feld fehlt: Seite " + std::to_string(page) + ", " + std::to_string(id));
    return *item;
}

bool MasterTest::Enabled(CWnd& dlg, UINT page, UINT id)
{
    return PageItem(dlg, page, id).IsWindowEnabled() != FALSE;
}

bool MasterTest::Checked(CWnd& dlg, UINT page, UINT id)
{
    CWnd& item = PageItem(dlg, page, id);
    // Asks the control's direct parent, since IsDlgButtonChecked looks the id up among the
    // window's own children. A box in the undetermined state counts as not checked.
    return item.GetParent()->IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED;
}

std::string MasterTest::Text(CWnd& dlg, UINT page, UINT id)
{
    return PageItem(dlg, page, id).GetWindowText();
}
