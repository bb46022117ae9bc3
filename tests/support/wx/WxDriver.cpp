// The tests' driver of the wx host: what a widget shows, input on a widget
// as the toolkit delivers it (typing, clicks, keys, menus, the mouse), the
// file and task dialogs and the preview on screen, screenshots and the
// layout check of a shown window.
#include "tests/support/wx/WxDriver.h"

#include "platform/wx/WxDatePicker.h"
#include "platform/wx/WxDayCalendar.h"
#include "platform/wx/WxHostImpl.h"
#include "platform/wx/WxMonthGrid.h"
#include "platform/wx/WxPreview.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/generic/calctrlg.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Lets the toolkit handle what arrives until `done` holds, at most `ms`
// milliseconds; whether it came to hold. Settle: for a moment, as a user's
// pause.
bool SettleUntil(const std::function<bool()>& done, int ms)
{
    // The deadline is fixed once, and the loop asks `done` before the clock, so a condition that
    // already holds succeeds even with `ms` 0.
    const wxLongLong end = wxGetLocalTimeMillis() + ms;
    while (!done()) {
        if (wxGetLocalTimeMillis() >= end)
            return false;
        // With true, a call made while another Yield is running returns quietly instead of raising
        // an assertion; the sleep after it keeps the wait from spinning.
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
    return true;
}

void Settle()
{
    // The condition cannot hold, so this handles events for the full 300 ms; the false it returns
    // means nothing here.
    SettleUntil([] { return false; }, 300);
}

// The name in the field of a save dialog on screen: the last part of the
// path the dialog would return now.
std::string NameField(const wxFileDialog& dlg)
{
    return U(wxFileName(dlg.GetPath()).GetFullName());
}

// The value a single-line edit or a combo box shows (empty for any other
// widget).
std::string ShownValue(wxWindow* widget)
{
    // A multi-line edit matches none of the casts and ends in the empty string, so the width check
    // in CheckWidgetLayout passes over it.
    if (auto* text = dynamic_cast<wxTextCtrl*>(widget); text && !text->IsMultiLine())
        return text->GetValue().utf8_string();
    // In wxGTK a combo box is also a wxChoice, so it must be asked first: its typed text need not
    // be one of the list's entries.
    if (auto* box = dynamic_cast<wxComboBox*>(widget))
        return box->GetValue().utf8_string();
    if (auto* choice = dynamic_cast<wxChoice*>(widget))
        return choice->GetStringSelection().utf8_string();
    return {};
}

// The smallest screen the dialogs are made for (a notebook's 1280 × 800 less
// the desktop's panels), and what the window manager adds around a dialog:
// the title bar above it and a frame on its sides and below it.
constexpr SIZE kSmallScreen{1280, 700};
constexpr LONG kTitleBar = 40;
constexpr LONG kFrame = 5;

}  // namespace

// The driver borrows the host and its implementation without owning them. It must not outlive the
// host, and a test that swaps its host needs a new driver.
CWxDriver::CWxDriver(CWxHost& host) : m_host(host), m(host.m.get()) {}

void CWxDriver::Pump()
{
    m->ShowHeldProgress();
    // Toolkit events can post model messages and the handlers of those can cause new toolkit
    // events, so both queues are served in turn. Five rounds bound the work even if a handler
    // keeps posting.
    AfxWaitIn([] {
        for (int i = 0; i < 5; ++i) {
            if (wxTheApp) {
                wxTheApp->ProcessPendingEvents();
                wxTheApp->Yield(true);
            }
            CMessageQueue::Get().DispatchWaiting();
        }
    });
}

// Finds the widget of a model window, first building the deferred pages it lies on, so a test can
// ask for a control on a page nobody has opened. The result can be null, which the callers check
// for.
wxWindow* CWxDriver::Materialised(const CWnd& wnd) const
{
    std::vector<CWnd*> waiting;
    // The walk goes from the window up through its parents and only collects; building starts when
    // it is finished, so the set is not changed under it.
    for (const CWnd* w = &wnd; w; w = w->GetParent())
        if (m->deferredPages.count(w->GetSafeHwnd()))
            waiting.push_back(const_cast<CWnd*>(w));
    // Collected from the inside out, built from the outside in: an inner page needs the widget of
    // the page around it as its parent.
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it)
        m->BuildDeferredPage(**it);
    return m->Widget(wnd);
}

bool CWxDriver::HasWidget(const CWnd& wnd) const
{
    // Asking builds the deferred pages around the window, so a control on an unopened page counts
    // as having a widget.
    return Materialised(wnd) != nullptr;
}

