/*
 * Checks the file helpers by their results: path functions on plain strings, then existence,
 * moves, copies, folder trees, searches and file handles on real files, and last the helpers that
 * show messages or dialogs. Tests on the fixture work in a temporary folder of their own, so the
 * steps inside one test build on each other and their order matters, while the tests stay
 * independent. The dialog tests create a headless driver before calling a helper, script an answer
 * where they want something other than the default, and then read back what was recorded.
 */
#include "util/FileHandle.h"
#include "util/Files.h"
#include "util/FindFileHandle.h"
#include "util/MessageBox.h"

#include "tests/support/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture object for each test, so files left by one test can't change the
// result of another.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal. The result points into that array and is copied into dir before
        // the array goes away.
        char tmpl[] = "/tmp/zirbo-files-XXXXXX";
        dir = ::mkdtemp(tmpl);
    }
    // Runs after a failed ASSERT too. The removal is recursive, so tests may leave files and
    // subfolders behind.
    void TearDown() override { fs::remove_all(dir); }

    // The name may contain subfolders, which are created first. An existing file is truncated. The
    // temporary stream is destroyed at the end of its statement, which flushes and closes it, so
    // sizes are right as soon as the path is returned.
    std::string Make(const std::string& name, const std::string& content = "x")
    {
        std::string path = dir + "/" + name;
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << content;
        return path;
    }

    std::string dir;
};

TEST(PathTextTest, JoiningAndSplitting)
{
    // One separator ends up between the parts, whichever side brings it along.
    EXPECT_EQ("/data/x.txt", CombinePath("/data", "/x.txt"));
    EXPECT_EQ("/data/x.txt", CombinePath("/data/", "x.txt"));
    // An empty folder still gets its separator, which turns a relative name into a path at the
    // root.
    EXPECT_EQ("/x.txt", CombinePath("", "x.txt"));
    EXPECT_EQ("\"/a b\"", QuotePath("/a b"));
    // The two functions differ on empty text: this one yields the root, while
    // EnsureTrailingBackslash leaves it empty.
    EXPECT_EQ("/", AddTrailingBackslash(""));
    EXPECT_EQ("/a/", AddTrailingBackslash("/a/"));
    EXPECT_EQ("", EnsureTrailingBackslash(""));
    EXPECT_EQ("/a/", EnsureTrailingBackslash("/a"));
    EXPECT_EQ("/a", RemoveTrailingBackslashes("/a///"));

    // The trailing separator is not taken for an empty last part: the parent of "/data/sub/" is
    // "/data", not "/data/sub".
    EXPECT_EQ("/data", GetParentFolder("/data/sub/"));
    EXPECT_EQ("/", GetParentFolder("/data"));
    // The root is its own parent and a bare name comes back unchanged, so a loop that climbs
    // upwards must stop when the result equals its input.
    EXPECT_EQ("/", GetParentFolder("/"));
    EXPECT_EQ("name", GetParentFolder("name"));
    EXPECT_EQ("sub", GetLastPathPart("/data/sub/"));
    EXPECT_EQ("name", GetLastPathPart("name"));

    std::string part;
    // The return value is what remains, and the part split off goes to the out parameter. A bare
    // name is all part and leaves nothing.
    EXPECT_EQ("/data", SplitLastPathPart("/data/sub/", part));
    EXPECT_EQ("sub", part);
    EXPECT_EQ("", SplitLastPathPart("name", part));
    EXPECT_EQ("name", part);
    // Here the remainder loses its leading separator, so it can be fed in again to walk down a
    // path one part at a time.
    EXPECT_EQ("sub/file", SplitFirstPathPart("/data/sub/file", part));
    EXPECT_EQ("data", part);
    EXPECT_EQ("", SplitFirstPathPart("name", part));
    EXPECT_EQ("name", part);

    EXPECT_EQ("/", GetPathFolder("/x.txt"));  // the root keeps its separator
    EXPECT_EQ("", GetPathFolder("x.txt"));
    EXPECT_EQ("/a/b", GetPathFolder("/a/b/c.d"));
    EXPECT_EQ("c.d", GetPathFileName("/a/b/c.d"));
    // The dot in the folder name is ignored and just the last extension goes, so "archiv.tar.gz"
    // keeps ".tar".
    EXPECT_EQ("archiv.tar", GetPathTitle("/a.b/archiv.tar.gz"));
    // The space stays a space and is not percent-encoded.
    EXPECT_EQ("file:///home/lohn/zirbo Handbuch.zip", PathToFileUrl("/home/lohn/zirbo Handbuch.zip"));
}

