#include "payroll/Abfrage.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "values/TypeDate.h"

CAbfrage::CAbfrage(WORD queryId, CDBDatabase* db) : m_pQuery(std::make_unique<CDBData>(queryId, db))
{
}

CAbfrage::~CAbfrage() = default;

BOOL CAbfrage::Open()
{
    return m_pQuery->Open();
}

BOOL CAbfrage::IsEOF() const
{
    return m_pQuery->IsEOF();
}

BOOL CAbfrage::MoveNext()
{
    return m_pQuery->MoveNext();
}

BOOL CAbfrage::Lese(const char* column, LONGLONG& value) const
{
    try {
        value = m_pQuery->GetRecordset()->GetFieldValue(column).AsInt64();
    } catch (const CDaoException& e) {
        CDBDatabase::ReportDaoException(e, m_pQuery->GetTableName());
        return FALSE;
    }
    return TRUE;
}

BOOL CAbfrage::Lese(const char* column, LONG& value) const
{
    LONGLONG wert = 0;
    if (!Lese(column, wert))
        return FALSE;
    value = static_cast<LONG>(wert);
    return TRUE;
}

BOOL CAbfrage::Lese(const char* column, CDateTime& value) const
{
    try {
        const CDaoValue v = m_pQuery->GetRecordset()->GetFieldValue(column);
        value = v.IsNull() ? CDateTime() : DateFromIsoText(v.AsText());
    } catch (const CDaoException& e) {
        CDBDatabase::ReportDaoException(e, m_pQuery->GetTableName());
        return FALSE;
    }
    return TRUE;
}
