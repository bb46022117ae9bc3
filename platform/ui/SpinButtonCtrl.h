// CSpinButtonCtrl: an up-down control with a range and a position, usually
// attached to the edit before it (its buddy). A click asks the parent first
// (UDN_DELTAPOS, a non-zero answer refuses), then moves the position within
// the range (or around it with UDS_WRAP) and, with UDS_SETBUDDYINT, writes
// the position into the buddy, whose EN_CHANGE then reaches the dialog.
#pragma once

#include "platform/ui/Wnd.h"

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
    {
        return CreateEx(0, "msctls_updown32", "", style, rect, parent, id);
    }

    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    int SetPos32(int pos);
    int GetPos32() const { return m_pos; }
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const { return CWnd::FromHandle(m_buddy); }

    // The user clicks the up (+1) or down (-1) arrow.
    BOOL ClickArrow(int delta);

private:
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
    HWND m_buddy = nullptr;
};
