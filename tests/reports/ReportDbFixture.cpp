/*
 * Runs report tests against a started application on a copy of the full-schema database. SetUp
 * opens the copy, hands it to the document, then starts the application; Sql and Scalar use that
 * same connection. PrintedFieldNames works from the report definition instead.
 */
#include "tests/reports/ReportDbFixture.h"

#include "platform/dao/DaoRecordset.h"
#include "reports/ReportLayout.h"
#include "reports/data/ReportTables.h"
#include "tests/support/SchemaFixture.h"

#include <sstream>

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
    // Stop here, while db still exists: members die in reverse order, so db goes before app.
    app.Stop();
}

void ReportDbTest::Sql(const std::string& sql)
{
    // A failure ends only this helper; the calling test runs on.
    ASSERT_TRUE(db.ExecuteSQL(sql)) << sql << ": " << ui.LastMessage();
}

long long ReportDbTest::Scalar(const std::string& sql)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    return rs.IsEOF() ? -1 : rs.GetFieldValue(0).AsInt64();
}

std::set<std::string> PrintedFieldNames(WORD layoutId)
{
    std::set<std::string> names;
    const REPORTLAYOUT* layout = FindReportLayout(GetReportDefinition(), layoutId);
    EXPECT_NE(layout, nullptr);
    if (!layout)
        return names;
    const auto collect = [&names](const REPORTITEM* items, WORD count) {
        for (WORD i = 0; i < count; ++i) {
            const bool field = items[i].type == ITEM_FIELD;
            if (!field && items[i].type != ITEM_CONSTTEXT && items[i].type != ITEM_CONSTTEXTBLOCK)
                continue;
            std::istringstream parts(items[i].text ? items[i].text : "");
            bool first = true;
            // A field item keeps part one, a constant text the later ones:
            // "Summe\rSumGroup1:Betrag" as constant text yields "Betrag".
            for (std::string part; std::getline(parts, part, '\r'); first = false)
                if (field == first)
                    names.insert(part.starts_with("SumGroup1:") ? part.substr(10) : part);
        }
    };
    collect(layout->header, layout->headerCount);
    for (WORD s = 0; s < layout->sectionCount; ++s)
        collect(layout->sections[s].items, layout->sections[s].count);
    return names;
}
