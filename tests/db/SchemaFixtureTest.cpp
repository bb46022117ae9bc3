// The full-schema fixture that the tests of later folders open: a copy is a
// complete, writable employer database, independent of other copies; the
// template the copies come from is shared by the processes of a test
// program and built anew for each build of it.
#include "tests/support/SchemaFixture.h"

#include "platform/ui/HeadlessHost.h"
#include "tests/support/TemplateCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

TEST(SchemaFixture, CopiesAreCompleteAndIndependent)
{
    CHeadlessHost host;
    SetHost(&host);
    CTempFolder folder;
    const std::string first = folder.File("a.zirbo");
    const std::string second = folder.File("b.zirbo");
    CopyFullSchemaDatabase(first);
    CopyFullSchemaDatabase(second);

    long count = 0;
    {
        CDBDatabase db;
        ASSERT_TRUE(db.OpenDatabase(first, kFixturePassword, FALSE));
        ASSERT_TRUE(db.ExecuteSQLCount("DELETE FROM FIBUKonto", count));
        EXPECT_EQ(count, 23);
        // Seed rows, relations and saved queries are there.
        ASSERT_TRUE(db.ExecuteSQLCount("UPDATE Kassa SET Ort = Ort", count));
        EXPECT_EQ(count, 9);
        EXPECT_FALSE(db.ExecuteSQL("INSERT INTO Angehoeriger (DienstnehmerNr) VALUES (4711)"));
        db.Close();
    }
    CDBDatabase db;
    ASSERT_TRUE(db.OpenDatabase(second, kFixturePassword, FALSE));
    ASSERT_TRUE(db.ExecuteSQLCount("UPDATE FIBUKonto SET Nr = Nr", count));
    EXPECT_EQ(count, 23);
    db.Close();
    SetHost(nullptr);
}

// The template a process copies is the schema that a fresh build makes now.
TEST(SchemaFixture, TheSharedTemplateIsTheSchemaOfAFreshBuild)
{
    CHeadlessHost host;
    SetHost(&host);
    CTempFolder folder;
    const std::string fresh = folder.File("frisch.zirbo");
    BuildFullSchemaDatabase(fresh);
    CDBDatabase shared, built;
    ASSERT_TRUE(shared.OpenDatabase(FullSchemaTemplatePath(), kFixturePassword, FALSE));
    ASSERT_TRUE(built.OpenDatabase(fresh, kFixturePassword, FALSE));
    EXPECT_EQ(DescribeSchema(shared), DescribeSchema(built));
    shared.Close();
    built.Close();
    SetHost(nullptr);
}

namespace {

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Processes that miss the template at the same time build it once; a new
// build of the program builds it anew and drops the old one; a template
// that was written into is built again.
TEST(SchemaFixture, SharedTemplatesAreBuiltOncePerBuildOfTheProgram)
{
    namespace fs = std::filesystem;
    CTempFolder folder;
    const fs::path builds = folder.Path() / "builds";
    const auto builder = [&](const std::string& text) {
        return [&builds, text](const std::string& path) {
            std::ofstream(builds, std::ios::app) << text << "\n";
            std::ofstream(path, std::ios::binary) << text;
        };
    };

    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < 6; ++i) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(gate[1]);
            char c;
            while (::read(gate[0], &c, 1) > 0) {
            }
            const std::string path = SharedTemplateIn(folder.Path(), "prog", "1", "T.zirbo", builder("erster"));
            ::_exit(FileText(path) == "erster" ? 0 : 1);
        }
        children.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (pid_t pid : children) {
        int status = -1;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(FileText(builds), "erster\n");

    const std::string first = SharedTemplateIn(folder.Path(), "prog", "1", "T.zirbo", builder("nie"));
    const std::string second = SharedTemplateIn(folder.Path(), "prog", "2", "T.zirbo", builder("zweiter"));
    EXPECT_NE(first, second);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(first + ".sha256"));
    EXPECT_EQ(FileText(second), "zweiter");
    // Another program's template of the same name stays.
    const std::string other = SharedTemplateIn(folder.Path(), "andere", "1", "T.zirbo", builder("anderer"));
    EXPECT_TRUE(fs::exists(second));

    fs::permissions(second, fs::perms::owner_write, fs::perm_options::add);
    std::ofstream(second, std::ios::app) << "geändert";
    EXPECT_EQ(SharedTemplateIn(folder.Path(), "prog", "2", "T.zirbo", builder("dritter")), second);
    EXPECT_EQ(FileText(second), "dritter");
    EXPECT_EQ(FileText(other), "anderer");
    EXPECT_EQ(FileText(builds), "erster\nzweiter\nanderer\ndritter\n");
}
