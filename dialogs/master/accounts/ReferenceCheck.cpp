/*
 * Finds references by walking the table registry instead of a fixed list of tables, so a new
 * reference field is covered through its nRefTableId. The walk stops at the first reference or
 * failed count.
 */
#include "dialogs/master/accounts/ReferenceCheck.h"

#include "db/DBDatabase.h"
#include "db/TableRegistry.h"
#include "platform/dao/DaoRecordset.h"
#include "util/MessageBox.h"

#include <string>

namespace {

// The rows of the table whose column holds the key; -1 after a reported
// failure.
long CountReferences(CDBDatabase* pDatabase, const char* pszTable, const char* pszColumn, LONG nKey)
{
    // The names come from the registry descriptors and are joined in brackets; the key is bound as
    // Param0, which must be set before Open runs the query.
    const std::string sql = std::string("SELECT COUNT(*) FROM [") + pszTable + "] WHERE [" + pszColumn + "] = Param0";
    try {
        CDaoRecordset rs(pDatabase);
        rs.SetParamValue(0, CDaoValue(nKey));
        rs.Open(dbOpenSnapshot, sql);
        return rs.IsEOF() ? 0 : static_cast<long>(rs.GetFieldValue(0).AsInt64());
    } catch (const CDaoException& e) {
        CDBDatabase::ReportDaoException(e, sql);
        return -1;
    }
}

}  // namespace

BOOL CheckNoReferences(CDBDatabase* pDatabase, WORD nTableId, LONG nKey)
{
    // Without a database nothing can be counted, so the delete is refused, here without a message.
    if (!pDatabase)
        return FALSE;
    const CDBTableDesc* pTables = CTableRegistry::GetTables();
    for (WORD t = 0; t < CTableRegistry::GetCount(); ++t) {
        const CDBTableDesc& desc = pTables[t];
        if (!CTableRegistry::IsCreatedTable(desc))
            continue;
        for (WORD f = 0; f < desc.nFields; ++f) {
            const CDBFieldDesc* pField = &desc.pFields[f];
            // A table with two matching columns is queried twice, once per column.
            if (pField->nRefTableId != nTableId || CTableRegistry::IsParameter(pField) ||
                CTableRegistry::IsSynced(pField))
                continue;
            const long nCount = CountReferences(pDatabase, desc.pszName, pField->pszName, nKey);
            // A failure must be told apart from 0, or it would pass as "no reference".
            if (nCount < 0)
                return FALSE;
            if (nCount > 0) {
                MessageBoxF(MB_ICONERROR,
                            "Datensatz kann nicht gelöscht werden, da Datensätze in der Datenbank existieren, die "
                            "sich auf diesen beziehen (%s)!",
                            desc.pszName);
                return FALSE;
            }
        }
    }
    return TRUE;
}
