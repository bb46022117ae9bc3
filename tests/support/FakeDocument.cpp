#include "tests/support/FakeDocument.h"

#include "util/Files.h"

BOOL CFakeDocument::RestoreDatabase(const std::string& backupFile)
{
    m_restored.push_back(backupFile);
    if (!m_bRestoreOk)
        return FALSE;
    m_strDatabasePath = m_strRestoredPath.empty() ? ReplaceExtension(backupFile, "zirbo") : m_strRestoredPath;
    return TRUE;
}
