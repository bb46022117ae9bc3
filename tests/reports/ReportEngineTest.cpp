// The page builder on fixture layouts: display lists dumped as text with
// fixed metrics (every character half an em wide, a line one em high; an
// 8-point font is 28 units high and 14 wide on the identity mapping).
#include "reports/data/ReportTables.h"
#include "tests/reports/ReportFixture.h"

#include "platform/ui/HeadlessHost.h"

#include <gtest/gtest.h>

using namespace rc;

namespace {

constexpr BYTE NP = REPORT_NO_PEN;

// A page 1000 x 600 with a title line and "Seite: n" at the foot.
// clang-format off
const REPORTITEM kHeader[] = {
    {0, 0,   0, 10, Au, Au, Pu, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x1, 0, 1, "&N"},
    {0, 5,   0,  0, Au, Fl, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 2, ""},
};
const REPORTITEM kFooter[] = {
    {0, 0,   0,  0, Au, Au, Pu, Pu, ITEM_SETRECT,   42, NP, 0, 0x0, 0, 3, ""},
    {0, -10, 0,  0, Au, Fl, Pu, Pu, ITEM_CONSTTEXT, 42, NP, 0, 0x2, 0, 4, "Seite: &P"},
};
// clang-format on

REPORTLAYOUT Layout(const char* title, const REPORTSECTION* sections, WORD count, DWORD flags, LONG height = 600)
{
    return REPORTLAYOUT{title,   1, REPORT_NO_DATA, 0, 0,        0,     1000, height,
                        kHeader, 2, kFooter,        2, sections, count, flags};
}

// A list that runs over three pages: each page that the list leaves ends
// with the continuation footers ("Übertrag" with the page's sum), each new
// page repeats the column heads, the last carries the report footer with
// the total; every second record of a page is shaded.
TEST(ReportEngine, ListBreaksPagesWithContinuationFootersAndRepeatedHeads)
{
    // clang-format off
    static const REPORTITEM columnHeader[] = {
        {0,   0,  500, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT, 42, 0,  0, 0x80,    0, 10, "Name"},
        {500, 0, 1000, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 42, 0,  0, 0x82,    0, 11, "Betrag"},
    };
    static const REPORTITEM continueA[] = {
        {0,   0,  500, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT, 42, 0,  0, 0x40,    0, 20, "Übertrag"},
        {500, 0, 1000, 10, Au, Nu, Au, Sl, ITEM_FIELD,     42, 0,  0, 0x42,    0, 21, "SumPage:Betrag"},
    };
    static const REPORTITEM reportFooter[] = {
        {0,   0,  500, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT, 42, 0,  0, 0x40,    0, 30, "Summe"},
        {500, 0, 1000, 10, Au, Nu, Au, Sl, ITEM_FIELD,     42, 0,  0, 0x42,    0, 31, "Sum:Betrag"},
    };
    static const REPORTITEM detail[] = {
        {0,   0, 1000, 10, Au, Fu, Au, Sl, ITEM_RECT,      42, NP, 0, 0xA00,   0, 40, ""},
        {0,   0,  500, 10, Au, Nu, Au, Sl, ITEM_FIELD,     42, NP, 0, 0x0,     0, 41, "Name"},
        {500, 0, 1000, 10, Au, Nu, Au, Sl, ITEM_FIELD,     42, NP, 0, 0x10002, 0, 42, "Betrag"},
        {0,   0,    0,  0, Au, Fu, Au, Su, ITEM_SETRECT,   42, NP, 0, 0x0,     0, 43, ""},
    };
    static const REPORTSECTION sections[] = {
        {SECTION_COLUMNHEADER,    columnHeader, ItemCount(columnHeader)},
        {SECTION_CONTINUEFOOTERA, continueA,    ItemCount(continueA)},
        {SECTION_REPORTFOOTER,    reportFooter, ItemCount(reportFooter)},
        {SECTION_DETAIL,          detail,       ItemCount(detail)},
    };
    // clang-format on
    REPORTLAYOUT layout = Layout("Liste", sections, ItemCount(sections), REPORT_PAGE_BREAKS, 400);
    CMemoryReportSource source;
    for (int i = 1; i <= 12; ++i) {
        FixtureRow row;
        row.emplace_back("Name", Text("Zeile " + std::to_string(i)));
        row.emplace_back("Betrag", Money(i * 10000));
        source.AddRow(std::move(row));
    }
    CFormattedReport report(layout, source);
    ASSERT_TRUE(report.ok);
    const std::vector<std::string> expected = {
        "1 text 887,371,999,399 #4 | Seite: 1",
        "1 text 464,0,535,28 #1 | Liste",
        "1 text 0,42,56,70 #10 | Name",
        "1 text 916,42,1000,70 #11 | Betrag",
        "1 text 0,70,98,98 #41 | Zeile 1",
        "1 text 916,70,1000,98 #42 | 100,00",
        "1 text 0,98,98,126 #41 p0 | Zeile 2",
        "1 text 916,98,1000,126 #42 p0 | 200,00",
        "1 text 0,126,98,154 #41 | Zeile 3",
        "1 text 916,126,1000,154 #42 | 300,00",
        "1 text 0,154,98,182 #41 p0 | Zeile 4",
        "1 text 916,154,1000,182 #42 p0 | 400,00",
        "1 text 0,182,98,210 #41 | Zeile 5",
        "1 text 916,182,1000,210 #42 | 500,00",
        "1 text 0,210,98,238 #41 p0 | Zeile 6",
        "1 text 916,210,1000,238 #42 p0 | 600,00",
        "1 text 0,238,98,266 #41 | Zeile 7",
        "1 text 916,238,1000,266 #42 | 700,00",
        "1 text 0,266,98,294 #41 p0 | Zeile 8",
        "1 text 916,266,1000,294 #42 p0 | 800,00",
        "1 text 0,294,98,322 #41 | Zeile 9",
        "1 text 916,294,1000,322 #42 | 900,00",
        "1 text 0,322,112,350 #20 p0 | Übertrag",
        "1 text 888,322,1000,350 #21 p0 | 4.500,00",
        "---- page break",
        "2 text 887,371,999,399 #4 | Seite: 2",
        "2 text 464,0,535,28 #1 | Liste",
        "2 text 0,42,56,70 #10 | Name",
        "2 text 916,42,1000,70 #11 | Betrag",
        "2 text 0,70,112,98 #41 | Zeile 10",
        "2 text 888,70,1000,98 #42 | 1.000,00",
        "2 text 0,98,112,126 #41 p0 | Zeile 11",
        "2 text 888,98,1000,126 #42 p0 | 1.100,00",
        "2 text 0,126,112,154 #41 | Zeile 12",
        "2 text 888,126,1000,154 #42 | 1.200,00",
        "2 text 0,154,112,182 #20 p0 | Übertrag",
        "2 text 888,154,1000,182 #21 p0 | 3.300,00",
        "2 text 0,182,70,210 #30 p0 | Summe",
        "2 text 888,182,1000,210 #31 p0 | 7.800,00",
    };
    EXPECT_EQ(report.Dump(true), expected);
}

// Month (level 1, new page), employee (level 2, keeps the page), with the
// column heads above the first level that keeps the page, sums per
// employee, month and in total; a zero sum prints empty.
// clang-format off
const REPORTITEM kGroupHeader1[] = {
    {0,   0,    0, 10, Au, Mu, Pu, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x0,    0, 10, "Monat &F\rMonat"},
};
const REPORTITEM kGroupColumns[] = {
    {0,   0,  500, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x0,    0, 11, "Lohnart"},
    {500, 0, 1000, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x2,    0, 12, "Betrag"},
};
const REPORTITEM kGroupHeader2[] = {
    {0,   0,    0, 10, Au, Mu, Pu, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x0,    0, 13, "&F (&G)\rName"},
};
const REPORTITEM kGroupFooter2[] = {
    {0,   0,  500, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x0,    0, 14, "Summe &F\rName"},
    {500, 0, 1000, 10, Au, Nu, Au, Sl, ITEM_FIELD,     42, NP, 0, 0x2,    0, 15, "SumGroup2:Betrag"},
};
const REPORTITEM kGroupFooter1[] = {
    {0,   0,  500, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x0,    0, 16, "Summe Monat"},
    {500, 0, 1000, 10, Au, Nu, Au, Sl, ITEM_FIELD,     42, NP, 0, 0x2,    0, 17, "SumGroup1:Betrag"},
};
const REPORTITEM kTotalFooter[] = {
    {0,   0,  500, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x0,    0, 18, "Gesamt"},
    {500, 0, 1000, 10, Au, Nu, Au, Sl, ITEM_FIELD,     42, NP, 0, 0x2,    0, 19, "Sum:Betrag"},
};
const REPORTITEM kGroupDetail[] = {
    {0,   0,  500, 10, Au, Mu, Au, Sl, ITEM_FIELD,     42, NP, 0, 0x0,     0, 20, "Lohnart"},
    {500, 0, 1000, 10, Au, Nu, Au, Sl, ITEM_FIELD,     42, NP, 0, 0x10002, 0, 21, "Betrag"},
};
const REPORTSECTION kGroupSections[] = {
    {SECTION_GROUPHEADER1,     kGroupHeader1, ItemCount(kGroupHeader1)},
    {SECTION_COLUMNHEADER,     kGroupColumns, ItemCount(kGroupColumns)},
    {SECTION_GROUPHEADER1 + 1, kGroupHeader2, ItemCount(kGroupHeader2)},
    {SECTION_GROUPFOOTER1 + 1, kGroupFooter2, ItemCount(kGroupFooter2)},
    {SECTION_GROUPFOOTER1,     kGroupFooter1, ItemCount(kGroupFooter1)},
    {SECTION_REPORTFOOTER,     kTotalFooter,  ItemCount(kTotalFooter)},
    {SECTION_DETAIL,           kGroupDetail,  ItemCount(kGroupDetail)},
};
// clang-format on

void AddPay(CMemoryReportSource& source, LONG month, LONG employee, const char* name, const char* wageType,
            LONGLONG amount)
{
    FixtureRow row;
    row.emplace_back("Monat", Long(month));
    row.emplace_back("DienstnehmerNr", Key(employee));
    row.emplace_back("Name", Text(name));
    row.emplace_back("Lohnart", Text(wageType));
    row.emplace_back("Betrag", Money(amount));
    source.AddRow(std::move(row));
}

TEST(ReportEngine, GroupLevelsKeepThePageAndSumPerLevel)
{
    REPORTLAYOUT layout = Layout("Lohnarten", kGroupSections, ItemCount(kGroupSections),
                                 REPORT_PAGE_BREAKS | REPORT_GROUP_LEVEL1 | REPORT_GROUP_LEVEL2 | REPORT_KEEP_PAGE2 |
                                     REPORT_ZERO_SUM_EMPTY,
                                 1000);
    CMemoryReportSource source;
    AddPay(source, 1, 7, "Huber", "Gehalt", 300000);
    AddPay(source, 1, 7, "Huber", "Prämie", 50000);
    AddPay(source, 1, 9, "Maier", "Gehalt", 10000);
    AddPay(source, 1, 9, "Maier", "Abzug", -10000);
    AddPay(source, 2, 7, "Huber", "Gehalt", 300000);
    CFormattedReport report(layout, source);
    ASSERT_TRUE(report.ok);
    const std::vector<std::string> expected = {
        "1 text 887,971,999,999 #4 | Seite: 1",
        "1 text 436,0,563,28 #1 | Lohnarten",
        "1 text 0,42,98,70 #10 | Monat 1",
        "1 text 0,70,98,98 #11 | Lohnart",
        "1 text 916,70,1000,98 #12 | Betrag",
        "1 text 0,98,126,126 #13 | Huber (1)",
        "1 text 0,126,84,154 #20 | Gehalt",
        "1 text 888,126,1000,154 #21 | 3.000,00",
        "1 text 0,154,84,182 #20 p0 | Prämie",
        "1 text 916,154,1000,182 #21 p0 | 500,00",
        "1 text 0,182,154,210 #14 | Summe Huber",
        "1 text 888,182,1000,210 #15 | 3.500,00",
        "1 text 0,210,126,238 #13 | Maier (1)",
        "1 text 0,238,84,266 #20 | Gehalt",
        "1 text 916,238,1000,266 #21 | 100,00",
        "1 text 0,266,70,294 #20 p0 | Abzug",
        "1 text 902,266,1000,294 #21 p0 | -100,00",
        "1 text 0,294,154,322 #14 | Summe Maier",
        "1 text 0,322,154,350 #16 | Summe Monat",
        "1 text 888,322,1000,350 #17 | 3.500,00",
        "---- page break",
        "2 text 887,971,999,999 #4 | Seite: 2",
        "2 text 436,0,563,28 #1 | Lohnarten",
        "2 text 0,42,98,70 #10 | Monat 2",
        "2 text 0,70,98,98 #11 | Lohnart",
        "2 text 916,70,1000,98 #12 | Betrag",
        "2 text 0,98,126,126 #13 | Huber (1)",
        "2 text 0,126,84,154 #20 | Gehalt",
        "2 text 888,126,1000,154 #21 | 3.000,00",
        "2 text 0,154,154,182 #14 p0 | Summe Huber",
        "2 text 888,154,1000,182 #15 p0 | 3.000,00",
        "2 text 0,182,154,210 #16 p0 | Summe Monat",
        "2 text 888,182,1000,210 #17 p0 | 3.000,00",
        "2 text 0,210,84,238 #18 p0 | Gesamt",
        "2 text 888,210,1000,238 #19 p0 | 6.500,00",
    };
    EXPECT_EQ(report.Dump(true), expected);
    const std::vector<std::string> expected2 = {
        "page", "start",  "record", "end",   "record", "end",    "group", "record",
        "end",  "record", "end",    "group", "page",   "record", "end",
    };
    EXPECT_EQ(source.calls, expected2);
}

// One group per employee (level 1) on a layout of two per sheet.
// clang-format off
const REPORTITEM kSheetGroupHeader[] = {
    {50,  50, 450, 10, Au, Au, Au, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 10, "Zahlung an &F\rName"},
};
const REPORTITEM kSheetDetail[] = {
    {50,   0, 450, 10, Au, Mu, Au, Sl, ITEM_FIELD,     42, NP, 0, 0x2, 0, 11, "Betrag"},
};
const REPORTSECTION kSheetSections[] = {
    {SECTION_GROUPHEADER1, kSheetGroupHeader, ItemCount(kSheetGroupHeader)},
    {SECTION_DETAIL,       kSheetDetail,      ItemCount(kSheetDetail)},
};
// clang-format on

void AddPayment(CMemoryReportSource& source, LONG employee, const char* name, LONGLONG amount)
{
    FixtureRow row;
    row.emplace_back("DienstnehmerNr", Key(employee));
    row.emplace_back("Name", Text(name));
    row.emplace_back("Betrag", Money(amount));
    source.AddRow(std::move(row));
}

// A payment form drawn whole by each record at fixed places, one group
// per employee, two per sheet. Two copies: every element a second time,
// half a sheet further (here to the right, the page width plus 100). Two-up
// (halved top and bottom): the second group in the lower half of the same
// sheet, the third on a new sheet.
TEST(ReportEngine, TwoCopiesAndTwoUpShareTheSheet)
{
    // clang-format off
    static const REPORTITEM form[] = {
        {50,  50, 450, 10, Au, Au, Au, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 10, "Zahlung an &F\rName"},
        {50, 100, 450, 10, Au, Au, Au, Sl, ITEM_FIELD,     42, NP, 0, 0x2, 0, 11, "Betrag"},
    };
    // clang-format on
    static const REPORTSECTION sections[] = {
        {SECTION_DETAIL, form, ItemCount(form)},
    };
    const struct {
        DWORD flags;
        std::vector<std::string> expected;
    } cases[] = {
        {REPORT_TWO_COPIES,
         {
             "1 text 50,50,274,78 #10 | Zahlung an Huber",
             "1 text 650,50,874,78 #10 | Zahlung an Huber",
             "1 text 366,100,450,128 #11 | 100,00",
             "1 text 966,100,1050,128 #11 | 100,00",
             "---- page break",
             "2 text 50,50,274,78 #10 | Zahlung an Maier",
             "2 text 650,50,874,78 #10 | Zahlung an Maier",
             "2 text 366,100,450,128 #11 | 200,00",
             "2 text 966,100,1050,128 #11 | 200,00",
             "---- page break",
             "3 text 50,50,288,78 #10 | Zahlung an Gruber",
             "3 text 650,50,888,78 #10 | Zahlung an Gruber",
             "3 text 366,100,450,128 #11 | 300,00",
             "3 text 966,100,1050,128 #11 | 300,00",
         }},
        {REPORT_TWO_UP | REPORT_SPLIT_VERTICAL,
         {
             "1 text 50,50,274,78 #10 | Zahlung an Huber",
             "1 text 366,100,450,128 #11 | 100,00",
             "1 text 50,450,274,478 #10 | Zahlung an Maier",
             "1 text 366,500,450,528 #11 | 200,00",
             "---- page break",
             "2 text 50,50,288,78 #10 | Zahlung an Gruber",
             "2 text 366,100,450,128 #11 | 300,00",
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        REPORTLAYOUT layout{"Zahlung",
                            1,
                            REPORT_NO_DATA,
                            0,
                            0,
                            0,
                            500,
                            300,
                            nullptr,
                            0,
                            nullptr,
                            0,
                            sections,
                            ItemCount(sections),
                            c.flags | REPORT_GROUP_LEVEL1};
        CMemoryReportSource source;
        AddPayment(source, 1, "Huber", 10000);
        AddPayment(source, 2, "Maier", 20000);
        AddPayment(source, 3, "Gruber", 30000);
        CFormattedReport report(layout, source);
        ASSERT_TRUE(report.ok);
        EXPECT_EQ(report.Dump(), c.expected);
        EXPECT_EQ(report.engine->GetPageCount(), 3 - (c.flags == REPORT_TWO_COPIES ? 0 : 1));
    }
}

// A view that asks for a new group after a record starts one even where
// the key stays the same.
TEST(ReportEngine, GroupBreakLeftByTheViewStartsANewGroup)
{
    REPORTLAYOUT layout{"Zahlung",
                        1,
                        REPORT_NO_DATA,
                        0,
                        0,
                        0,
                        500,
                        300,
                        nullptr,
                        0,
                        nullptr,
                        0,
                        kSheetSections,
                        ItemCount(kSheetSections),
                        REPORT_GROUP_LEVEL1};
    CMemoryReportSource source;
    AddPayment(source, 1, "Huber", 10000);
    AddPayment(source, 1, "Huber", 20000);
    AddPayment(source, 1, "Huber", 30000);
    source.groupBreak = [](size_t row) -> BYTE { return row == 0 ? 1 : 0; };
    CFormattedReport report(layout, source);
    ASSERT_TRUE(report.ok);
    const std::vector<std::string> expected = {
        "1 text 50,50,274,78 #10 | Zahlung an Huber",
        "1 text 366,78,450,106 #11 | 100,00",
        "---- page break",
        "2 text 50,50,274,78 #10 | Zahlung an Huber",
        "2 text 366,78,450,106 #11 | 200,00",
        "2 text 366,106,450,134 #11 p0 | 300,00",
    };
    EXPECT_EQ(report.Dump(), expected);
    const std::vector<std::string> expected2 = {
        "page", "start", "record", "end", "group", "page", "record", "end", "record", "end",
    };
    EXPECT_EQ(source.calls, expected2);
}

// The texts of one record: codes, fields joined with their separator only
// where both exist, yes/no and choice texts, a text cut with "...", a cell
// too low for its line; the first page without its header (0x2000), the
// second record moved whole onto the next page, which has it.
TEST(ReportEngine, TextCodesFieldsAndCells)
{
    // clang-format off
    static const REPORTITEM texts[] = {
        {0,    0, 999, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,  42, NP, 0, 0x0, 0, 10, "&F &F\rPLZ\rOrt"},
        {0,    0, 999, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,  42, NP, 0, 0x0, 0, 11, "&F &F\rStrasse\rOrt"},
        {0,    0, 999, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,  42, NP, 0, 0x0, 0, 12, "&D, &d &T &P/&G &N &A &C &x&&"},
        {0,    0, 999, 10, Au, Mu, Au, Sl, ITEM_FIELD,      42, NP, 0, 0x0, 0, 13, "Aktiv\rja\r&Ort"},
        {0,    0, 999, 10, Au, Mu, Au, Sl, ITEM_FIELD,      42, NP, 0, 0x0, 0, 14, "Ruhend\r&&ja\r&&nein"},
        {0,    0, 999, 10, Au, Mu, Au, Sl, ITEM_CHOICEFIELD, 42, NP, 0, 0x0, 0, 15, "Art\rkeine\rArbeiter\r&Ort"},
        {0,    0, 154, 10, Au, Mu, Au, Sl, ITEM_FIELD,      42, NP, 0, 0x0, 0, 16, "Strasse"},
        {0,    0, 999, 25, Au, Mu, Au, Su, ITEM_FIELD,      42, NP, 0, 0x0, 0, 17, "Ort"},
        {300,  0, 999, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT,  42, 0,  0, 0xF092, 0, 18, "innen"},
    };
    // clang-format on
    static const REPORTSECTION sections[] = {
        {SECTION_DETAIL, texts, ItemCount(texts)},
    };
    REPORTLAYOUT layout =
        Layout("Stammblatt", sections, ItemCount(sections), REPORT_NO_FIRST_HEADER | REPORT_PAGE_BREAKS, 400);
    CMemoryReportSource source;
    for (LONG art : {2, 1}) {
        FixtureRow row;
        row.emplace_back("PLZ", Empty(TYPE_TEXT));
        row.emplace_back("Ort", Text("Wien"));
        row.emplace_back("Strasse", Text("Mariahilfer Straße 1"));
        row.emplace_back("Aktiv", Flag(art == 2));
        row.emplace_back("Ruhend", Empty(TYPE_BOOL));
        row.emplace_back("Art", Long(art));
        source.AddRow(std::move(row));
    }
    CFormattedReport report(layout, source);
    ASSERT_TRUE(report.ok);
    const std::vector<std::string> expected = {
        "1 frame 0,0,999,399 #3",
        "1 text 887,371,999,399 #4 | Seite: 1",
        "1 text 0,0,56,28 #10 | Wien",
        "1 text 0,28,350,56 #11 | Mariahilfer Straße 1 Wien",
        "1 text 0,56,798,84 #12 | 05. März 2024, 05.03.2024 14:07 1/1 Stammblatt zirbo ?? &",
        "1 text 0,84,28,112 #13 | ja",
        "1 text 0,112,70,140 #14 | &nein",
        "1 text 0,140,56,168 #15 | Wien",
        "1 text 0,168,154,196 #16 | Mariahil...",
        "1 frame 300,221,999,260 #18",
        "1 text 919,226,989,254 #18 | innen",
        "---- page break",
        "2 frame 0,0,999,399 #3",
        "2 text 887,371,999,399 #4 | Seite: 2",
        "2 text 429,0,570,28 #1 | Stammblatt",
        "2 frame 0,42,0,42 #2",
        "2 text 0,42,56,70 #10 | Wien",
        "2 text 0,70,350,98 #11 | Mariahilfer Straße 1 Wien",
        "2 text 0,98,798,126 #12 | 05. März 2024, 05.03.2024 14:07 2/2 Stammblatt zirbo ?? &",
        "2 text 0,126,56,154 #13 | Wien",
        "2 text 0,154,70,182 #14 | &nein",
        "2 text 0,182,112,210 #15 | Arbeiter",
        "2 text 0,210,154,238 #16 | Mariahil...",
        "2 frame 300,263,999,302 #18",
        "2 text 919,268,989,296 #18 | innen",
    };
    EXPECT_EQ(report.Dump(), expected);
}

// A text block: words fill the line, the full lines are justified word by
// word (the gaps share the free width, each word placed at its rounded
// position), the line that ends a paragraph and a line of one word are
// not; a word wider than the line is cut; a block ends below its
// rectangle with the line that crosses it. With 0x40000 no line is
// justified.
TEST(ReportEngine, TextBlockIsWrappedAndJustified)
{
    static const REPORTITEM block[] = {
        {0, 0, 300, 80, Au, Au, Au, Su, ITEM_CONSTTEXTBLOCK, 42, NP, 0, 0x0, 0, 10,
         "Die Abrechnung wird monatlich erstellt.\nLohnsteuerbemessungsgrundlage gilt."},
        {0, 0, 300, 80, Au, Mu, Au, Su, ITEM_CONSTTEXTBLOCK, 42, NP, 0, 0x40000, 0, 11,
         "Die Abrechnung wird monatlich erstellt."},
    };
    static const REPORTSECTION sections[] = {
        {SECTION_STATIC, block, ItemCount(block)},
    };
    REPORTLAYOUT layout{"Text", 1,        REPORT_NO_DATA,      0, 0, 0, 1000, 600, nullptr, 0, nullptr,
                        0,      sections, ItemCount(sections), 0};
    CMemoryReportSource source;
    CFormattedReport report(layout, source);
    ASSERT_TRUE(report.ok);
    const std::vector<std::string> expected = {
        "1 text 0,0,300,28 #10 | Die ",
        "1 text 73,0,300,28 #10 | Abrechnung ",
        "1 text 244,0,300,28 #10 | wird",
        "1 text 0,28,300,56 #10 | monatlich erstellt.",
        "1 text 0,56,300,84 #10 | Lohnsteuerbemessungsg",
        "1 text 0,84,300,112 #11 | Die Abrechnung wird",
        "1 text 0,112,300,140 #11 | monatlich erstellt.",
    };
    EXPECT_EQ(report.Dump(), expected);
}

// A record higher than any page cannot move to the next one: the report
// says so and stops; the pages formatted so far remain.
TEST(ReportEngine, RecordThatFitsNoPageEndsTheReport)
{
    CHeadlessHost host;
    SetHost(&host);
    // clang-format off
    static const REPORTITEM detail[] = {
        {0, 0, 500, 10, Au, Mu, Au, Sl, ITEM_FIELD, 42, NP, 0, 0x0, 0, 10, "Name"},
        {0, 0, 500, 0,  Au, Mu, Au, Su, ITEM_RECT,  42, 0,  0, 0x0, 0, 11, ""},
    };
    static const REPORTITEM tall[] = {
        {0, 0, 500, 450, Au, Mu, Au, Su, ITEM_RECT, 42, 0,  0, 0x0, 0, 12, ""},
    };
    // clang-format on
    static const REPORTSECTION sections[] = {
        {SECTION_DETAIL, detail, ItemCount(detail)},
    };
    REPORTLAYOUT layout = Layout("Liste", sections, ItemCount(sections), REPORT_PAGE_BREAKS, 400);
    CMemoryReportSource source;
    for (const char* name : {"Huber", "Maier"}) {
        FixtureRow row;
        row.emplace_back("Name", Text(name));
        source.AddRow(std::move(row));
    }
    // The second record grows a box taller than the page.
    const REPORTSECTION tallSections[] = {{SECTION_DETAIL, tall, ItemCount(tall)}};
    REPORTLAYOUT tallLayout = Layout("Liste", tallSections, 1, REPORT_PAGE_BREAKS, 400);
    CFormattedReport fits(layout, source);
    EXPECT_TRUE(fits.ok);
    EXPECT_EQ(fits.engine->GetPageCount(), 1);
    CFormattedReport tooTall(tallLayout, source);
    EXPECT_FALSE(tooTall.ok);
    EXPECT_EQ(tooTall.engine->GetPageCount(), 2);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text,
              "Ein Teil des Ausdrucks passt nicht auf die Seite!\nVersuchen Sie, die Seitenränder zu verringern!");
    EXPECT_EQ(host.Messages()[0].icon, static_cast<UINT>(MB_ICONERROR));
    SetHost(nullptr);
}

// A page-break item of a form (no header, no footer) starts a new page at
// once: the page number counts, the rectangle is the item's own and the
// maxima stay.
TEST(ReportEngine, PageBreakItemOfAForm)
{
    // clang-format off
    static const REPORTITEM form[] = {
        {100, 100, 300, 10, Au, Au, Au, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 10, "Blatt &P"},
        {0,     0,   0,  0, Au, Au, Au, Au, ITEM_PAGEBREAK, 42, NP, 0, 0x0, 0, 11, ""},
        {100,   0, 300, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 12, "Blatt &P"},
        {100,   0, 300, 10, Au, Fu, Au, Sl, ITEM_CONSTTEXT, 42, NP, 0, 0x0, 0, 13, "unten"},
    };
    // clang-format on
    static const REPORTSECTION sections[] = {
        {SECTION_STATIC, form, ItemCount(form)},
    };
    REPORTLAYOUT layout{"Formular", 1,        REPORT_NO_DATA,      0, 0, 0, 1000, 600, nullptr, 0, nullptr,
                        0,          sections, ItemCount(sections), 0};
    CMemoryReportSource source;
    CFormattedReport report(layout, source);
    ASSERT_TRUE(report.ok);
    const std::vector<std::string> expected = {
        "1 text 100,100,198,128 #10 | Blatt 1",
        "---- page break",
        "2 text 100,128,198,156 #12 | Blatt 2",
        "2 text 100,156,170,184 #13 | unten",
    };
    EXPECT_EQ(report.Dump(), expected);
    EXPECT_EQ(report.engine->GetPageCount(), 2);
}

// A form whose lists end above sums printed at the foot of every sheet: the
// page-break position that the view sets while the first record is asked
// holds for that page and for the pages after it, in place of the design
// height; a new formatting starts without it.
TEST(ReportEngine, PageBreakPositionHoldsForTheLaterPages)
{
    static const REPORTITEM detail[] = {
        {0, 0, 300, 100, Au, Fu, Au, Su, ITEM_FIELD, 42, 0, 0, 0x80, 0, 10, "Nr"},
    };
    static const REPORTSECTION sections[] = {
        {SECTION_DETAIL, detail, ItemCount(detail)},
    };
    REPORTLAYOUT layout{
        "Formular",        1, REPORT_NO_DATA, 0, 0, 0, 1000, 600, nullptr, 0, nullptr, 0, sections, ItemCount(sections),
        REPORT_PAGE_BREAKS};
    CMemoryReportSource source;
    for (LONG nr = 1; nr <= 8; ++nr) {
        FixtureRow row;
        row.emplace_back("Nr", Long(nr));
        source.AddRow(std::move(row));
    }
    const auto RowsPerPage = [](const CFormattedReport& report) {
        std::vector<int> rows(1, 0);
        for (const std::string& line : report.Dump(true))
            if (line == "---- page break")
                rows.push_back(0);
            else
                ++rows.back();
        return rows;
    };
    // Rows of 100 on a page of 600: five a page.
    CFormattedReport plain(layout, source);
    ASSERT_TRUE(plain.ok);
    EXPECT_EQ(RowsPerPage(plain), (std::vector<int>{5, 3}));

    CFormattedReport report(layout, source, false);
    source.viewField = [&report](const std::string& name) -> std::unique_ptr<CType> {
        if (name == "Nr" && report.engine->GetPageBreakPosition() == 0)
            report.engine->SetPageBreakPosition(350);
        return nullptr;
    };
    ASSERT_TRUE(report.Run());
    EXPECT_EQ(RowsPerPage(report), (std::vector<int>{3, 3, 2}));
    source.viewField = nullptr;
    ASSERT_TRUE(report.Run());
    EXPECT_EQ(RowsPerPage(report), (std::vector<int>{5, 3}));
}

}  // namespace
