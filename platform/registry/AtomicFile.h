// Shared by the hives and the private profile files: whole-file reads, a
// lock file beside the file for read-change-write cycles, and replacement of
// the file through the program's atomic writer (platform/os/AtomicWriter.h).
#pragma once

#include <string>
#include <vector>

// The settings and the folders that hold them are their owner's only.
inline constexpr unsigned kOwnerOnlyFolder = 0700;

// An exclusive lock on "<path>.lock" for the life of the object; the kernel
// drops it when the process ends.
class CFileChangeLock {
public:
    explicit CFileChangeLock(const std::string& path);
    ~CFileChangeLock();
    CFileChangeLock(const CFileChangeLock&) = delete;
    CFileChangeLock& operator=(const CFileChangeLock&) = delete;
    bool IsLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// The whole file; false when it cannot be read (a missing file reads as empty
// with true).
bool ReadWholeFile(const std::string& path, std::string& content);

// The lines of a text file; a line ends in "\n", "\r\n" or a lone "\r", and a
// UTF-8 byte-order mark at the start is dropped.
std::vector<std::string> SplitLines(const std::string& content);

// Writes the content whole by the atomic writer (mode 0600): a new file
// beside the target, flushed to disk, renamed over the target (the file a
// link points to) and the folder flushed, so the new name survives a power
// cut; creates the folder when missing (mode 0700). Call it holding the
// file's change lock, so that no other process's change between the read
// and this write is lost.
bool ReplaceFile(const std::string& path, const std::string& content);

// A writer killed between writing and renaming leaves its temporary behind,
// a copy of the settings. This removes those of the file's folder whose
// process has ended (every write removes them as well); a running writer's
// file stays, so no lock is needed.
void RemoveStaleReplacements(const std::string& path);
