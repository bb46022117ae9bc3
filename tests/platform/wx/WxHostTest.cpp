// The wx presenter: one dialog with every control class, shown with real
// widgets under the X server of the test run; values changed on the model
// side appear in the widgets, input on the widgets reaches the model with
// the notifications a dialog expects, and nothing echoes back.
#include "platform/wx/WxHost.h"

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/MonthCalCtrl.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "tests/support/TestFrame.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// These numbers belong to the templates below. Some names also occur in TestDialogs.h with other
// values: IDC_AKTIV is 1004 here and 1020 there.
enum : UINT {
    IDD_SCHAU = 9301,
    IDD_SCHAU_MODAL = 9302,
    IDC_NAME = 1001,
    IDC_RADIO_A = 1002,
    IDC_RADIO_B = 1003,
    IDC_AKTIV = 1004,
    IDC_DREI = 1005,
    IDC_WAHL = 1006,
    IDC_KASSE = 1007,
    IDC_LISTE = 1008,
    IDC_ANSICHT = 1009,
    IDC_REITER = 1010,
    IDC_ANZAHL = 1011,
    IDC_DREHER = 1012,
    IDC_DATUM = 1013,
    IDC_KALENDER = 1014,
    IDC_BALKEN = 1015,
    IDC_RAHMEN = 1016,
    IDC_WEITER = 1017
};

// clang-format off
const DialogTemplate kSchau{IDD_SCHAU, "Alle Steuerelemente", WS_POPUP | WS_CAPTION | WS_VISIBLE, 330, 270, {
    {IDC_RAHMEN,   "Button",            "Person",      BS_GROUPBOX,                                  2,   2, 326,  46},
    {0xFFFF,       "Static",            "&Name:",      SS_LEFT,                                      8,  12,  40,   8},
    {IDC_NAME,     "Edit",              "",            WS_TABSTOP | WS_BORDER,                      50,  10, 100,  12},
    {IDC_RADIO_A,  "Button",            "Arbeiter",    BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 160,  10,  60,  10},
    {IDC_RADIO_B,  "Button",            "Angestellte", BS_AUTORADIOBUTTON,                         225,  10,  70,  10},
    {IDC_AKTIV,    "Button",            "Aktiv",       BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP,      8,  30,  50,  10},
    {IDC_DREI,     "Button",            "Teilweise",   BS_AUTO3STATE | WS_TABSTOP,                  60,  30,  60,  10},
    {IDC_WAHL,     "ComboBox",          "",            CBS_DROPDOWNLIST | WS_TABSTOP,              130,  28,  90,  60},
    {IDC_KASSE,    "ComboBox",          "",            CBS_DROPDOWN | WS_TABSTOP,                  230,  28,  90,  60},
    {IDC_LISTE,    "ListBox",           "",            LBS_NOTIFY | WS_TABSTOP,                      4,  52,  80,  50},
    {IDC_ANSICHT,  "SysListView32",     "",            LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP,     90,  52, 236,  50},
    {IDC_REITER,   "SysTabControl32",   "",            WS_TABSTOP,                                   4, 106, 150,  30},
    {IDC_ANZAHL,   "Edit",              "",            WS_TABSTOP | WS_BORDER,                     160, 106,  30,  12},
    {IDC_DREHER,   "msctls_updown32",   "",            UDS_SETBUDDYINT,                            190, 106,  10,  12},
    {IDC_DATUM,    "SysDateTimePick32", "",            DTS_SHOWNONE | WS_TABSTOP,                  210, 106, 100,  12},
    {IDC_KALENDER, "SysMonthCal32",     "",            MCS_MULTISELECT,                              4, 140, 150, 100},
    {IDC_BALKEN,   "msctls_progress32", "",            0,                                          160, 140, 160,  10},
    {IDC_WEITER,   "Button",            "&Weiter",     WS_TABSTOP,                                 160, 250,  50,  14},
    {IDOK,         "Button",            "OK",          BS_DEFPUSHBUTTON | WS_TABSTOP,              215, 250,  50,  14},
    {IDCANCEL,     "Button",            "Abbrechen",   WS_TABSTOP,                                 270, 250,  55,  14},
}};

