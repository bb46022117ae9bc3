// Backup archives: round trips through volumes, the checks of the reader and
// their messages, and a restore that never harms the existing target.
#include "document/BackupArchive.h"
#include "document/BackupHeader.h"
#include "util/AppLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;

// 16.01.2026 08:30:00 UTC: the archive keeps whole seconds.
constexpr time_t kFileTime = 1768552200;

namespace {

// A file that is missing or cannot be opened reads as an empty vector, just like an empty file. A
// test that expects no bytes must therefore check separately that the file exists.
Bytes ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole content, so a shorter text leaves no tail of the old one. The stream closes
// on return, and the next reader sees all the bytes.
void WriteAll(const fs::path& path, const Bytes& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// Damages one byte in place. XOR with a value other than zero always changes the byte, for example
// 0x00 becomes 0x5A. The ASSERT leaves only this helper, not the calling test.
void FlipByte(const fs::path& path, std::size_t offset)
{
    Bytes data = ReadAll(path);
    ASSERT_LT(offset, data.size()) << path;
    data[offset] ^= 0x5A;
    WriteAll(path, data);
}

// Adds the bytes from `from` to the end, modulo 2^32 as DWORD arithmetic wraps. `from` must not
// lie past the end; with 1056 it sums an archive without its volume header.
DWORD ByteSum(const Bytes& data, std::size_t from = 0)
{
    return std::accumulate(data.begin() + static_cast<std::ptrdiff_t>(from), data.end(), DWORD{0},
                           [](DWORD sum, BYTE b) { return sum + b; });
}

// A xorshift generator: the same seed gives the same bytes in every run, and a shorter result is
// the beginning of a longer one. The seed must not be 0, because the shifts and XORs would then
// yield zeros for ever. Such data hardly compress, which lets the tests foresee the number of
// volumes.
Bytes RandomBytes(std::size_t size, std::uint32_t seed)
{
    Bytes data(size);
    std::uint32_t x = seed;
    for (BYTE& b : data) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<BYTE>(x >> 24);
    }
    return data;
}

// Records what the engine shows and answers its questions by script.
class TestHost : public CBackupArchiveHost {
public:
    std::vector<std::string> errors;
    std::vector<std::string> questions;
    // Taken from the front, one for each question; once the list is empty every further question
    // is answered with OK.
    std::deque<BOOL> answers;  // OK unless told otherwise
    std::function<void(const std::string&)> onQuestion;
    // Each pump lowers a positive count, and at 0 the host reports a cancel from then on. A host
    // whose count is used up would cancel the next run too, so a test takes a new one.
    int pumpsBeforeCancel = -1;  // -1: never cancel
    int killAtStep = -1;         // the process kills itself at this step
    std::vector<std::string> statusCaptions;
    DWORD range = 0;
    int steps = 0;
    int statusEnded = 0;

    void ShowError(const std::string& text) override { errors.push_back(text); }
    BOOL AskOkCancel(const std::string& text) override
    {
        questions.push_back(text);
        // Called before the answer is given, while the engine waits, so a test can look at the
        // files on disk in the middle of an operation.
        if (onQuestion)
            onQuestion(text);
        if (answers.empty())
            return TRUE;
        BOOL answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowStatus(const std::string& caption, const std::string&, const std::string&) override
    {
        statusCaptions.push_back(caption);
    }
    void EndStatus() override { ++statusEnded; }
    void SetProgressRange(DWORD r) override { range = r; }
    BOOL StepProgress() override
    {
        // Steps count from 1, so -1 never matches. SIGKILL cannot be caught: no destructor runs
        // and no buffer is flushed, as with a real kill -9. A test sets killAtStep only in a
        // forked child, since it would end the test program itself.
        if (++steps == killAtStep)
            ::raise(SIGKILL);
        return TRUE;
    }
    void PumpWaitingMessages() override
    {
        if (pumpsBeforeCancel > 0)
            --pumpsBeforeCancel;
    }
    BOOL IsCancelled() override { return pumpsBeforeCancel == 0; }
};

class BackupArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "zirbo-archive-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so `pattern` holds the path of the
        // new folder afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Path(const std::string& name) const { return m_dir / name; }

    CBackupHeader MakeHeader(const fs::path& database) const
    {
        CBackupHeader header;
        header.Clear();
        header.SetSignature();
        header.SetBackupTime(CDateTime(2026, 12, 14, 13, 45, 7, 250));
        header.SetDatabasePath(database.string());
        header.SetCompanyName("Musterfirma Gesellschaft m.b.H.");
        header.SetPayrollMonth(CDateTime(2026, 12, 1));
        return header;
    }

    // One whole backup: opens the source, writes the volumes and closes. A limit of 0 means no
    // limit. With `removable` the engine asks for a medium before each volume; without it, a
    // backup that needs a second volume fails.
    BOOL Backup(TestHost& host, const fs::path& source, const fs::path& archive, ULONGLONG limit = 0,
                BOOL removable = FALSE)
    {
        CBackupHeader header = MakeHeader(source);
        CBackupArchive engine(host);
        engine.SetVolumeLimit(limit);
        if (!engine.OpenSource(source.string(), header.GetData(), CBackupHeader::kSize))
            return FALSE;
        BOOL written = engine.WriteVolumes(archive.string(), removable);
        // Close comes first in the condition because && would skip it after a failed write; a
        // backup counts only when both succeeded.
        return engine.Close() && written;
    }

