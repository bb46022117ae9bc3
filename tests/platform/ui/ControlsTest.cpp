// Controls of the window model: which changes notify the dialog, and how
// each kind keeps its state.
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MonthCalCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "tests/platform/ui/TestDialogs.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/ModelControls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each test gets a newly created, visible dialog with all kinds of controls. The dialog logs the
// notices its controls send, and most tests compare that log; the driver plays the user.
class Controls : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDialogTemplate(AllControlsTemplate());
        ASSERT_TRUE(dlg.Create(IDD_ALLES));
        dlg.ShowWindow(SW_SHOW);
        // Creating and showing the dialog may notify as well; a test should find only what it
        // caused itself.
        dlg.notices.clear();
    }
    // Gives null for an unknown id or a control of another class. The tests use the result
    // unchecked, so id and type must match the template.
    template <class T>
    T* Get(UINT id)
    {
        return dynamic_cast<T*>(dlg.GetDlgItem(id));
    }

    // Declared before the dialog because members are destroyed in reverse order: the dialog goes
    // first, while the driver is still there.
    CHeadlessDriver ui;
    CLoggingDialog dlg;
};

// Does not check the date, so a test can also build an impossible one. The weekday is not set.
SYSTEMTIME Date(WORD y, WORD m, WORD d)
{
    SYSTEMTIME st;
    st.wYear = y;
    st.wMonth = m;
    st.wDay = d;
    return st;
}

TEST_F(Controls, EditTextFromCodeNotifiesButChecksAndSelectionsDoNot)
{
    Get<CEdit>(IDC_NAME)->SetWindowText("Huber");
    // EN_UPDATE comes before EN_CHANGE, and one call gives one pair however long the text is.
    EXPECT_EQ(dlg.notices, (std::vector<Notice>{{IDC_NAME, EN_UPDATE}, {IDC_NAME, EN_CHANGE}}));
    dlg.notices.clear();
    Get<CEdit>(IDC_NAME)->SetWindowText("Huber");  // unchanged text: nothing
    Get<CButton>(IDC_AKTIV)->SetCheck(BST_CHECKED);
    Get<CButton>(IDC_ART_B)->SetCheck(BST_CHECKED);
    auto* kasse = Get<CComboBox>(IDC_KASSE);
    kasse->AddString("Wien");
    kasse->SetCurSel(0);
    Get<CTabCtrl>(IDC_REITER)->InsertItem(0, "Eins");
    Get<CTabCtrl>(IDC_REITER)->SetCurSel(0);
    // Covers everything since the last clear: the unchanged text, both checks, the list and the
    // tab.
    EXPECT_TRUE(dlg.notices.empty());
}

TEST_F(Controls, NotificationsAreLockedOutDuringDataExchange)
{
    dlg.changeNameInExchange = true;
    // FALSE moves data from the dialog to its controls. The text arrives, as the next line shows,
    // but its notices are held back.
    EXPECT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_NAME), "aus dem Austausch");
    EXPECT_TRUE(dlg.notices.empty());
    // After the exchange the same change notifies again.
    dlg.SetDlgItemText(IDC_NAME, "danach");
    // The usual pair, EN_UPDATE and EN_CHANGE.
    EXPECT_EQ(dlg.notices.size(), 2u);
}

TEST_F(Controls, FailedExchangeFocusesTheControlAndReportsFalse)
{
    dlg.failExchange = true;
    // TRUE moves data from the controls to the dialog. The focus shows the user which entry to
    // correct.
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_ORT));
}

