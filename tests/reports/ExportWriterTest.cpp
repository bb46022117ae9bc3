// The export writer on small layouts of its own: passes and row groups,
// record kinds 0 to 7, the counters, padding, line ends, code pages and
// the file's failures.
#include "reports/ExportLayouts.h"
#include "reports/ExportRun.h"
#include "reports/ExportWriter.h"
#include "tests/reports/ExportTestRun.h"
#include "tests/support/TempFolder.h"

#include "platform/ui/HeadlessHost.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using Row = CExportTestRun::Row;

std::shared_ptr<CType> Key(LONG n)
{
    return std::make_shared<CLong>(n);
}

std::shared_ptr<CType> SharedText(const std::string& text)
{
    return std::make_shared<CText>(text);
}

std::shared_ptr<CType> SharedMoney(LONGLONG raw)
{
    return std::make_shared<CMoney>(raw);
}

// Rows of (key, name).
CExportTestRun MakeRun(const std::vector<std::pair<LONG, std::string>>& rows)
{
    CExportTestRun run({"Nr", "Name"});
    for (const auto& [key, name] : rows)
        run.AddRow({Key(key), SharedText(name)});
    return run;
}

// The layout of the pass tests: a heading once, a line per key, a line per
// row, a closing line per key; after the separator a closing line of the
// file once.
const EXPORTFIELD kHeading[] = {{1, 0, "H"}, {2, 4, "&N"}};
const EXPORTFIELD kGroup[] = {{1, 0, "G"}, {2, 4, "Nr"}};
const EXPORTFIELD kData[] = {{1, 0, "D"}, {2, 20, "&R"}, {1, 0, " "}, {6, 1, "Name"}};
const EXPORTFIELD kGroupEnd[] = {{1, 0, "S"}, {6, 1, "Name"}};
const EXPORTFIELD kEnd[] = {{1, 0, "E"}, {3, 4, "&N"}};
const EXPORTRECORD kPassRecords[] = {
    {2, kHeading, 2}, {3, kGroup, 2}, {4, kData, 4}, {3, kGroupEnd, 2}, {0, nullptr, 0}, {2, kEnd, 2},
};
const EXPORTLAYOUT kPassLayout{1, kPassRecords, 6, nullptr, 0, 0};

TEST(ExportWriter, GroupsRowsByKeyAndWritesEveryKindAtItsPoint)
{
    CExportTestRun run = MakeRun({{1, "Anna"}, {1, "Bernd"}, {2, "Clara"}});
    EXPECT_EQ(WriteExportFile(run, kPassLayout),
              "H01\r\n"
              "G01\r\nD1 Anna  \r\nD2 Bernd \r\nSBernd \r\n"  // the closing line reads the group's last row
              "G02\r\nD1 Clara \r\nSClara \r\n"
              "E009\r\n");
    // The view hears of each row group, the pass's first with TRUE, and of
    // each data row; the heading and group records ask whether to skip.
    const std::vector<std::string> expected{"pass 1", "skip", "skip",   "start", "end", "start",
                                            "end",    "skip",                                    // key 1
                                            "pass 0", "skip", "skip",   "start", "end", "skip",  // key 2
                                            "pass 1", "skip", "pass 0", "skip",                  // the closing pass
                                            "closed"};
    EXPECT_EQ(run.calls, expected);
}

TEST(ExportWriter, AppendingLeavesOutTheRecordsWrittenOncePerPass)
{
    CExportTestRun run = MakeRun({{3, "Dora"}});
    EXPECT_EQ(WriteExportFile(run, kPassLayout, TRUE, "before\r\n"), "before\r\nG03\r\nD1 Dora  \r\nSDora  \r\n");
    // Appended to nothing, the file gets its heading and closing records as
    // a new one.
    EXPECT_EQ(WriteExportFile(run, kPassLayout, TRUE), WriteExportFile(run, kPassLayout, FALSE));
    EXPECT_EQ(WriteExportFile(run, kPassLayout, TRUE).substr(0, 5), "H01\r\n");
}

