// The replay of one formatted page onto a device context: the recorded
// operations of page 1 of the cost-centre list (layout 65238) on the
// identity mapping with fixed metrics.
#include "tests/reports/ReportFixture.h"

#include <gtest/gtest.h>

TEST(ReportReplay, OnePageOfTheCostCentreList)
{
    REPORTLAYOUT layout = *FindReportLayout(GetReportDefinition(), 65238);
    CMemoryReportSource source;
    source.viewField = [](const std::string& name) -> std::unique_ptr<CType> {
        return name == "Firma" ? Text("Muster GmbH") : nullptr;
    };
    for (const auto& [nr, name] : {std::pair{1, "Verwaltung"}, std::pair{2, "Lager"}}) {
        FixtureRow row;
        row.emplace_back("KostenstelleNr", Key(nr));
        row.emplace_back("Nr", Long(nr));
        row.emplace_back("Bezeichnung", Text(name));
        source.AddRow(std::move(row));
    }
    CFormattedReport report(layout, source);
    ASSERT_TRUE(report.ok);
    ASSERT_EQ(report.engine->GetPageCount(), 1);
    report.dc.Clear();
    report.engine->PrintPage(report.dc, 1);
    // Page footer and header, the title, the shaded column heads with their
    // right and bottom rules, the two records (the second one shaded), all
    // placed as formatted.
    const std::vector<std::string> expected = {
        "text 1687,2741 Arial 28 #000000 \"Seite: 1\"",
        "line 0,2736 1799,2736 w1 solid #000000",
        "text 1617,0 Arial 28 #000000 \"05. März 2024\"",
        "text 0,0 Arial 28 #000000 \"Muster GmbH\"",
        "text 752,0 Arial 28 #000000 \"Kostenstellen - Liste\"",
        "line 0,33 1799,33 w1 solid #000000",
        "text 662.75,78 Arial 45 bold #000000 \"Kostenstellen - Liste\"",
        "fill 0,154,201,198 #dadada",
        "line 200,154 200,197 w1 solid #000000",
        "line 0,197 200,197 w1 solid #000000",
        "fill 10,160,42,192 #dadada",
        "text 10,160 Arial 31 italic #000000 \"Nr\"",
        "fill 200,154,1801,198 #dadada",
        "line 200,154 200,197 w1 solid #000000",
        "line 200,197 1800,197 w1 solid #000000",
        "fill 210,160,382,192 #dadada",
        "text 210,160 Arial 31 italic #000000 \"Bezeichnung\"",
        "line 200,197 200,228 w1 solid #000000",
        "text 174.50,197 Arial 31 #000000 \"1\"",
        "line 200,197 200,228 w1 solid #000000",
        "text 210,197 Arial 31 #000000 \"Verwaltung\"",
        "fill 0,228,1801,260 #e6e6e6",
        "line 200,228 200,259 w1 solid #000000",
        "text 174.50,228 Arial 31 #000000 \"2\"",
        "line 200,228 200,259 w1 solid #000000",
        "text 210,228 Arial 31 #000000 \"Lager\"",
    };
    EXPECT_EQ(report.dc.GetOps(), expected);
}
