#include "document/BackupArchive.h"

#include "platform/os/FileSystem.h"
#include "platform/os/TemporaryFile.h"
#include "util/AppLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

constexpr std::size_t kBufferSize = 4096;
// Bytes the encoder may still add to the output buffer before it is flushed.
constexpr std::size_t kFlushAbove = 4079;
// Bytes a refused flush offers the medium again in one piece.
constexpr std::size_t kRetryPiece = 512;
// One decoding step (a match length and a position) reads fewer bytes than
// this, so a volume that is not the last stops decoding while this many
// stream bytes are left and hands them on to the next volume.
constexpr std::size_t kStepReserve = 16;
// The decoder holds 17 bits more than it has used, and a complete stream
// carries two end bits and up to seven bits of padding after its last symbol:
// decoding to the end reads one or two bytes beyond the stream, never more.
// A third means the recorded size asks for more than the stream holds.
constexpr UINT kMaxReadPastEnd = 2;

std::string OpenError(const std::string& path)
{
    return "Fehler beim Öffnen der Datei '" + path + "'!";
}
std::string ReadError(const std::string& path)
{
    return "Fehler beim Lesen der Datei '" + path + "'!";
}
std::string CloseError(const std::string& path)
{
    return "Fehler beim Schließen der Datei '" + path + "'!";
}
std::string NoArchiveError(const std::string& path)
{
    return "Die Datei '" + path + "' ist keine Sicherungsdatei oder ist beschädigt!";
}
std::string WriteError(const std::string& path, BOOL full)
{
    return "Fehler beim Schreiben der Datei '" + path + "'!" + (full ? " (Datenträger ist voll)" : "");
}
const char kDataError[] = "Daten fehlerhaft!";
const char kWrongVolume[] = "Falsche Diskette des Sicherungssatzes!";
const char kNotFirstVolume[] = "Diskette ist nicht die Erste des Sicherungssatzes!";

std::string InsertVolumeText(UINT number)
{
    return "Bitte Diskette " + std::to_string(number) + " einlegen ...";
}

