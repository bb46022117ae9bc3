/*
 * Holds a button's check state and carries out a click: the state changes first, then the focus
 * moves, then the parent gets BN_CLICKED, so its handler reads the new state.
 */
#include "platform/ui/Button.h"

void CButton::SetButtonStyle(DWORD style)
{
    ModifyStyle(BS_TYPEMASK, style & BS_TYPEMASK);
}

void CButton::SetCheck(int check)
{
    if (check == m_check)
        return;
    m_check = check;
    Changed(WindowChange::State);
}

BOOL CButton::IsRadio() const
{
    DWORD kind = GetButtonStyle();
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

void CButton::Click()
{
    if (!IsWindowEnabled() || !IsWindowVisible())
        return;
    switch (GetButtonStyle()) {
    case BS_AUTOCHECKBOX:
        SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        // Steps from 0 to 1 to 2 and back, as (2 + 1) % 3 is 0.
        SetCheck((m_check + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON: {
        // Walk back to the start of the group, then forward to its end.
        CWnd* first = this;
        // Stops at a window with the group style, this button included, or at the first sibling.
        while (!(first->GetStyle() & WS_GROUP)) {
            CWnd* prev = first->GetWindow(GW_HWNDPREV);
            if (!prev)
                break;
            first = prev;
        }
        for (CWnd* w = first; w; w = w->GetWindow(GW_HWNDNEXT)) {
            // The group style on the first window opens this group; on a later one it opens the
            // next.
            if (w != first && (w->GetStyle() & WS_GROUP))
                break;
            auto* button = dynamic_cast<CButton*>(w);
            if (button && button != this && button->GetButtonStyle() == BS_AUTORADIOBUTTON)
                button->SetCheck(BST_UNCHECKED);
        }
        SetCheck(BST_CHECKED);
        break;
    }
    default:
        break;
    }
    SetFocus();
    NotifyParent(BN_CLICKED);
}
