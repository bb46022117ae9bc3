// The widget of each kind of model window, and keeping it in step with the
// model both ways: the model's changes are written into the widget, the
// user's input on the widget becomes the model's own user actions.
#include "platform/wx/WxHostImpl.h"

#include "platform/wx/WxDatePicker.h"
#include "platform/wx/WxDayCalendar.h"
#include "platform/wx/WxMonthGrid.h"

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/HeadlessHost.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/MonthCalCtrl.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/ToolBar.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

// The model's look of every day of the calendar's months.
std::map<int, MonthCalDayLook> DayLooks(const CMonthCalCtrl& cal)
{
    std::map<int, MonthCalDayLook> looks;
    for (const MonthCalItem& m : cal.GetMonthItems()) {
        const int days = wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(m.month - 1), m.year);
        for (int day = 1; day <= days; ++day) {
            SYSTEMTIME st{};
            st.wYear = static_cast<WORD>(m.year);
            st.wMonth = static_cast<WORD>(m.month);
            st.wDay = static_cast<WORD>(day);
            MonthCalDayLook look;
            if (cal.GetDayLook(st, look))
                looks[DayLookKey(m.year, m.month, day)] = look;
        }
    }
    return looks;
}

// A status bar whose pane shows a new text with the window's next drawing,
// as the system's status bar does: the toolkit's own draws its whole window
// at once on every change of a pane's text, so a command that clears the
// idle text and puts it back drew the main window twice, and a third time
// behind a dialog just opened, for texts nobody could read. A long
// operation draws the window itself while it runs (UpdateWindow).
class CWxStatusBar : public wxStatusBar {
public:
    using wxStatusBar::wxStatusBar;

protected:
    void DoUpdateStatusText(int number) override
    {
        wxRect pane;
        if (GetFieldRect(number, pane))
            Refresh(true, &pane);
        else
            Refresh();
    }
};

// The model window of a widget, found again at each event: the model may be
// gone before the widget.
auto ModelOf(HWND hwnd)
{
    return [hwnd]() { return CWnd::FromHandle(hwnd); };
}

}  // namespace