// Has no WS_VISIBLE, unlike kSchau, so a dialog made from it with Create stays hidden until
// ShowWindow.
const DialogTemplate kSchauModal{IDD_SCHAU_MODAL, "Modal", WS_POPUP | WS_CAPTION, 150, 60, {
    {IDC_NAME, "Edit",   "",   WS_TABSTOP | WS_BORDER,         5,  5, 100, 12},
    {IDOK,     "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 90, 40,  50, 14},
}};
// clang-format on

struct Notice {
    UINT id;
    // A notification code in CSchauDlg's log, a virtual key in CTastenDlg's.
    UINT code;
};

// Logs what the controls report to their dialog and then lets the base class handle it as usual.
// The log grows until a test clears it, so a test that counts notifications clears it first or
// starts with a new dialog.
class CSchauDlg : public CDialog {
public:
    using CDialog::CDialog;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Menu and accelerator commands have no control handle in lParam and stay out of the log.
        if (message == WM_COMMAND && lParam)
            notices.push_back({LOWORD(wParam), HIWORD(wParam)});
        if (message == WM_NOTIFY) {
            auto* hdr = reinterpret_cast<NMHDR*>(lParam);
            notices.push_back({static_cast<UINT>(hdr->idFrom), hdr->code});
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    // Adds up the matches, each comparison counting as 0 or 1; a notification that never came
    // gives 0.
    size_t Count(UINT id, UINT code) const
    {
        size_t n = 0;
        for (const Notice& notice : notices)
            n += notice.id == id && notice.code == code;
        return n;
    }
    std::vector<Notice> notices;
};

// Takes year, month, day: Date(2026, 1, 16) is 16 January 2026. No other field is assigned.
SYSTEMTIME Date(WORD y, WORD m, WORD d)
{
    SYSTEMTIME st;
    st.wYear = y;
    st.wMonth = m;
    st.wDay = d;
    return st;
}

// Fixture for the tests below. It makes both templates known by their ids, so that a test can
// create a dialog from the id alone, and offers typed access to the controls.
class WxPresenter : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be asked for
        // here before going on.
        if (IsSkipped())
            return;
        RegisterDialogTemplates({&kSchau, &kSchauModal});
    }
    // The control must exist in the dialog and have the class T: the result of the cast is
    // dereferenced without a check, and a wrong id or class would give a null pointer.
    template <class T>
    T& Get(CDialog& dlg, UINT id)
    {
        return *dynamic_cast<T*>(dlg.GetDlgItem(id));
    }
};

