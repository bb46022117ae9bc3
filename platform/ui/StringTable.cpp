/*
 * Keeps texts by id in one map and splits command strings at their first newline.
 */
#include "platform/ui/StringTable.h"

#include <map>

namespace {

std::map<UINT, std::string>& Strings()
{
    // Built on first use, so a registration during static initialisation already finds the map
    // ready.
    static std::map<UINT, std::string> strings{{AFX_IDS_IDLEMESSAGE, "Bereit"}};
    return strings;
}

}  // namespace

void RegisterStrings(const std::vector<StringResource>& strings)
{
    for (const StringResource& s : strings)
        Strings()[s.id] = s.text ? s.text : "";
}

std::string AfxLoadString(UINT id)
{
    auto it = Strings().find(id);
    return it == Strings().end() ? std::string() : it->second;
}

std::string GetCommandPrompt(UINT id)
{
    std::string text = AfxLoadString(id);
    // Without a newline find gives npos, and substr then keeps the whole text.
    return text.substr(0, text.find('\n'));
}

std::string GetCommandTip(UINT id)
{
    std::string text = AfxLoadString(id);
    size_t newline = text.find('\n');
    return newline == std::string::npos ? std::string() : text.substr(newline + 1);
}
