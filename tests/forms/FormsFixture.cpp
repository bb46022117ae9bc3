/*
 * Prepares the world a form test runs in and takes it down again. SetUp copies the schema database
 * into the driver's home folder, opens it, hands it to the document and starts the application,
 * then opens the counter record and registers the dialog templates. The SQL helpers work on that
 * same connection, so they see what the tested dialogs write through it.
 */
#include "tests/forms/FormsFixture.h"

#include "db/TableRegistry.h"
#include "forms/WndDBExt.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/DialogTemplate.h"

namespace {

// clang-format off
const DialogTemplate kAuswahl{IDD_AUSWAHL, "Konten auswählen", WS_POPUP | WS_CAPTION, 0, 0, {
    {IDC_DB_SEARCH,     "Edit",          "",            WS_BORDER | WS_TABSTOP,                      0, 0, 0, 0},
    {IDC_DB_LIST,     "SysListView32", "",            LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP, 0, 0, 0, 0},
    {IDC_DB_COUNT_LABEL,     "Static",        "ausgewählt:", SS_LEFT,                                     0, 0, 0, 0},
    {IDC_DB_COUNT_TEXT,     "Static",        "",            SS_LEFT,                                     0, 0, 60, 0, LAYOUT_SAMEROW},
    {IDC_DB_MARK_ALL,     "Button",        "&Alle",       WS_TABSTOP,                                  0, 0, 0, 0},
    {IDC_DB_MARK_NONE,     "Button",        "&Keine",      WS_TABSTOP,                                  0, 0, 0, 0},
    {IDC_DB_STANDARD,     "Button",        "&Standard",   WS_TABSTOP,                                  0, 0, 0, 0},
    {IDOK,     "Button",        "&Ok",         BS_DEFPUSHBUTTON | WS_TABSTOP,               0, 0, 0, 0},
    {IDCANCEL, "Button",        "&Abbrechen",  WS_TABSTOP,                                  0, 0, 0, 0},
}};
// clang-format on

}  // namespace

void FormsTest::SetUp()
{
    path = app.Home().File("Firma A.zirbo");
    CopyFullSchemaDatabase(path);
    ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    app.Document().m_pDatabase = &db;
    ASSERT_TRUE(app.Start());
    // The counter row has to exist before the record on it is opened; without it DataCounter()
    // would return -1.
    Sql("INSERT INTO MultiUser (DataCounter) VALUES (0)");
    multiUser = CDBData::GetOrCreate(DBID_MULTIUSER, &db);
    ASSERT_TRUE(multiUser->Open());
    RegisterPageSetupTemplates();
    RegisterDialogTemplates({&kAuswahl});
}

void FormsTest::TearDown()
{
    // Teardown runs backwards: the record goes first, because it was created on the database
    // closed last.
    CDBData::Release(multiUser);
    app.Stop();
    db.Close();
}

void FormsTest::Sql(const std::string& sql)
{
    // A failed assertion leaves only this helper; the caller runs on unless it checks
    // HasFailure().
    ASSERT_TRUE(db.ExecuteSQL(sql)) << sql << ": " << ui.LastMessage();
}

long long FormsTest::Scalar(const std::string& sql)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    // -1 stands for an empty result, which a count can never give.
    return rs.IsEOF() ? -1 : rs.GetFieldValue(0).AsInt64();
}

LONG FormsTest::AddFibuKonto(const std::string& nr, const std::string& bezeichnung)
{
    Sql("INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('" + nr + "', '" + bezeichnung + "')");
    return static_cast<LONG>(Scalar("SELECT MAX(FIBUKontoNr) FROM FIBUKonto"));
}
