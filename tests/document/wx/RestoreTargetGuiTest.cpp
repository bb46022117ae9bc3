// The restore of a backup on the real toolkit: the clerk types the absolute
// path of the restored database into the toolkit's save dialog, key by key,
// into a folder whose neighbours begin alike; the database is restored
// where the path says, the path whole as typed.
#include "document/BackupRestore.h"
#include "document/DocumentFile.h"
#include "db/DBDatabase.h"
#include "platform/ui/FrameWnd.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFrame.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

// The document of one database file, opened and closed as the restore asks.
class CPlainDocumentFile : public CDocumentFile {
public:
    explicit CPlainDocumentFile(std::string path) : m_path(std::move(path)) {}
    CDBDatabase& GetDBDatabase() override { return m_db; }
    std::string GetDatabasePath() const override { return m_path; }
    void SetDatabasePath(const std::string& path) override { m_path = path; }
    std::string GetDatabasePassword() const override { return kFixturePassword; }
    BOOL IsDatabaseOpen() override { return m_db.IsOpen(); }
    void CloseDatabase() override { m_db.Close(); }
    void RememberPath() override {}
    BOOL OpenDatabase(BOOL exclusive, long, const char*, const char*, BOOL) override
    {
        return m_db.OpenDatabase(m_path, kFixturePassword, exclusive);
    }

private:
    std::string m_path;
    CDBDatabase m_db;
};

class RestoreOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        if (IsSkipped())
            return;
        boxes = UseBoxAnsweringHost();
        SetBackupMediumForTest(CBackupMedium{});
    }
    void TearDown() override
    {
        SetBackupMediumForTest(std::nullopt);
        CWxTest::TearDown();
    }
    CBoxAnsweringHost* boxes = nullptr;
    CTempFolder home;
};

TEST_F(RestoreOnWx, AnAbsolutePathTypedKeyByKeyIsWhereTheDatabaseIsRestored)
{
    const std::string original = home.File("Firma.zirbo");
    const std::string archive = home.File("Sicherung.zirbobackup");
    CopyNewEmployerDatabase(original);
    CPlainDocumentFile doc(original);
    ASSERT_TRUE(doc.OpenDatabase(FALSE, -1, nullptr, nullptr, FALSE));
    ASSERT_TRUE(BackupDatabase(doc, archive, TRUE));
    for (const char* neighbour : {"year-ui-a", "year-ui-b", "year-end"})
        std::filesystem::create_directories(home.File(neighbour));
    const std::string typed = home.File("year-end/Wiederhergestellt.zirbo");

    // The dialog is answered from a timer of a window of the test while its
    // modal loop runs in the toolkit.
    CTestFrame helper;
    ASSERT_TRUE(helper.Create("Hilfe", CRect(0, 0, 10, 10)));
    bool answered = false;
    bool busy = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    helper.HandleMessage(WM_TIMER, [&](WPARAM, LPARAM) -> LRESULT {
        if (busy || answered)
            return 0;
        busy = true;
        if (Wx().HasFileDialog())
            answered = Wx().UserAnswerFileDialog(typed, 60);
        if (!answered && std::chrono::steady_clock::now() > deadline)
            Wx().UserCancelFileDialog();
        busy = false;
        return 0;
    });
    helper.SetTimer(1, 200);
    const BOOL restored = RestoreDatabase(doc, archive);
    helper.KillTimer(1);
    helper.DestroyWindow();

    EXPECT_TRUE(answered) << "the dialog did not take the typed path";
    ASSERT_TRUE(restored) << ::testing::PrintToString(boxes->messages);
    EXPECT_EQ(doc.GetDatabasePath(), typed);
    EXPECT_TRUE(std::filesystem::exists(typed));
    for (const char* neighbour : {"year-ui-a", "year-ui-b"})
        EXPECT_TRUE(std::filesystem::is_empty(home.File(neighbour))) << neighbour;
}

}  // namespace
