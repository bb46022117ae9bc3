/*
 * Keeps the window tree in the program's own objects and tells the host toolkit about it. CreateEx
 * gives an object a handle, enters it in a process-wide table and links it to its parent;
 * DestroyWindow undoes this from the leaves up. State setters change the fields first and then
 * report through Changed, which passes the change to the host or holds it while redrawing is off.
 * Messages come in through SendMessage, which prefers a registered handler to WindowProc and forms
 * the error boundary of the message loop. Focus and capture are process-wide handles, so a query
 * about a destroyed window answers null.
 */
#include "platform/ui/Wnd.h"

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/MonthCalCtrl.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/WinApp.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

std::unordered_map<HWND, CWnd*>& LiveWindows()
{
    // A function-local static exists from its first use, so a window created during static
    // initialisation already finds the table.
    static std::unordered_map<HWND, CWnd*> windows;
    return windows;
}

// Grows by 4 before each use, so the first handle is 0x10004. Handles are not given out again,
// which is why a stale one finds nothing instead of a newer window.
std::uintptr_t g_nextHandle = 0x10000;
HWND g_focus = nullptr;
HWND g_capture = nullptr;

// The window whose tab order a control takes part in: the nearest ancestor
// that is top-level or not a control parent (pages belong to their dialog).
CWnd* FocusRoot(CWnd* wnd)
{
    CWnd* root = wnd->GetParent();
    // Without a parent the window is its own root. A button on a page with WS_EX_CONTROLPARENT
    // climbs past the page to the dialog.
    if (!root)
        return wnd;
    while (root->GetParent() && (root->GetExStyle() & WS_EX_CONTROLPARENT))
        root = root->GetParent();
    return root;
}

void CollectTabStops(CWnd* wnd, std::vector<CWnd*>& out)
{
    // Creation order is tab order. A control parent is replaced by its own descendants at its
    // place in the list; the other children are listed whether or not they have WS_TABSTOP, so the
    // caller must filter.
    for (CWnd* child : wnd->GetChildren()) {
        if (child->GetExStyle() & WS_EX_CONTROLPARENT)
            CollectTabStops(child, out);
        else
            out.push_back(child);
    }
}

bool Contains(const CWnd* outer, const CWnd* inner)
{
    for (; inner; inner = inner->GetParent())
        if (inner == outer)
            return true;
    return false;
}

// The focus leaves `leaving` (disabled or hidden): the next enabled, visible
// tab stop of its dialog after it takes it, else the dialog itself.
void MoveFocusOff(CWnd* leaving)
{
    CWnd* focus = CWnd::GetFocus();
    // Only a focus on the leaving window or inside it has to move.
    if (!focus || !Contains(leaving, focus))
        return;
    CWnd* root = FocusRoot(leaving);
    std::vector<CWnd*> order;
    CollectTabStops(root, order);
    auto at = std::find(order.begin(), order.end(), leaving);
    size_t start = at == order.end() ? 0 : static_cast<size_t>(at - order.begin());
    // Walks once round the list. With four entries and the leaving one at index 2, the order tried
    // is 3, 0, 1, 2. An empty list skips the loop, so the modulo never divides by zero.
    for (size_t n = 1; n <= order.size(); ++n) {
        CWnd* next = order[(start + n) % order.size()];
        // The callers move the focus before they change the style, so the leaving window and its
        // children still look enabled and visible here and must be ruled out by position in the
        // tree.
        if (Contains(leaving, next))
            continue;
        if ((next->GetStyle() & WS_TABSTOP) && next->IsWindowEnabled() && next->IsWindowVisible()) {
            next->SetFocus();
            return;
        }
    }
    if (root != leaving && !Contains(leaving, root))
        root->SetFocus();
    else
        g_focus = nullptr;
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // By now the derived parts of the object are gone, so virtual calls made from here end in
    // CWnd's own versions. A derived class that must react to WM_DESTROY through an override needs
    // DestroyWindow called earlier.
    DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    auto& live = LiveWindows();
    auto it = live.find(hwnd);
    return it == live.end() ? nullptr : it->second;
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(g_focus);
}

