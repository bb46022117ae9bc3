#include "tests/reports/ReportDbFixture.h"

#include "platform/dao/DaoRecordset.h"
#include "tests/support/SchemaFixture.h"

void ReportDbTest::SetUp()
{
    path = app.Home().File("Firma A.zirbo");
    CopyFullSchemaDatabase(path);
    ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    app.Document().m_pDatabase = &db;
    ASSERT_TRUE(app.Start());
}

void ReportDbTest::TearDown()
{
    app.Stop();
}

void ReportDbTest::Sql(const std::string& sql)
{
    ASSERT_TRUE(db.ExecuteSQL(sql)) << sql << ": " << ui.LastMessage();
}

long long ReportDbTest::Scalar(const std::string& sql)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    return rs.IsEOF() ? -1 : rs.GetFieldValue(0).AsInt64();
}
