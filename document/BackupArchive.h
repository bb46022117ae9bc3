// Writes a file into backup archive volumes and restores it from them.
//
// An archive is one LZARI stream cut into slices; every slice is preceded by
// a CArchiveVolumeHeader whose caller area carries the caller's header. The
// first volume has the chosen name, the next ones the first letter of its
// extension and a two-digit number (Sicherung.zirbobackup, Sicherung.z01,
// Sicherung.z02, ...). A volume ends when its medium refuses bytes: a real
// full disk, or the volume limit set with SetVolumeLimit.
//
// Backup: OpenSource, WriteVolume per volume until `last` (or WriteVolumes),
// Close. Restore: OpenArchive on the first volume, RestoreVolume per volume
// until `last` (or RestoreVolumes), Close.
//
// Every member returns FALSE on failure after it has shown its message
// through the host; a cancel by the user fails without a message.
//
// Nothing is written under a final name before it is complete: a volume is
// written by the program's atomic writer (platform/os/AtomicWriter.h) under a
// temporary name beside it, synced, and committed over the volume of the
// same name only with the whole set, so that a backup that fails, is
// cancelled or killed leaves the previous archive of that name as it was. On removable media
// each volume takes its name once it is complete, before the next medium is
// asked for. A restore decodes into a temporary file beside the target and
// replaces the target with one rename only after every volume has been read
// and all sums agreed; until then, and after any failure, the target is left
// exactly as it was and the temporary file is removed. Archives and restored
// files are their owner's only (0600).
#pragma once

#include "document/ArchiveVolumeHeader.h"
#include "document/BackupArchiveHost.h"
#include "document/LzariCoder.h"
#include "platform/base/WinTypes.h"
#include "platform/os/AtomicWriter.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CBackupArchive : private CLzariCoder::CByteStream {
public:
    explicit CBackupArchive(CBackupArchiveHost& host);
    ~CBackupArchive();
    CBackupArchive(const CBackupArchive&) = delete;
    CBackupArchive& operator=(const CBackupArchive&) = delete;

    BOOL OpenSource(const std::string& path, const void* data, std::size_t length);
    BOOL WriteVolume(const std::string& volume, BOOL& last);
    // Writes volume after volume until the stream is complete. On removable
    // media each volume is asked for first ("Bitte Diskette %u einlegen ...");
    // elsewhere a volume that fills up ends the backup with
    // "Zuwenig Platz, um Datenbank zu sichern!".
    BOOL WriteVolumes(const std::string& firstVolume, BOOL removable);

    BOOL OpenArchive(const std::string& path, void* data, std::size_t length);
    BOOL RestoreVolume(const std::string& volume, const std::string& target, BOOL& last);
    // Restores volume after volume up to the last one; on removable media
    // the second and later volumes are asked for first.
    BOOL RestoreVolumes(const std::string& firstVolume, const std::string& target, BOOL removable);

    BOOL Close();

    // The file name of volume `number` (1 is the first volume itself).
    static std::string GetVolumeName(const std::string& firstVolume, UINT number);
    // Bytes a volume may hold, header included; 0 for no limit. Below the size
    // of a header every volume fails as a full medium; a limit of exactly one
    // header counts one byte more, so that every volume carries some stream.
    void SetVolumeLimit(ULONGLONG bytes);

    const CArchiveVolumeHeader& GetVolumeHeader() const { return m_header; }

private:
    int ReadByte() override;
    void WriteByte(BYTE b) override;

    void Reset(BOOL encode);
    BOOL Fail(const std::string& text);
    BOOL CountUncompressed();
    BOOL LoadInput();
    std::size_t Available() const;
    std::size_t WriteOut(const BYTE* data, std::size_t length, BOOL& full);
    BOOL FlushOutput();
    BOOL CloseInput();
    void DeleteOutput();
    BOOL IsWriting() const { return m_output && m_output->IsPending(); }
    int OutputFd() const { return m_output ? m_output->GetDescriptor() : -1; }
    std::string OutputPath() const { return m_output ? m_output->GetTemporaryPath() : std::string(); }
    BOOL CreateTemporary(const std::string& target);
    BOOL OpenNextVolume(const std::string& volume);
    BOOL DecodeVolume();
    BOOL ReplaceTarget(const std::string& target);
    BOOL CommitVolumes();
    void DiscardVolumes();
    void ShowStatus(const char* caption, const std::string& from, const std::string& to);

    CBackupArchiveHost& m_host;
    CArchiveVolumeHeader m_header;
    std::unique_ptr<CLzariCoder> m_coder;

    std::string m_sourcePath;  // backup: the original; restore: the first volume
    std::string m_inputPath;   // the file being read now
    std::string m_volumePath;  // backup: the volume it becomes

    // The volume or restored file being written, and the complete volumes
    // under their temporary names, waiting for their set.
    std::unique_ptr<COsAtomicWriter> m_output;
    std::vector<std::unique_ptr<COsAtomicWriter>> m_pendingVolumes;
    int m_inFd = -1;

    std::vector<BYTE> m_inBuffer;
    std::size_t m_inPos = 0;
    ULONGLONG m_inFileSize = 0;
    ULONGLONG m_inFileLoaded = 0;
    ULONGLONG m_inTotal = 0;
    BOOL m_inputExhausted = FALSE;

    std::vector<BYTE> m_outBuffer;
    ULONGLONG m_outTotal = 0;
    ULONGLONG m_volumeBytes = 0;
    ULONGLONG m_volumeLimit = 0;

    DWORD m_inSum = 0;
    DWORD m_outSum = 0;

    DWORD m_originalSize = 0;
    ULONGLONG m_uncompressed = 0;  // bytes of the original read or restored
    UINT m_pastEnd = 0;            // decoder reads beyond the last volume
    UINT m_volumesRestored = 0;

    BOOL m_encode = FALSE;
    BOOL m_coderStarted = FALSE;
    BOOL m_allCoded = FALSE;
    BOOL m_endWritten = FALSE;
    BOOL m_streamComplete = FALSE;
    BOOL m_mediumFull = FALSE;
    BOOL m_failed = FALSE;
    BOOL m_statusShown = FALSE;
    BOOL m_removable = FALSE;
};
