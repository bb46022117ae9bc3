// The widget side of the wx host for the program's own start-up and for
// tests: what a widget shows, and input on a widget as the toolkit delivers
// it (typing, clicks, keys, menus, the mouse), screenshots.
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

#include <string>
#include <vector>

bool CWxHost::HasWidget(const CWnd& wnd) const
{
    return m->Materialised(wnd) != nullptr;
}

// Reads the widget, not the model, so a test can tell whether the two agree. A month grid gives
// its date as in "05.03.2024", spin buttons and gauges give their number in decimal, and a status
// bar gives its first pane. An empty result can mean an empty text or no widget; HasWidget tells
// them apart.
std::string CWxHost::WidgetText(const CWnd& wnd) const
{
    wxWindow* w = m->Materialised(wnd);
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

// 0 is unchecked, 1 checked and 2 the undetermined state of a three-state box, the same numbers
// SyncState casts from the model's check. A missing widget or one of another kind also gives 0.
int CWxHost::WidgetCheck(const CWnd& wnd) const
{
    wxWindow* w = m->Materialised(wnd);
    if (auto* check = dynamic_cast<wxCheckBox*>(w))
        return check->Is3State() ? static_cast<int>(check->Get3StateValue()) : check->GetValue() ? 1 : 0;
    if (auto* radio = dynamic_cast<wxRadioButton*>(w))
        return radio->GetValue() ? 1 : 0;
    return 0;
}

// The result is a zero-based index, or -1 when nothing is selected, the widget is missing or its
// kind has no selection.
int CWxHost::WidgetSelection(const CWnd& wnd) const
{
    wxWindow* w = m->Materialised(wnd);
    if (auto* choice = AsChoice(w))
        return choice->GetSelection();
    if (auto* box = dynamic_cast<wxComboBox*>(w))
        return box->GetSelection();
    if (auto* lb = dynamic_cast<wxListBox*>(w)) {
        // GetSelection is not meant for list boxes with multiple selection, so the whole set is
        // fetched and its first entry reported.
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
    wxWindow* w = m->Materialised(wnd);
    return w && w->IsEnabled();
}

bool CWxHost::WidgetShown(const CWnd& wnd) const
{
    wxWindow* w = m->Materialised(wnd);
    return w && w->IsShown();
}

// Walks from the focused window up through its parents, so a panel or dialog also counts as
// focused while a control inside it has the keyboard.
bool CWxHost::WidgetFocused(const CWnd& wnd) const
{
    wxWindow* w = m->Materialised(wnd);
    // A composite widget (a combo box) focuses one of its parts.
    for (wxWindow* focus = wxWindow::FindFocus(); w && focus; focus = focus->GetParent())
        if (focus == w)
            return true;
    return false;
}

// The question is asked of the top-level window around the widget, so a control in the active
// window reports true whether or not it has the focus.
bool CWxHost::WidgetActive(const CWnd& wnd) const
{
    wxWindow* w = m->Materialised(wnd);
    auto* top = w ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(w)) : nullptr;
    return top && top->IsActive();
}

// Replaces the whole text instead of adding to it, and works through widget events without needing
// the keyboard focus. The bound handlers pass the text to the model, which may cut it, so the
// widget can end up showing less than was given.
bool CWxHost::UserType(CWnd& wnd, const std::string& text)
{
    wxWindow* w = m->Materialised(wnd);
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
        // The handler from BindComboBox reads the box's value and compares it with the model's
        // text, so the new value has to be in place before this event.
        RaiseCommand(box, wxEVT_TEXT, 0);
        return true;
    }
    return false;
}

// Sends simulated keystrokes, which go to whichever window has the keyboard. It therefore gives up
// without typing when the focus does not reach the widget in time. The widget itself must have the
// focus here; a focused part of it, which satisfies WidgetFocused, is not enough. True means the
// keys were sent, not that the model accepted them.
bool CWxHost::UserTypeKeys(CWnd& wnd, const std::string& text)
{
    wxWindow* w = m->Materialised(wnd);
    if (!w)
        return false;
    if (wxWindow* top = wxGetTopLevelParent(w))
        top->Raise();
    // As the user's click would: the model's focus, then the widget's.
    wnd.SetFocus();
    w->SetFocus();
    if (!SettleUntil([w] { return wxWindow::FindFocus() == w; }, 2000))
        return false;
    Settle();
    wxUIActionSimulator keyboard;
    keyboard.Text(text.c_str());
    Settle();
    return true;
}