wxWindow* CWxHost::Impl::MakeWidget(CWnd& wnd, wxWindow* parent)
{
    const std::string& cls = wnd.GetClassName();
    DWORD style = wnd.GetStyle();
    CRect r = wnd.GetWindowRect();
    wxPoint pos(r.left, r.top);
    wxSize size(r.Width(), r.Height());
    wxString text = W(wnd.GetWindowText());
    if (wxWindow* widget = MakeMainWindowWidget(wnd, parent))
        return widget;
    if (cls == "#32770" && !(style & WS_CHILD)) {
        // A dialog without caption (the splash window) has no frame either.
        bool captioned = (style & WS_CAPTION) == WS_CAPTION;
        auto* dlg = new wxDialog(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                 (captioned ? wxDEFAULT_DIALOG_STYLE : wxBORDER_NONE) |
                                     ((style & WS_THICKFRAME) ? wxRESIZE_BORDER : 0));
        dlg->SetClientSize(size);
        // The least size: a dialog laid out by order its natural size; a
        // resizable one may ask for more (WM_GETMINMAXINFO).
        MINMAXINFO limits{};
        if (auto* model = dynamic_cast<CDialog*>(&wnd); model && model->IsLaidOutByOrder())
            limits.ptMinTrackSize = {model->GetNaturalSize().cx, model->GetNaturalSize().cy};
        if (style & WS_THICKFRAME)
            wnd.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        if (limits.ptMinTrackSize.x > 0 || limits.ptMinTrackSize.y > 0)
            dlg->SetMinClientSize(wxSize(limits.ptMinTrackSize.x, limits.ptMinTrackSize.y));
        if (!(style & DS_CENTER) && (r.left != 0 || r.top != 0))
            dlg->Move(r.left, r.top);
        return dlg;
    }
    if (cls == "#32770")
        return new wxPanel(parent, wxID_ANY, pos, size);
    if (!(style & WS_CHILD) && !wnd.GetParent()) {
        auto* frame = new wxFrame(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize);
        frame->SetClientSize(size);
        return frame;
    }
    if (cls == "msctls_statusbar32") {
        auto* bar = new CWxStatusBar(parent, wxID_ANY);
        if (auto* frame = dynamic_cast<wxFrame*>(parent))
            frame->SetStatusBar(bar);
        return bar;
    }
    if (cls == "Button") {
        switch (style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
            return new wxCheckBox(parent, wxID_ANY, text, pos, size);
        case BS_3STATE:
        case BS_AUTO3STATE:
            return new wxCheckBox(parent, wxID_ANY, text, pos, size, wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return new wxRadioButton(parent, wxID_ANY, text, pos, size, (style & WS_GROUP) ? wxRB_GROUP : 0);
        case BS_GROUPBOX:
            return new wxStaticBox(parent, wxID_ANY, text, pos, size);
        default:
            return new wxButton(parent, wxID_ANY, text, pos, size);
        }
    }
    if (cls == "Edit") {
        long flags = 0;
        if (style & ES_MULTILINE)
            flags |= wxTE_MULTILINE;
        if (style & ES_PASSWORD)
            flags |= wxTE_PASSWORD;
        if (style & ES_READONLY)
            flags |= wxTE_READONLY;
        return new wxTextCtrl(parent, wxID_ANY, text, pos, size, flags);
    }
    if (cls == "Static")
        return new wxStaticText(parent, wxID_ANY, text, pos, size, wxST_NO_AUTORESIZE);
    if (cls == "ComboBox" || cls == "ComboLBox") {
        if ((style & 0x3) == CBS_DROPDOWNLIST)
            return new wxChoice(parent, wxID_ANY, pos, wxSize(size.x, -1));
        return new wxComboBox(parent, wxID_ANY, text, pos, wxSize(size.x, -1));
    }
    if (cls == "ListBox") {
        long flags = (style & LBS_EXTENDEDSEL)   ? wxLB_EXTENDED
                     : (style & LBS_MULTIPLESEL) ? wxLB_MULTIPLE
                                                 : wxLB_SINGLE;
        return new wxListBox(parent, wxID_ANY, pos, size, 0, nullptr, flags);
    }
    if (cls == "SysListView32")
        return new wxListCtrl(parent, wxID_ANY, pos, size,
                              wxLC_REPORT | ((style & LVS_SINGLESEL) ? wxLC_SINGLE_SEL : 0));
    if (cls == "SysTabControl32")
        return new wxNotebook(parent, wxID_ANY, pos, size);
    if (cls == "msctls_updown32")
        return new wxSpinButton(parent, wxID_ANY, pos, size,
                                ((style & UDS_HORZ) ? wxSP_HORIZONTAL : wxSP_VERTICAL) | wxSP_ARROW_KEYS);
    if (cls == "SysDateTimePick32")
        return new CWxDatePicker(parent, pos, wxSize(size.x, -1), (style & DTS_SHOWNONE) != 0);
    if (cls == "SysMonthCal32" && (style & MCS_DAYSTATE))
        return new CWxDayCalendar(parent, pos, size);
    if (cls == "SysMonthCal32")
        return new CWxMonthGrid(parent, pos, size);
    if (cls == "msctls_progress32")
        return new wxGauge(parent, wxID_ANY, 100, pos, size);
    return new wxPanel(parent, wxID_ANY, pos, size);
}

wxWindow* CWxHost::Impl::Build(CWnd& wnd, wxWindow* parent, bool modal)
{
    if (wxWindow* existing = Widget(wnd))
        return existing;
    wxWindow* widget = BuildTree(wnd, parent);
    // A page that comes to a notebook already shown takes its place among
    // the tabs (those built with their notebook are placed with it, once).
    if (auto* tab = dynamic_cast<CTabCtrl*>(wnd.GetParent()))
        if (auto* nb = dynamic_cast<wxNotebook*>(parent))
            SyncPages(*tab, nb);
    return widget;
}

wxWindow* CWxHost::Impl::BuildTree(CWnd& wnd, wxWindow* parent)
{
    wxWindow* widget;
    {
        CSyncGuard guard(syncing);
        widget = MakeWidget(wnd, parent);
        widgets[wnd.GetSafeHwnd()] = widget;
        Bind(wnd, widget);
        if (IsNotebookPage(wnd) && !(wnd.GetStyle() & WS_VISIBLE) && !wnd.GetChildren().empty())
            deferredPages.insert(wnd.GetSafeHwnd());
        else
            for (CWnd* child : wnd.GetChildren())
                if (!Widget(*child))
                    BuildTree(*child, widget);
    }
    SyncItems(wnd, widget);
    Sync(wnd, WindowChange::Text);
    return widget;
}

bool CWxHost::Impl::IsDeferred(const CWnd& wnd) const
{
    if (deferredPages.empty())
        return false;
    for (const CWnd* w = &wnd; w; w = w->GetParent())
        if (deferredPages.count(w->GetSafeHwnd()))
            return true;
    return false;
}

void CWxHost::Impl::BuildDeferredPage(CWnd& page)
{
    if (!deferredPages.erase(page.GetSafeHwnd()))
        return;
    wxWindow* widget = Widget(page);
    if (!widget)
        return;
    for (CWnd* child : page.GetChildren())
        if (!Widget(*child))
            BuildTree(*child, widget);
}

bool CWxHost::Impl::IsNotebookPage(const CWnd& wnd)
{
    return dynamic_cast<const CTabCtrl*>(wnd.GetParent()) != nullptr;
}

// The notebook's pages are the model's page dialogs in tab order; a tab
// without one shows an empty panel.
void CWxHost::Impl::SyncPages(CTabCtrl& tab, wxNotebook* nb)
{
    CSyncGuard guard(syncing);
    while (nb->GetPageCount() > 0)
        nb->RemovePage(nb->GetPageCount() - 1);
    for (wxWindow* empty : placeholders[nb])
        empty->Destroy();
    placeholders[nb].clear();
    std::vector<wxWindow*> pages;
    for (CWnd* child : tab.GetChildren())
        if (wxWindow* page = Widget(*child))
            pages.push_back(page);
    for (int i = 0; i < tab.GetItemCount(); ++i) {
        wxWindow* page = static_cast<size_t>(i) < pages.size() ? pages[static_cast<size_t>(i)] : nullptr;
        if (!page) {
            page = new wxPanel(nb);
            placeholders[nb].push_back(page);
        }
        nb->AddPage(page, W(tab.GetItemText(i)));
    }
    if (tab.GetCurSel() >= 0 && static_cast<size_t>(tab.GetCurSel()) < nb->GetPageCount())
        nb->ChangeSelection(static_cast<size_t>(tab.GetCurSel()));
}

void CWxHost::Impl::SyncItems(CWnd& wnd, wxWindow* widget)
{
    CSyncGuard guard(syncing);
    if (auto* combo = dynamic_cast<CComboBox*>(&wnd)) {
        wxArrayString items;
        for (int i = 0; i < combo->GetCount(); ++i)
            items.Add(W(combo->GetLBText(i)));
        if (auto* choice = AsChoice(widget))
            choice->Set(items);
        else if (auto* box = dynamic_cast<wxComboBox*>(widget))
            box->Set(items);
    } else if (auto* list = dynamic_cast<CListBox*>(&wnd)) {
        wxArrayString items;
        for (int i = 0; i < list->GetCount(); ++i)
            items.Add(W(list->GetText(i)));
        static_cast<wxListBox*>(widget)->Set(items);
    } else if (auto* view = dynamic_cast<CListCtrl*>(&wnd)) {
        auto* lc = static_cast<wxListCtrl*>(widget);
        if (lc->GetColumnCount() > 0 || lc->GetItemCount() > 0)  // a new list is empty already
            lc->ClearAll();
        lc->EnableCheckBoxes((view->GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0);
        for (int c = 0; c < view->GetColumnCount(); ++c) {
            const LVCOLUMNDATA* col = view->GetColumn(c);
            int format = col->format == LVCFMT_RIGHT    ? wxLIST_FORMAT_RIGHT
                         : col->format == LVCFMT_CENTER ? wxLIST_FORMAT_CENTRE
                                                        : wxLIST_FORMAT_LEFT;
            lc->InsertColumn(c, W(col->text), format, col->width);
        }
        for (int i = 0; i < view->GetItemCount(); ++i) {
            lc->InsertItem(i, W(view->GetItemText(i, 0)));
            for (int c = 1; c < view->GetColumnCount(); ++c)
                lc->SetItem(i, c, W(view->GetItemText(i, c)));
        }
        WidenColumnsToContent(*lc, *view, listTexts);
    } else if (auto* bar = dynamic_cast<CStatusBar*>(&wnd)) {
        auto* sb = static_cast<wxStatusBar*>(widget);
        std::vector<int> widths;
        for (int i = 0; i < bar->GetPaneCount(); ++i)
            widths.push_back(bar->GetPaneSetWidth(i));
        if (!widths.empty()) {
            sb->SetFieldsCount(static_cast<int>(widths.size()));
            sb->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
        }
    } else if (dynamic_cast<CToolBar*>(&wnd)) {
        SyncToolBar(wnd, widget, true);
    } else if (auto* tab = dynamic_cast<CTabCtrl*>(&wnd)) {
        SyncPages(*tab, static_cast<wxNotebook*>(widget));
    }
}

void CWxHost::Impl::SyncState(CWnd& wnd, wxWindow* widget)
{
    CSyncGuard guard(syncing);
    if (auto* button = dynamic_cast<CButton*>(&wnd)) {
        if (auto* check = dynamic_cast<wxCheckBox*>(widget)) {
            auto state = static_cast<wxCheckBoxState>(button->GetCheck());
            if (check->Is3State()) {
                if (check->Get3StateValue() != state)
                    check->Set3StateValue(state);
            } else if (check->GetValue() != (button->GetCheck() == BST_CHECKED)) {
                check->SetValue(button->GetCheck() == BST_CHECKED);
            }
        } else if (auto* radio = dynamic_cast<wxRadioButton*>(widget)) {
            if (radio->GetValue() != (button->GetCheck() == BST_CHECKED) && button->GetCheck() == BST_CHECKED)
                radio->SetValue(true);
        }
    } else if (auto* edit = dynamic_cast<CEdit*>(&wnd)) {
        auto* text = static_cast<wxTextCtrl*>(widget);
        if (U(text->GetValue()) != edit->GetWindowText())
            text->ChangeValue(W(edit->GetWindowText()));
        if (!text->IsMultiLine() && U(text->GetHint()) != edit->GetCueBanner())
            text->SetHint(W(edit->GetCueBanner()));
    } else if (auto* combo = dynamic_cast<CComboBox*>(&wnd)) {
        if (auto* choice = AsChoice(widget)) {
            if (choice->GetSelection() != combo->GetCurSel())
                choice->SetSelection(combo->GetCurSel());
        } else if (auto* box = dynamic_cast<wxComboBox*>(widget)) {
            if (combo->GetCurSel() >= 0 && box->GetSelection() != combo->GetCurSel())
                box->SetSelection(combo->GetCurSel());
            if (U(box->GetValue()) != combo->GetWindowText())
                box->ChangeValue(W(combo->GetWindowText()));
        }
    } else if (auto* list = dynamic_cast<CListBox*>(&wnd)) {
        auto* lb = static_cast<wxListBox*>(widget);
        for (int i = 0; i < list->GetCount() && i < static_cast<int>(lb->GetCount()); ++i) {
            bool selected = list->IsMultiSel() ? list->GetSel(i) != 0 : list->GetCurSel() == i;
            if (lb->IsSelected(i) != selected) {
                if (selected)
                    lb->SetSelection(i);
                else
                    lb->Deselect(i);
            }
        }
    } else if (auto* view = dynamic_cast<CListCtrl*>(&wnd)) {
        auto* lc = static_cast<wxListCtrl*>(widget);
        for (int i = 0; i < view->GetItemCount() && i < lc->GetItemCount(); ++i) {
            long want = 0;
            if (view->GetItemState(i, LVIS_SELECTED))
                want |= wxLIST_STATE_SELECTED;
            if (view->GetItemState(i, LVIS_FOCUSED))
                want |= wxLIST_STATE_FOCUSED;
            long mask = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
            if (lc->GetItemState(i, mask) != want)
                lc->SetItemState(i, want, mask);
            if (lc->HasCheckBoxes() && lc->IsItemChecked(i) != static_cast<bool>(view->GetCheck(i)))
                lc->CheckItem(i, view->GetCheck(i) != 0);
        }
    } else if (auto* tab = dynamic_cast<CTabCtrl*>(&wnd)) {
        auto* nb = static_cast<wxNotebook*>(widget);
        if (tab->GetCurSel() >= 0 && nb->GetSelection() != tab->GetCurSel())
            nb->ChangeSelection(static_cast<size_t>(tab->GetCurSel()));
    } else if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(&wnd); spin && dynamic_cast<wxSpinButton*>(widget)) {
        auto* sb = static_cast<wxSpinButton*>(widget);
        int lower, upper;
        spin->GetRange32(lower, upper);
        if (sb->GetMin() != std::min(lower, upper) || sb->GetMax() != std::max(lower, upper))
            sb->SetRange(std::min(lower, upper), std::max(lower, upper));
        if (sb->GetValue() != spin->GetPos32())
            sb->SetValue(spin->GetPos32());
    } else if (auto* picker = dynamic_cast<CDateTimeCtrl*>(&wnd)) {
        auto* dp = static_cast<CWxDatePicker*>(widget);
        SYSTEMTIME st;
        wxDateTime want = picker->GetTime(st) == GDT_VALID ? ToWx(st) : wxDateTime();
        const wxDateTime& have = dp->GetDate();
        if (want.IsValid() != have.IsValid() || (want.IsValid() && !want.IsSameDate(have)) ||
            dp->GetValue().empty() == want.IsValid())
            dp->SetDate(want);
    } else if (auto* cal = dynamic_cast<CMonthCalCtrl*>(&wnd)) {
        auto* grid = static_cast<CWxMonthGrid*>(widget);
        grid->ShowMonths(cal->GetGridRows(), cal->GetGridColumns(), cal->GetMonthItems());
        if (auto* days = dynamic_cast<CWxDayCalendar*>(grid))
            days->SetDayLooks(DayLooks(*cal));
        SYSTEMTIME first, last, focus;
        cal->GetSelRange(first, last);
        if (!cal->HasSel())
            grid->ShowSelection(wxDateTime(), wxDateTime(), wxDateTime());
        else
            grid->ShowSelection(ToWx(first), ToWx(last), cal->GetFocusedDay(focus) ? ToWx(focus) : ToWx(first));
    } else if (auto* status = dynamic_cast<CStatusBar*>(&wnd)) {
        auto* sb = static_cast<wxStatusBar*>(widget);
        for (int i = 0; i < status->GetPaneCount() && i < sb->GetFieldsCount(); ++i)
            if (U(sb->GetStatusText(i)) != status->GetPaneText(i))
                sb->SetStatusText(W(status->GetPaneText(i)), i);
    } else if (dynamic_cast<CToolBar*>(&wnd)) {
        SyncToolBar(wnd, widget, false);
    } else if (auto* bar = dynamic_cast<CProgressCtrl*>(&wnd)) {
        auto* gauge = static_cast<wxGauge*>(widget);
        int lower, upper;
        bar->GetRange(lower, upper);
        if (gauge->GetRange() != upper - lower)
            gauge->SetRange(std::max(1, upper - lower));
        if (gauge->GetValue() != bar->GetPos() - lower)
            gauge->SetValue(bar->GetPos() - lower);
    }
}

void CWxHost::Impl::Sync(CWnd& wnd, WindowChange change)
{
    wxWindow* widget = Widget(wnd);
    if (!widget)
        return;
    CSyncGuard guard(syncing);
    if (change == WindowChange::Items)
        SyncItems(wnd, widget);
    bool plainText = !dynamic_cast<CEdit*>(&wnd) && !dynamic_cast<CStatusBar*>(&wnd) &&
                     !dynamic_cast<CComboBox*>(&wnd) && !dynamic_cast<CDateTimeCtrl*>(&wnd) &&
                     !dynamic_cast<CListCtrl*>(&wnd) && !dynamic_cast<CListBox*>(&wnd) &&
                     !dynamic_cast<CTabCtrl*>(&wnd);
    if (plainText && U(widget->GetLabel()) != wnd.GetWindowText())
        widget->SetLabel(W(wnd.GetWindowText()));
    if (widget->IsEnabled() != static_cast<bool>(wnd.IsWindowEnabled()))
        widget->Enable(wnd.IsWindowEnabled() != FALSE);
    bool shown = (wnd.GetStyle() & WS_VISIBLE) != 0;
    const bool page = IsNotebookPage(wnd);  // the notebook places and shows its pages
    if (!widget->IsTopLevel() && !page && widget->IsShown() != shown)
        widget->Show(shown);
    const CRect r = wnd.GetWindowRect();
    if (!widget->IsTopLevel() && !page && !dynamic_cast<wxStatusBar*>(widget) && !dynamic_cast<wxToolBar*>(widget) &&
        !PlaceOverStatusPane(wnd, widget)) {
        wxRect want(r.left, r.top, r.Width(), r.Height());
        wxRect have = widget->GetRect();
        if (have.GetPosition() != want.GetPosition())
            widget->Move(want.GetPosition());
        // Windows that draw themselves, and the controls on them, take the
        // model's size; combo boxes and pickers keep the height the toolkit
        // gives them; other controls follow the model's size when it changes.
        const bool drawn = wnd.GetClassName() == "AfxWnd" ||
                           (wnd.GetParent() && wnd.GetParent()->GetClassName() == "AfxWnd");
        const bool ownHeight = !drawn && (dynamic_cast<wxChoice*>(widget) || dynamic_cast<wxDatePickerCtrl*>(widget));
        const wxSize size(want.width, ownHeight ? have.height : want.height);
        if ((drawn || change == WindowChange::Geometry) && have.GetSize() != size && want.width > 0 && want.height > 0)
            widget->SetSize(size);
    } else if (page && change == WindowChange::Geometry) {
        // The notebook would size its page on its next round; the controls
        // on it are placed for the new size now.
        if (widget->GetSize() != wxSize(r.Width(), r.Height()))
            widget->SetSize(wxSize(r.Width(), r.Height()));
    } else if (auto* dlg = dynamic_cast<wxDialog*>(widget); dlg && change == WindowChange::Geometry) {
        if (dlg->GetClientSize() != wxSize(r.Width(), r.Height()))
            dlg->SetClientSize(wxSize(r.Width(), r.Height()));
    }
    if (change == WindowChange::Focus && CWnd::GetFocus() == &wnd && widget->IsShownOnScreen() &&
        wxWindow::FindFocus() != widget)
        widget->SetFocus();
    SyncState(wnd, widget);
}

void CWxHost::Impl::Bind(CWnd& wnd, wxWindow* widget)
{
    const HWND hwnd = wnd.GetSafeHwnd();
    if (widget->IsTopLevel() && !dynamic_cast<wxDialog*>(widget)) {
        BindTopLevel(hwnd, wnd, widget);
        return;
    }
    if (dynamic_cast<wxStatusBar*>(widget) || BindMainWindowPart(wnd, widget))
        return;
    if (auto* dlg = dynamic_cast<wxDialog*>(widget)) {
        BindDialog(hwnd, wnd, dlg);
        return;
    }
    BindInput(hwnd, widget);
    if (dynamic_cast<wxButton*>(widget) || dynamic_cast<wxCheckBox*>(widget))
        BindButton(hwnd, widget);
    else if (auto* radio = dynamic_cast<wxRadioButton*>(widget))
        BindRadioButton(hwnd, radio);
    else if (auto* text = dynamic_cast<wxTextCtrl*>(widget))
        BindTextCtrl(hwnd, text);
    else if (auto* choice = AsChoice(widget))
        BindChoice(hwnd, choice);
    else if (auto* box = dynamic_cast<wxComboBox*>(widget))
        BindComboBox(hwnd, box);
    else if (auto* lb = dynamic_cast<wxListBox*>(widget))
        BindListBox(hwnd, lb);
    else if (auto* lc = dynamic_cast<wxListCtrl*>(widget))
        BindListCtrl(hwnd, lc);
    else if (auto* nb = dynamic_cast<wxNotebook*>(widget))
        BindNotebook(hwnd, nb);
    else if (auto* sb = dynamic_cast<wxSpinButton*>(widget))
        BindSpinButton(hwnd, sb);
    else if (auto* dp = dynamic_cast<CWxDatePicker*>(widget))
        BindDatePicker(hwnd, dp);
    else if (auto* grid = dynamic_cast<CWxMonthGrid*>(widget))
        BindMonthGrid(hwnd, grid);
}

// A main window: closing asks the model, a frame gets its menus and bars.
void CWxHost::Impl::BindTopLevel(HWND hwnd, CWnd& wnd, wxWindow* widget)
{
    const auto model = ModelOf(hwnd);
    widget->Bind(wxEVT_CLOSE_WINDOW, [model](wxCloseEvent& ev) {
        if (CWnd* w = model())
            w->SendMessage(WM_CLOSE);
        ev.Veto();
    });
    auto* frame = dynamic_cast<CFrameWnd*>(&wnd);
    if (auto* frameWidget = dynamic_cast<wxFrame*>(widget); frame && frameWidget)
        BindFrame(*frame, frameWidget);
}

// A dialog: its size, its picture, closing and the Escape and Enter keys.
void CWxHost::Impl::BindDialog(HWND hwnd, CWnd& wnd, wxDialog* dlg)
{
    const auto model = ModelOf(hwnd);
    const auto input = [this]() { return Input(); };
    // The user resizes: the model lays its controls out for the new size.
    dlg->Bind(wxEVT_SIZE, [model, input, dlg](wxSizeEvent& ev) {
        ev.Skip();
        CWnd* w = model();
        const wxSize client = dlg->GetClientSize();
        const CRect r = w ? w->GetWindowRect() : CRect();
        if (w && input() && (client.x != r.Width() || client.y != r.Height()))
            w->MoveWindow(CRect(r.left, r.top, r.left + client.x, r.top + client.y));
    });
    BindDialogPicture(wnd, dlg);
    dlg->Bind(wxEVT_CLOSE_WINDOW, [model](wxCloseEvent& ev) {
        if (CWnd* w = model())
            w->SendMessage(WM_CLOSE);
        ev.Veto();
    });
    dlg->Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& ev) {
        int key = ev.GetKeyCode();
        if (key == WXK_ESCAPE)
            PressKey(VK_ESCAPE);
        else if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
            PressKey(VK_RETURN);
        else
            ev.Skip();
    });
}

