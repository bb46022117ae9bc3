// A folder search for names matching a pattern ("folder/zirbo_*.log"): "*"
// and "?" are the wildcards of the last part, matched with regard to case;
// "." and ".." are listed like any entry. The destructor ends an open search.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/os/FileSystem.h"

#include <ctime>
#include <string>

class CFindFileHandle {
public:
    CFindFileHandle() = default;
    ~CFindFileHandle() { Close(); }
    CFindFileHandle(const CFindFileHandle&) = delete;
    CFindFileHandle& operator=(const CFindFileHandle&) = delete;

    BOOL FindFirst(const std::string& pattern);
    BOOL FindNext();
    void Close();

    const std::string& GetName() const { return m_name; }
    ULONGLONG GetSize() const { return m_size; }
    BOOL IsDirectory() const { return m_directory; }
    std::time_t GetLastWriteTime() const { return m_lastWrite; }
    // 0 when the listing ended normally, else the errno that ended it.
    int GetError() const { return m_error; }

private:
    COsFolderReader m_dir;
    BOOL m_open = FALSE;
    std::string m_folder;
    std::string m_pattern;
    std::string m_name;
    ULONGLONG m_size = 0;
    BOOL m_directory = FALSE;
    std::time_t m_lastWrite = 0;
    int m_error = 0;
};