// Runs in two halves on one dialog: first the model is changed and the widgets are read, then the
// widgets get input and the model is read. The second half builds on the values the first one
// left, such as the checked IDC_AKTIV and the disabled IDC_WEITER, so steps cannot be moved
// freely.
TEST_F(WxPresenter, EveryControlClassFollowsTheModelAndFeedsInputBack)
{
    CSchauDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SCHAU));
    Wx().Pump();
    for (CWnd* child : dlg.GetChildren())
        EXPECT_TRUE(Wx().HasWidget(*child)) << child->GetClassName();

    // ---- model side ----
    auto& wahl = Get<CComboBox>(dlg, IDC_WAHL);
    for (const char* text : {"Jänner", "Februar", "März"})
        wahl.AddString(text);
    auto& kasse = Get<CComboBox>(dlg, IDC_KASSE);
    for (const char* text : {"ÖGK Wien", "BVAEB"})
        kasse.SetItemData(kasse.AddString(text), 1);
    auto& liste = Get<CListBox>(dlg, IDC_LISTE);
    for (const char* text : {"Huber", "Maier", "Öztürk"})
        liste.AddString(text);
    auto& ansicht = Get<CListCtrl>(dlg, IDC_ANSICHT);
    ansicht.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    ansicht.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
    ansicht.InsertColumn(1, "Betrag", LVCFMT_RIGHT, 100);
    // A tab separates the cells, so "Huber" stands under Name and "1.234,50" under Betrag. The
    // last argument needs more than 32 bits.
    ansicht.InsertRow(0, "Huber\t1.234,50", 0x100000001LL);
    ansicht.InsertRow(1, "Maier\t99,00", 2);
    auto& reiter = Get<CTabCtrl>(dlg, IDC_REITER);
    reiter.InsertItem(0, "Allgemein");
    reiter.InsertItem(1, "Bank");
    auto& dreher = Get<CSpinButtonCtrl>(dlg, IDC_DREHER);
    // The template gives the spin button UDS_SETBUDDYINT but no automatic buddy, so the edit has
    // to be named here. From then on a position set on the spin button is also written into
    // IDC_ANZAHL as text.
    dreher.SetBuddy(dlg.GetDlgItem(IDC_ANZAHL));
    dreher.SetRange32(0, 12);

    // Drops what creating and filling the controls reported, so that the check for echoes further
    // down sees only the changes made from here on.
    dlg.notices.clear();
    dlg.SetDlgItemText(IDC_NAME, "Mustermann");
    dlg.CheckDlgButton(IDC_AKTIV, BST_CHECKED);
    dlg.CheckDlgButton(IDC_DREI, BST_INDETERMINATE);
    dlg.CheckDlgButton(IDC_RADIO_B, BST_CHECKED);
    wahl.SetCurSel(2);
    kasse.SetCurSel(1);
    liste.SetCurSel(1);
    ansicht.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ansicht.SetCheck(0, TRUE);
    reiter.SetCurSel(1);
    dreher.SetPos32(7);
    SYSTEMTIME datum = Date(2026, 1, 16);
    Get<CDateTimeCtrl>(dlg, IDC_DATUM).SetTime(&datum);
    Get<CMonthCalCtrl>(dlg, IDC_KALENDER).SetSelRange(Date(2026, 1, 12), Date(2026, 1, 16));
    Get<CProgressCtrl>(dlg, IDC_BALKEN).SetPos(40);
    dlg.GetDlgItem(IDC_WEITER)->EnableWindow(FALSE);
    dlg.GetDlgItem(IDCANCEL)->SetWindowText("&Schließen");
    // The changes above are made on the model; the loop has to run before the widgets are read.
    Wx().Pump();

    EXPECT_EQ(Wx().WidgetText(*dlg.GetDlgItem(IDC_NAME)), "Mustermann");
    EXPECT_EQ(Wx().WidgetCheck(*dlg.GetDlgItem(IDC_AKTIV)), 1);
    // The widget's check state is a number: 0 for off, 1 for checked and 2 for the third state.
    EXPECT_EQ(Wx().WidgetCheck(*dlg.GetDlgItem(IDC_DREI)), 2);
    EXPECT_EQ(Wx().WidgetCheck(*dlg.GetDlgItem(IDC_RADIO_B)), 1);
    EXPECT_EQ(Wx().WidgetSelection(wahl), 2);
    // This box is CBS_DROPDOWN and has a text field, so its text is compared; the drop-down list
    // above is compared by index, where 2 is the third entry.
    EXPECT_EQ(Wx().WidgetText(kasse), "BVAEB");
    EXPECT_EQ(Wx().WidgetSelection(liste), 1);
    EXPECT_EQ(Wx().WidgetSelection(ansicht), 1);
    EXPECT_EQ(Wx().WidgetSelection(reiter), 1);
    EXPECT_EQ(Wx().WidgetText(dreher), "7");
    // Nobody set this text directly: the 7 came from the spin button through its buddy.
    EXPECT_EQ(Wx().WidgetText(*dlg.GetDlgItem(IDC_ANZAHL)), "7");
    EXPECT_EQ(Wx().WidgetText(*dlg.GetDlgItem(IDC_DATUM)), "16.01.2026");
    // The selection runs from 12 to 16 January; the text read from the widget is its first day.
    EXPECT_EQ(Wx().WidgetText(*dlg.GetDlgItem(IDC_KALENDER)), "12.01.2026");
    EXPECT_EQ(Wx().WidgetText(*dlg.GetDlgItem(IDC_BALKEN)), "40");
    EXPECT_FALSE(Wx().WidgetEnabled(*dlg.GetDlgItem(IDC_WEITER)));
    EXPECT_EQ(Wx().WidgetText(*dlg.GetDlgItem(IDCANCEL)), "&Schließen");

    // Writing into the widgets raised no input: only the model's own
    // notifications (the edit's, and the list view's state changes).
    for (const Notice& notice : dlg.notices) {
        // IDC_ANZAHL belongs here because SetPos32 wrote the 7 into it, which is a change made by
        // the model too.
        bool own = notice.id == IDC_NAME || notice.id == IDC_ANZAHL ||
                   (notice.id == IDC_ANSICHT && notice.code == LVN_ITEMCHANGED);
        EXPECT_TRUE(own) << notice.id << " " << notice.code;
    }

    std::filesystem::path shots = std::filesystem::path(ZIRBO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    std::string png = (shots / "alle-steuerelemente.png").string();
    ASSERT_TRUE(Wx().SaveScreenshot(dlg, png));
    // A lower bound on the file size tells a real picture from an empty file; what the picture
    // shows is not compared.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);

    // ---- widget side ----
    dlg.notices.clear();
    ASSERT_TRUE(Wx().UserType(*dlg.GetDlgItem(IDC_NAME), "Musterfrau"));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_NAME), "Musterfrau");
    // The whole text arrives as one change. Typing key by key, as UserTypeKeys does in a later
    // test, reports a change for each letter.
    EXPECT_EQ(dlg.Count(IDC_NAME, EN_CHANGE), 1u);
    EXPECT_EQ(Wx().WidgetText(*dlg.GetDlgItem(IDC_NAME)), "Musterfrau");

    ASSERT_TRUE(Wx().UserClick(*dlg.GetDlgItem(IDC_AKTIV)));
    // The box was checked in the first half, so one click clears it.
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_AKTIV), 0u);
    EXPECT_EQ(dlg.Count(IDC_AKTIV, BN_CLICKED), 1u);

    ASSERT_TRUE(Wx().UserClick(*dlg.GetDlgItem(IDC_DREI)));
    // The box stood at BST_INDETERMINATE, the last state of the cycle, so a click leads back to
    // unchecked.
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_DREI), static_cast<UINT>(BST_UNCHECKED));  // the model's cycle
    EXPECT_EQ(Wx().WidgetCheck(*dlg.GetDlgItem(IDC_DREI)), 0);

    ASSERT_TRUE(Wx().UserClick(*dlg.GetDlgItem(IDC_RADIO_A)));
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RADIO_A), 1u);
    // Radio B was checked in the first half; the click on A has to clear it in the model as well.
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RADIO_B), 0u);

    ASSERT_TRUE(Wx().UserSelect(wahl, 0));
    EXPECT_EQ(wahl.GetCurSel(), 0);
    EXPECT_EQ(dlg.Count(IDC_WAHL, CBN_SELCHANGE), 1u);

    ASSERT_TRUE(Wx().UserType(kasse, "Tiroler Kasse"));
    // The typed text matches none of the entries, so nothing is selected any more, while the text
    // itself stays in the box.
    EXPECT_EQ(kasse.GetCurSel(), CB_ERR);
    EXPECT_EQ(kasse.GetWindowText(), "Tiroler Kasse");

    ASSERT_TRUE(Wx().UserSelect(liste, 2));
    EXPECT_EQ(liste.GetCurSel(), 2);
    EXPECT_EQ(dlg.Count(IDC_LISTE, LBN_SELCHANGE), 1u);

    ASSERT_TRUE(Wx().UserSelect(ansicht, 0));
    Wx().Pump();
    EXPECT_EQ(ansicht.GetNextItem(-1, LVNI_SELECTED), 0);
    // At least one, not exactly one: moving the selection from row 1 to row 0 changes the state of
    // both rows.
    EXPECT_GE(dlg.Count(IDC_ANSICHT, LVN_ITEMCHANGED), 1u);

    ASSERT_TRUE(Wx().UserSelect(reiter, 0));
    EXPECT_EQ(reiter.GetCurSel(), 0);
    EXPECT_EQ(dlg.Count(IDC_REITER, TCN_SELCHANGE), 1u);

    // A day of the month on display is picked; one of the next month pages
    // the calendar there.
    auto& kalender = Get<CMonthCalCtrl>(dlg, IDC_KALENDER);
    ASSERT_TRUE(Wx().UserPickDay(kalender, Date(2026, 1, 20)));
    SYSTEMTIME von, bis;
    kalender.GetSelRange(von, bis);
    EXPECT_EQ(DaysFromDate(von), DaysFromDate(Date(2026, 1, 20)));
    EXPECT_EQ(dlg.Count(IDC_KALENDER, MCN_SELECT), 1u);
    // 3 February lies outside January, the month on display after the pick of the 20th.
    ASSERT_TRUE(Wx().UserPickDay(kalender, Date(2026, 2, 3)));
    const MonthCalItem& shown = kalender.GetMonthItems().front();
    // Year and month are folded into one number for the comparison: 2026 * 100 + 2 = 202602.
    EXPECT_EQ(shown.year * 100 + shown.month, 202602);
    // A single entry, so one month is on display, and it is the one the model moved to.
    EXPECT_EQ(Wx().WidgetMonths(kalender), std::vector<std::string>{"2.2026 blättert Nachbartage"});

    int clicked = 0;
    dlg.HandleCommand(IDC_WEITER, BN_CLICKED, [&] { ++clicked; });
    // The button was disabled in the first half. It is enabled again and the loop runs, so that
    // the widget can take the click.
    dlg.GetDlgItem(IDC_WEITER)->EnableWindow(TRUE);
    Wx().Pump();
    ASSERT_TRUE(Wx().UserClick(*dlg.GetDlgItem(IDC_WEITER)));
    EXPECT_EQ(clicked, 1);

    ASSERT_TRUE(Wx().SaveScreenshot(dlg, (shots / "alle-steuerelemente-nachher.png").string()));
    // The loop runs once more after the window is destroyed, so that work the toolkit puts off
    // until then is finished before the next test.
    dlg.DestroyWindow();
    Wx().Pump();
}

