// The handler boundary: an error that escapes a handler the message loop
// entered (a click's command, a posted message, a timer) ends the outermost
// handler and reaches the application once; the framework's CUserException
// and, without an application, every error pass on unchanged. The same holds
// for what runs while a handler waits (a pump of waiting messages, a task
// dialog's hooks, the user's action in a preview) and for what the loop
// itself enters (its hooks, the idle handler, a tool tip's hit test).
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PreviewFrame.h"
#include "platform/ui/WinApp.h"
#include "tests/platform/ui/TestDialogs.h"
#include "tests/support/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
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

[[noreturn]] void Fail(int n)
{
    throw std::runtime_error("Fehler " + std::to_string(n));
}

// A preview whose print command fails.
class FailingPreview : public CPreviewFrame {
public:
    int GetPageCount() override { return 1; }
    SIZE GetPaperSize() override { return {210, 297}; }
    bool RenderPage(int, int, CPageImage&) override { return false; }
    std::string GetPageDescription() override { return "Seite %u von %u\nSeiten %u/%u von %u\n"; }
    void OnPreviewPrint() override { Fail(4); }
};

// A window whose tool tips fail.
class FailingTools : public CWnd {
public:
    INT_PTR OnToolHitTest(CPoint, TOOLINFO*) const override { Fail(5); }
};

TEST_F(HandlerBoundary, WhatRunsWhileAHandlerWaitsEndsThatHandlerOnceTheWaitIsOver)
{
    FailingPreview preview;
    const struct {
        const char* entry;
        std::function<void()> wait;  // run by the command
        const char* error;
        int taskAnswer;  // the task dialog's recorded answer, 0: none shown
    } entries[] = {
        {"a posted message it pumps",
         [&] {
             dlg.PostMessage(WM_FAIL, 1);
             GetHost().PumpWaiting();
         },
         "Fehler 1", 0},
        {"a timer it pumps",
         [&] {
             dlg.HandleMessage(WM_TIMER, [&](WPARAM id, LPARAM) -> LRESULT {
                 dlg.KillTimer(id);
                 Fail(1);
             });
             dlg.SetTimer(8, 0);
             GetHost().PumpWaiting();
         },
         "Fehler 1", 0},
        {"the user's command in the preview it waits for",
         [&] {
             preview.Open("Vorschau");
             ui.Host().OnPreview([](CPreviewFrame& shown) { shown.OnCommand(AFX_ID_PREVIEW_PRINT); });
             GetHost().WaitForUser(0);
         },
         "Fehler 4", 0},
        {"a task dialog's timer",
         [&] {
             TaskDialogDesc desc;
             desc.onTimer = []() -> int { Fail(1); };
             GetHost().TaskDialog(&dlg, desc);
         },
         "Fehler 1", IDCANCEL},
        {"a task dialog's link",
         [&] {
             TaskDialogDesc desc;
             desc.onLink = [](const std::string&) { Fail(1); };
             ui.Host().AnswerTaskDialog({IDOK, 0, false});
             ui.Host().ClickTaskDialogLink("https://example.org");
             GetHost().TaskDialog(&dlg, desc);
         },
         "Fehler 1", IDCANCEL},
        {"a task dialog's radio button",
         [&] {
             TaskDialogDesc desc;
             desc.radioButtons = {{31, "Eins"}, {32, "Zwei"}};
             desc.onRadioClick = [](int, bool&) { Fail(1); };
             ui.Host().ClickTaskDialogRadios({32}, IDOK);
             GetHost().TaskDialog(&dlg, desc);
         },
         "Fehler 1", IDCANCEL},
    };
    for (const auto& entry : entries) {
        RecordingApp app;
        bool restOfCommand = false;
        dlg.HandleCommand(IDC_WEITER, BN_CLICKED, [&] {
            entry.wait();
            restOfCommand = true;
        });
        const size_t shown = ui.Host().TaskDialogs().size();
        ui.Click(dlg, IDC_WEITER);
        ui.Pump();

        EXPECT_FALSE(restOfCommand) << entry.entry;
        EXPECT_EQ(app.errors, std::vector<std::string>{entry.error}) << entry.entry;
        if (entry.taskAnswer) {
            ASSERT_EQ(ui.Host().TaskDialogs().size(), shown + 1) << entry.entry;
            EXPECT_EQ(ui.Host().TaskDialogs().back().answer.button, entry.taskAnswer) << entry.entry;
        }
    }
    preview.Close();
}

TEST_F(HandlerBoundary, WhatTheLoopItselfEntersReachesTheApplicationAndTheLoopGoesOn)
{
    RecordingApp app;
    FailingPreview preview;
    FailingTools tools;
    TOOLINFO tip;
    // Hooks stay for the process: this one fails once.
    auto hookFails = std::make_shared<bool>(false);
    CMessageQueue::Get().AddLoopHook([hookFails] {
        if (std::exchange(*hookFails, false))
            Fail(2);
    });
    const struct {
        const char* entry;
        std::function<void()> enter;
        const char* error;
    } entries[] = {
        {"a loop hook",
         [&] {
             *hookFails = true;
             ui.Pump();
         },
         "Fehler 2"},
        {"the idle handler",
         [&] {
             CMessageQueue::Get().SetIdleHandler([](LONG) -> BOOL { Fail(3); });
             ui.Pump();
             CMessageQueue::Get().SetIdleHandler(nullptr);
         },
         "Fehler 3"},
        {"the preview's print command",
         [&] {
             preview.Open("Vorschau");
             EXPECT_FALSE(preview.OnCommand(AFX_ID_PREVIEW_PRINT));
             preview.Close();
         },
         "Fehler 4"},
        {"a tool tip's hit test", [&] { EXPECT_EQ(tools.ToolHitTest(CPoint(3, 4), &tip), -1); }, "Fehler 5"},
    };
    for (const auto& entry : entries) {
        app.errors.clear();
        EXPECT_NO_THROW(entry.enter()) << entry.entry;
        EXPECT_EQ(app.errors, std::vector<std::string>{entry.error}) << entry.entry;
    }

    // The loop goes on: a posted failure still reaches the application alone.
    app.errors.clear();
    dlg.PostMessage(WM_FAIL, 6);
    ui.Pump();
    EXPECT_EQ(app.errors, std::vector<std::string>{"Fehler 6"});
}

TEST_F(HandlerBoundary, WhatFailsWhileTheClerkIsToldIsToldOnItsOwn)
{
    // The application tells of an error in a task dialog whose timer fails
    // the first time.
    class TellingApp : public RecordingApp {
    public:
        void OnHandlerException(const std::exception& error) override
        {
            RecordingApp::OnHandlerException(error);
            TaskDialogDesc told;
            told.onTimer = [this]() -> int {
                if (errors.size() == 1)
                    Fail(2);
                return IDOK;
            };
            GetHost().TaskDialog(nullptr, told);
        }
    } app;
    EXPECT_NO_THROW(dlg.SendMessage(WM_FAIL, 1));
    EXPECT_EQ(app.errors, (std::vector<std::string>{"Fehler 1", "Fehler 2"}));
}

TEST_F(HandlerBoundary, WithoutAnApplicationAnErrorPassesUnchanged)
{
    ASSERT_EQ(AfxGetApp(), nullptr);
    EXPECT_THROW(dlg.SendMessage(WM_FAIL, 1), std::runtime_error);
}

}  // namespace
