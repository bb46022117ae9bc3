// The database file on disk: files that are not ours stay untouched, each
// kind of file that cannot be opened has its own error naming it, copies
// left by a killed compaction are removed, a change on the compacted copy
// replaces the file only when it is accepted, exports are the owner's only.
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoTextFile.h"
#include "platform/dao/DaoWorkspace.h"
#include "platform/os/TemporaryFile.h"
#include "tests/support/EngineReadOnly.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The Jet error and its description, or 0 when f throws nothing.
std::pair<long, std::string> JetError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const CDaoException& e) {
        return {e.GetJetError(), e.GetErrorInfo()->m_strDescription};
    }
    return {0, ""};
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class DaoFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_folder.File("r.zirbo");
        CDaoDatabase db;
        db.Create(m_path);
        db.Execute("CREATE TABLE Urlaub (UrlaubNr COUNTER, Grund TEXT(40))");
        db.Execute("INSERT INTO Urlaub (Grund) VALUES ('Sommer')");
    }

    CTempFolder m_folder;
    std::string m_path;
};

// An empty file, a letter and another program's engine file: the open is
// refused with "not a database" naming the file, in every mode, and the
// file keeps every byte; nothing is added beside it.
TEST_F(DaoFileTest, FilesThatAreNotOursAreRefusedAndLeftAsTheyWere)
{
    const std::string empty = m_folder.File("leer.zirbo");
    const std::string letter = m_folder.File("brief.zirbo");
    const std::string foreign = m_folder.File("fremd.db");
    std::ofstream(empty).close();
    std::ofstream(letter) << "Sehr geehrte Damen und Herren,";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(foreign.c_str(), &other), SQLITE_OK);
    sqlite3_exec(other, "CREATE TABLE Kunden (Name TEXT); INSERT INTO Kunden VALUES ('Huber')", nullptr, nullptr,
                 nullptr);
    sqlite3_close(other);
    const std::vector<std::string> entries = FolderEntries(m_folder.Path());

    for (const std::string& path : {empty, letter, foreign}) {
        const std::string before = ReadFile(path);
        for (const BOOL exclusive : {FALSE, TRUE}) {
            for (const BOOL readOnly : {FALSE, TRUE}) {
                CDaoDatabase db;
                const auto [error, text] = JetError([&] { db.Open(path, exclusive, readOnly); });
                EXPECT_EQ(error, 3343) << path;
                EXPECT_EQ(text, "Unrecognized database format '" + path + "'.");
                EXPECT_FALSE(db.IsOpen());
            }
        }
        EXPECT_EQ(JetError([&] { DaoCompactDatabase(path, ""); }).first, 3343);
        EXPECT_EQ(JetError([&] { CDaoDatabase().Create(path); }).first, 3204);
        EXPECT_EQ(ReadFile(path), before) << path;
    }
    // An export into another program's file is refused as well.
    CDaoDatabase db;
    db.Open(m_path);
    EXPECT_EQ(JetError([&] { db.CopyIntoFile(foreign, "Urlaub", "Urlaub"); }).first, 3343);
    db.Close();
    EXPECT_EQ(FolderEntries(m_folder.Path()), entries);
}