TEST(PathTextTest, ExtensionComesFromTheFileNameOnly)
{
    // Each row holds one path and what the extension functions make of it. A dot in a folder name
    // must not count: "/a.b/file" has no extension. "datei." has an empty one, yet its dot is
    // enough to keep SetDefaultExtension from adding "txt".
    struct Case {
        const char* path;
        const char* extension;
        const char* withoutExtension;
        const char* replaced;     // extension "zirbo"
        const char* withDefault;  // default extension "txt"
    } cases[] = {
        {"/a.b/file", "", "/a.b/file", "/a.b/file.zirbo", "/a.b/file.txt"},
        {"/home/lohn/.local/share/zirbo/daten", "", "/home/lohn/.local/share/zirbo/daten",
         "/home/lohn/.local/share/zirbo/daten.zirbo", "/home/lohn/.local/share/zirbo/daten.txt"},
        {"/a.b/daten.qdl", "qdl", "/a.b/daten", "/a.b/daten.zirbo", "/a.b/daten.qdl"},
        {"/x/archiv.tar.gz", "gz", "/x/archiv.tar", "/x/archiv.tar.zirbo", "/x/archiv.tar.gz"},
        {"datei.", "", "datei", "datei.zirbo", "datei."},
        {"datei", "", "datei", "datei.zirbo", "datei.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.extension, GetExtension(c.path)) << c.path;
        // The placeholder shows that the out parameter is overwritten with empty text when there
        // is no extension.
        std::string extension = "?";
        EXPECT_EQ(c.withoutExtension, SplitExtension(c.path, extension)) << c.path;
        EXPECT_EQ(c.extension, extension) << c.path;
        EXPECT_EQ(c.withoutExtension, RemoveExtension(c.path)) << c.path;
        EXPECT_EQ(c.replaced, ReplaceExtension(c.path, "zirbo")) << c.path;
        EXPECT_EQ(c.withDefault, SetDefaultExtension(c.path, "txt")) << c.path;
    }
}

TEST(PathTextTest, DigitsAndLetters)
{
    // The four digits 1234 are filled up with zeros on the left to the width of 6.
    EXPECT_EQ("001234", DigitsOnly("AT-12 34", 6));
    // The width is a minimum: four digits are not cut down to 2.
    EXPECT_EQ("1234", DigitsOnly("AT-12 34", 2));
    EXPECT_EQ("", DigitsOnly("keine", 0));
    // The umlaut is dropped along with the hyphen, the space and the exclamation mark, so only the
    // ASCII letters and digits of this text remain.
    EXPECT_EQ("AT12Mller", AlphaNumOnly("AT-12 Müller!"));
}

TEST_F(FilesTest, ExistenceAndMoves)
{
    std::string file = Make("a.txt", "12345");
    EXPECT_TRUE(PathExists(file));
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(DirectoryExists(file));
    EXPECT_TRUE(DirectoryExists(dir));
    EXPECT_FALSE(FileExists(dir));
    EXPECT_FALSE(PathExists(dir + "/fehlt"));
    EXPECT_EQ(5, GetFileSizeByName(file));
    // A missing file gives -1, which keeps it apart from an empty file with size 0.
    EXPECT_EQ(-1, GetFileSizeByName(dir + "/fehlt"));

    std::string other = Make("b.txt", "anders");
    EXPECT_FALSE(MoveFileNoReplace(file, other));  // never onto an existing file
    // Six bytes are the length of "anders", so the refused move left the target as it was.
    EXPECT_EQ(6, GetFileSizeByName(other));
    EXPECT_FALSE(MoveFileNoReplace(file, dir));
    EXPECT_TRUE(MoveFileNoReplace(file, dir + "/c.txt"));
    EXPECT_FALSE(FileExists(file));
    // The file has just been moved away, so there is no source left to move.
    EXPECT_FALSE(MoveFolderNoReplace(file, dir + "/d"));

    // The flag decides what a missing file means: success with FALSE, failure with TRUE.
    EXPECT_TRUE(DeleteFileIfExists(dir + "/fehlt", FALSE));
    EXPECT_FALSE(DeleteFileIfExists(dir + "/fehlt", TRUE));
    ::chmod(other.c_str(), 0444);
    EXPECT_TRUE(DeleteFileIfExists(other, TRUE));
    EXPECT_FALSE(FileExists(other));

    // Copying a file onto itself fails with either flag value. The size check further down shows
    // that the source was not emptied by opening it as the target.
    EXPECT_FALSE(CopyFileForce(dir + "/c.txt", dir + "/c.txt", TRUE));
    EXPECT_TRUE(CopyFileForce(dir + "/c.txt", dir + "/kopie.txt", TRUE));
    EXPECT_EQ(5, GetFileSizeByName(dir + "/kopie.txt"));
    EXPECT_FALSE(CopyFileForce(dir + "/c.txt", dir + "/c.txt", FALSE));  // never onto itself
    EXPECT_EQ(5, GetFileSizeByName(dir + "/c.txt"));
}

// What the helpers make holds payroll data: a copy is its owner's only,
// whatever the source or the file it overwrites allowed (a read-only one
// included), and so is every folder a path needs.
TEST_F(FilesTest, CopiesAndFoldersAreTheirOwnersOnly)
{
    // With this mask an ordinary create would give files 0644 and folders 0755, so owner-only
    // modes can't come from the environment. The mask belongs to the whole process and is put back
    // before the checks.
    const mode_t saved = ::umask(022);
    // The source has five bytes and the old targets three, so a size of 5 proves that the content
    // was replaced.
    const std::string source = Make("lohn.zirbo", "Daten");
    ::chmod(source.c_str(), 0644);
    const std::string open = Make("offen.zirbo", "alt");
    ::chmod(open.c_str(), 0666);
    const std::string readOnly = Make("schreibgeschuetzt.zirbo", "alt");
    ::chmod(readOnly.c_str(), 0444);
    EXPECT_TRUE(CreateFolderPath(dir + "/neu/tief"));
    // One target is new, one exists and is writable by everybody, and one exists and is read-only.
    const std::string copies[] = {dir + "/neu/tief/kopie.zirbo", open, readOnly};
    for (const std::string& target : copies)
        EXPECT_TRUE(CopyFileForce(source, target, FALSE)) << target;
    ::umask(saved);
    for (const std::string& target : copies) {
        EXPECT_EQ(5, GetFileSizeByName(target)) << target;
        // The expected mode is 0600. Masking with perms::all leaves the nine permission bits to
        // compare.
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << target;
    }
    // Both levels made by the one call are checked, not just the last. A folder needs the execute
    // bit to be entered, hence 0700 here and not 0600.
    for (const std::string& folder : {dir + "/neu", dir + "/neu/tief"})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
}

TEST_F(FilesTest, FolderTrees)
{
    // The trailing separator is accepted and the missing levels in between are created.
    EXPECT_TRUE(CreateFolderPath(dir + "/a/b/c/"));
    EXPECT_TRUE(DirectoryExists(dir + "/a/b/c"));
    Make("a/b/c/x.bin", std::string(100, 'x'));
    Make("a/y.bin", std::string(20, 'y'));
    EXPECT_FALSE(IsFolderEmpty(dir + "/a"));
    EXPECT_FALSE(IsFolderEmpty(dir + "/a/b/c"));
    fs::create_directories(dir + "/leer");
    EXPECT_TRUE(IsFolderEmpty(dir + "/leer"));
    EXPECT_TRUE(DeleteFolderIfEmpty(dir + "/leer", TRUE));
    EXPECT_FALSE(PathExists(dir + "/leer"));
    ULONGLONG total = 0;
    // Starts with the opposite of the expected value, so the check proves that the call sets it.
    BOOL stopped = TRUE;
    EXPECT_TRUE(GetFolderSize(dir + "/a", nullptr, total, stopped));
    // 100 bytes from the subfolder plus 20 from the top; the folders themselves add nothing.
    EXPECT_EQ(120u, total);
    EXPECT_FALSE(stopped);
    // The flag is set before the call, so the count is given up: the result is FALSE, and stopped
    // tells the caller that it was a stop.
    std::atomic<bool> stop{true};
    EXPECT_FALSE(GetFolderSize(dir + "/a", &stop, total, stopped));
    EXPECT_TRUE(stopped);

    std::string foundFolder, foundPath;
    // The search ignores case but returns the name as it is spelled on disk. The folder comes back
    // with a trailing separator.
    EXPECT_TRUE(FindFileInTree(dir, "X.BIN", foundFolder, foundPath));
    EXPECT_EQ(dir + "/a/b/c/", foundFolder);
    EXPECT_EQ(dir + "/a/b/c/x.bin", foundPath);
    // Finding nothing is not an error. Callers must look at the path, which is then empty; FALSE
    // is what a start path that is not a folder gives.
    EXPECT_TRUE(FindFileInTree(dir, "nichts", foundFolder, foundPath));
    EXPECT_EQ("", foundPath);
    EXPECT_FALSE(FindFileInTree(dir + "/a/y.bin", "x", foundFolder, foundPath));

    // The target folder has to exist, as the failing copy to "fehlt" shows. The contents of "a" go
    // straight into it, without a level named "a".
    fs::create_directories(dir + "/kopie");
    BOOL aborted = TRUE;
    EXPECT_TRUE(CopyFolder(nullptr, dir + "/a", dir + "/kopie", aborted));
    EXPECT_FALSE(aborted);
    EXPECT_TRUE(FileExists(dir + "/kopie/b/c/x.bin"));
    EXPECT_FALSE(CopyFolder(nullptr, dir + "/a", dir + "/fehlt", aborted));

    EXPECT_FALSE(DeleteFolderRecursive(dir + "/a/y.bin"));
    EXPECT_TRUE(DeleteFolderIfEmpty(dir + "/a", FALSE));  // not empty: left alone
    EXPECT_TRUE(DirectoryExists(dir + "/a"));
    // With TRUE the same non-empty folder is reported as a failure.
    EXPECT_FALSE(DeleteFolderIfEmpty(dir + "/a", TRUE));
    EXPECT_TRUE(DeleteFolderRecursive(dir + "/a"));
    EXPECT_FALSE(PathExists(dir + "/a"));
    EXPECT_TRUE(DeleteFolderIfExists(dir + "/a", FALSE));
    EXPECT_FALSE(DeleteFolderIfExists(dir + "/a", TRUE));
    // The second call finds nothing and still succeeds, so deleting a tree can be repeated.
    EXPECT_TRUE(DeleteFolderTree(dir + "/kopie"));
    EXPECT_TRUE(DeleteFolderTree(dir + "/kopie"));

    ULONGLONG freeBytes = 0;
    EXPECT_TRUE(GetDiskFreeBytes(dir, freeBytes));
    EXPECT_GT(freeBytes, 0u);
    EXPECT_FALSE(GetDiskFreeBytes("", freeBytes));
}

TEST_F(FilesTest, CollectFilesByExtensionComparesExactly)
{
    // Without subfolders two names match: "eins.qdl" and the bare "qdl", which has no dot at all.
    // The upper-case and the hidden file are left out. With subfolders "unter/zwei.qdl" makes it
    // three; "drei.txt" doesn't count, although its folder ends in ".qdl".
    Make("eins.qdl");
    Make("OLD.QDL");
    Make("qdl");
    Make(".versteckt.qdl");
    Make("unter/zwei.qdl");
    Make("unter.qdl/drei.txt");
    std::vector<std::string> paths;
    // The return value is 0 although two paths are found, so it is not a count. A missing folder
    // gives 0 as well.
    EXPECT_EQ(0, CollectFilesByExtension(paths, dir, "qdl", FALSE));
    // Directory order is not defined, so the names are sorted before comparing.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ((std::vector<std::string>{dir + "/eins.qdl", dir + "/qdl"}), paths);
    paths.clear();
    EXPECT_EQ(0, CollectFilesByExtension(paths, dir, "qdl", TRUE));
    EXPECT_EQ(3u, paths.size());
    paths.clear();
    EXPECT_EQ(0, CollectFilesByExtension(paths, dir + "/fehlt", "qdl", TRUE));
    EXPECT_TRUE(paths.empty());
}

TEST_F(FilesTest, FindFileHandleListsMatches)
{
    Make("zirbo_20261201.log");
    Make("zirbo_20261202.log");
    Make("anderes_20261201.log");
    CFindFileHandle find;
    std::vector<std::string> names;
    // FindFirst already stands on the first match, so the name is read before FindNext moves on.
    if (find.FindFirst(dir + "/zirbo_*.log"))
        do
            names.push_back(find.GetName());
        while (find.FindNext());
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"zirbo_20261201.log", "zirbo_20261202.log"}), names);
    EXPECT_FALSE(find.FindFirst(dir + "/fehlt/*"));
    EXPECT_TRUE(FindFileExists(dir + "/zirbo_*.log"));
    EXPECT_FALSE(FindFileExists(dir + "/zirbo_*.txt"));
}