TEST(ExportWriter, AnUngroupedPassWritesEveryRowOnItsOwnAndSkipItemLeavesOutDataRecords)
{
    const EXPORTRECORD records[] = {{1, nullptr, 0}, {3, kGroup, 2}, {4, kData, 4}};
    const EXPORTLAYOUT layout{2, records, 3, nullptr, 0, EXPORT_FLAG_CR_ONLY};
    CExportTestRun run = MakeRun({{1, "Anna"}, {1, "Bernd"}, {2, "Clara"}});
    run.skipItem = [&run] { return run.GetCurrentRow() == 1; };
    EXPECT_EQ(WriteExportFile(run, layout), "G01\rD1 Anna  \rG01\rG02\rD1 Clara \r");
}

// A run that does not group its rows by key makes every row of the pass
// that no separator starts a row group of its own; a pass after a
// separator is grouped as its separator says.
TEST(ExportWriter, ARunThatDoesNotGroupByKeyWritesTheFirstPassRowByRow)
{
    const EXPORTRECORD records[] = {{2, kHeading, 2}, {3, kGroup, 2}, {0, nullptr, 0}, {3, kGroup, 2}};
    const EXPORTLAYOUT layout{5, records, 4, nullptr, 0, 0};
    for (const auto& [bGrouped, expected] : {std::pair<BOOL, const char*>{TRUE, "H01\r\nG01\r\nG02\r\nG01\r\nG02\r\n"},
                                             {FALSE, "H01\r\nG01\r\nG01\r\nG02\r\nG01\r\nG02\r\n"}}) {
        CExportTestRun run = MakeRun({{1, "Anna"}, {1, "Bernd"}, {2, "Clara"}});
        run.groupsRowsByKey = bGrouped;
        EXPECT_EQ(WriteExportFile(run, layout), expected) << bGrouped;
    }
}

// The shape of the registration files: a heading pass, a pass of a record
// per row, a closing pass.
TEST(ExportWriter, APassOfRecordsWrittenOnceWalksItsRowsOnlyForAViewThatTakesPartInEveryGroup)
{
    const EXPORTRECORD records[] = {{2, kHeading, 2}, {1, nullptr, 0}, {4, kData, 4}, {1, nullptr, 0}, {2, kEnd, 2}};
    const EXPORTLAYOUT layout{4, records, 5, nullptr, 0, 0};
    const std::string expected = "H01\r\nD1 Anna  \r\nD1 Bernd \r\nD1 Clara \r\nE005\r\n";
    struct Case {
        BOOL bTakesPart;
        std::vector<std::string> calls;
        size_t nMoves;  // a row loaded once a pass, never twice more to come back to it
    };
    const std::vector<std::string> rows = {"start", "end", "pass 0", "start", "end", "pass 0", "start", "end"};
    std::vector<std::string> walked = {"pass 1", "skip", "pass 0", "skip", "pass 0", "skip", "pass 1"};
    walked.insert(walked.end(), rows.begin(), rows.end());
    walked.insert(walked.end(), {"pass 1", "skip", "pass 0", "skip", "pass 0", "skip", "closed"});
    std::vector<std::string> first = {"pass 1", "skip", "pass 1"};
    first.insert(first.end(), rows.begin(), rows.end());
    first.insert(first.end(), {"pass 1", "skip", "closed"});
    for (const Case& c : {Case{TRUE, walked, 9}, Case{FALSE, first, 3}}) {
        CExportTestRun run = MakeRun({{1, "Anna"}, {2, "Bernd"}, {3, "Clara"}});
        run.takesPartInEveryRowGroup = c.bTakesPart;
        EXPECT_EQ(WriteExportFile(run, layout), expected);
        EXPECT_EQ(run.calls, c.calls);
        EXPECT_EQ(run.nMoves, c.nMoves);
    }
}

