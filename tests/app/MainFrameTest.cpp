// The main frame: what it builds while it is created, its caption with and
// without an open database, the status panes' widths, the document's menus
// and the accelerators of the main window.
#include "app/DBWinApp.h"
#include "app/MainFrame.h"
#include "app/Status.h"
#include "app/data/MainWindowResources.h"
#include "document/MainDoc.h"
#include "platform/ui/Afx.h"
#include "platform/ui/MessageQueue.h"
#include "reports/MainViewCommands.h"
#include "tests/support/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The application as the frame sees it while it is created.
class CFakeApp : public CDBWinApp {
public:
    CFakeApp() : CDBWinApp("Brindelwerk", "zirbo", "zirbo", "") {}
    // One entry per call, so a test can check how often the splash was asked for, whether it was
    // modal and which window was its parent.
    std::vector<std::pair<BOOL, CWnd*>> splashes;
    void ShowSplashWindow(BOOL bModal, CWnd* pParent) override { splashes.push_back({bModal, pParent}); }
    CDBStatusIndicators GetStatusIndicators() const override
    {
        // The returned indicators point into this array, so it is static and outlives the call.
        // Its four entries give the status bar its four panes.
        static const UINT indicators[] = {0, 0, 0, 0};
        return {indicators, 4};
    }
};

// Stands in for the document: a test sets the open flag and the title, the frame reads them when
// it builds its caption, and the calls to move the panes are counted.
class CFakeDocument : public CDBFrameDocument {
public:
    BOOL open = FALSE;
    std::string title;
    int repositioned = 0;
    BOOL IsDatabaseOpen() override { return open; }
    std::string GetTitle() override { return title; }
    void RepositionStatusPanes() override { ++repositioned; }
};

class MainFrame : public ::testing::Test {
protected:
    void SetUp() override { RegisterMainWindowResources(); }
    // The frames are locals of the test bodies and are gone before TearDown runs, so the global
    // main window pointer is cleared here and cannot reach into the next test.
    void TearDown() override { AfxSetMainWnd(nullptr); }

    // Declared first, so the driver is constructed before the application and the document and
    // destroyed after them.
    CHeadlessDriver ui;
    CFakeApp app;
    CFakeDocument doc;
};

TEST_F(MainFrame, CreationShowsTheSplashAndBuildsBarsAndPanes)
{
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    ASSERT_EQ(app.splashes.size(), 1u);
    EXPECT_EQ(app.splashes[0].first, FALSE);
    // The frame passes itself as the parent while LoadFrame is still running, and FALSE above
    // means the splash does not block the creation.
    EXPECT_EQ(app.splashes[0].second, &frame);
    ASSERT_NE(frame.GetMenu(), nullptr);
    EXPECT_EQ(frame.GetMenu()->GetMenuString(0, MF_BYPOSITION), "&Datei");
    ASSERT_NE(frame.GetToolBar(), nullptr);
    EXPECT_EQ(frame.GetToolBar()->GetWindowText(), "Standard");
    EXPECT_EQ(frame.GetToolBar()->GetCount(), 11);
    EXPECT_EQ(frame.GetToolBar()->GetItemID(0), ID_DIENSTNEHMER);
    ASSERT_NE(frame.GetAccelTable(), nullptr);

    const CStatusBar& bar = *frame.GetStatusBar();
    ASSERT_EQ(bar.GetPaneCount(), 4);
    // A set width of -1 marks the stretching pane: it gets what the fixed panes leave, here 1024 -
    // 332 - 135 - 94 = 463 pixels.
    EXPECT_EQ(bar.GetPaneSetWidth(0), -1);
    EXPECT_EQ(bar.GetPaneWidth(1), 332);
    EXPECT_EQ(bar.GetPaneWidth(2), 135);
    EXPECT_EQ(bar.GetPaneWidth(3), 94);
    EXPECT_EQ(bar.GetPaneWidth(0), 1024 - 332 - 135 - 94);
    EXPECT_EQ(bar.GetPaneText(0), "Bereit");
    // The bar lies at the frame's foot, the toolbar at its head.
    EXPECT_EQ(bar.GetWindowRect().bottom, frame.GetClientRect().bottom);
    EXPECT_EQ(frame.GetToolBar()->GetWindowRect().top, 0);
}