// Unlike UserTypeKeys this sets no focus itself: the click has to bring it, as it does for a user.
// The widget must be visible on the screen, because the pointer is moved to its centre in screen
// coordinates.
bool CWxHost::UserClickAndTypeKeys(CWnd& wnd, const std::string& text)
{
    wxWindow* w = m->Materialised(wnd);
    if (!w || !w->IsShownOnScreen())
        return false;
    if (wxWindow* top = wxGetTopLevelParent(w))
        top->Raise();
    wxUIActionSimulator user;
    const wxRect area = w->GetScreenRect();
    auto* edit = dynamic_cast<wxTextCtrl*>(w);
    // Taken before the click so that arriving keys can be counted: with 3 characters present and 2
    // typed, the wait below ends at 5. The typed length is that of the converted wxString, since
    // the UTF-8 bytes of an umlaut would count as two. If the edit does not reach that length, the
    // wait runs out and Settle follows.
    const size_t before = edit ? edit->GetValue().length() : 0;
    user.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
    user.MouseClick();
    user.Text(text.c_str());
    // Until the keys have arrived in an edit (for a moment elsewhere).
    if (!edit || !SettleUntil([&] { return edit->GetValue().length() >= before + W(text).length(); }, 3000))
        Settle();
    // With true, a yield already in progress makes this call return quietly instead of raising an
    // assertion.
    wxTheApp->Yield(true);
    return true;
}

// No widget is named or checked: the keys go to whatever has the focus at the moment, so the
// caller has to arrange that first.
void CWxHost::UserTypeKeysOn(const std::string& text)
{
    wxUIActionSimulator keyboard;
    keyboard.Text(text.c_str());
    Settle();
}

// Close raises wxEVT_CLOSE_WINDOW. The handlers of BindTopLevel and BindDialog turn it into
// WM_CLOSE for the model and veto the toolkit's own closing, so true means the request was made,
// not that the window is gone.
bool CWxHost::UserClose(CWnd& wnd)
{
    wxWindow* w = m->Materialised(wnd);
    if (!w || !w->IsTopLevel())
        return false;
    w->Close();
    return true;
}

// Without a resize border a user could not drag the window, so the call is refused. Each side is
// held to its own minimum: asking for 250 × 400 with a minimum of 300 × 200 gives 300 × 400. An
// unset minimum is -1 and limits nothing.
bool CWxHost::UserResize(CWnd& wnd, int width, int height)
{
    wxWindow* w = m->Materialised(wnd);
    if (!w || !w->IsTopLevel() || !(w->GetWindowStyleFlag() & wxRESIZE_BORDER))
        return false;
    const wxSize least = w->GetMinClientSize();
    w->SetClientSize(std::max(width, least.x), std::max(height, least.y));
    // The toolkit reports the new size later; the drag's size event now.
    wxSizeEvent ev(w->GetSize(), w->GetId());
    ev.SetEventObject(w);
    // BindDialog's handler compares the client size with the model's rectangle, so a later event
    // from the toolkit with the same size moves nothing again.
    w->HandleWindowEvent(ev);
    Pump();
    return true;
}

// A calendar already showing the day's month is preferred, as a user would click there. With March
// and April shown, 10 April goes to the second calendar, while a day in June goes to the first one
// that can page. If none can page, the day is out of reach and the result is false.
bool CWxHost::UserPickDay(CWnd& wnd, const SYSTEMTIME& day)
{
    auto* grid = dynamic_cast<CWxMonthGrid*>(m->Materialised(wnd));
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
    // SetDate changes the calendar without raising an event, so the one a click would cause is
    // sent by hand.
    wxCalendarEvent ev(target, date, wxEVT_CALENDAR_SEL_CHANGED);
    target->HandleWindowEvent(ev);
    Pump();
    return true;
}

