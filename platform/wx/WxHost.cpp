#include "platform/wx/WxHost.h"

#include "platform/wx/WxDatePicker.h"
#include "platform/wx/WxHostImpl.h"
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

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/generic/calctrlg.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/intl.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/menu.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <map>

namespace {

wxDateTime ToWx(const SYSTEMTIME& st)
{
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(st.wDay), static_cast<wxDateTime::Month>(st.wMonth - 1),
                      static_cast<int>(st.wYear));
}

SYSTEMTIME FromWx(const wxDateTime& dt)
{
    SYSTEMTIME st;
    st.wYear = static_cast<WORD>(dt.GetYear());
    st.wMonth = static_cast<WORD>(dt.GetMonth() + 1);
    st.wDay = static_cast<WORD>(dt.GetDay());
    return st;
}

// wxComboBox derives from wxChoice on some ports: a choice is a wxChoice
// that is not a combo box.
wxChoice* AsChoice(wxWindow* w)
{
    return dynamic_cast<wxComboBox*>(w) ? nullptr : dynamic_cast<wxChoice*>(w);
}

// The virtual key of a wx key code; 0 for keys the dialogs have no rule for.
int VirtualKey(int key)
{
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return key;
    if (key >= WXK_F1 && key <= WXK_F12)
        return VK_F1 + (key - WXK_F1);
    switch (key) {
    case WXK_BACK: return VK_BACK;
    case WXK_TAB: return VK_TAB;
    case WXK_SPACE: return VK_SPACE;
    case WXK_PAGEUP: return VK_PRIOR;
    case WXK_PAGEDOWN: return VK_NEXT;
    case WXK_END: return VK_END;
    case WXK_HOME: return VK_HOME;
    case WXK_LEFT: return VK_LEFT;
    case WXK_UP: return VK_UP;
    case WXK_RIGHT: return VK_RIGHT;
    case WXK_DOWN: return VK_DOWN;
    case WXK_INSERT: return VK_INSERT;
    case WXK_DELETE: return VK_DELETE;
    default: return 0;
    }
}

// The command event a widget raises on the user's input.
void RaiseCommand(wxWindow* widget, wxEventType type, int value)
{
    wxCommandEvent ev(type, widget->GetId());
    ev.SetEventObject(widget);
    ev.SetInt(value);
    widget->ProcessWindowEvent(ev);
}

}  // namespace

CWxHost::Impl* CWxHost::Impl::s_live = nullptr;

