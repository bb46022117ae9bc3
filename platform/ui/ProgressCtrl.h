// CProgressCtrl: a progress bar with a range (lower end usually 0) and a
// position clamped to it.
#pragma once

#include "platform/ui/Wnd.h"

class CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
    {
        return CreateEx(0, "msctls_progress32", "", style, rect, parent, id);
    }

    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const { return m_pos; }

private:
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
};
