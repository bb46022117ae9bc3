// Report or export ids with secondary data: the data of their selection
// list.
#include "reports/data/MainViewIdMaps.h"

const std::vector<CIdMapRow> g_SecondaryDataIdMap{
    {{65171, 65308, 65309, 65417, 65418, 65419, 65421, 65519}, 65449},  // VLohnzettelSelect
    {{65200, 65202},                                           65201},  // VMBGMSelect
    {{65311},                                                  65310},  // VKostenstellenNachLohnartenSelect
};
