#include "util/FindFileHandle.h"

#include <cerrno>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

BOOL CFindFileHandle::FindFirst(const std::string& pattern)
{
    Close();
    std::size_t sep = pattern.rfind('/');
    m_folder = sep == std::string::npos ? "." : (sep == 0 ? "/" : pattern.substr(0, sep));
    m_pattern = sep == std::string::npos ? pattern : pattern.substr(sep + 1);
    m_error = 0;
    m_dir = ::opendir(m_folder.c_str());
    if (!m_dir) {
        m_error = errno;
        return FALSE;
    }
    return FindNext();
}

BOOL CFindFileHandle::FindNext()
{
    if (!m_dir)
        return FALSE;
    for (;;) {
        errno = 0;
        dirent* entry = ::readdir(static_cast<DIR*>(m_dir));
        if (!entry) {
            m_error = errno;
            return FALSE;
        }
        if (::fnmatch(m_pattern.c_str(), entry->d_name, FNM_NOESCAPE) != 0)
            continue;
        m_name = entry->d_name;
        struct stat st {};
        std::string path = (m_folder == "/" ? "" : m_folder) + "/" + m_name;
        if (::stat(path.c_str(), &st) == 0) {
            m_size = static_cast<ULONGLONG>(st.st_size);
            m_directory = S_ISDIR(st.st_mode);
            m_lastWrite = st.st_mtime;
        } else {
            m_size = 0;
            m_directory = FALSE;
            m_lastWrite = 0;
        }
        return TRUE;
    }
}

void CFindFileHandle::Close()
{
    if (m_dir) {
        ::closedir(static_cast<DIR*>(m_dir));
        m_dir = nullptr;
    }
}
