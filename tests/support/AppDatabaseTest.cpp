/*
 * Puts an open copy of the fixture database under the fake document before the application starts,
 * and undoes this in reverse: the application stops first, then leftover records are freed while
 * their database is still open.
 */
#include "tests/support/AppDatabaseTest.h"

#include "db/DBData.h"
#include "db/DBDataList.h"
#include "tests/support/SchemaFixture.h"

namespace {

void FreeRecordsOf(CDBDatabase* database)
{
    // Each delete restarts the walk from GetFirst, so it never steps on from a freed record.
    for (;;) {
        CDBData* p = GetDBDataList().GetFirst();
        while (p && p->GetDatabase() != database)
            p = GetDBDataList().GetNext();
        if (!p)
            return;
        delete p;
    }
}

}  // namespace

void CAppDatabaseTest::SetUp()
{
    path = app.Home().File("Firma A.zirbo");
    CopyFullSchemaDatabase(path);
    ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    app.Document().m_pDatabase = &db;
    app.Document().SetDatabasePath(path);
    ASSERT_TRUE(app.Start());
}

void CAppDatabaseTest::TearDown()
{
    app.Stop();
    FreeRecordsOf(&db);
    db.Close();
}

void CAppDatabaseTest::Sql(const std::string& sql)
{
    ASSERT_TRUE(db.ExecuteSQL(sql)) << sql;
}
