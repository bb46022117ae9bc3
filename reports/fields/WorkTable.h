// The work tables of the report preparations: emptied and filled inside the
// caller's transaction. A table is named only by its id in the program's
// own table registry; values reach the database as bound parameters.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/dao/DaoDefs.h"

#include <string>
#include <vector>

class CDBDatabase;

// "DELETE FROM " and the registered name of the stored table of that id.
// FALSE (nothing run) for an id that names no stored table, or after a
// database error that the database layer has shown.
BOOL EmptyWorkTable(CDBDatabase* pDatabase, WORD nTableId);

// Adds the rows to the stored table of that id, in their order, with
// prepared INSERTs of the columns named for blocks of rows, each row's values
// in their order. FALSE as EmptyWorkTable.
BOOL AddWorkRows(CDBDatabase* pDatabase, WORD nTableId, const std::vector<const char*>& columns,
                 const std::vector<std::vector<CDaoValue>>& rows);

// Runs the saved action query of that id with the values of Param0,
// Param1, ...; a database error is shown and returns FALSE.
BOOL RunActionQuery(CDBDatabase* pDatabase, WORD nQueryId, const std::vector<CDaoValue>& params);

// The kind of a line of an earlier contribution-basis message when it is
// sent again as a cancellation: "TA", "TF", "TK" become "XA", "XF", "XK" as
// record kind and as group information, "VB" and "VP" become "XB" and "XP"
// as record kind; any other text stays.
std::string MBGMStornoKind(const std::string& kind, BOOL bGroupInfo);
