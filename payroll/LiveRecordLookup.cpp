/*
 * Guards the registry look-up of live objects, so that callers can use the returned pointer
 * without a null test.
 */
#include "payroll/LiveRecordLookup.h"

#include "db/DBDataList.h"
#include "values/FormatSafe.h"

#include <stdexcept>

CDBData* FindLiveRecord(WORD tableId, BYTE n)
{
    CDBData* record = FindDBData(tableId, n);
    if (!record)
        throw std::logic_error(FormatSafe("Kein Datensatzobjekt %u der Tabelle %u", static_cast<unsigned>(n),
                                          static_cast<unsigned>(tableId)));
    return record;
}