    // OpenArchive fills the caller's header from the first volume, and the restore goes on only if
    // that header is valid. As in Backup, Close runs whether or not the volumes could be restored.
    BOOL Restore(TestHost& host, const fs::path& archive, const fs::path& target, BOOL removable = FALSE,
                 CBackupHeader* headerOut = nullptr)
    {
        CBackupHeader header;
        CBackupArchive engine(host);
        if (!engine.OpenArchive(archive.string(), header.GetData(), CBackupHeader::kSize))
            return FALSE;
        if (headerOut)
            *headerOut = header;
        BOOL restored = header.IsValid() && engine.RestoreVolumes(archive.string(), target.string(), removable);
        return engine.Close() && restored;
    }

    // Temporary files a backup or restore may have left beside its files.
    std::vector<std::string> Leftovers() const
    {
        // Takes names that begin with a dot, as the engine's temporary files do. Only the test
        // folder itself is listed, not its subfolders, and sample.sqlite or the archives do not
        // count.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            if (entry.path().filename().string().rfind(".", 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    }

    // Backs up `data` split into volumes of `limit` bytes (removable media).
    std::vector<fs::path> SplitArchive(const Bytes& data, ULONGLONG limit)
    {
        WriteAll(Path("db.zirbo"), data);
        // Both times, access and modification, are set to a whole second, so that the round trip
        // can compare the restored file's time exactly.
        struct timespec times[2] = {{kFileTime, 0}, {kFileTime, 0}};
        ::utimensat(AT_FDCWD, Path("db.zirbo").c_str(), times, 0);
        TestHost host;
        EXPECT_TRUE(Backup(host, Path("db.zirbo"), Path("Sicherung.zirbobackup"), limit, TRUE));
        std::vector<fs::path> volumes;
        // Counts up until the first name that does not exist. Volumes of an earlier, larger set in
        // the folder would be counted as well, so a caller that splits repeatedly has to remove
        // them in between.
        for (UINT k = 1; fs::exists(CBackupArchive::GetVolumeName(Path("Sicherung.zirbobackup").string(), k)); ++k)
            volumes.emplace_back(CBackupArchive::GetVolumeName(Path("Sicherung.zirbobackup").string(), k));
        return volumes;
    }

    fs::path m_dir;
};

// A real database with 6000 rows and an index, as a sample of data that compress well. The
// statements go through the sqlite3 command-line tool.
Bytes SqliteDatabase(const fs::path& folder)
{
    fs::path file = folder / "sample.sqlite";
    std::string command =
        "sqlite3 '" + file.string() +
        "' \"CREATE TABLE Dienstnehmer(Nr INTEGER PRIMARY KEY, Name TEXT, Gehalt INTEGER, Eintritt TEXT);"
        " WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 6000)"
        " INSERT INTO Dienstnehmer SELECT x, printf('Mitarbeiter %05d Musterstraße %d', x, x % 97),"
        " x * 1337 % 500000, printf('20%02d-%02d-01', x % 26, x % 12 + 1) FROM c;"
        " CREATE INDEX IDX_Name ON Dienstnehmer(Name);\" >/dev/null 2>&1";
    // Without the tool, the running test program serves as the data. The tests compare bytes only
    // and never open the sample as a database.
    if (std::system(command.c_str()) == 0 && fs::exists(file))
        return ReadAll(file);
    return ReadAll("/proc/self/exe");  // any sizeable binary will do
}

TEST_F(BackupArchiveTest, RoundTripsGiveIdenticalBytesInOneOrManyVolumes)
{
    // Volume limits: none, barely larger than the header, a block and a half.
    const ULONGLONG none = 0, tiny = CArchiveVolumeHeader::kSize + 97, blocks = CArchiveVolumeHeader::kSize + 6000;
    struct Case {
        const char* name;
        Bytes data;
        std::vector<ULONGLONG> limits;
    };
    // The tiny limit leaves 97 stream bytes a volume. 64 kB of random data would need more than
    // 600 volumes at that limit, past the two digits of a volume name, so it goes only with data
    // that are very small or compress very well.
    std::vector<Case> cases = {
        {"empty", {}, {none, tiny}},
        {"one byte", {0xA7}, {none, tiny}},
        {"100 kB of one value", Bytes(100000, 0x41), {none, tiny, blocks}},
        {"random", RandomBytes(64 * 1024, 20261214), {none, blocks}},
        {"database", SqliteDatabase(m_dir), {none, blocks}},
    };
    for (const Case& c : cases) {
        for (ULONGLONG limit : c.limits) {
            SCOPED_TRACE(std::string(c.name) + ", limit " + std::to_string(limit));
            std::vector<fs::path> volumes = SplitArchive(c.data, limit);
            ASSERT_FALSE(volumes.empty());
            if (limit == 0) {
                EXPECT_EQ(volumes.size(), 1u);
            }
            for (const fs::path& v : volumes) {
                // Without a limit this compares 0 with 0 and passes; with one, the whole file
                // including its header must keep within it.
                EXPECT_LE(limit == 0 ? 0 : fs::file_size(v), limit);
            }

            TestHost host;
            fs::path target = Path("restored.zirbo");
            // The restore starts from the first volume alone and finds the others by their names.
            // The message guards against an empty error list, since errors[0] would not exist
            // then.
            ASSERT_TRUE(Restore(host, volumes.front(), target, TRUE)) << (host.errors.empty() ? "" : host.errors[0]);
            EXPECT_TRUE(host.errors.empty());
            EXPECT_EQ(ReadAll(target), c.data);
            struct stat st {};
            ASSERT_EQ(::stat(target.c_str(), &st), 0);
            // The time travels in the volume header: the restored file bears the time SplitArchive
            // gave the source, not the time of the restore.
            EXPECT_EQ(st.st_mtim.tv_sec, kFileTime);
            EXPECT_TRUE(Leftovers().empty());
            // The next case writes to the same names, and SplitArchive would count volumes that
            // this one left.
            for (const fs::path& v : volumes)
                fs::remove(v);
            fs::remove(target);
        }
    }
}

TEST_F(BackupArchiveTest, VolumeHeaderCarriesSizesSumsTimeAndChecksum)
{
    Bytes data = RandomBytes(10000, 7);
    // Half random bytes, half spaces: 20,000 bytes in which the sum over the original and the sum
    // over the compressed stream are taken from different data.
    data.resize(20000, 0x20);
    WriteAll(Path("db.zirbo"), data);
    struct stat st {};
    ASSERT_EQ(::stat(Path("db.zirbo").c_str(), &st), 0);
    TestHost host;
    ASSERT_TRUE(Backup(host, Path("db.zirbo"), Path("a.zirbobackup")));

    Bytes archive = ReadAll(Path("a.zirbobackup"));
    ASSERT_GT(archive.size(), 1056u);
    // Reads four bytes as a little-endian number, whatever the machine's own order. Each byte is
    // widened to DWORD before the shift, because a shift of a promoted int by 24 could run into
    // its sign bit.
    auto dword = [&](std::size_t at) {
        return DWORD{archive[at]} | DWORD{archive[at + 1]} << 8 | DWORD{archive[at + 2]} << 16 |
               DWORD{archive[at + 3]} << 24;
    };
    // The signature is 15 letters and 0x1A, hence the length of 16, followed by a zero byte: 17
    // bytes in all.
    EXPECT_EQ(std::string(archive.begin(), archive.begin() + 17), std::string("zirbo Sicherung\x1A", 16) + '\0');
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&archive[64])), "zirbo");
    // The caller's header takes 420 bytes of the 1024 at the front; the last check of this test
    // wants the rest, 420 to 1023, filled with zeros.
    EXPECT_EQ(dword(1024), 420u);
    EXPECT_EQ(dword(1028), data.size());
    EXPECT_EQ(dword(1032), 1u);
    EXPECT_EQ(dword(1036), 1u);
    EXPECT_EQ(static_cast<LONG>(dword(1040)), st.st_mtime);
    // Two sums with different reach: the one at 1044 covers the compressed stream behind the
    // header, the one at 1048 the original bytes.
    EXPECT_EQ(dword(1044), ByteSum(archive, 1056));
    EXPECT_EQ(dword(1048), ByteSum(data));
    // The header checksum covers bytes 0 to 1047. It takes in the stream sum at 1044 but not the
    // original sum at 1048, so damage to the latter shows only when the decoded bytes are added
    // up.
    EXPECT_EQ(dword(1052), ByteSum(Bytes(archive.begin(), archive.begin() + 1048)));
    EXPECT_TRUE(std::all_of(archive.begin() + 420, archive.begin() + 1024, [](BYTE b) { return b == 0; }));
}