namespace {

// The toolkit's own texts, month and day names and the pickers' calendars
// are German whatever the system's locale, where the system has a German
// locale (Austrian first). Numbers stay in the program's own hands: the C
// library keeps the plain number format.
void UseGermanLocale()
{
    static wxLocale* s_locale = nullptr;
    if (s_locale)
        return;
    for (int language : {wxLANGUAGE_GERMAN_AUSTRIAN, wxLANGUAGE_GERMAN}) {
        if (wxLocale::IsAvailable(language)) {
            s_locale = new wxLocale(language);
            break;
        }
    }
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

namespace {

std::function<void(const std::string&)>& AssertionLog()
{
    static std::function<void(const std::string&)> log;
    return log;
}

// The toolkit's own checks never show their dialog: what failed goes to the
// log the program connected.
void OnToolkitAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                        const wxString& message)
{
    std::string text = "Assertion " + U(condition) + " in " + U(function) + " (" + U(file) + ":" +
                       std::to_string(line) + ")";
    if (!message.empty())
        text += ": " + U(message);
    if (AssertionLog())
        AssertionLog()(text);
    else
        std::fprintf(stderr, "zirbo: %s\n", text.c_str());
}

}  // namespace

void SetToolkitAssertionLog(std::function<void(const std::string& text)> log)
{
    AssertionLog() = std::move(log);
}

BOOL WxInitialize(int& argc, char** argv)
{
    wxSetAssertHandler(&OnToolkitAssertion);
    if (!wxTheApp) {
        wxApp::SetInstance(new wxApp());
        if (!wxEntryStart(argc, argv))
            return FALSE;
        if (!wxTheApp->CallOnInit())
            return FALSE;
        UseGermanLocale();
    }
    wxInitAllImageHandlers();
    return TRUE;
}

void WxShutdown()
{
    if (wxTheApp) {
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
}

CWxHost::CWxHost() : m(std::make_unique<Impl>())
{
    Impl::s_live = m.get();
    if (wxTheApp)
        m->Calibrate();
    // The model's timers and posted messages run from the event loop.
    Impl* impl = m.get();
    m->timer.Bind(wxEVT_TIMER, [impl](wxTimerEvent&) { impl->DispatchModel(); });
    m->timer.Start(50);
}

CWxHost::~CWxHost()
{
    m->timer.Stop();
    for (auto& [hwnd, widget] : m->widgets)
        if (widget->IsTopLevel())
            widget->Destroy();
    m->widgets.clear();
    if (m->samples)
        m->samples->Destroy();
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();  // deletes the windows destroyed above
    Impl::s_live = nullptr;
}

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
        if (auto* frame = dynamic_cast<wxFrame*>(parent))
            return frame->CreateStatusBar(1);
        return new wxStatusBar(parent, wxID_ANY);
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
        long flags = (style & LBS_EXTENDEDSEL) ? wxLB_EXTENDED : (style & LBS_MULTIPLESEL) ? wxLB_MULTIPLE : wxLB_SINGLE;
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
    wxWindow* widget;
    {
        CSyncGuard guard(syncing);
        widget = MakeWidget(wnd, parent);
        widgets[wnd.GetSafeHwnd()] = widget;
        Bind(wnd, widget);
        for (CWnd* child : wnd.GetChildren())
            Build(*child, widget, false);
    }
    SyncItems(wnd, widget);
    Sync(wnd, WindowChange::Text);
    if (auto* tab = dynamic_cast<CTabCtrl*>(wnd.GetParent()))
        if (auto* nb = dynamic_cast<wxNotebook*>(parent))
            SyncPages(*tab, nb);
    return widget;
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
        lc->ClearAll();
        lc->EnableCheckBoxes((view->GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0);
        for (int c = 0; c < view->GetColumnCount(); ++c) {
            const LVCOLUMNDATA* col = view->GetColumn(c);
            int format = col->format == LVCFMT_RIGHT ? wxLIST_FORMAT_RIGHT
                         : col->format == LVCFMT_CENTER ? wxLIST_FORMAT_CENTRE
                                                        : wxLIST_FORMAT_LEFT;
            lc->InsertColumn(c, W(col->text), format, col->width);
        }
        for (int i = 0; i < view->GetItemCount(); ++i) {
            lc->InsertItem(i, W(view->GetItemText(i, 0)));
            for (int c = 1; c < view->GetColumnCount(); ++c)
                lc->SetItem(i, c, W(view->GetItemText(i, c)));
        }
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
        SYSTEMTIME first, last, focus;
        cal->GetSelRange(first, last);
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
    bool plainText = !dynamic_cast<CEdit*>(&wnd) && !dynamic_cast<CStatusBar*>(&wnd) && !dynamic_cast<CComboBox*>(&wnd) &&
                     !dynamic_cast<CDateTimeCtrl*>(&wnd) && !dynamic_cast<CListCtrl*>(&wnd) &&
                     !dynamic_cast<CListBox*>(&wnd) && !dynamic_cast<CTabCtrl*>(&wnd);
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
        const bool drawn =
            wnd.GetClassName() == "AfxWnd" || (wnd.GetParent() && wnd.GetParent()->GetClassName() == "AfxWnd");
        const bool ownHeight = !drawn && (dynamic_cast<wxChoice*>(widget) || dynamic_cast<wxDatePickerCtrl*>(widget));
        const wxSize size(want.width, ownHeight ? have.height : want.height);
        if ((drawn || change == WindowChange::Geometry) && have.GetSize() != size && want.width > 0 &&
            want.height > 0)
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
    HWND hwnd = wnd.GetSafeHwnd();
    auto model = [hwnd]() { return CWnd::FromHandle(hwnd); };
    auto input = [this]() { return Input(); };
    if (widget->IsTopLevel() && !dynamic_cast<wxDialog*>(widget)) {
        widget->Bind(wxEVT_CLOSE_WINDOW, [model](wxCloseEvent& ev) {
            if (CWnd* w = model())
                w->SendMessage(WM_CLOSE);
            ev.Veto();
        });
        auto* frame = dynamic_cast<CFrameWnd*>(&wnd);
        if (auto* frameWidget = dynamic_cast<wxFrame*>(widget); frame && frameWidget)
            BindFrame(*frame, frameWidget);
        return;
    }
    if (dynamic_cast<wxStatusBar*>(widget) || BindMainWindowPart(wnd, widget))
        return;
    if (auto* dlg = dynamic_cast<wxDialog*>(widget)) {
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
        return;
    }
    widget->Bind(wxEVT_SET_FOCUS, [model, input](wxFocusEvent& ev) {
        if (CWnd* w = model(); w && input())
            w->SetFocus();
        ev.Skip();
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
    if (dynamic_cast<wxButton*>(widget) || dynamic_cast<wxCheckBox*>(widget)) {
        widget->Bind(dynamic_cast<wxButton*>(widget) ? wxEVT_BUTTON : wxEVT_CHECKBOX, [this, model](wxCommandEvent&) {
            auto* button = dynamic_cast<CButton*>(model());
            if (button && Input())
                button->Click();
            if (CWnd* w = model(); w && Alive())
                Sync(*w, WindowChange::State);  // a check box shows the model's state, not wx's cycle
        });
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(widget)) {
        radio->Bind(wxEVT_RADIOBUTTON, [model, input](wxCommandEvent&) {
            if (auto* button = dynamic_cast<CButton*>(model()); button && input())
                button->Click();
        });
    } else if (auto* text = dynamic_cast<wxTextCtrl*>(widget)) {
        text->Bind(wxEVT_TEXT, [this, model, text](wxCommandEvent&) {
            auto* edit = dynamic_cast<CEdit*>(model());
            if (!edit || !Input())
                return;
            edit->Type(U(text->GetValue()));
            Sync(*edit, WindowChange::Text);  // the limit may have cut the text
        });
    } else if (auto* choice = AsChoice(widget)) {
        choice->Bind(wxEVT_CHOICE, [model, input, choice](wxCommandEvent&) {
            if (auto* combo = dynamic_cast<CComboBox*>(model()); combo && input())
                combo->SelectItem(choice->GetSelection());
        });
    } else if (auto* box = dynamic_cast<wxComboBox*>(widget)) {
        box->Bind(wxEVT_COMBOBOX, [model, input, box](wxCommandEvent&) {
            if (auto* combo = dynamic_cast<CComboBox*>(model()); combo && input())
                combo->SelectItem(box->GetSelection());
        });
        box->Bind(wxEVT_TEXT, [model, input, box](wxCommandEvent&) {
            auto* combo = dynamic_cast<CComboBox*>(model());
            if (combo && input() && U(box->GetValue()) != combo->GetWindowText())
                combo->Type(U(box->GetValue()));
        });
    } else if (auto* lb = dynamic_cast<wxListBox*>(widget)) {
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
    } else if (auto* lc = dynamic_cast<wxListCtrl*>(widget)) {
        auto state = [model, input](long row, UINT bits, UINT mask) {
            if (auto* view = dynamic_cast<CListCtrl*>(model()); view && input())
                view->SetItemState(static_cast<int>(row), bits, mask);
        };
        lc->Bind(wxEVT_LIST_ITEM_SELECTED, [state](wxListEvent& ev) { state(ev.GetIndex(), LVIS_SELECTED, LVIS_SELECTED); });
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
    } else if (auto* nb = dynamic_cast<wxNotebook*>(widget)) {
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
    } else if (auto* sb = dynamic_cast<wxSpinButton*>(widget)) {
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
    } else if (auto* dp = dynamic_cast<CWxDatePicker*>(widget)) {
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
    } else if (auto* grid = dynamic_cast<CWxMonthGrid*>(widget)) {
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
}

void CWxHost::WindowCreated(CWnd& wnd)
{
    // A child created under a window that already has widgets gets its own.
    CWnd* parent = wnd.GetParent();
    if (!parent)
        return;
    if (wxWindow* parentWidget = m->Widget(*parent))
        m->Build(wnd, parentWidget, false);
}

void CWxHost::WindowDestroyed(CWnd& wnd)
{
    auto it = m->widgets.find(wnd.GetSafeHwnd());
    if (it == m->widgets.end())
        return;
    wxWindow* widget = it->second;
    // Children's widgets go with their parent's.
    std::vector<HWND> gone;
    for (auto& [hwnd, w] : m->widgets)
        for (wxWindow* p = w; p; p = p->GetParent())
            if (p == widget) {
                gone.push_back(hwnd);
                break;
            }
    for (HWND hwnd : gone)
        m->widgets.erase(hwnd);
    if (widget->IsTopLevel()) {
        widget->Destroy();
        return;
    }
    if (auto* frame = dynamic_cast<wxFrame*>(widget->GetParent()); frame && frame->GetStatusBar() == widget)
        frame->SetStatusBar(nullptr);
    if (auto* nb = dynamic_cast<wxNotebook*>(widget->GetParent())) {
        // A page leaves its notebook before it goes.
        CSyncGuard guard(m->syncing);
        const int index = nb->FindPage(widget);
        if (index != wxNOT_FOUND)
            nb->RemovePage(static_cast<size_t>(index));
    }
    if (auto* nb = dynamic_cast<wxNotebook*>(widget))
        m->placeholders.erase(nb);
    delete widget;
}

void CWxHost::WindowChanged(CWnd& wnd, WindowChange change)
{
    if (change == WindowChange::Paint) {
        if (wxWindow* widget = m->Widget(wnd))
            widget->Refresh(false);
        return;
    }
    if (change == WindowChange::Capture) {
        m->SyncCapture(wnd);
        return;
    }
    if (change == WindowChange::Menu) {
        auto* frame = dynamic_cast<CFrameWnd*>(&wnd);
        if (auto* widget = dynamic_cast<wxFrame*>(m->Widget(wnd)); frame && widget)
            m->BuildMenuBar(*frame, widget);
        return;
    }
    if (change == WindowChange::Visibility && !wnd.GetParent() && (wnd.GetStyle() & WS_VISIBLE) &&
        !m->Widget(wnd)) {
        // A modeless top-level window gets its widgets when first shown.
        CDialog* owner = CMessageQueue::Get().GetTopModal();
        wxWindow* parent = owner ? m->Widget(*owner) : nullptr;
        auto* dlg = dynamic_cast<CDialog*>(&wnd);
        if (dlg && dlg->IsModal())
            return;  // RunModal builds it
        wxWindow* widget = m->Build(wnd, parent, false);
        widget->Show();
        return;
    }
    m->Sync(wnd, change);
    if (change == WindowChange::Visibility && !wnd.GetParent())
        if (wxWindow* widget = m->Widget(wnd))
            widget->Show((wnd.GetStyle() & WS_VISIBLE) != 0);
}

INT_PTR CWxHost::RunModal(CDialog& dlg)
{
    CWnd* owner = dlg.GetOwner();
    wxWindow* parent = owner ? m->Widget(*owner) : nullptr;
    auto* widget = dynamic_cast<wxDialog*>(m->Build(dlg, parent, true));
    if (!widget)
        return dlg.GetResult();
    HWND hwnd = dlg.GetSafeHwnd();
    m->modal[hwnd] = widget;
    CMessageQueue::Get().DispatchWaiting();
    if (!dlg.IsEnded()) {
        // The control the dialog focused while it opened (before it had
        // widgets) takes the keyboard once the toolkit shows the dialog.
        Impl* impl = m.get();
        widget->CallAfter([impl, hwnd] {
            CWnd* shown = CWnd::FromHandle(hwnd);
            CWnd* focus = CWnd::GetFocus();
            if (!impl->Alive() || !shown || !focus || !shown->IsChild(focus))
                return;
            if (wxWindow* w = impl->Widget(*focus); w && wxWindow::FindFocus() != w)
                w->SetFocus();
        });
        widget->ShowModal();
    }
    m->modal.erase(hwnd);
    return dlg.GetResult();
}

void CWxHost::EndModal(CDialog& dlg, INT_PTR result)
{
    auto it = m->modal.find(dlg.GetSafeHwnd());
    if (it != m->modal.end() && it->second->IsModal())
        it->second->EndModal(static_cast<int>(result));
}

void CWxHost::Wake()
{
    if (!wxTheApp || m->wakePending.exchange(true))
        return;
    Impl* impl = m.get();
    wxTheApp->CallAfter([impl] {
        if (Impl::s_live != impl)
            return;
        impl->wakePending = false;
        impl->DispatchModel();
    });
}

int CWxHost::RunMessageLoop()
{
    if (!wxTheApp)
        return Host::RunMessageLoop();
    Impl* impl = m.get();
    if (!m->idleBound) {
        // The application's idle work runs when the toolkit has no more events.
        wxTheApp->Bind(wxEVT_IDLE, [impl](wxIdleEvent& ev) {
            ev.Skip();
            if (Impl::s_live == impl && impl->mainLoop)
                CMessageQueue::Get().Idle();
        });
        m->idleBound = true;
    }
    wxGUIEventLoop loop;
    m->mainLoop = &loop;
    m->DispatchModel();
    if (!CMessageQueue::Get().IsQuitPosted())
        loop.Run();
    m->mainLoop = nullptr;
    return CMessageQueue::Get().GetQuitCode();
}

void CWxHost::PumpWaiting()
{
    if (wxTheApp)
        wxTheApp->Yield(true);
    CMessageQueue::Get().DispatchWaiting();
}

void CWxHost::UpdateWindow(CWnd& wnd)
{
    wxWindow* widget = m->Widget(wnd);
    if (!wxTheApp || !m->Alive() || !widget || !widget->IsShown())
        return;
    // The window system puts a newly shown window on the screen a moment
    // later: the toolkit's own events (map, size, paint) are let through
    // until it is there, for at most half a second; user input and the
    // model's messages wait. Before the program's loop runs there is no
    // active event loop, so a temporary one does the work.
    std::unique_ptr<wxEventLoopBase> temporary;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop) {
        temporary.reset(wxTheApp->GetTraits()->CreateEventLoop());
        loop = temporary.get();
    }
    wxEventLoopActivator activate(loop);
    ++m->holdModel;
    wxWindow* top = wxGetTopLevelParent(widget);
    const wxLongLong start = wxGetLocalTimeMillis();
    while (top && !top->IsShownOnScreen() && wxGetLocalTimeMillis() - start < 500) {
        loop->YieldFor(wxEVT_CATEGORY_UI);
        wxMilliSleep(5);
    }
    widget->Update();
    loop->YieldFor(wxEVT_CATEGORY_UI);
    --m->holdModel;
    Wake();
}

void CWxHost::Pump()
{
    for (int i = 0; i < 5; ++i) {
        if (wxTheApp) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->Yield(true);
        }
        CMessageQueue::Get().DispatchWaiting();
    }
}

int CWxHost::MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type, UINT helpId)
{
    long style = 0;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        style = wxOK | wxCANCEL;
        break;
    case MB_YESNO:
        style = wxYES_NO;
        break;
    case MB_YESNOCANCEL:
        style = wxYES_NO | wxCANCEL;
        break;
    default:
        style = wxOK;
        break;
    }
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        style |= wxICON_ERROR;
        break;
    case MB_ICONQUESTION:
        style |= wxICON_QUESTION;
        break;
    case MB_ICONWARNING:
        style |= wxICON_WARNING;
        break;
    case MB_ICONINFORMATION:
        style |= wxICON_INFORMATION;
        break;
    default:
        break;
    }
    if ((type & MB_DEFMASK) == MB_DEFBUTTON2 && (type & MB_TYPEMASK) != MB_OK)
        style |= (type & MB_TYPEMASK) == MB_OKCANCEL ? wxCANCEL_DEFAULT : wxNO_DEFAULT;
    wxMessageDialog box(owner ? m->Widget(*owner) : nullptr, W(text), W(caption), style);
    switch (box.ShowModal()) {
    case wxID_YES:
        return IDYES;
    case wxID_NO:
        return IDNO;
    case wxID_CANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

TaskDialogResult CWxHost::TaskDialog(CWnd* owner, const TaskDialogSpec& request)
{
    wxDialog dlg(owner ? m->Widget(*owner) : nullptr, wxID_ANY, W(request.windowTitle));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto addText = [&](const std::string& text, bool bold) {
        if (text.empty())
            return;
        auto* label = new wxStaticText(&dlg, wxID_ANY, W(text));
        if (bold)
            label->SetFont(label->GetFont().Bold());
        label->Wrap(request.width > 0 ? request.width * 7 / 4 : 480);
        sizer->Add(label, 0, wxALL, 8);
    };
    addText(request.mainInstruction, true);
    addText(request.content, false);
    std::vector<std::pair<wxRadioButton*, int>> radios;
    for (const TaskDialogButton& r : request.radioButtons) {
        auto* radio = new wxRadioButton(&dlg, wxID_ANY, W(r.text), wxDefaultPosition, wxDefaultSize,
                                        radios.empty() ? wxRB_GROUP : 0);
        radio->SetValue(r.id == request.defaultRadio || (request.defaultRadio == 0 && radios.empty()));
        radios.emplace_back(radio, r.id);
        sizer->Add(radio, 0, wxLEFT | wxRIGHT, 16);
    }
    int chosen = IDCANCEL;
    auto addButton = [&](int id, const std::string& text) {
        auto* button = new wxButton(&dlg, wxID_ANY, W(text));
        button->Bind(wxEVT_BUTTON, [&, id](wxCommandEvent&) {
            chosen = id;
            dlg.EndModal(wxID_OK);
        });
        if (id == request.defaultButton)
            button->SetDefault();
        sizer->Add(button, 0, wxALL | (request.commandLinks ? wxEXPAND : 0), 4);
    };
    for (const TaskDialogButton& b : request.buttons)
        addButton(b.id, b.text);
    static const std::map<int, const char*> common{{IDOK, "OK"}, {IDCANCEL, "Abbrechen"}, {IDYES, "&Ja"},
                                                  {IDNO, "&Nein"}, {IDRETRY, "&Wiederholen"}, {IDCLOSE, "&Schließen"}};
    for (int id : request.commonButtons)
        addButton(id, common.count(id) ? common.at(id) : "OK");
    wxCheckBox* verify = nullptr;
    if (!request.verificationText.empty()) {
        verify = new wxCheckBox(&dlg, wxID_ANY, W(request.verificationText));
        verify->SetValue(request.verificationChecked);
        sizer->Add(verify, 0, wxALL, 8);
    }
    addText(request.footer, false);
    dlg.SetSizerAndFit(sizer);
    dlg.Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& ev) {
        if (request.allowCancel)
            dlg.EndModal(wxID_CANCEL);
        else
            ev.Veto();
    });
    dlg.ShowModal();
    TaskDialogResult result;
    result.button = chosen;
    for (auto& [radio, id] : radios)
        if (radio->GetValue())
            result.radio = id;
    result.verified = verify && verify->GetValue();
    return result;
}

