#include "tests/forms/FormsFixture.h"

#include "db/TableRegistry.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/DialogTemplate.h"

namespace {

const DialogTemplate kAuswahl{IDD_AUSWAHL, "Konten auswählen", WS_POPUP | WS_CAPTION, 0, 0, {
    {1721,     "Edit",          "",            WS_BORDER | WS_TABSTOP,                      0, 0, 0, 0},
    {1040,     "SysListView32", "",            LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP, 0, 0, 0, 0},
    {2440,     "Static",        "ausgewählt:", SS_LEFT,                                     0, 0, 0, 0},
    {1876,     "Static",        "",            SS_LEFT,                                     0, 0, 60, 0, LAYOUT_SAMEROW},
    {1332,     "Button",        "&Alle",       WS_TABSTOP,                                  0, 0, 0, 0},
    {1333,     "Button",        "&Keine",      WS_TABSTOP,                                  0, 0, 0, 0},
    {1334,     "Button",        "&Standard",   WS_TABSTOP,                                  0, 0, 0, 0},
    {IDOK,     "Button",        "&Ok",         BS_DEFPUSHBUTTON | WS_TABSTOP,               0, 0, 0, 0},
    {IDCANCEL, "Button",        "&Abbrechen",  WS_TABSTOP,                                  0, 0, 0, 0},
}};

}  // namespace

void FormsTest::SetUp()
{
    path = app.Home().File("Firma A.zirbo");
    CopyFullSchemaDatabase(path);
    ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    app.Document().m_pDatabase = &db;
    ASSERT_TRUE(app.Start());
    Sql("INSERT INTO MultiUser (DataCounter) VALUES (0)");
    multiUser = CDBData::GetOrCreate(DBID_MULTIUSER, &db);
    ASSERT_TRUE(multiUser->Open());
    RegisterPageSetupTemplates();
    RegisterDialogTemplates({&kAuswahl});
}

void FormsTest::TearDown()
{
    CDBData::Release(multiUser);
    app.Stop();
    db.Close();
}

void FormsTest::Sql(const std::string& sql)
{
    ASSERT_TRUE(db.ExecuteSQL(sql)) << sql << ": " << ui.LastMessage();
}

long long FormsTest::Scalar(const std::string& sql)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    return rs.IsEOF() ? -1 : rs.GetFieldValue(0).AsInt64();
}

LONG FormsTest::AddFibuKonto(const std::string& nr, const std::string& bezeichnung)
{
    Sql("INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('" + nr + "', '" + bezeichnung + "')");
    return static_cast<LONG>(Scalar("SELECT MAX(FIBUKontoNr) FROM FIBUKonto"));
}
