// Export ids written with the layout of another id.
#include "reports/data/MainViewIdMaps.h"

const std::vector<CIdMapRow> g_ExportLayoutIdMap{
    {{65171},                                           65421},
    {{65172},                                           65173},
    // One record layout for the ELDA registration messages.
    {{65184, 65185, 65186, 65187, 65188, 65189, 65190}, 65183},
};