BOOL IsMediumFull(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Reads up to `length` bytes, retrying interrupted and short reads.
std::size_t ReadFully(int fd, BYTE* data, std::size_t length)
{
    std::size_t done = 0;
    while (done < length) {
        std::int64_t n = OsRead(fd, data + done, length - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::string FolderOf(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

}  // namespace

CBackupArchive::CBackupArchive(CBackupArchiveHost& host) : m_host(host)
{
    m_inBuffer.reserve(2 * kBufferSize);
    m_outBuffer.reserve(2 * kBufferSize);
}

CBackupArchive::~CBackupArchive()
{
    if (m_statusShown)
        m_host.EndStatus();
    if (m_inFd >= 0)
        OsClose(m_inFd);
    DeleteOutput();
    DiscardVolumes();
}

void CBackupArchive::SetVolumeLimit(ULONGLONG bytes)
{
    m_volumeLimit = bytes == CArchiveVolumeHeader::kSize ? bytes + 1 : bytes;
}

std::string CBackupArchive::GetVolumeName(const std::string& firstVolume, UINT number)
{
    if (number <= 1)
        return firstVolume;
    std::filesystem::path path(firstVolume);
    std::string extension = path.extension().string();
    // The first character of the extension, a whole UTF-8 sequence.
    std::string letter;
    if (extension.size() > 1) {
        std::size_t end = 2;
        while (end < extension.size() && (static_cast<unsigned char>(extension[end]) & 0xC0) == 0x80)
            ++end;
        letter = extension.substr(1, end - 1);
    }
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02u", number - 1);
    path.replace_extension("." + letter + digits);
    return path.string();
}

void CBackupArchive::Reset(BOOL encode)
{
    m_coder.reset();
    m_inBuffer.clear();
    m_inPos = 0;
    m_inFileLoaded = 0;
    m_inTotal = 0;
    m_inputExhausted = FALSE;
    m_outBuffer.clear();
    m_outTotal = 0;
    m_volumeBytes = 0;
    m_inSum = 0;
    m_outSum = 0;
    m_uncompressed = 0;
    m_pastEnd = 0;
    m_volumesRestored = 0;
    m_encode = encode;
    m_coderStarted = FALSE;
    m_allCoded = FALSE;
    m_endWritten = FALSE;
    m_streamComplete = FALSE;
    m_mediumFull = FALSE;
    m_failed = FALSE;
}

BOOL CBackupArchive::Fail(const std::string& text)
{
    if (!text.empty())
        m_host.ShowError(text);
    m_failed = TRUE;
    return FALSE;
}

void CBackupArchive::ShowStatus(const char* caption, const std::string& from, const std::string& to)
{
    if (!m_statusShown) {
        m_statusShown = TRUE;
        m_host.ShowStatus(caption, from, to);
        m_host.SetProgressRange(m_originalSize / kBufferSize);
    } else {
        m_host.ShowStatus(caption, from, to);
    }
}

// --- backup -------------------------------------------------------------------

BOOL CBackupArchive::OpenSource(const std::string& path, const void* data, std::size_t length)
{
    m_sourcePath = path;
    m_inputPath = path;
    m_header.Clear();
    m_header.SetCallerArea(data, length);
    Reset(TRUE);

    m_inFd = OsOpen(path, OS_OPEN_READ);
    OsFileStatus st;
    if (m_inFd < 0 || !OsStatus(m_inFd, st) || !st.bRegular) {
        if (m_inFd >= 0)
            OsClose(m_inFd);
        m_inFd = -1;
        m_host.ShowError(OpenError(path));
        return FALSE;
    }
    // The archive records the size in 32 bits; a larger file could be written
    // but never restored, so it is refused here.
    if (static_cast<ULONGLONG>(st.nSize) > 0xFFFFFFFFull) {
        OsClose(m_inFd);
        m_inFd = -1;
        m_host.ShowError("Die Datei '" + path + "' ist zu groß für eine Sicherung!");
        return FALSE;
    }
    m_inFileSize = static_cast<ULONGLONG>(st.nSize);
    m_inputExhausted = m_inFileSize == 0;
    m_originalSize = static_cast<DWORD>(m_inFileSize);
    m_header.SetOriginalSize(m_originalSize);
    m_header.SetFileTime(static_cast<LONG>(std::clamp<long long>(st.modified.tv_sec, INT32_MIN, INT32_MAX)));
    return TRUE;
}

BOOL CBackupArchive::WriteVolume(const std::string& volume, BOOL& last)
{
    last = FALSE;
    // After a failure inside a volume the stream cannot go on.
    if (m_inFd < 0 || !m_encode || m_streamComplete || m_failed)
        return FALSE;
    ShowStatus("Sicherung", m_sourcePath, volume);

    // The volume is written under a name of its own beside the old one,
    // which it replaces only with its set (CommitVolumes). What killed
    // backups (or other killed work) left in the folder goes first, and the
    // log names it.
    m_output = std::make_unique<COsAtomicWriter>();
    const BOOL bCreated = m_output->Create(volume, "backup");
    for (const std::string& name : m_output->GetRemovedLeftovers())
        GetAppLog().Info("Sicherung: Rest eines abgebrochenen Vorgangs entfernt: '%s'",
                         (FolderOf(volume) + "/" + name).c_str());
    if (!bCreated) {
        m_output.reset();
        m_host.ShowError(OpenError(volume));
        return FALSE;
    }
    m_volumePath = volume;
    m_volumeBytes = 0;
    m_mediumFull = FALSE;

    m_header.SetVolumeNumber(m_header.GetVolumeNumber() + 1);
    m_header.UpdateChecksum();
    BOOL full = FALSE;
    if (WriteOut(m_header.GetData(), CArchiveVolumeHeader::kSize, full) != CArchiveVolumeHeader::kSize) {
        m_host.ShowError(WriteError(volume, full));
        DeleteOutput();
        m_header.SetVolumeNumber(m_header.GetVolumeNumber() - 1);  // the volume may be tried again
        return FALSE;
    }

    // Bytes the previous volume could not take come first.
    FlushOutput();
    if (!m_coderStarted && !m_failed) {
        m_coderStarted = TRUE;
        m_coder = std::make_unique<CLzariCoder>(static_cast<CLzariCoder::CByteStream&>(*this));
        if (!m_coder->StartEncode())
            m_allCoded = m_endWritten = TRUE;  // an empty file is coded as nothing
    }
    while (!m_failed && !m_mediumFull && !m_allCoded)
        if (!m_coder->EncodeStep())
            m_allCoded = TRUE;
    if (!m_failed && !m_mediumFull && m_allCoded && !m_endWritten) {
        m_coder->EncodeEnd();
        m_endWritten = TRUE;
    }
    if (!m_failed && !m_mediumFull && m_endWritten && FlushOutput() && !m_mediumFull)
        m_streamComplete = TRUE;

    if (m_failed) {
        DeleteOutput();
        return FALSE;
    }
    m_header.SetStreamSum(m_outSum);
    m_header.SetOriginalSum(m_inSum);
    m_header.SetLastVolume(m_streamComplete);
    m_header.UpdateChecksum();
    if (OsWriteAt(OutputFd(), m_header.GetData(), CArchiveVolumeHeader::kSize, 0) !=
        static_cast<std::int64_t>(CArchiveVolumeHeader::kSize)) {
        m_host.ShowError(WriteError(volume, FALSE));
        DeleteOutput();
        return FALSE;
    }
    if (!m_output->Finish()) {
        m_host.ShowError(CloseError(volume));
        DeleteOutput();
        return FALSE;
    }
    m_pendingVolumes.push_back(std::move(m_output));
    // A removable medium leaves the drive before the next volume is written.
    if ((m_streamComplete || m_removable) && !CommitVolumes())
        return Fail("");
    last = m_streamComplete;
    return TRUE;
}

BOOL CBackupArchive::CommitVolumes()
{
    // The volumes of a set take their names together (one folder on a fixed
    // medium), so that a kill leaves either the old set or the new one.
    std::vector<COsAtomicWriter*> files;
    for (const std::unique_ptr<COsAtomicWriter>& volume : m_pendingVolumes)
        files.push_back(volume.get());
    const std::size_t done = OsCommitTogether(files);
    if (done < files.size()) {
        m_host.ShowError("Datei '" + files[done]->GetTemporaryPath() + "' konnte nicht in '" +
                         files[done]->GetTargetPath() + "' umbenannt werden!");
        DiscardVolumes();
        return FALSE;
    }
    m_pendingVolumes.clear();
    return TRUE;
}

void CBackupArchive::DiscardVolumes()
{
    // A volume not committed is removed with its writer.
    m_pendingVolumes.clear();
}

BOOL CBackupArchive::WriteVolumes(const std::string& firstVolume, BOOL removable)
{
    m_removable = removable;
    for (UINT number = 1;; ++number) {
        if (removable && !m_host.AskOkCancel(InsertVolumeText(number)))
            return FALSE;
        BOOL last = FALSE;
        if (!WriteVolume(GetVolumeName(firstVolume, number), last))
            return FALSE;
        if (last)
            return TRUE;
        if (!removable) {
            m_host.ShowError("Zuwenig Platz, um Datenbank zu sichern!");
            return FALSE;
        }
    }
}

// --- restore ------------------------------------------------------------------

BOOL CBackupArchive::OpenArchive(const std::string& path, void* data, std::size_t length)
{
    m_sourcePath = path;
    m_inputPath = path;
    m_header.Clear();
    Reset(FALSE);
    // A backup killed while its volumes took their names is finished first.
    OsRemoveStaleTemporaries(FolderOf(path));

    m_inFd = OsOpen(path, OS_OPEN_READ);
    OsFileStatus st;
    if (m_inFd < 0 || !OsStatus(m_inFd, st)) {
        if (m_inFd >= 0)
            OsClose(m_inFd);
        m_inFd = -1;
        m_host.ShowError(OpenError(path));
        return FALSE;
    }
    std::string error;
    if (ReadFully(m_inFd, m_header.GetData(), CArchiveVolumeHeader::kSize) != CArchiveVolumeHeader::kSize)
        error = ReadError(path);
    else if (!m_header.IsChecksumValid())
        error = NoArchiveError(path);
    else if (m_header.GetVolumeNumber() != 1)
        error = kNotFirstVolume;
    if (!error.empty()) {
        OsClose(m_inFd);
        m_inFd = -1;
        m_header.Clear();
        m_host.ShowError(error);
        return FALSE;
    }
    std::memcpy(data, m_header.GetData(), std::min(length, CArchiveVolumeHeader::kCallerAreaSize));
    m_inFileSize = static_cast<ULONGLONG>(st.nSize);
    m_inFileLoaded = CArchiveVolumeHeader::kSize;
    m_inputExhausted = m_inFileLoaded >= m_inFileSize;
    m_originalSize = m_header.GetOriginalSize();
    return TRUE;
}

BOOL CBackupArchive::OpenNextVolume(const std::string& volume)
{
    m_inputPath = volume;
    m_inFd = OsOpen(volume, OS_OPEN_READ);
    OsFileStatus st;
    if (m_inFd < 0 || !OsStatus(m_inFd, st))
        return Fail(OpenError(volume));
    CArchiveVolumeHeader next;
    if (ReadFully(m_inFd, next.GetData(), CArchiveVolumeHeader::kSize) != CArchiveVolumeHeader::kSize)
        return Fail(ReadError(volume));
    // The volume's own caller-area length says how much of its header must
    // repeat the previous one.
    std::size_t same = std::min<std::size_t>(next.GetCallerAreaLength(), CArchiveVolumeHeader::kSize);
    if (std::memcmp(next.GetData(), m_header.GetData(), same) != 0 || !next.IsChecksumValid())
        return Fail(NoArchiveError(volume));
    if (next.GetVolumeNumber() != m_header.GetVolumeNumber() + 1)
        return Fail(kWrongVolume);
    m_header = next;
    m_inFileSize = static_cast<ULONGLONG>(st.nSize);
    m_inFileLoaded = CArchiveVolumeHeader::kSize;
    m_inputExhausted = m_inFileLoaded >= m_inFileSize;
    return TRUE;
}

BOOL CBackupArchive::CreateTemporary(const std::string& target)
{
    // Beside the target, so that the final rename replaces it in one step;
    // readable by its owner only, whatever the mode of the file it replaces.
    m_output = std::make_unique<COsAtomicWriter>();
    if (m_output->Create(target, "restore"))
        return TRUE;
    m_output.reset();
    return Fail(OpenError(target));
}

BOOL CBackupArchive::DecodeVolume()
{
    const BOOL lastVolume = m_header.IsLastVolume();
    while (!m_failed && m_uncompressed < m_originalSize) {
        if (!lastVolume && Available() <= kStepReserve)
            break;
        if (!m_coderStarted) {
            m_coderStarted = TRUE;
            m_coder = std::make_unique<CLzariCoder>(static_cast<CLzariCoder::CByteStream&>(*this));
            m_coder->StartDecode();
            continue;
        }
        int produced = m_coder->DecodeStep(static_cast<DWORD>(m_originalSize - m_uncompressed));
        if (produced < 0 || m_pastEnd > kMaxReadPastEnd)
            return Fail(kDataError);
    }
    if (m_failed || !FlushOutput())
        return FALSE;
    // Decoding the recorded size uses up the whole stream; bytes left over
    // mean the size is wrong, however the sums agree.
    if (lastVolume && Available() > 0)
        return Fail(kDataError);
    // Every byte of the volume counts in its running sum, also those the
    // decoder leaves to the next volume or never needs.
    while (!m_inputExhausted && LoadInput()) {
    }
    if (m_failed)
        return FALSE;
    if (m_inSum != m_header.GetStreamSum())
        return Fail(kDataError);
    if (lastVolume && (m_uncompressed != m_originalSize || m_header.GetOriginalSize() != m_originalSize ||
                       m_outSum != m_header.GetOriginalSum()))
        return Fail(kDataError);
    return TRUE;
}

BOOL CBackupArchive::ReplaceTarget(const std::string& target)
{
    std::timespec fileTime{};
    fileTime.tv_sec = m_header.GetFileTime();
    OsSetTimes(OutputFd(), &fileTime, &fileTime);
    const std::string temporary = OutputPath();
    if (!m_output->Finish())
        return Fail(CloseError(temporary));
    if (!m_output->Commit())
        return Fail("Datei '" + temporary + "' konnte nicht in '" + target + "' umbenannt werden!");
    m_output.reset();
    return TRUE;
}

BOOL CBackupArchive::RestoreVolume(const std::string& volume, const std::string& target, BOOL& last)
{
    last = FALSE;
    if (m_encode || (m_volumesRestored == 0 && m_inFd < 0) || m_failed || m_streamComplete)
        return FALSE;
    ShowStatus("Rücksicherung", volume, target);

    BOOL ok = TRUE;
    if (m_volumesRestored > 0)
        ok = OpenNextVolume(volume);
    ++m_volumesRestored;
    // A target reached through a link is replaced where the link points
    // (the writer's rule): the link stays, and the file behind it gets the
    // restored database.
    if (ok && !IsWriting())
        ok = CreateTemporary(target);
    ok = ok && DecodeVolume();
    if (ok && !CloseInput())
        ok = Fail(CloseError(volume));
    if (ok && m_header.IsLastVolume())
        ok = ReplaceTarget(target);
    if (!ok) {
        if (m_inFd >= 0)
            OsClose(m_inFd);
        m_inFd = -1;
        DeleteOutput();
        return FALSE;
    }
    last = m_streamComplete = m_header.IsLastVolume();
    return TRUE;
}

BOOL CBackupArchive::RestoreVolumes(const std::string& firstVolume, const std::string& target, BOOL removable)
{
    for (UINT number = 1;; ++number) {
        if (number >= 2 && removable && !m_host.AskOkCancel(InsertVolumeText(number))) {
            DeleteOutput();
            return FALSE;
        }
        BOOL last = FALSE;
        if (!RestoreVolume(GetVolumeName(firstVolume, number), target, last))
            return FALSE;
        if (last)
            return TRUE;
    }
}

BOOL CBackupArchive::Close()
{
    BOOL ok = TRUE;
    if (m_statusShown) {
        m_statusShown = FALSE;
        m_host.EndStatus();
    }
    if (m_inFd >= 0 && !CloseInput()) {
        m_host.ShowError(CloseError(m_sourcePath));
        ok = FALSE;
    }
    // A restore that did not reach its last volume leaves nothing behind; a
    // backup whose stream did not complete leaves the earlier set as it was.
    DeleteOutput();
    DiscardVolumes();
    m_coder.reset();
    m_header.Clear();
    return ok;
}

// --- buffers ------------------------------------------------------------------

std::size_t CBackupArchive::Available() const
{
    return (m_inBuffer.size() - m_inPos) + static_cast<std::size_t>(m_inFileSize - m_inFileLoaded);
}

BOOL CBackupArchive::LoadInput()
{
    if (m_inFd < 0 || m_inFileLoaded >= m_inFileSize) {
        m_inputExhausted = TRUE;
        return FALSE;
    }
    m_inBuffer.erase(m_inBuffer.begin(), m_inBuffer.begin() + static_cast<std::ptrdiff_t>(m_inPos));
    m_inPos = 0;
    std::size_t want = static_cast<std::size_t>(std::min<ULONGLONG>(kBufferSize, m_inFileSize - m_inFileLoaded));
    std::size_t start = m_inBuffer.size();
    m_inBuffer.resize(start + want);
    std::size_t got = ReadFully(m_inFd, m_inBuffer.data() + start, want);
    m_inBuffer.resize(start + got);
    if (got == 0)
        return Fail(ReadError(m_inputPath));
    for (std::size_t i = start; i < m_inBuffer.size(); ++i)
        m_inSum += m_inBuffer[i];
    m_inFileLoaded += got;
    m_inTotal += got;
    if (m_inFileLoaded >= m_inFileSize)
        m_inputExhausted = TRUE;
    return TRUE;
}

int CBackupArchive::ReadByte()
{
    if (m_failed)
        return -1;
    if (m_inPos == m_inBuffer.size() && !LoadInput()) {
        if (!m_encode)
            ++m_pastEnd;
        return -1;
    }
    BYTE b = m_inBuffer[m_inPos++];
    if (m_encode && !CountUncompressed())
        return -1;
    return b;
}

void CBackupArchive::WriteByte(BYTE b)
{
    if (m_failed)
        return;
    if (!m_encode && !CountUncompressed())
        return;
    if (!m_mediumFull && m_outBuffer.size() > kFlushAbove)
        FlushOutput();
    m_outBuffer.push_back(b);
}

// Progress and cancel follow the uncompressed side: every 512th byte lets the
// window messages through and looks at the cancel button, every 4096th moves
// the progress bar, whose Escape key cancels too.
BOOL CBackupArchive::CountUncompressed()
{
    ++m_uncompressed;
    if (m_uncompressed % 512 == 0) {
        m_host.PumpWaitingMessages();
        if (m_host.IsCancelled())
            return Fail("");
    }
    if (m_uncompressed % kBufferSize == 0 && !m_host.StepProgress())
        return Fail("");
    return TRUE;
}

std::size_t CBackupArchive::WriteOut(const BYTE* data, std::size_t length, BOOL& full)
{
    full = FALSE;
    std::size_t allowed = length;
    if (m_encode && m_volumeLimit > 0) {
        ULONGLONG room = m_volumeLimit > m_volumeBytes ? m_volumeLimit - m_volumeBytes : 0;
        if (room < length) {
            allowed = static_cast<std::size_t>(room);
            full = TRUE;
        }
    }
    std::size_t done = 0;
    while (done < allowed) {
        std::int64_t n = OsWrite(OutputFd(), data + done, allowed - done);
        if (n <= 0) {
            full = n < 0 && IsMediumFull(errno);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    m_volumeBytes += done;
    return done;
}

// Writes the pending bytes. On a backup volume a medium that takes only part
// of them is full: the rest waits for the next volume. Any other refusal, and
// every refusal on the restored file, fails the operation.
BOOL CBackupArchive::FlushOutput()
{
    std::size_t offered = m_outBuffer.size();
    if (offered == 0 || m_failed)
        return !m_failed;
    BOOL full = FALSE;
    std::size_t written = WriteOut(m_outBuffer.data(), offered, full);
    auto account = [this](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i)
            m_outSum += m_outBuffer[i];
        m_outTotal += count;
    };
    account(0, written);
    if (written == offered) {
        m_outBuffer.clear();
        return TRUE;
    }
    if (!m_encode)
        return Fail(WriteError(OutputPath(), full));
    if (written == 0 && !full) {
        m_host.ShowError("Fehler beim Schreiben auf Datei '" + m_volumePath + "'!");
        DeleteOutput();
        m_failed = TRUE;
        return FALSE;
    }
    m_mediumFull = TRUE;
    m_outBuffer.erase(m_outBuffer.begin(), m_outBuffer.begin() + static_cast<std::ptrdiff_t>(written));
    // A medium that refused a large block may still take smaller pieces.
    if (m_outBuffer.size() >= kRetryPiece) {
        while (!m_outBuffer.empty()) {
            std::size_t piece = std::min(kRetryPiece, m_outBuffer.size());
            std::size_t n = WriteOut(m_outBuffer.data(), piece, full);
            account(0, n);
            m_outBuffer.erase(m_outBuffer.begin(), m_outBuffer.begin() + static_cast<std::ptrdiff_t>(n));
            if (n == 0 && !full) {
                m_host.ShowError("Fehler beim Schreiben auf Datei '" + m_volumePath + "'!");
                DeleteOutput();
                m_failed = TRUE;
                return FALSE;
            }
            if (n < piece)
                break;
        }
    }
    return TRUE;
}

BOOL CBackupArchive::CloseInput()
{
    int fd = m_inFd;
    m_inFd = -1;
    return OsClose(fd) == 0;
}

void CBackupArchive::DeleteOutput()
{
    m_output.reset();
}
