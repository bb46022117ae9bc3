/*
 * Replaces files by way of a temporary that is written, synced and then renamed over the target.
 * Create or Reserve goes through Begin, which settles the target; Write fills the descriptor,
 * Finish syncs and closes it, and Commit hands the writer to OsCommitTogether for the rename. An
 * empty m_temporary together with an open descriptor marks direct writing to a device or pipe,
 * where no rename takes place. Discard ends whatever is still pending, and clearing m_temporary
 * after a rename is what keeps it from deleting anything afterwards.
 */
#include "platform/os/AtomicWriter.h"

#include "platform/os/FileSystem.h"
#include "platform/os/TemporaryFile.h"

#include <algorithm>
#include <cerrno>

namespace {

// What the database engine keeps beside a file it writes.
const char* const kCompanions[] = {"-journal", "-wal", "-shm"};

// The folder part of a path: "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".".
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// Keeps the error number of a failure across the clean-up after it.
class CKeptErrno {
public:
    CKeptErrno() : m_errno(errno) {}
    ~CKeptErrno() { errno = m_errno; }

private:
    int m_errno;
};

}  // namespace

BOOL COsAtomicWriter::Begin(const std::string& path, BOOL& bDirect)
{
    // A writer may be used again: whatever an earlier use left pending is dropped first.
    Discard();
    m_bFinished = FALSE;
    bDirect = FALSE;
    m_removed.clear();
    if (!OsResolveLinks(path, m_target))
        return FALSE;
    OsFileStatus status;
    // A target that does not exist fails the status call and so takes the temporary route. So does
    // a folder, which is left for the rename to refuse.
    bDirect = OsPathStatus(m_target, status) && !status.bRegular && !status.bDirectory;
    if (!bDirect)
        m_removed = OsRemoveStaleTemporaries(FolderOf(m_target));
    return TRUE;
}

BOOL COsAtomicWriter::Create(const std::string& path, const std::string& purpose, unsigned mode)
{
    BOOL bDirect = FALSE;
    if (!Begin(path, bDirect))
        return FALSE;
    if (bDirect) {
        // Opened without the create and truncate flags, since the target already exists and takes
        // the bytes as a stream.
        m_fd = OsOpen(m_target, OS_OPEN_WRITE);
        return m_fd >= 0;
    }
    m_fd = OsCreateTemporary(m_target, purpose, m_temporary);
    if (m_fd < 0) {
        m_temporary.clear();
        return FALSE;
    }
    // Set through the descriptor, because fchmod, unlike the mode given to open, is not reduced by
    // the process's umask.
    if (mode != OS_MODE_OWNER_ONLY && !OsSetMode(m_fd, mode & OS_MODE_PERMISSIONS)) {
        const CKeptErrno kept;
        Discard();
        return FALSE;
    }
    return TRUE;
}

BOOL COsAtomicWriter::Reserve(const std::string& path, const std::string& purpose)
{
    BOOL bDirect = FALSE;
    if (!Begin(path, bDirect))
        return FALSE;
    if (bDirect) {
        errno = EINVAL;
        return FALSE;
    }
    // No descriptor is opened here, so Write fails with EBADF; Finish later opens the file by this
    // name in order to sync it.
    m_temporary = OsTemporaryName(m_target, purpose);
    return TRUE;
}

BOOL COsAtomicWriter::Write(const void* data, std::size_t length)
{
    if (m_fd < 0) {
        errno = EBADF;
        return FALSE;
    }
    const char* bytes = static_cast<const char*>(data);
    // A write may take only part: if 4 of 10 bytes go out, the next round offers the 6 from offset
    // 4.
    for (std::size_t done = 0; done < length;) {
        const std::int64_t n = OsWrite(m_fd, bytes + done, length - done);
        // A write of zero bytes sets no error number and would repeat for ever, so it is reported
        // as a full disk.
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return FALSE;
        }
        done += static_cast<std::size_t>(n);
    }
    return TRUE;
}

