// The program on the wx host: the application object starts, shows its main
// window and stays in its message loop until the user closes the window;
// the loop then ends with exit code 0, and the day's log file holds the
// start line.
#include "app/PlainFrame.h"
#include "app/QDLohnApp.h"
#include "platform/registry/Folders.h"
#include "platform/ui/Afx.h"
#include "platform/ui/MessageQueue.h"
#include "platform/wx/WxHost.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(ProgramOnWx, StaysUpUntilItsWindowIsClosed)
{
    int argc = 1;
    char name[] = "zirbo";
    char* argv[] = {name, nullptr};
    ASSERT_TRUE(WxInitialize(argc, argv));
    CTempFolder home;
    ::setenv("ZIRBO_HOME", home.Path().c_str(), 1);
    EnsureInstallationValues();
    CMessageQueue::Get().Reset();
    {
        CQDLohnApp app;
        app.SetDocTemplate(std::make_unique<CPlainDocTemplate>());
        CWxHost host;
        SetHost(&host);
        ASSERT_TRUE(app.InitInstance());
        CWnd* frame = AfxGetMainWnd();
        ASSERT_NE(frame, nullptr);

        // Some time after the loop has started, the user closes the window.
        bool sawWidget = false;
        int ticks = 0;
        frame->HandleMessage(WM_TIMER, [&](WPARAM, LPARAM) -> LRESULT {
            if (++ticks < 3)
                return 0;
            frame->KillTimer(1);
            sawWidget = host.HasWidget(*frame);
            std::filesystem::create_directories(ZIRBO_BUILD_DIR "/screenshots");
            host.SaveScreenshot(*frame, ZIRBO_BUILD_DIR "/screenshots/programm-hauptfenster.png");
            EXPECT_TRUE(host.UserClose(*frame));
            return 0;
        });
        frame->SetTimer(1, 100);
        EXPECT_EQ(app.Run(), 0);
        EXPECT_TRUE(sawWidget);
        EXPECT_EQ(ticks, 3);
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        SetHost(nullptr);
    }
    std::ostringstream log;
    for (const auto& entry : std::filesystem::directory_iterator(home.File("data/Log")))
        log << std::ifstream(entry.path()).rdbuf();
    EXPECT_NE(log.str().find("Info: zirbo Version 3.70.01 / 16.01.2026 mit Kommandozeile '' unter "),
              std::string::npos)
        << log.str();
    ::unsetenv("ZIRBO_HOME");
    CMessageQueue::Get().Reset();
    WxShutdown();
}

}  // namespace
