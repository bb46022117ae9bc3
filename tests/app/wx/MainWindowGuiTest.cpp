// The main window on the real toolkit: the frame with its German menu bar,
// toolbar and status panes over an open database, the pane reacting to the
// mouse, the start-up splash, and the login dialog; each saved as a
// screenshot under build/screenshots.
#include "app/AnmeldungDlg.h"
#include "app/Login.h"
#include "app/MainFrame.h"
#include "app/SplashWnd.h"
#include "app/StatusFilter.h"
#include "app/StatusMonat.h"
#include "app/data/MainWindowResources.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "platform/ui/Afx.h"
#include "platform/ui/MessageQueue.h"
#include "reports/MainViewCommands.h"
#include "tests/app/AppTestHome.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TestFrame.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class CPeriodApp : public CStatusPaneHost {
public:
    CDateTime period{2026, 3, 1};
    CDateTime GetPeriod() override { return period; }
    BOOL SetCurrentPeriod(const CDateTime& p) override
    {
        period = p;
        return TRUE;
    }
    CDateTime GetMonthCloseBoundary() override { return CDateTime(2026, 3, 1); }
    BOOL IsPeriodClosed() override { return period < GetMonthCloseBoundary(); }
    BOOL IsEmployeeFilterActive() override { return FALSE; }
    std::string GetEmployeeFilterStatusText() override { return "Dienstnehmer-Filter inaktiv"; }
    void ShowFilterMenu(int, int) override {}
};

class CTitleDocument : public CDBFrameDocument {
public:
    BOOL IsDatabaseOpen() override { return TRUE; }
    std::string GetTitle() override { return "Muster GmbH - [/home/lohn/Muster GmbH.zirbo]"; }
    void RepositionStatusPanes() override {}
};

class MainWindowGui : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        if (!IsSkipped())
            RegisterMainWindowResources();
    }
    void TearDown() override
    {
        AfxSetMainWnd(nullptr);
        CWxTest::TearDown();
    }
};

TEST_F(MainWindowGui, FrameWithMenusToolbarAndStatusPanesOverAnOpenDatabase)
{
    CPeriodApp app;
    CTitleDocument doc;
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    AfxSetMainWnd(&frame);
    frame.SetDocument(&doc);
    // The document's menu with a database: the second "&Datei" popup on.
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MENU_MIT_DATENBANK));
    menu.DeleteMenu(0, MF_BYPOSITION);
    frame.SetFrameMenu(&menu);
    CCmdTarget view;
    view.HandleCommand(ID_DIENSTNEHMER, 0, [] {});
    frame.SetActiveView(&view);
    frame.ShowWindow(SW_SHOW);
    Wx().Pump();
    frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);  // the idle pass: caption and toolbar
    Wx().Pump();

    // The panes the document lays over status panes 1 and 2.
    CStatusBar& bar = *frame.GetStatusBar();
    CRect monthRect = bar.GetItemRect(1);
    monthRect.DeflateRect(1, 1);
    CRect filterRect = bar.GetItemRect(2);
    filterRect.DeflateRect(1, 1);
    CStatusMonat monat(&app);
    CStatusFilter filter(&app);
    ASSERT_TRUE(monat.Create(&bar, monthRect, IDW_STATUS_MONAT));
    ASSERT_TRUE(filter.Create(&bar, filterRect, IDW_STATUS_FILTER));
    bar.SetPaneText(0, "Bereit");
    bar.SetPaneText(3, "Administrator");
    Wx().Pump();

    EXPECT_EQ(Wx().WidgetText(frame), "Muster GmbH - [/home/lohn/Muster GmbH.zirbo] - zirbo");
    EXPECT_EQ(Wx().MenuBarLabels(frame),
              (std::vector<std::string>{"&Datei", "&Stammdaten", "&Abrechnung", "D&ruck", "&Export", "E&xtras", "&?"}));
    // Opening "&Stammdaten" asks the update route: only the employees have a handler.
    ASSERT_TRUE(Wx().OpenMenu(frame, 1));
    EXPECT_TRUE(Wx().MenuItemEnabled(frame, 1, 0));   // ID_DIENSTNEHMER
    EXPECT_FALSE(Wx().MenuItemEnabled(frame, 1, 1));  // ID_LOHNARTEN
    std::vector<std::string> items = Wx().MenuItemLabels(frame, 1);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0], "&Dienstnehmer...\tCtrl+D");
    EXPECT_TRUE(Wx().HasWidget(*frame.GetToolBar()));
    EXPECT_TRUE(Wx().HasWidget(monat));

    // A click on the June cell through the toolkit changes the month.
    int u = monat.GetClientRect().Width() / 16;
    EXPECT_EQ(Wx().ToolTipAt(monat, u * 5 + 2, 5), "Juni 2026");
    Wx().UserMouse(monat, WM_LBUTTONDOWN, u * 5 + 2, 5);
    Wx().UserMouse(monat, WM_LBUTTONUP, u * 5 + 2, 5);
    EXPECT_EQ(app.period, CDateTime(2026, 6, 1));
    app.period = CDateTime(2026, 3, 1);
    monat.Invalidate();
    ASSERT_TRUE(Wx().SaveScreenshot(frame, Screenshot("hauptfenster.png")));

    // The start-up splash over the frame.
    CDBData info(IDD_SPLASH, nullptr);
    CTypePtr<CBaseText>(&info, "Version") = "Version 3.70.01 / 16.01.2026";
    ShowSplashWindow(FALSE, &info, &frame, FALSE);
    ASSERT_NE(GetSplashWindow(), nullptr);
    Wx().Pump();
    EXPECT_EQ(Wx().WidgetText(*GetSplashWindow()->GetDlgItem(IDC_SPLASH_VERSION)), "Version 3.70.01 / 16.01.2026");
    ASSERT_TRUE(Wx().SaveScreenshot(*GetSplashWindow(), Screenshot("startbild.png")));
    CloseSplashWindow();
    Wx().Pump();
    frame.DestroyWindow();
    Wx().Pump();
}