std::unique_ptr<CWnd> CWnd::CreateControlObject(const std::string& className)
{
    // Names are compared exactly, including case. An unknown class yields a plain CWnd, never
    // null.
    if (className == "Button")
        return std::make_unique<CButton>();
    if (className == "Edit")
        return std::make_unique<CEdit>();
    if (className == "Static")
        return std::make_unique<CStatic>();
    if (className == "ComboBox" || className == "ComboLBox")
        return std::make_unique<CComboBox>();
    if (className == "ListBox")
        return std::make_unique<CListBox>();
    if (className == "SysListView32")
        return std::make_unique<CListCtrl>();
    if (className == "SysTabControl32")
        return std::make_unique<CTabCtrl>();
    if (className == "msctls_updown32")
        return std::make_unique<CSpinButtonCtrl>();
    if (className == "SysDateTimePick32")
        return std::make_unique<CDateTimeCtrl>();
    if (className == "SysMonthCal32")
        return std::make_unique<CMonthCalCtrl>();
    if (className == "msctls_progress32")
        return std::make_unique<CProgressCtrl>();
    return std::make_unique<CWnd>();
}

BOOL CWnd::CreateEx(DWORD exStyle, const std::string& className, const std::string& text, DWORD style,
                    const CRect& rect, CWnd* parent, UINT id)
{
    // One object stands for one window at a time; it can be created again after DestroyWindow has
    // cleared the handle.
    if (m_hWnd)
        return FALSE;
    g_nextHandle += 4;
    m_hWnd = reinterpret_cast<HWND>(g_nextHandle);
    LiveWindows()[m_hWnd] = this;
    m_className = className;
    m_text = text;
    m_style = style;
    m_exStyle = exStyle;
    m_rect = rect;
    m_id = id;
    m_parent = parent;
    // The parent's list only links and does not own; ownership comes from AdoptChild alone.
    // Appending here fixes the order that tabbing, GetDlgItem and GetWindow follow.
    if (parent)
        parent->m_children.push_back(this);
    // Comes last, so the host finds the handle registered and the parent, style and rectangle in
    // place.
    GetHost().WindowCreated(*this);
    return TRUE;
}

void CWnd::AdoptChild(std::unique_ptr<CWnd> child)
{
    // Only ownership passes here; the child enters the window tree through its own CreateEx.
    m_owned.push_back(std::move(child));
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    if (Contains(this, GetFocus()))
        g_focus = nullptr;
    // Only the window's own handle is compared, since each child clears its capture when its turn
    // comes.
    if (g_capture == m_hWnd)
        g_capture = nullptr;
    // The window hears of its end while it and its children still stand.
    SendMessage(WM_DESTROY);
    if (!m_hWnd)
        return TRUE;  // a handler destroyed it already
    // Children go first, last created first.
    while (!m_children.empty())
        m_children.back()->DestroyWindow();
    // Timers and host are dealt with while the handle and parent link still exist; Detach clears
    // both.
    CMessageQueue::Get().KillTimers(m_hWnd);
    GetHost().WindowDestroyed(*this);
    Detach();
    // Children destroyed above have no handle left, so the DestroyWindow in their destructors
    // returns at once.
    m_owned.clear();
    return TRUE;
}

void CWnd::Detach()
{
    // Leaving the parent's list is what lets the child loop in DestroyWindow come to an end.
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_parent = nullptr;
    }
    // Must precede the reset below, because the handle is the key.
    LiveWindows().erase(m_hWnd);
    m_hWnd = nullptr;
}

int CWnd::SetDlgCtrlID(int id)
{
    int old = static_cast<int>(m_id);
    m_id = static_cast<UINT>(id);
    Changed(WindowChange::Id);
    return old;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add)
{
    // Removal comes first, so a bit named in both arguments ends up set. Removing BS_TYPEMASK
    // (0xF) and adding 0x9 turns a kind of 0x2 into 0x9. Neither focus nor WM_ENABLE or
    // WM_SHOWWINDOW is handled here, so WS_DISABLED and WS_VISIBLE belong to EnableWindow and
    // ShowWindow.
    DWORD style = (m_style & ~remove) | add;
    if (style == m_style)
        return FALSE;
    m_style = style;
    Changed(WindowChange::Style);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add)
{
    DWORD style = (m_exStyle & ~remove) | add;
    if (style == m_exStyle)
        return FALSE;
    m_exStyle = style;
    Changed(WindowChange::Style);
    return TRUE;
}

