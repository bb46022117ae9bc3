// The record list's column sort: the kind of a column is decided from its
// cells, and numbers, dates, amounts and texts each sort by their own rule.
#include "forms/ListSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The texts of the column in the order the list shows them after the sort,
// the rows carrying scattered record keys as the list does.
std::vector<std::string> Sorted(const std::vector<std::string>& column, BOOL ascending, BOOL rightAligned)
{
    // The keys fall as the rows go on: 5000 for the first cell, then 4963, then 4926. A key is
    // therefore neither a row number nor a hint at the expected order, and the comparison has to
    // get each cell by its key.
    std::vector<ListSortCell> cells;
    for (size_t i = 0; i < column.size(); ++i)
        cells.push_back({static_cast<LPARAM>(5000 - 37 * static_cast<LPARAM>(i)), column[i]});
    // The comparison receives the context as an address packed into an LPARAM, so it must stay
    // alive and in place until the sort has ended.
    ListSortContext context;
    PrepareListSort(context, cells, ascending, rightAligned);
    std::vector<ListSortCell> rows = cells;
    // The three-way result becomes the strict "less than" that the standard sort asks for. Equal
    // cells give 0 both ways round, so the stable sort leaves them in the order of the column.
    std::stable_sort(rows.begin(), rows.end(), [&](const ListSortCell& a, const ListSortCell& b) {
        return CompareListCells(a.itemData, b.itemData, reinterpret_cast<LPARAM>(&context)) < 0;
    });
    std::vector<std::string> texts;
    for (const ListSortCell& row : rows)
        texts.push_back(row.text);
    return texts;
}

struct SortCase {
    const char* what;
    std::vector<std::string> column;
    BOOL ascending;
    BOOL rightAligned;
    std::vector<std::string> expected;
};

TEST(ListSort, EachKindOfColumnSortsByItsOwnRule)
{
    // The cases also fix the ties between rules: 99 is read as earlier than 05, and -5 counts as 5
    // and so follows 3. Empty cells come first when ascending and last when descending.
    const SortCase cases[] = {
        {"two-digit years get their century",
         {"15.06.2010", "31.12.99", "01.01.05"},
         TRUE,
         FALSE,
         {"31.12.99", "01.01.05", "15.06.2010"}},
        {"dates descending, empty cells last",
         {"01.02.2024", "", "31.01.2024", "01.01.2025"},
         FALSE,
         FALSE,
         {"01.01.2025", "01.02.2024", "31.01.2024", ""}},
        {"dates by year before day",
         {"02.01.2024", "01.02.2023", "31.12.2023"},
         TRUE,
         FALSE,
         {"01.02.2023", "31.12.2023", "02.01.2024"}},
        {"amounts by magnitude", {"1.234,56", "999,00", "12,50"}, TRUE, TRUE, {"12,50", "999,00", "1.234,56"}},
        {"the sign of an amount does not count", {"-5", "3"}, TRUE, TRUE, {"3", "-5"}},
        {"a marked personnel number sorts as the number",
         {"100", "12 *", "7", "13"},
         TRUE,
         FALSE,
         {"7", "12 *", "13", "100"}},
        {"numbers descending", {"7", "100", "", "12"}, FALSE, FALSE, {"100", "12", "7", ""}},
        {"texts in German order, case ignored",
         {"Ortner", "Zach", "Öhlinger", "oberhuber", "ABEL", "äbi"},
         TRUE,
         FALSE,
         {"ABEL", "äbi", "oberhuber", "Öhlinger", "Ortner", "Zach"}},
        {"texts descending, empty cells last",
         {"Bauer", "", "Ärger", "Zeller"},
         FALSE,
         FALSE,
         {"Zeller", "Bauer", "Ärger", ""}},
        {"a date among texts makes a text column",
         {"5", "01.01.2020", "Anna"},
         TRUE,
         FALSE,
         {"01.01.2020", "5", "Anna"}},
        {"a date among numbers makes a date column",
         {"", "01.01.2020", "31.12.19"},
         TRUE,
         FALSE,
         {"", "31.12.19", "01.01.2020"}},
        {"texts with a star sort as with a blank",
         {"Huber*", "Huber A", "Huber"},
         TRUE,
         FALSE,
         {"Huber", "Huber*", "Huber A"}},
    };
    for (const SortCase& c : cases)
        EXPECT_EQ(Sorted(c.column, c.ascending, c.rightAligned), c.expected) << c.what;
}

// One context is prepared four times in a row, so each call has to replace what the one before
// left in it.
TEST(ListSort, TheKindOfTheColumnIsDecidedOncePerSort)
{
    ListSortContext context;
    PrepareListSort(context, {{10, "12"}, {11, ""}, {12, "3 *"}}, TRUE, FALSE);
    EXPECT_TRUE(context.numeric);
    EXPECT_FALSE(context.dates);
    // The bounds are those of the record keys, not of the cells, whose numbers are 12 and 3.
    EXPECT_EQ(context.smallest, 10);
    EXPECT_EQ(context.largest, 12);
    EXPECT_EQ(context.map.count(1), 0u);  // empty cells have no entry

    // The empty cell does not stand in the way of a date column, and the numeric flag of the
    // previous call has to be gone.
    PrepareListSort(context, {{10, "01.01.20"}, {11, ""}}, TRUE, FALSE);
    EXPECT_FALSE(context.numeric);
    EXPECT_TRUE(context.dates);

    // A single text is enough to end the date column. The alignment is taken over from the
    // argument whatever the cells hold.
    PrepareListSort(context, {{10, "01.01.20"}, {11, "Anna"}}, TRUE, TRUE);
    EXPECT_FALSE(context.dates);
    EXPECT_TRUE(context.rightAligned);

    // With no cells at all, nothing of the earlier columns may remain in the map.
    PrepareListSort(context, {}, TRUE, FALSE);
    EXPECT_TRUE(context.map.empty());
}

}  // namespace