// A list filled with redraw off reaches the widget when redraw is back on,
// rows and selection, without a sync per row.
TEST_F(WxPresenter, ListFilledWithRedrawOffShowsWhenRedrawIsBackOn)
{
    CSchauDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SCHAU));
    Wx().Pump();
    auto& ansicht = Get<CListCtrl>(dlg, IDC_ANSICHT);
    ansicht.InsertColumn(0, "PLZ", LVCFMT_LEFT, 60);
    ansicht.InsertColumn(1, "Ort", LVCFMT_LEFT, 150);
    ansicht.SetRedraw(FALSE);
    // The rows run from "1000" with "Ort 0" to "2999" with "Ort 1999"; the row selected below is
    // "2500" with "Ort 1500".
    for (int i = 0; i < 2000; ++i)
        ansicht.InsertRow(i, std::to_string(1000 + i) + "\tOrt " + std::to_string(i), i);
    ansicht.SetItemState(1500, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The loop runs while redraw is still off: without this, the missing selection below could
    // simply mean that the loop had not had its turn.
    Wx().Pump();
    EXPECT_EQ(Wx().WidgetSelection(ansicht), -1);  // nothing shown yet
    ansicht.SetRedraw(TRUE);
    Wx().Pump();
    // Turning redraw on is enough: the selection made in the meantime is not set again.
    EXPECT_EQ(Wx().WidgetSelection(ansicht), 1500);
}

