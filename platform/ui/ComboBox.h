// CComboBox: a drop-down list (CBS_DROPDOWNLIST) or a drop-down with an edit
// field (CBS_DROPDOWN, CBS_SIMPLE), items with item data. Selecting from
// code never notifies and makes the text that of the item. Text set from
// code or typed into the edit field clears the selection; only the user's
// actions (SelectItem, Type, keystrokes) notify the parent. A keystroke in
// the edit field first reaches the combo box itself as the edit field's
// WM_COMMAND EN_UPDATE (control id 1001), where a subclassing handler may
// complete the text, then the parent as CBN_EDITUPDATE and CBN_EDITCHANGE.
#pragma once

#include "platform/ui/EditText.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/Wnd.h"

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
    {
        return CreateEx(0, "ComboBox", "", style, rect, parent, id);
    }

    DWORD GetComboKind() const { return m_style & 0x3; }
    BOOL HasEdit() const { return GetComboKind() != CBS_DROPDOWNLIST; }

    int AddString(const std::string& text) { return InsertAt(-1, text, (m_style & CBS_SORT) != 0); }
    int InsertString(int index, const std::string& text) { return InsertAt(index, text, false); }
    void ResetContent();
    int GetCount() const { return m_items.Count(); }
    std::string GetLBText(int index) const { return m_items.Valid(index) ? m_items[index].text : std::string(); }
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetCurSel(int index);
    int GetCurSel() const { return m_curSel; }
    int FindString(int start, const std::string& prefix) const { return m_items.Find(start, prefix, false); }
    int FindStringExact(int start, const std::string& text) const { return m_items.Find(start, text, true); }
    // The width of the dropped-down list in pixels: never narrower than
    // the combo box itself. SetDroppedWidth answers the width now in
    // effect (CB_ERR for a negative one, which changes nothing).
    int SetDroppedWidth(int width);
    int GetDroppedWidth() const;
    void SetEditSel(int start, int end);

    // A drop-down list takes over the matching item; an edit field the text.
    void SetWindowText(const std::string& text) override;

    // The user picks an item from the list.
    BOOL SelectItem(int index);
    // The user types into the edit field (replacing its text).
    BOOL Type(const std::string& text);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    static constexpr UINT kEditId = 1001;

private:
    // The tests read the selection in the edit field.
    friend struct CModelControlsAccess;

    BOOL TakesInput() const { return HasEdit() && IsWindowEnabled() && IsWindowVisible(); }
    void EditChanged();
    int InsertAt(int index, const std::string& text, bool sorted);
    CItemList m_items;
    int m_curSel = -1;
    int m_droppedWidth = 0;
    CEditText m_edit;
};
