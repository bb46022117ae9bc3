// Menus, accelerators and toolbars of a frame: states through the
// command-update route, commands from keys and buttons, prompts in the
// status bar, and the close procedure of a print preview.
#include "platform/ui/Afx.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PaintDC.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/TestFrame.h"

#include <gtest/gtest.h>

namespace {

// Drives a frame with a menu, an accelerator table and a toolbar built from the templates below,
// all sharing these command ids. The fixture loads the menu and makes a bare command target the
// active view; each test hangs command and update handlers on it. Opening a popup, pressing a key
// or sending the idle message makes the frame ask that route for the state of a command, and the
// tests read the result from the menu, the toolbar, the status bar or the list of commands that
// ran. Update handlers capture local flags by reference, so a changed flag shows only after the
// next such request.
enum : UINT {
    IDR_TEST = 9400,
    ID_NEU = 40101,
    ID_SPERREN = 40107,
    ID_LOHNARTEN = 40201,
    ID_DIENSTNEHMER = 40205,
    ID_PFAENDUNG = 40305,
    ID_ARBEITER = 42803,
    ID_ANGESTELLTE = 42804,
    ID_KURZARBEIT = 42822,
    ID_NIEMAND = 41999
};

// Draws with a single fill, which is why the toolbar test expects exactly one operation in the DC
// after drawing a button.
void Picture(CPaintDC& dc, const CRect& box)
{
    dc.FillSolidRect(box, RGB(0, 0, 255));
}

// clang-format off
const MenuTemplate kMenu{IDR_TEST, {
    {0, MF_POPUP,     0,               "&Datei"},
    {1, MF_STRING,    ID_NEU,          "&Neu...\tStrg+N"},
    {1, MF_SEPARATOR, 0,               nullptr},
    {1, MF_POPUP,     0,               "Datenbankwartung"},
    {2, MF_STRING,    ID_NIEMAND,      "&Reparieren..."},
    {1, MF_STRING,    ID_SPERREN,      "Neuanmeldung/&Sperren...\tStrg+S"},
    {0, MF_POPUP,     0,               "&Stammdaten"},
    {1, MF_STRING,    ID_DIENSTNEHMER, "&Dienstnehmer...\tStrg+D"},
    {1, MF_STRING,    ID_LOHNARTEN,    "&Lohnarten...\tStrg+L"},
    {0, MF_POPUP,     0,               "&Filter"},
    {1, MF_STRING,    ID_ARBEITER,     "nur Arbeiter"},
    {1, MF_STRING,    ID_ANGESTELLTE,  "nur Angestellte"},
    {1, MF_STRING,    ID_KURZARBEIT,   "nur mit COVID-19-Kurzarbeit"},
}};
// clang-format on

const std::vector<ACCEL> kAccel{
    {FVIRTKEY | FCONTROL, 'D', ID_DIENSTNEHMER},
    {FVIRTKEY | FCONTROL, 'G', ID_PFAENDUNG},
    {FVIRTKEY | FCONTROL, 'L', ID_LOHNARTEN},
};

// clang-format off
const ToolBarTemplate kToolBar{IDR_TEST, 24, {
    {ID_DIENSTNEHMER, Picture},
    {ID_LOHNARTEN,    Picture},
    {0,               nullptr},
    {ID_NIEMAND,      Picture},
}};
// clang-format on

class Menus : public ::testing::Test {
protected:
    // The templates must be registered before LoadMenu here, and LoadAccelTable and LoadToolBar in
    // the tests, look them up by IDR_TEST.
    void SetUp() override
    {
        RegisterMenuTemplate(kMenu);
        RegisterAcceleratorTable(IDR_TEST, kAccel);
        RegisterToolBarTemplate(kToolBar);
        RegisterStrings({{ID_DIENSTNEHMER, "Bearbeitet die Dienstnehmer.\nDienstnehmer"}});
        ASSERT_TRUE(frame.Create("zirbo"));
        ASSERT_TRUE(menu.LoadMenu(IDR_TEST));
        frame.SetMenu(&menu);
        frame.SetActiveView(&view);
        AfxSetMainWnd(&frame);
    }
    // Runs before the fixture's members are destroyed, so the global main window never points to a
    // frame that is gone.
    void TearDown() override { AfxSetMainWnd(nullptr); }

