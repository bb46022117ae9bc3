// The row-text helpers: the upper case of the search, the search terms, and
// the tab-separated columns that FilterRecord overrides amend.
#include "forms/ListText.h"

#include <gtest/gtest.h>

TEST(ListText, UpperCaseTakesTheUmlautsButNotSharpS)
{
    EXPECT_EQ(UpperDE("müller, örtl. äb straße 12"), "MÜLLER, ÖRTL. ÄB STRAßE 12");
    EXPECT_EQ(UpperDE("ÄÖÜ éx"), "ÄÖÜ éX");
}

TEST(ListText, EveryTermMustOccurSomewhereInTheRow)
{
    struct Case {
        std::string search;
        std::string row;
        BOOL matches;
    };
    const std::vector<Case> cases = {
        {"MAIER 1980", "4000\tMaier Anna\t12.03.1980", TRUE},
        {"MAIER  1980", "4000\tMaier Anna\t12.03.1980", TRUE},  // the empty term is in every row
        {"1980 MAIER", "4000\tMaier Anna\t12.03.1980", TRUE},
        {"MAIER 1981", "4000\tMaier Anna\t12.03.1980", FALSE},
        {"ANNA\t12", "4000\tMaier Anna\t12.03.1980", TRUE},  // the tabs are part of the text
        {"MÜL", "4030\tmüller", TRUE},
        {"", "", TRUE},
    };
    for (const Case& c : cases) {
        CSearchTerms terms;
        terms.Assign(c.search);
        EXPECT_EQ(terms.Matches(FALSE, c.row), c.matches) << c.search << " / " << c.row;
        EXPECT_TRUE(terms.Matches(TRUE, c.row));  // no filter
    }
}

TEST(ListText, TabColumnsAreFoundAmendedAndRemoved)
{
    struct Case {
        std::string row;
        int column;
        std::string appended;
        std::string removed;
    };
    const std::vector<Case> cases = {
        {"A\tB\tC", 0, "A *\tB\tC", "B\tC"},
        {"A\tB\tC", 1, "A\tB *\tC", "A\tC"},
        {"A\tB\tC", 2, "A\tB\tC *", "A\tB\t"},
        {"A\tB\tC", 3, "A\tB\tC", "A\tB\tC"},  // no such column
        {"A\t\tC", 1, "A\t *\tC", "A\tC"},
        {"A\tB\t", 2, "A\tB\t", "A\tB\t"},  // an empty last column counts as missing
        {"", 0, "", ""},
    };
    for (const Case& c : cases) {
        std::string appended = c.row;
        AppendToTabColumn(appended, c.column, " *");
        EXPECT_EQ(appended, c.appended) << c.row << " " << c.column;
        std::string removed = c.row;
        RemoveTabColumn(removed, c.column);
        EXPECT_EQ(removed, c.removed) << c.row << " " << c.column;
    }
}
