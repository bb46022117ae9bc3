// The payroll-month and employee-filter panes of the status bar: geometry,
// clicks, drags, the year spinner, the pictures and the tool tips.
#include "app/StatusFilter.h"
#include "app/StatusMonat.h"
#include "platform/ui/Afx.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/ModelControls.h"
#include "tests/support/TestFrame.h"

#include <gtest/gtest.h>

namespace {

// The application's period, month-close boundary and filter, as the panes
// see them; it records every change asked for.
class CFakePaneHost : public CStatusPaneHost {
public:
    CDateTime period{2026, 3, 1};
    // Exclusive bound: IsPeriodClosed() compares with <, so March 2026 itself is still open and
    // February is the last closed month.
    CDateTime boundary{2026, 3, 1};  // January and February are closed
    bool filterActive = false;
    std::vector<CDateTime> setCalls;
    std::vector<CPoint> menus;

    CDateTime GetPeriod() override { return period; }
    // Records the request before applying it, so setCalls counts what a pane asked for and
    // GetPeriod() answers with the new month straight afterwards.
    BOOL SetCurrentPeriod(const CDateTime& p) override
    {
        setCalls.push_back(p);
        period = p;
        return TRUE;
    }
    CDateTime GetMonthCloseBoundary() override { return boundary; }
    BOOL IsPeriodClosed() override { return period < boundary; }
    BOOL IsEmployeeFilterActive() override { return filterActive; }
    std::string GetEmployeeFilterStatusText() override
    {
        return filterActive ? "nur Arbeiter" : "Dienstnehmer-Filter inaktiv";
    }
    void ShowFilterMenu(int x, int y) override { menus.push_back(CPoint(x, y)); }
};

// MAKELPARAM keeps 16 bits per coordinate, so a negative x comes back right only if the receiver
// reads the low word as signed. The default y of 5 lies inside the 18 pixel high panes.
LPARAM At(int x, int y = 5)
{
    return MAKELPARAM(x, y);
}

class StatusPanes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("zirbo"));
        SetPaneWidths(*frame.GetStatusBar(), {-1, 332, 135, 94});
        frame.ShowWindow(SW_SHOW);
        AfxSetMainWnd(&frame);
        // W = 320: u = 20, the year from 240 to 288, the spinner from 288.
        ASSERT_TRUE(monat.Create(frame.GetStatusBar(), CRect(1, 3, 321, 21), IDW_STATUS_MONAT));
        // The left edge of 400 and top of 3 reappear in the expected menu position of the filter
        // test.
        ASSERT_TRUE(filter.Create(frame.GetStatusBar(), CRect(400, 3, 530, 21), IDW_STATUS_FILTER));
    }
    // Runs before the fixture's members are destroyed, so the global main window pointer never
    // outlives frame.
    void TearDown() override { AfxSetMainWnd(nullptr); }

    // Declaration order matters: members are destroyed in reverse, so the panes go first, then the
    // host whose address they hold, then the frame and last the driver.
    CHeadlessDriver ui;
    CTestFrame frame;
    CFakePaneHost app;
    CStatusMonat monat{&app};
    CStatusFilter filter{&app};
};

TEST_F(StatusPanes, GeometryFollowsThePaneWidth)
{
    // Cells are 320 / 16 = 20 pixels wide, so month m spans (m - 1) * 20 to m * 20. The rectangles
    // are relative to the pane, not to the status bar.
    EXPECT_EQ(monat.GetMonthRect(1), CRect(0, 0, 20, 18));
    EXPECT_EQ(monat.GetMonthRect(12), CRect(220, 0, 240, 18));
    EXPECT_EQ(monat.GetYearRect(), CRect(240, 0, 288, 18));
    EXPECT_EQ(monat.GetSpinRect(), CRect(288, 0, 320, 18));
    EXPECT_EQ(monat.GetDrawRect(), CRect(0, 0, 288, 18));
    ASSERT_NE(monat.GetSpinButton(), nullptr);
    // Equal without adding the pane's own offset (1, 3), because GetWindowRect() of a child is
    // relative to its parent here.
    EXPECT_EQ(monat.GetSpinButton()->GetWindowRect(), monat.GetSpinRect());
    EXPECT_TRUE(monat.GetSpinButton()->GetStyle() & UDS_HORZ);
    // HitTest() counts months from 0 while GetMonthRect() counts from 1: x = 239 gives 239 / 20 =
    // 11, December.
    EXPECT_EQ(monat.HitTest(0, 5), 0);
    EXPECT_EQ(monat.HitTest(239, 5), 11);
    EXPECT_EQ(monat.HitTest(240, 5), -1);  // the year
    // A pane too narrow for cells has none.
    CStatusMonat tiny(&app);
    ASSERT_TRUE(tiny.Create(frame.GetStatusBar(), CRect(0, 0, 10, 18), 103));
    EXPECT_EQ(tiny.HitTest(5, 5), -1);
}