TEST_F(WxPresenter, ModalDialogRunsInTheToolkitLoopAndEndsThroughTheModel)
{
    CSchauDlg dlg(IDD_SCHAU_MODAL);
    // The first-shown message runs from the toolkit's modal loop.
    std::string typed;
    // The handler has to be in place before DoModal, which returns only once the dialog has ended.
    // It types, presses OK and reads the text back while still inside the handler, because the
    // controls are not to be relied on after DoModal.
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Wx().UserType(*dlg.GetDlgItem(IDC_NAME), "im Dialog");
        Wx().UserClick(*dlg.GetDlgItem(IDOK));
        typed = dlg.GetDlgItemText(IDC_NAME);
        return 0;
    });
    // The result comes from the click on OK inside the handler; nothing in this test calls
    // EndDialog itself.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(typed, "im Dialog");
}

TEST_F(WxPresenter, FrameShowsItsStatusBarPanes)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.Create("zirbo", CRect(0, 0, 640, 400)));
    // The widths belong to the panes from left to right; -1 gives the last pane the rest of the
    // bar.
    SetPaneWidths(*frame.GetStatusBar(), {300, 120, -1});
    frame.ShowWindow(SW_SHOW);
    Wx().Pump();
    ASSERT_TRUE(Wx().HasWidget(*frame.GetStatusBar()));
    // The text is asked for by its string id, through the frame, and lands in the bar's first
    // pane.
    frame.SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    Wx().Pump();
    EXPECT_EQ(Wx().WidgetText(*frame.GetStatusBar()), "Bereit");
    frame.DestroyWindow();
    Wx().Pump();
}

// A run that sets a status text and moves the bar in the status bar per
// record: the model keeps every text and position, the screen shows them a
// tenth of a second apart (the toolkit paints each text and position it is
// given at once); the last ones are there as soon as the loop runs again,
// or the program repaints a window.
TEST_F(WxPresenter, StatusTextsAndBarPositionsOfAFastRunReachTheScreenTenTimesASecondAndTheLastOnesStay)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.Create("zirbo", CRect(0, 0, 640, 400)));
    CStatusBar& bar = *frame.GetStatusBar();
    SetPaneWidths(bar, {300, 120, -1});
    CProgressCtrl gauge;
    // The bar is a child of the status bar and takes the rectangle of pane 1, so the pane widths
    // have to be set before it is read.
    ASSERT_TRUE(gauge.Create(WS_CHILD | WS_VISIBLE, bar.GetItemRect(1), &bar, 100));
    gauge.SetRange(0, 100);
    frame.ShowWindow(SW_SHOW);
    Wx().Pump();
    // Waits longer than the tenth of a second between two updates, so that the first text of the
    // run is shown at once and not held back because of the start-up.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    // The message loop does not run in here. The texts go from "Berechne 0" to "Berechne 49" and
    // the positions from 1 to 50.
    for (int i = 0; i < 50; ++i) {
        bar.SetPaneText(0, "Berechne " + std::to_string(i));
        gauge.SetPos(i + 1);
    }
    EXPECT_EQ(bar.GetPaneText(0), "Berechne 49");
    EXPECT_EQ(gauge.GetPos(), 50);
    // The first text went through and the others came too soon after it. The position 1, set right
    // after that text, was held back as well, so the bar still shows 0.
    EXPECT_EQ(Wx().WidgetText(bar), "Berechne 0");
    EXPECT_EQ(Wx().WidgetText(gauge), "0");
    Wx().Pump();
    EXPECT_EQ(Wx().WidgetText(bar), "Berechne 49");
    EXPECT_EQ(Wx().WidgetText(gauge), "50");

    // A second run directly after the first, without a pause, ending at "Berechne 59" and position
    // 60.
    for (int i = 50; i < 60; ++i) {
        bar.SetPaneText(0, "Berechne " + std::to_string(i));
        gauge.SetPos(i + 1);
    }
    // Repainting the frame has to bring out the values held back for the status bar and the bar in
    // it, without the message loop.
    frame.UpdateWindow();
    EXPECT_EQ(Wx().WidgetText(bar), "Berechne 59");
    EXPECT_EQ(Wx().WidgetText(gauge), "60");
    // The bar lives inside the frame's status bar, so it goes before the frame does.
    gauge.DestroyWindow();
    frame.DestroyWindow();
    Wx().Pump();
}

