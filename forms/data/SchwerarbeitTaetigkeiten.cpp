// Kinds of heavy labour of a heavy-labour period.
#include "forms/ComboLists.h"

#include <iterator>

// Pairs German labels with fixed codes. Code 3 is unassigned, so a row's position does not give
// its code.
extern const COMBO_ROW g_SchwerarbeitTaetigkeiten[] = {
    {"Schicht- oder Wechseldienst",                  1},
    {"regelmäßige Hitze oder Kälte",                 2},
    {"schwere körperliche Arbeit",                   4},
    {"berufsbedingte Pflege",                        5},
    {"Anspruch auf Pflegegeld (mindestens Stufe 3)", 6},
};
// Counted at compile time, so a new row needs no second edit.
extern const int g_nSchwerarbeitTaetigkeiten = static_cast<int>(std::size(g_SchwerarbeitTaetigkeiten));
