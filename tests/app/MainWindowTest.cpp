// The main window of the running program, headless: the main frame the
// application makes at its start, the update route of its menu items, and
// the end of the program from the file menu.
#include "app/MainFrame.h"
#include "platform/ui/Afx.h"
#include "platform/ui/MessageQueue.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

TEST(MainWindow, TheProgramRunsInItsMainFrameUntilBeendenOfTheFileMenu)
{
    CHeadlessDriver ui;
    CAppDriver app(ui);
    ASSERT_TRUE(app.Start());
    app.Pump();
    auto* frame = dynamic_cast<CMainFrame*>(app.MainWindow());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetWindowText(), "zirbo");
    ASSERT_NE(frame->GetMenu(), nullptr);
    EXPECT_EQ(frame->GetMenu()->GetMenuString(0, MF_BYPOSITION), "&Datei");
    ASSERT_NE(frame->GetToolBar(), nullptr);
    const CStatusBar& bar = *frame->GetStatusBar();
    ASSERT_EQ(bar.GetPaneCount(), 4);
    EXPECT_EQ(bar.GetPaneWidth(1), 332);
    EXPECT_EQ(bar.GetPaneWidth(2), 135);
    EXPECT_EQ(bar.GetPaneWidth(3), 94);

    // The application's own commands are on; a command nobody takes is off.
    EXPECT_TRUE(ui.IsMenuItemEnabled(*frame, {"&Datei", "&Beenden"}));
    EXPECT_TRUE(ui.IsMenuItemEnabled(*frame, {"&?", "Inf&o..."}));
    EXPECT_TRUE(ui.IsMenuItemEnabled(*frame, {"&?", "&Hilfethemen"}));
    EXPECT_FALSE(ui.IsMenuItemEnabled(*frame, {"&Datei", "Seite ein&richten..."}));

    ASSERT_TRUE(ui.ChooseMenuItem(*frame, {"&Datei", "&Beenden"}));
    app.Pump();
    EXPECT_EQ(app.MainWindow(), nullptr);
    EXPECT_EQ(frame->GetSafeHwnd(), nullptr);
    EXPECT_TRUE(CMessageQueue::Get().IsQuitPosted());
    EXPECT_EQ(app.Stop(), 0);
}