TEST_F(BackupArchiveTest, EmptyFileIsAHeaderOnlyLastVolume)
{
    WriteAll(Path("db.zirbo"), {});
    TestHost host;
    ASSERT_TRUE(Backup(host, Path("db.zirbo"), Path("a.zirbobackup")));
    Bytes archive = ReadAll(Path("a.zirbobackup"));
    ASSERT_EQ(archive.size(), 1056u);
    // The four bytes of the original size joined by OR give 0 only if each of them is 0.
    EXPECT_EQ(archive[1028] | archive[1029] | archive[1030] | archive[1031], 0);
    EXPECT_EQ(archive[1036], 1);
}

TEST_F(BackupArchiveTest, RepeatedBytesCodeAsLongMatches)
{
    // The engine should code this as 100,000 / 60, or about 1667 matches; at ten bits each they
    // make some 2084 bytes, so the bound of 2500 leaves about 400 to spare.
    WriteAll(Path("db.zirbo"), Bytes(100000, 0x00));
    TestHost host;
    ASSERT_TRUE(Backup(host, Path("db.zirbo"), Path("a.zirbobackup")));
    // 1667 matches of 60 bytes at about ten bits each.
    EXPECT_LT(fs::file_size(Path("a.zirbobackup")) - 1056, 2500u);
}

TEST_F(BackupArchiveTest, SplitArchiveAsksForEveryVolumeInTurn)
{
    WriteAll(Path("db.zirbo"), RandomBytes(5000, 3));
    TestHost backupHost;
    // 2000 stream bytes fit into a volume, and 5000 random bytes hardly shrink, so the set has
    // three volumes: two full ones and a rest.
    ASSERT_TRUE(Backup(backupHost, Path("db.zirbo"), Path("Sicherung.zirbobackup"), 1056 + 2000, TRUE));
    EXPECT_EQ(backupHost.questions,
              (std::vector<std::string>{"Bitte Diskette 1 einlegen ...", "Bitte Diskette 2 einlegen ...",
                                        "Bitte Diskette 3 einlegen ..."}));
    EXPECT_TRUE(fs::exists(Path("Sicherung.z01")));
    EXPECT_TRUE(fs::exists(Path("Sicherung.z02")));
    EXPECT_FALSE(fs::exists(Path("Sicherung.z03")));

    TestHost restoreHost;
    ASSERT_TRUE(Restore(restoreHost, Path("Sicherung.zirbobackup"), Path("r.zirbo"), TRUE));
    // The first volume is not asked for, because OpenArchive already has it open; the backup, by
    // contrast, asks for all three.
    EXPECT_EQ(restoreHost.questions,
              (std::vector<std::string>{"Bitte Diskette 2 einlegen ...", "Bitte Diskette 3 einlegen ..."}));
    EXPECT_EQ(ReadAll(Path("r.zirbo")), ReadAll(Path("db.zirbo")));
    // The status is shown anew for each volume, so three volumes give the caption three times.
    EXPECT_EQ(restoreHost.statusCaptions, (std::vector<std::string>(3, "Rücksicherung")));
}

