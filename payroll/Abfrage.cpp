/*
 * Runs a saved query, or reads one that is already open, and turns database failures while reading
 * into BOOL results. Both constructors end in m_pRecord, on which opening, moving and reading
 * work; m_pQuery is filled only when the object holds the record itself. The typed readers all go
 * through LeseWert and leave the caller's variable unchanged when it fails.
 */
#include "payroll/Abfrage.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "payroll/LaufKontext.h"
#include "values/TypeDate.h"

CAbfrage::CAbfrage(WORD queryId, CDBDatabase* db) : m_pLauf(CLaufKontext::Aktiv())
{
    m_pQuery = m_pLauf ? m_pLauf->NimmAbfrage(queryId, db) : std::make_unique<CDBData>(queryId, db);
    m_pRecord = m_pQuery.get();
}

CAbfrage::CAbfrage(CDBData* query) : m_pRecord(query) {}

CAbfrage::~CAbfrage()
{
    // The record goes back only while the run that lent it is still the active one; otherwise the
    // unique_ptr destroys it. A record passed in by pointer is left alone, because m_pLauf and
    // m_pQuery are then null.
    if (m_pLauf && m_pQuery && CLaufKontext::Aktiv() == m_pLauf)
        m_pLauf->GibAbfrage(std::move(m_pQuery));
}

BOOL CAbfrage::Open()
{
    return m_pRecord->Open();
}

BOOL CAbfrage::JedeZeile(const std::function<BOOL()>& lese)
{
    if (!Open())
        return FALSE;
    while (!IsEOF()) {
        if (!lese() || !MoveNext())
            return FALSE;
    }
    return TRUE;
}

BOOL CAbfrage::Zaehle(long& anzahl)
{
    if (!Open())
        return FALSE;
    anzahl = 0;
    while (!IsEOF()) {
        ++anzahl;
        if (!MoveNext())
            return FALSE;
    }
    // Counting leaves the record at its end, so Requery brings it back to the first row.
    return m_pRecord->Requery();
}

BOOL CAbfrage::IsEOF() const
{
    return m_pRecord->IsEOF();
}

BOOL CAbfrage::MoveNext()
{
    return m_pRecord->MoveNext();
}

BOOL CAbfrage::LeseWert(const char* column, CDaoValue& value) const
{
    try {
        value = m_pRecord->GetRecordset()->GetFieldValue(column);
    } catch (const CDaoException& e) {
        CDBDatabase::ReportDaoException(e, m_pRecord->GetTableName());
        return FALSE;
    }
    return TRUE;
}

BOOL CAbfrage::Lese(const char* column, LONGLONG& value) const
{
    CDaoValue v;
    if (!LeseWert(column, v))
        return FALSE;
    value = v.IsNull() ? 0 : v.AsInt64();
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
    CDaoValue v;
    if (!LeseWert(column, v))
        return FALSE;
    value = v.IsNull() ? CDateTime() : DateFromIsoText(v.AsText());
    return TRUE;
}

BOOL CAbfrage::Lese(const char* column, std::string& value) const
{
    CDaoValue v;
    if (!LeseWert(column, v))
        return FALSE;
    value = v.IsNull() ? std::string() : v.AsText();
    return TRUE;
}

BOOL CAbfrage::LeseSchluessel(const char* column, LONG& value) const
{
    CDaoValue v;
    if (!LeseWert(column, v))
        return FALSE;
    // NULL becomes EMPTY_LONG here, not the 0 of Lese, so a missing key stays distinct from a
    // stored 0.
    value = v.IsNull() ? EMPTY_LONG : static_cast<LONG>(v.AsInt64());
    return TRUE;
}

BOOL CAbfrage::LeseFlag(const char* column, LONG& value) const
{
    LONGLONG wert = 0;
    if (!Lese(column, wert))
        return FALSE;
    value = wert != 0;
    return TRUE;
}