// Every control: the focus, the keys and the right button.
void CWxHost::Impl::BindInput(HWND hwnd, wxWindow* widget)
{
    const auto model = ModelOf(hwnd);
    const auto input = [this]() { return Input(); };
    // While its dialog opens the toolkit puts the keyboard where it likes
    // (RunModal then puts it where the dialog placed the focus); after that
    // the model's focus follows the user's.
    widget->Bind(wxEVT_SET_FOCUS, [this, model, input, widget](wxFocusEvent& ev) {
        ev.Skip();
        if (opening.count(wxGetTopLevelParent(widget)))
            return;
        if (CWnd* w = model(); w && input())
            w->SetFocus();
    });
    // Keys and the right button go the model's way first (the dialog's
    // keyboard rules and context menus); what no window takes keeps the
    // widget's own handling. F1 asks for help on the control.
    widget->Bind(wxEVT_KEY_DOWN, [model, input](wxKeyEvent& ev) {
        CWnd* w = model();
        const int vk = VirtualKey(ev.GetKeyCode());
        if (!w || !vk || !input()) {
            ev.Skip();
            return;
        }
        MSG msg{w->GetSafeHwnd(), WM_KEYDOWN, static_cast<WPARAM>(vk), 0};
        if (PreTranslateInput(*w, msg))
            return;
        if (vk != VK_F1) {
            ev.Skip();
            return;
        }
        const wxPoint at = wxGetMousePosition();
        HELPINFO info;
        info.cbSize = sizeof(HELPINFO);
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = w->GetDlgCtrlID();
        info.hItemHandle = w->GetSafeHwnd();
        info.MousePos = POINT{at.x, at.y};
        const HWND handle = w->GetSafeHwnd();
        for (CWnd* target = w; target && CWnd::FromHandle(handle); target = target->GetParent())
            if (target->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)))
                break;
    });
    widget->Bind(wxEVT_RIGHT_UP, [model, input](wxMouseEvent& ev) {
        CWnd* w = model();
        if (!w || !input()) {
            ev.Skip();
            return;
        }
        const LPARAM at = MAKELPARAM(ev.GetX(), ev.GetY());
        MSG msg{w->GetSafeHwnd(), WM_RBUTTONUP, 0, at};
        if (PreTranslateInput(*w, msg))
            return;
        if (CWnd* target = CWnd::FromHandle(msg.hwnd))
            target->SendMessage(WM_RBUTTONUP, 0, at);
        ev.Skip();
    });
}