// A backup that does not fit on a fixed drive cannot go on on another
// medium: it says so and leaves the previous archive of that name as it was,
// without a part of the new one.
TEST_F(BackupArchiveTest, FullFixedDriveKeepsThePreviousArchiveAndSaysSo)
{
    WriteAll(Path("db.zirbo"), RandomBytes(500, 4));
    TestHost first;
    ASSERT_TRUE(Backup(first, Path("db.zirbo"), Path("a.zirbobackup")));
    const Bytes previous = ReadAll(Path("a.zirbobackup"));

    // Ten times the data against room for 2000 stream bytes: the backup would need a second
    // volume, which a fixed drive does not offer.
    WriteAll(Path("db.zirbo"), RandomBytes(5000, 4));
    TestHost host;
    EXPECT_FALSE(Backup(host, Path("db.zirbo"), Path("a.zirbobackup"), 1056 + 2000, FALSE));
    EXPECT_EQ(host.errors, (std::vector<std::string>{"Zuwenig Platz, um Datenbank zu sichern!"}));
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(ReadAll(Path("a.zirbobackup")), previous);
    EXPECT_TRUE(Leftovers().empty());
}

// A backup killed at any moment (kill -9) leaves the previous archive of its
// name restorable byte for byte, as one volume and as a set of volumes on
// one medium. Half of the kills come at a random step of the writing, the
// others at a random moment up to a little after the writing would end, so
// that they also meet the volumes taking their names: each time the archive
// restores the old file, or the new one where the kill came after the new
// set had taken its name. The next backup removes what the killed ones left
// beside the archive.
TEST_F(BackupArchiveTest, AKilledBackupLeavesThePreviousArchiveRestorable)
{
    const Bytes before = SqliteDatabase(m_dir);
    // The reversed bytes have the same size and the same byte sum as the old file but another
    // content, so a restore shows by its bytes which of the two the archive holds.
    Bytes after = before;
    std::reverse(after.begin(), after.end());
    const fs::path source = Path("db.zirbo");
    struct Set {
        fs::path archive;
        ULONGLONG limit;  // 0: one volume
        int steps;        // progress steps of a whole backup
    };
    Set sets[] = {{Path("Einzeln.zirbobackup"), 0, 0}, {Path("Satz.zirbobackup"), 0, 0}};
    // Writes every volume of the set on one fixed medium.
    auto write = [&](Set& set, int killAtStep) {
        // Calls WriteVolume for each volume instead of WriteVolumes, which gives up on a fixed
        // drive after the first full volume. The new names are taken once the last volume is
        // complete, so the set changes as a whole.
        TestHost host;
        host.killAtStep = killAtStep;
        CBackupHeader header = MakeHeader(source);
        CBackupArchive engine(host);
        engine.SetVolumeLimit(set.limit);
        BOOL last = FALSE;
        BOOL ok = engine.OpenSource(source.string(), header.GetData(), CBackupHeader::kSize);
        for (UINT number = 1; ok && !last; ++number)
            ok = engine.WriteVolume(CBackupArchive::GetVolumeName(set.archive.string(), number), last);
        // Needed from the complete backups as the upper end for the random step. In a forked child
        // the assignment changes only the child's copy.
        set.steps = host.steps;
        return engine.Close() && ok;
    };
    // The old result is removed first, so a failed restore cannot pass off an earlier file as its
    // own. Failure gives empty bytes, which equal neither the old nor the new content.
    auto restored = [&](const fs::path& archive) {
        TestHost host;
        fs::remove(Path("r.zirbo"));
        return Restore(host, archive, Path("r.zirbo")) ? ReadAll(Path("r.zirbo")) : Bytes{};
    };
    WriteAll(source, before);
    std::chrono::steady_clock::duration slowest{};
    for (Set& set : sets) {
        // The first set must be written before this, as its size sets the limit of the second.
        // With an archive of 30,000 bytes a volume takes 10,100 stream bytes, and the 28,944 bytes
        // behind the header split into 10,100, 10,100 and 8,744.
        if (&set != &sets[0])  // three volumes
            set.limit = CArchiveVolumeHeader::kSize + fs::file_size(sets[0].archive) / 3 + 100;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(write(set, -1));
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
        ASSERT_GT(set.steps, 1);
        ASSERT_EQ(restored(set.archive), before);
    }
    // Proves that the second set has a third volume; file_size throws if the file does not exist.
    ASSERT_GT(fs::file_size(CBackupArchive::GetVolumeName(sets[1].archive.string(), 3)), 0u);
    WriteAll(source, after);

    // A new seed for each run, shown with any failure. It repeats the drawn steps and waits,
    // though the moment a timed kill meets still depends on the machine.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(slowest).count();
    // Reaches a fifth past the slowest whole backup: if that took 50,000 microseconds, the waits
    // lie between 0 and 60,000, and some kills come after the volumes have their names.
    std::uniform_int_distribution<long> moment(0, window + window / 5);
    int killedBefore = 0;
    for (int kill = 0; kill < 50; ++kill) {
        // The set alternates with every kill and the kind of kill with every second one: 0 and 1
        // come at a step, 2 and 3 at a moment. So both sets meet both kinds.
        Set& set = sets[kill % 2];
        const bool atStep = kill % 4 < 2;
        const int step = std::uniform_int_distribution<int>(1, set.steps)(random);
        const long wait = moment(random);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, so it runs neither the rest of the test nor TearDown,
        // which would delete the folder the parent still works in.
        if (child == 0)
            ::_exit(write(set, atStep ? step : -1) ? 0 : 1);
        // The child may have finished before the signal comes. Its process number stays taken
        // until waitpid has collected it, so the kill cannot hit another process.
        if (!atStep) {
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Only a kill at a step must show as a signal. After a random wait the child may have
        // ended by itself, and both outcomes are allowed.
        if (atStep) {
            ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill << " at step " << step;
        }
        const Bytes got = restored(set.archive);
        ASSERT_TRUE(got == before || got == after) << "kill " << kill << " left nothing restorable";
        if (got == before) {
            ++killedBefore;
        } else {
            // The new archive is complete: the next kill must again leave it.
            ASSERT_FALSE(atStep) << "kill " << kill << " at step " << step << " while writing";
            // Puts the old content back into the archive and then the new content into the source,
            // so that the next round again starts with an old archive and a changed file.
            WriteAll(source, before);
            ASSERT_TRUE(write(set, -1));
            WriteAll(source, after);
        }
    }
    // Of the 50 kills, 26 come at a step (12 full groups of four with two each, and kills 48 and
    // 49), and each of those must leave the old file. The bound therefore holds even if every
    // timed kill came too late.
    EXPECT_GE(killedBefore, 25);
    // Kill 49 struck the other set at a step, so this backup of the first set must also clear away
    // what was left under the other archive's name. The message is evaluated only on failure, when
    // front() has an element.
    ASSERT_TRUE(write(sets[0], -1));
    EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
}

// A backup killed while it wrote into another folder leaves its partial
// volume there; the next backup into that folder removes it and the
// program log names it.
TEST_F(BackupArchiveTest, TheNextBackupIntoAFolderRemovesAKilledOnesRestAndLogsIt)
{
    const fs::path source = Path("db.zirbo");
    WriteAll(source, RandomBytes(200000, 7));
    fs::create_directory(Path("anders"));
    const fs::path archive = Path("anders/Sicherung.zirbobackup");
    auto write = [&](int killAtStep) {
        // The same lambda serves the child, with a step to die at, and the later complete backup
        // with -1. `last` must be set as well: the one volume has to hold everything.
        TestHost host;
        host.killAtStep = killAtStep;
        CBackupHeader header = MakeHeader(source);
        CBackupArchive engine(host);
        BOOL last = FALSE;
        const BOOL ok = engine.OpenSource(source.string(), header.GetData(), CBackupHeader::kSize) &&
                        engine.WriteVolume(archive.string(), last);
        return engine.Close() && ok && last;
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // 200,000 bytes make 48 progress steps, so a kill at the second leaves a volume that has
    // barely begun.
    if (child == 0)
        ::_exit(write(2) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(Path("anders")))
        left.push_back(entry.path().filename().string());
    // Nothing but the partial volume may be there. Leftovers() does not look into subfolders, so
    // this test lists the folder itself.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind(".Sicherung.zirbobackup.backup-", 0), 0u) << left[0];

    const std::string log = Path("zirbo.log").string();
    // The log is opened only after the kill, so the entry looked for comes from the backup that
    // follows, and it is closed before it is read so that every line is in the file.
    ASSERT_TRUE(GetAppLog().OpenFile(log, FALSE));
    ASSERT_TRUE(write(-1));
    GetAppLog().CloseFile();
    std::vector<std::string> after;
    for (const auto& entry : fs::directory_iterator(Path("anders")))
        after.push_back(entry.path().filename().string());
    EXPECT_EQ(after, std::vector<std::string>{"Sicherung.zirbobackup"});
    std::ifstream in(log);
    // The extra parentheses around the first iterator keep the line from being read as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Info: Sicherung: Rest eines abgebrochenen Vorgangs entfernt: '" + Path("anders").string() +
                        "/" + left[0] + "'"),
              std::string::npos)
        << text;
}