TEST_F(Controls, UserInputNotifies)
{
    ui.Type(dlg, IDC_NAME, "Maier");
    ui.Click(dlg, IDC_AKTIV);
    auto* kasse = Get<CComboBox>(IDC_KASSE);
    kasse->AddString("Wien");
    ui.Select(dlg, IDC_KASSE, 0);
    // Typing takes the focus first, and the whole word gives a single pair of change notices.
    // Clicking the check box makes the edit lose the focus before the click is reported. Filling
    // the list from code adds nothing; choosing from it as the user does.
    EXPECT_EQ(dlg.notices, (std::vector<Notice>{{IDC_NAME, EN_SETFOCUS},
                                                {IDC_NAME, EN_UPDATE},
                                                {IDC_NAME, EN_CHANGE},
                                                {IDC_NAME, EN_KILLFOCUS},
                                                {IDC_AKTIV, BN_CLICKED},
                                                {IDC_KASSE, CBN_SELCHANGE},
                                                {IDC_KASSE, CBN_SELENDOK}}));
}

TEST_F(Controls, RadioGroupRunsFromGroupStyleToTheNextGroup)
{
    // The second group is set first, so that the clicks in the first group have a chance to
    // disturb it.
    ui.Click(dlg, IDC_ZWEITE_GRUPPE);
    ui.Click(dlg, IDC_ART_A);
    ui.Click(dlg, IDC_ART_C);
    EXPECT_EQ(Get<CButton>(IDC_ART_A)->GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(Get<CButton>(IDC_ART_C)->GetCheck(), BST_CHECKED);
    EXPECT_EQ(Get<CButton>(IDC_ZWEITE_GRUPPE)->GetCheck(), BST_CHECKED);  // another group
}

TEST_F(Controls, AutoAndThreeStateCheckBoxes)
{
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        ui.Click(dlg, IDC_DREI);
        seen.push_back(Get<CButton>(IDC_DREI)->GetCheck());
    }
    // An automatic three-state box goes from unchecked through checked and indeterminate back to
    // unchecked; a two-state box is back after two clicks.
    EXPECT_EQ(seen, (std::vector<int>{BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}));
    ui.Click(dlg, IDC_AKTIV);
    ui.Click(dlg, IDC_AKTIV);
    EXPECT_EQ(Get<CButton>(IDC_AKTIV)->GetCheck(), BST_UNCHECKED);

    // A disabled button takes no click.
    Get<CButton>(IDC_AKTIV)->EnableWindow(FALSE);
    dlg.notices.clear();
    // Calls the button directly, so the refusal has to come from the control.
    Get<CButton>(IDC_AKTIV)->Click();
    EXPECT_EQ(Get<CButton>(IDC_AKTIV)->GetCheck(), BST_UNCHECKED);
    EXPECT_TRUE(dlg.notices.empty());
}

TEST_F(Controls, EditLimitCutsTypingOnly)
{
    auto* edit = Get<CEdit>(IDC_NAME);
    edit->SetLimitText(3);
    ui.Type(dlg, IDC_NAME, "Jänner");
    // The limit counts characters, not bytes: "Jän" is three characters but four bytes in UTF-8.
    // Text set from code, below, is not cut.
    EXPECT_EQ(edit->GetWindowText(), "Jän");
    edit->SetWindowText("Februar");
    EXPECT_EQ(edit->GetWindowText(), "Februar");
    edit->SetReadOnly();
    EXPECT_FALSE(edit->Type("x"));
}