// A push button or check box: a click goes to the model, and the widget
// shows the model's state again.
void CWxHost::Impl::BindButton(HWND hwnd, wxWindow* widget)
{
    const auto model = ModelOf(hwnd);
    widget->Bind(dynamic_cast<wxButton*>(widget) ? wxEVT_BUTTON : wxEVT_CHECKBOX, [this, model](wxCommandEvent&) {
        auto* button = dynamic_cast<CButton*>(model());
        if (button && Input())
            button->Click();
        if (CWnd* w = model(); w && Alive())
            Sync(*w, WindowChange::State);  // a check box shows the model's state, not wx's cycle
    });
}

// A radio button: a click goes to the model.
void CWxHost::Impl::BindRadioButton(HWND hwnd, wxRadioButton* radio)
{
    const auto model = ModelOf(hwnd);
    const auto input = [this]() { return Input(); };
    radio->Bind(wxEVT_RADIOBUTTON, [model, input](wxCommandEvent&) {
        if (auto* button = dynamic_cast<CButton*>(model()); button && input())
            button->Click();
    });
}

// An edit: what the user types goes into the model's edit.
void CWxHost::Impl::BindTextCtrl(HWND hwnd, wxTextCtrl* text)
{
    const auto model = ModelOf(hwnd);
    text->Bind(wxEVT_TEXT, [this, model, text](wxCommandEvent&) {
        auto* edit = dynamic_cast<CEdit*>(model());
        if (!edit || !Input())
            return;
        // The model's edit takes the keyboard with the key, as on the
        // system; when it had not got it yet, that shows its text of
        // before in the widget for a moment, and the typed text, set
        // back, would stand with the caret at its start (the next keys
        // then landing before the first). The caret stays where the
        // user's typing put it.
        const wxString typed = text->GetValue();
        const long caret = text->GetInsertionPoint();
        edit->Type(U(typed));
        Sync(*edit, WindowChange::Text);  // the limit may have cut the text
        if (text->GetValue() == typed && text->GetInsertionPoint() != caret)
            text->SetInsertionPoint(caret);
    });
}

