// Shared by the hives and the private profile files: whole-file reads, a
// lock file beside the file for read-change-write cycles, and replacement of
// the file by one rename.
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

// Writes the content into a new file "<path>.new.<pid>" beside the target
// (mode 0600), flushes it to disk, renames it over the target and flushes the
// folder, so the new name survives a power cut; creates the folder when
// missing (mode 0700). Call it holding the file's change lock: it first removes the
// leftovers of writers that died (RemoveStaleReplacements).
bool ReplaceFile(const std::string& path, const std::string& content);

// A writer killed between writing and renaming leaves its "<path>.new.<pid>"
// behind, a copy of the settings. These tell and remove the leftovers whose
// process has ended (or whose number is this process's own, reused). Remove
// them only while holding the file's change lock, so that no writer is in
// the middle of its write.
bool HasStaleReplacements(const std::string& path);
void RemoveStaleReplacements(const std::string& path);