    // Looks the id up at any depth: ID_NIEMAND is found although it sits in a popup within a
    // popup.
    UINT State(UINT id) { return menu.GetMenuState(id, MF_BYCOMMAND); }
    // Opens a top-level popup as the menu bar does.
    void Open(int position)
    {
        // The message carries the CMenu pointer itself in its WPARAM. Positions count from 0: 0 is
        // Datei, 1 Stammdaten, 2 Filter.
        frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.GetSubMenu(position)));
    }

    // Comes first so that the headless host exists before the frame is built and is destroyed
    // after it.
    CHeadlessDriver ui;
    CTestFrame frame;
    CMenu menu;
    CCmdTarget view;
    // Ids of the commands that ran, in order, so that a test also notices one that ran twice or
    // should not have run.
    std::vector<UINT> ran;
};

TEST_F(Menus, TemplatesNestPopupsByDepth)
{
    // The three rows of depth 0 make the top-level popups. Datei takes the rows of depth 1 that
    // follow it: Neu, the separator, Datenbankwartung and Sperren, hence four items. The row of
    // depth 2 goes into Datenbankwartung and is not counted here.
    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    CMenu* datei = menu.GetSubMenu(0);
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(datei->GetMenuItemCount(), 4);
    EXPECT_EQ(datei->GetMenuItemID(0), ID_NEU);
    EXPECT_EQ(datei->GetMenuItemID(1), 0u);           // separator
    EXPECT_EQ(datei->GetMenuItemID(2), 0xFFFFFFFFu);  // popup
    EXPECT_EQ(datei->GetSubMenu(2)->GetMenuItemID(0), ID_NIEMAND);
    EXPECT_EQ(menu.GetMenuString(ID_SPERREN, MF_BYCOMMAND), "Neuanmeldung/&Sperren...\tStrg+S");
    // The document's menus drop their first popup.
    ASSERT_TRUE(menu.DeleteMenu(0, MF_BYPOSITION));
    // Deleting by position moves the remaining popups up, so the former position 1 is now 0.
    EXPECT_EQ(menu.GetMenuString(0, MF_BYPOSITION), "&Stammdaten");
}

TEST_F(Menus, ItemsTakeTheirStateFromTheUpdateRouteWhenTheirPopupOpens)
{
    bool rights = false;
    view.HandleCommand(ID_DIENSTNEHMER, 0, [&] { ran.push_back(ID_DIENSTNEHMER); });
    view.HandleCommand(ID_LOHNARTEN, 0, [&] { ran.push_back(ID_LOHNARTEN); });
    // The range covers both 40201 and 40205, so one handler decides for both items. It outweighs
    // the command handlers above, which alone would have enabled them.
    view.HandleUpdateCommandRange(40200, 40299, [&](CCmdUI* ui) { ui->Enable(rights); });
    Open(1);
    EXPECT_TRUE(State(ID_DIENSTNEHMER) & MF_GRAYED);
    EXPECT_TRUE(State(ID_LOHNARTEN) & MF_GRAYED);
    rights = true;
    Open(1);
    EXPECT_FALSE(State(ID_DIENSTNEHMER) & MF_GRAYED);
    EXPECT_FALSE(State(ID_LOHNARTEN) & MF_GRAYED);

    // Without an update handler an item is enabled exactly when somebody
    // takes its command (here the application, behind frame and view).
    CCmdTarget app;
    // From here on the route has a third station, and ID_NEU gets its only taker there. ID_SPERREN
    // has none anywhere and turns grey.
    frame.SetAppTarget(&app);
    app.HandleCommand(ID_NEU, 0, [] {});
    Open(0);
    EXPECT_FALSE(State(ID_NEU) & MF_GRAYED);
    EXPECT_TRUE(State(ID_SPERREN) & MF_GRAYED);
    // Items of a nested popup wait until that popup opens.
    EXPECT_FALSE(State(ID_NIEMAND) & MF_GRAYED);
    // Index 2 counts the separator: Neu is 0, the separator 1, Datenbankwartung 2.
    frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.GetSubMenu(0)->GetSubMenu(2)));
    EXPECT_TRUE(State(ID_NIEMAND) & MF_GRAYED);
}