// Each reason names the file, never the statement that met it.
TEST_F(DaoFileTest, FileErrorsNameTheFile)
{
    std::filesystem::create_directory(m_folder.File("Ordner"));
    const struct {
        std::string path;
        bool create;
        long error;
        const char* start;
    } cases[] = {
        {m_folder.File("fehlt.zirbo"), false, 3024, "Could not find file '"},
        {m_folder.File("Ordner"), false, 3024, "Could not find file '"},
        {m_folder.File("fehlt/r.zirbo"), false, 3044, "'"},
        {m_folder.File("fehlt/r.zirbo"), true, 3044, "'"},
        {m_folder.File("r.zirbo/x.zirbo"), true, 3044, "'"},
    };
    for (const auto& c : cases) {
        CDaoDatabase db;
        const auto [error, text] = JetError([&] { c.create ? db.Create(c.path) : db.Open(c.path); });
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_EQ(text.rfind(c.start + c.path + "'", 0), 0u) << text;
    }

    // A damaged page of a table: the open works, the read that meets the
    // page fails with 3049 naming the file.
    {
        CDaoDatabase db;
        db.Open(m_path);
        for (int i = 0; i < 10; ++i)
            db.Execute("INSERT INTO Urlaub (Grund) SELECT Grund & ' und mehr Sommer' FROM Urlaub");
    }
    {
        std::fstream file(m_path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(-4096, std::ios::end);
        file << std::string(4096, '\x5a');
    }
    CDaoDatabase db;
    db.Open(m_path);
    const auto [error, text] = JetError([&] {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, "SELECT Grund FROM Urlaub");
    });
    EXPECT_EQ(error, 3049);
    EXPECT_EQ(text.rfind("Cannot open database '" + m_path + "'.", 0), 0u) << text;
}

// A file the engine can only read although its mode allows writing: its
// header marks it read-only (the same for every user, root included), or
// its folder takes no journal (tried as an ordinary user: when the tests run
// as root, a child process gives up root first). The open tells it, reading
// works, the first change is error 3027, and the file and its folder stay
// as they were. A file the engine can write says so, too.
TEST_F(DaoFileTest, AFileTheEngineCanOnlyReadIsOpenedReadOnly)
{
    {
        CDaoDatabase db;
        db.Open(m_path);
        EXPECT_FALSE(db.IsReadOnly());
    }
    const auto readAndRefuseAChange = [](CDaoDatabase& db) {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, "SELECT Grund FROM Urlaub");
        const bool read = !rs.IsEOF() && rs.GetFieldValue("Grund").AsText() == "Sommer";
        rs.Close();
        return read && JetError([&] { db.Execute("INSERT INTO Urlaub (Grund) VALUES ('Winter')"); }).first == 3027;
    };

    const std::string marked = m_folder.File("markiert.zirbo");
    std::filesystem::copy_file(m_path, marked);
    ASSERT_TRUE(MarkReadOnlyForTheEngine(marked));
    const std::string markedBefore = ReadFile(marked);
    {
        CDaoDatabase db;
        db.Open(marked);
        EXPECT_TRUE(db.IsReadOnly());
        EXPECT_TRUE(readAndRefuseAChange(db));
    }
    EXPECT_EQ(ReadFile(marked), markedBefore);

    const std::filesystem::path locked = m_folder.Path() / "nur-lesen";
    std::filesystem::create_directory(locked);
    const std::string inLocked = (locked / "r.zirbo").string();
    std::filesystem::copy_file(m_path, inLocked);
    const std::string lockedBefore = ReadFile(inLocked);
    std::filesystem::permissions(m_folder.Path(), std::filesystem::perms(0755));
    std::filesystem::permissions(inLocked, std::filesystem::perms(0666));
    std::filesystem::permissions(locked, std::filesystem::perms(0555));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(10);
        try {
            CDaoDatabase db;
            db.Open(inLocked);
            ::_exit(!db.IsReadOnly() ? 1 : readAndRefuseAChange(db) ? 0 : 2);
        } catch (...) {
            ::_exit(3);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::filesystem::permissions(locked, std::filesystem::perms(0755));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FolderEntries(locked), std::vector<std::string>{"r.zirbo"});
    EXPECT_EQ(ReadFile(inLocked), lockedBefore);
}

