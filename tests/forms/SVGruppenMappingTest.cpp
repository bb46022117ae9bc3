// Choosing the row that maps a former social-insurance group to the codes of
// the monthly contribution-basis report. The program carries no mapping rows
// (there is no public source), so the rules are shown on a small table.
#include "forms/SVGruppenMappingData.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

// Drives CSVGruppenMappingData over a seven-row table and checks which row a former group, six
// criteria and the branch flag lead to. Rows carrying this text count only for a branch employer,
// and rows without it are open to both. Several rows can match one query, so the order of the
// table is part of what is tested: moving a row can change the expected codes.
constexpr const char* kLF = "Land- und Forstwirtschaft";

// Criteria KU, LK, WF, IE, NB, SW; then the six "not tested" flags.
// clang-format off
const SVGRUPPEN_MAPPING_ROW kRows[] = {
    {"A1", {1, 1, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, nullptr, nullptr, nullptr, "B001", "Arbeiter",
     nullptr, nullptr, "B001", 20000101, nullptr, nullptr},
    {"A1", {1, 1, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, nullptr, nullptr, kLF, "B011", "Arbeiter LuF",
     nullptr, nullptr, "B011", 20000111, nullptr, nullptr},
    {"A1", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1}, 0, nullptr, nullptr, nullptr, "B002", "Arbeiter ohne Umlagen",
     "E01", "ohne KU", "B002E01", 20000102, nullptr, nullptr},
    {"A3z", {1, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 1}, 0, "08", "Aushilfe max. 18 Tage", nullptr, "B550", "Aushilfe",
     nullptr, nullptr, "B550", 20000550, "A09 A11", "Zuschläge"},
    {"A3z", {1, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 1}, 0, nullptr, nullptr, nullptr, "B551", "Aushilfe allgemein",
     nullptr, nullptr, "B551", 20000551, nullptr, nullptr},
    {"A4", {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, 0, nullptr, nullptr, nullptr, "B100", "Angestellter",
     nullptr, nullptr, "B100", 20000100, nullptr, nullptr},
    {"A4", {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, 0, nullptr, nullptr, kLF, "B110", "Angestellter LuF",
     nullptr, nullptr, "B110", 20000110, nullptr, nullptr},
};
// clang-format on

struct MappingCase {
    const char* what;
    const char* group;
    // Same order as in the rows: a 1 at the same index of a row's flags takes that criterion out
    // of the comparison.
    LONG criteria[6];
    BOOL landForst;
    const char* expected;  // the new group code, null: no row
};

TEST(SVGruppenMapping, TheChosenRowFollowsCriteriaAndBranch)
{
    // For example, {0, 0, 0, 0, 1, 0} misses B001 on KU (0 against 1) but fits B002, whose NB and
    // SW flags are set. {1, 0, 1, 1, 0, 0} misses B001 on LK and B002 on KU, so no row is left.
    const MappingCase cases[] = {
        {"a branch row does not replace a general one", "A1", {1, 1, 1, 1, 0, 0}, FALSE, "B001"},
        {"in the branch its own row replaces the general one", "A1", {1, 1, 1, 1, 0, 0}, TRUE, "B011"},
        {"untested criteria match any value", "A1", {0, 0, 0, 0, 1, 0}, FALSE, "B002"},
        {"a tested criterion that differs fails", "A1", {1, 0, 1, 1, 0, 0}, FALSE, nullptr},
        {"a later general row replaces a special one", "A3z", {1, 1, 0, 0, 0, 0}, FALSE, "B551"},
        {"also for an employer of the branch", "A3z", {1, 0, 0, 0, 0, 0}, TRUE, "B551"},
        {"a branch row taken stays against a later general row", "A4", {0, 0, 0, 0, 0, 0}, TRUE, "B110"},
        {"the group code must match exactly", "a1", {1, 1, 1, 1, 0, 0}, FALSE, nullptr},
        {"an unknown group", "X9", {0, 0, 0, 0, 0, 0}, FALSE, nullptr},
    };
    CSVGruppenMappingData mapping(kRows, static_cast<int>(std::size(kRows)));
    for (const MappingCase& c : cases) {
        SVGRUPPEN_MAPPING_ROW out{};
        // A marker that shows a failed search leaves the caller's record untouched.
        out.pszBeschaeftigungsgruppe = "unberührt";
        const BOOL found = mapping.FindMapping(c.group, c.criteria, c.landForst, out);
        // The comparison is with a bool, so a hit has to return exactly 1, not just a nonzero
        // value.
        EXPECT_EQ(found, c.expected != nullptr) << c.what;
        // This is the bare group code: the third row gives "B002", not its joined "B002E01".
        EXPECT_STREQ(out.pszBeschaeftigungsgruppe, c.expected ? c.expected : "unberührt") << c.what;
    }
}

TEST(SVGruppenMapping, TheRowsListTheirFormerGroupWithKeyOne)
{
    CSVGruppenMappingData mapping(kRows, static_cast<int>(std::size(kRows)));
    // Indexes count from zero, so 3 is the first of the two A3z rows.
    EXPECT_STREQ(mapping.GetText(3), "A3z");
    EXPECT_EQ(mapping.GetKey(3), 1);
    EXPECT_EQ(mapping.FormatRow(3), "A3z");
    // An index past the seven rows gives an empty text.
    EXPECT_EQ(mapping.FormatRow(99), "");

    CSVGruppenMappingData builtIn;
    const LONG criteria[6] = {1, 1, 1, 1, 0, 0};
    SVGRUPPEN_MAPPING_ROW out{};
    EXPECT_EQ(builtIn.GetCount(), 0);
    // The same query finds B001 in the small table, so the miss comes from the empty built-in one.
    EXPECT_FALSE(builtIn.FindMapping("A1", criteria, FALSE, out));
}

}  // namespace