TEST_F(FilesTest, FileHandleReadsAndWrites)
{
    CFileHandle file;
    // A handle that was not opened refuses to write or to tell its size, and reports this by
    // returning FALSE.
    EXPECT_FALSE(file.WriteString("zu"));
    ULONGLONG size = 0;
    EXPECT_FALSE(file.GetSize(size));
    ASSERT_TRUE(file.Open(dir + "/h.bin", GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW));
    EXPECT_TRUE(file.WriteString("Hallo Welt"));
    // Writing nothing succeeds and adds nothing: the size stays at the ten bytes of "Hallo Welt".
    EXPECT_TRUE(file.WriteBuffer({}));
    EXPECT_TRUE(file.GetSize(size));
    EXPECT_EQ(10u, size);
    EXPECT_EQ(6u, file.Seek(6, FILE_BEGIN));
    std::string text;
    // The 100 is an upper limit. From offset 6 just four bytes are left, and the short read still
    // counts as success.
    EXPECT_TRUE(file.ReadString(text, 100));
    EXPECT_EQ("Welt", text);
    EXPECT_EQ(5u, file.Seek(5, FILE_BEGIN));
    // Cuts the file at the current position, so the seek to 5 before it decides that "Hallo"
    // remains.
    EXPECT_TRUE(file.SetEnd());
    EXPECT_TRUE(file.Flush());
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(5, GetFileSizeByName(dir + "/h.bin"));
    CFileHandle again;
    // CREATE_NEW fails because the file exists, while TRUNCATE_EXISTING opens it and empties it.
    EXPECT_FALSE(again.Open(dir + "/h.bin", GENERIC_WRITE, 0, CREATE_NEW));
    EXPECT_TRUE(again.Open(dir + "/h.bin", GENERIC_WRITE, 0, TRUNCATE_EXISTING));
    EXPECT_TRUE(again.Close());
    EXPECT_EQ(0, GetFileSizeByName(dir + "/h.bin"));
}