// The hidden copy a compaction writes is personal data: when the process
// dies during the compaction (kill -9), in the change on the copy with its
// journal beside it or right before the copy replaces the file, the next
// open or compaction removes both, while the copy of a compaction still
// running stays. Opening only for reading removes nothing.
TEST_F(DaoFileTest, CopiesOfAKilledCompactionAreRemoved)
{
    const std::function<void()> kills[] = {
        [&] {
            DaoCompactAndChange(m_path, "", [](const std::string& copy) {
                CDaoDatabase db;
                db.Open(copy, TRUE);
                db.m_pWorkspace->BeginTrans();
                db.Execute("UPDATE Urlaub SET Grund = 'Winter'");
                raise(SIGKILL);
                return true;
            });
        },
        [&] {
            DaoSetCompactBeforeReplace([] { raise(SIGKILL); });
            DaoCompactDatabase(m_path, "");
        },
    };
    // Each compaction removes what the one killed before it left.
    const std::size_t leftovers[] = {2, 1};  // copy and journal; copy
    for (std::size_t k = 0; k < 2; ++k) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            kills[k]();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const std::vector<std::string> entries = FolderEntries(m_folder.Path());
        ASSERT_EQ(entries.size(), leftovers[k] + 1);
        for (std::size_t i = 0; i < leftovers[k]; ++i) {
            EXPECT_EQ(entries[i].rfind(".r.zirbo.compact-", 0), 0u) << entries[i];
            struct stat st {};
            ASSERT_EQ(stat(m_folder.File(entries[i]).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u);
        }
        if (leftovers[k] == 2) {
            EXPECT_EQ(entries[0] + "-journal", entries[1]);
        }
    }

    // A running compaction's copy (this process's), and files that only look alike.
    const std::string running = std::filesystem::path(OsTemporaryName(m_path, "compact")).filename().string();
    std::ofstream(m_folder.File(running)) << "x";
    std::ofstream(m_folder.File(".r.zirbo.compact-zulang7")) << "x";
    std::ofstream(m_folder.File(".s.zirbo.compact-abcdef")) << "x";

    CDaoDatabase(nullptr).Open(m_path, FALSE, TRUE);  // reading only removes nothing
    EXPECT_EQ(FolderEntries(m_folder.Path()).size(), 5u);
    {
        CDaoDatabase db;
        db.Open(m_path);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, "Urlaub");
        EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Sommer");
    }
    std::vector<std::string> left = {running, ".r.zirbo.compact-zulang7", ".s.zirbo.compact-abcdef", "r.zirbo"};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(FolderEntries(m_folder.Path()), left);
}

