// The program's string table: texts by id, registered once at start-up.
// A command's string holds the prompt that the status bar shows while its
// menu item is highlighted, then "\n" and the tool tip of its toolbar button.
#pragma once

#include "platform/ui/WinUser.h"

#include <string>
#include <vector>

struct StringResource {
    UINT id;
    const char* text;
};

void RegisterStrings(const std::vector<StringResource>& strings);
// The string of the id; empty when unknown. The framework's own idle text
// (57345) is "Bereit".
std::string AfxLoadString(UINT id);
// The prompt of a command (the part before "\n") and its tool tip (the part
// after it).
std::string GetCommandPrompt(UINT id);
std::string GetCommandTip(UINT id);