BOOL COsAtomicWriter::Finish()
{
    // Finishing twice is harmless, which lets OsCommitTogether call this for files their owner has
    // already finished.
    if (m_bFinished)
        return TRUE;
    if (m_temporary.empty()) {
        // A device or a pipe: the bytes are where they go.
        const BOOL bClosed = m_fd < 0 || OsClose(m_fd) == 0;
        m_fd = -1;
        m_bFinished = bClosed;
        return bClosed;
    }
    // A reserved name: the file the engine made by it.
    const int fd = m_fd >= 0 ? m_fd : OsOpen(m_temporary, OS_OPEN_READ);
    // Given up before the close, so that a later Discard cannot close the same number again after
    // the system has reused it.
    m_fd = -1;
    if (fd < 0)
        return FALSE;
    const BOOL bSynced = OsSync(fd) || errno == EINVAL || errno == EROFS;
    // The close may overwrite errno, so the sync's error is kept and put back if the sync was what
    // failed.
    const int syncErrno = errno;
    const BOOL bClosed = OsClose(fd) == 0;
    if (!bSynced)
        errno = syncErrno;
    m_bFinished = bSynced && bClosed;
    return m_bFinished;
}

BOOL COsAtomicWriter::Commit()
{
    if (m_temporary.empty()) {
        // A device or a pipe has taken the bytes as they came: closing it
        // completes the file.
        if (m_fd < 0 && !m_bFinished) {
            errno = EBADF;
            return FALSE;
        }
        const BOOL bDone = Finish();
        // Cleared so that a second Commit without a new Create fails with EBADF instead of
        // reporting success again.
        m_bFinished = FALSE;
        return bDone;
    }
    if (OsCommitTogether({this}) == 1)
        return TRUE;
    Discard();
    return FALSE;
}

void COsAtomicWriter::Discard()
{
    const CKeptErrno kept;
    if (m_fd >= 0)
        OsClose(m_fd);
    m_fd = -1;
    m_bFinished = FALSE;
    if (m_temporary.empty())
        return;
    // Failures are ignored here: after Reserve the engine may not have made the file, and the
    // companions often do not exist.
    OsRemoveFile(m_temporary);
    for (const char* companion : kCompanions)
        OsRemoveFile(m_temporary + companion);
    m_temporary.clear();
}

// Finishes all the files before renaming any. If one fails to finish, only that one is discarded
// here and the result is 0; the others keep their temporaries for the caller.
std::size_t OsCommitTogether(const std::vector<COsAtomicWriter*>& files)
{
    // Every file is on the medium before the first takes its name.
    std::vector<OsRenamePair> moves;
    for (COsAtomicWriter* file : files) {
        if (file->m_temporary.empty()) {
            errno = EBADF;
            return 0;
        }
        if (!file->Finish()) {
            const CKeptErrno kept;
            file->Discard();
            return 0;
        }
        moves.push_back({file->m_temporary, file->m_target});
    }
    const std::size_t done = OsRenameTogether(moves);
    // Syncing the folders may change errno, and the caller needs the one from a rename that
    // failed.
    const CKeptErrno kept;
    std::vector<std::string> folders;
    // moves[i] belongs to files[i], as each file added exactly one pair. Only the first done
    // writers lose their temporary's name; the rest stay pending.
    for (std::size_t i = 0; i < done; ++i) {
        files[i]->m_temporary.clear();
        files[i]->m_bFinished = FALSE;
        const std::string folder = FolderOf(moves[i].to);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    // The new names are on the medium before the commit counts.
    for (const std::string& folder : folders)
        OsSyncFolder(folder);
    return done;
}

// Stops at the first step that fails; the writer's destructor then removes the temporary and
// preserves errno.
BOOL OsWriteWholeFile(const std::string& path, std::string_view content, const std::string& purpose, unsigned mode)
{
    COsAtomicWriter writer;
    return writer.Create(path, purpose, mode) && writer.Write(content) && writer.Commit();
}
