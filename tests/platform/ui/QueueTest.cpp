// The message queue: posted messages, timers and idle processing.
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageQueue.h"
#include "tests/platform/ui/TestDialogs.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/TestFrame.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Checks when the message queue delivers what was posted to it. Posting and moving the clock put
// work before the queue, and the handlers on a dialog or frame note what reaches them while the
// driver pumps. Idle work starts once nothing is waiting, and goes to the dialog instead of the
// application while a modal loop runs. The last test posts commands to a frame and follows them
// along its chain of targets.
constexpr UINT WM_LISTUPDATE = 0x8001;

class Queue : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDialogTemplate(AllControlsTemplate());
        ASSERT_TRUE(dlg.Create(IDD_ALLES));
    }
    CHeadlessDriver ui;
    CLoggingDialog dlg;
    std::vector<std::string> log;
};

TEST_F(Queue, PostedMessagesRunAfterTheCurrentHandlerInPostingOrder)
{
    dlg.HandleMessage(WM_LISTUPDATE, [&](WPARAM w, LPARAM) -> LRESULT {
        log.push_back("update " + std::to_string(w));
        return 0;
    });
    dlg.HandleCommand(IDC_WEITER, BN_CLICKED, [&] {
        dlg.PostMessage(WM_LISTUPDATE, 1);
        dlg.PostMessage(WM_LISTUPDATE, 2);
        log.push_back("handler done");
    });
    dlg.ShowWindow(SW_SHOW);
    // The click runs its handler at once, but the two messages posted inside it stay in the queue
    // until the pump.
    ui.Click(dlg, IDC_WEITER);
    EXPECT_EQ(log, (std::vector<std::string>{"handler done"}));
    ui.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"handler done", "update 1", "update 2"}));
}

TEST_F(Queue, MessagesForADestroyedWindowAreDropped)
{
    int seen = 0;
    dlg.HandleMessage(WM_LISTUPDATE, [&](WPARAM, LPARAM) -> LRESULT { return ++seen; });
    dlg.PostMessage(WM_LISTUPDATE);
    // The message is already queued at this point, so the check has to happen on delivery, not on
    // posting.
    dlg.DestroyWindow();
    ui.Pump();
    EXPECT_EQ(seen, 0);
}

TEST_F(Queue, TimersFireOnTheHostClockOncePerPass)
{
    int ticks = 0;
    dlg.HandleMessage(WM_TIMER, [&](WPARAM id, LPARAM) -> LRESULT {
        if (id == 1)
            ++ticks;
        return 0;
    });
    dlg.SetTimer(1, 2000);
    ui.AdvanceClock(1999);
    EXPECT_EQ(ticks, 0);
    // 1999 + 1 reaches the interval of 2000 exactly, which is already due.
    ui.AdvanceClock(1);
    EXPECT_EQ(ticks, 1);
    // 6000 covers three intervals, but missed ticks are not made up for: ticks goes from 1 to 2.
    ui.AdvanceClock(6000);  // late: one tick, not three
    EXPECT_EQ(ticks, 2);
    dlg.KillTimer(1);
    ui.AdvanceClock(5000);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Queue, PostingFromAnotherThreadIsDeliveredOnThePump)
{
    int seen = 0;
    dlg.HandleMessage(WM_KICKIDLE, [&](WPARAM, LPARAM) -> LRESULT { return ++seen; });
    HWND hwnd = dlg.GetSafeHwnd();
    // The handle was fetched beforehand, so the thread touches only the queue, not the window. The
    // join makes sure the message is posted before seen is checked.
    std::thread([hwnd] { CMessageQueue::Get().Post(hwnd, WM_KICKIDLE, 0, 0); }).join();
    EXPECT_EQ(seen, 0);
    ui.Pump();
    EXPECT_EQ(seen, 1);
}

TEST_F(Queue, IdleRunsWhenNothingWaitsUntilTheHandlerIsSatisfied)
{
    std::vector<LONG> counts;
    CMessageQueue::Get().SetIdleHandler([&](LONG count) -> BOOL {
        counts.push_back(count);
        // TRUE asks for another idle call with the next count: 0 and 1 go on, 2 returns FALSE and
        // ends the round.
        return count < 2;
    });
    ui.Pump();
    EXPECT_EQ(counts, (std::vector<LONG>{0, 1, 2}));
}

TEST_F(Queue, ModalLoopKicksTheDialogWhenIdle)
{
    CLoggingDialog modal;
    int kicks = 0;
    modal.HandleMessage(WM_KICKIDLE, [&](WPARAM, LPARAM) -> LRESULT { return ++kicks; });
    bool appIdle = false;
    // The comma expression sets the flag and returns FALSE. The flag must stay false, since the
    // modal loop sends WM_KICKIDLE to its dialog instead.
    CMessageQueue::Get().SetIdleHandler([&](LONG) -> BOOL { return appIdle = true, FALSE; });
    // Ends the dialog from the script; without it DoModal would have nothing to make it return.
    ui.OnDialog(IDD_ALLES, [&](CDialog& d) { d.EndDialog(IDOK); });
    modal.DoModal();
    EXPECT_GE(kicks, 1);
    EXPECT_FALSE(appIdle);
}

TEST(CommandRouting, FrameRoutesViewThenFrameThenApplication)
{
    CHeadlessDriver ui;
    // Takes a single id and logs it under its name. FALSE for other ids passes the command on to
    // the next target.
    struct CTarget : CCmdTarget {
        UINT handles;
        std::vector<std::string>* log;
        const char* name;
        CTarget(UINT h, std::vector<std::string>* l, const char* n) : handles(h), log(l), name(n) {}
        BOOL OnCmdMsg(UINT id, UINT code) override
        {
            if (id != handles)
                return FALSE;
            log->push_back(name + std::to_string(id));
            return TRUE;
        }
    };
    std::vector<std::string> log;
    CTarget view(57631, &log, "view "), app(41791, &log, "app ");
    CTestFrame frame;
    ASSERT_TRUE(frame.Create("zirbo"));
    frame.SetActiveView(&view);
    frame.SetAppTarget(&app);
    frame.HandleCommand(57664, 0, [&] { log.push_back("frame 57664"); });
    // Each of the first three ids has one taker. Nobody takes 4711, so it runs through the whole
    // route and leaves no entry.
    for (UINT id : {57631u, 41791u, 57664u, 4711u})
        frame.PostMessage(WM_COMMAND, id, 0);
    ui.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"view 57631", "app 41791", "frame 57664"}));
}

}  // namespace