void CWxHost::SetClipboard(const std::string& format, const std::string& data)
{
    if (format != "text") {
        m->privateClipboard[format] = data;
        return;
    }
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(W(data)));
        wxTheClipboard->Close();
    }
}

std::optional<std::string> CWxHost::GetClipboard(const std::string& format)
{
    if (format != "text") {
        auto it = m->privateClipboard.find(format);
        return it == m->privateClipboard.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::optional<std::string> result;
    if (wxTheClipboard->Open()) {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
            wxTextDataObject data;
            wxTheClipboard->GetData(data);
            result = U(data.GetText());
        }
        wxTheClipboard->Close();
    }
    return result;
}

bool CWxHost::IsKeyDown(int vk)
{
    switch (vk) {
    case VK_ESCAPE:
        return wxGetKeyState(WXK_ESCAPE);
    case VK_SHIFT:
        return wxGetKeyState(WXK_SHIFT);
    case VK_CONTROL:
        return wxGetKeyState(WXK_CONTROL);
    case VK_MENU:
        return wxGetKeyState(WXK_ALT);
    case VK_RETURN:
        return wxGetKeyState(WXK_RETURN);
    default:
        return vk >= 'A' && vk <= 'Z' ? wxGetKeyState(static_cast<wxKeyCode>(vk)) : false;
    }
}

