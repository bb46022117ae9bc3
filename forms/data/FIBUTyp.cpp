// Bookkeeping export formats (option "ExportFIBUTyp").
#include "forms/ComboLists.h"

#include <iterator>

// Keys start at 1, so key 0 matches no row and index 0 holds key 1.
extern const COMBO_ROW g_FIBUTyp[] = {
    {"Masterfinanz® II",       1},
    {"RS-Fibu",                2},
    {"Einfach (Tab getrennt)", 3},
    {"SelectLine",             4},
    {"dvo",                    5},
    {"Orlando FIBU",           6},
};
// Follows the table when a row is added.
extern const int g_nFIBUTyp = static_cast<int>(std::size(g_FIBUTyp));
