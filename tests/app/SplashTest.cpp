// The splash window: the start-up splash over the frame and the information
// box, their close rules and the one-at-a-time rule.
#include "app/SplashWnd.h"
#include "app/data/MainWindowResources.h"
#include "db/DBData.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "platform/ui/Afx.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PaintDC.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/ModelControls.h"
#include "tests/support/TestFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the shared splash window through a headless message loop and checks it from outside. Each
// test calls ShowSplashWindow with a record that holds the version text, then sends input or moves
// the clock and asks GetSplashWindow what is left. The start-up kind returns at once and stays
// open, so its input follows the call. The information box runs modally, so its input has to come
// from a handler set with OnDialog beforehand. This constant is the text both kinds must display.
const char* const kVersion = "Version 3.70.01 / 16.01.2026";

class Splash : public ::testing::Test {
protected:
    // Tables and window resources are registered before the record for IDD_SPLASH is built. If the
    // ASSERT fails, GoogleTest skips the test body but still runs TearDown.
    void SetUp() override
    {
        WORD count = 0;
        const CDBTableDesc* tables = CTableRegistry::GetBuiltIn(count);
        CTableRegistry::Install(tables, count);
        RegisterMainWindowResources();
        info = std::make_unique<CDBData>(IDD_SPLASH, nullptr);
        CTypePtr<CBaseText>(info.get(), "Version") = kVersion;
        ASSERT_TRUE(frame.Create("zirbo"));
        AfxSetMainWnd(&frame);
    }
    void TearDown() override
    {
        // A test may end with a splash still open. It is closed first, while the frame and the
        // record it was shown with still exist.
        CloseSplashWindow();
        AfxSetMainWnd(nullptr);
    }

    // Members are destroyed in reverse order, so the driver outlives the record and the frame.
    CHeadlessDriver ui;
    std::unique_ptr<CDBData> info;
    CTestFrame frame;
};

TEST_F(Splash, StartUpSplashShowsCentredIgnoresTheUserAndGoesWhenClosed)
{
    ShowSplashWindow(FALSE, info.get(), &frame, FALSE);
    CSplashWnd* splash = GetSplashWindow();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->IsWindowVisible());
    // The window is 640 x 400: (1024 - 640) / 2 = 192 from the left and (768 - 400) / 2 = 184 from
    // the top.
    EXPECT_EQ(splash->GetWindowRect(), CRect(192, 184, 832, 584));  // the work area of 1024 x 768
    EXPECT_EQ(splash->GetDlgItemText(IDC_SPLASH_VERSION), kVersion);
    // Beside the version the picture names the program, and no maker.
    std::vector<std::string> texts;
    for (const CWnd* child : splash->GetChildren())
        texts.push_back(child->GetWindowText());
    // Comparing the whole list also catches an extra child or a changed order.
    EXPECT_EQ(texts, (std::vector<std::string>{kVersion, "zirbo"}));
    EXPECT_TRUE(ui.Host().DialogsRun().empty());

    // A second splash (the information box) is not shown while it is there.
    ShowSplashWindow(TRUE, info.get(), &frame, FALSE);
    EXPECT_TRUE(ui.Host().DialogsRun().empty());
    EXPECT_EQ(GetSplashWindow(), splash);

    // Mouse and keys leave the start-up splash alone.
    splash->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    splash->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
    // The key presses are meant for the splash, so it takes the focus first.
    splash->SetFocus();
    ui.Press(VK_ESCAPE);
    ui.Press(VK_RETURN);
    EXPECT_EQ(GetSplashWindow(), splash);
    EXPECT_TRUE(splash->IsWindowVisible());

    CloseSplashWindow();
    EXPECT_EQ(GetSplashWindow(), nullptr);
    CloseSplashWindow();  // nothing left to close
    // Closing must make room for a new splash. This one stays open until TearDown.
    ShowSplashWindow(FALSE, info.get(), &frame, FALSE);
    EXPECT_NE(GetSplashWindow(), nullptr);
}

