// printf-style formatting into a string that never fails: when the format
// cannot be applied the result is a fixed German text telling the user to
// contact the maker of the software, so a message is always shown.
#pragma once

#include <string>

std::string FormatSafe(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