// A widget that is not a day calendar gives a default look, which by itself does not show that the
// widget was of the wrong kind.
MonthCalDayLook CWxHost::WidgetDayLook(const CWnd& wnd, const SYSTEMTIME& day) const
{
    auto* days = dynamic_cast<CWxDayCalendar*>(m->Materialised(wnd));
    return days ? days->GetShownLook(day.wYear, day.wMonth, day.wDay) : MonthCalDayLook{};
}

bool CWxHost::WidgetDayFramed(const CWnd& wnd, const SYSTEMTIME& day) const
{
    auto* days = dynamic_cast<CWxDayCalendar*>(m->Materialised(wnd));
    return days && days->IsFramed(day.wYear, day.wMonth, day.wDay);
}

// Position is relative to the parent widget, and right and bottom lie just past the last pixel: x
// 10 with width 80 gives right 90, where wxRect::GetRight would say 89.
CRect CWxHost::WidgetRect(const CWnd& wnd) const
{
    wxWindow* w = m->Materialised(wnd);
    if (!w)
        return CRect();
    const wxRect r = w->GetRect();
    return CRect(r.x, r.y, r.x + r.width, r.y + r.height);
}

SIZE CWxHost::WidgetMinSize(const CWnd& wnd) const
{
    wxWindow* w = m->Materialised(wnd);
    if (!w || !w->IsTopLevel())
        return SIZE{};
    const wxSize least = w->GetMinClientSize();
    // The toolkit reports an unset minimum as -1, which becomes 0 here.
    return SIZE{std::max(least.x, 0), std::max(least.y, 0)};
}