TEST(ExportWriter, ASeparatorWithFieldsSetsThePaddingAndMayLeaveOutARowGroup)
{
    // Without main fields nothing is padded; after the separator every
    // record is padded to its width sum (10).
    const EXPORTFIELD separator[] = {{4, 1, "Nr"}, {6, 1, "Name"}};
    const EXPORTRECORD records[] = {{3, kGroup, 2}, {0, separator, 2}, {3, kGroup, 2}, {4, kData, 4}};
    const EXPORTLAYOUT layout{3, records, 4, nullptr, 0, EXPORT_FLAG_NO_LINE_END};
    CExportTestRun run = MakeRun({{1, "Anna"}, {2, "Bernd"}});
    const EXPORTRECORD* pSeen = nullptr;
    run.fieldOverride = [&](const EXPORTRECORD* pSeparator) {
        pSeen = pSeparator;
        return run.GetCurrentRow() == 0;
    };
    EXPECT_EQ(WriteExportFile(run, layout), "G01G02"
                                            "G02       "
                                            "D1 Bernd ");
    EXPECT_EQ(pSeen, &records[1]);
}

TEST(ExportWriter, CountersRunAcrossTheFileAndTheMarkerCountsAsItsFirstRecord)
{
    // A header that restarts the count and a trailer that carries it, in a
    // layout with the code-page marker (the option "ELDAHeader").
    const EXPORTFIELD header[] = {{2, 0, "00"}, {7, 4, "&NN"}};
    const EXPORTFIELD data[] = {{2, 0, "01"}, {7, 4, "&N"}, {3, 4, "&R"}};
    const EXPORTFIELD trailer[] = {{2, 0, "99"}, {7, 4, "&N"}, {6, 4, "&N"}};
    const EXPORTRECORD records[] = {{3, header, 2}, {4, data, 3}, {3, trailer, 3}};
    const EXPORTLAYOUT layout{4, records, 3, nullptr, 0, EXPORT_FLAG_ANSI | EXPORT_FLAG_CODE_PAGE_MARKER};
    CExportTestRun run = MakeRun({{1, "A"}, {1, "B"}});
    const std::string marker = "  01windows-1252" + std::string(38, ' ');
    EXPECT_EQ(WriteExportFile(run, layout, FALSE, std::string(), TRUE),
              marker + "000000001\r\n010000002001\r\n010000003002\r\n990000004000004\r\n");
    // Without the option there is no marker.
    CExportTestRun plain = MakeRun({{1, "A"}});
    EXPECT_EQ(WriteExportFile(plain, layout), "000000001\r\n010000002001\r\n990000003000003\r\n");
}

TEST(ExportWriter, TheRecordCounterDoesNotWrapAfter65535Records)
{
    const EXPORTFIELD data[] = {{7, 4, "&N"}};
    const EXPORTRECORD records[] = {{4, data, 1}};
    const EXPORTLAYOUT layout{5, records, 1, nullptr, 0, EXPORT_FLAG_NO_LINE_END};
    CExportTestRun run({"Nr"});
    for (LONG i = 0; i < 70000; ++i)
        run.AddRow({Key(1)});
    const std::string out = WriteExportFile(run, layout);
    ASSERT_EQ(out.size(), 70000u * 7);
    EXPECT_EQ(out.substr(65535 * 7, 7), "0065536");
    EXPECT_EQ(out.substr(out.size() - 7), "0070000");
}

