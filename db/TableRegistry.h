// The process-wide table registry: lookup by id and the registry walk.
//
// The registry is the static array of table descriptors built into the
// program (db/data/Registry.cpp). The application hands it out as a pair of
// pointer and count; the record layer installs that pair once at start-up and
// every lookup uses it. Until something is installed the built-in registry is
// in force.
//
// Lookup is a linear scan in registry order and the first descriptor with the
// id wins (a stored table comes before its variants). Ids compare as 16-bit
// values, so 65533 and -3 are the same id. An id that no descriptor has yields
// null; no caller passes one.
//
// The walk has one process-wide cursor (user-interface thread only): an
// unsigned 16-bit position that starts at 65535, before the first descriptor.
// GetNextTableId advances it and returns the id there, or 65535 once it has
// run past the last descriptor, at which point the cursor is 65535 again and
// the following call yields the first id anew. CDBData::GetFirstTableId and
// CDBData::GetNextTableId forward to this class.
#pragma once

#include "db/TableDesc.h"

#include <string>
#include <vector>

// One column of a stored table as a descriptor creates it: the field that
// gives its type, its name, whether it is Required and whether it is the
// AutoNumber key.
struct CDBStoredColumn {
    const CDBFieldDesc* pField;
    std::string strName;
    bool bRequired;
    bool bAutoIncrement;
};

class CTableRegistry {
public:
    // The descriptors compiled into the program.
    static const CDBTableDesc* GetBuiltIn(WORD& nCount);

    // Installs the registry that lookups and the walk use (pointer and count
    // as the application supplies them); resets the walk cursor.
    static void Install(const CDBTableDesc* pTables, WORD nCount);
    static const CDBTableDesc* GetTables();
    static WORD GetCount();

    // First descriptor with the id, or null.
    static const CDBTableDesc* Find(WORD nId);

    // The registry walk.
    static WORD GetFirstTableId();
    static WORD GetNextTableId();

    // Field-descriptor readers. A field without a column name is a query
    // parameter (or a lookup slot of a form record): it is not a column.
    static bool IsParameter(const CDBFieldDesc* pField);
    static bool IsSynced(const CDBFieldDesc* pField);

    // A descriptor that becomes a table of the database file: a stored table
    // that is not a variant.
    static bool IsCreatedTable(const CDBTableDesc& desc);

    // The columns a stored descriptor creates, in field order: unnamed fields
    // and the fields of the sync partner ("Sync:" names, or the synced flag
    // of a paired record's row) create none; the bit fields of a shared
    // column create that column once, at the place of the first of them.
    // CBoolEx fields (type code 1) are bits of "AbrechnungFlags".
    static std::vector<CDBStoredColumn> GetStoredColumns(const CDBTableDesc& desc);
};
