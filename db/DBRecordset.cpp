#include "db/DBRecordset.h"

#include "db/DBDatabase.h"
#include "db/TableDesc.h"
#include "platform/dao/DaoFieldExchange.h"

#if __has_include("db/DBData.h")
#include "db/DBData.h"
#define ZIRBO_HAS_DBDATA 1
#endif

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
#ifdef ZIRBO_HAS_DBDATA
    return std::string(m_pOwner->GetTableName());
#else
    return {};
#endif
}

void CDBRecordset::DoFieldExchange(CDaoFieldExchange* pFX)
{
#ifdef ZIRBO_HAS_DBDATA
    m_pOwner->DoFieldExchange(pFX);
#else
    (void)pFX;
#endif
}

void CDBRecordset::OpenDefault()
{
    int nType = dbOpenSnapshot;
    int nOptions = 0;
#ifdef ZIRBO_HAS_DBDATA
    const CDBTableDesc* pDesc = m_pOwner->GetTableDesc();
    const bool bODBC = static_cast<CDBDatabase*>(m_pDatabase)->IsODBC();
    switch (pDesc->nKind) {
    case DBKIND_TABLE:
        nType = bODBC || !m_strFilter.empty() ? dbOpenDynaset : dbOpenTable;
        break;
    case DBKIND_DYNASET:
        nType = dbOpenDynaset;
        break;
    default:
        nType = dbOpenSnapshot;
        break;
    }
    if (bODBC)
        nOptions = dbSeeChanges;
#endif
    Open(nType, GetDefaultSQL(), nOptions);
}

void CDBRecordset::MoveToLastModified()
{
    SetBookmark(GetLastModifiedBookmark());
}