TEST(ExportWriter, PaddingComparesTheWidthsOfTheFieldsWithTheRecordLength)
{
    // Main fields of 12 characters; a record of trimmed fields whose widths
    // reach 12 is not padded however short its text; a shorter one is,
    // unless the layout says no padding.
    const EXPORTFIELD main[] = {{6, 17, "Name"}, {6, 17, "Name"}};
    const EXPORTFIELD shorter[] = {{4, 17, "Name"}};
    const EXPORTRECORD records[] = {{4, main, 2}, {3, shorter, 1}};
    struct Case {
        WORD nFlags;
        const char* expected;
    };
    const Case cases[] = {
        {EXPORT_FLAG_CR_ONLY, "AnnaAnna\rAnna        \r"},
        {EXPORT_FLAG_CR_ONLY | EXPORT_FLAG_NO_PADDING, "AnnaAnna\rAnna\r"},
    };
    for (const Case& c : cases) {
        const EXPORTLAYOUT layout{6, records, 2, main, 2, c.nFlags};
        CExportTestRun run = MakeRun({{1, "Anna"}});
        EXPECT_EQ(WriteExportFile(run, layout), c.expected) << c.nFlags;
    }
}

TEST(ExportWriter, APadFieldFillsUpToTheLongestRecordOfTheLayout)
{
    const EXPORTFIELD longest[] = {{12, 1, "Name"}};
    const EXPORTFIELD padded[] = {{2, 0, "P:"}, {1, 0, "|"}, {64999, 28, ""}};
    const EXPORTRECORD records[] = {{4, longest, 1}, {3, padded, 3}};
    const EXPORTLAYOUT layout{6, records, 2, nullptr, 0, EXPORT_FLAG_CR_ONLY | EXPORT_FLAG_NO_PADDING};
    CExportTestRun run = MakeRun({{1, "Anna"}});
    EXPECT_EQ(WriteExportFile(run, layout), "Anna        \rP:|         \r");
}

TEST(ExportWriter, LineEndsByFormatFlags)
{
    const EXPORTFIELD data[] = {{1, 0, "x"}};
    const EXPORTRECORD records[] = {{4, data, 1}};
    const std::pair<WORD, const char*> cases[] = {
        {0, "x\r\nx\r\n"},
        {EXPORT_FLAG_CR_ONLY, "x\rx\r"},
        {EXPORT_FLAG_NO_LINE_END, "xx"},
    };
    for (const auto& [flags, expected] : cases) {
        const EXPORTLAYOUT layout{7, records, 1, nullptr, 0, flags};
        CExportTestRun run = MakeRun({{1, "a"}, {2, "b"}});
        EXPECT_EQ(WriteExportFile(run, layout), expected);
    }
}

TEST(ExportWriter, TextsGoToTheLayoutsCodePageBeforeTheirWidthsAreCut)
{
    // Six characters, seven bytes of UTF-8: the field holds all six.
    const EXPORTFIELD data[] = {{6, 1, "Name"}, {1, 0, "|"}, {8, 17, "Name"}, {1, 0, "|"}, {6, 6, "Name"}};
    const EXPORTRECORD records[] = {{4, data, 5}};
    struct Case {
        WORD nFlags;
        const char* expected;
    };
    const Case cases[] = {
        // ANSI: Windows-1252 throughout
        {EXPORT_FLAG_ANSI | EXPORT_FLAG_NO_LINE_END, "M\xFCller|Mueller|M\xFCller"},
        // OEM: the text types in page 850, type 6 stays in Windows-1252
        {EXPORT_FLAG_NO_LINE_END, "M\x81ller|Mueller|M\xFCller"},
    };
    for (const Case& c : cases) {
        const EXPORTLAYOUT layout{8, records, 1, nullptr, 0, c.nFlags};
        CExportTestRun run = MakeRun({{1, "Müller"}});
        EXPECT_EQ(WriteExportFile(run, layout), c.expected);
    }
}

TEST(ExportWriter, VariableWidthsMeasureTheConstantOrTheValue)
{
    const EXPORTFIELD data[] = {{65535, 0, "<a>"}, {65535, 1, "Name"}, {65535, 0, "</a>"}};
    const EXPORTRECORD records[] = {{4, data, 3}};
    const EXPORTLAYOUT layout{9, records, 1, nullptr, 0, EXPORT_FLAG_ANSI | EXPORT_FLAG_NO_LINE_END};
    CExportTestRun run = MakeRun({{1, "Jörg Maier"}});
    int asked = 0;
    run.answer = [&asked](const std::string& name, CExportTestRun&) -> CType* {
        asked += name == "Name";
        return nullptr;
    };
    EXPECT_EQ(WriteExportFile(run, layout), "<a>J\xF6rg Maier</a>");
    // Once to measure, once to format.
    EXPECT_EQ(asked, 2);
}

