// The descriptor of one column of a registered table, query parameter or
// lookup slot: what a field value knows of the column it holds. The table
// registry (db/TableDesc.h) gathers them per table.
#pragma once

#include "platform/base/WinTypes.h"

// The value that stands for "no table" / "no control" wherever an id is kept.
inline constexpr WORD DB_NO_ID = 65535;

struct CDBFieldDesc {
    const char* pszName;          // column name; null: query parameter or lookup slot
    LONG nType;                   // field type code 0..56
    LONG bMayBeEmpty;             // 1: NULL allowed; 0: created Required
    WORD nCtrlId;                 // dialog control; 65535 none
    WORD nRefTableId;             // referenced table; 65535 none
    LONG bDisplay;                // 1: part of the record's display text
    LONG bSynced;                 // 0 in the tables; 1 on the paired form of a "Sync:" row (CDBData)
    const char* pszSharedColumn;  // null in the tables; a CBoolEx field keeps its own (CType)
};
