// The fixture of the tests that run on the real toolkit (ctest label gui):
// wx starts once per test program, a test is skipped without a display
// (DISPLAY unset) and fails instead where the run demands the toolkit
// (ZIRBO_GUI_REQUIRED set, as CI does), and every test gets a fresh wx host
// over an empty message queue. The toolkit runs on desktop folders of the
// test program's own (DesktopFolders.h). Only test programs that link the wx presenter
// include this.
#pragma once

#include "platform/ui/MessageQueue.h"
#include "platform/wx/WxHost.h"
#include "tests/support/DesktopFolders.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/wx/WxDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Starts wx once for the test program, with desktop folders of its own;
// false without a display.
inline bool StartToolkitForTests()
{
    static const bool ready = [] {
        static int argc = 1;
        static char name[] = "test_gui";
        static char* argv[] = {name, nullptr};
        UseOwnDesktopFolders();
        // The toolkit's pickers keep their settings in memory here: the test
        // machine may have no session bus to store them.
        ::setenv("GSETTINGS_BACKEND", "memory", 0);
        // A failed check of the toolkit would be the program's fault.
        SetToolkitAssertionLog([](const std::string& text) { ADD_FAILURE() << "assertion of the toolkit: " << text; });
        return std::getenv("DISPLAY") && WxInitialize(argc, argv);
    }();
    return ready;
}

// The wx host with the message boxes answered by the test (Yes where the
// box asks Yes or No, else OK): the file dialogs stay the toolkit's own.
class CBoxAnsweringHost : public CWxHost {
public:
    int MessageBox(CWnd*, const std::string& text, const std::string&, UINT type, UINT) override
    {
        messages.push_back(text);
        return (type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    }
    std::vector<std::string> messages;
};

class CWxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ready = StartToolkitForTests(); }
    void SetUp() override
    {
        if (!s_ready && std::getenv("ZIRBO_GUI_REQUIRED"))
            FAIL() << "kein Bildschirm (DISPLAY) für die Oberfläche, obwohl ZIRBO_GUI_REQUIRED sie verlangt";
        if (!s_ready)
            GTEST_SKIP() << "kein Bildschirm (DISPLAY) für die Oberfläche";
        CMessageQueue::Get().Reset();
        host = std::make_unique<CWxHost>();
        SetHost(host.get());
    }
    void TearDown() override
    {
        SetHost(nullptr);
        host.reset();
    }

    // The path of a screenshot under build/screenshots.
    static std::string Screenshot(const std::string& name)
    {
        std::filesystem::path shots = std::filesystem::path(ZIRBO_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        return (shots / name).string();
    }

    // The driver of the test's host: what its widgets show, the user's input.
    CWxDriver Wx() { return CWxDriver(*host); }

    // Layout faults (CheckDialogLayout, CWxDriver::CheckWidgetLayout) one a
    // line, for comparing with "".
    static std::string Joined(const std::vector<std::string>& faults)
    {
        std::string text;
        for (const std::string& fault : faults)
            text += fault + "\n";
        return text;
    }

    // Puts a host whose message boxes the test answers in the fresh host's
    // place (one host at a time: the widgets answer the live one only).
    CBoxAnsweringHost* UseBoxAnsweringHost()
    {
        SetHost(nullptr);
        host.reset();
        auto answering = std::make_unique<CBoxAnsweringHost>();
        CBoxAnsweringHost* boxes = answering.get();
        host = std::move(answering);
        SetHost(host.get());
        return boxes;
    }

    static inline bool s_ready = false;
    std::unique_ptr<CWxHost> host;
};
