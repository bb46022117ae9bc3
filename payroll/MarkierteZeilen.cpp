/*
 * Keeps the keys of marked rows per table in one map that all callers share while the program
 * runs, and turns them into an SQL condition.
 */
#include "payroll/MarkierteZeilen.h"

#include <map>
#include <set>

namespace {

std::map<WORD, std::set<LONG>>& Markierungen()
{
    static std::map<WORD, std::set<LONG>> markierungen;
    return markierungen;
}

}  // namespace

void MerkeMarkierung(WORD tableId, LONG key)
{
    Markierungen()[tableId].insert(key);
}

BOOL IstEigeneMarkierung(WORD tableId, LONG key)
{
    // Unlike the index operator, find adds no empty entry for a table that is only asked about.
    const auto it = Markierungen().find(tableId);
    return it != Markierungen().end() && it->second.count(key) != 0;
}

BOOL HatEigeneMarkierungen(WORD tableId)
{
    const auto it = Markierungen().find(tableId);
    return it != Markierungen().end() && !it->second.empty();
}

std::string EigeneMarkierungen(WORD tableId, const char* keyColumn)
{
    const auto it = Markierungen().find(tableId);
    if (it == Markierungen().end() || it->second.empty())
        return "FALSE";
    std::string text = std::string(keyColumn) + " IN (";
    const char* trenner = "";
    // The set is ordered and free of duplicates: keys 7, 3, 7 give "(3, 7)".
    for (LONG key : it->second) {
        text += trenner + std::to_string(key);
        trenner = ", ";
    }
    return text + ")";
}

void VergissMarkierungen(WORD tableId)
{
    Markierungen().erase(tableId);
}

void VergissMarkierungen()
{
    Markierungen().clear();
}
