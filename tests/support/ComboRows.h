// The rows of a lookup list as the user walks it: key and text, in order.
#pragma once

#include "values/ComboData.h"

#include <string>
#include <utility>
#include <vector>

inline std::vector<std::pair<LONG, std::string>> ComboRows(CComboData& list)
{
    std::vector<std::pair<LONG, std::string>> rows;
    LONG key = 0;
    for (const char* text = list.GetFirst(key); text; text = list.GetNext(key))
        rows.emplace_back(key, text);
    return rows;
}
