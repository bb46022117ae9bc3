// The handler boundary: an error that escapes a handler the message loop
// entered (a click's command, a posted message, a timer) ends the outermost
// handler and reaches the application once; the framework's CUserException
// and, without an application, every error pass on unchanged.
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WinApp.h"
#include "tests/platform/ui/TestDialogs.h"
#include "tests/support/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr UINT WM_FAIL = 0x8002;

class RecordingApp : public CWinApp {
public:
    RecordingApp() : CWinApp("Test") {}
    void OnHandlerException(const std::exception& error) override { errors.push_back(error.what()); }
    std::vector<std::string> errors;
};

class HandlerBoundary : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDialogTemplate(AllControlsTemplate());
        ASSERT_TRUE(dlg.Create(IDD_ALLES));
        dlg.ShowWindow(SW_SHOW);
        dlg.HandleMessage(WM_FAIL, [](WPARAM w, LPARAM) -> LRESULT {
            if (w == 0)
                throw CUserException();
            throw std::runtime_error("Fehler " + std::to_string(w));
        });
    }
    CHeadlessDriver ui;
    CLoggingDialog dlg;
};

TEST_F(HandlerBoundary, AnErrorEndsTheOutermostHandlerAndReachesTheApplicationOnce)
{
    RecordingApp app;
    bool restOfCommand = false;
    dlg.HandleCommand(IDC_WEITER, BN_CLICKED, [&] {
        dlg.SendMessage(WM_FAIL, 1);  // sent inside the command: not a boundary
        restOfCommand = true;
    });
    ui.Click(dlg, IDC_WEITER);
    EXPECT_FALSE(restOfCommand);

    dlg.PostMessage(WM_FAIL, 2);
    dlg.HandleMessage(WM_TIMER, [&](WPARAM id, LPARAM) -> LRESULT {
        dlg.KillTimer(id);
        return dlg.SendMessage(WM_FAIL, 3);
    });
    dlg.SetTimer(7, 0);
    ui.Pump();
    EXPECT_EQ(app.errors, (std::vector<std::string>{"Fehler 1", "Fehler 2", "Fehler 3"}));

    // The loop went on: the dialog still takes its commands.
    dlg.HandleCommand(IDC_WEITER, BN_CLICKED, [&] { restOfCommand = true; });
    ui.Click(dlg, IDC_WEITER);
    EXPECT_TRUE(restOfCommand);

    EXPECT_THROW(dlg.SendMessage(WM_FAIL, 0), CUserException);
    EXPECT_EQ(app.errors.size(), 3u);
}

TEST_F(HandlerBoundary, WithoutAnApplicationAnErrorPassesUnchanged)
{
    ASSERT_EQ(AfxGetApp(), nullptr);
    EXPECT_THROW(dlg.SendMessage(WM_FAIL, 1), std::runtime_error);
}

}  // namespace