TEST_F(StatusPanes, ClickOnTheCurrentMonthChangesNothing)
{
    // 45 / 20 = 2 is March, already the host's period, so neither the press nor the release may
    // call SetCurrentPeriod().
    monat.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(45));  // March
    monat.SendMessage(WM_LBUTTONUP, 0, At(45));
    EXPECT_TRUE(app.setCalls.empty());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    monat.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(105));  // June
    monat.SendMessage(WM_LBUTTONUP, 0, At(105));
    // One call for press and release together: the press already selects June, and the release
    // then finds it current.
    ASSERT_EQ(app.setCalls.size(), 1u);
    EXPECT_EQ(app.setCalls[0], CDateTime(2026, 6, 1));
}

TEST_F(StatusPanes, DragPastDecemberEndsOnDecemberAndLeftOfJanuaryOnJanuary)
{
    monat.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(45));
    EXPECT_EQ(CWnd::GetCapture(), &monat);
    monat.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(250));  // over the year
    monat.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(900));  // beyond the pane
    EXPECT_EQ(app.period, CDateTime(2026, 12, 1));
    // Packed into 16 bits, -30 becomes 65506; read as unsigned it would lie far to the right and
    // select December instead of January.
    monat.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(-30));  // left of the pane
    EXPECT_EQ(app.period, CDateTime(2026, 1, 1));
    // The release selects too: its position is evaluated once more, moving the period from January
    // back to December, and the capture is gone afterwards.
    monat.SendMessage(WM_LBUTTONUP, 0, At(900));
    EXPECT_EQ(app.period, CDateTime(2026, 12, 1));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // Without the button held, moving selects nothing.
    size_t calls = app.setCalls.size();
    // x = 65 is April, not the current December, so a move wrongly taken as a drag would show up
    // as another call.
    monat.SendMessage(WM_MOUSEMOVE, 0, At(65));
    EXPECT_EQ(app.setCalls.size(), calls);
    // A press over the year starts no drag.
    monat.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(250));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(StatusPanes, RefusedMonthEndsTheDrag)
{
    struct CRefusing : CFakePaneHost {
        // Leaves the inherited period at March, so the pane sees both the FALSE result and an
        // unchanged month.
        BOOL SetCurrentPeriod(const CDateTime& p) override
        {
            setCalls.push_back(p);
            return FALSE;
        }
    } refusing;
    CStatusMonat pane(&refusing);
    ASSERT_TRUE(pane.Create(frame.GetStatusBar(), CRect(1, 3, 321, 21), 103));
    pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5));
    EXPECT_FALSE(pane.HasCapture());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // MK_LBUTTON is still set and April differs from March, yet no second request follows: the
    // button flag alone doesn't carry on a drag once the capture is released.
    pane.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(65));
    EXPECT_EQ(refusing.setCalls.size(), 1u);
}

TEST_F(StatusPanes, SpinnerStepsYearsWithinTheSupportedRange)
{
    // A step goes to the nearest month of the neighbouring year, not to the same month: back from
    // March 2026 is December 2025, forward is January 2027. At either end of the range the period
    // stays as it is.
    struct Step {
        CDateTime from;
        int delta;
        CDateTime to;
    } steps[] = {
        {{2026, 3, 1}, -1, {2025, 12, 1}},  {{2026, 3, 1}, +1, {2027, 1, 1}},
        {{1997, 1, 1}, -1, {1997, 1, 1}},    // nothing before 1997
        {{2030, 12, 1}, +1, {2030, 12, 1}},  // nothing after 2030
        {{1998, 1, 1}, -1, {1997, 12, 1}},  {{2029, 12, 1}, +1, {2030, 1, 1}},
    };
    for (const Step& s : steps) {
        // Changes the host behind the pane's back, so the step must start from GetPeriod() and not
        // from a month the pane remembers.
        app.period = s.from;
        monat.GetSpinButton()->ClickArrow(s.delta);
        EXPECT_EQ(app.period, s.to) << s.from.FormatDate() << " " << s.delta;
    }
}

