// The schema extras: what a database file carries besides its tables. The
// seed statements fill a database built from the registry; the named indexes
// and the saved queries are created on every new or upgraded file and dropped
// before an upgrade, so that the extras of a file always equal these lists.
// All three are constant program data that the application hands out beside
// the table registry.
#pragma once

#include "db/TableDesc.h"
#include "platform/base/WinTypes.h"

class CDBDatabase;

// A named index. The field list holds column names separated by commas;
// blanks around a name do not count, and a name followed by exactly " DESC"
// sorts that column descending (any other spelling stays part of the name).
// "SORT_<table>" is a table's display order, "FILTER_<table>_<column>" the
// key range on a foreign key, "IDX_" a plain search index.
struct CDBIndexDef {
    const char* pszName;
    const char* pszTable;
    const char* pszFields;
    LONG bUnique;
};

// A saved query: its name and SQL text in the Jet dialect that the database
// layer translates. Parameters are the undeclared names Param0, Param1, ...
// A null text is a query whose SQL is not written yet; it is not created.
struct CDBQueryDef {
    const char* pszName;
    const char* pszSQL;
};

struct CDBSchemaDefs {
    const char* const* pSeedStatements;
    WORD nSeedStatements;
    const CDBIndexDef* pIndexDefs;
    WORD nIndexDefs;
    const CDBQueryDef* pQueryDefs;
    WORD nQueryDefs;
};

extern const char* const g_SeedStatements[];
extern const WORD g_nSeedStatements;
extern const CDBIndexDef g_IndexDefs[];
extern const WORD g_nIndexDefs;
extern const CDBQueryDef g_QueryDefs[];
extern const WORD g_nQueryDefs;

// The schema extras compiled into the program.
inline CDBSchemaDefs GetBuiltInSchemaDefs()
{
    return {g_SeedStatements, g_nSeedStatements, g_IndexDefs, g_nIndexDefs, g_QueryDefs, g_nQueryDefs};
}

// The schema extras the schema steps of CDBDatabase apply: the built-in ones
// unless the application installed others at start-up.
const CDBSchemaDefs& GetSchemaDefs();
void InstallSchemaDefs(const CDBSchemaDefs& defs);

// How one stored descriptor becomes a table of the open file. The record
// object's CreateTableDef, CreatePrimaryKey, DropPrimaryKey and
// CreateRelations forward to these. Each reports a database error through
// CDBDatabase::ReportDaoException and returns FALSE; what was appended before
// the error stays (callers run inside a transaction or on a discarded file).
//
// CreateStoredTableDef: one column per stored column of the descriptor
// (CTableRegistry::GetStoredColumns), typed by its field class; text columns
// get the class's width, every other column size 0; Required unless the field
// may be empty; no zero-length strings; the AutoNumber key auto-increments.
BOOL CreateStoredTableDef(CDBDatabase& db, const CDBTableDesc& desc);
// "PK_" + table on the first column: primary, unique, Required, ascending.
BOOL CreateStoredPrimaryKey(CDBDatabase& db, const CDBTableDesc& desc);
BOOL DropStoredPrimaryKey(CDBDatabase& db, const CDBTableDesc& desc);
// "FK_" + table + "_" + field for every named, not synced field that refers
// to a stored table: from that table's key to the field, integrity enforced,
// no cascades. A table that has run out of indexes (3626) skips the relation
// and goes on with the next.
BOOL CreateStoredRelations(CDBDatabase& db, const CDBTableDesc& desc);