TEST_F(Menus, UpdateHandlersSetCheckAndRadioMarks)
{
    int kind = 0;  // 0 workers, 1 salaried employees
    bool shortTime = true;
    // The offset from the first id is the kind: 42803 gives 0, 42804 gives 1. The handler runs
    // once per item, so setting one mark also clears the other.
    view.HandleUpdateCommandRange(ID_ARBEITER, ID_ANGESTELLTE,
                                  [&](CCmdUI* ui) { ui->SetRadio(static_cast<int>(ui->m_nID - ID_ARBEITER) == kind); });
    view.HandleUpdateCommand(ID_KURZARBEIT, [&](CCmdUI* ui) { ui->SetCheck(shortTime); });
    Open(2);
    // Both bits are compared, since a radio mark is a check mark with MFT_RADIOCHECK added; the
    // plain check below must lack that bit.
    EXPECT_EQ(State(ID_ARBEITER) & (MF_CHECKED | MFT_RADIOCHECK), MF_CHECKED | MFT_RADIOCHECK);
    EXPECT_EQ(State(ID_ANGESTELLTE) & MF_CHECKED, 0u);
    EXPECT_EQ(State(ID_KURZARBEIT) & (MF_CHECKED | MFT_RADIOCHECK), MF_CHECKED);
    kind = 1;
    shortTime = false;
    Open(2);
    EXPECT_EQ(State(ID_ARBEITER) & MF_CHECKED, 0u);
    EXPECT_TRUE(State(ID_ANGESTELLTE) & MF_CHECKED);
    EXPECT_EQ(State(ID_KURZARBEIT) & MF_CHECKED, 0u);
}

TEST_F(Menus, AcceleratorSendsItsCommandOnlyWhileItIsEnabled)
{
    bool rights = true;
    view.HandleCommand(ID_DIENSTNEHMER, 0, [&] { ran.push_back(ID_DIENSTNEHMER); });
    view.HandleCommand(ID_PFAENDUNG, 0, [&] { ran.push_back(ID_PFAENDUNG); });
    view.HandleUpdateCommand(ID_DIENSTNEHMER, [&](CCmdUI* ui) { ui->Enable(rights); });
    ASSERT_TRUE(frame.LoadAccelTable(IDR_TEST));
    frame.SetFocus();

    ui.Press('D');  // without Ctrl: no accelerator
    EXPECT_TRUE(ran.empty());
    ui.SetKeyDown(VK_CONTROL, true);
    ui.Press('D');
    ui.Press('G');  // an accelerator whose command has no menu item shown with it
    EXPECT_EQ(ran, (std::vector<UINT>{ID_DIENSTNEHMER, ID_PFAENDUNG}));
    // No popup opens in this test, so the refusal of the next key shows that the update handler is
    // asked at the moment of the key press.
    rights = false;
    ui.Press('D');
    ui.Press('L');  // nobody takes 40201: disabled, nothing runs
    // Ctrl is still held down. Modifiers must match the entry exactly, an additional one is enough
    // to miss it.
    ui.SetKeyDown(VK_SHIFT, true);
    ui.Press('G');  // Ctrl+Shift+G is no entry of the table
    EXPECT_EQ(ran, (std::vector<UINT>{ID_DIENSTNEHMER, ID_PFAENDUNG}));
}