TEST_F(Controls, ComboBoxKeepsItemDataAndTypedTextClearsSelection)
{
    auto* kasse = Get<CComboBox>(IDC_KASSE);
    // The kinds of combo box share the two lowest style bits, and CBS_DROPDOWNLIST has both set.
    // They must be cleared first, or adding CBS_DROPDOWN would change nothing and there would be
    // no field to type in.
    kasse->ModifyStyle(0x3, CBS_DROPDOWN);
    // AddString returns the index of the new item. The number is wider than 32 bits, so cutting it
    // would show.
    kasse->SetItemData(kasse->AddString("Wien"), 0x1234567890ull);
    kasse->SetItemData(kasse->AddString("Graz"), 7);
    kasse->SetCurSel(1);
    EXPECT_EQ(kasse->GetWindowText(), "Graz");
    EXPECT_EQ(kasse->GetItemData(0), 0x1234567890ull);
    // An exact search still ignores case; -1 starts it at the first item.
    EXPECT_EQ(kasse->FindStringExact(-1, "WIEN"), 0);
    ui.Type(dlg, IDC_KASSE, "Linz");
    // Typing cancels the choice of "Graz", since the text no longer comes from the list.
    EXPECT_EQ(kasse->GetCurSel(), CB_ERR);
    EXPECT_EQ(kasse->GetWindowText(), "Linz");
    EXPECT_EQ(dlg.notices.back(), (Notice{IDC_KASSE, CBN_EDITCHANGE}));
    // Inserting before the selection keeps the same item selected.
    kasse->SetCurSel(1);
    // "Graz" moves from index 1 to 2 and the selection has to move along.
    kasse->InsertString(0, "Bregenz");
    EXPECT_EQ(kasse->GetLBText(kasse->GetCurSel()), "Graz");
}

// The dropped-down list is never narrower than the combo box; a template's
// width reaches the combo box as it is created.
TEST_F(Controls, AComboBoxKeepsItsDroppedWidth)
{
    auto* kasse = Get<CComboBox>(IDC_KASSE);
    const int own = kasse->GetWindowRect().Width();
    ASSERT_GT(own, 0);
    // Until a width is set, the list is as wide as the box.
    EXPECT_EQ(kasse->GetDroppedWidth(), own);
    EXPECT_EQ(kasse->SetDroppedWidth(own + 200), own + 200);
    // A negative width is refused and leaves the earlier one in place, while one that is too small
    // is raised to the box's own width.
    EXPECT_EQ(kasse->SetDroppedWidth(-1), CB_ERR);
    EXPECT_EQ(kasse->GetDroppedWidth(), own + 200);
    EXPECT_EQ(kasse->SetDroppedWidth(own / 2), own);

    // The box is 80 wide here and its last field, 750, is the width of the dropped list.
    DialogTemplate tmpl{4711,
                        "Breite Liste",
                        WS_POPUP | WS_CAPTION,
                        200,
                        60,
                        {
                            {IDC_KASSE, "ComboBox", "", CBS_DROPDOWNLIST | WS_TABSTOP, 10, 10, 80, 60, 0, 750},
                        }};
    RegisterDialogTemplate(tmpl);
    CDialog wide(4711);
    ASSERT_TRUE(wide.Create(4711));
    EXPECT_EQ(dynamic_cast<CComboBox*>(wide.GetDlgItem(IDC_KASSE))->GetDroppedWidth(), 750);
}

TEST_F(Controls, SortedListsInsertInGermanOrderIgnoringCase)
{
    CListBox list;
    ASSERT_TRUE(list.Create(LBS_SORT, CRect(0, 0, 50, 50), &dlg, 4711));
    for (const char* name : {"zeller", "Öhler", "Adam", "ober", "Ofner"})
        list.AddString(name);
    std::vector<std::string> order;
    for (int i = 0; i < list.GetCount(); ++i)
        order.push_back(list.GetText(i));
    // Comparing bytes would put the capitals before "ober" and "Öhler" at the very end. Here Ö
    // sorts like O, so "Öhler" follows "Ofner" because h comes after f.
    EXPECT_EQ(order, (std::vector<std::string>{"Adam", "ober", "Ofner", "Öhler", "zeller"}));
}

TEST_F(Controls, ListBoxExtendedSelection)
{
    auto* list = Get<CListBox>(IDC_LISTE);
    for (const char* name : {"a", "b", "c"})
        list->AddString(name);
    ui.Select(dlg, IDC_LISTE, 0);
    // TRUE adds the row to the selection, as a click with Ctrl held does; the plain selection
    // further down replaces both rows.
    list->ClickItem(2, TRUE);
    EXPECT_EQ(SelectedItems(*list), (std::vector<int>{0, 2}));
    ui.Select(dlg, IDC_LISTE, 1);
    EXPECT_EQ(SelectedItems(*list), (std::vector<int>{1}));
    EXPECT_EQ(dlg.notices.back(), (Notice{IDC_LISTE, LBN_SELCHANGE}));
}