// A drop-down list: the chosen item is the model's selection.
void CWxHost::Impl::BindChoice(HWND hwnd, wxChoice* choice)
{
    const auto model = ModelOf(hwnd);
    const auto input = [this]() { return Input(); };
    choice->Bind(wxEVT_CHOICE, [model, input, choice](wxCommandEvent&) {
        if (auto* combo = dynamic_cast<CComboBox*>(model()); combo && input())
            combo->SelectItem(choice->GetSelection());
    });
}

// A combo box: the chosen item, or what the user types.
void CWxHost::Impl::BindComboBox(HWND hwnd, wxComboBox* box)
{
    const auto model = ModelOf(hwnd);
    const auto input = [this]() { return Input(); };
    box->Bind(wxEVT_COMBOBOX, [model, input, box](wxCommandEvent&) {
        if (auto* combo = dynamic_cast<CComboBox*>(model()); combo && input())
            combo->SelectItem(box->GetSelection());
    });
    box->Bind(wxEVT_TEXT, [model, input, box](wxCommandEvent&) {
        auto* combo = dynamic_cast<CComboBox*>(model());
        if (!combo || !input() || U(box->GetValue()) == combo->GetWindowText())
            return;
        // As in an edit: the caret stays where the user's typing put it.
        const wxString typed = box->GetValue();
        const long caret = box->GetInsertionPoint();
        combo->Type(U(typed));
        if (box->GetValue() == typed && box->GetInsertionPoint() != caret)
            box->SetInsertionPoint(caret);
    });
}

