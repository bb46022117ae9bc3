// The hidden file beside a database file that a new file is built in before
// it takes the file's name in one rename, so that a failed build leaves
// neither a half file nor a changed old file behind. Its name carries the
// process that builds it, so that the next open of the folder removes it
// when that process was killed (platform/os/TemporaryFile.h).
#pragma once

#include <string>

// ".<name>.<purpose>-<process>-<random>" in the folder of path; no other
// build uses it.
std::string MakeTemporaryDatabasePath(const std::string& path, const char* pszPurpose);
// Removes the file and what the database engine may have left beside it.
void RemoveTemporaryDatabase(const std::string& temporary);