// The arrow pair of the status bar is drawn from a picture kept between
// paints: the picture follows the pair's state (a disabled pair has the
// toolkit's disabled buttons) and comes back when the state does.
TEST_F(WxPresenter, ArrowPairOnTheStatusBarShowsItsStateAfterEveryChange)
{
    CTestFrame frame;
    ASSERT_TRUE(frame.Create("zirbo", CRect(0, 0, 640, 400)));
    CStatusBar& bar = *frame.GetStatusBar();
    SetPaneWidths(bar, {300, 40, -1});
    CSpinButtonCtrl arrows;
    ASSERT_TRUE(arrows.Create(WS_CHILD | WS_VISIBLE | UDS_HORZ, bar.GetItemRect(1), &bar, 101));
    frame.ShowWindow(SW_SHOW);
    Wx().Pump();
    // Saves the arrows as a PNG, reads the file back and returns its pixels, three bytes each, so
    // that two states can be compared as plain vectors. The bytes are copied because the image
    // frees its own when it goes out of scope. An image that could not be loaded gives an empty
    // vector.
    auto picture = [&](const char* name) {
        const std::string path = Screenshot(name);
        EXPECT_TRUE(Wx().SaveScreenshot(arrows, path));
        wxImage image(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG);
        return image.IsOk() ? std::vector<unsigned char>(image.GetData(),
                                                         image.GetData() + image.GetWidth() * image.GetHeight() * 3)
                            : std::vector<unsigned char>();
    };
    // The order is disabled, enabled, disabled: the third picture shows whether the kept one is
    // replaced when the state returns, which two steps would not reveal.
    arrows.EnableWindow(FALSE);
    const auto disabled = picture("pfeile-gesperrt.png");
    arrows.EnableWindow(TRUE);
    const auto enabled = picture("pfeile-aktiv.png");
    arrows.EnableWindow(FALSE);
    const auto again = picture("pfeile-wieder-gesperrt.png");
    // Two empty vectors are equal, so without this check pictures that failed to load would pass
    // the last comparison.
    ASSERT_FALSE(disabled.empty());
    EXPECT_NE(disabled, enabled);
    EXPECT_EQ(disabled, again);
    arrows.DestroyWindow();
    frame.DestroyWindow();
    Wx().Pump();
}

TEST_F(WxPresenter, DatePickerWritesAndReadsGermanDatesWhateverTheLocale)
{
    CSchauDlg dlg(IDD_SCHAU);
    ASSERT_TRUE(dlg.Create(IDD_SCHAU));
    Wx().Pump();
    auto& picker = Get<CDateTimeCtrl>(dlg, IDC_DATUM);
    // The same control as picker, as a plain window for the calls that act on its widget.
    CWnd& widget = *dlg.GetDlgItem(IDC_DATUM);
    SYSTEMTIME datum = Date(2026, 1, 16);
    picker.SetTime(&datum);
    EXPECT_EQ(Wx().WidgetText(widget), "16.01.2026");

    // clang-format off
    struct Typed {
        // A year of two digits gets its century from its value: 26 becomes 2026 and 30 becomes
        // 1930, so the turn lies somewhere between them.
        const char* text;
        const char* shown;  // what the box shows after it was left
        int day, month, year;  // the model's date; day 0: none
    } typed[] = {
        {"1.2.26",     "01.02.2026", 1, 2, 2026},
        {"24.12.1999", "24.12.1999", 24, 12, 1999},
        {"3.4.30",     "03.04.1930", 3, 4, 1930},
        {"31.02.2026", "03.04.1930", 3, 4, 1930},  // no such day: the last date stays
        {"heute",      "03.04.1930", 3, 4, 1930},
        {"",           "",           0, 0, 0},     // the box allows no date
    };
    // clang-format on
    for (const Typed& t : typed) {
        // The rows share one picker and run in sequence. A text that is refused leaves the date of
        // the row before, which is why "31.02.2026" and "heute" expect 3 April 1930 from "3.4.30".
        // Moving or removing a row changes what the following ones must show.
        ASSERT_TRUE(Wx().UserType(widget, t.text));
        EXPECT_EQ(Wx().WidgetText(widget), t.shown) << t.text;
        SYSTEMTIME st;
        if (t.day == 0) {
            EXPECT_EQ(picker.GetTime(st), GDT_NONE) << t.text;
        } else {
            // Stops the test if there is no date, since the fields compared below mean something
            // only with GDT_VALID.
            ASSERT_EQ(picker.GetTime(st), GDT_VALID) << t.text;
            EXPECT_EQ(st.wDay, t.day);
            EXPECT_EQ(st.wMonth, t.month);
            EXPECT_EQ(st.wYear, t.year);
        }
    }
    dlg.DestroyWindow();
    Wx().Pump();
}

