/*
 * Resolves ids by scanning a map's rows in order, so an earlier row wins.
 */
#include "reports/data/MainViewIdMaps.h"

#include <algorithm>

WORD FindMappedId(const std::vector<CIdMapRow>& map, WORD nId, WORD otherwise)
{
    for (const CIdMapRow& row : map)
        if (std::find(row.ids.begin(), row.ids.end(), nId) != row.ids.end())
            return row.nMappedId;
    return otherwise;
}
