// Kinds of the new-business relief.
#include "forms/ComboLists.h"

#include <iterator>

// Having no claim is a row of its own with key 1; key 0 matches no row.
extern const COMBO_ROW g_NeugruendungTyp[] = {
    {"Kein Anspruch auf Begünstigung",                 1},
    {"Zeitraum mit keiner Beschränkung der DN-Anzahl", 2},
    {"Zeitraum mit Beschränkung der DN-Anzahl",        3},
};
// 3 at present, equal to the highest key.
extern const int g_nNeugruendungTyp = static_cast<int>(std::size(g_NeugruendungTyp));
