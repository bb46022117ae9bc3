// The program on the wx host as `make run` starts it: the application with
// its document and main frame. The start-up splash shows over the main
// window until the database named on the command line has opened; the
// program then stays in its message loop until the user ends it with
// "Beenden" of the file menu, the loop ends with exit code 0, and the day's
// log file holds the start line.
#include "app/QDLohnApp.h"
#include "app/SplashWnd.h"
#include "document/MainDoc.h"
#include "platform/ui/Afx.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/WxTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using ProgramOnWx = CWxTest;

TEST_F(ProgramOnWx, ShowsTheSplashWhileTheDatabaseOpensAndEndsFromTheFileMenu)
{
    CProgramRun program;
    bool looked = false;
    const int exitCode = program.Run(
        [&](CWnd&) {
            // The database opens from the message loop; until then the splash shows.
            ASSERT_NE(GetSplashWindow(), nullptr);
            EXPECT_TRUE(host->WidgetShown(*GetSplashWindow()));
            EXPECT_EQ(host->WidgetText(*GetSplashWindow()->GetDlgItem(IDC_SPLASH_VERSION)),
                      CQDLohnApp::GetVersionText());
        },
        [&](CMainDoc* doc, CWnd& frame) {
            looked = true;
            EXPECT_TRUE(doc && doc->IsDatabaseOpen());
            EXPECT_EQ(GetSplashWindow(), nullptr);
            host->Pump();
            EXPECT_EQ(host->MenuBarLabels(frame), (std::vector<std::string>{"&Datei", "&Stammdaten", "&Abrechnung",
                                                                            "D&ruck", "&Export", "E&xtras", "&?"}));
            EXPECT_TRUE(host->SaveScreenshot(frame, Screenshot("programm-hauptfenster.png")));
            const std::vector<std::string> items = host->MenuItemLabels(frame, 0);
            // The file just opened heads the recent-file entries of the file menu.
            const auto recent = std::find_if(items.begin(), items.end(), [](const std::string& item) {
                return item.starts_with("&1 ") && item.ends_with("Tischlerei Berger.zirbo");
            });
            EXPECT_NE(recent, items.end()) << ::testing::PrintToString(items);
            const auto beenden = std::find(items.begin(), items.end(), "&Beenden");
            EXPECT_NE(beenden, items.end());
            EXPECT_TRUE(host->UserChooseMenuItem(frame, 0, static_cast<int>(beenden - items.begin())));
        });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(looked);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);

    std::ostringstream log;
    for (const auto& entry : std::filesystem::directory_iterator(program.Home().File("data/Log")))
        log << std::ifstream(entry.path()).rdbuf();
    EXPECT_NE(log.str().find("Info: zirbo Version 3.70.01 / 16.01.2026 mit Kommandozeile '\"" +
                             program.DatabasePath() + "\"' unter "),
              std::string::npos)
        << log.str();
}

}  // namespace