TEST_F(BackupArchiveTest, MediumThatCannotTakeTheHeader)
{
    WriteAll(Path("db.zirbo"), Bytes(10, 1));
    const std::string volume = Path("a.zirbobackup").string();
    CBackupHeader header = MakeHeader(Path("db.zirbo"));

    TestHost tooSmall;
    CBackupArchive refused(tooSmall);
    // 1000 bytes are fewer than the 1056 of a volume header, so not even an empty volume would
    // fit.
    refused.SetVolumeLimit(1000);
    ASSERT_TRUE(refused.OpenSource(Path("db.zirbo").string(), header.GetData(), CBackupHeader::kSize));
    BOOL last = TRUE;
    EXPECT_FALSE(refused.WriteVolume(volume, last));
    EXPECT_EQ(tooSmall.errors,
              std::vector<std::string>{"Fehler beim Schreiben der Datei '" + volume + "'! (Datenträger ist voll)"});
    EXPECT_FALSE(fs::exists(volume));

    // Exactly one header: each volume still takes one stream byte. The
    // volumes take their names together, once the last one is complete.
    TestHost oneByte;
    CBackupArchive engine(oneByte);
    engine.SetVolumeLimit(CArchiveVolumeHeader::kSize);
    ASSERT_TRUE(engine.OpenSource(Path("db.zirbo").string(), header.GetData(), CBackupHeader::kSize));
    UINT number = 1;
    // The bound of 100 ends the loop if no volume ever reports itself as the last. Until then the
    // first volume's name must not exist, although its data have been written.
    for (last = FALSE; !last && number < 100; ++number) {
        ASSERT_TRUE(engine.WriteVolume(CBackupArchive::GetVolumeName(volume, number), last));
        EXPECT_EQ(fs::exists(volume), last);
    }
    ASSERT_TRUE(engine.Close());
    // The counter is raised once more after the last volume, so more than 3 means at least three
    // volumes.
    EXPECT_GT(number, 3u);
    // The header's 1056 bytes and one stream byte: a volume goes one byte over this limit, because
    // otherwise no volume would take any data and the backup would never end.
    EXPECT_EQ(fs::file_size(volume), 1057u);
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(BackupArchiveTest, DamagedVolumesAreRefusedWithTheirMessage)
{
    std::vector<fs::path> volumes = SplitArchive(RandomBytes(6000, 5), 1056 + 2500);
    ASSERT_EQ(volumes.size(), 3u);
    const std::string first = volumes[0].string();
    const std::string second = volumes[1].string();
    const std::string noArchive1 = "Die Datei '" + first + "' ist keine Sicherungsdatei oder ist beschädigt!";
    const std::string noArchive2 = "Die Datei '" + second + "' ist keine Sicherungsdatei oder ist beschädigt!";
    // `volume` is an index from 0 into the list, while the engine and the trace count from 1.
    // `offset` counts from the start of the file, so 1056 is the first stream byte.
    struct Case {
        std::size_t volume;
        std::size_t offset;
        std::string message;
    };
    const std::vector<Case> cases = {
        {0, 0, noArchive1},     // signature
        {0, 300, noArchive1},   // company name
        {0, 1023, noArchive1},  // end of the caller area
        {0, 1028, noArchive1},  // size
        {0, 1032, noArchive1},  // volume number
        {0, 1047, noArchive1},  // stream sum
        {0, 1053, noArchive1},  // the checksum itself
        {0, 1056, "Daten fehlerhaft!"},
        {0, 2000, "Daten fehlerhaft!"},
        {1, 92, noArchive2},  // caller area differs from volume 1
        {1, 1044, noArchive2},
        {1, 1056, "Daten fehlerhaft!"},
        {1, 3000, "Daten fehlerhaft!"},
        {2, 1040, "Die Datei '" + volumes[2].string() + "' ist keine Sicherungsdatei oder ist beschädigt!"},
        {2, 1049, "Daten fehlerhaft!"},  // original sum, checked against the decoded bytes
        {2, 1056, "Daten fehlerhaft!"},
    };
    Bytes old = {'a', 'l', 't'};
    for (const Case& c : cases) {
        SCOPED_TRACE("volume " + std::to_string(c.volume + 1) + " offset " + std::to_string(c.offset));
        // The size of the last volume depends on how the random data compress; an offset past a
        // volume's end is left out, as FlipByte could not change it.
        if (c.offset >= fs::file_size(volumes[c.volume]))
            continue;
        Bytes original = ReadAll(volumes[c.volume]);
        // One changed byte always moves a byte sum, here by 90 at most, so a sum that covers the
        // byte cannot come out right by chance.
        FlipByte(volumes[c.volume], c.offset);
        WriteAll(Path("target.zirbo"), old);
        TestHost host;
        EXPECT_FALSE(Restore(host, volumes[0], Path("target.zirbo"), TRUE));
        // Exactly one message: the first check that fails ends the restore, and nothing further is
        // reported.
        EXPECT_EQ(host.errors, std::vector<std::string>{c.message});
        EXPECT_EQ(ReadAll(Path("target.zirbo")), old);
        EXPECT_TRUE(Leftovers().empty());
        // Repairs the volume, so that the next case meets only its own damage.
        WriteAll(volumes[c.volume], original);
    }
}

// Swapping two header bytes keeps the byte-sum checksum. These swaps also
// keep the last-volume flag set and the data sum right, but change the
// recorded size: the stream must still end exactly where its last symbol does.
TEST_F(BackupArchiveTest, SwappedHeaderBytesThatKeepEverySumAreRefused)
{
    // 106,496 is 0x1A000, stored as 00 A0 01 00 from 1028. Swapping the A0 at 1029 with the zero
    // at 1037 leaves 00 00 01 00, or 65,536, exactly the random part, and the flag at 1036 becomes
    // 0xA001, which is still not zero.
    Bytes truncatable = RandomBytes(65536, 21);
    truncatable.resize(106496, 0);  // the cut-off part adds nothing to the data sum
    struct Case {
        const char* name;
        Bytes data;
        std::size_t a, b;    // header bytes swapped
        DWORD recordedSize;  // what the damaged header says
    };
    // In the empty file's header the caller size 420 is stored as A4 01, so the 01 at 1025 changes
    // places with the zero at 1028 and the size reads 1. The data sum of 0 would suit a single
    // zero byte.
    const std::vector<Case> cases = {
        {"size lowered into the zeros at the end", truncatable, 1029, 1037, 65536},
        {"empty file grown to one byte", {}, 1025, 1028, 1},
    };
    const Bytes old = {'a', 'l', 't'};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(Path("db.zirbo"), c.data);
        TestHost backup;
        ASSERT_TRUE(Backup(backup, Path("db.zirbo"), Path("a.zirbobackup")));
        Bytes archive = ReadAll(Path("a.zirbobackup"));
        std::swap(archive[c.a], archive[c.b]);
        WriteAll(Path("a.zirbobackup"), archive);
        CArchiveVolumeHeader header;
        std::copy_n(archive.begin(), CArchiveVolumeHeader::kSize, header.GetData());
        // Shows that the damage really passes the header checks; otherwise the restore could be
        // refused for another reason and the test would prove nothing about the stream.
        ASSERT_TRUE(header.IsChecksumValid());
        ASSERT_TRUE(header.IsLastVolume());
        ASSERT_EQ(header.GetOriginalSize(), c.recordedSize);

        WriteAll(Path("target.zirbo"), old);
        TestHost host;
        EXPECT_FALSE(Restore(host, Path("a.zirbobackup"), Path("target.zirbo")));
        EXPECT_EQ(host.errors, std::vector<std::string>{"Daten fehlerhaft!"});
        EXPECT_EQ(ReadAll(Path("target.zirbo")), old);
        EXPECT_TRUE(Leftovers().empty());
    }
}

