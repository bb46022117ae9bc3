#include "forms/ListSort.h"

#include "platform/locale/Collation.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsNumberCell(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == ' ' || c == '*'; });
}

// DD.MM.YY or DD.MM.YYYY: digits with "." at the third and sixth place.
bool IsDateCell(std::string_view text)
{
    if (text.size() != 8 && text.size() != 10)
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if ((i == 2 || i == 5) ? text[i] != '.' : !IsDigit(text[i]))
            return false;
    return true;
}

// YYYYMMDD of a date cell.
std::string DateKey(std::string_view text)
{
    std::string year;
    if (text.size() == 8)
        year = std::string(text[6] >= '3' ? "19" : "20") + std::string(text.substr(6, 2));
    else
        year = std::string(text.substr(6, 4));
    return year + std::string(text.substr(3, 2)) + std::string(text.substr(0, 2));
}

// The magnitude of a number or amount: without a leading "-", or else
// without a trailing " *" on a text longer than 3 characters.
std::string MagnitudeKey(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    else if (text.size() > 3 && text.substr(text.size() - 2) == " *")
        text.remove_suffix(2);
    return std::string(text);
}

std::string TextKey(std::string text)
{
    std::replace(text.begin(), text.end(), '*', ' ');
    return GermanSortKey(text);
}

int CompareBytes(std::string_view a, std::string_view b)
{
    // An empty text may have no data at all, which memcmp must not get.
    const size_t n = std::min(a.size(), b.size());
    const int m = n ? std::memcmp(a.data(), b.data(), n) : 0;
    return m ? m : (a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0);
}

// The shorter text gets one blank in front and the longer keeps only its last
// (shorter length + 1) characters, so a shorter number sorts first.
int CompareAligned(std::string_view a, std::string_view b)
{
    if (a.size() == b.size())
        return CompareBytes(a, b);
    const bool aShorter = a.size() < b.size();
    std::string_view shorter = aShorter ? a : b;
    std::string_view longer = aShorter ? b : a;
    longer = longer.substr(longer.size() - shorter.size() - 1);
    int r = CompareBytes(" ", longer.substr(0, 1));
    if (r == 0)
        r = CompareBytes(shorter, longer.substr(1));
    return aShorter ? r : -r;
}

}  // namespace

void PrepareListSort(ListSortContext& context, const std::vector<ListSortCell>& cells, BOOL ascending,
                     BOOL rightAligned)
{
    context = ListSortContext();
    context.ascending = ascending;
    context.rightAligned = rightAligned;
    if (cells.empty())
        return;
    auto [lo, hi] = std::minmax_element(cells.begin(), cells.end(), [](const ListSortCell& a, const ListSortCell& b) {
        return a.itemData < b.itemData;
    });
    context.smallest = lo->itemData;
    context.largest = hi->itemData;

    // A column is of numbers when every cell is one; otherwise of dates when
    // every non-empty cell is a date and there is one.
    bool dateSeen = false;
    for (const ListSortCell& cell : cells) {
        if (!IsNumberCell(cell.text))
            context.numeric = FALSE;
        if (IsDateCell(cell.text))
            dateSeen = true;
        else if (!cell.text.empty())
            context.dates = FALSE;
    }
    if (context.numeric || !dateSeen)
        context.dates = FALSE;

    for (const ListSortCell& cell : cells) {
        if (cell.text.empty())
            continue;
        std::string key;
        if (context.dates)
            key = DateKey(cell.text);
        else if (context.numeric || context.rightAligned)
            key = MagnitudeKey(cell.text);
        else
            key = TextKey(cell.text);
        context.map[cell.itemData - context.smallest] = std::move(key);
    }
}

int CompareListCells(LPARAM item1, LPARAM item2, LPARAM lParamSort)
{
    const auto& context = *reinterpret_cast<const ListSortContext*>(lParamSort);
    auto lookUp = [&](LPARAM item) -> std::string_view {
        auto it = context.map.find(item - context.smallest);
        return it == context.map.end() ? std::string_view() : std::string_view(it->second);
    };
    std::string_view a = lookUp(item1);
    std::string_view b = lookUp(item2);
    if (!context.ascending)
        std::swap(a, b);
    if (!context.dates && (context.numeric || context.rightAligned))
        return CompareAligned(a, b);
    return CompareBytes(a, b);
}
