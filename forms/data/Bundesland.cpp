// The Austrian federal states; the key is the row number (8 is Vienna).
#include "forms/ComboLists.h"

#include <iterator>

extern const COMBO_ROW g_Bundesland[] = {
    {"Burgenland",       0},
    {"Kärnten",          1},
    {"Niederösterreich", 2},
    {"Oberösterreich",   3},
    {"Salzburg",         4},
    {"Steiermark",       5},
    {"Tirol",            6},
    {"Vorarlberg",       7},
    {"Wien",             8},
};
extern const int g_nBundesland = static_cast<int>(std::size(g_Bundesland));
