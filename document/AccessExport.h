// The copy of the master and payroll tables into a new database file for
// use outside the program (the "Access export"). The file is written in the
// program's own database format, without a database password, readable for
// its owner only, whichever of the formats 32 and 64 (the command line's
// choice) is asked for. It is built under a hidden name beside the target and takes the
// target's name only when every table was copied, so a failed export leaves
// no partial file and an older file of that name as it was.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CDocumentFile;

inline constexpr int kExportFormatJet3 = 32;
inline constexpr int kExportFormatJet4 = 64;

// The 30 tables, in the order they are copied.
extern const char* const g_AccessExportTables[];
extern const int g_nAccessExportTables;

// Writes the export file target (a full path). Without an open database the
// document's database is opened exclusively for the export (logging in with
// user and password, or asking when they are null) and closed again. Only
// users with all rights or the export right may export; others get FALSE
// without a message (the log says why). A file that cannot be made is told
// with the target's name and the reason, never the hidden file's, and
// logged. TRUE when every table was copied.
BOOL ExportToAccessFile(CDocumentFile& doc, const std::string& target, const char* user, const char* password,
                        int format);