TEST(ProgramFoldersTest, ModuleAndWorkingFolders)
{
    // This ties the test to its program: the binary has to be named test_util.
    EXPECT_EQ("test_util", GetModuleFileNamePart());
    // The module folder brings its own trailing separator, so the name is appended directly.
    EXPECT_EQ(GetModuleFolder() + "test_util", GetModulePath());
    EXPECT_EQ("\"" + GetModulePath() + "\"", GetModulePath(TRUE));
    EXPECT_EQ('/', GetTempFolder().back());
    EXPECT_EQ(fs::current_path().string() + "/", GetCurrentFolder());
}

TEST_F(FilesTest, FileOperationsShowTheirMessages)
{
    CHeadlessDriver driver;
    EXPECT_TRUE(DeleteFileMsg(dir + "/fehlt.txt", TRUE));  // a missing file counts as deleted
    std::string folder = dir + "/ordner";
    fs::create_directories(folder + "/inhalt");
    // The folder is not empty and can't be deleted in either call. The flag only decides whether
    // the failure is shown.
    EXPECT_FALSE(DeleteFileMsg(folder, FALSE));
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_FALSE(DeleteFileMsg(folder, TRUE));
    ASSERT_EQ(1u, driver.Messages().size());
    EXPECT_EQ("Datei '" + folder + "' konnte nicht gelöscht werden!", driver.Messages()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), driver.Messages()[0].icon);

    EXPECT_FALSE(RenameFileMsg(dir + "/fehlt.txt", dir + "/neu.txt"));
    EXPECT_EQ("Datei '" + dir + "/fehlt.txt' konnte nicht in '" + dir + "/neu.txt' umbenannt werden!",
              driver.LastMessage());

    std::string source = Make("quelle.txt", "neu");
    std::string target = Make("ziel.txt", "alt");
    driver.ClearMessages();
    // No answer is scripted, so the driver takes the default button and the existing file stays.
    EXPECT_FALSE(CopyFileConfirm(source, target));  // No is the default
    ASSERT_EQ(1u, driver.Messages().size());
    EXPECT_EQ("Die Datei '" + target + "' existiert bereits!\nSoll Sie überschrieben werden?", driver.LastMessage());
    EXPECT_EQ(IDNO, driver.Messages()[0].defaultButton);
    EXPECT_EQ(static_cast<UINT>(MB_ICONQUESTION), driver.Messages()[0].icon);
    EXPECT_EQ(3, GetFileSizeByName(target));

    // The answer has to be scripted before the call, because the box is answered while the call
    // runs.
    driver.AnswerNextMessageBox(IDYES);
    EXPECT_TRUE(CopyFileConfirm(source, target));
    std::ifstream copied(target);
    std::string content;
    copied >> content;
    EXPECT_EQ("neu", content);

    driver.ClearMessages();
    // With the hook returning TRUE the overwrite is agreed to without a question. The hook is
    // global and must be reset, or later tests would run unattended too.
    g_pfnIsUnattended = [] { return TRUE; };
    EXPECT_TRUE(ConfirmOverwrite(target));
    g_pfnIsUnattended = nullptr;
    // No file matches the pattern, so there is nothing to overwrite and nothing to ask.
    EXPECT_TRUE(ConfirmOverwrite(dir + "/neu*.txt"));
    EXPECT_TRUE(driver.Messages().empty());

    EXPECT_FALSE(CopyFileConfirm(dir + "/fehlt.txt", dir + "/x.txt"));
    EXPECT_EQ("Fehler beim Kopieren der Datei '" + dir + "/fehlt.txt' nach '" + dir + "/x.txt'!", driver.LastMessage());
}

