// The file calls of the platform layer behave as the system's own: what a
// write puts in a file reads back, a rename that must not replace refuses an
// existing name, a folder lists its entries with "." and "..", and failures
// leave the system's error number.
#include "platform/os/FileSystem.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(FileSystem, WrittenBytesReadBackAndTheStatusTellsSizeModeAndTime)
{
    CTempFolder folder;
    const std::string path = folder.File("a.dat");
    int fd = OsOpen(path, OS_OPEN_READWRITE | OS_OPEN_CREATE | OS_OPEN_EXCLUSIVE, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(OsWrite(fd, "Lohnzettel", 10), 10);
    EXPECT_EQ(OsWriteAt(fd, "B", 1, 0), 1);
    EXPECT_EQ(OsSeek(fd, 0, SEEK_SET), 0);
    char buf[16] = {};
    EXPECT_EQ(OsRead(fd, buf, sizeof buf), 10);
    EXPECT_EQ(std::string(buf), "Bohnzettel");
    EXPECT_TRUE(OsTruncate(fd, 4));
    std::timespec when{};
    when.tv_sec = 1700000000;
    EXPECT_TRUE(OsSetTimes(fd, nullptr, &when));
    EXPECT_TRUE(OsSync(fd));

    OsFileStatus st;
    ASSERT_TRUE(OsStatus(fd, st));
    EXPECT_TRUE(st.bRegular);
    EXPECT_FALSE(st.bDirectory);
    EXPECT_EQ(st.nSize, 4);
    EXPECT_EQ(st.nMode & OS_MODE_PERMISSIONS, 0600u);
    EXPECT_EQ(st.modified.tv_sec, 1700000000);
    EXPECT_EQ(OsClose(fd), 0);

    EXPECT_LT(OsOpen(path, OS_OPEN_WRITE | OS_OPEN_CREATE | OS_OPEN_EXCLUSIVE), 0);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_FALSE(OsPathStatus(folder.File("fehlt"), st));
    EXPECT_EQ(errno, ENOENT);
}

TEST(FileSystem, RenameWithoutReplaceRefusesAnExistingName)
{
    CTempFolder folder;
    for (const char* name : {"a", "b"}) {
        int fd = OsOpen(folder.File(name), OS_OPEN_WRITE | OS_OPEN_CREATE);
        ASSERT_GE(fd, 0);
        OsClose(fd);
    }
    EXPECT_FALSE(OsRenameNoReplace(folder.File("a"), folder.File("b")));
    EXPECT_TRUE(OsRenameNoReplace(folder.File("a"), folder.File("c")));
    EXPECT_TRUE(OsRename(folder.File("c"), folder.File("b")));  // a plain rename replaces
    EXPECT_TRUE(OsRemoveFile(folder.File("b")));
    EXPECT_FALSE(OsRemoveFile(folder.File("b")));
    EXPECT_EQ(errno, ENOENT);
}

TEST(FileSystem, FoldersListTheirEntriesAndNamesMatchPatterns)
{
    CTempFolder folder;
    const std::string sub = folder.File("Sicherung");
    ASSERT_TRUE(OsMakeFolder(sub));
    EXPECT_FALSE(OsMakeFolder(sub));
    EXPECT_EQ(errno, EEXIST);
    const std::string temp = sub + "/zirbo4Kq9Tz";
    int fd = OsOpen(temp, OS_OPEN_WRITE | OS_OPEN_CREATE | OS_OPEN_EXCLUSIVE, 0600);
    ASSERT_GE(fd, 0);
    OsClose(fd);
    EXPECT_TRUE(OsSyncFolder(sub));

    COsFolderReader reader;
    ASSERT_TRUE(reader.Open(sub));
    std::set<std::string> names;
    while (const char* name = reader.Next())
        names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{".", "..", temp.substr(sub.size() + 1)}));

    EXPECT_TRUE(OsMatchFileName("zirbo*", temp.substr(sub.size() + 1)));
    EXPECT_FALSE(OsMatchFileName("Zirbo*", temp.substr(sub.size() + 1)));  // case counts
    EXPECT_TRUE(OsAnyPathMatches(sub + "/zirbo??????"));
    EXPECT_FALSE(OsAnyPathMatches(sub + "/\\*"));  // a plain star names no file

    EXPECT_FALSE(OsRemoveFolder(sub));  // not empty
    EXPECT_TRUE(OsRemoveFile(temp));
    EXPECT_TRUE(OsRemoveFolder(sub));

    std::uint64_t freeBytes = 0;
    EXPECT_TRUE(OsFreeSpace(folder.Path().string(), freeBytes));
    EXPECT_GT(freeBytes, 0u);
}

// Every byte of the buffer is drawn, to its last one (a run of eight bytes
// left as they were would come from chance once in 2^64), and two draws
// agree only where chance has them agree (about one byte in 256).
TEST(FileSystem, RandomBytesFillTheWholeBuffer)
{
    constexpr std::size_t kSize = 1001;
    constexpr unsigned char kUntouched = 0xA5;
    std::vector<unsigned char> a(kSize, kUntouched), b(kSize, kUntouched);
    OsRandomBytes(a.data(), a.size());
    OsRandomBytes(b.data(), b.size());
    for (const std::vector<unsigned char>* draw : {&a, &b}) {
        std::size_t run = 0, longest = 0;
        for (unsigned char byte : *draw) {
            run = byte == kUntouched ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_LT(longest, 8u);
    }
    std::size_t same = 0;
    for (std::size_t i = 0; i < kSize; ++i)
        same += a[i] == b[i] ? 1 : 0;
    EXPECT_LT(same, 30u);
}

}  // namespace