TEST_F(Splash, InformationBoxClosesOnAClickOrOnEscapeReturnAndSpace)
{
    struct Close {
        const char* what;
        std::function<void(CHeadlessDriver&, CDialog&)> act;
    } closes[] = {
        {"left click", [](CHeadlessDriver&, CDialog& d) { d.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(300, 200)); }},
        {"right click", [](CHeadlessDriver&, CDialog& d) { d.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(5, 5)); }},
        {"Escape", [](CHeadlessDriver& ui, CDialog&) { ui.Press(VK_ESCAPE); }},
        {"Return", [](CHeadlessDriver& ui, CDialog&) { ui.Press(VK_RETURN); }},
        {"Escape released", [](CHeadlessDriver&, CDialog&) { ReleaseKey(VK_ESCAPE); }},
        {"space released",
         [](CHeadlessDriver& ui, CDialog& d) {
             ui.Press(VK_SPACE);  // pressing the space bar alone does not close it
             EXPECT_FALSE(d.IsEnded());
             ReleaseKey(VK_SPACE);
         }},
    };
    for (const Close& c : closes) {
        SCOPED_TRACE(c.what);
        std::string version;
        // Runs inside the ShowSplashWindow call below, which returns only after the dialog has
        // ended. It is set anew for each case because it captures that case's locals by reference.
        ui.OnDialog(IDD_SPLASH, [&](CDialog& dlg) {
            version = dlg.GetDlgItemText(IDC_SPLASH_VERSION);
            EXPECT_EQ(GetSplashWindow(), &dlg);
            EXPECT_EQ(dlg.GetWindowRect().Width(), kSplashWidth);
            EXPECT_EQ(dlg.GetWindowRect().Height(), kSplashHeight);
            c.act(ui, dlg);
            EXPECT_TRUE(dlg.IsEnded());
            EXPECT_EQ(dlg.GetResult(), IDOK);
        });
        ShowSplashWindow(TRUE, info.get(), &frame, FALSE);
        // Also proves that the handler ran; otherwise the text would still be empty.
        EXPECT_EQ(version, kVersion);
        EXPECT_EQ(GetSplashWindow(), nullptr);
    }
}

TEST_F(Splash, AutoCloseTimerClosesEitherKindAfterSevenSeconds)
{
    ShowSplashWindow(FALSE, info.get(), &frame, TRUE);
    ASSERT_NE(GetSplashWindow(), nullptr);
    // One millisecond short of the limit the splash must stay; the next one makes 6999 + 1 = 7000
    // and closes it.
    ui.AdvanceClock(6999);
    ui.Pump();
    EXPECT_NE(GetSplashWindow(), nullptr);
    ui.AdvanceClock(1);
    ui.Pump();
    EXPECT_EQ(GetSplashWindow(), nullptr);

    bool ended = false;
    ui.OnDialog(IDD_SPLASH, [&](CDialog& dlg) {
        // The clock has to move in here, because the modal call does not return while the box is
        // open.
        ui.AdvanceClock(7000);
        ui.Pump();
        ended = dlg.IsEnded() && dlg.GetResult() == IDOK;
    });
    ShowSplashWindow(TRUE, info.get(), &frame, TRUE);
    EXPECT_TRUE(ended);
}

TEST_F(Splash, PictureFillsTheWindowAndTextsTakeTheirColour)
{
    ShowSplashWindow(FALSE, info.get(), &frame, FALSE);
    CSplashWnd* splash = GetSplashWindow();
    ASSERT_NE(splash, nullptr);
    CPaintDC dc(splash->GetClientRect());
    // The message carries the recording device context in its WPARAM, so the drawing can be read
    // back from its operations.
    splash->SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(&dc));
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(dc.GetOps().empty());
    EXPECT_EQ(dc.GetOps().front().rect.Width(), kSplashWidth);
    EXPECT_NE(FindPaintedText(dc, "zirbo"), nullptr);
    CTLCOLOR color;
    splash->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(&color));
    EXPECT_EQ(color.text, RGB(3, 76, 121));
    EXPECT_TRUE(color.transparent);
}

}  // namespace