// A list box: the user's selection is clicked into the model.
void CWxHost::Impl::BindListBox(HWND hwnd, wxListBox* lb)
{
    const auto model = ModelOf(hwnd);
    const auto input = [this]() { return Input(); };
    lb->Bind(wxEVT_LISTBOX, [model, input, lb](wxCommandEvent&) {
        auto* list = dynamic_cast<CListBox*>(model());
        if (!list || !input())
            return;
        for (int i = 0; i < list->GetCount(); ++i) {
            bool selected = list->IsMultiSel() ? list->GetSel(i) != 0 : list->GetCurSel() == i;
            if (lb->IsSelected(i) != selected && (list->IsMultiSel() || lb->IsSelected(i)))
                list->ClickItem(i, list->IsMultiSel());
        }
    });
}

// A list view: selection, focus, checks, double clicks and column clicks.
void CWxHost::Impl::BindListCtrl(HWND hwnd, wxListCtrl* lc)
{
    const auto model = ModelOf(hwnd);
    const auto input = [this]() { return Input(); };
    auto state = [model, input](long row, UINT bits, UINT mask) {
        if (auto* view = dynamic_cast<CListCtrl*>(model()); view && input())
            view->SetItemState(static_cast<int>(row), bits, mask);
    };
    lc->Bind(wxEVT_LIST_ITEM_SELECTED,
             [state](wxListEvent& ev) { state(ev.GetIndex(), LVIS_SELECTED, LVIS_SELECTED); });
    lc->Bind(wxEVT_LIST_ITEM_DESELECTED, [state](wxListEvent& ev) { state(ev.GetIndex(), 0, LVIS_SELECTED); });
    lc->Bind(wxEVT_LIST_ITEM_FOCUSED, [state](wxListEvent& ev) { state(ev.GetIndex(), LVIS_FOCUSED, LVIS_FOCUSED); });
    lc->Bind(wxEVT_LIST_ITEM_CHECKED, [model, input](wxListEvent& ev) {
        if (auto* view = dynamic_cast<CListCtrl*>(model()); view && input())
            view->SetCheck(static_cast<int>(ev.GetIndex()), TRUE);
    });
    lc->Bind(wxEVT_LIST_ITEM_UNCHECKED, [model, input](wxListEvent& ev) {
        if (auto* view = dynamic_cast<CListCtrl*>(model()); view && input())
            view->SetCheck(static_cast<int>(ev.GetIndex()), FALSE);
    });
    lc->Bind(wxEVT_LIST_ITEM_ACTIVATED, [model, input](wxListEvent& ev) {
        if (auto* view = dynamic_cast<CListCtrl*>(model()); view && input())
            view->DoubleClickItem(static_cast<int>(ev.GetIndex()));
    });
    lc->Bind(wxEVT_LIST_COL_CLICK, [model, input](wxListEvent& ev) {
        if (auto* view = dynamic_cast<CListCtrl*>(model()); view && input())
            view->ClickColumn(ev.GetColumn());
    });
}