TEST_F(WxPresenter, UpdateWindowDrawsAShownWindowBeforeTheMessageLoopRuns)
{
    // A window shown and updated during the start-up is on the screen with
    // its picture at once; the model's posted messages wait for the loop.
    class CBildDlg : public CDialog {
    public:
        using CDialog::CDialog;
        int paints = 0;
        int posted = 0;

    protected:
        // Counts the paints and fills a small square, so that the window has a picture of its own
        // to draw.
        void OnPaint(CPaintDC& dc) override
        {
            ++paints;
            dc.FillSolidRect(CRect(0, 0, 20, 20), RGB(3, 76, 121));
        }
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // Counts the message when it is delivered, not when it is posted.
            if (message == WM_APP)
                ++posted;
            return CDialog::WindowProc(message, wParam, lParam);
        }
    } dlg(IDD_SCHAU_MODAL);
    ASSERT_TRUE(dlg.Create(IDD_SCHAU_MODAL, nullptr));
    // Posted before the window is shown, so it is already waiting when UpdateWindow runs. If
    // UpdateWindow worked off the queue, the count of 0 below would fail.
    dlg.PostMessage(WM_APP);
    dlg.ShowWindow(SW_SHOW);
    dlg.UpdateWindow();
    EXPECT_TRUE(Wx().WidgetShown(dlg));
    // More than one paint is allowed, since showing and updating may each cause one; what matters
    // is that there was one before the loop ran.
    EXPECT_GT(dlg.paints, 0);
    EXPECT_EQ(dlg.posted, 0);
    Wx().Pump();
    EXPECT_EQ(dlg.posted, 1);
    dlg.DestroyWindow();
    Wx().Pump();
}

// Sees every key the dialog's controls get before they do, takes Insert,
// and answers help requests.
class CTastenDlg : public CDialog {
public:
    using CDialog::CDialog;
    // Notes the key first and decides afterwards, so Insert is in the log although it is taken.
    // Returning TRUE ends the key's way here; the others go on to the base class. The message
    // names the control that has the key, and its id is looked up from that handle.
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN) {
            keys.push_back({static_cast<UINT>(CWnd::FromHandle(msg->hwnd)->GetDlgCtrlID()),
                            static_cast<UINT>(msg->wParam)});
            if (msg->wParam == VK_INSERT)
                return TRUE;
        }
        return CDialog::PreTranslateMessage(msg);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // lParam points to a HELPINFO that names the control. The request is answered here and
        // does not reach the base class.
        if (message == WM_HELP) {
            helpFor.push_back(reinterpret_cast<HELPINFO*>(lParam)->iCtrlId);
            return TRUE;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    std::vector<Notice> keys;  // control id, virtual key
    std::vector<int> helpFor;
};

TEST_F(WxPresenter, KeysOnAControlPassTheDialogFirstAndTheEditShowsItsCueBanner)
{
    CTastenDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SCHAU));
    Wx().Pump();
    CWnd& name = *dlg.GetDlgItem(IDC_NAME);
    CWnd& ansicht = *dlg.GetDlgItem(IDC_ANSICHT);

    // The result tells whether the key goes on to the control: false means that the dialog kept
    // it.
    EXPECT_FALSE(Wx().UserKeyDown(ansicht, VK_INSERT));  // taken by the dialog
    EXPECT_TRUE(Wx().UserKeyDown(name, 'A'));            // goes on to the text field
    EXPECT_TRUE(Wx().UserKeyDown(ansicht, VK_DOWN));
    // All three keys are in the log, also the Insert that the list view never got.
    ASSERT_EQ(dlg.keys.size(), 3u);
    EXPECT_EQ(dlg.keys[0].id, IDC_ANSICHT);
    EXPECT_EQ(dlg.keys[0].code, static_cast<UINT>(VK_INSERT));
    EXPECT_EQ(dlg.keys[1].id, IDC_NAME);
    EXPECT_EQ(dlg.keys[1].code, static_cast<UINT>('A'));
    EXPECT_EQ(dlg.keys[2].code, static_cast<UINT>(VK_DOWN));

    // F1 asks the dialog for help on the control, once.
    EXPECT_FALSE(Wx().UserKeyDown(name, VK_F1));
    ASSERT_EQ(dlg.helpFor.size(), 1u);
    EXPECT_EQ(dlg.helpFor[0], static_cast<int>(IDC_NAME));

    // TRUE keeps the banner visible while the edit has the focus, as in Win32. The text is passed
    // as a char string here, where Win32 expects a wide one.
    name.SendMessage(EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>("Suchen …"));
    Wx().Pump();
    EXPECT_EQ(Wx().WidgetHint(name), "Suchen …");
    EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot("cue_banner.png")));
}

TEST_F(WxPresenter, KeysTypedIntoAnEmptyEditArriveInTheirOrder)
{
    CSchauDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_SCHAU));
    Wx().Pump();
    // The edit that has the focus first, and one the keyboard moves to.
    for (UINT id : {IDC_NAME, IDC_ANZAHL}) {
        CWnd& edit = *dlg.GetDlgItem(id);
        // The keys are sent one after another. If the caret went back to the front whenever the
        // model and the widget exchange the text, later letters would stand before earlier ones.
        ASSERT_TRUE(Wx().UserTypeKeys(edit, "Lena")) << id;
        EXPECT_EQ(Wx().WidgetText(edit), "Lena") << id;
        EXPECT_EQ(edit.GetWindowText(), "Lena") << id;
        // One change for each of the four letters, so the model followed every key and not just
        // the finished text.
        EXPECT_EQ(dlg.Count(id, EN_CHANGE), 4u) << id;
    }
}

