// The repair of the document's database file: the upgrade machinery runs
// with force (safety copy beside the file, the saved queries, relations and
// indexes dropped and created again, an older file also upgraded after the
// offer of a backup), and the file is compacted. The database is closed
// afterwards; the caller opens it again.
#pragma once

#include "platform/base/WinTypes.h"

class CDocumentFile;

// TRUE when the check and the compaction succeeded.
BOOL RepairDatabase(CDocumentFile& doc);
