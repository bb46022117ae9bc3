// The record objects still alive on a database, for a test to check that
// nothing of a closed file stays on the process-wide list of live records
// (the next file's dialogs would find it there and read through a database
// that is gone).
#pragma once

#include "db/DBData.h"
#include "db/DBDataList.h"

#include <string>

// The titles of the live records that use the database, one a line.
inline std::string RecordsLeftOn(const CDBDatabase* db)
{
    std::string left;
    CDBDataList& list = GetDBDataList();
    for (CDBData* p = list.GetFirst(); p; p = list.GetNext())
        if (p->GetDatabase() == db)
            left += p->GetTitle() + "\n";
    return left;
}
