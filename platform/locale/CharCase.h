// Letter case of the locale's texts.
#pragma once

#include <string>
#include <string_view>

// The text in capitals as the locale writes them: the letters a to z and
// the accented letters of Western European languages (à to þ, "ä" gives
// "Ä"); "ß" and every other character stay. The text is UTF-8.
std::string CharUpper(std::string_view text);