// The records go to the file through a buffer of blocks: a record wider
// than the buffer and records across its blocks are written whole.
TEST(ExportWriter, ARecordWiderThanTheBufferIsWrittenWhole)
{
    const EXPORTFIELD data[] = {{60000, 1, "Name"}, {1, 0, "|"}, {60000, 2, "Name"}, {1, 0, "|"}, {60000, 17, "Name"}};
    const EXPORTRECORD records[] = {{4, data, 5}};
    const EXPORTLAYOUT layout{13, records, 1, nullptr, 0, 0};
    CExportTestRun run = MakeRun({{1, "Anna"}, {2, "B+rnd"}, {3, "Clara"}});
    std::string expected;
    for (const std::string name : {"Anna", "B+rnd", "Clara"}) {
        const std::string escaped = name == "B+rnd" ? "B?+rnd" : name;
        expected += name + std::string(60000 - name.size(), ' ') + "|\"" + escaped + "\"|" + escaped + "\r\n";
    }
    EXPECT_EQ(WriteExportFile(run, layout), expected);
}

// A field that the view changes between records (its text, type or width)
// is written as it is at each record: what the writer found out about a
// field once is found out anew.
TEST(ExportWriter, AFieldTheViewChangesBetweenRecordsIsWrittenAsItIsThen)
{
    EXPORTFIELD data[] = {{2, 0, "A:"}, {6, 1, "Name"}, {1, 0, "|"}, {4, 4, "Nr"}};
    const EXPORTRECORD records[] = {{3, data, 4}};
    const EXPORTLAYOUT layout{14, records, 1, nullptr, 0, EXPORT_FLAG_CR_ONLY};
    CExportTestRun run({"Nr", "Name", "Other"});
    run.AddRow({Key(1), SharedText("Anna"), SharedText("x")});
    run.AddRow({Key(2), SharedText("B+rnd"), SharedText("y")});
    run.AddRow({Key(3), SharedText("Clara"), SharedText("Zed")});
    run.computeFieldValue = [&](BOOL) {
        if (run.GetCurrentRow() == 1) {
            data[0].pszText = "B:";
            data[1].nType = 17;
            data[3].pszText = "&N";
        } else if (run.GetCurrentRow() == 2) {
            data[1].pszText = "Other";
            data[1].nWidth = 2;
        }
        return TRUE;
    };
    EXPECT_EQ(WriteExportFile(run, layout), "A:Anna  |0001\rB:B?+rnd|0002\rB:Ze|0003\r");
}