TEST_F(Controls, ListViewRowsCarryTabSeparatedCellsAnd64BitData)
{
    auto* view = Get<CListCtrl>(IDC_ANSICHT);
    view->InsertColumn(0, "Name");
    view->InsertColumn(1, "Ort", LVCFMT_RIGHT, 80);
    view->InsertColumn(2, "PLZ");
    // Tabs separate the cells, two in a row leave one empty, and a line break ends the row, so
    // "Rest" is dropped. The item data would shrink to 1 if it were cut to 32 bits.
    EXPECT_EQ(view->InsertRow(0, "Huber\t\tWien\nRest", 0x100000001LL), 0);
    EXPECT_EQ(view->GetItemText(0, 0), "Huber");
    EXPECT_EQ(view->GetItemText(0, 1), "");
    EXPECT_EQ(view->GetItemText(0, 2), "Wien");
    EXPECT_EQ(RowText(*view, 0), "Huber\t\tWien");
    EXPECT_EQ(view->GetItemData(0), 0x100000001LL);
    EXPECT_EQ(view->GetColumn(1)->format, LVCFMT_RIGHT);
}

// Cells follow their columns when a column comes in, also in a row with
// fewer cells than columns; a row's text ends at a NUL, as a C string.
TEST_F(Controls, ListViewCellsFollowColumnChanges)
{
    auto* view = Get<CListCtrl>(IDC_ANSICHT);
    for (const char* name : {"Name", "Ort", "PLZ"})
        view->InsertColumn(view->GetColumnCount(), name);
    view->InsertRow(0, "Huber\tWien\t1010", 1);
    view->InsertRow(1, "Maier\t\t8010", 2);
    // The explicit length of 12 carries the NUL and what follows it into the string: 6 letters,
    // NUL, tab and 4 letters.
    view->InsertRow(2, std::string("Gruber\0\tGraz", 12), 3);
    // Cells from index 1 on move one to the right, and the new column starts out empty.
    view->InsertColumn(1, "Titel");
    EXPECT_EQ(RowText(*view, 0), "Huber\t\tWien\t1010");
    EXPECT_EQ(RowText(*view, 1), "Maier\t\t\t8010");
    // Everything after the NUL is gone; the three tabs are just the separators of four columns.
    EXPECT_EQ(RowText(*view, 2), "Gruber\t\t\t");
}

// The presenter hears nothing of a list filled with redraw off, and once
// what changed when redraw comes back on; the dialog still hears of every
// row, as from the control itself.
TEST_F(Controls, ListFilledWithRedrawOffReachesThePresenterOnce)
{
    auto* view = Get<CListCtrl>(IDC_ANSICHT);
    // Stands in for the presenter and records the changes of the watched list alone.
    struct CWatchingHost : CHeadlessHost {
        void WindowChanged(CWnd& wnd, WindowChange change) override
        {
            if (&wnd == watched)
                seen.push_back(change);
        }
        CWnd* watched = nullptr;
        std::vector<WindowChange> seen;
    } host;
    host.watched = view;
    SetHost(&host);
    view->SetRedraw(FALSE);
    for (int i = 0; i < 50; ++i)
        view->InsertRow(i, "Zeile\t" + std::to_string(i), i);
    view->SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    view->Invalidate();
    EXPECT_TRUE(host.seen.empty());
    // Counted by kind, because selecting a row adds a notice of its own.
    EXPECT_EQ(std::count(dlg.notices.begin(), dlg.notices.end(), Notice{IDC_ANSICHT, LVN_INSERTITEM}), 50);
    view->SetRedraw(TRUE);
    // Fifty inserts, a selection and a repaint shrink to two reports. The selection gets none of
    // its own beside the changed items.
    EXPECT_EQ(host.seen, (std::vector<WindowChange>{WindowChange::Items, WindowChange::Paint}));

    host.seen.clear();
    view->SetRedraw(FALSE);
    view->SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);
    view->SetRedraw(TRUE);
    view->SetRedraw(TRUE);  // nothing held any more
    view->InsertRow(50, "Zeile", 50);
    // On its own, the held selection is reported as such. The insert comes with redraw on and is
    // reported at once.
    EXPECT_EQ(host.seen, (std::vector<WindowChange>{WindowChange::Selection, WindowChange::Items}));
    // The watching host is a local variable, so the driver's host must be back in place before the
    // function ends.
    SetHost(&ui.Host());
}

