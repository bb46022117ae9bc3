// CTabCtrl: a row of tabs. The pages are separate child dialogs that the
// owner shows and hides; the control only knows its tabs and which one is
// current. Selecting from code never notifies; the user's click asks the
// parent first (TCN_SELCHANGING, a non-zero answer keeps the current tab),
// then reports the change (TCN_SELCHANGE).
#pragma once

#include "platform/ui/Wnd.h"

#include <vector>

class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
    {
        return CreateEx(0, "SysTabControl32", "", style, rect, parent, id);
    }

    int InsertItem(int index, const std::string& text, LPARAM param = 0);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    std::string GetItemText(int index) const;
    int SetCurSel(int index);
    int GetCurSel() const { return m_curSel; }
    // The area below the tabs where a page stands, in the control's own
    // client coordinates (pages are its children).
    CRect GetPageRect() const;
    // The rectangle of one tab in the tab row.
    BOOL GetItemRect(int index, CRect& rect) const;

    BOOL ClickTab(int index);

private:
    struct Item {
        std::string text;
        LPARAM param;
    };
    std::vector<Item> m_items;
    int m_curSel = -1;
};
