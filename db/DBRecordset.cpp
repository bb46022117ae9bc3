/*
 * Opens the recordset of a CDBData record and passes the owner's SQL source and field exchange
 * through to the DAO base class.
 */
#include "db/DBRecordset.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableDesc.h"
#include "platform/dao/DaoFieldExchange.h"

CDBRecordset::CDBRecordset(CDBDatabase* pDatabase, CDBData* pOwner, int nFieldCount, int nParamCount)
    : CDaoRecordset(pDatabase), m_pOwner(pOwner)
{
    m_nFields = nFieldCount;
    m_nParams = nParamCount;
}

void CDBRecordset::Edit()
{
    CDaoRecordset::Edit();
    // Start from the stored row: another workstation may have changed it
    // since the last move.
    if (m_nFields > 0)
        RefreshCurrent();
}

std::string CDBRecordset::GetDefaultSQL()
{
    return std::string(m_pOwner->GetSource());
}

void CDBRecordset::DoFieldExchange(CDaoFieldExchange* pFX)
{
    m_pOwner->DoFieldExchange(pFX);
}

void CDBRecordset::OpenDefault()
{
    int nType = dbOpenSnapshot;
    int nOptions = 0;
    const CDBTableDesc* pDesc = m_pOwner->GetTableDesc();
    // The constructor takes a CDBDatabase, so this downcast of the base's pointer holds.
    const bool bODBC = static_cast<CDBDatabase*>(m_pDatabase)->IsODBC();
    switch (pDesc->nKind) {
    case DBKIND_TABLE:
        // DAO table-type recordsets accept no filter and cannot open ODBC tables, so either case
        // takes a dynaset instead.
        nType = bODBC || !m_strFilter.empty() ? dbOpenDynaset : dbOpenTable;
        break;
    case DBKIND_DYNASET:
        nType = dbOpenDynaset;
        break;
    default:
        nType = dbOpenSnapshot;
        break;
    }
    // SQL Server tables with an identity column need dbSeeChanges when they are opened through
    // DAO.
    if (bODBC)
        nOptions = dbSeeChanges;
    Open(nType, GetDefaultSQL(), nOptions);
}

void CDBRecordset::MoveToLastModified()
{
    SetBookmark(GetLastModifiedBookmark());
}