TEST_F(MainWindowGui, LoginDialogShowsTheUsersAndLogsIn)
{
    CAppTestHome home;
    std::string path = home.File("Muster GmbH.zirbo");
    CopyFullSchemaDatabase(path);
    CDBDatabase db;
    ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
    std::string salt = MakePasswordSalt();
    ASSERT_TRUE(db.ExecuteSQL("INSERT INTO Benutzer (Name, Kennwort, Salz, Admin, Rechte) VALUES ('Lohnbüro', '" +
                              HashPasswordHex("Jänner2026", salt) + "', '" + salt + "', FALSE, 0)"));
    {
        CDBData users(249, &db);
        // The dialog is handled from the model's own timer while its modal
        // loop runs in the toolkit.
        CTestFrame helper;
        ASSERT_TRUE(helper.Create("Hilfe", CRect(0, 0, 10, 10)));
        bool shot = false;
        helper.HandleMessage(WM_TIMER, [&](WPARAM, LPARAM) -> LRESULT {
            CDialog* dlg = CMessageQueue::Get().GetTopModal();
            if (!dlg || dlg->GetTemplateId() != IDD_ANMELDUNG)
                return 0;
            helper.KillTimer(1);
            CWnd& combo = *dlg->GetDlgItem(IDC_ANMELDUNG_BENUTZER);
            EXPECT_EQ(Wx().WidgetText(combo), "Administrator");
            // With a user preselected, typing goes into the password field
            // (once the toolkit has put the keyboard there, which on a
            // machine running two suites at once took more than ten seconds).
            CWnd& password = *dlg->GetDlgItem(IDC_ANMELDUNG_KENNWORT);
            for (int i = 0; i < 600 && !Wx().WidgetFocused(password); ++i) {
                Wx().Pump();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            EXPECT_TRUE(Wx().WidgetFocused(password));
            Wx().UserSelect(combo, 1);
            Wx().UserType(*dlg->GetDlgItem(IDC_ANMELDUNG_KENNWORT), "Jänner2026");
            shot = Wx().SaveScreenshot(*dlg, Screenshot("anmeldung.png"));
            Wx().UserClick(*dlg->GetDlgItem(IDOK));
            return 0;
        });
        helper.SetTimer(1, 100);
        LONG user = 0;
        EXPECT_TRUE(LoginUser(&db, path, nullptr, nullptr, nullptr, user));
        EXPECT_TRUE(shot);
        EXPECT_EQ(user, GetRememberedUser(path));
        EXPECT_NE(user, 0);
        helper.DestroyWindow();
    }
    db.Close();
    Wx().Pump();
}

}  // namespace
