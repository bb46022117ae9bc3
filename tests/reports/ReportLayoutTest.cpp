// The report definition as the program ships it: its tables hold what the
// layouts need, and the two example layouts run.
#include "platform/ui/HeadlessHost.h"
#include "reports/data/ReportTables.h"
#include "tests/reports/ReportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

TEST(ReportLayout, DefinitionHoldsFontsPensAndLayouts)
{
    REPORTDEFINITION& definition = GetReportDefinition();
    ASSERT_EQ(definition.fontCount, 76);
    ASSERT_EQ(definition.penCount, 6);
    const LONG pens[] = {1, 2, 3, 4, 9, 0};
    EXPECT_TRUE(std::equal(pens, pens + 6, definition.pens));
    // Spot checks of the font table: index, face, size, weight, italic, rotated, symbol.
    // clang-format off
    const struct {
        int index;
        const char* face;
        LONG size, weight, italic, rotated, symbol;
    } fonts[] = {
        {0,  "Times New Roman", 10, 400, 0, 0, 0},
        {3,  "Wingdings",       10, 400, 0, 0, 1},
        {12, "Arial",            8, 400, 0, 1, 0},
        {19, "Arial",            6, 400, 0, 1, 0},
        {32, "Wingdings",       12, 700, 0, 0, 0},
        {42, "Arial",            8, 400, 0, 0, 0},
        {68, "Arial",            6, 700, 1, 0, 0},
        {75, "ClearReadMonoZirbo.ttf:ClearRead Mono", 10, 400, 0, 0, 0},
    };
    // clang-format on
    for (const auto& f : fonts) {
        const REPORTFONT& row = definition.fonts[f.index];
        SCOPED_TRACE(f.index);
        EXPECT_STREQ(row.face, f.face);
        EXPECT_EQ(row.size, f.size);
        EXPECT_EQ(row.weight, f.weight);
        EXPECT_EQ(row.italic, f.italic);
        EXPECT_EQ(row.rotated, f.rotated);
        EXPECT_EQ(row.symbol, f.symbol);
    }
    EXPECT_EQ(g_nStandardPageHeader, 5);
    EXPECT_EQ(g_nStandardPageFooter, 3);

    const REPORTLAYOUT* list = FindReportLayout(definition, 65238);
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->title, "Kostenstellen - Liste");
    EXPECT_EQ(list->flags, 0x2u);
    ASSERT_EQ(list->sectionCount, 3);
    const REPORTLAYOUT* byWageType = FindReportLayout(definition, 65311);
    ASSERT_NE(byWageType, nullptr);
    EXPECT_EQ(byWageType->secondaryId, 65310);
    EXPECT_EQ(byWageType->orientation, 1);
    EXPECT_EQ(byWageType->flags, 0x5FA2u);
    const LONG kinds[] = {3, 2, 4, 5, 6, 12, 11, 10, 9, 14, 15};
    const WORD counts[] = {2, 10, 5, 4, 4, 5, 5, 5, 5, 4, 7};
    ASSERT_EQ(byWageType->sectionCount, 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(byWageType->sections[i].kind, kinds[i]) << i;
        EXPECT_EQ(byWageType->sections[i].count, counts[i]) << i;
    }
    EXPECT_EQ(FindReportLayout(definition, 1), nullptr);
}

// Layout 65311 over two employees, the second of whose amounts cancel out:
// the employee's sum prints as an empty cell (flag 0x4000), the month's and
// the total as amounts.
TEST(ReportLayout, CostCentresByWageTypePrintZeroSumsEmpty)
{
    REPORTLAYOUT layout = *FindReportLayout(GetReportDefinition(), 65311);
    CMemoryReportSource source;
    const struct {
        LONG employee;
        const char* name;
        LONGLONG amount;
    } rows[] = {{7, "Huber", 120000}, {9, "Maier", 30000}, {9, "Maier", -30000}};
    for (const auto& r : rows) {
        FixtureRow row;
        row.emplace_back("Monat", Long(1));
        row.emplace_back("DienstnehmerNr", Key(r.employee));
        row.emplace_back("LohnartNr", Key(100));
        row.emplace_back("KostenstelleNr", Key(1));
        row.emplace_back("Nachname", Text(r.name));
        row.emplace_back("AnteilBetrag", Money(r.amount));
        row.emplace_back("FirstSumLohnartBetrag", Money(r.amount));
        source.AddRow(std::move(row));
    }
    CFormattedReport report(layout, source);
    ASSERT_TRUE(report.ok);
    // The texts of the employees' footers and of the month's and the total sums.
    std::vector<std::string> sums;
    for (const std::string& line : report.Dump(true)) {
        const std::string item = line.substr(line.find('#'), 3);
        if (item == "#37" || item == "#39" || item == "#44" || item == "#49")
            sums.push_back(item + " | " + line.substr(line.find("| ") + 2));
    }
    const std::vector<std::string> expected = {
        "#37 | Summe Huber", "#39 | 1.200,00", "#37 | Summe Maier", "#44 | 1.200,00", "#49 | 1.200,00",
    };
    EXPECT_EQ(sums, expected);
}
