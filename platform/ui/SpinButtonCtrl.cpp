/*
 * Steps a position through a range and mirrors it into a buddy window. ClickArrow starts from the
 * buddy's text, asks the parent, and hands the new position to SetPos32, which clamps it, writes
 * the buddy and signals the change. The parent's scroll message comes last, when position and
 * buddy already agree.
 */
#include "platform/ui/SpinButtonCtrl.h"

#include <algorithm>

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    Changed(WindowChange::State);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    lower = m_lower;
    upper = m_upper;
}

int CSpinButtonCtrl::SetPos32(int pos)
{
    int old = m_pos;
    // The range may run backwards, so its ends are put in order first.
    m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    if ((m_style & UDS_SETBUDDYINT) && GetBuddy())
        GetBuddy()->SetWindowText(std::to_string(m_pos));
    Changed(WindowChange::State);
    return old;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    CWnd* old = GetBuddy();
    m_buddy = buddy ? buddy->GetSafeHwnd() : nullptr;
    return old;
}

BOOL CSpinButtonCtrl::ClickArrow(int delta)
{
    if (!IsWindowEnabled() || !IsWindowVisible())
        return FALSE;
    // A buddy's text, if the user changed it, is where the step starts.
    if ((m_style & UDS_SETBUDDYINT) && GetBuddy()) {
        // std::stoi throws on text without a leading number or out of int's range; the stored
        // position then stands.
        try {
            m_pos = std::stoi(GetBuddy()->GetWindowText());
        } catch (const std::exception&) {
        }
    }
    NMUPDOWN nm;
    nm.iPos = m_pos;
    // In a range from 100 down to 0 the up arrow counts down: delta 1 becomes -1.
    nm.iDelta = m_lower > m_upper ? -delta : delta;
    if (NotifyParent(nm.hdr, UDN_DELTAPOS) != 0)
        return FALSE;
    int low = std::min(m_lower, m_upper);
    int high = std::max(m_lower, m_upper);
    int pos = m_pos + nm.iDelta;
    if (pos > high)
        pos = (m_style & UDS_WRAP) ? low : high;
    else if (pos < low)
        pos = (m_style & UDS_WRAP) ? high : low;
    SetPos32(pos);
    if (m_parent)
        m_parent->SendMessage(WM_VSCROLL, static_cast<WPARAM>(pos) << 16, reinterpret_cast<LPARAM>(m_hWnd));
    return TRUE;
}
