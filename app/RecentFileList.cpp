/*
 * Keeps a bounded list of paths in memory and mirrors it to a profile section. Add changes memory
 * alone; WriteList carries the list over if it differs from m_stored, the copy of the last read or
 * write. ReadList replaces the whole list, so it belongs before the first Add.
 */
#include "app/RecentFileList.h"

#include "app/DBWinApp.h"

#include <algorithm>
#include <cstdio>

CRecentFileList::CRecentFileList(const std::string& section, const std::string& entryFormat, size_t maxSize)
    : m_section(section), m_entryFormat(entryFormat), m_maxSize(maxSize)
{
}

std::string CRecentFileList::EntryName(size_t index) const
{
    char name[64];
    // Entries are numbered from 1: index 0 with the format "File%d" gives "File1". The format must
    // take exactly one int.
    std::snprintf(name, sizeof name, m_entryFormat.c_str(), static_cast<int>(index + 1));
    return name;
}

void CRecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    // Removing the path first keeps it from appearing twice. The comparison is exact, so another
    // spelling counts as another path.
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > m_maxSize)
        m_paths.resize(m_maxSize);
}

void CRecentFileList::ReadList(CDBWinApp& app)
{
    m_paths.clear();
    for (size_t i = 0; i < m_maxSize; ++i) {
        const std::string path = app.GetProfileString(m_section.c_str(), EntryName(i).c_str(), "");
        // Empty entries are skipped and the later ones move up.
        if (!path.empty())
            m_paths.push_back(path);
    }
    m_stored = m_paths;
}

void CRecentFileList::WriteList(CDBWinApp& app)
{
    if (m_paths == m_stored)
        return;
    // The section is written afresh, so removed entries do not come back.
    app.WriteProfileString(m_section.c_str(), nullptr, nullptr);
    for (size_t i = 0; i < m_paths.size(); ++i)
        app.WriteProfileString(m_section.c_str(), EntryName(i).c_str(), m_paths[i].c_str());
    m_stored = m_paths;
}
