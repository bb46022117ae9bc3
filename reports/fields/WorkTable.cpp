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
    std::string names;
    for (size_t i = 0; i < columns.size(); ++i)
        names += (i == 0 ? "" : ", ") + std::string(columns[i]);
    // The rows go in blocks of one statement each: the engine's work per
    // statement (the key counter of the table among them) is then done once
    // per block, not per row. The rows keep their order, and so their keys.
    // A block of 16 rows: the preparing of a statement grows faster than its
    // rows (each named parameter is looked up among those before it).
    constexpr size_t kBlock = 16;
    const auto Insert = [&](size_t nRows) {
        std::string sql = "INSERT INTO " + name + " (" + names + ") VALUES ";
        for (size_t r = 0; r < nRows; ++r) {
            sql += r == 0 ? "(" : ", (";
            for (size_t i = 0; i < columns.size(); ++i)
                sql += (i == 0 ? "Param" : ", Param") + std::to_string(r * columns.size() + i);
            sql += ")";
        }
        return sql;
    };
    const size_t nFull = rows.size() / kBlock;
    std::vector<std::vector<CDaoValue>> full(nFull);
    std::vector<CDaoValue> rest;
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<CDaoValue>& block = r / kBlock < nFull ? full[r / kBlock] : rest;
        block.insert(block.end(), rows[r].begin(), rows[r].end());
    }
    if (!full.empty() && !pDatabase->ExecuteSQLRows(Insert(kBlock), full))
        return FALSE;
    return rest.empty() || pDatabase->ExecuteSQL(Insert(rows.size() % kBlock), rest);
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