TEST(ExportWriter, PackagesWriteTheirSubRecordsByRecordTypeAndTrailersAtEachChange)
{
    // The contribution-basis form: a package record, sub-records chosen by
    // the row's "Satzart", a trailer whenever "Paketreferenzwert" changes
    // (reading the old package's last row), and a closing record once.
    const EXPORTFIELD package[] = {{0, 27, "01"}, {2, 0, "P:"}, {3, 1, "Text"}};
    const EXPORTFIELD sub[] = {{0, 27, "02"}, {2, 0, "S:"}, {3, 1, "Text"}};
    const EXPORTFIELD trailer[] = {{2, 0, "T:"}, {3, 1, "V_Paketreferenzwert"}};
    const EXPORTFIELD closing[] = {{2, 0, "Z:"}, {3, 4, "&N"}};
    const EXPORTRECORD records[] = {{5, package, 3}, {6, sub, 3}, {7, trailer, 2}, {2, closing, 2}};
    const EXPORTLAYOUT layout{10, records, 4, nullptr, 0, EXPORT_FLAG_CR_ONLY};
    CExportTestRun run({"Nr", "Paketreferenzwert", "mBGMDetailNr", "Satzart", "Text"});
    run.AddRow({Key(1), SharedText("AAA"), Key(1), SharedText("01"), SharedText("a1")});
    run.AddRow({Key(2), SharedText("AAA"), Key(2), SharedText("02"), SharedText("a2")});
    run.AddRow({Key(3), SharedText("BBB"), Key(3), SharedText("01"), SharedText("b1")});
    run.AddRow({Key(4), SharedText("BBB"), Key(4), SharedText("99"), SharedText("b?")});
    run.AddRow({Key(5), SharedText("CCC"), Key(5), SharedText("02"), SharedText("c2")});
    EXPECT_EQ(WriteExportFile(run, layout), "P:a1 \rS:a2 \rT:AAA\rP:b1 \rT:BBB\rS:c2 \rZ:007\r");
}

TEST(ExportWriter, NumbersOfMoneyAndWholeNumberValues)
{
    const EXPORTFIELD data[] = {{10, 9, "Betrag"}, {1, 0, "|"}, {15, 22, "Betrag"}, {1, 0, "|"},
                                {5, 4, "Anzahl"},  {1, 0, "|"}, {4, 4, "Leer"}};
    const EXPORTRECORD records[] = {{4, data, 7}};
    const EXPORTLAYOUT layout{11, records, 1, nullptr, 0, EXPORT_FLAG_NO_LINE_END};
    CExportTestRun run({"Nr", "Betrag", "Anzahl", "Leer"});
    auto empty = std::make_shared<CLong>(0);
    empty->SetEmpty();
    run.AddRow({Key(1), SharedMoney(-1234), std::make_shared<CLong>(42), empty});
    EXPECT_EQ(WriteExportFile(run, layout), "-000001234|-12.34|00042|0000");
}

// An empty value writes what its field's format makes of nothing, never a
// digit or letter of its empty marker (the long 1246576928 once gave "28" in
// a two-digit count), and the same for every family: the text forms take the
// empty text, the numbers 0, the dates an empty date. The types 0, 27 and 28
// take no value.
TEST(ExportWriter, AnEmptyValueOfEveryFamilyWritesWhatItsTypeGivesForNothing)
{
    const std::vector<std::pair<const char*, std::shared_ptr<CType>>> families = {
        {"byte", std::make_shared<CByte>(0)},
        {"short", std::make_shared<CUShort>(0)},
        {"long", std::make_shared<CLong>(0)},
        {"key", std::make_shared<CKey>(0)},
        {"decimal", std::make_shared<CUDec>(0)},
        {"money", std::make_shared<CMoney>(0)},
        {"date", std::make_shared<CSDate>(CDateTime(2024, 1, 31))},
        {"bool", std::make_shared<CBool>(0)},
        {"text", std::make_shared<CText>("x")},
        {"text2", std::make_shared<CText2>(std::string("x"))},
    };
    struct Case {
        DWORD nType;
        WORD nWidth;
        const char* expected;
    };
    const Case cases[] = {
        {1, 6, "[      ]"},
        {2, 6, "[\"\"]"},
        {3, 6, "[      ]"},
        {4, 6, "[000000]"},
        {5, 2, "[00]"},
        {6, 2, "[00]"},
        {7, 6, "[ 00000]"},
        {8, 6, "[000000]"},
        {9, 6, "[ 00000]"},
        {10, 6, "[+00000]"},
        {11, 6, "[ 00000]"},
        {12, 6, "[000000]"},
        {13, 8, "[00000000]"},
        {14, 6, "[000000]"},
        {15, 10, "[]"},
        {16, 6, "[      ]"},
        {17, 6, "[]"},
        {18, 6, "[]"},
        {19, 6, "[]"},
        {20, 6, "[0]"},
        {21, 6, "[]"},
        {22, 15, "[0.00]"},
        {23, 15, "[0,00]"},
        {24, 19, "[                   ]"},
        {25, 10, "[          ]"},
        {26, 50, "[]"},
        {1, EXPORT_WIDTH_VARIABLE, "[]"},
    };
    for (const auto& [family, value] : families) {
        value->SetEmpty();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(family) + " type " + std::to_string(c.nType) + " width " +
                         std::to_string(c.nWidth));
            const EXPORTFIELD data[] = {{1, 0, "["}, {c.nWidth, c.nType, "Wert"}, {1, 0, "]"}};
            const EXPORTRECORD records[] = {{4, data, 3}};
            const EXPORTLAYOUT layout{
                12, records, 1, nullptr, 0, EXPORT_FLAG_ANSI | EXPORT_FLAG_NO_LINE_END | EXPORT_FLAG_NO_PADDING};
            CExportTestRun run({"Nr", "Wert"});
            run.AddRow({Key(1), value});
            EXPECT_EQ(WriteExportFile(run, layout), c.expected);
        }
    }
}

