// The help viewer: started on the manual's start page through the helper
// for outside programs, with the two messages when it cannot be.
#include "app/Help.h"
#include "app/QDLohnApp.h"
#include "forms/WndDBExt.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/ui/FrameWnd.h"
#include "tests/app/AppTestHome.h"
#include "tests/support/AppDriver.h"
#include "tests/support/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace {

// Starts the help viewer through StartHelpViewer and through the running program, and checks which
// arguments the viewer received and which messages appeared. The viewer is a small shell script
// that the fixture writes and enters in the registry under HelpViewer. It runs as a separate
// process, so the tests wait for the file it leaves behind, while the messages are read from the
// headless driver.
const char* const kMissing = "Die Dateien für die Hilfe sind nicht vorhanden!";
const char* const kFailed = "Die Hilfe konnte nicht geöffnet werden!";

class Help : public ::testing::Test {
protected:
    // A viewer that writes the arguments it gets, one a line.
    std::string MakeViewer()
    {
        std::string viewer = home.File("hilfe-betrachter");
        // The script writes to a second name and renames it at the end, so the record appears only
        // when it is complete and the waiting test cannot read half of it. "$@" in quotes keeps a
        // path with spaces as one argument and so on one line.
        std::ofstream(viewer) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" << Record() << ".tmp\"\n"
                              << "mv \"" << Record() << ".tmp\" \"" << Record() << "\"\n";
        // The script can be started as a program only with the execute right.
        std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
        return viewer;
    }
    std::string Record() const { return home.File("argumente.txt"); }
    std::string WaitForRecord()
    {
        // Waits at most 200 times 10 ms, about two seconds. If no record appears, the result is an
        // empty string and the caller's comparison fails.
        for (int i = 0; i < 200 && !std::filesystem::exists(Record()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(Record());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const MessageRecord& m : ui.Messages()) {
            texts.push_back(m.text);
            // Checked here so that every test that compares texts also checks that each message is
            // an error box.
            EXPECT_EQ(m.icon, MB_ICONERROR);
        }
        return texts;
    }

    CHeadlessDriver ui;
    CAppTestHome home;
};

TEST_F(Help, ViewerGetsTheManualInQuotesAndTheStartPage)
{
    ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "HelpViewer", MakeViewer()));
    std::string manual = home.File("zirbo Handbuch.zip");
    std::ofstream(manual) << "PK";
    EXPECT_TRUE(StartHelpViewer(manual, nullptr));
    // The space in the file name is the point: the path has to arrive as one line, without quotes,
    // followed by the start page.
    EXPECT_EQ(WaitForRecord(), manual + "\n/index.html#start\n");
    EXPECT_TRUE(Texts().empty());
}

TEST_F(Help, MissingManualIsReportedAndTheViewerStartsAllTheSame)
{
    ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "HelpViewer", MakeViewer()));
    std::string manual = home.File("zirbo Handbuch.zip");
    EXPECT_TRUE(StartHelpViewer(manual, nullptr));
    // A missing manual is reported but does not stop the start, so the call returns TRUE and the
    // viewer still gets both arguments.
    EXPECT_EQ(Texts(), (std::vector<std::string>{kMissing}));
    EXPECT_EQ(WaitForRecord(), manual + "\n/index.html#start\n");
}

TEST_F(Help, MissingViewerShowsBothMessagesInThisOrder)
{
    ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "HelpViewer", "/nirgends/zirboHilfe"));
    std::string manual = home.File("zirbo Handbuch.zip");
    // The manual does exist here, so the first of the two messages is due to the missing viewer
    // alone.
    std::ofstream(manual) << "PK";
    EXPECT_FALSE(StartHelpViewer(manual, nullptr));
    EXPECT_EQ(Texts(), (std::vector<std::string>{kMissing, kFailed}));
}

TEST_F(Help, EveryHelpRequestOfTheRunningProgramOpensTheManualsStartPage)
{
    // Shares the fixture's driver, so messages from the running program land in the list that
    // Texts reads.
    CAppDriver app(ui);
    ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "HelpViewer", MakeViewer()));
    ASSERT_TRUE(app.Start());
    app.Pump();
    auto* frame = dynamic_cast<CFrameWnd*>(app.MainWindow());
    ASSERT_NE(frame, nullptr);
    // The manual is not installed beside the test program: each request
    // says so and starts the viewer all the same.
    const std::string manual = app.App().GetHelpFile();
    // The loop expects one missing-file message for each request, which holds only as long as no
    // manual lies at this path.
    ASSERT_FALSE(std::filesystem::exists(manual));
    struct Request {
        const char* what;
        std::function<void()> ask;
    } requests[] = {
        {"menu Hilfethemen",
         [&] {
             EXPECT_TRUE(ui.ChooseMenuItem(*frame, {"&?", "&Hilfethemen"}));
         }},
        {"menu Index",
         [&] {
             EXPECT_TRUE(ui.ChooseMenuItem(*frame, {"&?", "&Index"}));
         }},
        {"F1",
         [&] {
             // The key goes to the window with the focus, so the frame needs it first.
             frame->SetFocus();
             ui.Press(VK_F1);
         }},
        {"contents 57666", [&] { app.SendCommand(ID_HELP_INDEX); }},
        {"help on help 57667", [&] { app.SendCommand(ID_HELP_USING); }},
        {"context help 57669", [&] { app.SendCommand(ID_CONTEXT_HELP); }},
    };
    for (const Request& r : requests) {
        SCOPED_TRACE(r.what);
        // A record left from the last request would end the wait at once and pass for the new one.
        // On the first turn there is none, and remove then just returns false.
        std::filesystem::remove(Record());
        ui.ClearMessages();
        r.ask();
        EXPECT_EQ(WaitForRecord(), manual + "\n/index.html#start\n");
        EXPECT_EQ(Texts(), (std::vector<std::string>{kMissing}));
    }
}

}  // namespace
