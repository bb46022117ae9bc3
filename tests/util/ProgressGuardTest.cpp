/*
 * Drives CProgressGuard against a headless host and a frame window, so that keys, time and message
 * boxes can be controlled while the panes, the bar and the dialog are read back from the windows.
 * The fixture registers the frame as the main window, and a guard built without arguments finds
 * its status bar that way. Many checks concern what the end of a guard puts back, which is why
 * guards sit in inner scopes or are ended by hand. The results of Step and SetStatusText tell
 * whether work may go on: FALSE means cancelled.
 */
#include "util/ProgressGuard.h"

#include "platform/ui/Afx.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ProgressCtrl.h"
#include "util/StatusDlg.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/TestFrame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class ProgressGuard : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("zirbo"));
        SetPaneWidths(*frame.GetStatusBar(), {300, 120, -1});
        AfxSetMainWnd(&frame);
    }
    // The main window is global state, so it is cleared here, before the frame member is destroyed
    // along with the fixture.
    void TearDown() override { AfxSetMainWnd(nullptr); }
    std::string Pane(int i) { return frame.GetStatusBar()->GetPaneText(i); }

    // Declared before the frame, so the driver is built first and destroyed last; the frame lives
    // entirely within its lifetime.
    CHeadlessDriver ui;
    CTestFrame frame;
};

TEST_F(ProgressGuard, EscapeAloneCancelsAndTheCancelStays)
{
    CProgressGuard guard(nullptr, TRUE);
    EXPECT_TRUE(guard.Step());
    ui.SetKeyDown(VK_ESCAPE, true);
    ui.SetKeyDown(VK_SHIFT, true);
    EXPECT_TRUE(guard.Step());  // Shift held: no cancel
    ui.SetKeyDown(VK_SHIFT, false);
    EXPECT_FALSE(guard.Step());
    // Escape is up again, so the FALSE that follows comes from the remembered cancel and not from
    // a new look at the keyboard.
    ui.SetKeyDown(VK_ESCAPE, false);
    EXPECT_FALSE(guard.SetStatusText("weiter"));
    EXPECT_TRUE(guard.IsCancelled());
}

TEST_F(ProgressGuard, CtrlOrAltWithEscapeDoNotCancel)
{
    for (int modifier : {VK_CONTROL, VK_MENU}) {
        // A cancel would stay with its guard, so each modifier gets a fresh one. No Step runs
        // between the key changes, so the guard is not asked while Escape is down alone.
        CProgressGuard guard(nullptr, TRUE);
        ui.SetKeyDown(VK_ESCAPE, true);
        ui.SetKeyDown(modifier, true);
        EXPECT_TRUE(guard.Step()) << modifier;
        ui.SetKeyDown(modifier, false);
        ui.SetKeyDown(VK_ESCAPE, false);
    }
}

TEST_F(ProgressGuard, WithoutTheEscapeOptionNothingCancels)
{
    CProgressGuard guard;
    ui.SetKeyDown(VK_ESCAPE, true);
    EXPECT_TRUE(guard.Step());
    EXPECT_FALSE(guard.IsCancelled());
}

TEST_F(ProgressGuard, WaitCursorAndStatusTextNestAndComeBack)
{
    // Read as a printf format, "% f" would be a conversion; a restored text must therefore be
    // written as it is.
    frame.GetStatusBar()->SetPaneText(0, "Monat 100 % fertig");
    {
        CProgressGuard outer;
        EXPECT_TRUE(ui.Host().IsBusyCursor());
        outer.SetStatusText("Öffne Datenbank '%s' ...", "lohn.zirbo");
        {
            CProgressGuard inner;
            EXPECT_TRUE(ui.Host().IsBusyCursor());
            inner.SetStatusText("Schritt %d", 2);
            EXPECT_EQ(Pane(0), "Schritt 2");
        }
        // Each guard restores the text it found at its own start, so the outer guard's text
        // returns here and the original one only after the outer guard ends.
        EXPECT_EQ(Pane(0), "Öffne Datenbank 'lohn.zirbo' ...");
        EXPECT_TRUE(ui.Host().IsBusyCursor());
    }
    EXPECT_FALSE(ui.Host().IsBusyCursor());
    EXPECT_EQ(Pane(0), "Monat 100 % fertig");  // not taken as a format
}

TEST_F(ProgressGuard, IdleTextIsEmptiedAndComesBack)
{
    frame.SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    ASSERT_EQ(Pane(0), "Bereit");
    CProgressGuard guard;
    // A new guard empties the pane if it shows the idle text, yet keeps that text for later
    // restoring.
    EXPECT_EQ(Pane(0), "");
    guard.SetStatusText("Arbeite");
    // ResetStatusText restores the saved text while the guard goes on running, so later texts and
    // End still work.
    guard.ResetStatusText();
    EXPECT_EQ(Pane(0), "Bereit");
    // A null text blanks the pane; it does not restore the saved text.
    guard.SetStatusText(nullptr);
    EXPECT_EQ(Pane(0), "");
    guard.End();
    EXPECT_EQ(Pane(0), "Bereit");
    guard.End();  // a second end does nothing
    EXPECT_FALSE(ui.Host().IsBusyCursor());
    CProgressGuard next;  // the wait cursors counted did not go below none
    EXPECT_TRUE(ui.Host().IsBusyCursor());
}