void CWnd::SetWindowText(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    Changed(WindowChange::Text);
}

std::string CWnd::GetWindowText() const
{
    return m_text;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    // The answer is the former disabled state, not success: disabling an enabled window returns
    // FALSE.
    BOOL wasDisabled = !IsWindowEnabled();
    if (enable == !wasDisabled)
        return wasDisabled;
    // Done before the flag changes, so the control receives its WM_KILLFOCUS while still enabled.
    if (!enable)
        MoveFocusOff(this);
    m_style = enable ? (m_style & ~WS_DISABLED) : (m_style | WS_DISABLED);
    SendMessage(WM_ENABLE, enable ? TRUE : FALSE);
    Changed(WindowChange::Enabled);
    return wasDisabled;
}

BOOL CWnd::ShowWindow(int cmd)
{
    // Looks at the window's own flag only, unlike IsWindowVisible, which also needs every ancestor
    // to be visible.
    BOOL wasVisible = (m_style & WS_VISIBLE) != 0;
    // Every command other than SW_HIDE merely sets the visible flag; minimised and maximised are
    // not told apart here.
    BOOL show = cmd != SW_HIDE;
    if (show == wasVisible)
        return wasVisible;
    if (!show)
        MoveFocusOff(this);
    m_style = show ? (m_style | WS_VISIBLE) : (m_style & ~WS_VISIBLE);
    SendMessage(WM_SHOWWINDOW, show);
    Changed(WindowChange::Visibility);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    for (const CWnd* w = this; w; w = w->m_parent)
        if (!(w->m_style & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

CWnd* CWnd::SetFocus()
{
    CWnd* old = GetFocus();
    if (old == this || !m_hWnd)
        return old;
    HWND oldHandle = g_focus;
    // Set before either message goes out, so handlers that ask GetFocus see the new owner. Whether
    // the window is enabled or visible is not tested here; MoveFocusOff checks that itself.
    g_focus = m_hWnd;
    if (old)
        old->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_hWnd));
    SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(oldHandle));
    Changed(WindowChange::Focus);
    return old;
}

CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* w = this;
    // Stops at the first window without WS_CHILD even if it has a parent: a control in a popup
    // dialog yields the dialog, not the frame behind it.
    while (w->m_parent && (w->m_style & WS_CHILD))
        w = w->m_parent;
    return const_cast<CWnd*>(w);
}

CWnd* CWnd::GetDlgItem(int id) const
{
    // Searches direct children only; among duplicate ids the first created wins.
    for (CWnd* child : m_children)
        if (child->GetDlgCtrlID() == id)
            return child;
    return nullptr;
}

CWnd* CWnd::GetWindow(UINT cmd) const
{
    if (cmd == GW_CHILD)
        return m_children.empty() ? nullptr : m_children.front();
    if (!m_parent)
        return nullptr;
    const auto& siblings = m_parent->m_children;
    // Always found, because CreateEx and Detach keep the parent link and the parent's list in
    // step.
    auto at = std::find(siblings.begin(), siblings.end(), this);
    switch (cmd) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return at + 1 < siblings.end() ? *(at + 1) : nullptr;
    case GW_HWNDPREV:
        return at != siblings.begin() ? *(at - 1) : nullptr;
    default:
        return nullptr;
    }
}

BOOL CWnd::IsChild(const CWnd* wnd) const
{
    return wnd && wnd != this && Contains(this, wnd);
}

