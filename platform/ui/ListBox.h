// CListBox: items with item data; single selection, or several with
// LBS_MULTIPLESEL (a click toggles) or LBS_EXTENDEDSEL (a click selects one,
// with Ctrl it toggles). Selection from code never notifies; the user's
// clicks send LBN_SELCHANGE when the list has LBS_NOTIFY.
#pragma once

#include "platform/ui/ItemList.h"
#include "platform/ui/Wnd.h"

#include <vector>

class CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
    {
        return CreateEx(0, "ListBox", "", style, rect, parent, id);
    }

    BOOL IsMultiSel() const { return (m_style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    int AddString(const std::string& text) { return InsertAt(-1, text, (m_style & LBS_SORT) != 0); }
    int InsertString(int index, const std::string& text) { return InsertAt(index, text, false); }
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return m_items.Count(); }
    std::string GetText(int index) const { return m_items.Valid(index) ? m_items[index].text : std::string(); }
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    // Single selection: selects `index` (-1 none). In a multiple-selection
    // list it only moves the caret, as the control does.
    int SetCurSel(int index);
    // Single selection: the selected item; multiple selection: the caret.
    int GetCurSel() const;
    int GetSel(int index) const { return m_items.Valid(index) && m_items[index].selected ? 1 : 0; }
    int FindString(int start, const std::string& prefix) const { return m_items.Find(start, prefix, false); }
    int FindStringExact(int start, const std::string& text) const { return m_items.Find(start, text, true); }
    BOOL SetTabStops(const std::vector<int>& stops);
    int GetTopIndex() const { return m_top; }
    int SetTopIndex(int index);

    // The user clicks an item (with Ctrl held: `toggle`).
    BOOL ClickItem(int index, BOOL toggle = FALSE);

private:
    int InsertAt(int index, const std::string& text, bool sorted);
    void Notify(UINT code);
    CItemList m_items;
    int m_caret = -1;
    std::vector<int> m_tabStops;
    int m_top = 0;
};