// A tab control: the model decides which page the user gets.
void CWxHost::Impl::BindNotebook(HWND hwnd, wxNotebook* nb)
{
    const auto model = ModelOf(hwnd);
    const auto input = [this]() { return Input(); };
    nb->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this, model, input, nb](wxBookCtrlEvent& ev) {
        auto* tab = dynamic_cast<CTabCtrl*>(model());
        if (!tab || !input() || ev.GetSelection() == tab->GetCurSel())
            return;
        tab->ClickTab(ev.GetSelection());
        if (dynamic_cast<CTabCtrl*>(model()) != tab || tab->GetCurSel() == ev.GetSelection())
            return;
        // The owner kept its page or showed another one: the notebook
        // follows the model once this event is over.
        ev.Veto();
        Impl* impl = this;
        wxTheApp->CallAfter([impl, model, nb] {
            auto* now = dynamic_cast<CTabCtrl*>(model());
            if (Impl::s_live == impl && now && now->GetCurSel() >= 0)
                nb->ChangeSelection(static_cast<size_t>(now->GetCurSel()));
        });
    });
}

// A spin button: the model moves, the widget follows it.
void CWxHost::Impl::BindSpinButton(HWND hwnd, wxSpinButton* sb)
{
    const auto model = ModelOf(hwnd);
    auto arrow = [this, model](wxSpinEvent& ev, int delta) {
        auto* spin = dynamic_cast<CSpinButtonCtrl*>(model());
        if (!spin || !Input())
            return;
        spin->ClickArrow(delta);
        ev.Veto();  // the model moved; the widget follows it
        Sync(*spin, WindowChange::State);
    };
    sb->Bind(wxEVT_SPIN_UP, [arrow](wxSpinEvent& ev) { arrow(ev, +1); });
    sb->Bind(wxEVT_SPIN_DOWN, [arrow](wxSpinEvent& ev) { arrow(ev, -1); });
}