// One text per calendar in grid order, such as "3.2024 blättert Nachbartage": the month and year,
// then a word if the calendar lets the user change the month, then one if it shows days of the
// neighbouring months.
std::vector<std::string> CWxHost::WidgetMonths(const CWnd& wnd) const
{
    std::vector<std::string> months;
    auto* grid = dynamic_cast<CWxMonthGrid*>(m->Materialised(wnd));
    if (!grid)
        return months;
    for (size_t i = 0; i < grid->GetCalendarCount(); ++i) {
        const wxGenericCalendarCtrl* cal = grid->GetCalendar(i);
        const wxDateTime shown = cal->GetDate();
        // wxDateTime counts months from 0, so March is 2 and needs the added 1.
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
    auto* text = dynamic_cast<wxTextCtrl*>(m->Materialised(wnd));
    return text ? U(text->GetHint()) : std::string();
}

bool CWxHost::UserKeyDown(CWnd& wnd, int vk)
{
    wxWindow* w = m->Materialised(wnd);
    // VirtualKey translates from toolkit codes to virtual keys, so the way back is a search
    // through the codes from 1 upwards. The lowest matching code is taken, and reaching
    // WXK_SPECIAL20 means there was no match.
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

// Setting a check box or radio button from code raises no command event, so the widget is changed
// first, as a real click would do, and the event follows. BindButton's handler then clicks the
// model and syncs, so a check box ends up showing the model's state even if that differs from the
// one set here.
bool CWxHost::UserClick(CWnd& wnd)
{
    wxWindow* w = m->Materialised(wnd);
    if (auto* button = dynamic_cast<wxButton*>(w)) {
        RaiseCommand(button, wxEVT_BUTTON, 0);
        return true;
    }
    if (auto* check = dynamic_cast<wxCheckBox*>(w)) {
        // The states run 0, 1, 2 and back: from undetermined, (2 + 1) % 3 = 0 gives unchecked.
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

// Choices, combo boxes and list boxes do not report a selection made from code, so their event is
// raised here after the selection is set, because the bound handlers read it from the widget. List
// controls and notebooks send their own events; raising more would report the change twice.
bool CWxHost::UserSelect(CWnd& wnd, int index)
{
    wxWindow* w = m->Materialised(wnd);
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
        // The other rows were deselected above, so a list with multiple selection ends with just
        // this row. The focus moves along with the selection, as with a click, and BindListCtrl
        // passes both on to the model.
        lc->SetItemState(index, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        return true;
    }
    if (auto* nb = dynamic_cast<wxNotebook*>(w)) {
        // SetSelection is used and not ChangeSelection, which stays silent: the changing event
        // lets BindNotebook ask the model, which may keep its page. True is returned in that case
        // too.
        nb->SetSelection(static_cast<size_t>(index));  // raises the changing and changed events
        return true;
    }
    return false;
}

bool CWxHost::SaveScreenshot(const CWnd& wnd, const std::string& path)
{
    wxWindow* w = m->Materialised(wnd);
    return w && SaveWidgetScreenshot(w, path);
}

// The pixels are copied from the screen, so a window lying over this one would be in the picture;
// hence the Raise. The ten rounds take at least 200 ms. The widget must not be null, which
// SaveScreenshot checks for its callers.
bool CWxHost::SaveWidgetScreenshot(wxWindow* w, const std::string& path)
{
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
    // The bitmap has to be released from the memory DC before it can be used elsewhere, here for
    // saving.
    memory.SelectObject(wxNullBitmap);
    return bitmap.SaveFile(W(path), wxBITMAP_TYPE_PNG);
}

// The labels keep their & marks for the keyboard mnemonics. A window without a frame widget or a
// menu bar gives an empty list.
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

// The sign is tested before the cast, since a negative position would turn into a huge size_t. The
// menu stays owned by its menu bar.
wxMenu* MenuAt(wxWindow* widget, int position)
{
    auto* frame = dynamic_cast<wxFrame*>(widget);
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    return bar && position >= 0 && static_cast<size_t>(position) < bar->GetMenuCount()
               ? bar->GetMenu(static_cast<size_t>(position))
               : nullptr;
}

}  // namespace

// No popup appears; the frame just gets the event. It is processed before the call returns, so
// changes its handler makes to the items are visible to MenuItemLabels and MenuItemEnabled
// afterwards.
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

// Separators are listed too, so an index in this list is the position MenuItemEnabled and
// UserChooseMenuItem expect.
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

// The menu is opened first so that its handlers can bring the items up to date before the enabled
// state is tested. Separators, submenus and disabled items are refused, as clicking them would run
// no command.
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
    // The id was read before this event, so the item itself is not touched again once handlers
    // have run.
    wxMenuEvent close(wxEVT_MENU_CLOSE, 0, menu);
    close.SetEventObject(menu);
    widget->ProcessWindowEvent(close);
    wxCommandEvent click(wxEVT_MENU, id);
    click.SetEventObject(menu);
    widget->ProcessWindowEvent(click);
    return true;
}

// The motion event comes first because a widget with different tips for its parts can set the
// right one while handling it. A widget with a single tip gives that for all points. The position
// is in the widget's client coordinates.
std::string CWxHost::ToolTipAt(CWnd& wnd, int x, int y)
{
    wxWindow* widget = m->Materialised(wnd);
    if (!widget)
        return {};
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetEventObject(widget);
    motion.SetPosition(wxPoint(x, y));
    widget->ProcessWindowEvent(motion);
    return U(widget->GetToolTipText());
}

// The event goes straight to the widget and the real pointer stays where it is. Messages outside
// the table give false; true means the event was delivered, not that something handled it.
bool CWxHost::UserMouse(CWnd& wnd, UINT message, int x, int y)
{
    wxWindow* widget = m->Materialised(wnd);
    static const std::map<UINT, wxEventType> events{{WM_LBUTTONDOWN, wxEVT_LEFT_DOWN}, {WM_LBUTTONUP, wxEVT_LEFT_UP},
                                                    {WM_MOUSEMOVE, wxEVT_MOTION},      {WM_RBUTTONUP, wxEVT_RIGHT_UP},
                                                    {WM_LBUTTONDBLCLK, wxEVT_LEFT_DCLICK}};
    auto it = events.find(message);
    if (!widget || it == events.end())
        return false;
    wxMouseEvent ev(it->second);
    ev.SetEventObject(widget);
    ev.SetPosition(wxPoint(x, y));
    // The left button counts as held for a press and a double click only, so a WM_MOUSEMOVE is a
    // plain move and not a drag.
    ev.SetLeftDown(message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK);
    widget->ProcessWindowEvent(ev);
    return true;
}
