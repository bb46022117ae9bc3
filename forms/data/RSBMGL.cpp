// Bases of the provisions for severance and holiday pay (option "RSBMGL").
#include "forms/ComboLists.h"

#include <iterator>

extern const COMBO_ROW g_RSBMGL[] = {
    {"Standard",            1},
    {"Letzter Monatsbezug", 2},
    {"Schnitt 1",           3},
    {"Schnitt 2",           4},
    {"Schnitt 3",           5},
};
extern const int g_nRSBMGL = static_cast<int>(std::size(g_RSBMGL));