TEST_F(Menus, HighlightedItemShowsItsPromptAndClosingShowsTheIdleText)
{
    CStatusBar& bar = *frame.GetStatusBar();
    SetPaneWidths(bar, {-1, 100});
    // The registered string has two parts split by a line break: the first is the prompt in pane
    // 0, the second the tip that GetCommandTip returns.
    frame.SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_DIENSTNEHMER, MF_STRING), reinterpret_cast<LPARAM>(&menu));
    EXPECT_EQ(bar.GetPaneText(0), "Bearbeitet die Dienstnehmer.");
    // For a popup the low word is its position, not a command id, so there is no prompt to look up
    // and the pane is emptied.
    frame.SendMessage(WM_MENUSELECT, MAKEWPARAM(1, MF_POPUP), reinterpret_cast<LPARAM>(&menu));
    EXPECT_EQ(bar.GetPaneText(0), "");
    // Flags of 0xFFFF together with a null menu are the signal that the menu was closed.
    frame.SendMessage(WM_MENUSELECT, MAKEWPARAM(0xFFFF, 0xFFFF), 0);
    EXPECT_EQ(bar.GetPaneText(0), "Bereit");
    EXPECT_EQ(GetCommandTip(ID_DIENSTNEHMER), "Dienstnehmer");
}

TEST_F(Menus, ToolbarButtonsFollowTheirCommandsOnIdleAndClickOnlyWhenEnabled)
{
    CToolBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    ASSERT_TRUE(bar.LoadToolBar(IDR_TEST));
    ASSERT_EQ(bar.GetCount(), 4);
    bool rights = false;
    view.HandleCommand(ID_DIENSTNEHMER, 0, [&] { ran.push_back(ID_DIENSTNEHMER); });
    view.HandleUpdateCommand(ID_DIENSTNEHMER, [&](CCmdUI* ui) { ui->Enable(rights); });
    // A toolbar has no opening moment like a popup, so its buttons are refreshed by this message.
    // TRUE asks for buttons without a handler to be disabled, which is what greys button 3.
    frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);  // the application's idle pass
    EXPECT_FALSE(bar.GetButtonState(0) & TBSTATE_ENABLED);
    EXPECT_FALSE(bar.GetButtonState(3) & TBSTATE_ENABLED);  // nobody takes it
    // A refused click must not send the command either; the single entry in ran at the end
    // confirms it.
    EXPECT_FALSE(bar.ClickButton(0));
    EXPECT_FALSE(bar.ClickButton(2));  // a separator
    rights = true;
    frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(bar.GetButtonState(0) & TBSTATE_ENABLED);
    EXPECT_TRUE(bar.ClickButton(0));
    EXPECT_EQ(ran, (std::vector<UINT>{ID_DIENSTNEHMER}));
    CPaintDC dc;
    bar.DrawButton(0, dc, CRect(0, 0, 24, 24));
    ASSERT_EQ(dc.GetOps().size(), 1u);
}

TEST_F(Menus, ClosingTheFrameClosesAPreviewFirstThenEndsTheProgram)
{
    int previewClosed = 0;
    frame.m_lpfnCloseProc = [&](CFrameWnd* f) {
        ++previewClosed;
        // The procedure has to take itself out, or the next WM_CLOSE would land here again and the
        // frame would never close.
        f->m_lpfnCloseProc = nullptr;
    };
    frame.SendMessage(WM_CLOSE);
    EXPECT_EQ(previewClosed, 1);
    // The first WM_CLOSE was used up by the procedure: the window is still there and no quit was
    // posted. Only the second one destroys it.
    EXPECT_NE(frame.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(CMessageQueue::Get().IsQuitPosted());
    frame.SendMessage(WM_CLOSE);
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_TRUE(CMessageQueue::Get().IsQuitPosted());
    EXPECT_EQ(CMessageQueue::Get().GetQuitCode(), 0);
}

}  // namespace