TEST_F(FilesTest, ChoosersTakeTheHostsAnswer)
{
    CHeadlessDriver driver;
    std::string folder = dir + "/alt.zirbo";
    std::string name;
    // Without a scripted answer the file dialog counts as cancelled.
    EXPECT_FALSE(PromptFileName(nullptr, TRUE, "Öffnen", "zirbo", "Lohndaten (*.zirbo)|*.zirbo||", folder, name,
                                FALSE));
    EXPECT_EQ(dir + "/alt.zirbo", folder);  // cancelled: both keep their values
    EXPECT_EQ("", name);
    // The chosen path is split in two: the folder keeps its trailing separator and the name stands
    // alone.
    driver.Host().AnswerFileDialog(std::string("/daten/firma/neu.zirbo"));
    EXPECT_TRUE(PromptFileName(nullptr, FALSE, "Speichern", "zirbo", "", folder, name, TRUE));
    EXPECT_EQ("/daten/firma/", folder);
    EXPECT_EQ("neu.zirbo", name);

    std::string path = "/daten";
    EXPECT_FALSE(BrowseForFolder(nullptr, "Ordner", path));
    EXPECT_EQ("/daten", path);
    // A chosen folder loses its trailing separator, unlike the folder from the file dialog. The
    // root keeps it, since it would otherwise become empty.
    driver.Host().AnswerFolderDialog(std::string("/export/"));
    EXPECT_TRUE(BrowseForFolder(nullptr, "Ordner", path));
    EXPECT_EQ("/export", path);
    driver.Host().AnswerFolderDialog(std::string("/"));
    EXPECT_TRUE(BrowseForFolder(nullptr, "Ordner", path));
    EXPECT_EQ("/", path);
}

}  // namespace
