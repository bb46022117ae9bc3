/*
 * Names the hidden build file through OsTemporaryName and deletes it along with the "-journal"
 * file of the same name.
 */
#include "document/TemporaryDatabase.h"

#include "platform/os/TemporaryFile.h"
#include "util/Files.h"

std::string MakeTemporaryDatabasePath(const std::string& path, const char* pszPurpose)
{
    return OsTemporaryName(path, pszPurpose);
}

void RemoveTemporaryDatabase(const std::string& temporary)
{
    DeleteFileIfExists(temporary, FALSE);
    DeleteFileIfExists(temporary + "-journal", FALSE);
}
