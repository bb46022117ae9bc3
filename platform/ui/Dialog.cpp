/*
 * Builds dialogs from templates and runs them, modal in DoModal or modeless after Create. Both
 * create the window hidden, send WM_INITDIALOG, lay the controls out, and then show the dialog and
 * post WM_FIRSTSHOWN. Keys enter through PressKey and ReleaseKey and climb the parent chain in
 * PreTranslateInput, where a dialog turns Enter, Escape and Tab into clicks, commands and focus
 * moves; the others go to the target window. OnCmdMsg maps IDOK and IDCANCEL to OnOK and OnCancel,
 * which close through EndDialog.
 */
#include "platform/ui/Dialog.h"

#include "platform/ui/Afx.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WinApp.h"

#include <algorithm>

namespace {

CButton* AsPushButton(CWnd* wnd)
{
    auto* button = dynamic_cast<CButton*>(wnd);
    if (!button)
        return nullptr;
    DWORD kind = button->GetButtonStyle();
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON ? button : nullptr;
}

// A control of this dialog or of one of its pages.
CWnd* FindControl(const CWnd* dlg, int id)
{
    for (CWnd* child : dlg->GetChildren()) {
        if (child->GetDlgCtrlID() == id && !(child->GetExStyle() & WS_EX_CONTROLPARENT))
            return child;
    }
    return nullptr;
}

void CollectTabOrder(CWnd* wnd, std::vector<CWnd*>& out)
{
    // Pages are expanded in place, so their controls take the page's position in the order.
    for (CWnd* child : wnd->GetChildren()) {
        if (child->GetExStyle() & WS_EX_CONTROLPARENT)
            CollectTabOrder(child, out);
        else if ((child->GetStyle() & WS_TABSTOP) && child->IsWindowEnabled() && child->IsWindowVisible())
            out.push_back(child);
    }
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog()
{
    DestroyWindow();
}

BOOL CDialog::BuildFromTemplate(const DialogTemplate& tmpl, CWnd* parent)
{
    // Created hidden, so that WM_INITDIALOG can fill the controls before the dialog shows.
    DWORD style = tmpl.style & ~WS_VISIBLE;
    DWORD exStyle = (style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0;
    CRect rect = DialogUnitsToPixels(0, 0, tmpl.cx, tmpl.cy);
    if (!CreateEx(exStyle, "#32770", tmpl.caption ? tmpl.caption : "", style, rect,
                  (style & WS_CHILD) ? parent : nullptr, (style & WS_CHILD) ? tmpl.id : 0))
        return FALSE;
    m_layout.clear();
    m_laidOutByOrder = tmpl.IsLaidOutByOrder();
    for (const DialogItem& item : tmpl.items) {
        auto control = CWnd::CreateControlObject(item.className);
        // In a layout by order the controls start with empty rectangles, and RelayoutControls
        // places them once all of them exist.
        const CRect place = m_laidOutByOrder ? CRect() : DialogUnitsToPixels(item.x, item.y, item.cx, item.cy);
        control->CreateEx(0, item.className, item.caption ? item.caption : "", item.style | WS_CHILD | WS_VISIBLE,
                          place, this, item.id);
        auto* combo = item.droppedWidth > 0 ? dynamic_cast<CComboBox*>(control.get()) : nullptr;
        if (combo)
            combo->SetDroppedWidth(item.droppedWidth);
        // The control and the template item are kept as plain pointers, so the template must
        // outlive the layout. The entry is made before the move below empties control.
        if (m_laidOutByOrder)
            m_layout.push_back({control.get(), &item});
        AdoptChild(std::move(control));
    }
    RelayoutControls();
    return TRUE;
}

void CDialog::RelayoutControls()
{
    if (!m_laidOutByOrder || m_inLayout || !m_hWnd)
        return;
    // Moving the window can bring a WM_SIZE, which calls this method again; the flag stops that
    // recursion.
    m_inLayout = TRUE;
    const CRect rect = GetWindowRect();
    const SIZE present{rect.Width(), rect.Height()};
    m_natural = LayoutDialogControls(*this, m_layout, &present);
    // Grows each dimension to its natural size but never shrinks one: 300 by 200 with a natural
    // 320 by 180 becomes 320 by 200.
    if (present.cx < m_natural.cx || present.cy < m_natural.cy) {
        const SIZE grown{std::max(present.cx, m_natural.cx), std::max(present.cy, m_natural.cy)};
        MoveWindow(CRect(rect.left, rect.top, rect.left + grown.cx, rect.top + grown.cy));
    }
    m_inLayout = FALSE;
}

SIZE CDialog::GetNaturalSize() const
{
    if (m_laidOutByOrder)
        return m_natural;
    const CRect rect = GetWindowRect();
    return {rect.Width(), rect.Height()};
}

INT_PTR CDialog::DoModal()
{
    const DialogTemplate* tmpl = FindDialogTemplate(m_templateId);
    // A dialog whose window already exists cannot be run again.
    if (!tmpl || m_hWnd)
        return -1;
    CMessageQueue& queue = CMessageQueue::Get();
    // The owner is the parent's top-level window, else the innermost modal dialog, else the main
    // window.
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : nullptr;
    if (!owner)
        owner = queue.GetTopModal();
    if (!owner)
        owner = AfxGetMainWnd();
    m_owner = owner ? owner->GetSafeHwnd() : nullptr;
    HWND oldFocus = CWnd::GetFocus() ? CWnd::GetFocus()->GetSafeHwnd() : nullptr;
    // Remembered so that an owner that was already disabled stays disabled afterwards.
    BOOL ownerWasEnabled = owner && owner->IsWindowEnabled();

    m_modal = TRUE;
    m_ended = FALSE;
    m_result = -1;
    if (!BuildFromTemplate(*tmpl, nullptr))
        return -1;
    CWinApp::CLoopScope loop(AfxGetApp(), CWinApp::LoopKind::ModalDialog);
    if (ownerWasEnabled)
        owner->EnableWindow(FALSE);
    // Pushed before WM_INITDIALOG, so that a message box raised in OnInitDialog finds this dialog
    // as its owner.
    queue.PushModal(this);
    // The first tab stop takes the focus once the dialog shows, unless
    // OnInitDialog placed it itself (answering FALSE).
    BOOL defaultFocus = SendMessage(WM_INITDIALOG) != 0;
    // OnInitDialog may already have called EndDialog; the dialog then never shows and no loop
    // runs.
    if (!m_ended) {
        RelayoutControls();
        ShowWindow(SW_SHOW);
        if (defaultFocus)
            NextDlgCtrlFromStart();
        PostMessage(WM_FIRSTSHOWN);
        GetHost().RunModal(*this);
    }
    queue.PopModal(this);
    // Looked up again by handle, as the owner may have been destroyed in the meantime. It is
    // enabled before the focus goes back.
    if (ownerWasEnabled)
        if (CWnd* ownerNow = CWnd::FromHandle(m_owner))
            ownerNow->EnableWindow(TRUE);
    DestroyWindow();
    m_modal = FALSE;
    if (CWnd* focus = CWnd::FromHandle(oldFocus))
        focus->SetFocus();
    // Comes last, so that an exception raised here leaves with the owner enabled, the window
    // destroyed and the focus restored.
    loop.RethrowPending();
    return m_result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    const DialogTemplate* tmpl = FindDialogTemplate(templateId);
    if (!tmpl || m_hWnd)
        return FALSE;
    m_templateId = templateId;
    m_pParentWnd = parent;
    m_owner = parent ? parent->GetSafeHwnd() : nullptr;
    m_modal = FALSE;
    m_ended = FALSE;
    if (!BuildFromTemplate(*tmpl, parent))
        return FALSE;
    BOOL defaultFocus = SendMessage(WM_INITDIALOG) != 0;
    RelayoutControls();
    // BuildFromTemplate removed WS_VISIBLE from the window, so the template's own style decides
    // here; without it the caller has to show the dialog.
    if (tmpl->style & WS_VISIBLE) {
        ShowWindow(SW_SHOW);
        if (defaultFocus && !(tmpl->style & WS_CHILD))
            NextDlgCtrlFromStart();
        PostMessage(WM_FIRSTSHOWN);
    }
    return TRUE;
}

void CDialog::EndDialog(INT_PTR result)
{
    m_result = result;
    if (m_modal) {
        // The host is told once; a repeated call only replaces the result.
        if (!m_ended) {
            m_ended = TRUE;
            GetHost().EndModal(*this, result);
        }
    } else {
        m_ended = TRUE;
        // A modeless dialog is only hidden. Its window still exists, so Create refuses until
        // DestroyWindow has run.
        ShowWindow(SW_HIDE);
    }
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    // TRUE asks the caller to put the focus on the first tab stop.
    return TRUE;
}

void CDialog::OnOK()
{
    // Failed validation keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

UINT CDialog::GetDefID() const
{
    for (CWnd* child : m_children) {
        CButton* button = AsPushButton(child);
        if (button && button->GetButtonStyle() == BS_DEFPUSHBUTTON)
            return static_cast<UINT>(button->GetDlgCtrlID());
    }
    return 0;
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control)
        control->SetFocus();
}

void CDialog::NextDlgCtrl(BOOL previous)
{
    std::vector<CWnd*> order;
    CollectTabOrder(this, order);
    if (order.empty())
        return;
    auto at = std::find(order.begin(), order.end(), CWnd::GetFocus());
    size_t n = order.size();
    // Adding n - 1 modulo n steps back without going below zero: with four stops, 0 becomes 3.
    // When no stop has the focus, the walk starts at the first one, or at the last when going
    // backwards.
    size_t index = at == order.end() ? (previous ? n - 1 : 0)
                                     : (static_cast<size_t>(at - order.begin()) + (previous ? n - 1 : 1)) % n;
    order[index]->SetFocus();
}

void CDialog::NextDlgCtrlFromStart()
{
    std::vector<CWnd*> order;
    CollectTabOrder(this, order);
    if (!order.empty())
        order.front()->SetFocus();
    else
        SetFocus();
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    return IsDialogMessage(msg);
}

void CDialog::SendCommand(int id)
{
    CWnd* control = FindControl(this, id);
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                reinterpret_cast<LPARAM>(control ? control->GetSafeHwnd() : nullptr));
}

void CDialog::CancelPath()
{
    if (CWnd* cancel = FindControl(this, IDCANCEL)) {
        // A disabled Cancel button blocks Escape and the close box alike.
        if (cancel->IsWindowEnabled())
            SendCommand(IDCANCEL);
        return;
    }
    CWnd* ok = FindControl(this, IDOK);
    if (!ok || ok->IsWindowEnabled())
        SendCommand(IDOK);
}

BOOL CDialog::IsDialogMessage(MSG* msg)
{
    // A page inside a dialog leaves the keys to the dialog that holds it.
    if (msg->message != WM_KEYDOWN || (m_style & WS_CHILD))
        return FALSE;
    CWnd* target = CWnd::FromHandle(msg->hwnd);
    if (target != this && !IsChild(target))
        return FALSE;
    switch (static_cast<int>(msg->wParam)) {
    case VK_RETURN: {
        // A focused push button takes Enter itself, ahead of the default button.
        if (CButton* focused = AsPushButton(CWnd::GetFocus()); focused && IsChild(focused)) {
            focused->Click();
            return TRUE;
        }
        // IDOK is tried when the default button is missing, disabled or hidden. Enter is used up
        // even if neither can take it.
        for (UINT id : {GetDefID(), static_cast<UINT>(IDOK)}) {
            CWnd* button = id ? FindControl(this, static_cast<int>(id)) : nullptr;
            if (button && button->IsWindowEnabled() && button->IsWindowVisible()) {
                SendCommand(static_cast<int>(id));
                return TRUE;
            }
        }
        return TRUE;
    }
    case VK_ESCAPE:
        CancelPath();
        return TRUE;
    case VK_TAB:
        NextDlgCtrl(AfxIsKeyDown(VK_SHIFT));
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CDialog::OnCmdMsg(UINT id, UINT code)
{
    // A registered handler comes first and replaces the built-in OnOK or OnCancel.
    if (CWnd::OnCmdMsg(id, code))
        return TRUE;
    if (code != BN_CLICKED)
        return FALSE;
    if (id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_FIRSTSHOWN:
        OnFirstShown();
        return 0;
    case WM_CLOSE:
        CancelPath();
        return 0;
    case WM_SIZE:
        RelayoutControls();
        return 0;
    case WM_NEXTDLGCTL:
        // A nonzero lParam makes wParam a window handle; otherwise wParam is the direction,
        // nonzero meaning backwards.
        if (lParam)
            GotoDlgCtrl(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        else
            NextDlgCtrl(wParam != 0);
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

BOOL PreTranslateInput(CWnd& target, MSG& msg)
{
    // The program's key and mouse handling runs here before any message is
    // sent: a handler entered from the loop. A failed one took the input.
    return AfxCallHandler(
        [&]() -> BOOL {
            HWND handle = target.GetSafeHwnd();
            for (CWnd* w = &target; w; w = w->GetParent()) {
                if (w->PreTranslateMessage(&msg))
                    return TRUE;
                // Once a handler has destroyed the target, the walk ends and the input counts as
                // taken, so nobody sends it to a window that is gone.
                if (!CWnd::FromHandle(handle))
                    return TRUE;
            }
            return FALSE;
        },
        BOOL(TRUE));
}

namespace {

// A key message for the focused window (or the innermost modal dialog): its
// ancestors may take it first in PreTranslateMessage.
BOOL RouteKey(UINT message, int vk)
{
    CWnd* target = CWnd::GetFocus();
    if (!target)
        target = CMessageQueue::Get().GetTopModal();
    if (!target)
        return FALSE;
    MSG msg{target->GetSafeHwnd(), message, static_cast<WPARAM>(vk), 0};
    if (PreTranslateInput(*target, msg))
        return TRUE;
    // A handler may have re-addressed the key to another window.
    if (CWnd* receiver = CWnd::FromHandle(msg.hwnd))
        target = receiver;
    // Noted before sending, because handling the key may destroy the window, and then no character
    // may follow.
    HWND handle = target->GetSafeHwnd();
    target->SendMessage(message, static_cast<WPARAM>(vk), 0);
    if (message == WM_KEYDOWN && vk == VK_BACK && CWnd::FromHandle(handle))
        target->SendMessage(WM_CHAR, VK_BACK, 0);  // as the keyboard translation does
    return TRUE;
}

}  // namespace

BOOL PressKey(int vk)
{
    return RouteKey(WM_KEYDOWN, vk);
}

BOOL ReleaseKey(int vk)
{
    return RouteKey(WM_KEYUP, vk);
}