void CWnd::MoveWindow(const CRect& rect, BOOL repaint)
{
    const bool resized = rect.Width() != m_rect.Width() || rect.Height() != m_rect.Height();
    m_rect = rect;
    // The host learns the new rectangle before WM_SIZE lets a handler lay out children. A pure
    // move sends no WM_SIZE; a size of 800 by 600 arrives as 0x02580320.
    Changed(WindowChange::Geometry);
    if (resized && m_hWnd)
        SendMessage(WM_SIZE, 0, MAKELPARAM(rect.Width(), rect.Height()));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A message sent from outside a handler (the message loop, the host's
    // input, a posted message, a timer, the idle update) enters one.
    return AfxCallHandler(
        [&]() -> LRESULT {
            auto handler = m_messageHandlers.find(message);
            // A registered handler replaces WindowProc for that message entirely: one for WM_TIMER
            // keeps OnTimer from running, and one for WM_COMMAND also bypasses the notification
            // lock.
            if (handler != m_messageHandlers.end()) {
                auto call = handler->second;  // the handler may replace itself
                return call(wParam, lParam);
            }
            return WindowProc(message, wParam, lParam);
        },
        LRESULT(0));
}

INT_PTR CWnd::ToolHitTest(CPoint point, TOOLINFO* ti) const
{
    // The -1 fixes the return type and is the answer when an error ended the hit test, the same as
    // for no tool at that point.
    return AfxCallHandler([&] { return OnToolHitTest(point, ti); }, INT_PTR(-1));
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return FALSE;
    // Queued by handle, not by pointer, so the object may be gone before delivery.
    CMessageQueue::Get().Post(m_hWnd, message, wParam, lParam);
    return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse)
{
    return m_hWnd ? CMessageQueue::Get().SetTimer(m_hWnd, id, elapse) : 0;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    return CMessageQueue::Get().KillTimer(m_hWnd, id);
}

void CWnd::HandleMessage(UINT message, MessageHandler handler)
{
    // One handler per message: a later registration replaces the earlier one.
    m_messageHandlers[message] = std::move(handler);
}

void CWnd::HandleNotify(UINT id, UINT code, std::function<LRESULT(NMHDR*)> handler)
{
    m_notifyHandlers[{id, code}] = std::move(handler);
}

BOOL CWnd::IsNotifyLocked() const
{
    return m_notifyLock > 0;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // The lock silences controls only. Menu and accelerator commands carry lParam 0 and still
        // pass.
        if (lParam != 0 && IsNotifyLocked())
            return 0;
        if (OnCommand(wParam, lParam))
            return 0;
        break;
    case WM_NOTIFY: {
        if (IsNotifyLocked())
            return 0;
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result))
            return result;
        break;
    }
    case WM_TIMER:
        OnTimer(static_cast<UINT_PTR>(wParam));
        return 0;
    case WM_SHOWWINDOW:
        OnShowWindow(static_cast<BOOL>(wParam));
        return 0;
    case WM_PAINT:
        // wParam carries a pointer to the paint context; without one there is nothing to draw on.
        if (wParam)
            OnPaint(*reinterpret_cast<CPaintDC*>(wParam));
        return 0;
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // An accelerator (code 1 without a control) is a command like a menu's.
    UINT code = HIWORD(wParam);
    // The lParam test matters because code 1 from a control is a real notification such as
    // CBN_SELCHANGE. An accelerator with wParam 0x0001E146 becomes command 0xE146 (ID_HELP) with
    // code 0.
    if (lParam == 0 && code == 1)
        code = 0;
    return OnCmdMsg(LOWORD(wParam), code);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    auto it = m_notifyHandlers.find({static_cast<UINT>(hdr->idFrom), hdr->code});
    if (it == m_notifyHandlers.end())
        return FALSE;
    // Copied, as in SendMessage, so that the handler may replace its own entry while it runs.
    auto handler = it->second;
    *result = handler(hdr);
    // Reports that a handler ran, so even a result of 0 is final and DefWindowProc is not asked.
    return TRUE;
}

void CWnd::NotifyParent(UINT code)
{
    // Id and code share one wParam and are cut to 16 bits each: id 1001 with EN_CHANGE gives
    // 0x030003E9.
    if (m_parent)
        m_parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_id), static_cast<WORD>(code)),
                              reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CWnd::NotifyParent(NMHDR& hdr, UINT code)
{
    // The header is usually the first member of a larger structure such as NMLISTVIEW, which the
    // handler reaches through the same pointer. The call is synchronous, so a structure on the
    // caller's stack lives long enough.
    hdr.hwndFrom = m_hWnd;
    hdr.idFrom = m_id;
    hdr.code = code;
    if (!m_parent)
        return 0;
    return m_parent->SendMessage(WM_NOTIFY, m_id, reinterpret_cast<LPARAM>(&hdr));
}

