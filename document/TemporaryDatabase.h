// The hidden file beside a database file that a new file is built in before
// it takes the file's name in one rename, so that a failed build leaves
// neither a half file nor a changed old file behind.
#pragma once

#include <string>

// ".<name>.<purpose>-<random>" in the folder of path; no other build uses it.
std::string MakeTemporaryDatabasePath(const std::string& path, const char* pszPurpose);
// Removes the file and what the database engine may have left beside it.
void RemoveTemporaryDatabase(const std::string& temporary);