// A date picker: the picked date, or none.
void CWxHost::Impl::BindDatePicker(HWND hwnd, CWxDatePicker* dp)
{
    const auto model = ModelOf(hwnd);
    const auto input = [this]() { return Input(); };
    dp->onPick = [this, model, input](const wxDateTime& date) {
        auto* picker = dynamic_cast<CDateTimeCtrl*>(model());
        if (!picker || !input())
            return;
        if (date.IsValid()) {
            SYSTEMTIME st = FromWx(date);
            picker->Pick(&st);
        } else {
            picker->Pick(nullptr);
        }
        Sync(*picker, WindowChange::State);  // a refused pick shows the model's date again
    };
}

// A month calendar: clicked days, its keys and its first month.
void CWxHost::Impl::BindMonthGrid(HWND hwnd, CWxMonthGrid* grid)
{
    const auto model = ModelOf(hwnd);
    const auto input = [this]() { return Input(); };
    grid->onPick = [this, model, input](const wxDateTime& date) {
        auto* cal = dynamic_cast<CMonthCalCtrl*>(model());
        if (!cal || !input())
            return;
        cal->ClickDay(FromWx(date), wxGetKeyState(WXK_SHIFT));
        Sync(*cal, WindowChange::Selection);  // a refused click shows the model's days again
    };
    // The calendar's keys are the model's (its months and focused day),
    // after the dialog's keyboard rules.
    grid->onKey = [this, model, input](wxKeyEvent& ev) {
        auto* cal = dynamic_cast<CMonthCalCtrl*>(model());
        const int vk = VirtualKey(ev.GetKeyCode());
        if (!cal || !vk || !input()) {
            ev.Skip();
            return;
        }
        MSG msg{cal->GetSafeHwnd(), WM_KEYDOWN, static_cast<WPARAM>(vk), 0};
        if (PreTranslateInput(*cal, msg))
            return;
        const bool own = vk == VK_SPACE || vk == VK_PRIOR || vk == VK_NEXT || vk == VK_END || vk == VK_HOME ||
                         vk == VK_LEFT || vk == VK_UP || vk == VK_RIGHT || vk == VK_DOWN;
        if (!own) {
            ev.Skip();
            return;
        }
        cal->SendMessage(WM_KEYDOWN, static_cast<WPARAM>(vk), 0);
        if (CWnd::FromHandle(msg.hwnd))
            Sync(*cal, WindowChange::State);
    };
    grid->onFirstMonth = [this, model, input](int year, int month) {
        auto* cal = dynamic_cast<CMonthCalCtrl*>(model());
        if (!cal || !input())
            return;
        cal->SetFirstVisibleMonth(year, month);
        Sync(*cal, WindowChange::State);
    };
}
