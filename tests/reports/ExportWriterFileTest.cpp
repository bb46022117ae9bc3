// The export writer's file: written beside the target for its owner only and
// renamed into place when complete, so that a failed, stopped or killed
// export leaves the previous file of that name as it was, and nothing the
// writer leaves is readable by others under the usual umask 022.
#include "reports/ExportRun.h"
#include "reports/ExportWriter.h"
#include "tests/reports/ExportTestRun.h"
#include "tests/support/TempFolder.h"

#include "platform/ui/HeadlessHost.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

const EXPORTFIELD kFileHeading[] = {{1, 0, "H"}, {2, 4, "&N"}};
const EXPORTFIELD kFileData[] = {{1, 0, "D"}, {2, 8, "Nr"}, {1, 0, " "}, {6, 1, "Name"}};
const EXPORTRECORD kRecords[] = {{2, kFileHeading, 2}, {4, kFileData, 4}};
const EXPORTLAYOUT kLayout{1, kRecords, 2, nullptr, 0, 0};

CExportTestRun MakeRun(int nRows, const std::string& name)
{
    CExportTestRun run({"Nr", "Name"});
    for (int i = 1; i <= nRows; ++i)
        run.AddRow({std::make_shared<CLong>(i), std::make_shared<CText>(name)});
    return run;
}

std::string ReadAll(const fs::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

void WriteAll(const fs::path& path, const std::string& text, fs::perms mode)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    fs::permissions(path, mode);
}

unsigned ModeOf(const fs::path& path)
{
    return static_cast<unsigned>(fs::status(path).permissions()) & 0777;
}

// The names in the folder beside the given ones, and those others may read.
std::vector<std::string> Others(const fs::path& folder, const std::vector<std::string>& known)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end())
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> ReadableByOthers(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (!entry.is_symlink() && (ModeOf(entry.path()) & 0077) != 0)
            names.push_back(entry.path().filename().string());
    return names;
}

// The usual umask of a desktop session for the life of the object.
class CUmask022 {
public:
    CUmask022() : m_previous(::umask(022)) {}
    ~CUmask022() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

class ExportWriterFile : public ::testing::Test {
protected:
    void SetUp() override { SetHost(&m_host); }
    void TearDown() override { SetHost(nullptr); }

    CHeadlessHost m_host;
    CTempFolder m_folder;
    CUmask022 m_umask;
};

TEST_F(ExportWriterFile, TheTargetChangesOnlyWhenTheNewFileIsCompleteAndIsItsOwnersOnly)
{
    struct Case {
        const char* name;
        const char* previous;  // null: none
        BOOL bAppend;
        int nStopAtRow;     // 0: the run goes through
        bool bThroughLink;  // the target is a link to a file in a sub-folder
    };
    // clang-format off
    const Case cases[] = {
        {"new file",                        nullptr,     FALSE, 0, false},
        {"over a file others could read",   "alt\r\n",   FALSE, 0, false},
        {"append to a file others could read", "alt\r\n", TRUE, 0, false},
        {"append to an empty file",         "",          TRUE,  0, false},
        {"stopped run",                     "alt\r\n",   FALSE, 2, false},
        {"stopped append",                  "alt\r\n",   TRUE,  2, false},
        {"through a link",                  "alt\r\n",   FALSE, 0, true},
        {"append through a link",           "alt\r\n",   TRUE,  0, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = m_folder.Path() / c.name;
        fs::create_directories(folder / "echt");
        const fs::path target = folder / "Bank.txt";
        const fs::path file = c.bThroughLink ? folder / "echt" / "Bank.txt" : target;
        if (c.previous)
            WriteAll(file, c.previous, fs::perms(0644));
        if (c.bThroughLink)
            fs::create_symlink(file, target);

        CExportTestRun run = MakeRun(3, "Anna");
        int nRows = 0;
        run.computeFieldValue = [&](BOOL) { return c.nStopAtRow == 0 || ++nRows < c.nStopAtRow; };
        const BOOL bWritten = [&] {
            CExportWriter writer(run, kLayout, target.string());
            return writer.WriteFile(c.bAppend, FALSE);
        }();

        EXPECT_EQ(bWritten, c.nStopAtRow == 0);
        CExportTestRun again = MakeRun(3, "Anna");
        const std::string before = c.previous ? c.previous : "";
        EXPECT_EQ(ReadAll(file), c.nStopAtRow ? before : WriteExportFile(again, kLayout, c.bAppend, before));
        EXPECT_EQ(ModeOf(file), c.nStopAtRow ? 0644u : 0600u);
        EXPECT_EQ(fs::is_symlink(target), c.bThroughLink);
        EXPECT_EQ(Others(folder, {"Bank.txt", "echt"}), std::vector<std::string>{});
        EXPECT_EQ(Others(folder / "echt", {"Bank.txt"}), std::vector<std::string>{});
    }
    EXPECT_TRUE(m_host.Messages().empty());
}

// An export killed (kill -9) at a random moment, while it writes or around
// its rename, leaves the previous file of its name or the complete new one,
// both for a new file and for an append; nothing in the folder is readable
// by others, and the next export removes what the killed ones left.
TEST_F(ExportWriterFile, AKilledExportLeavesThePreviousFileOrTheCompleteNewOne)
{
    const fs::path target = m_folder.Path() / "Journal.txt";
    const int nRows = 20000;
    CExportTestRun first = MakeRun(nRows, "Anna");
    CExportTestRun second = MakeRun(nRows, "Bernd");
    const std::string original = WriteExportFile(first, kLayout);
    auto write = [&](CExportTestRun& run, BOOL bAppend) {
        CExportWriter writer(run, kLayout, target.string());
        return writer.WriteFile(bAppend, FALSE);
    };
    ASSERT_TRUE(write(first, FALSE));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(write(first, FALSE));
    const auto window =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(ReadAll(target), original);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> moment(0, window + window / 5);
    std::uniform_int_distribution<int> row(1, nRows);
    int nKilledBefore = 0;
    for (int kill = 0; kill < 40; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const BOOL bAppend = kill % 2;
        const bool bAtRow = kill % 4 < 2;
        const int nKillRow = row(random);
        const std::string previous = ReadAll(target);
        const std::string complete = WriteExportFile(second, kLayout, bAppend, previous);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int nRow = 0;
            second.computeFieldValue = [&](BOOL) {
                if (bAtRow && ++nRow == nKillRow)
                    ::raise(SIGKILL);
                return TRUE;
            };
            ::_exit(write(second, bAppend) ? 0 : 1);
        }
        if (!bAtRow) {
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (bAtRow) {
            ASSERT_TRUE(WIFSIGNALED(status));
        }
        const std::string got = ReadAll(target);
        ASSERT_TRUE(got == previous || got == complete) << "size " << got.size();
        EXPECT_EQ(ReadableByOthers(m_folder.Path()), std::vector<std::string>{});
        if (got == previous) {
            ++nKilledBefore;
        } else {
            ASSERT_FALSE(bAtRow);
            ASSERT_TRUE(write(first, FALSE));
        }
    }
    EXPECT_GE(nKilledBefore, 20);
    ASSERT_TRUE(write(first, FALSE));
    EXPECT_EQ(Others(m_folder.Path(), {"Journal.txt"}), std::vector<std::string>{});
    EXPECT_EQ(ModeOf(target), 0600u);
}

}  // namespace