void CWnd::ClientToScreen(POINT& point) const
{
    // Adds up the offsets to the root: point (5,5) in a control at (10,20) of a dialog at
    // (100,200) becomes (115,225).
    for (const CWnd* w = this; w; w = w->GetParent()) {
        point.x += w->m_rect.left;
        point.y += w->m_rect.top;
    }
}

void CWnd::Invalidate(BOOL erase)
{
    Changed(WindowChange::Paint);
}

void CWnd::UpdateWindow()
{
    if (m_hWnd && (m_style & WS_VISIBLE))
        GetHost().UpdateWindow(*this);
}

CWnd* CWnd::SetCapture()
{
    CWnd* old = GetCapture();
    if (old == this || !m_hWnd)
        return old;
    // Switched before the reports, so a host that asks GetCapture during either one gets the new
    // owner.
    g_capture = m_hWnd;
    if (old)
        old->Changed(WindowChange::Capture);
    Changed(WindowChange::Capture);
    return old;
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(g_capture);
}

BOOL CWnd::ReleaseCapture()
{
    CWnd* old = GetCapture();
    g_capture = nullptr;
    if (old)
        old->Changed(WindowChange::Capture);
    return TRUE;
}

namespace {

unsigned ChangeBit(WindowChange change)
{
    // One bit per kind of change, so the enumerator values must stay below the bit width of
    // unsigned.
    return 1u << static_cast<unsigned>(change);
}

}  // namespace

void CWnd::Changed(WindowChange change)
{
    if (!m_hWnd)
        return;
    // Only content changes wait for SetRedraw; text, geometry, focus and the like reach the host
    // at once.
    if (!m_redraw &&
        (change == WindowChange::Items || change == WindowChange::Selection || change == WindowChange::Paint)) {
        m_heldChanges |= ChangeBit(change);
        return;
    }
    GetHost().WindowChanged(*this, change);
}

void CWnd::SetRedraw(BOOL redraw)
{
    // A flag, not a count: one TRUE ends any number of FALSE calls. It is set before the replay
    // below, otherwise Changed would hold the same changes again.
    m_redraw = redraw;
    if (!redraw || !m_heldChanges)
        return;
    // Emptied before reporting, so changes held anew during the reports are kept. Five hundred
    // insertions while redraw was off come out as a single Items report.
    const unsigned held = std::exchange(m_heldChanges, 0u);
    // New items bring their selection with them.
    if (held & ChangeBit(WindowChange::Items))
        Changed(WindowChange::Items);
    else if (held & ChangeBit(WindowChange::Selection))
        Changed(WindowChange::Selection);
    if (held & ChangeBit(WindowChange::Paint))
        Changed(WindowChange::Paint);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    // Keeps notifications that controls send this window during the exchange from reaching its
    // handlers.
    CWndNotifyLock lock(*this);
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        // A failed exchange is not rolled back here: whatever was transferred before the exception
        // stays. Other exceptions travel on to the caller.
        return FALSE;
    }
    return TRUE;
}

void CWnd::SetDlgItemText(int id, const std::string& text)
{
    if (CWnd* control = GetDlgItem(id))
        control->SetWindowText(text);
}

std::string CWnd::GetDlgItemText(int id) const
{
    CWnd* control = GetDlgItem(id);
    // A missing control and an empty one both give an empty string.
    return control ? control->GetWindowText() : std::string();
}

void CWnd::CheckDlgButton(int id, int check)
{
    // The cast yields null for a missing id as well as for a control that is no button; both are
    // ignored.
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(id)))
        button->SetCheck(check);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    auto* button = dynamic_cast<CButton*>(GetDlgItem(id));
    // A missing button reads as 0, the same as BST_UNCHECKED.
    return button ? static_cast<UINT>(button->GetCheck()) : 0;
}