TEST_F(StatusPanes, PictureShowsCurrentMonthPressedAndClosedMonthsInRed)
{
    CPaintDC dc(monat.GetClientRect());
    // The device context travels in WPARAM, and its recorded operations are what the checks below
    // read.
    monat.SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(&dc));
    for (int m = 1; m <= 12; ++m) {
        const PaintOp* text = FindPaintedText(dc, std::to_string(m));
        ASSERT_NE(text, nullptr) << m;
        EXPECT_EQ(text->color, m < 3 ? kStatusClosedText : kStatusText) << m;
        EXPECT_EQ(text->font.face, "Arial");
        EXPECT_EQ(text->font.height, 15);
    }
    ASSERT_NE(FindPaintedText(dc, "2026"), nullptr);
    // One cell is drawn pressed: March's.
    int pressed = 0;
    for (const PaintOp& op : dc.GetOps())
        if (op.kind == PaintOp::Frame3d) {
            ++pressed;
            // March is index 2, so its cell runs from 2 * 20 = 40 to 60.
            EXPECT_EQ(op.rect.left, 40);
            EXPECT_EQ(op.rect.right, 60);
        }
    EXPECT_EQ(pressed, 1);
    // Another year: no cell of it is the current month.
    app.period = CDateTime(2027, 1, 1);
    // The boundary moves along with the period; December 2027 lies after it and must have the
    // normal text colour.
    app.boundary = CDateTime(2027, 1, 1);
    CPaintDC later(monat.GetClientRect());
    monat.SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(&later));
    EXPECT_EQ(FindPaintedText(later, "12")->color, kStatusText);
}

TEST_F(StatusPanes, ToolTipsNameMonthsYearAndSpinner)
{
    app.period = CDateTime(2026, 2, 1);  // a closed month
    TOOLINFO ti;
    // clang-format off
    struct Tip {
        int x;
        // Tool numbers 0 to 11 are the months, 12 the year, 13 and 14 the left and right half of
        // the spinner, which runs from 288 to 320.
        UINT_PTR tool;
        const char* text;
    } tips[] = {
        {5,   0,  "Jänner 2026 (abgeschlossen)"},
        {25,  1,  "Februar 2026 (aktuelles Monat, abgeschlossen)"},
        {45,  2,  "März 2026"},
        {250, 12, "Aktuelles Monat: Februar 2026 (abgeschlossen)"},
        {290, 13, "Vorheriges Jahr"},
        {318, 14, "Nächstes Jahr"},
    };
    // clang-format on
    for (const Tip& t : tips) {
        EXPECT_EQ(monat.OnToolHitTest(CPoint(t.x, 5), &ti), static_cast<INT_PTR>(t.tool)) << t.x;
        EXPECT_EQ(ti.text, t.text);
    }
    // April is past the March boundary, so both the month's tip and the year's lose the
    // "abgeschlossen" note.
    app.period = CDateTime(2026, 4, 1);
    monat.OnToolHitTest(CPoint(65, 5), &ti);
    EXPECT_EQ(ti.text, "April 2026 (aktuelles Monat)");
    monat.OnToolHitTest(CPoint(250, 5), &ti);
    EXPECT_EQ(ti.text, "Aktuelles Monat: April 2026");
}

TEST_F(StatusPanes, DoubleClickStartsTheManualPayroll)
{
    std::vector<UINT> commands;
    // The handler refers to the local vector, so the command has to be delivered by the Pump()
    // below, while the vector still exists.
    frame.HandleCommand(ID_MANUELLE_ABRECHNUNG, 0, [&] { commands.push_back(ID_MANUELLE_ABRECHNUNG); });
    monat.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(45));
    EXPECT_TRUE(commands.empty());  // posted, not sent
    ui.Pump();
    EXPECT_EQ(commands, (std::vector<UINT>{ID_MANUELLE_ABRECHNUNG}));
}

TEST_F(StatusPanes, FilterPaneShowsTheFilterAndOpensItsMenuOnAClick)
{
    CPaintDC idle(filter.GetClientRect());
    filter.SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(&idle));
    ASSERT_NE(FindPaintedText(idle, "Dienstnehmer-Filter inaktiv"), nullptr);
    // With no filter active, the pane is drawn without a 3D frame.
    for (const PaintOp& op : idle.GetOps())
        EXPECT_NE(op.kind, PaintOp::Frame3d);
    app.filterActive = true;
    CPaintDC active(filter.GetClientRect());
    filter.SendMessage(WM_PAINT, reinterpret_cast<WPARAM>(&active));
    ASSERT_NE(FindPaintedText(active, "nur Arbeiter"), nullptr);

    // Neither a press nor a double click opens the menu; only the button releases below do, left
    // and right alike.
    filter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(10));
    filter.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(10));
    EXPECT_TRUE(app.menus.empty());
    filter.SendMessage(WM_LBUTTONUP, 0, At(10, 4));
    filter.SendMessage(WM_RBUTTONUP, 0, At(20, 4));
    ASSERT_EQ(app.menus.size(), 2u);
    // Screen coordinates: the pane's place in the status bar, the bar's in
    // the frame (at its foot).
    CRect bar = frame.GetStatusBar()->GetWindowRect();
    // 400 + 10 across and 3 + 4 down give the click's place in the status bar, to which the bar's
    // own position is added.
    EXPECT_EQ(app.menus[0].x, 410 + bar.left);
    EXPECT_EQ(app.menus[0].y, 7 + bar.top);
    ui.Pump();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

}  // namespace