std::string CWxDriver::WidgetText(const CWnd& wnd) const
{
    wxWindow* w = Materialised(wnd);
    if (!w)
        return {};
    // The kinds whose content is not their label come first; whatever is left, such as a static
    // text, a button or a top-level window, answers with its label at the end.
    if (auto* text = dynamic_cast<wxTextCtrl*>(w))
        return U(text->GetValue());
    if (auto* choice = AsChoice(w))
        return U(choice->GetStringSelection());
    if (auto* box = dynamic_cast<wxComboBox*>(w))
        return U(box->GetValue());
    if (auto* dp = dynamic_cast<CWxDatePicker*>(w))
        return U(dp->GetValue());
    // The day is written with leading zeros, so 5 March 2024 reads "05.03.2024".
    if (auto* grid = dynamic_cast<CWxMonthGrid*>(w))
        return U(grid->GetDate().Format("%d.%m.%Y"));
    if (auto* sb = dynamic_cast<wxSpinButton*>(w))
        return std::to_string(sb->GetValue());
    if (auto* gauge = dynamic_cast<wxGauge*>(w))
        return std::to_string(gauge->GetValue());
    // Of a status bar with several panes this reads the first.
    if (auto* sb = dynamic_cast<wxStatusBar*>(w))
        return U(sb->GetStatusText(0));
    return U(w->GetLabel());
}

int CWxDriver::WidgetCheck(const CWnd& wnd) const
{
    wxWindow* w = Materialised(wnd);
    // A two-state box gives 0 or 1, a three-state box also 2 for undetermined. A missing widget or
    // one of another kind gives 0 as well, so 0 alone does not prove an unchecked box.
    if (auto* check = dynamic_cast<wxCheckBox*>(w))
        return check->Is3State() ? static_cast<int>(check->Get3StateValue()) : check->GetValue() ? 1 : 0;
    if (auto* radio = dynamic_cast<wxRadioButton*>(w))
        return radio->GetValue() ? 1 : 0;
    return 0;
}

// Gives the zero-based index of the selected entry, row or page, and -1 when nothing is selected,
// the widget is missing or its kind has no selection.
int CWxDriver::WidgetSelection(const CWnd& wnd) const
{
    wxWindow* w = Materialised(wnd);
    if (auto* choice = AsChoice(w))
        return choice->GetSelection();
    if (auto* box = dynamic_cast<wxComboBox*>(w))
        return box->GetSelection();
    // GetSelections works for list boxes with single and with multiple selection, where
    // GetSelection is meant for single selection; of several selected entries the first in the
    // array counts.
    if (auto* lb = dynamic_cast<wxListBox*>(w)) {
        wxArrayInt selections;
        lb->GetSelections(selections);
        return selections.empty() ? -1 : selections[0];
    }
    // Starting from -1 makes the search include row 0; it returns -1 itself when no row is
    // selected.
    if (auto* lc = dynamic_cast<wxListCtrl*>(w))
        return static_cast<int>(lc->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
    if (auto* nb = dynamic_cast<wxNotebook*>(w))
        return nb->GetSelection();
    return -1;
}

bool CWxDriver::WidgetEnabled(const CWnd& wnd) const
{
    wxWindow* w = Materialised(wnd);
    // IsEnabled takes the parents into account: a control inside a disabled window counts as
    // disabled.
    return w && w->IsEnabled();
}

bool CWxDriver::WidgetShown(const CWnd& wnd) const
{
    wxWindow* w = Materialised(wnd);
    // This is the widget's own flag. A shown control on a hidden parent still gives true, unlike
    // with IsShownOnScreen.
    return w && w->IsShown();
}

bool CWxDriver::WidgetFocused(const CWnd& wnd) const
{
    wxWindow* w = Materialised(wnd);
    // A composite widget (a combo box) focuses one of its parts.
    for (wxWindow* focus = wxWindow::FindFocus(); w && focus; focus = focus->GetParent())
        if (focus == w)
            return true;
    return false;
}

bool CWxDriver::WidgetActive(const CWnd& wnd) const
{
    wxWindow* w = Materialised(wnd);
    auto* top = w ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(w)) : nullptr;
    // The question goes to the top-level window around the widget, so all controls of the active
    // window give true, whichever has the focus.
    return top && top->IsActive();
}

