#include "tests/forms/FormsFixture.h"

#include "db/TableRegistry.h"
#include "platform/dao/DaoRecordset.h"

void FormsTest::SetUp()
{
    path = app.Home().File("Firma A.zirbo");
    CopyFullSchemaDatabase(path);
    ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    app.Document().m_pDatabase = &db;
    ASSERT_TRUE(app.Start());
    Sql("INSERT INTO MultiUser (DataCounter) VALUES (0)");
    multiUser = CDBData::GetOrCreate(DBID_MULTIUSER_TABLE, &db);
    ASSERT_TRUE(multiUser->Open());
    RegisterPageSetupTemplates();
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
