// The saved queries of the wage slips run on the full schema: the work-table
// queries of the preparation with their parameters, and the five queries of
// the runs with every column they bind.
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/ReportDbFixture.h"
#include "tests/reports/sv/LohnzettelEarlierQueries.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <string>

namespace {

// Opens the query with the payroll month 2026 and the other parameters
// (employee group 2, employment kind 255, all wage slips) and leaves it open.
void OpenWithParameters(CDBData& query, CHeadlessDriver& ui)
{
    for (int i = 0; i < query.GetUnnamedFieldCount(); ++i) {
        CType* param = query.GetUnnamedField(i);
        if (dynamic_cast<CBaseDate*>(param))
            CTypePtr<CSDate>(&query, i) = CDateTime(2026, 12, 1);
        else if (dynamic_cast<CBaseByte*>(param))
            CTypePtr<CByte>(&query, i) = 2;
        else
            CTypePtr<CKey>(&query, i) = i == 2 ? 255 : 0;
    }
    ASSERT_TRUE(query.Open()) << query.GetTableName() << ": " << ui.LastMessage();
}

TEST_F(ReportDbTest, TheWageSlipQueriesRunOnTheFullSchema)
{
    // The registered queries: the work-table inputs, the selection list and
    // the tax, social-insurance and combined wage slips.
    for (const WORD id : {65312, 65304, 65170, 65449, 65421, 65171, 65519, 65419}) {
        SCOPED_TRACE(id);
        CDBData query(id, &db);
        OpenWithParameters(query, ui);
        query.Close();
    }
    // The cleaning-up of the preparation reads a query inside a statement.
    long count = -1;
    EXPECT_TRUE(db.ExecuteSQLCount("DELETE FROM Meldung WHERE MeldungNr IN (SELECT MeldungNr FROM VMeldungVerwaiste)",
                                   count))
        << ui.LastMessage();
}

// The reworked queries give the rows of their earlier forms on the full
// schema too.
TEST_F(ReportDbTest, TheReworkedWageSlipQueriesGiveTheRowsOfTheirEarlierForms)
{
    EXPECT_EQ(LohnzettelQueriesUnlikeEarlierForms(db, "2026-12-01", 0), "");
}

}  // namespace
