// The program on the wx host as `make run` starts it: the application with
// its document and main frame. The start-up splash shows over the main
// window until the database named on the command line has opened; the
// program then stays in its message loop until the user ends it with
// "Beenden" of the file menu, the loop ends with exit code 0, and the day's
// log file holds the start line. "Datei → Neu…" shows the toolkit's file
// dialog without any assertion of the toolkit (which fails the test), and a
// name typed there without extension gets ".zirbo".
#include "app/QDLohnApp.h"
#include "app/SplashWnd.h"
#include "document/MainDoc.h"
#include "platform/ui/Afx.h"
#include "platform/ui/FrameWnd.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestFrame.h"
#include "tests/support/WxTest.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using ProgramOnWx = CWxTest;

// The position of an item of the file menu, by its label.
int FileMenuItem(CWxHost& host, CWnd& frame, const std::string& label)
{
    const std::vector<std::string> items = CWxDriver(host).MenuItemLabels(frame, 0);
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const std::string& item) { return item.starts_with(label); });
    EXPECT_NE(found, items.end()) << label << " in " << ::testing::PrintToString(items);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

TEST_F(ProgramOnWx, ShowsTheSplashWhileTheDatabaseOpensAndEndsFromTheFileMenu)
{
    CProgramRun program;
    bool looked = false;
    const int exitCode = program.Run(
        [&](CWnd&) {
            // The database opens from the message loop; until then the splash shows.
            ASSERT_NE(GetSplashWindow(), nullptr);
            EXPECT_TRUE(Wx().WidgetShown(*GetSplashWindow()));
            EXPECT_EQ(Wx().WidgetText(*GetSplashWindow()->GetDlgItem(IDC_SPLASH_VERSION)),
                      CQDLohnApp::GetVersionText());
        },
        [&](CMainDoc* doc, CWnd& frame) {
            looked = true;
            EXPECT_TRUE(doc && doc->IsDatabaseOpen());
            EXPECT_EQ(GetSplashWindow(), nullptr);
            Wx().Pump();
            EXPECT_EQ(Wx().MenuBarLabels(frame), (std::vector<std::string>{"&Datei", "&Stammdaten", "&Abrechnung",
                                                                           "D&ruck", "&Export", "E&xtras", "&?"}));
            EXPECT_TRUE(Wx().SaveScreenshot(frame, Screenshot("programm-hauptfenster.png")));
            const std::vector<std::string> items = Wx().MenuItemLabels(frame, 0);
            // The file just opened heads the recent-file entries of the file menu.
            const auto recent = std::find_if(items.begin(), items.end(), [](const std::string& item) {
                return item.starts_with("&1 ") && item.ends_with("Tischlerei Berger.zirbo");
            });
            EXPECT_NE(recent, items.end()) << ::testing::PrintToString(items);
            const auto beenden = std::find(items.begin(), items.end(), "&Beenden");
            EXPECT_NE(beenden, items.end());
            EXPECT_TRUE(Wx().UserChooseMenuItem(frame, 0, static_cast<int>(beenden - items.begin())));
        });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(looked);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);

    std::ostringstream log;
    for (const auto& entry : std::filesystem::directory_iterator(program.Home().File("data/Log")))
        log << std::ifstream(entry.path()).rdbuf();
    EXPECT_NE(log.str().find("Info: zirbo Version 3.70.01 / 16.01.2026 mit Kommandozeile '\"" + program.DatabasePath() +
                             "\"' unter "),
              std::string::npos)
        << log.str();
}

class NewDatabaseOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        if (IsSkipped())
            return;
        boxes = UseBoxAnsweringHost();
    }
    CBoxAnsweringHost* boxes = nullptr;
};

TEST_F(NewDatabaseOnWx, ANameTypedWithoutExtensionGetsTheFiltersExtensionAndOpens)
{
    CProgramRun program;
    const std::string created = program.Home().File("data/Neue Firma.zirbo");
    std::string openedPath;
    bool answered = false;
    bool cancelled = false;
    // The file dialog is answered from the timer of a window of the test
    // while its modal loop runs in the toolkit; once the new file is open,
    // the program ends from the file menu. A dialog that did not take the
    // name is cancelled, and so is one still shown after a minute, so that
    // the test fails instead of waiting for ever behind it.
    CTestFrame helper;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool busy = false;
    const int exitCode =
        program.Run([&](CWnd&) { ASSERT_TRUE(helper.Create("Hilfe", CRect(0, 0, 10, 10))); },
                    [&](CMainDoc* doc, CWnd& frame) {
                        ASSERT_TRUE(doc && doc->IsDatabaseOpen());
                        helper.HandleMessage(WM_TIMER, [&, doc](WPARAM, LPARAM) -> LRESULT {
                            // Answering lets the toolkit run, and with it this timer.
                            if (busy)
                                return 0;
                            busy = true;
                            if (!answered && !cancelled && Wx().HasFileDialog()) {
                                answered = Wx().UserAnswerFileDialog("Neue Firma");
                                if (!answered)
                                    cancelled = Wx().UserCancelFileDialog();
                            }
                            if (answered && doc->IsDatabaseOpen() && doc->GetDatabasePath() == created)
                                openedPath = created;
                            busy = false;
                            if (openedPath.empty() && !cancelled && std::chrono::steady_clock::now() < deadline)
                                return 0;
                            helper.KillTimer(1);
                            EXPECT_FALSE(Wx().UserCancelFileDialog()) << "the file dialog was still shown";
                            if (!openedPath.empty()) {
                                EXPECT_TRUE(Wx().SaveScreenshot(frame, Screenshot("neue-datenbank.png")));
                            }
                            EXPECT_TRUE(Wx().UserChooseMenuItem(frame, 0, FileMenuItem(*host, frame, "&Beenden")));
                            return 0;
                        });
                        helper.SetTimer(1, 200);
                        EXPECT_TRUE(Wx().UserChooseMenuItem(frame, 0, FileMenuItem(*host, frame, "&Neu")));
                    });
    helper.DestroyWindow();
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(answered) << "the file dialog did not take the name";
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(openedPath, created);
    EXPECT_TRUE(std::filesystem::exists(created));
    EXPECT_FALSE(std::filesystem::exists(program.Home().File("data/Neue Firma")));
    EXPECT_EQ(boxes->messages,
              (std::vector<std::string>{"Um die Datenbank vor unberechtigtem Zugriff zu schützen, sollte ein Kennwort "
                                        "vergeben werden (-> Stammdaten - Benutzer)!"}));
}

}  // namespace
