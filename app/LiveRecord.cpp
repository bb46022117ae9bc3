/*
 * Borrows a table's live record or gets one for the task; the destructor undoes just what the
 * constructor did.
 */
#include "app/LiveRecord.h"

#include "app/AppDocument.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"

CLiveRecord::CLiveRecord(WORD tableId) : CLiveRecord(tableId, GetMainDatabase()) {}

CLiveRecord::CLiveRecord(WORD tableId, CDBDatabase* database)
{
    if (CDBData* live = FindDBData(tableId)) {
        m_pRecord = live;
    } else if (database && database->IsOpen()) {
        m_pRecord = CDBData::GetOrCreate(tableId, database);
        m_bOwned = true;
    }
    // A borrowed record found closed is opened too, so the two flags are separate: it is closed
    // again afterwards, but not released.
    if (m_pRecord && !m_pRecord->IsOpen()) {
        if (!m_pRecord->Open()) {
            if (m_bOwned)
                CDBData::Release(m_pRecord);
            m_pRecord = nullptr;
            return;
        }
        m_bOpened = true;
    }
}

CLiveRecord::~CLiveRecord()
{
    if (!m_pRecord)
        return;
    if (m_bOpened)
        m_pRecord->Close();
    if (m_bOwned)
        CDBData::Release(m_pRecord);
}
