// The user's road through the file menu, end to end on the program started
// headless: "Neu..." creates an employer database and logs the
// administrator in, the window shows the company and the status panes,
// "Schließen" closes it, the recent-file list opens it again; and a database
// named on the command line opens at start-up.
#include "app/StatusFilter.h"
#include "app/StatusMonat.h"
#include "tests/document/MainDocFixture.h"
#include "util/Files.h"

#include <filesystem>

using FileRoadTest = MainDocFixture;

TEST_F(FileRoadTest, NewDatabaseLoginCloseAndReopenFromTheRecentFiles)
{
    const std::string path = Driver().DataFolder() + "/Tischlerei Berger.zirbo";
    ui.Host().AnswerFileDialog(path);
    Driver().SendCommand(ID_NEW_DATABASE);
    ASSERT_FALSE(ui.Host().FileDialogs().empty());
    EXPECT_EQ(ui.Host().FileDialogs().back().title, "Datenbank erstellen");
    EXPECT_FALSE(ui.Host().FileDialogs().back().open);
    EXPECT_EQ(ui.Host().FileDialogs().back().defaultExt, "zirbo");
    ASSERT_TRUE(Doc().IsDatabaseOpen()) << Messages();
    EXPECT_TRUE(std::filesystem::exists(path));

    // Logged in as the administrator; the window shows company, file and panes.
    Driver().Pump();
    EXPECT_EQ(App().GetUserName(), "Administrator");
    EXPECT_EQ(Caption(), "Tischlerei Berger - [Tischlerei Berger.zirbo] - zirbo");
    ASSERT_NE(Doc().GetMonthPane(), nullptr);
    ASSERT_NE(Doc().GetFilterPane(), nullptr);
    EXPECT_EQ(Doc().GetMonthPane()->GetDlgCtrlID(), static_cast<int>(IDW_STATUS_MONAT));
    EXPECT_EQ(Doc().GetFilterPane()->GetDlgCtrlID(), static_cast<int>(IDW_STATUS_FILTER));
    EXPECT_EQ(Pane(3), "Administrator");
    // The new file's first open month is January of this year: no month of
    // the year is closed yet.
    CDateTime today;
    today.SetNow();
    EXPECT_EQ(App().GetPeriod(), CDateTime(today.m_nYear, 1, 1));
    EXPECT_EQ(App().GetMonthCloseBoundary(), CDateTime(today.m_nYear, 1, 1));

    Driver().SendCommand(ID_CLOSE_DATABASE);
    Driver().Pump();
    EXPECT_FALSE(Doc().IsDatabaseOpen());
    EXPECT_EQ(Caption(), "zirbo");
    EXPECT_EQ(Doc().GetMonthPane(), nullptr);
    EXPECT_EQ(Pane(3), "");

    ui.ClearMessages();
    Driver().SendCommand(ID_FILE_MRU_FIRST);
    ASSERT_TRUE(Doc().IsDatabaseOpen()) << Messages();
    EXPECT_EQ(Doc().GetDatabasePath(), path);
    EXPECT_TRUE(ui.Messages().empty()) << Messages();
    Driver().Pump();
    EXPECT_EQ(Caption(), "Tischlerei Berger - [Tischlerei Berger.zirbo] - zirbo");
    EXPECT_EQ(Pane(3), "Administrator");
}

TEST_F(FileRoadTest, ADatabaseOnTheCommandLineOpensAtStartUp)
{
    CTempFolder files;
    const std::string path = files.File("Bäckerei Moser.zirbo");
    CopyNewEmployerDatabase(path);
    StopProgram();
    // The program's own extension is added to a name without one.
    auto docTemplate = std::make_unique<CMainDocTemplate>();
    CMainDocTemplate* created = docTemplate.get();
    CAppDriver program(ui, std::move(docTemplate));
    program.SetArguments({files.File("Bäckerei Moser")});
    ASSERT_TRUE(program.Start());
    program.Pump();
    ASSERT_TRUE(created->GetDocument()->IsDatabaseOpen()) << Messages();
    EXPECT_EQ(created->GetDocument()->GetDatabasePath(), path);
    EXPECT_EQ(program.MainWindow()->GetWindowText(), "Musterfirma - [Bäckerei Moser.zirbo] - zirbo");
    EXPECT_NE(program.LogText().find("Datenbank geöffnet: " + path), std::string::npos);
    EXPECT_EQ(program.Stop(), 0);
}

// Two files of the same name in different folders (a restored copy beside
// the original) stand apart in the recent-file list: each shows the folders
// it takes to tell them apart.
TEST_F(FileRoadTest, RecentFilesOfTheSameNameShowTheirFolders)
{
    CRecentFileList& list = *App().GetRecentFileList();
    list.Add("/home/buero/.local/share/zirbo/Daten/Probe.zirbo");
    list.Add("/home/buero/.local/share/zirbo/Wiederhergestellt/Probe.zirbo");
    list.Add("/home/buero/.local/share/zirbo/Daten/Tischlerei.zirbo");
    Doc().UpdateMainMenu();
    const CMenu& menu = *Doc().GetMenuWithoutDatabase();
    EXPECT_EQ(menu.GetMenuString(ID_FILE_MRU_FIRST, MF_BYCOMMAND), "&1 /home/.../Tischlerei.zirbo");
    EXPECT_EQ(menu.GetMenuString(ID_FILE_MRU_FIRST + 1, MF_BYCOMMAND), "&2 .../Wiederhergestellt/Probe.zirbo");
    EXPECT_EQ(menu.GetMenuString(ID_FILE_MRU_FIRST + 2, MF_BYCOMMAND), "&3 .../Daten/Probe.zirbo");
}
