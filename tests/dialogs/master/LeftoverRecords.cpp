/*
 * Notes which records are on the process-wide list, then deletes later additions.
 */
#include "tests/dialogs/master/LeftoverRecords.h"

#include "db/DBData.h"
#include "db/DBDataList.h"

CLeftoverRecords::CLeftoverRecords()
{
    CDBDataList& list = GetDBDataList();
    for (CDBData* record = list.GetFirst(); record; record = list.GetNext())
        m_before.insert(record);
}

void CLeftoverRecords::Delete()
{
    // Each pass deletes one record and starts again from the head, since a delete may take child
    // records with it.
    for (;;) {
        CDBData* leftover = nullptr;
        CDBDataList& list = GetDBDataList();
        for (CDBData* record = list.GetFirst(); record && !leftover; record = list.GetNext())
            if (!m_before.count(record))
                leftover = record;
        if (!leftover)
            return;
        delete leftover;
    }
}
