#include "document/TemporaryDatabase.h"

#include "util/Files.h"

#include <cstdio>
#include <random>

std::string MakeTemporaryDatabasePath(const std::string& path, const char* pszPurpose)
{
    std::random_device random;
    char suffix[24];
    std::snprintf(suffix, sizeof(suffix), "-%08x%08x", random(), random());
    const std::string folder = GetPathFolder(path);
    const std::string name = "." + GetPathFileName(path) + "." + pszPurpose + suffix;
    return folder.empty() ? name : CombinePath(folder, name);
}

void RemoveTemporaryDatabase(const std::string& temporary)
{
    DeleteFileIfExists(temporary, FALSE);
    DeleteFileIfExists(temporary + "-journal", FALSE);
}