// A writer killed in the middle of its transaction leaves the engine's
// journal: before any page reached the file (its header never synced) or
// after some did. The next open for writing, plain or exclusive, leaves no
// journal and the data as before the transaction; the journal of a writer
// still at work stays, and so does every journal while a file is opened
// only for reading (which is refused where pages must be rolled back).
TEST_F(DaoFileTest, TheJournalOfAKilledWriterIsGoneAfterTheNextOpen)
{
    auto raw = [&](const char* sql) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(m_path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    raw("CREATE TABLE Ballast (x TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO Ballast SELECT printf('%.500c', 'a') FROM n");
    const std::string journal = m_path + "-journal";
    auto changedRows = [&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM Ballast WHERE x LIKE '%b'", -1, &count, nullptr);
        const int changed = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        sqlite3_close(db);
        return changed;
    };
    struct Case {
        const char* name;
        const char* cache;  // the killed writer's page cache
        BOOL bExclusive;
    };
    const Case cases[] = {
        {"nothing in the file yet", "PRAGMA cache_size = 2000", FALSE},
        {"pages in the file", "PRAGMA cache_size = 10", FALSE},
        {"nothing in the file yet, exclusive open", "PRAGMA cache_size = 2000", TRUE},
        {"pages in the file, exclusive open", "PRAGMA cache_size = 10", TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            sqlite3* db = nullptr;
            sqlite3_open(m_path.c_str(), &db);
            sqlite3_exec(db, c.cache, nullptr, nullptr, nullptr);
            sqlite3_exec(db, "BEGIN; UPDATE Ballast SET x = substr(x, 2) || 'b'", nullptr, nullptr, nullptr);
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(std::filesystem::exists(journal));
        // Reading only cannot roll pages back: that open is refused.
        const long nReadOnly = JetError([&] { CDaoDatabase(nullptr).Open(m_path, FALSE, TRUE); }).first;
        EXPECT_EQ(nReadOnly, std::string(c.cache).ends_with("10") ? 3027 : 0);
        EXPECT_TRUE(std::filesystem::exists(journal)) << "reading only";
        CDaoDatabase db;
        db.Open(m_path, c.bExclusive);
        EXPECT_FALSE(std::filesystem::exists(journal));
        if (c.bExclusive) {
            EXPECT_EQ(JetError([&] { CDaoDatabase(nullptr).Open(m_path); }).first, 3045);
        }
        db.Close();
        EXPECT_EQ(changedRows(), 0);
    }

    // A writer at work whose pages are still in its cache: its journal looks
    // like the one of a writer killed at that point, and stays through the
    // open of another.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &writer), SQLITE_OK);
    sqlite3_exec(writer, "PRAGMA cache_size = 2000; BEGIN; UPDATE Ballast SET x = substr(x, 2) || 'b'", nullptr,
                 nullptr, nullptr);
    ASSERT_TRUE(std::filesystem::exists(journal));
    CDaoDatabase(nullptr).Open(m_path);
    EXPECT_TRUE(std::filesystem::exists(journal));
    EXPECT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    EXPECT_EQ(changedRows(), 2000);
}

// A file reached through a link is compacted where the link points: the
// link stays a link and leads to the compacted file.
TEST_F(DaoFileTest, ACompactionThroughALinkReplacesTheFileBehindIt)
{
    const std::string link = m_folder.File("Verweis.zirbo");
    std::filesystem::create_symlink(m_path, link);
    DaoCompactAndChange(link, "", [](const std::string& copy) {
        CDaoDatabase db;
        db.Open(copy, TRUE);
        db.Execute("UPDATE Urlaub SET Grund = 'Winter'");
        return true;
    });
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(FolderEntries(m_folder.Path()), (std::vector<std::string>{"Verweis.zirbo", "r.zirbo"}));
    CDaoDatabase db;
    db.Open(m_path);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, "Urlaub");
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Winter");
}

// A change made on the compacted copy: while it runs, the file stays held
// exclusively (no other workstation writes in between); a refused change
// leaves the file byte for byte as it was and no copy beside it, an accepted
// one replaces the file with the changed copy.
TEST_F(DaoFileTest, ACompactionWithAChangeReplacesTheFileOnlyWhenTheChangeAccepts)
{
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "refused");
        const std::string before = ReadFile(m_path);
        long heldOff = 0;
        const bool replaced = DaoCompactAndChange(m_path, "", [&](const std::string& copy) {
            heldOff = JetError([&] { CDaoDatabase(nullptr).Open(m_path); }).first;
            CDaoDatabase db;
            db.Open(copy, TRUE);
            db.Execute("UPDATE Urlaub SET Grund = 'Winter'");
            return accept;
        });
        EXPECT_EQ(replaced, accept);
        EXPECT_EQ(heldOff, 3045);  // file already in use
        EXPECT_EQ(FolderEntries(m_folder.Path()), std::vector<std::string>{"r.zirbo"});
        if (!accept) {
            EXPECT_EQ(ReadFile(m_path), before);
        }
        CDaoDatabase db;
        db.Open(m_path);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, "Urlaub");
        EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), accept ? "Winter" : "Sommer");
    }
}

TEST_F(DaoFileTest, FixedWidthExportsAreForTheirOwnerOnly)
{
    const mode_t saved = umask(0);
    CDaoDatabase db;
    db.Open(m_path);
    const std::string path = m_folder.File("export.txt");
    EXPECT_EQ(DaoExportFixedWidth(db, path, "Urlaub", {{"Grund", 10}}), 1);
    umask(saved);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(path), "Sommer    \r\n");
    EXPECT_EQ(JetError([&] {
                  DaoExportFixedWidth(db, m_folder.File("fehlt/x.txt"), "Urlaub", {{"Grund", 10}});
              }).first,
              3044);
}

}  // namespace
