// An open file, closed by the destructor. Opening takes the access rights,
// sharing and creation rule of the program's callers; sharing has no effect
// here (files are never locked against other readers or writers). The file
// has no creation time of its own: it reads as the last-write time and
// setting it is ignored.
#pragma once

#include "platform/base/WinTypes.h"

#include <ctime>
#include <string>
#include <vector>

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 0x00000001;
constexpr DWORD FILE_SHARE_WRITE = 0x00000002;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
constexpr DWORD FILE_FLAG_WRITE_THROUGH = 0x80000000;
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;

class CFileHandle {
public:
    CFileHandle() = default;
    ~CFileHandle() { Close(); }
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;

    BOOL Open(const std::string& path, DWORD access, DWORD shareMode, DWORD creation, DWORD flags = 0);
    BOOL Attach(int fd);
    BOOL IsOpen() const { return m_fd >= 0; }
    int GetHandle() const { return m_fd; }

    BOOL Write(const void* bytes, DWORD count);
    BOOL WriteBuffer(const std::vector<BYTE>& bytes);
    BOOL WriteString(const std::string& text);
    BOOL ReadString(std::string& text, DWORD count);
    BOOL GetSize(ULONGLONG& size);
    // The new position, or 0xFFFFFFFF when closed or the move failed.
    DWORD Seek(LONG distance, DWORD method);
    BOOL SetEnd();
    BOOL Flush();
    BOOL GetTime(std::timespec* creation, std::timespec* lastAccess, std::timespec* lastWrite);
    BOOL SetTime(const std::timespec* creation, const std::timespec* lastAccess, const std::timespec* lastWrite);
    BOOL Close();

private:
    int m_fd = -1;
};
