// The German text order: the collation of the database's text columns and of
// lists sorted in memory, and its sort keys.
#include "platform/locale/Collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

int Sign(int n)
{
    return n < 0 ? -1 : n > 0 ? 1 : 0;
}

TEST(Collation, GermanOrderIgnoresCaseAndPutsUmlautsBesideTheirVowel)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"Ol", "Öl", -1},  // equal letters: the accent decides, plain first
        {"Öl", "Om", -1},  // Ö sorts among the O, not after Z
        {"Öz", "P", -1},
        {"müller", "MÜLLER", 0},  // case does not count
        {"Mueller", "Müller", -1},
        {"Straße", "Strasse", 1},
        {"Äpfel", "Apfel", 1},
        {"Zebra", "Äpfel", 1},
        {"", "A", -1},
        {"Élise", "Emil", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareGermanText(c.a, c.b)), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(Sign(GermanSortKey(c.a).compare(GermanSortKey(c.b))), c.order) << c.a << " / " << c.b;
    }
}

TEST(Collation, SortKeysOrderAListAsTheComparisonDoes)
{
    std::vector<std::string> names = {"Zach",     "österreicher", "Oberhuber", "Ortner",
                                      "Öhlinger", "ABEL",         "äbi",       "Bauer"};
    std::vector<std::string> byCompare = names;
    std::sort(byCompare.begin(), byCompare.end(),
              [](const std::string& a, const std::string& b) { return CompareGermanText(a, b) < 0; });
    std::vector<std::string> byKey = names;
    std::sort(byKey.begin(), byKey.end(),
              [](const std::string& a, const std::string& b) { return GermanSortKey(a) < GermanSortKey(b); });
    EXPECT_EQ(byCompare, byKey);
    EXPECT_EQ(byCompare, (std::vector<std::string>{"ABEL", "äbi", "Bauer", "Oberhuber", "Öhlinger", "Ortner",
                                                   "österreicher", "Zach"}));
}

}  // namespace