TEST_F(Controls, ListViewStateChangesNotifyAlsoFromCode)
{
    auto* view = Get<CListCtrl>(IDC_ANSICHT);
    for (int i = 0; i < 3; ++i)
        view->InsertRow(i, "Zeile " + std::to_string(i), i);
    dlg.notices.clear();
    // Unlike the combo box and the tabs above, a list view reports changes made from code too.
    view->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    view->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);  // no change, no notice
    EXPECT_EQ(dlg.notices, (std::vector<Notice>{{IDC_ANSICHT, LVN_ITEMCHANGED}}));

    // Multiple selection keeps both rows; single selection keeps one.
    view->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(view->GetSelectedCount(), 2u);
    // The first argument removes styles and the second adds them. Two rows are still selected at
    // this point, and the next selection has to clear both.
    view->ModifyStyle(0, LVS_SINGLESEL);
    dlg.notices.clear();
    view->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(view->GetSelectedCount(), 1u);
    EXPECT_EQ(view->GetNextItem(-1, LVNI_SELECTED), 0);
    EXPECT_EQ(dlg.notices.size(), 3u);  // rows 1 and 2 lost it, row 0 got it

    // Only one row holds the focus.
    view->SetItemState(2, LVIS_FOCUSED, LVIS_FOCUSED);
    view->SetItemState(1, LVIS_FOCUSED, LVIS_FOCUSED);
    EXPECT_EQ(view->GetNextItem(-1, LVNI_FOCUSED), 1);
    // The search begins after row 1. Row 2 held the focus before and must have lost it.
    EXPECT_EQ(view->GetNextItem(1, LVNI_FOCUSED), -1);
}

TEST_F(Controls, ListViewCheckBoxes)
{
    auto* view = Get<CListCtrl>(IDC_ANSICHT);
    view->SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    view->InsertRow(0, "a", 10);
    view->InsertRow(1, "b", 20);
    EXPECT_FALSE(view->GetCheck(0));
    dlg.notices.clear();
    ClickCheckBox(*view, 1);
    EXPECT_TRUE(view->GetCheck(1));
    view->SetCheck(0, TRUE);
    // One notice comes from the user's click and one from SetCheck.
    EXPECT_EQ(dlg.notices, (std::vector<Notice>{{IDC_ANSICHT, LVN_ITEMCHANGED}, {IDC_ANSICHT, LVN_ITEMCHANGED}}));
    // The function receives the item data, not row numbers, and puts the larger first: "b" with 20
    // comes before "a" with 10.
    view->SortItems([](LPARAM a, LPARAM b) { return a > b ? -1 : a < b ? 1 : 0; });
    EXPECT_EQ(view->GetItemText(0, 0), "b");
    EXPECT_TRUE(view->GetCheck(0));
}

