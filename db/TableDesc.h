// The table registry: one static descriptor per table id, each with its
// field descriptors, child tables, list columns and tab pages. The registry
// is constant program data: a record pairs its "Sync:" fields on a copy of
// the row (CDBData), a CBoolEx field keeps its shared column itself.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/FieldDesc.h"

// Table kinds.
enum : LONG {
    DBKIND_MEMORY = 0,   // memory or registry-backed record, no recordset
    DBKIND_TABLE = 1,    // stored table
    DBKIND_DYNASET = 2,  // updatable query
    DBKIND_QUERY = 3,    // read-only query (snapshot)
};

struct CDBListColumn {
    const char* pszCaption;
    WORD nWidth;  // pixels at 96 dpi; 65535: caption width + 15
    WORD nAlign;  // 0 left, 1 centred, 2 right
};

struct CDBPageDesc {
    LONG nTemplateId;
    const char* pszCaption;
};

struct CDBTableDesc {
    WORD nId;
    const char* pszName;  // table, saved query, SQL statement or registry section
    LONG nKind;           // DBKIND_*
    LONG bVariant;        // second descriptor over an existing table or query
    LONG bAutoNumber;     // first field is the AutoNumber key
    const CDBFieldDesc* pFields;
    WORD nFields;
    const WORD* pChildren;
    WORD nChildren;
    const CDBListColumn* pListColumns;
    short nListColumns;
    const CDBPageDesc* pPages;
    LONG nPages;
};