TEST_F(BackupArchiveTest, VolumesOutOfOrderAreRefused)
{
    std::vector<fs::path> volumes = SplitArchive(RandomBytes(6000, 6), 1056 + 2500);
    ASSERT_EQ(volumes.size(), 3u);

    TestHost notFirst;
    // The second volume is intact in itself; it is refused because its header does not carry the
    // number 1.
    EXPECT_FALSE(Restore(notFirst, volumes[1], Path("t.zirbo")));
    EXPECT_EQ(notFirst.errors, std::vector<std::string>{"Diskette ist nicht die Erste des Sicherungssatzes!"});

    // The third diskette where the second is asked for.
    fs::rename(volumes[1], Path("keep"));
    // The file now has the name of volume 2 and the content of volume 3. The number in the header
    // decides, not the name.
    fs::rename(volumes[2], volumes[1]);
    TestHost swapped;
    EXPECT_FALSE(Restore(swapped, volumes[0], Path("t.zirbo"), TRUE));
    EXPECT_EQ(swapped.errors, std::vector<std::string>{"Falsche Diskette des Sicherungssatzes!"});
    EXPECT_FALSE(fs::exists(Path("t.zirbo")));
    EXPECT_TRUE(Leftovers().empty());

    // A missing volume.
    fs::remove(volumes[1]);
    TestHost missing;
    EXPECT_FALSE(Restore(missing, volumes[0], Path("t.zirbo")));
    EXPECT_EQ(missing.errors, std::vector<std::string>{"Fehler beim Öffnen der Datei '" + volumes[1].string() + "'!"});
}