TEST_F(Controls, ListViewClickSelectsOneRowAndReportsIt)
{
    auto* view = Get<CListCtrl>(IDC_ANSICHT);
    for (int i = 0; i < 3; ++i)
        view->InsertRow(i, "Zeile", i);
    // Index -1 stands for all rows, so the double-click has three selected rows to reduce to one.
    view->SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    dlg.notices.clear();
    view->DoubleClickItem(2);
    EXPECT_EQ(view->GetSelectedCount(), 1u);
    EXPECT_EQ(view->GetNextItem(-1, LVNI_FOCUSED), 2);
    EXPECT_EQ(dlg.notices.back(), (Notice{IDC_ANSICHT, NM_DBLCLK}));
    // TRUE keeps row 2 selected and adds row 0.
    view->ClickItem(0, TRUE);
    EXPECT_EQ(view->GetSelectedCount(), 2u);
}

TEST_F(Controls, TabClickAsksFirstAndMayBeRefused)
{
    auto* tab = Get<CTabCtrl>(IDC_REITER);
    tab->InsertItem(0, "Allgemein");
    tab->InsertItem(1, "Bank");
    bool refuse = true;
    // A result other than 0 refuses the change. The flag is captured by reference, so flipping it
    // later changes the answer.
    dlg.HandleNotify(IDC_REITER, TCN_SELCHANGING, [&](NMHDR*) -> LRESULT { return refuse ? 1 : 0; });
    EXPECT_FALSE(tab->ClickTab(1));
    // The first tab inserted is the current one without being chosen, and the refused click leaves
    // it so.
    EXPECT_EQ(tab->GetCurSel(), 0);
    refuse = false;
    ui.Select(dlg, IDC_REITER, "Bank");
    EXPECT_EQ(tab->GetCurSel(), 1);
    EXPECT_EQ(dlg.notices.back(), (Notice{IDC_REITER, TCN_SELCHANGE}));
}

TEST_F(Controls, UpDownStepsWithinRangeAndWritesItsBuddy)
{
    auto* spin = Get<CSpinButtonCtrl>(IDC_DREHER);
    spin->SetBuddy(dlg.GetDlgItem(IDC_ANZAHL));
    spin->SetRange32(1, 3);
    spin->SetPos32(2);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ANZAHL), "2");
    dlg.notices.clear();
    // The first step goes from 2 to 3; the second would leave the range and stays at 3.
    spin->ClickArrow(+1);
    spin->ClickArrow(+1);
    EXPECT_EQ(spin->GetPos32(), 3);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ANZAHL), "3");
    // The step is announced before the buddy's text changes.
    EXPECT_EQ(dlg.notices.front(), (Notice{IDC_DREHER, UDN_DELTAPOS}));
    // A number typed into the buddy is where the next step starts.
    ui.Type(dlg, IDC_ANZAHL, "1");
    spin->ClickArrow(-1);
    // Starting from the typed 1, the step down stops at the lower end. Starting from the old
    // position 3, it would have given 2.
    EXPECT_EQ(spin->GetPos32(), 1);
}

TEST_F(Controls, DatePickerHoldsADateOrNone)
{
    auto* picker = Get<CDateTimeCtrl>(IDC_DATUM);
    SYSTEMTIME st = Date(2026, 2, 28);
    EXPECT_TRUE(picker->SetTime(&st));
    EXPECT_EQ(picker->GetWindowText(), "28.02.2026");
    SYSTEMTIME bad = Date(2026, 2, 29);
    // 2026 is not a leap year. Setting a date from code, valid or not, does not notify; picking
    // one as the user does.
    EXPECT_FALSE(picker->SetTime(&bad));
    EXPECT_TRUE(dlg.notices.empty());
    EXPECT_TRUE(picker->Pick(nullptr));
    SYSTEMTIME out;
    EXPECT_EQ(picker->GetTime(out), GDT_NONE);
    EXPECT_EQ(dlg.notices, (std::vector<Notice>{{IDC_DATUM, DTN_DATETIMECHANGE}}));
    // Without DTS_SHOWNONE the control must hold a date, so "none" is refused.
    picker->ModifyStyle(DTS_SHOWNONE, 0);
    EXPECT_FALSE(picker->SetTime(nullptr));
}