TEST_F(MainFrame, PaneWidthsFollowTheScreenWidth)
{
    // The expected widths fit 32.5, 13.25 and 9.25 percent of the screen width, cut down to whole
    // pixels. For 1024 that is 332.8, 135.68 and 94.72, hence 332, 135 and 94.
    struct Screen {
        int width;
        std::vector<int> panes;
    } screens[] = {
        {1024, {332, 135, 94}},
        {1280, {416, 169, 118}},
        {1920, {624, 254, 177}},
        {800, {260, 106, 74}},
    };
    for (const Screen& s : screens)
        EXPECT_EQ(CMainFrame::StatusPaneWidths(s.width), s.panes) << s.width;
    // The screen is widened before LoadFrame, because the panes get their widths while the frame
    // is created.
    ui.Host().m_screen = CRect(0, 0, 1280, 1024);
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    EXPECT_EQ(frame.GetStatusBar()->GetPaneWidth(1), 416);
}

TEST_F(MainFrame, CaptionShowsTheOpenDatabaseBeforeTheProgramName)
{
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    AfxSetMainWnd(&frame);
    EXPECT_EQ(frame.GetWindowText(), "zirbo");
    frame.SetDocument(&doc);
    // The title counts only while a database is open and the title is not empty; otherwise the
    // program name stands alone, without a leading separator. The last two rows follow one with a
    // long caption, so they also show that an old title is taken away again.
    struct Caption {
        BOOL open;
        const char* title;
        const char* caption;
    } captions[] = {
        {FALSE, "", "zirbo"},
        {TRUE, "Muster GmbH - [/home/lohn/Muster GmbH.zirbo]", "Muster GmbH - [/home/lohn/Muster GmbH.zirbo] - zirbo"},
        {TRUE, "", "zirbo"},
        {FALSE, "Muster GmbH - [/home/lohn/Muster GmbH.zirbo]", "zirbo"},
    };
    for (const Caption& c : captions) {
        doc.open = c.open;
        doc.title = c.title;
        frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);  // the caption follows on the next idle pass
        EXPECT_EQ(frame.GetWindowText(), c.caption);
    }
    doc.open = TRUE;
    doc.title = "Muster GmbH - [/home/lohn/Muster GmbH.zirbo]";
    // FALSE asks for the caption without the document, so the program name stays alone although a
    // database is open and has a title.
    frame.OnUpdateFrameTitle(FALSE);
    EXPECT_EQ(frame.GetWindowText(), "zirbo");
}

