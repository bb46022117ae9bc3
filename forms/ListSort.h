// The comparison rules of the record list's column sort. The list sorts its
// own rows by the cell texts of one column, without reading the database
// again. Whether the column holds numbers, dates or texts is decided once per
// sort from all its cells, and each cell's comparison form is prepared once;
// the comparison itself only looks the two forms up:
//
// - numbers: every non-empty cell is made of digits, blanks and "*" (a
//   personnel number marked " *" sorts as the number itself);
// - dates: otherwise, every non-empty cell is a date DD.MM.YYYY or DD.MM.YY
//   (YY from 30 on is 19YY, below 20YY); they sort by year, month and day;
// - texts: anything else, in the program's German order (case does not count,
//   "Ö" sorts among the "O"), "*" counting as a blank.
//
// Number columns and right-aligned columns (amounts) compare by magnitude: a
// leading "-" and a trailing " *" are dropped, a shorter text sorts before a
// longer one, and texts of one length compare character by character, so
// "999,00" comes before "1.234,56" and 3 before -5.
//
// Empty cells sort first when ascending and last when descending.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <unordered_map>
#include <vector>

// One cell of the sorted column: the row's item data (its record key) and
// the cell's text.
struct ListSortCell {
    LPARAM itemData;
    std::string text;
};

// The state of one sort, built before it and freed after it.
struct ListSortContext {
    // item data minus the smallest item data -> the cell's comparison form;
    // empty cells have no entry.
    std::unordered_map<LPARAM, std::string> map;
    LPARAM smallest = 0;
    LPARAM largest = 0;
    BOOL ascending = TRUE;
    BOOL numeric = TRUE;
    BOOL dates = TRUE;
    BOOL rightAligned = FALSE;
};

// Decides the kind of the column from its cells and prepares every cell.
void PrepareListSort(ListSortContext& context, const std::vector<ListSortCell>& cells, BOOL ascending,
                     BOOL rightAligned);

// The sort callback: negative, 0 or positive as the row of item1 sorts
// before, with or after the row of item2; context points to the prepared
// ListSortContext.
int CompareListCells(LPARAM item1, LPARAM item2, LPARAM context);