TEST_F(WxPresenter, ModelTimersRunWhileAModelTimerHoldsAModalDialogOfTheToolkit)
{
    // A model timer opens a modal dialog (as the command of a menu item
    // chosen from a timer does); the model's other timers run while it is
    // open: the second timer of the window ends it. Should they not, the
    // test program ends after 30 seconds with the dialog named, instead of
    // waiting behind it for the run's time limit.
    struct Case {
        // Names the case in the failure messages and in the watchdog's output.
        const char* dialog;
        // Does not return before the dialog is closed, so whatever ends it has to run inside this
        // call.
        std::function<void(CWxHost&)> open;
        std::function<bool(CWxHost&)> end;  // true once it ended the dialog
    };
    const Case cases[] = {
        {"file dialog",
         [](CWxHost& h) {
             FileDialogDesc request;
             request.open = false;
             request.title = "Neue Datenbank";
             request.filter = "zirbo Datenbanken (*.zirbo)|*.zirbo|Alle Dateien (*.*)|*.*|";
             h.PromptFileName(nullptr, request);
         },
         [](CWxHost& h) { return CWxDriver(h).UserCancelFileDialog(); }},
        {"task dialog",
         [](CWxHost& h) {
             TaskDialogDesc request;
             request.windowTitle = "zirbo";
             request.content = "Weiter?";
             // OK is the only button, and it is the one that the case's end function presses.
             request.commonButtons = {IDOK};
             h.TaskDialog(nullptr, request);
         },
         [](CWxHost& h) { return CWxDriver(h).UserPressTaskDialogButton(IDOK); }},
        {"dialog of the program",
         [](CWxHost&) {
             CSchauDlg dlg(IDD_SCHAU_MODAL);
             dlg.DoModal();
         },
         [](CWxHost&) {
             CDialog* modal = CMessageQueue::Get().GetTopModal();
             // The timer may come before the dialog has its window. The answer is then false and
             // the next tick tries again.
             if (!modal || !modal->GetSafeHwnd())
                 return false;
             modal->EndDialog(IDCANCEL);
             return true;
         }},
    };
    for (const Case& c : cases) {
        // The case before ended with PostQuit, so each one starts with the queue reset.
        CMessageQueue::Get().Reset();
        CTestFrame window;
        ASSERT_TRUE(window.Create("Zeitgeber", CRect(0, 0, 10, 10))) << c.dialog;
        bool opened = false;
        bool ended = false;
        // Both timers arrive here, and the second does so while the call for the first is still
        // running: timer 1 opens the dialog and waits in c.open, timer 2 ends it, and only then
        // does the first call go on, stop timer 2 and quit the loop.
        window.HandleMessage(WM_TIMER, [&](WPARAM id, LPARAM) -> LRESULT {
            if (id == 1 && !opened) {
                // Set before the dialog opens, since timer 2 acts only once this is true and
                // c.open does not return until then.
                opened = true;
                window.KillTimer(1);
                c.open(*host);
                window.KillTimer(2);
                CMessageQueue::Get().PostQuit(0);
            } else if (id == 2 && opened && !ended) {
                // Stays false as long as there is no dialog to end, so timer 2 keeps trying at
                // each tick.
                ended = c.end(*host);
            }
            return 0;
        });
        std::mutex lock;
        std::condition_variable wake;
        bool returned = false;
        std::thread watchdog([&] {
            std::unique_lock<std::mutex> held(lock);
            // The condition is checked before and after each wait, so an early notification is not
            // missed and a spurious wake-up does no harm. The result is false only if 30 seconds
            // passed and the loop had not returned.
            if (!wake.wait_for(held, std::chrono::seconds(30), [&] { return returned; })) {
                std::fprintf(stderr, "the model's timers did not run under the %s\n", c.dialog);
                // The main thread is stuck inside the dialog and cannot be made to return, so the
                // process ends at once, without running destructors.
                std::_Exit(1);
            }
        });
        const auto start = std::chrono::steady_clock::now();
        // Timer 1 fires after about 100 ms and opens the dialog; timer 2 follows at about 150 ms
        // and again every 150 ms.
        window.SetTimer(1, 100);
        window.SetTimer(2, 150);
        host->RunMessageLoop();
        {
            // The lock is released at the end of the block, before the notification, so the
            // watchdog can go on as soon as it wakes.
            std::lock_guard<std::mutex> held(lock);
            returned = true;
        }
        wake.notify_one();
        // The watchdog uses variables of this round and has to end before they do; destroying a
        // thread that was not joined would also terminate the program.
        watchdog.join();
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_TRUE(opened) << c.dialog;
        EXPECT_TRUE(ended) << c.dialog;
        // Well above the fraction of a second that the timers need and below the watchdog's 30, so
        // a dialog that ends late is reported as a failed test.
        EXPECT_LT(seconds, 10.0) << c.dialog;
        window.DestroyWindow();
        Wx().Pump();
    }
}

}  // namespace
