// The live record objects the document and the dialogs have created and
// positioned, by the registry ids of their tables (db/TableIds.h), as the
// payroll processing works on them.
#pragma once

#include "db/DBData.h"
#include "db/TableIds.h"
#include "platform/base/WinTypes.h"

// The n-th live record object of the table. The payroll steps work on the
// objects their caller has set up; a missing one is a programming error
// (std::logic_error naming the table).
CDBData* FindLiveRecord(WORD tableId, BYTE n = 0);