TEST_F(BackupArchiveTest, FailedRestoreLeavesTheTargetUntouched)
{
    std::vector<fs::path> volumes = SplitArchive(RandomBytes(6000, 8), 1056 + 2500);
    ASSERT_EQ(volumes.size(), 3u);
    const fs::path target = Path("Firma.zirbo");
    const Bytes old = RandomBytes(3000, 99);
    WriteAll(target, old);
    ::chmod(target.c_str(), 0640);

    // Bad checksum in the last volume: the old file stays, byte for byte.
    Bytes lastVolume = ReadAll(volumes[2]);
    // The last byte of the last volume: all the data before it have been decoded by the time the
    // error shows, so this is the latest point at which the stream can turn out bad.
    FlipByte(volumes[2], fs::file_size(volumes[2]) - 1);
    TestHost damaged;
    // While the last volume is asked for, the restored data wait beside the target.
    damaged.onQuestion = [&](const std::string&) {
        // Runs at both questions, for volumes 2 and 3. Each time the target is still the old file
        // and one temporary file holds what has been restored.
        EXPECT_EQ(ReadAll(target), old);
        EXPECT_EQ(Leftovers().size(), 1u);
    };
    EXPECT_FALSE(Restore(damaged, volumes[0], target, TRUE));
    EXPECT_EQ(damaged.errors, std::vector<std::string>{"Daten fehlerhaft!"});
    EXPECT_EQ(ReadAll(target), old);
    EXPECT_TRUE(Leftovers().empty());
    WriteAll(volumes[2], lastVolume);

    // Cancel when the next diskette is asked for.
    TestHost refused;
    // The first question, for volume 2, is answered with Cancel. That is the user's own wish, so
    // no error is shown.
    refused.answers = {FALSE};
    EXPECT_FALSE(Restore(refused, volumes[0], target, TRUE));
    EXPECT_TRUE(refused.errors.empty());
    EXPECT_EQ(ReadAll(target), old);
    EXPECT_TRUE(Leftovers().empty());

    // A successful restore replaces the file; the restored payroll data are
    // their owner's only, whatever the old file allowed.
    TestHost good;
    ASSERT_TRUE(Restore(good, volumes[0], target, TRUE));
    EXPECT_EQ(ReadAll(target), ReadAll(Path("db.zirbo")));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(BackupArchiveTest, CancelStopsBothDirectionsWithoutMessage)
{
    Bytes data = RandomBytes(200000, 11);
    WriteAll(Path("db.zirbo"), data);

    TestHost backup;
    // One pump for every 512 bytes: 100 of them make the 51,200, about a quarter of the file.
    backup.pumpsBeforeCancel = 100;  // after 51,200 bytes
    EXPECT_FALSE(Backup(backup, Path("db.zirbo"), Path("a.zirbobackup")));
    EXPECT_TRUE(backup.errors.empty());
    EXPECT_FALSE(fs::exists(Path("a.zirbobackup")));

    TestHost full;
    ASSERT_TRUE(Backup(full, Path("db.zirbo"), Path("a.zirbobackup")));
    // One step for each full 4096 bytes: 200,000 / 4096 gives 48, and the remaining 3392 bytes
    // bring no step. Range and steps must agree, or the bar would not end at its full length.
    EXPECT_EQ(full.range, 200000u / 4096);
    EXPECT_EQ(full.steps, 200000 / 4096);
    EXPECT_EQ(full.statusCaptions, std::vector<std::string>{"Sicherung"});
    EXPECT_EQ(full.statusEnded, 1);

    const Bytes old = {1, 2, 3};
    WriteAll(Path("t.zirbo"), old);
    TestHost restore;
    restore.pumpsBeforeCancel = 200;
    EXPECT_FALSE(Restore(restore, Path("a.zirbobackup"), Path("t.zirbo")));
    EXPECT_TRUE(restore.errors.empty());
    EXPECT_EQ(ReadAll(Path("t.zirbo")), old);
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(BackupArchiveTest, TargetThatCannotBeReplacedStaysAndTheTemporaryFileGoes)
{
    WriteAll(Path("db.zirbo"), Bytes(5000, 9));
    TestHost backup;
    ASSERT_TRUE(Backup(backup, Path("db.zirbo"), Path("a.zirbobackup")));
    // A file cannot be renamed onto a folder, so the restore succeeds up to its very last step and
    // fails there. The file inside shows that the folder is not emptied to make room.
    fs::create_directory(Path("target.zirbo"));
    WriteAll(Path("target.zirbo") / "inside", {42});

    TestHost host;
    EXPECT_FALSE(Restore(host, Path("a.zirbobackup"), Path("target.zirbo")));
    ASSERT_EQ(host.errors.size(), 1u);
    // The temporary name ends in a part that the test cannot foresee, so the message is checked in
    // two pieces, one before and one after it.
    EXPECT_EQ(host.errors[0].rfind("Datei '" + m_dir.string() + "/.target.zirbo.restore-", 0), 0u) << host.errors[0];
    EXPECT_NE(host.errors[0].find("' konnte nicht in '" + Path("target.zirbo").string() + "' umbenannt werden!"),
              std::string::npos);
    EXPECT_EQ(ReadAll(Path("target.zirbo") / "inside"), Bytes{42});
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(BackupArchiveTest, FilesThatAreNoArchivesOrCannotBeOpened)
{
    // One byte short of a volume header, so reading already fails; the 3000 random bytes below are
    // long enough and fail at the header's checks instead.
    WriteAll(Path("short.zirbobackup"), Bytes(1055, 0));
    WriteAll(Path("junk.zirbobackup"), RandomBytes(3000, 12));
    struct Case {
        fs::path archive;
        std::string message;
    };
    const std::vector<Case> cases = {
        {Path("none.zirbobackup"), "Fehler beim Öffnen der Datei '" + Path("none.zirbobackup").string() + "'!"},
        {Path("short.zirbobackup"), "Fehler beim Lesen der Datei '" + Path("short.zirbobackup").string() + "'!"},
        {Path("junk.zirbobackup"),
         "Die Datei '" + Path("junk.zirbobackup").string() + "' ist keine Sicherungsdatei oder ist beschädigt!"},
    };
    for (const Case& c : cases) {
        TestHost host;
        EXPECT_FALSE(Restore(host, c.archive, Path("t.zirbo")));
        EXPECT_EQ(host.errors, std::vector<std::string>{c.message});
    }
    TestHost host;
    CBackupHeader header;
    CBackupArchive engine(host);
    // The backup side reports a missing source in the same words as the restore side reports a
    // missing archive.
    EXPECT_FALSE(engine.OpenSource(Path("none.zirbo").string(), header.GetData(), CBackupHeader::kSize));
    EXPECT_EQ(host.errors,
              std::vector<std::string>{"Fehler beim Öffnen der Datei '" + Path("none.zirbo").string() + "'!"});
}

// The first volume keeps its name; volume n gets the first letter of the extension and n - 1 in
// two digits, so 11 gives z10. A dot in a folder's name starts no extension: without one, only the
// digits follow.
TEST(BackupArchiveVolumeName, FirstLetterOfTheExtensionAndTwoDigits)
{
    struct Case {
        const char* first;
        UINT number;
        const char* expected;
    };
    const Case cases[] = {
        {"/daten/Sicherung.zirbobackup", 1, "/daten/Sicherung.zirbobackup"},
        {"/daten/Sicherung.zirbobackup", 2, "/daten/Sicherung.z01"},
        {"/daten/Sicherung.zirbobackup", 11, "/daten/Sicherung.z10"},
        {"Firma.qdb", 3, "Firma.q02"},
        {"/daten/v1.0/Sicherung", 2, "/daten/v1.0/Sicherung.01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBackupArchive::GetVolumeName(c.first, c.number), c.expected) << c.first << " " << c.number;
}

}  // namespace