TEST_F(Controls, MonthCalendarSelectsARangeUpToItsMaximum)
{
    auto* cal = Get<CMonthCalCtrl>(IDC_KALENDER);
    EXPECT_TRUE(cal->SetMaxSelCount(31));
    // Both ends count: 1 to 31 March is 31 days, just the maximum.
    EXPECT_TRUE(cal->SetSelRange(Date(2026, 3, 1), Date(2026, 3, 31)));
    EXPECT_FALSE(cal->SetSelRange(Date(2026, 3, 1), Date(2026, 4, 1)));  // 32 days
    cal->ClickDay(Date(2026, 1, 30));
    // TRUE extends the range from the day clicked before, here across the end of a month.
    cal->ClickDay(Date(2026, 2, 3), TRUE);
    SYSTEMTIME first, last;
    cal->GetSelRange(first, last);
    EXPECT_EQ(DaysFromDate(first), DaysFromDate(Date(2026, 1, 30)));
    EXPECT_EQ(DaysFromDate(last), DaysFromDate(Date(2026, 2, 3)));
    EXPECT_EQ(dlg.notices.back(), (Notice{IDC_KALENDER, MCN_SELECT}));
    // Days of the week count from Sunday as 0. The control supplies this field, as the dates
    // passed in carry no weekday.
    EXPECT_EQ(first.wDayOfWeek, 5);  // a Friday
}

TEST_F(Controls, RunTimeIdAndCaptionChanges)
{
    constexpr UINT IDC_FERTIG = 4242;  // an id no control of the template has
    CWnd* weiter = dlg.GetDlgItem(IDC_WEITER);
    // The control stays the same object; only the number by which the dialog finds it, and which
    // its notices carry, changes.
    weiter->SetDlgCtrlID(IDC_FERTIG);
    weiter->SetWindowText("&Fertig");
    EXPECT_EQ(dlg.GetDlgItem(IDC_WEITER), nullptr);
    EXPECT_EQ(dlg.GetDlgItem(IDC_FERTIG), weiter);
    ui.Click(dlg, IDC_FERTIG);
    EXPECT_EQ(dlg.notices.back(), (Notice{IDC_FERTIG, BN_CLICKED}));
}

TEST_F(Controls, KeystrokesEditAtTheSelection)
{
    auto* edit = Get<CEdit>(IDC_NAME);
    edit->SetLimitText(6);
    edit->SetFocus();
    // Taking the focus notifies too and would spoil the count below.
    dlg.notices.clear();
    ui.TypeKeys("Hübsch");
    EXPECT_EQ(edit->GetWindowText(), "Hübsch");
    EXPECT_EQ(dlg.notices.size(), 12u);  // EN_UPDATE and EN_CHANGE per character
    ui.TypeKeys("x");                    // the limit is reached
    EXPECT_EQ(edit->GetWindowText(), "Hübsch");
    // Positions count characters: 1 to 3 covers "üb", and Backspace deletes the selection instead
    // of one letter before it.
    edit->SetSel(1, 3);
    ui.Press(VK_BACK);
    EXPECT_EQ(edit->GetWindowText(), "Hsch");
    // With nothing selected, Delete removes the character after the caret, here the first.
    edit->SetSel(0, 0);
    ui.Press(VK_DELETE);
    EXPECT_EQ(edit->GetWindowText(), "sch");
}