TEST_F(ProgressGuard, BarCoversPaneOneAndWraps)
{
    CProgressGuard guard;
    guard.ShowProgressBar(10, TRUE);
    CProgressCtrl* bar = guard.GetProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetDlgCtrlID(), static_cast<int>(IDC_PROGRESS_BAR));
    EXPECT_EQ(bar->GetParent(), frame.GetStatusBar());
    EXPECT_EQ(bar->GetWindowRect(), frame.GetStatusBar()->GetItemRect(1));
    // Steps 9 + 1 reach the range of 10, and with wrapping on the bar goes back to 0 rather than
    // standing full.
    guard.Step(9);
    guard.Step();
    EXPECT_EQ(bar->GetPos(), 0);
    guard.SetRange(100000, FALSE);  // the bar's range ends at 65,535
    int lower, upper;
    bar->GetRange(lower, upper);
    EXPECT_EQ(upper, 65535);
    guard.End();
    // The bar is looked up by its ID because End has removed it from the status bar; the pointer
    // taken above is no longer used.
    EXPECT_EQ(frame.GetStatusBar()->GetDlgItem(IDC_PROGRESS_BAR), nullptr);
}

// Counts the repaints the program asks of the screen.
class CRepaintCountingHost : public CHeadlessHost {
public:
    // Only counts and does not pass the call on, so the count is independent of what a repaint
    // would do.
    void UpdateWindow(CWnd&) override { ++m_nRepaints; }
    int m_nRepaints = 0;
};

// The first Step repaints at once. The 50 rounds that follow are expected to fit into the same
// tenth of a second, so the count stays at 1 although the pane text changes every time. After a
// pause of 120 ms the interval is over and the next Step repaints again.
TEST_F(ProgressGuard, WhileTheBarRunsTheMainWindowIsRepaintedAtMostTenTimesASecond)
{
    CRepaintCountingHost host;
    SetHost(&host);
    frame.ShowWindow(SW_SHOW);
    {
        CProgressGuard guard;
        guard.ShowProgressBar(1000);
        guard.Step();
        EXPECT_EQ(host.m_nRepaints, 1);
        for (int i = 0; i < 50; ++i) {
            guard.SetStatusText("Berechne %d", i);
            guard.Step();
        }
        EXPECT_EQ(host.m_nRepaints, 1);
        EXPECT_EQ(Pane(0), "Berechne 49");  // every record's text at once
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        guard.Step();
        EXPECT_EQ(host.m_nRepaints, 2);
    }
    // The counting host is a local object, so the driver's host must be back in place before it
    // goes out of scope.
    SetHost(&ui.Host());
}

TEST_F(ProgressGuard, WithoutMainWindowTextsAreSkippedAndEscapeStillWorks)
{
    AfxSetMainWnd(nullptr);
    CProgressGuard guard(nullptr, TRUE);
    guard.ShowProgressBar(5);
    EXPECT_EQ(guard.GetProgressBar(), nullptr);
    // TRUE says only that nothing was cancelled, not that the text was shown; SetStatusPaneText
    // below reports FALSE because there is no pane to write to.
    EXPECT_TRUE(guard.SetStatusText("x"));
    EXPECT_FALSE(SetStatusPaneText(0, "y"));
    ui.SetKeyDown(VK_ESCAPE, true);
    EXPECT_FALSE(guard.Step());
}

TEST_F(ProgressGuard, StatusDialogDisablesTheMainWindowAndAsksBeforeCancelling)
{
    frame.ShowWindow(SW_SHOW);
    {
        // Given a parent window, the guard opens a status dialog and disables that window in place
        // of showing the wait cursor.
        CProgressGuard guard(&frame);
        CStatusDlg* dlg = guard.GetStatusDlg();
        ASSERT_NE(dlg, nullptr);
        EXPECT_FALSE(frame.IsWindowEnabled());
        EXPECT_TRUE(dlg->IsWindowVisible());
        EXPECT_EQ(dlg->GetWindowText(), "zirbo");
        EXPECT_FALSE(ui.Host().IsBusyCursor());

        guard.SetDialogTexts("Importiere Datensätze aus", "'a.txt'", nullptr);
        // A null argument leaves its line as it was: the second line keeps 'a.txt' while the third
        // one is set.
        guard.SetDialogTexts(nullptr, nullptr, "in Tabelle 'Lohnart' ...");
        EXPECT_EQ(dlg->GetDlgItemText(IDC_STATUS_TEXT1 + 1), "'a.txt'");
        EXPECT_EQ(dlg->GetDlgItemText(IDC_STATUS_TEXT1 + 2), "in Tabelle 'Lohnart' ...");

        // The answer is queued before the press, so it is ready when the question comes up. No
        // lets the work go on, and Cancel can be pressed again later.
        ui.AnswerNextMessageBox(IDNO);
        ui.PressCancel(*dlg);
        EXPECT_TRUE(guard.Step());
        ui.AnswerNextMessageBox(IDYES);
        ui.PressCancel(*dlg);
        EXPECT_FALSE(guard.Step());
        EXPECT_TRUE(dlg->IsWindowVisible());  // stays open until the guard ends
        ASSERT_EQ(ui.Messages().size(), 2u);
        EXPECT_EQ(ui.Messages()[0].text, "Sind Sie sicher, dass Sie den Vorgang abbrechen wollen?");
        EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
    }
    EXPECT_TRUE(frame.IsWindowEnabled());
}

}  // namespace