ULONGLONG CWxHost::GetTickCount()
{
    using namespace std::chrono;
    return static_cast<ULONGLONG>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

SYSTEMTIME CWxHost::GetLocalTime()
{
    CHeadlessHost clock;  // the same reading of the system clock
    return clock.GetLocalTime();
}

void CWxHost::SetBusyCursor(bool busy)
{
    if (busy && m->busy == 0) {
        wxBeginBusyCursor();
        m->busy = 1;
    } else if (!busy && m->busy) {
        wxEndBusyCursor();
        m->busy = 0;
    }
}

CRect CWxHost::GetScreenRect()
{
    wxRect r = wxDisplay(0u).GetGeometry();
    return CRect(r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1);
}

CRect CWxHost::GetWorkArea()
{
    wxRect r = wxDisplay(0u).GetClientArea();
    return CRect(r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1);
}

PrinterMetrics CWxHost::GetPrinterMetrics()
{
    return PrinterMetrics{};
}

bool CWxHost::HasWidget(const CWnd& wnd) const
{
    return m->Widget(wnd) != nullptr;
}

std::string CWxHost::WidgetText(const CWnd& wnd) const
{
    wxWindow* w = m->Widget(wnd);
    if (!w)
        return {};
    if (auto* text = dynamic_cast<wxTextCtrl*>(w))
        return U(text->GetValue());
    if (auto* choice = AsChoice(w))
        return U(choice->GetStringSelection());
    if (auto* box = dynamic_cast<wxComboBox*>(w))
        return U(box->GetValue());
    if (auto* dp = dynamic_cast<CWxDatePicker*>(w))
        return U(dp->GetValue());
    if (auto* grid = dynamic_cast<CWxMonthGrid*>(w))
        return U(grid->GetDate().Format("%d.%m.%Y"));
    if (auto* sb = dynamic_cast<wxSpinButton*>(w))
        return std::to_string(sb->GetValue());
    if (auto* gauge = dynamic_cast<wxGauge*>(w))
        return std::to_string(gauge->GetValue());
    if (auto* sb = dynamic_cast<wxStatusBar*>(w))
        return U(sb->GetStatusText(0));
    return U(w->GetLabel());
}

int CWxHost::WidgetCheck(const CWnd& wnd) const
{
    wxWindow* w = m->Widget(wnd);
    if (auto* check = dynamic_cast<wxCheckBox*>(w))
        return check->Is3State() ? static_cast<int>(check->Get3StateValue()) : check->GetValue() ? 1 : 0;
    if (auto* radio = dynamic_cast<wxRadioButton*>(w))
        return radio->GetValue() ? 1 : 0;
    return 0;
}

int CWxHost::WidgetSelection(const CWnd& wnd) const
{
    wxWindow* w = m->Widget(wnd);
    if (auto* choice = AsChoice(w))
        return choice->GetSelection();
    if (auto* box = dynamic_cast<wxComboBox*>(w))
        return box->GetSelection();
    if (auto* lb = dynamic_cast<wxListBox*>(w)) {
        wxArrayInt selections;
        lb->GetSelections(selections);
        return selections.empty() ? -1 : selections[0];
    }
    if (auto* lc = dynamic_cast<wxListCtrl*>(w))
        return static_cast<int>(lc->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
    if (auto* nb = dynamic_cast<wxNotebook*>(w))
        return nb->GetSelection();
    return -1;
}

bool CWxHost::WidgetEnabled(const CWnd& wnd) const
{
    wxWindow* w = m->Widget(wnd);
    return w && w->IsEnabled();
}

bool CWxHost::WidgetShown(const CWnd& wnd) const
{
    wxWindow* w = m->Widget(wnd);
    return w && w->IsShown();
}

bool CWxHost::WidgetFocused(const CWnd& wnd) const
{
    wxWindow* w = m->Widget(wnd);
    // A composite widget (a combo box) focuses one of its parts.
    for (wxWindow* focus = wxWindow::FindFocus(); w && focus; focus = focus->GetParent())
        if (focus == w)
            return true;
    return false;
}

bool CWxHost::UserType(CWnd& wnd, const std::string& text)
{
    wxWindow* w = m->Widget(wnd);
    if (auto* picker = dynamic_cast<CWxDatePicker*>(w)) {
        picker->ChangeValue(W(text));
        picker->TakeTypedText();  // as when the box is left
        return true;
    }
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) {
        edit->SetValue(W(text));  // raises wxEVT_TEXT as typing does
        return true;
    }
    if (auto* box = dynamic_cast<wxComboBox*>(w)) {
        // The combo box's entry raises its text event only for keystrokes.
        box->ChangeValue(W(text));
        RaiseCommand(box, wxEVT_TEXT, 0);
        return true;
    }
    return false;
}

bool CWxHost::UserClose(CWnd& wnd)
{
    wxWindow* w = m->Widget(wnd);
    if (!w || !w->IsTopLevel())
        return false;
    w->Close();
    return true;
}

bool CWxHost::UserResize(CWnd& wnd, int width, int height)
{
    wxWindow* w = m->Widget(wnd);
    if (!w || !w->IsTopLevel() || !(w->GetWindowStyleFlag() & wxRESIZE_BORDER))
        return false;
    const wxSize least = w->GetMinClientSize();
    w->SetClientSize(std::max(width, least.x), std::max(height, least.y));
    // The toolkit reports the new size later; the drag's size event now.
    wxSizeEvent ev(w->GetSize(), w->GetId());
    ev.SetEventObject(w);
    w->HandleWindowEvent(ev);
    Pump();
    return true;
}

bool CWxHost::UserPickDay(CWnd& wnd, const SYSTEMTIME& day)
{
    auto* grid = dynamic_cast<CWxMonthGrid*>(m->Widget(wnd));
    if (!grid)
        return false;
    const wxDateTime date = ToWx(day);
    wxGenericCalendarCtrl* target = nullptr;
    for (size_t i = 0; i < grid->GetCalendarCount() && !target; ++i) {
        const wxDateTime shown = grid->GetCalendar(i)->GetDate();
        if (shown.GetYear() == date.GetYear() && shown.GetMonth() == date.GetMonth())
            target = grid->GetCalendar(i);
    }
    for (size_t i = 0; i < grid->GetCalendarCount() && !target; ++i)
        if (grid->CanPage(i))
            target = grid->GetCalendar(i);
    if (!target)
        return false;
    target->SetDate(date);
    wxCalendarEvent ev(target, date, wxEVT_CALENDAR_SEL_CHANGED);
    target->HandleWindowEvent(ev);
    Pump();
    return true;
}

CRect CWxHost::WidgetRect(const CWnd& wnd) const
{
    wxWindow* w = m->Widget(wnd);
    if (!w)
        return CRect();
    const wxRect r = w->GetRect();
    return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

SIZE CWxHost::WidgetMinSize(const CWnd& wnd) const
{
    wxWindow* w = m->Widget(wnd);
    if (!w || !w->IsTopLevel())
        return SIZE{};
    const wxSize least = w->GetMinClientSize();
    return SIZE{std::max(least.x, 0), std::max(least.y, 0)};
}

std::vector<std::string> CWxHost::WidgetMonths(const CWnd& wnd) const
{
    std::vector<std::string> months;
    auto* grid = dynamic_cast<CWxMonthGrid*>(m->Widget(wnd));
    if (!grid)
        return months;
    for (size_t i = 0; i < grid->GetCalendarCount(); ++i) {
        const wxGenericCalendarCtrl* cal = grid->GetCalendar(i);
        const wxDateTime shown = cal->GetDate();
        std::string text = std::to_string(static_cast<int>(shown.GetMonth()) + 1) + "." +
                           std::to_string(shown.GetYear());
        if (!(cal->GetWindowStyleFlag() & wxCAL_NO_MONTH_CHANGE))
            text += " blättert";
        if (cal->GetWindowStyleFlag() & wxCAL_SHOW_SURROUNDING_WEEKS)
            text += " Nachbartage";
        months.push_back(text);
    }
    return months;
}

std::string CWxHost::WidgetHint(const CWnd& wnd) const
{
    auto* text = dynamic_cast<wxTextCtrl*>(m->Widget(wnd));
    return text ? U(text->GetHint()) : std::string();
}

bool CWxHost::UserKeyDown(CWnd& wnd, int vk)
{
    wxWindow* w = m->Widget(wnd);
    int key = 1;
    while (key < WXK_SPECIAL20 && VirtualKey(key) != vk)
        ++key;
    if (!w || key == WXK_SPECIAL20)
        return false;
    // A month calendar's keys go to its calendars.
    if (auto* grid = dynamic_cast<CWxMonthGrid*>(w); grid && grid->GetCalendarCount() > 0)
        w = grid->GetCalendar(0);
    wxKeyEvent ev(wxEVT_KEY_DOWN);
    ev.m_keyCode = key;
    ev.SetEventObject(w);
    ev.SetId(w->GetId());
    // Handled without a skip: a model window took the key.
    return !w->ProcessWindowEvent(ev);
}

bool CWxHost::UserClick(CWnd& wnd)
{
    wxWindow* w = m->Widget(wnd);
    if (auto* button = dynamic_cast<wxButton*>(w)) {
        RaiseCommand(button, wxEVT_BUTTON, 0);
        return true;
    }
    if (auto* check = dynamic_cast<wxCheckBox*>(w)) {
        if (check->Is3State())
            check->Set3StateValue(static_cast<wxCheckBoxState>((check->Get3StateValue() + 1) % 3));
        else
            check->SetValue(!check->GetValue());
        RaiseCommand(check, wxEVT_CHECKBOX,
                     check->Is3State() ? static_cast<int>(check->Get3StateValue()) : (check->GetValue() ? 1 : 0));
        return true;
    }
    if (auto* radio = dynamic_cast<wxRadioButton*>(w)) {
        radio->SetValue(true);
        RaiseCommand(radio, wxEVT_RADIOBUTTON, 1);
        return true;
    }
    return false;
}

bool CWxHost::UserSelect(CWnd& wnd, int index)
{
    wxWindow* w = m->Widget(wnd);
    if (auto* choice = AsChoice(w)) {
        choice->SetSelection(index);
        RaiseCommand(choice, wxEVT_CHOICE, index);
        return true;
    }
    if (auto* box = dynamic_cast<wxComboBox*>(w)) {
        box->SetSelection(index);
        RaiseCommand(box, wxEVT_COMBOBOX, index);
        return true;
    }
    if (auto* lb = dynamic_cast<wxListBox*>(w)) {
        lb->SetSelection(index);
        RaiseCommand(lb, wxEVT_LISTBOX, index);
        return true;
    }
    if (auto* lc = dynamic_cast<wxListCtrl*>(w)) {
        // wxListCtrl raises its selection events itself.
        for (long i = lc->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i >= 0;
             i = lc->GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            if (i != index)
                lc->SetItemState(i, 0, wxLIST_STATE_SELECTED);
        lc->SetItemState(index, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        return true;
    }
    if (auto* nb = dynamic_cast<wxNotebook*>(w)) {
        nb->SetSelection(static_cast<size_t>(index));  // raises the changing and changed events
        return true;
    }
    return false;
}

namespace {

// The samples of the controls whose size does not depend on their text.
// GTK tells their final size only once they are realized inside a shown
// window, so they are measured once, off the screen, when the host starts.
std::string SampleKey(const std::string& className, DWORD style)
{
    if (className == "Edit")
        return (style & ES_MULTILINE) ? "Edit multi" : "Edit";
    if (className == "ComboBox" || className == "ComboLBox")
        return (style & 0x3) == CBS_DROPDOWNLIST ? "ComboBox list" : "ComboBox";
    return className;
}

}  // namespace

void CWxHost::Impl::Calibrate()
{
    samples = new wxFrame(nullptr, wxID_ANY, "samples", wxPoint(-10000, -10000), wxSize(400, 300),
                          wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW | wxBORDER_NONE);
    const std::vector<std::pair<std::string, wxWindow*>> kinds = {
        {"Edit", new wxTextCtrl(samples, wxID_ANY)},
        {"Edit multi", new wxTextCtrl(samples, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxTE_MULTILINE)},
        {"ComboBox list", new wxChoice(samples, wxID_ANY)},
        {"ComboBox", new wxComboBox(samples, wxID_ANY)},
        {"SysDateTimePick32", new wxDatePickerCtrl(samples, wxID_ANY, wxDefaultDateTime, wxDefaultPosition,
                                                   wxDefaultSize, wxDP_DROPDOWN | wxDP_ALLOWNONE)},
        {"SysMonthCal32", new wxGenericCalendarCtrl(samples, wxID_ANY, wxDefaultDateTime, wxDefaultPosition,
                                                    wxDefaultSize, wxCAL_MONDAY_FIRST | wxCAL_SHOW_HOLIDAYS)},
        {"msctls_updown32", new wxSpinButton(samples, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL)},
        {"msctls_progress32", new wxGauge(samples, wxID_ANY, 100)},
    };
    // A notebook around a page: where the toolkit puts the page.
    auto* nb = new wxNotebook(samples, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    auto* page = new wxPanel(nb);
    nb->AddPage(page, "Seite");
    samples->Show();
    for (int round = 0; round < 3; ++round)
        wxTheApp->Yield(true);
    for (const auto& [key, sample] : kinds) {
        sample->InvalidateBestSize();
        const wxSize best = sample->GetBestSize();
        calibrated[key] = {best.x, best.y};
        sample->Destroy();
    }
    const wxRect area = page->GetRect();
    if (area.height > 1)
        tabInsets = {area.x, area.y, 300 - area.GetRight() - 1, 200 - area.GetBottom() - 1};
    nb->Destroy();
    samples->Hide();
}

SIZE CWxHost::Impl::Measure(const std::string& className, DWORD style, const std::string& text)
{
    auto known = calibrated.find(SampleKey(className, style));
    if (known != calibrated.end())
        return known->second;
    wxWindow* sample = nullptr;
    const DWORD kind = style & BS_TYPEMASK;
    if (className == "Static") {
        sample = new wxStaticText(samples, wxID_ANY, W(text));
    } else if (className == "Button" && (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON)) {
        sample = new wxButton(samples, wxID_ANY, W(text));
    } else if (className == "Button" && kind == BS_GROUPBOX) {
        auto* box = new wxStaticBox(samples, wxID_ANY, W(text));
        int top = 0;
        int other = 0;
        box->GetBordersForSizer(&top, &other);
        const wxSize caption = box->GetTextExtent(W(text));
        box->Destroy();
        return {caption.x + 4 * other, std::max(top, caption.y)};
    } else if (className == "Button" && (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON)) {
        sample = new wxRadioButton(samples, wxID_ANY, W(text));
    } else if (className == "Button") {
        sample = new wxCheckBox(samples, wxID_ANY, W(text));
    }
    if (!sample)
        return {0, 0};
    const wxSize best = sample->GetBestSize();
    sample->Destroy();
    return {best.x, best.y};
}

SIZE CWxHost::MeasureControl(const std::string& className, DWORD style, const std::string& text)
{
    // Lists and tab controls have no natural size of their own; fields take
    // at least the width the model gives them, so that a form keeps room
    // for its values.
    const SIZE model = Host::MeasureControl(className, style, text);
    const bool field = className == "Edit" || className == "ComboBox" || className == "ComboLBox";
    if (!m->samples || className == "SysListView32" || className == "ListBox" || className == "SysTabControl32")
        return model;
    const std::string key = className + "\t" + std::to_string(style & 0xFFFF) + "\t" + text;
    auto it = m->measured.find(key);
    if (it == m->measured.end()) {
        SIZE size = m->Measure(className, style, text);
        if (size.cx == 0 && size.cy == 0)
            size = model;
        if (field)
            size.cx = std::max(size.cx, model.cx);
        if (className == "Edit" && (style & ES_MULTILINE))
            size.cy = std::max(size.cy, model.cy);
        it = m->measured.emplace(key, size).first;
    }
    return it->second;
}

RECT CWxHost::GetTabPageInsets()
{
    return m->tabInsets.left >= 0 ? m->tabInsets : Host::GetTabPageInsets();
}

std::vector<std::string> CWxHost::CheckWidgetLayout(const CWnd& wnd)
{
    std::vector<std::string> faults;
    auto name = [](const CWnd& w) {
        const std::string text = w.GetWindowText();
        return std::to_string(w.GetDlgCtrlID()) + (text.empty() ? "" : " \"" + text + "\"");
    };
    std::function<void(const CWnd&)> check = [&](const CWnd& parent) {
        wxWindow* parentWidget = m->Widget(parent);
        if (!parentWidget)
            return;
        const wxSize client = parentWidget->GetClientSize();
        std::vector<std::pair<const CWnd*, wxWindow*>> shown;
        // Of a notebook's pages only the one the model shows counts.
        for (const CWnd* child : parent.GetChildren())
            if (wxWindow* w = m->Widget(*child);
                w && w->IsShown() && (!Impl::IsNotebookPage(*child) || (child->GetStyle() & WS_VISIBLE)))
                shown.emplace_back(child, w);
        for (size_t i = 0; i < shown.size(); ++i) {
            const auto& [model, widget] = shown[i];
            const wxRect r = widget->GetRect();
            const bool page = Impl::IsNotebookPage(*model);  // the notebook places its pages itself
            if (!page && (r.x < 0 || r.y < 0 || r.GetRight() >= client.x || r.GetBottom() >= client.y))
                faults.push_back(name(*model) + " ragt aus " + name(parent) + " hinaus");
            // Labels and buttons need their best size; a field the height a
            // fresh one of its kind takes (a sized GTK entry asks for more
            // than it was given, whatever that is).
            const bool textual = dynamic_cast<wxStaticText*>(widget) || dynamic_cast<wxButton*>(widget) ||
                                 dynamic_cast<wxCheckBox*>(widget) || dynamic_cast<wxRadioButton*>(widget);
            const bool field = dynamic_cast<wxTextCtrl*>(widget) || dynamic_cast<wxChoice*>(widget) ||
                               dynamic_cast<wxDatePickerCtrl*>(widget);
            const wxSize best = textual ? widget->GetBestSize() : wxSize(0, 0);
            const SIZE natural = field ? MeasureControl(model->GetClassName(), model->GetStyle(), "") : SIZE{0, 0};
            if ((textual && (r.width < best.x || r.height < best.y)) || (field && r.height < natural.cy))
                faults.push_back(name(*model) + " ist kleiner als sein Inhalt");
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const wxRect other = shown[j].second->GetRect();
                if (!r.Intersects(other))
                    continue;
                const bool boxA = dynamic_cast<wxStaticBox*>(widget) != nullptr;
                const bool boxB = dynamic_cast<wxStaticBox*>(shown[j].second) != nullptr;
                if (boxA != boxB && (boxA ? r.Contains(other) : other.Contains(r)))
                    continue;
                faults.push_back(name(*model) + " überlappt " + name(*shown[j].first));
            }
            check(*model);
        }
    };
    check(wnd);
    return faults;
}

bool CWxHost::SaveScreenshot(const CWnd& wnd, const std::string& path)
{
    wxWindow* w = m->Widget(wnd);
    if (!w)
        return false;
    w->Raise();
    // The toolkit paints on its frame clock: give it a few rounds, so the
    // picture shows what the widgets hold (nothing checks the pixels).
    for (int round = 0; round < 10; ++round) {
        w->Refresh();
        w->Update();
        Pump();
        wxMilliSleep(20);
    }
    // A frame is taken from the screen whole, with its menu bar, toolbar and
    // status bar; any other window from its client area.
    bool frame = dynamic_cast<wxFrame*>(w) != nullptr;
    wxRect area = frame ? w->GetScreenRect() : wxRect(wxPoint(0, 0), w->GetClientSize());
    wxBitmap bitmap(area.width, area.height);
    wxMemoryDC memory(bitmap);
    if (frame) {
        wxScreenDC screen;
        memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    } else {
        wxClientDC screen(w);
        memory.Blit(0, 0, area.width, area.height, &screen, 0, 0);
    }
    memory.SelectObject(wxNullBitmap);
    return bitmap.SaveFile(W(path), wxBITMAP_TYPE_PNG);
}

std::vector<std::string> CWxHost::MenuBarLabels(const CWnd& frame) const
{
    std::vector<std::string> labels;
    auto* widget = dynamic_cast<wxFrame*>(m->Widget(frame));
    if (wxMenuBar* bar = widget ? widget->GetMenuBar() : nullptr)
        for (size_t i = 0; i < bar->GetMenuCount(); ++i)
            labels.push_back(U(bar->GetMenuLabel(i)));
    return labels;
}

namespace {

wxMenu* MenuAt(wxWindow* widget, int position)
{
    auto* frame = dynamic_cast<wxFrame*>(widget);
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    return bar && position >= 0 && static_cast<size_t>(position) < bar->GetMenuCount()
               ? bar->GetMenu(static_cast<size_t>(position))
               : nullptr;
}

}  // namespace

bool CWxHost::OpenMenu(const CWnd& frame, int position)
{
    wxWindow* widget = m->Widget(frame);
    wxMenu* menu = MenuAt(widget, position);
    if (!menu)
        return false;
    // What the toolkit reports when the user opens the popup.
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, menu);
    open.SetEventObject(menu);
    widget->ProcessWindowEvent(open);
    return true;
}

std::vector<std::string> CWxHost::MenuItemLabels(const CWnd& frame, int position) const
{
    std::vector<std::string> labels;
    if (wxMenu* menu = MenuAt(m->Widget(frame), position))
        for (wxMenuItem* item : menu->GetMenuItems())
            labels.push_back(U(item->GetItemLabel()));
    return labels;
}

bool CWxHost::MenuItemEnabled(const CWnd& frame, int position, int item) const
{
    wxMenu* menu = MenuAt(m->Widget(frame), position);
    return menu && item >= 0 && static_cast<size_t>(item) < menu->GetMenuItemCount() &&
           menu->FindItemByPosition(static_cast<size_t>(item))->IsEnabled();
}

bool CWxHost::UserChooseMenuItem(CWnd& frame, int position, int item)
{
    if (!OpenMenu(frame, position))
        return false;
    wxWindow* widget = m->Widget(frame);
    wxMenu* menu = MenuAt(widget, position);
    if (item < 0 || static_cast<size_t>(item) >= menu->GetMenuItemCount())
        return false;
    wxMenuItem* chosen = menu->FindItemByPosition(static_cast<size_t>(item));
    if (chosen->IsSeparator() || chosen->IsSubMenu() || !chosen->IsEnabled())
        return false;
    // What the toolkit reports for the click: the popup closing, then the
    // item's command (which may end the window).
    const int id = chosen->GetId();
    wxMenuEvent close(wxEVT_MENU_CLOSE, 0, menu);
    close.SetEventObject(menu);
    widget->ProcessWindowEvent(close);
    wxCommandEvent click(wxEVT_MENU, id);
    click.SetEventObject(menu);
    widget->ProcessWindowEvent(click);
    return true;
}

std::string CWxHost::ToolTipAt(CWnd& wnd, int x, int y)
{
    wxWindow* widget = m->Widget(wnd);
    if (!widget)
        return {};
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetEventObject(widget);
    motion.SetPosition(wxPoint(x, y));
    widget->ProcessWindowEvent(motion);
    return U(widget->GetToolTipText());
}

bool CWxHost::UserMouse(CWnd& wnd, UINT message, int x, int y)
{
    wxWindow* widget = m->Widget(wnd);
    static const std::map<UINT, wxEventType> events{{WM_LBUTTONDOWN, wxEVT_LEFT_DOWN}, {WM_LBUTTONUP, wxEVT_LEFT_UP},
                                                    {WM_MOUSEMOVE, wxEVT_MOTION},      {WM_RBUTTONUP, wxEVT_RIGHT_UP},
                                                    {WM_LBUTTONDBLCLK, wxEVT_LEFT_DCLICK}};
    auto it = events.find(message);
    if (!widget || it == events.end())
        return false;
    wxMouseEvent ev(it->second);
    ev.SetEventObject(widget);
    ev.SetPosition(wxPoint(x, y));
    ev.SetLeftDown(message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK);
    widget->ProcessWindowEvent(ev);
    return true;
}
