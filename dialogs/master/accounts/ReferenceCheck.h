// Whether a master row (a bank account, cost centre or bookkeeping account)
// may be deleted: no row of any stored table of the registry refers to it.
// The rows are counted (a SELECT, nothing written) inside the transaction
// of the delete, so that the answer holds for the delete itself.
#pragma once

#include "platform/base/WinTypes.h"

class CDBDatabase;

// TRUE when no row refers to the key of the table. At the first table
// that does, shows "Datensatz kann nicht gelöscht werden, da Datensätze in
// der Datenbank existieren, die sich auf diesen beziehen (<table>)!" and
// returns FALSE. A count that fails has been reported by the database
// layer and refuses the delete too.
BOOL CheckNoReferences(CDBDatabase* pDatabase, WORD nTableId, LONG nKey);