TEST_F(MainFrame, DocumentMenusDropTheirFirstPopupAndSwitchOnTheFrame)
{
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    CMenu without, with;
    ASSERT_TRUE(without.LoadMenu(IDR_MENU_OHNE_DATENBANK));
    ASSERT_TRUE(with.LoadMenu(IDR_MENU_MIT_DATENBANK));
    // Dropping the popup at position 0 moves the others up by one, so position 0 is the file menu
    // in the checks below.
    without.DeleteMenu(0, MF_BYPOSITION);
    with.DeleteMenu(0, MF_BYPOSITION);
    EXPECT_EQ(without.GetSubMenu(0)->GetMenuItemID(0), ID_NEW_DATABASE);            // "&Neu..."
    // GetMenuState answers 0xFFFFFFFF when the menu has no item with that command.
    EXPECT_EQ(without.GetMenuState(ID_CLOSE_DATABASE, MF_BYCOMMAND), 0xFFFFFFFFu);  // no "S&chließen"
    EXPECT_EQ(with.GetMenuString(ID_CLOSE_DATABASE, MF_BYCOMMAND), "S&chließen");
    std::vector<std::string> tops;
    for (int i = 0; i < with.GetMenuItemCount(); ++i)
        tops.push_back(with.GetMenuString(i, MF_BYPOSITION));
    EXPECT_EQ(tops,
              (std::vector<std::string>{"&Datei", "&Stammdaten", "&Abrechnung", "D&ruck", "&Export", "E&xtras", "&?"}));
    frame.SetFrameMenu(&with);
    // The pointers are compared, not the contents: the frame shows the very menu object it was
    // given, and a second call replaces the first.
    EXPECT_EQ(frame.GetMenu(), &with);
    frame.SetFrameMenu(&without);
    EXPECT_EQ(frame.GetMenu(), &without);
    // Every shortcut a menu item shows is an accelerator of its command.
    int shown = 0;
    // Held in a std::function because the lambda calls itself for each popup, so shortcuts in
    // nested menus are found too.
    std::function<void(const CMenu&)> walk = [&](const CMenu& menu) {
        for (const CMenu::Item& item : menu.GetItems()) {
            if (item.popup) {
                walk(*item.popup);
                continue;
            }
            size_t tab = item.text.find("\tStrg+");
            if (tab == std::string::npos)
                continue;
            ++shown;
            // The searched text is six characters long, a tab and "Strg+", so the key stands at
            // tab + 6. For a letter or digit this character is also the virtual key code in the
            // table.
            int key = item.text[tab + 6];
            bool found = false;
            // Key, command and flags must all match. The flags are compared as a whole, so an
            // entry that also wants Shift or Alt does not count.
            for (const ACCEL& accel : *frame.GetAccelTable())
                found |= accel.key == key && accel.cmd == item.id && accel.fVirt == (FVIRTKEY | FCONTROL);
            EXPECT_TRUE(found) << item.text;
        }
    };
    walk(with);
    // The count keeps the walk from passing emptily, as it would if no item text held a shortcut.
    EXPECT_EQ(shown, 10);
}

// Covers the whole way of a key press: the focused frame's accelerator table turns Ctrl+M into a
// command, and the frame routes that command to its active view.
TEST_F(MainFrame, AcceleratorOfTheMainWindowReachesTheViewsHandler)
{
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    CCmdTarget view;
    frame.SetActiveView(&view);
    std::vector<UINT> ran;
    view.HandleCommand(ID_MANUELLE_ABRECHNUNG, 0, [&] { ran.push_back(ID_MANUELLE_ABRECHNUNG); });
    frame.SetFocus();
    ui.SetKeyDown(VK_CONTROL, true);
    ui.Press('M');
    ui.Press('A');  // ID_AUTOMATISCHE_ABRECHNUNG: nobody takes it
    // Exactly one entry: the command without a handler is dropped and does not end up in the
    // handler of the other.
    EXPECT_EQ(ran, (std::vector<UINT>{ID_MANUELLE_ABRECHNUNG}));
}

TEST_F(MainFrame, ResizingMovesTheDocumentsPanesAndClosingEndsTheProgram)
{
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    AfxSetMainWnd(&frame);
    frame.SetDocument(&doc);
    frame.MoveWindow(CRect(0, 0, 900, 600));  // a new size: WM_SIZE
    // The document was attached only after LoadFrame, so the sizing during creation is not
    // counted; the one call comes from MoveWindow.
    EXPECT_EQ(doc.repositioned, 1);
    EXPECT_EQ(frame.GetStatusBar()->GetWindowRect().Width(), 900);

    bool previewClosed = false;
    // While a close hook is set, WM_CLOSE runs it instead of destroying the frame. The hook
    // removes itself, so the next WM_CLOSE takes the normal way. It sets the flag first, because
    // clearing the hook may discard the closure with its captures.
    frame.m_lpfnCloseProc = [&](CFrameWnd* f) {
        previewClosed = true;
        f->m_lpfnCloseProc = nullptr;
    };
    frame.SendMessage(WM_CLOSE);
    EXPECT_TRUE(previewClosed);
    EXPECT_NE(frame.GetSafeHwnd(), nullptr);
    frame.SendMessage(WM_CLOSE);
    // The second WM_CLOSE destroys the window and posts the quit message with exit code 0.
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(CMessageQueue::Get().IsQuitPosted());
    EXPECT_EQ(CMessageQueue::Get().GetQuitCode(), 0);
}

}  // namespace
