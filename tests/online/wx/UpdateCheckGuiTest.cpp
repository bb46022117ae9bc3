// The two dialogs of the update check on the real toolkit: the progress
// dialog with its running marquee, which closes itself once the check is
// no longer outstanding (or is closed by the user, who then still waits),
// and the announcement of a newer version with its two command links.
// Saved as screenshots under build/screenshots.
#include "app/NewVersionDialog.h"
#include "app/OnlineServices.h"
#include "app/UpdateCheckProgressDialog.h"
#include "platform/ui/FrameWnd.h"
#include "tests/support/TestFrame.h"
#include "tests/support/WxTest.h"

#include <atomic>

namespace {

using UpdateCheckGui = CWxTest;

// A check outstanding until the test says otherwise.
class COutstandingCheck : public COnlineServices {
public:
    COutstandingCheck() : COnlineServices(nullptr, "OnlineServicesModule", FALSE) {}
    void RequestUpdateCheck(BOOL) override {}
    ULONGLONG GetOutstandingRequest() const override { return m_outstanding; }
    BOOL IsRunning() const override { return TRUE; }
    void SetDiscard() override {}
    BOOL PopResult(CUpdateCheckResult&) override { return FALSE; }
    BOOL IsResultQueueEmpty() override { return TRUE; }
    std::atomic<ULONGLONG> m_outstanding{42};
};

// Acts from the timer of a window of the test while the dialog's modal
// loop runs in the toolkit.
void WhileShown(CTestFrame& helper, const std::function<void()>& action)
{
    ASSERT_TRUE(helper.Create("Hilfe", CRect(0, 0, 10, 10)));
    helper.HandleMessage(WM_TIMER, [&helper, action](WPARAM, LPARAM) -> LRESULT {
        helper.KillTimer(1);
        action();
        return 0;
    });
    helper.SetTimer(1, 300);
}

TEST_F(UpdateCheckGui, TheProgressDialogClosesItselfOnceTheAnswerIsIn)
{
    COutstandingCheck online;
    CUpdateCheckProgressDialog dialog(nullptr, &online);
    CTestFrame helper;
    bool shown = false;
    WhileShown(helper, [&] {
        shown = Wx().TaskDialogState().has_value();
        EXPECT_TRUE(Wx().SaveTaskDialogScreenshot(Screenshot("update-fortschritt.png")));
        online.m_outstanding = 0;  // the answer came
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    helper.DestroyWindow();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(dialog.IsWaiting());
}

TEST_F(UpdateCheckGui, TheUserMayCloseTheProgressDialog)
{
    COutstandingCheck online;
    CUpdateCheckProgressDialog dialog(nullptr, &online);
    CTestFrame helper;
    WhileShown(helper, [&] { EXPECT_TRUE(Wx().UserPressTaskDialogButton(IDCANCEL)); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    helper.DestroyWindow();
    EXPECT_TRUE(dialog.IsWaiting());
}

TEST_F(UpdateCheckGui, ANewerVersionIsAnnouncedWithItsChanges)
{
    CUpdateInfo info;
    info.nVersionCode = 37001;
    info.strVersionNr = "3.70.02";
    info.strDate = "20.02.2026";
    info.strChangesText = "Neue Beitragssätze der Sozialversicherung für 2026.\nKorrektur der Pendlerpauschale.";
    info.strInfoURL = "https://update.test/download";
    CNewVersionDialog dialog(nullptr, info);
    CTestFrame helper;
    WhileShown(helper, [&] {
        EXPECT_TRUE(Wx().SaveTaskDialogScreenshot(Screenshot("update-neue-version.png")));
        EXPECT_TRUE(Wx().UserPressTaskDialogButton(CNewVersionDialog::ID_CONTINUE));
    });
    EXPECT_EQ(dialog.DoModal(), CNewVersionDialog::ID_CONTINUE);
    helper.DestroyWindow();
}

}  // namespace
