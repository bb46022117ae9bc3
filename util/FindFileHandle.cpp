/*
 * Lists the entries of one folder whose names match a pattern. FindFirst splits the pattern and
 * opens the folder, then lets FindNext skip to the first match and store its data for the getters.
 */
#include "util/FindFileHandle.h"

#include <cerrno>

BOOL CFindFileHandle::FindFirst(const std::string& pattern)
{
    Close();
    std::size_t sep = pattern.rfind('/');
    // "logs/a*" splits into "logs" and "a*", "/a*" into "/" and "a*"; without a slash the search
    // runs in ".".
    m_folder = sep == std::string::npos ? "." : (sep == 0 ? "/" : pattern.substr(0, sep));
    m_pattern = sep == std::string::npos ? pattern : pattern.substr(sep + 1);
    m_error = 0;
    if (!m_dir.Open(m_folder)) {
        m_error = errno;
        return FALSE;
    }
    m_open = TRUE;
    return FindNext();
}

BOOL CFindFileHandle::FindNext()
{
    if (!m_open)
        return FALSE;
    for (;;) {
        const char* name = m_dir.Next();
        if (!name) {
            m_error = errno;
            return FALSE;
        }
        if (!OsMatchFileName(m_pattern, name))
            continue;
        m_name = name;
        OsFileStatus st;
        std::string path = (m_folder == "/" ? "" : m_folder) + "/" + m_name;
        if (OsPathStatus(path, st)) {
            m_size = static_cast<ULONGLONG>(st.nSize);
            m_directory = st.bDirectory;
            m_lastWrite = st.modified.tv_sec;
        } else {
            // A match whose status cannot be read is still reported, with zeros.
            m_size = 0;
            m_directory = FALSE;
            m_lastWrite = 0;
        }
        return TRUE;
    }
}

void CFindFileHandle::Close()
{
    m_dir.Close();
    m_open = FALSE;
}
