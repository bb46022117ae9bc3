// CButton: push buttons, check boxes (automatic and three-state) and radio
// buttons; the kind is the low four bits of the style. Setting a check from
// code never notifies; a click (the user's, or Click from code) changes an
// automatic button's state as the button itself would and then sends
// BN_CLICKED to the parent. An automatic radio button unchecks the other
// radio buttons of its group: the run of siblings from the nearest
// group-style window at or before it up to the next group-style window.
#pragma once

#include "platform/ui/Wnd.h"

class CButton : public CWnd {
public:
    BOOL Create(const std::string& caption, DWORD style, const CRect& rect, CWnd* parent, UINT id)
    {
        return CreateEx(0, "Button", caption, style, rect, parent, id);
    }

    DWORD GetButtonStyle() const { return m_style & BS_TYPEMASK; }
    void SetButtonStyle(DWORD style);
    int GetCheck() const { return m_check; }
    void SetCheck(int check);
    BOOL IsRadio() const;

    // A click: nothing on a disabled or hidden button.
    void Click();

private:
    int m_check = BST_UNCHECKED;
};
