/*
 * Keeps one query's name, SQL and parameter values and runs it through the database's engine.
 * Create fills only this object, and Append then stores the definition in the database; Open reads
 * a stored one back. Execute sends the SQL with the values set so far and keeps the affected row
 * count.
 */
#include "platform/dao/DaoQueryDef.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoEngine.h"

CDaoQueryDef::CDaoQueryDef(CDaoDatabase* pDatabase) : m_pDatabase(pDatabase) {}

void CDaoQueryDef::Create(const std::string& name, const std::string& sql)
{
    m_strName = name;
    m_strSQL = sql;
    m_bOpen = TRUE;
}

void CDaoQueryDef::Append()
{
    m_pDatabase->CreateQueryDef(m_strName, m_strSQL);
}

void CDaoQueryDef::Open(const std::string& name)
{
    CDaoQueryDefInfo info;
    m_pDatabase->GetQueryDefInfo(name, info);
    m_strName = info.m_strName;
    m_strSQL = info.m_strSQL;
    m_bOpen = TRUE;
}

void CDaoQueryDef::Close()
{
    m_bOpen = FALSE;
    m_params.clear();
}

void CDaoQueryDef::SetParamValue(int index, const CDaoValue& value)
{
    if (index < 0)
        throw CDaoException(3265, "Item not found in this collection.");
    // Setting index 2 on an empty list grows it to three, leaving 0 and 1 default-constructed.
    if (m_params.size() <= static_cast<size_t>(index))
        m_params.resize(static_cast<size_t>(index) + 1);
    m_params[static_cast<size_t>(index)] = value;
}

void CDaoQueryDef::Execute(int)
{
    if (!m_pDatabase || !m_pDatabase->IsOpen())
        throw CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN);
    m_nRecordsAffected = m_pDatabase->Engine().ExecuteJet(m_strSQL, m_params);
}
