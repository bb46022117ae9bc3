// The one German text order of the program: German (Austria), case-insensitive,
// accents counting only where the letters are otherwise equal ("Öl" sorts among
// the words with O, after "Ol"). The database compares its text columns with
// it, and lists sorted outside the database use the same order, so a list
// sorted in memory agrees with the same list read in SQL order.
//
// Texts are UTF-8. Both functions are safe to call from any thread. Should the
// collator not be available, texts compare byte by byte.
#pragma once

#include <string>
#include <string_view>

// Negative, 0 or positive as a sorts before, with or after b.
int CompareGermanText(std::string_view a, std::string_view b);

// A key of the text whose byte order (memcmp, std::string's compare) is the
// order of CompareGermanText; computed once, compared many times.
std::string GermanSortKey(std::string_view text);
