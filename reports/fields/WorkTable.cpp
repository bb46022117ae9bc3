#include "reports/fields/WorkTable.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableDesc.h"
#include "db/TableRegistry.h"
#include "platform/dao/DaoQueryDef.h"

#include <cctype>

namespace {

// The registered name of a stored table (kind 1), or "" for any other id.
std::string StoredTableName(WORD nTableId)
{
    const CDBTableDesc* pDesc = CTableRegistry::Find(nTableId);
    if (!pDesc || pDesc->nKind != DBKIND_TABLE || pDesc->bVariant || !pDesc->pszName)
        return std::string();
    const std::string name = pDesc->pszName;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return std::string();
    return name;
}

}  // namespace

BOOL EmptyWorkTable(CDBDatabase* pDatabase, WORD nTableId)
{
    const std::string name = StoredTableName(nTableId);
    if (!pDatabase || name.empty())
        return FALSE;
    return pDatabase->ExecuteSQL("DELETE FROM " + name);
}

BOOL AddWorkRows(CDBDatabase* pDatabase, WORD nTableId, const std::vector<const char*>& columns,
                 const std::vector<std::vector<CDaoValue>>& rows)
{
    const std::string name = StoredTableName(nTableId);
    if (!pDatabase || name.empty())
        return FALSE;
    if (rows.empty())
        return TRUE;
    std::string names, params;
    for (size_t i = 0; i < columns.size(); ++i) {
        names += (i == 0 ? "" : ", ") + std::string(columns[i]);
        params += (i == 0 ? "Param" : ", Param") + std::to_string(i);
    }
    return pDatabase->ExecuteSQLRows("INSERT INTO " + name + " (" + names + ") VALUES (" + params + ")", rows);
}

BOOL RunActionQuery(CDBDatabase* pDatabase, WORD nQueryId, const std::vector<CDaoValue>& params)
{
    const CDBTableDesc* pDesc = CTableRegistry::Find(nQueryId);
    if (!pDatabase || !pDesc || !pDesc->pszName)
        return FALSE;
    try {
        CDaoQueryDef query(pDatabase);
        query.Open(pDesc->pszName);
        for (size_t i = 0; i < params.size(); ++i)
            query.SetParamValue(static_cast<int>(i), params[i]);
        query.Execute();
        return TRUE;
    } catch (const CDaoException& e) {
        CDBDatabase::ReportDaoException(e, pDesc->pszName);
        return FALSE;
    }
}
