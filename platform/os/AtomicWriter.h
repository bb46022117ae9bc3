// COsAtomicWriter: the one way the program writes a file whole (exports and
// their copies in "Protokoll", backup volumes and restored files, new,
// compacted and exported databases, safety copies, the settings hives and
// profile files, printed PDF files, desktop entries, installed files). The
// program log, which is appended to, is the one file written otherwise.
//
// What holds: the new content goes to a temporary file beside the target
// (TemporaryFile.h names it after the writing process), made with the mode
// given (0600, the owner's only, unless the file is for others to read or
// run) whatever the mode of the file it replaces. Commit writes it through
// to the medium, gives it the target's name in one rename and writes the
// folder's entry through, so that after a kill, a full disk or a power cut
// the target is either the previous file or the complete new one. A writer
// abandoned before its commit (Discard, or its destruction) removes its
// temporary; a killed writer leaves it, and the next writer in that folder
// removes it (OsRemoveStaleTemporaries), after it has finished the renames
// of a set that a killed writer was committing together.
//
// A target reached through symbolic links is the file the last link points
// to: that file is replaced, and the links stay. A target that exists as a
// device or a pipe takes the bytes directly (there is no previous file to
// keep and nothing may be renamed over it); a folder in the target's place
// fails the commit (EISDIR, ENOTEMPTY) and stays as it was.
//
// Failures answer FALSE and leave the system's error number in errno; a
// failed commit has removed the temporary and left the target as it was.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The mode of a file that only its owner may read and write.
inline constexpr unsigned OS_MODE_OWNER_ONLY = 0600;

class COsAtomicWriter {
public:
    COsAtomicWriter() = default;
    ~COsAtomicWriter() { Discard(); }
    COsAtomicWriter(const COsAtomicWriter&) = delete;
    COsAtomicWriter& operator=(const COsAtomicWriter&) = delete;

    // Begins the new content of the file at path: the temporary is made and
    // open for reading and writing (GetDescriptor). purpose is a word of
    // lower-case letters that names the work in the temporary's name.
    BOOL Create(const std::string& path, const std::string& purpose, unsigned mode = OS_MODE_OWNER_ONLY);
    // For a file that an engine makes by its name (a database): only the
    // temporary's name is chosen (GetTemporaryPath); the engine creates it,
    // with what it keeps beside it ("-journal"), which Discard removes too.
    BOOL Reserve(const std::string& path, const std::string& purpose);

    // Writes all the bytes at the current position.
    BOOL Write(const void* data, std::size_t length);
    BOOL Write(std::string_view text) { return Write(text.data(), text.size()); }

    // The temporary's descriptor (-1 after Reserve and once finished), its
    // name (empty for a device or a pipe and once committed) and the file
    // it replaces, its links followed.
    int GetDescriptor() const { return m_fd; }
    const std::string& GetTemporaryPath() const { return m_temporary; }
    const std::string& GetTargetPath() const { return m_target; }
    // The names of the stale temporaries the begin removed from the folder.
    const std::vector<std::string>& GetRemovedLeftovers() const { return m_removed; }
    BOOL IsPending() const { return m_fd >= 0 || !m_temporary.empty(); }

    // Writes the new content through to the medium and closes it; the
    // commit follows (a set of files is finished one by one as each is
    // complete and committed together). A file system that cannot sync a
    // file (EINVAL, EROFS) counts as synced. Commit finishes by itself.
    BOOL Finish();
    // Makes the new content the target's.
    BOOL Commit();
    // Drops the new content; the target stays as it was.
    void Discard();

private:
    friend std::size_t OsCommitTogether(const std::vector<COsAtomicWriter*>& files);

    BOOL Begin(const std::string& path, BOOL& bDirect);

    std::string m_target;
    std::string m_temporary;
    std::vector<std::string> m_removed;
    int m_fd = -1;
    BOOL m_bFinished = FALSE;
};

// Commits several writers whose targets lie in one folder as one step that a
// kill cannot split (the rename list of OsRenameTogether): the set is either
// all old or all new. The number of writers committed, in their order; at a
// failure (errno) the rest stay pending, for the caller to discard.
std::size_t OsCommitTogether(const std::vector<COsAtomicWriter*>& files);

// Writes a file whole from the text.
BOOL OsWriteWholeFile(const std::string& path, std::string_view content, const std::string& purpose,
                      unsigned mode = OS_MODE_OWNER_ONLY);
