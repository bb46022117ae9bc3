// Named objects through which processes of one user find each other: the
// named mutex and the named file mapping. Each object is a file in the
// run-time folder; every open handle holds a shared lock on it, so an object
// "exists" exactly while some process has it open, and the kernel drops the
// locks of a process that dies, whatever way it ends.
//
// Errors follow the codes the callers test: 0 for a new object,
// ERROR_ALREADY_EXISTS when another handle had it already, ERROR_FILE_NOT_FOUND
// when opening a name that no process holds, ERROR_ACCESS_DENIED when the
// object belongs to someone who does not let us in.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// The folder of the named objects: "$ZIRBO_HOME/run" when ZIRBO_HOME is set,
// else "$XDG_RUNTIME_DIR/zirbo", else "/tmp/zirbo-<uid>". Created on demand.
std::string GetNamedObjectFolder();
// The file of a named thing of that kind in that folder ("mutex", "mapping",
// or another kind a program leaves there for its peers).
std::string GetNamedObjectPath(const std::string& name, const char* kind);

// Common part of the mutex and the mapping: the marker file and its lock.
class CNamedObject {
public:
    CNamedObject(const CNamedObject&) = delete;
    CNamedObject& operator=(const CNamedObject&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // The error code the last create or open left (see the header comment).
    DWORD GetError() const { return m_error; }
    const std::string& GetName() const { return m_name; }

protected:
    explicit CNamedObject(const char* kind) : m_kind(kind) {}
    ~CNamedObject();

    // Create-or-open (create) or open-only; TRUE when a handle was obtained.
    BOOL OpenObject(const std::string& name, bool create);
    void CloseObject();
    std::string PathFor(const char* suffix) const;

    int m_fd = -1;
    DWORD m_error = ERROR_SUCCESS;
    std::string m_name;

private:
    const char* m_kind;
};

// A named mutex. Ownership is a lock on a second file, taken by Lock and given
// back by Unlock or by the end of the process. One owner per object: threads
// of one process that share a CNamedMutex serialise among themselves first.
class CNamedMutex : public CNamedObject {
public:
    CNamedMutex() : CNamedObject("mutex") {}
    ~CNamedMutex() { Close(); }

    BOOL Create(const std::string& name) { return OpenObject(name, true); }
    BOOL Open(const std::string& name) { return OpenObject(name, false); }
    // WAIT_OBJECT_0 when owned, WAIT_TIMEOUT, or WAIT_FAILED without a handle.
    DWORD Lock(DWORD timeoutMs = INFINITE);
    void Unlock();
    void Close();

private:
    int m_ownFd = -1;
};

// A named, shared read-write memory area of a fixed size (the first creator
// sets the size; later openers map what is there).
class CFileMapping : public CNamedObject {
public:
    CFileMapping() : CNamedObject("mapping") {}
    ~CFileMapping() { Close(); }

    BOOL Create(const std::string& name, std::size_t size);
    BOOL Open(const std::string& name);
    void* GetData() const { return m_data; }
    std::size_t GetSize() const { return m_size; }
    void Close();

private:
    BOOL Map(std::size_t size);

    void* m_data = nullptr;
    std::size_t m_size = 0;
};