TEST_F(Controls, EditsReportTheFocusAndKeepTheirCaseAndLines)
{
    auto* name = Get<CEdit>(IDC_NAME);
    auto* ort = Get<CEdit>(IDC_ORT);
    name->SetFocus();
    dlg.notices.clear();
    ort->SetFocus();
    // The edit losing the focus reports before the one receiving it.
    EXPECT_EQ(dlg.notices, (std::vector<Notice>{{IDC_NAME, EN_KILLFOCUS}, {IDC_ORT, EN_SETFOCUS}}));

    // Capitals: typed letters, umlauts included, whatever way they come.
    ort->ModifyStyle(0, ES_UPPERCASE);
    EXPECT_TRUE(ort->Type("bic"));
    // Puts the caret at the end, so that the keystrokes continue the text.
    ort->SetSel(3, 3);
    ui.TypeKeys("xä1");
    EXPECT_EQ(ort->GetWindowText(), "BICXÄ1");

    // Enter is a line break in a multi-line edit only.
    ort->SetWindowText("");
    ort->SetSel(0, 0);
    ui.TypeKeys("a");
    // The single-line edit ignores the key. The "a" typed before is a capital because the style
    // still holds.
    ort->SendMessage(WM_CHAR, VK_RETURN, 0);
    EXPECT_EQ(ort->GetWindowText(), "A");
    // Dropping the style leaves the existing "A" as it is and affects only what is typed from now
    // on.
    ort->ModifyStyle(ES_UPPERCASE, ES_MULTILINE);
    ort->SendMessage(WM_CHAR, VK_RETURN, 0);
    ui.TypeKeys("b");
    EXPECT_EQ(ort->GetWindowText(), "A\nb");
}

TEST_F(Controls, ComboEditReportsKeystrokesToASubclassFirst)
{
    // An auto-completion in the manner of the lookup lists: on the edit
    // field's EN_UPDATE the first item starting with the text is selected
    // and the completed part highlighted; Backspace removes it again.
    auto* combo = Get<CComboBox>(IDC_KASSE);
    combo->ModifyStyle(0x3, CBS_DROPDOWN);
    combo->AddString("Maier Anna");
    combo->AddString("12 / Huber");
    bool deleting = false;
    // The edit field changes, and sends EN_UPDATE, while the previous handler runs. The flag
    // therefore has to be set before that call and cleared after it, or the next letter would not
    // be completed.
    combo->HandleMessage(WM_CHAR, [&](WPARAM ch, LPARAM lp) -> LRESULT {
        deleting = ch == VK_BACK;
        LRESULT result = combo->CallPrevious(WM_CHAR, ch, lp);
        deleting = false;
        return result;
    });
    combo->HandleMessage(WM_COMMAND, [&](WPARAM wp, LPARAM lp) -> LRESULT {
        // The low word names the sending control and the high word the notice. Without the flag,
        // Backspace would be completed again at once and the highlighted part could never be
        // removed.
        if (LOWORD(wp) == CComboBox::kEditId && HIWORD(wp) == EN_UPDATE && !deleting) {
            std::string typed = combo->GetWindowText();
            int match = combo->FindString(-1, typed);
            if (!typed.empty() && match >= 0) {
                combo->SetCurSel(match);
                // Highlights from the end of the typed text to the end of the item, so the next
                // keystroke replaces the completed part.
                combo->SetEditSel(static_cast<int>(typed.size()), -1);
            }
        }
        // Passed on in each case, so that the combo box can still do its own work with the notice.
        return combo->CallPrevious(WM_COMMAND, wp, lp);
    });
    combo->SetFocus();
    // After "m" the field shows "Maier Anna" with all but the first letter highlighted. The "a"
    // replaces that part, the text is completed again, and positions 2 to 10 are highlighted. The
    // capital M comes from the item.
    ui.TypeKeys("ma");
    EXPECT_EQ(combo->GetWindowText(), "Maier Anna");
    EXPECT_EQ(combo->GetCurSel(), 0);
    int start, end;
    ComboEditSel(*combo, start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 10);
    ui.Press(VK_BACK);
    // Backspace takes away only the highlighted part. What remains is no longer the item's text,
    // so nothing is selected.
    EXPECT_EQ(combo->GetWindowText(), "Ma");
    EXPECT_EQ(combo->GetCurSel(), CB_ERR);
    EXPECT_EQ(dlg.notices.back(), (Notice{IDC_KASSE, CBN_EDITCHANGE}));
}

}  // namespace