bool CWxDriver::UserType(CWnd& wnd, const std::string& text)
{
    wxWindow* w = Materialised(wnd);
    // A date picker takes the text in two steps: the value is put in the box, then read as a date,
    // which for a user happens on leaving the box.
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

// Sends real keystrokes, where UserType sets the value directly. Simulated keys go to whatever
// holds the keyboard focus, so the window is raised and the focus confirmed before the first key.
bool CWxDriver::UserTypeKeys(CWnd& wnd, const std::string& text)
{
    wxWindow* w = Materialised(wnd);
    if (!w)
        return false;
    if (wxWindow* top = wxGetTopLevelParent(w))
        top->Raise();
    // As the user's click would: the model's focus, then the widget's.
    wnd.SetFocus();
    w->SetFocus();
    // The widget itself must report the focus within two seconds; otherwise no key is sent, as it
    // would land in some other widget.
    if (!SettleUntil([w] { return wxWindow::FindFocus() == w; }, 2000))
        return false;
    // The window gets a pause before the keys and another after them, because Text returns before
    // the toolkit has delivered what was typed.
    Settle();
    wxUIActionSimulator keyboard;
    keyboard.Text(text.c_str());
    Settle();
    return true;
}

// Clicks the middle of the widget and types, leaving it to the click to move the focus;
// UserTypeKeys sets the focus itself. True means that the input was sent, not that the widget took
// it, so the test still has to look at the content.
bool CWxDriver::UserClickAndTypeKeys(CWnd& wnd, const std::string& text)
{
    wxWindow* w = Materialised(wnd);
    // The pointer moves in screen coordinates, so a widget that is not visible on screen has no
    // place to click.
    if (!w || !w->IsShownOnScreen())
        return false;
    if (wxWindow* top = wxGetTopLevelParent(w))
        top->Raise();
    wxUIActionSimulator user;
    const wxRect area = w->GetScreenRect();
    auto* edit = dynamic_cast<wxTextCtrl*>(w);
    // Lengths are counted in characters, not bytes: typing "äb" (three bytes in UTF-8) into a
    // field that holds 3 characters waits for 5.
    const size_t before = edit ? edit->GetValue().length() : 0;
    user.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
    user.MouseClick();
    user.Text(text.c_str());
    // Until the keys have arrived in an edit (for a moment elsewhere).
    if (!edit || !SettleUntil([&] { return edit->GetValue().length() >= before + W(text).length(); }, 3000))
        Settle();
    wxTheApp->Yield(true);
    return true;
}

void CWxDriver::UserTypeKeysOn(const std::string& text)
{
    // The keys go to whatever has the keyboard focus now; the caller must have placed it.
    wxUIActionSimulator keyboard;
    keyboard.Text(text.c_str());
    Settle();
}

bool CWxDriver::UserClose(CWnd& wnd)
{
    wxWindow* w = Materialised(wnd);
    if (!w || !w->IsTopLevel())
        return false;
    // Close only asks: a handler may veto it, so true says that the window was asked, not that it
    // is gone.
    w->Close();
    return true;
}

bool CWxDriver::UserResize(CWnd& wnd, int width, int height)
{
    wxWindow* w = Materialised(wnd);
    if (!w || !w->IsTopLevel() || !(w->GetWindowStyleFlag() & wxRESIZE_BORDER))
        return false;
    // The minimum holds as it would for a drag: with a least width of 400, asking for 300 gives
    // 400. An unset minimum is -1 and leaves the requested size as it is.
    const wxSize least = w->GetMinClientSize();
    w->SetClientSize(std::max(width, least.x), std::max(height, least.y));
    // The toolkit reports the new size later; the drag's size event now.
    wxSizeEvent ev(w->GetSize(), w->GetId());
    ev.SetEventObject(w);
    w->HandleWindowEvent(ev);
    Pump();
    return true;
}

bool CWxDriver::UserPickDay(CWnd& wnd, const SYSTEMTIME& day)
{
    auto* grid = dynamic_cast<CWxMonthGrid*>(Materialised(wnd));
    if (!grid)
        return false;
    const wxDateTime date = ToWx(day);
    wxGenericCalendarCtrl* target = nullptr;
    // A calendar that already shows the month is preferred, so that picking a day in view does not
    // page the control.
    for (size_t i = 0; i < grid->GetCalendarCount() && !target; ++i) {
        const wxDateTime shown = grid->GetCalendar(i)->GetDate();
        if (shown.GetYear() == date.GetYear() && shown.GetMonth() == date.GetMonth())
            target = grid->GetCalendar(i);
    }
    // If no calendar shows the month, the first one that can page is taken and turned to it by
    // SetDate. Without such a calendar the day is out of the user's reach and the pick fails.
    for (size_t i = 0; i < grid->GetCalendarCount() && !target; ++i)
        if (grid->CanPage(i))
            target = grid->GetCalendar(i);
    if (!target)
        return false;
    // SetDate moves the selection without an event, so the change a click would report is sent by
    // hand afterwards.
    target->SetDate(date);
    wxCalendarEvent ev(target, date, wxEVT_CALENDAR_SEL_CHANGED);
    target->HandleWindowEvent(ev);
    Pump();
    return true;
}

namespace {

// What a calendar with day looks last drew the day with: the attribute of
// the day in the calendar that shows its month, or null.
const wxCalendarDateAttr* ShownDay(const wxWindow* widget, const SYSTEMTIME& day)
{
    // For a widget of another kind, or none, the cast gives null and the loop does not run, so
    // callers need no check of their own.
    auto* days = dynamic_cast<const CWxDayCalendar*>(widget);
    for (size_t i = 0; days && i < days->GetCalendarCount(); ++i) {
        const wxGenericCalendarCtrl* cal = days->GetCalendar(i);
        const wxDateTime shown = cal->GetDate();
        // wxDateTime counts months from 0 and SYSTEMTIME from 1: January is 0 + 1 = 1. The
        // attribute returned belongs to the calendar and may be null for a day without one.
        if (shown.GetYear() == day.wYear && shown.GetMonth() + 1 == day.wMonth)
            return cal->GetAttr(day.wDay);
    }
    return nullptr;
}

}  // namespace

MonthCalDayLook CWxDriver::WidgetDayLook(const CWnd& wnd, const SYSTEMTIME& day) const
{
    const wxCalendarDateAttr* attr = ShownDay(Materialised(wnd), day);
    // The look starts from its defaults, and the background is set only if the day has one of its
    // own; a day without an attribute keeps the default background and is not bold.
    MonthCalDayLook look;
    if (attr && attr->HasBackgroundColour()) {
        const wxColour c = attr->GetBackgroundColour();
        look.background = RGB(c.Red(), c.Green(), c.Blue());
    }
    look.bold = attr && attr->HasFont() && attr->GetFont().GetWeight() == wxFONTWEIGHT_BOLD;
    return look;
}

bool CWxDriver::WidgetDayFramed(const CWnd& wnd, const SYSTEMTIME& day) const
{
    const wxCalendarDateAttr* attr = ShownDay(Materialised(wnd), day);
    return attr && attr->HasBorder();
}

CRect CWxDriver::WidgetRect(const CWnd& wnd) const
{
    wxWindow* w = Materialised(wnd);
    if (!w)
        return CRect();
    const wxRect r = w->GetRect();
    // A wxRect holds a position and a size, a CRect its edges, with right and bottom just outside:
    // x 10 and width 50 give left 10 and right 60. For a child the position is relative to its
    // parent.
    return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

SIZE CWxDriver::WidgetMinSize(const CWnd& wnd) const
{
    wxWindow* w = Materialised(wnd);
    if (!w || !w->IsTopLevel())
        return SIZE{};
    const wxSize least = w->GetMinClientSize();
    // An unset minimum is -1 in the toolkit and becomes 0 here.
    return SIZE{std::max(least.x, 0), std::max(least.y, 0)};
}

std::vector<std::string> CWxDriver::WidgetMonths(const CWnd& wnd) const
{
    std::vector<std::string> months;
    auto* grid = dynamic_cast<CWxMonthGrid*>(Materialised(wnd));
    if (!grid)
        return months;
    for (size_t i = 0; i < grid->GetCalendarCount(); ++i) {
        const wxGenericCalendarCtrl* cal = grid->GetCalendar(i);
        const wxDateTime shown = cal->GetDate();
        // One entry per calendar, in the control's order: March 2024 reads "3.2024", followed by "
        // blättert" if it can page and " Nachbartage" if it shows days of the neighbouring months.
        std::string text =
            std::to_string(static_cast<int>(shown.GetMonth()) + 1) + "." + std::to_string(shown.GetYear());
        if (!(cal->GetWindowStyleFlag() & wxCAL_NO_MONTH_CHANGE))
            text += " blättert";
        if (cal->GetWindowStyleFlag() & wxCAL_SHOW_SURROUNDING_WEEKS)
            text += " Nachbartage";
        months.push_back(text);
    }
    return months;
}

std::string CWxDriver::WidgetHint(const CWnd& wnd) const
{
    auto* text = dynamic_cast<wxTextCtrl*>(Materialised(wnd));
    // An edit without a hint and a widget that is no edit both give the empty string.
    return text ? U(text->GetHint()) : std::string();
}

bool CWxDriver::UserKeyDown(CWnd& wnd, int vk)
{
    wxWindow* w = Materialised(wnd);
    int key = 1;
    // VirtualKey translates a toolkit key code into a virtual key, and this searches it backwards:
    // the lowest code that maps to `vk` wins. Reaching WXK_SPECIAL20 means that none does.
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

bool CWxDriver::UserClick(CWnd& wnd)
{
    wxWindow* w = Materialised(wnd);
    if (auto* button = dynamic_cast<wxButton*>(w)) {
        // The event goes straight to the button, so the click works without the pointer and
        // without the window being in front.
        RaiseCommand(button, wxEVT_BUTTON, 0);
        return true;
    }
    if (auto* check = dynamic_cast<wxCheckBox*>(w)) {
        // A three-state box steps from unchecked (0) to checked (1) to undetermined (2) and back:
        // (2 + 1) % 3 = 0. The new state is set before the event, so that a handler reading the
        // widget finds it.
        if (check->Is3State())
            check->Set3StateValue(static_cast<wxCheckBoxState>((check->Get3StateValue() + 1) % 3));
        else
            check->SetValue(!check->GetValue());
        RaiseCommand(check, wxEVT_CHECKBOX,
                     check->Is3State() ? static_cast<int>(check->Get3StateValue()) : (check->GetValue() ? 1 : 0));
        return true;
    }
    if (auto* radio = dynamic_cast<wxRadioButton*>(w)) {
        // SetValue raises no event of its own, so the command is sent after it, when the radio
        // button already holds the new state.
        radio->SetValue(true);
        RaiseCommand(radio, wxEVT_RADIOBUTTON, 1);
        return true;
    }
    return false;
}

bool CWxDriver::UserSelect(CWnd& wnd, int index)
{
    wxWindow* w = Materialised(wnd);
    // SetSelection on a choice, combo box or list box is silent, so the event is raised by hand.
    // List controls and notebooks raise theirs, and a second one would report the selection twice.
    // `index` is passed on unchecked and must name an existing entry, row or page.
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
        // The other rows were deselected first, so the row ends up as the single selection; it
        // also takes the focus, as a clicked row does.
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

bool CWxDriver::SaveScreenshot(const CWnd& wnd, const std::string& path)
{
    wxWindow* w = Materialised(wnd);
    return w && SaveWidgetScreenshot(w, path);
}

bool CWxDriver::SaveWidgetScreenshot(wxWindow* w, const std::string& path)
{
    // A frame's picture is copied from the screen, so anything lying over the window would be in
    // it.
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
    // The two kinds use different coordinates: a frame's area lies where the window stands on the
    // screen, a client area starts at 0, 0 of its own device context.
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
    // The bitmap must be released from the memory context before it is saved.
    memory.SelectObject(wxNullBitmap);
    return bitmap.SaveFile(W(path), wxBITMAP_TYPE_PNG);
}

std::vector<std::string> CWxDriver::MenuBarLabels(const CWnd& frame) const
{
    std::vector<std::string> labels;
    auto* widget = dynamic_cast<wxFrame*>(m->Widget(frame));
    // A frame without a widget or without a menu bar gives an empty list. The labels keep their
    // mnemonic marks (&).
    if (wxMenuBar* bar = widget ? widget->GetMenuBar() : nullptr)
        for (size_t i = 0; i < bar->GetMenuCount(); ++i)
            labels.push_back(U(bar->GetMenuLabel(i)));
    return labels;
}

namespace {

wxMenu* MenuAt(wxWindow* widget, int position)
{
    // Positions count from 0. Null stands for a widget that is no frame, a frame without a menu
    // bar and a position out of range alike, so the callers have one case to check.
    auto* frame = dynamic_cast<wxFrame*>(widget);
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    return bar && position >= 0 && static_cast<size_t>(position) < bar->GetMenuCount()
               ? bar->GetMenu(static_cast<size_t>(position))
               : nullptr;
}

}  // namespace

bool CWxDriver::OpenMenu(const CWnd& frame, int position)
{
    wxWindow* widget = m->Widget(frame);
    wxMenu* menu = MenuAt(widget, position);
    if (!menu)
        return false;
    // What the toolkit reports when the user opens the popup.
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, menu);
    // The event names the menu but is processed by the frame's widget. MenuItemLabels and
    // MenuItemEnabled do not send it, so a test that wants to see what its handlers change calls
    // OpenMenu first.
    open.SetEventObject(menu);
    widget->ProcessWindowEvent(open);
    return true;
}

std::vector<std::string> CWxDriver::MenuItemLabels(const CWnd& frame, int position) const
{
    std::vector<std::string> labels;
    if (wxMenu* menu = MenuAt(m->Widget(frame), position))
        for (wxMenuItem* item : menu->GetMenuItems())
            labels.push_back(U(item->GetItemLabel()));
    return labels;
}

bool CWxDriver::MenuItemEnabled(const CWnd& frame, int position, int item) const
{
    wxMenu* menu = MenuAt(m->Widget(frame), position);
    // Separators count as items here and in MenuItemLabels, so an index from one list fits the
    // other. The range is checked before FindItemByPosition, which needs a valid position.
    return menu && item >= 0 && static_cast<size_t>(item) < menu->GetMenuItemCount() &&
           menu->FindItemByPosition(static_cast<size_t>(item))->IsEnabled();
}

bool CWxDriver::UserChooseMenuItem(CWnd& frame, int position, int item)
{
    // Opening comes first, as for a user, because handlers of the open event may change the items;
    // the menu is therefore fetched and its item count checked afterwards.
    if (!OpenMenu(frame, position))
        return false;
    wxWindow* widget = m->Widget(frame);
    wxMenu* menu = MenuAt(widget, position);
    if (item < 0 || static_cast<size_t>(item) >= menu->GetMenuItemCount())
        return false;
    wxMenuItem* chosen = menu->FindItemByPosition(static_cast<size_t>(item));
    // A user could not trigger these: a separator and a submenu have no command of their own, and
    // a disabled item ignores the click.
    if (chosen->IsSeparator() || chosen->IsSubMenu() || !chosen->IsEnabled())
        return false;
    // What the toolkit reports for the click: the popup closing, then the
    // item's command (which may end the window).
    const int id = chosen->GetId();
    // From here on `chosen` is not touched: a handler of the close event may rebuild the menu, so
    // the command carries the id read before.
    wxMenuEvent close(wxEVT_MENU_CLOSE, 0, menu);
    close.SetEventObject(menu);
    widget->ProcessWindowEvent(close);
    wxCommandEvent click(wxEVT_MENU, id);
    click.SetEventObject(menu);
    widget->ProcessWindowEvent(click);
    return true;
}

std::string CWxDriver::ToolTipAt(CWnd& wnd, int x, int y)
{
    wxWindow* widget = Materialised(wnd);
    if (!widget)
        return {};
    // The tool tip can depend on the place, so the mouse is moved there first to let a motion
    // handler set the text, which is then read. `x` and `y` are relative to the widget.
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetEventObject(widget);
    motion.SetPosition(wxPoint(x, y));
    widget->ProcessWindowEvent(motion);
    return U(widget->GetToolTipText());
}

bool CWxDriver::UserMouse(CWnd& wnd, UINT message, int x, int y)
{
    wxWindow* widget = Materialised(wnd);
    // Messages that are not in this table are refused with false, without an event.
    static const std::map<UINT, wxEventType> events{{WM_LBUTTONDOWN, wxEVT_LEFT_DOWN},
                                                    {WM_LBUTTONUP, wxEVT_LEFT_UP},
                                                    {WM_MOUSEMOVE, wxEVT_MOTION},
                                                    {WM_RBUTTONUP, wxEVT_RIGHT_UP},
                                                    {WM_LBUTTONDBLCLK, wxEVT_LEFT_DCLICK}};
    auto it = events.find(message);
    if (!widget || it == events.end())
        return false;
    wxMouseEvent ev(it->second);
    ev.SetEventObject(widget);
    ev.SetPosition(wxPoint(x, y));
    // The left button counts as held for a press and a double click; a move or a release is
    // reported with it up.
    ev.SetLeftDown(message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK);
    widget->ProcessWindowEvent(ev);
    return true;
}

bool CWxDriver::UserAnswerFileDialog(const std::string& typed, int msPerKey)
{
    // Waiting below handles events, and one of them may call this method again while the first
    // call is still typing. The flag turns the inner call away, so the two do not mix their keys.
    if (m->answeringFileDialog)
        return false;
    m->answeringFileDialog = true;
    // Clears the flag on every way out, including the early returns; otherwise later file dialogs
    // could not be answered.
    struct CAnswered {
        bool& flag;
        ~CAnswered() { flag = false; }
    } answered{m->answeringFileDialog};

    // The keys go to the dialog only once it is on screen and has the
    // keyboard: it is raised and given a moment first.
    if (!HasFileDialog() || !m->fileDialog->HasFlag(wxFD_SAVE))
        return false;
    wxFileDialog* dlg = m->fileDialog;
    // The dialog can close while events are handled. The host's pointer is compared first, so
    // `dlg` is not used once the host has let go of it.
    const auto shown = [this, dlg] { return m->fileDialog == dlg && dlg->IsShown(); };
    // A name is read back from the name field, a path typed whole from the
    // path the dialog would return.
    const bool path = typed.find('/') != std::string::npos;
    // For "a.txt" this compares the last part of the dialog's path, for "/tmp/a.txt" the whole
    // path.
    const auto arrived = [&] { return (path ? U(dlg->GetPath()) : NameField(*dlg)) == typed; };
    wxUIActionSimulator user;
    // Typed key by key the text must arrive at the first go: a field that
    // changes what a person types is a fault to be seen.
    const int attempts = msPerKey > 0 ? 1 : 3;
    // Without a pause per key there are up to three attempts: two by keyboard, and a third that
    // sets the text directly. A field that already holds the text skips the loop.
    for (int attempt = 0; attempt < attempts && shown() && !arrived(); ++attempt) {
        dlg->Raise();
        Settle();
        // The field is emptied before typing, so that a retry does not append to what an earlier
        // attempt left.
        dlg->SetFilename(wxString());
        if (attempt < 2 && msPerKey > 0) {
            // Going through wxString splits the text into characters: an "ä" is sent as one key,
            // not as its two UTF-8 bytes.
            const wxString keys = W(typed);
            for (const wxUniChar key : keys) {
                user.Text(wxString(key).utf8_str());
                SettleUntil([] { return false; }, msPerKey);
            }
        } else if (attempt < 2) {
            user.Text(typed.c_str());
        } else if (path) {
            dlg->SetPath(W(typed));
        } else {
            dlg->SetFilename(W(typed));
        }
        // Ends as soon as the text has arrived or the dialog is gone, and gives up on this attempt
        // after 1.5 seconds.
        SettleUntil([&] { return !shown() || arrived(); }, 1500);
    }
    // `shown` must be asked first, because `arrived` reads from the dialog.
    if (!shown() || !arrived())
        return false;
    // The name field completes what was typed after a moment; Enter before
    // that only closes the completion.
    Settle();
    // The first Enter may still be taken by an open completion, so a second one follows if the
    // dialog has not closed within two seconds.
    for (int attempt = 0; attempt < 2 && shown(); ++attempt) {
        user.Char(WXK_RETURN);
        SettleUntil([&] { return !shown(); }, 2000);
    }
    if (shown()) {
        // The keyboard did not reach the dialog: its OK button.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(dlg);
        dlg->GetEventHandler()->ProcessEvent(ok);
    }
    return !shown();
}

bool CWxDriver::HasFileDialog() const
{
    return m->fileDialog && m->fileDialog->IsShown();
}

bool CWxDriver::UserCancelFileDialog()
{
    wxFileDialog* dlg = m->fileDialog;
    // EndModal may be called only on a dialog that is running modally.
    if (!dlg || !dlg->IsShown() || !dlg->IsModal())
        return false;
    dlg->EndModal(wxID_CANCEL);
    return true;
}

bool CWxDriver::UserClickTaskDialogRadio(int id)
{
    if (!m->taskDialog)
        return false;
    // The list pairs each radio button with the id the caller gave it, which is what `id` means
    // here, not the toolkit's window id.
    for (auto& [radio, radioId] : m->taskDialog->radios) {
        if (radioId != id)
            continue;
        radio->SetValue(true);
        RaiseCommand(radio, wxEVT_RADIOBUTTON, 1);
        return true;
    }
    return false;
}

bool CWxDriver::UserPressTaskDialogButton(int id)
{
    if (!m->taskDialog)
        return false;
    for (auto& [button, buttonId] : m->taskDialog->buttons) {
        if (buttonId == id) {
            // The press can end the dialog and with it this list of buttons, so the method returns
            // at once instead of looping on.
            RaiseCommand(button, wxEVT_BUTTON, 0);
            return true;
        }
    }
    return false;
}

std::optional<TaskDialogResult> CWxDriver::TaskDialogState() const
{
    if (!m->taskDialog)
        return std::nullopt;
    // The radio id keeps its default when no radio button is chosen, and `verified` is false when
    // the dialog has no check box. No dialog at all gives nullopt.
    TaskDialogResult state;
    for (auto& [radio, id] : m->taskDialog->radios)
        if (radio->GetValue())
            state.radio = id;
    state.verified = m->taskDialog->verify && m->taskDialog->verify->GetValue();
    return state;
}

bool CWxDriver::SaveTaskDialogScreenshot(const std::string& path)
{
    return m->taskDialog && SaveWidgetScreenshot(m->taskDialog->dialog, path);
}

std::vector<std::string> CWxDriver::TaskDialogIcons() const
{
    return m->taskDialog ? m->taskDialog->icons : std::vector<std::string>();
}

bool CWxDriver::HasPreviewWindow(const CPreviewFrame& preview) const
{
    // The map's keys are non-const pointers; the cast serves the lookup and the preview is not
    // changed.
    return m->previews.count(const_cast<CPreviewFrame*>(&preview)) != 0;
}

bool CWxDriver::UserPreviewCommand(CPreviewFrame& preview, UINT id)
{
    const auto it = m->previews.find(&preview);
    if (it == m->previews.end())
        return false;
    // A command without a button in the preview, or one whose button is disabled, is refused, as
    // the user could not press it either.
    wxButton* button = it->second->Button(id);
    if (!button || !button->IsEnabled())
        return false;
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    // Lets the command's consequences happen before the test looks. The button and `it` are not
    // used after the event, since the command may close the preview.
    Pump();
    return true;
}

std::string CWxDriver::PreviewStatusText(CPreviewFrame& preview) const
{
    const auto it = m->previews.find(&preview);
    if (it == m->previews.end() || !it->second->GetStatusBar())
        return {};
    return U(it->second->GetStatusBar()->GetStatusText());
}

bool CWxDriver::SavePreviewScreenshot(CPreviewFrame& preview, const std::string& path)
{
    const auto it = m->previews.find(&preview);
    if (it == m->previews.end())
        return false;
    wxFrame* window = it->second;
    window->Raise();
    // The same rounds of painting as in SaveWidgetScreenshot; the picture is then copied from the
    // screen with the whole window, so nothing may cover it.
    for (int round = 0; round < 10; ++round) {
        window->Refresh();
        window->Update();
        Pump();
        wxMilliSleep(20);
    }
    const wxRect area = window->GetScreenRect();
    wxBitmap bitmap(area.width, area.height);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.SaveFile(W(path), wxBITMAP_TYPE_PNG);
}

std::vector<std::string> CWxDriver::CheckWidgetLayout(const CWnd& wnd)
{
    std::vector<std::string> faults;
    // Names a control in a fault: id 1001 with the text Name gives 1001 "Name", without a text
    // just 1001.
    auto name = [](const CWnd& w) {
        const std::string text = w.GetWindowText();
        return std::to_string(w.GetDlgCtrlID()) + (text.empty() ? "" : " \"" + text + "\"");
    };
    // Checks the children of one window and then calls itself for each shown child; a
    // std::function is used because the lambda has to name itself. A hidden child is left out
    // together with everything inside it.
    std::function<void(const CWnd&)> check = [&](const CWnd& parent) {
        wxWindow* parentWidget = m->Widget(parent);
        if (!parentWidget)
            return;
        const wxSize client = parentWidget->GetClientSize();
        std::vector<std::pair<const CWnd*, wxWindow*>> shown;
        // Of a notebook's pages only the one the model shows counts.
        for (const CWnd* child : parent.GetChildren())
            if (wxWindow* w = m->Widget(*child);
                w && w->IsShown() && (!CWxHost::Impl::IsNotebookPage(*child) || (child->GetStyle() & WS_VISIBLE)))
                shown.emplace_back(child, w);
        for (size_t i = 0; i < shown.size(); ++i) {
            const auto& [model, widget] = shown[i];
            // GetRight is the last pixel inside: in a client area 100 wide, x 40 and width 60 give
            // 99 and fit, while width 61 gives 100 and sticks out.
            const wxRect r = widget->GetRect();
            const bool page = CWxHost::Impl::IsNotebookPage(*model);  // the notebook places its pages itself
            if (!page && (r.x < 0 || r.y < 0 || r.GetRight() >= client.x || r.GetBottom() >= client.y))
                faults.push_back(name(*model) + " ragt aus " + name(parent) + " hinaus");
            // Labels and buttons need their best size; a field the height a
            // fresh one of its kind takes (a sized GTK entry asks for more
            // than it was given, whatever that is).
            const bool textual = dynamic_cast<wxStaticText*>(widget) || dynamic_cast<wxButton*>(widget) ||
                                 dynamic_cast<wxCheckBox*>(widget) || dynamic_cast<wxRadioButton*>(widget);
            // For a field only the height is compared here; whether it is wide enough depends on
            // its value and is checked further down.
            const bool field = dynamic_cast<wxTextCtrl*>(widget) || dynamic_cast<wxChoice*>(widget) ||
                               dynamic_cast<wxDatePickerCtrl*>(widget);
            const wxSize best = textual ? widget->GetBestSize() : wxSize(0, 0);
            const SIZE natural = field ? m_host.MeasureControl(model->GetClassName(), model->GetStyle(), "")
                                       : SIZE{0, 0};
            if ((textual && (r.width < best.x || r.height < best.y)) || (field && r.height < natural.cy))
                faults.push_back(name(*model) + " ist kleiner als sein Inhalt");
            // A list's columns show their headings and texts whole, side by
            // side inside the list.
            if (auto* list = dynamic_cast<wxListCtrl*>(widget); list && list->InReportView())
                if (const auto* view = dynamic_cast<const CListCtrl*>(model)) {
                    // The right edge of the columns so far. With widths 100 and 80 in a list 170
                    // wide, the second column ends at 180 and is reported. Columns of width 0 or
                    // less are hidden and skipped.
                    int right = 0;
                    TextWidths widths;
                    for (int c = 0; c < view->GetColumnCount(); ++c) {
                        if (view->GetColumn(c)->width <= 0)
                            continue;
                        const std::string heading = "Spalte \"" + view->GetColumn(c)->text + "\"";
                        right += list->GetColumnWidth(c);
                        // A column gets one fault at most: if its own content is cut, its position
                        // is not reported too.
                        if (list->GetColumnWidth(c) < ColumnNeed(*list, *view, c, widths))
                            faults.push_back(name(*model) + " schneidet " + heading);
                        else if (right > list->GetClientSize().x)
                            faults.push_back(name(*model) + " zeigt " + heading + " nicht ganz");
                    }
                }
            // An edit or a combo box shows its value whole.
            if (const std::string shown = ShownValue(widget); !shown.empty()) {
                // The cast holds because ShownValue returns text only for edits, combo boxes and
                // choices, which are all controls.
                const auto* control = static_cast<const wxControl*>(widget);
                if (r.width < control->GetSizeFromText(W(shown)).x)
                    faults.push_back(name(*model) + " zeigt \"" + shown + "\" nicht ganz");
            }
            // Starting after `i` compares each pair of siblings once, so an overlap is not
            // reported twice.
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const wxRect other = shown[j].second->GetRect();
                if (!r.Intersects(other))
                    continue;
                const bool boxA = dynamic_cast<wxStaticBox*>(widget) != nullptr;
                const bool boxB = dynamic_cast<wxStaticBox*>(shown[j].second) != nullptr;
                // A group box may lie around another widget if it encloses it completely. A widget
                // crossing the box's edge is a fault, and so are two group boxes that intersect.
                if (boxA != boxB && (boxA ? r.Contains(other) : other.Contains(r)))
                    continue;
                faults.push_back(name(*model) + " überlappt " + name(*shown[j].first));
            }
            check(*model);
        }
    };
    check(wnd);
    // A dialog must fit the small screen with the title bar and the frame
    // the window manager puts around it.
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(m->Widget(wnd))) {
        const wxSize size = top->GetSize();
        // The largest window that passes is 1270 × 655: 1270 + 2 * 5 = 1280 and 655 + 40 + 5 =
        // 700. One pixel more in height makes 701 and is reported.
        const wxSize framed(size.x + 2 * kFrame, size.y + kTitleBar + kFrame);
        if (framed.x > kSmallScreen.cx || framed.y > kSmallScreen.cy)
            faults.push_back("\"" + wnd.GetWindowText() + "\" ist mit Rahmen " + std::to_string(framed.x) + " × " +
                             std::to_string(framed.y) + " Pixel groß, mehr als ein Bildschirm von " +
                             std::to_string(kSmallScreen.cx) + " × " + std::to_string(kSmallScreen.cy) + " zeigt");
    }
    return faults;
}