// Every layout of the program, written for a row whose every field is an
// empty value, writes the same bytes whatever the value's family: what its
// fields make of the empty text, with no trace of a family's empty marker.
TEST(ExportWriter, EveryLayoutWritesAnEmptyValueOfEveryFamilyAsTheEmptyText)
{
    using Make = std::function<CType*()>;
    const std::vector<std::pair<const char*, Make>> families = {
        {"byte", [] { return new CByte(EMPTY_BYTE); }},    {"short", [] { return new CUShort(EMPTY_SHORT); }},
        {"long", [] { return new CLong(EMPTY_LONG); }},    {"key", [] { return new CKey(EMPTY_LONG); }},
        {"money", [] { return new CMoney(EMPTY_MONEY); }}, {"date", [] { return new CSDate(CDateTime()); }},
        {"bool", [] { return new CBool(EMPTY_BOOL); }},
    };
    const auto WriteEmpty = [](const EXPORTLAYOUT& layout, const Make& make) {
        CExportTestRun run({"Nr"});
        run.AddRow({Key(1)});
        run.answer = [&make](const std::string&, CExportTestRun&) -> CType* { return make(); };
        return WriteExportFile(run, layout);
    };
    for (int i = 0; i < g_nExportLayouts; ++i) {
        const EXPORTLAYOUT& layout = g_ExportLayouts[i];
        const std::string text = WriteEmpty(layout, [] { return new CText(std::string()); });
        for (const auto& [family, make] : families)
            EXPECT_EQ(WriteEmpty(layout, make), text) << "layout " << layout.nId << ", " << family;
    }
}

TEST(ExportWriter, FileFailuresNameTheFile)
{
    CHeadlessHost host;
    SetHost(&host);
    CTempFolder folder;
    CExportTestRun run = MakeRun({{1, "Anna"}});
    const std::string missing = folder.File("fehlt/Bank.txt");
    {
        CExportWriter writer(run, kPassLayout, missing);
        EXPECT_FALSE(writer.WriteFile(FALSE, FALSE));
    }
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Fehler beim Erstellen der Datei '" + missing + "'!");
    EXPECT_EQ(host.Messages()[0].icon, MB_ICONERROR);

    // An existing file: overwriting is asked, and refusing writes nothing.
    const std::string target = folder.File("Bank.txt");
    std::ofstream(target) << "alt";
    host.AnswerMessageBox(IDNO);
    {
        CExportWriter writer(run, kPassLayout, target);
        EXPECT_FALSE(writer.WriteFile(FALSE, TRUE));
    }
    std::stringstream kept;
    kept << std::ifstream(target).rdbuf();
    EXPECT_EQ(kept.str(), "alt");
    EXPECT_EQ(host.Messages().size(), 2u);
    SetHost(nullptr);
}

}  // namespace
