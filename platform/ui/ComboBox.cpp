/*
 * Keeps the items, the selected index and the text of a combo box in step. SelectItem, Type and
 * EditChanged notify the parent once the new state is in place; the setters do not. Keystrokes
 * enter through WindowProc, change m_text by way of m_edit and end in EditChanged.
 */
#include "platform/ui/ComboBox.h"

#include <algorithm>

int CComboBox::InsertAt(int index, const std::string& text, bool sorted)
{
    int at = m_items.Insert(index, text, sorted);
    // Keeps the same item selected: with item 2 selected, an insertion at 1 makes the selection 3.
    if (m_curSel >= at)
        ++m_curSel;
    Changed(WindowChange::Items);
    return at;
}

void CComboBox::ResetContent()
{
    m_items.Clear();
    m_curSel = -1;
    m_text.clear();
    Changed(WindowChange::Items);
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    if (!m_items.Valid(index))
        return CB_ERR;
    m_items[index].data = data;
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    return m_items.Valid(index) ? m_items[index].data : static_cast<DWORD_PTR>(CB_ERR);
}

int CComboBox::SetDroppedWidth(int width)
{
    if (width < 0)
        return CB_ERR;
    m_droppedWidth = width;
    return GetDroppedWidth();
}

int CComboBox::GetDroppedWidth() const
{
    // Computed on each call, so a combo box that is widened later widens its list too.
    return std::max(m_droppedWidth, GetWindowRect().Width());
}

int CComboBox::SetCurSel(int index)
{
    // An invalid index still clears the selection and the text, although the answer is CB_ERR.
    if (!m_items.Valid(index))
        index = -1;
    m_curSel = index;
    m_text = index < 0 ? std::string() : m_items[index].text;
    m_edit.SelectAll();
    Changed(WindowChange::Selection);
    return index < 0 ? CB_ERR : index;
}

void CComboBox::SetEditSel(int start, int end)
{
    m_edit.SetSel(start, end);
}

void CComboBox::SetWindowText(const std::string& text)
{
    if (!HasEdit()) {
        // Text that matches no item leaves a drop-down list unchanged.
        int index = FindStringExact(-1, text);
        if (index >= 0)
            SetCurSel(index);
        return;
    }
    m_curSel = -1;
    m_text = text;
    Changed(WindowChange::Text);
}

BOOL CComboBox::SelectItem(int index)
{
    if (!IsWindowEnabled() || !IsWindowVisible() || !m_items.Valid(index))
        return FALSE;
    SetFocus();
    SetCurSel(index);
    NotifyParent(CBN_SELCHANGE);
    NotifyParent(CBN_SELENDOK);
    return TRUE;
}

BOOL CComboBox::Type(const std::string& text)
{
    if (!TakesInput())
        return FALSE;
    SetFocus();
    m_curSel = -1;
    m_text = text;
    m_edit.SetSel(-1, -1);
    Changed(WindowChange::Text);
    NotifyParent(CBN_EDITUPDATE);
    NotifyParent(CBN_EDITCHANGE);
    return TRUE;
}

void CComboBox::EditChanged()
{
    m_curSel = -1;
    Changed(WindowChange::Text);
    // The combo box hears of the edit before the parent, so a handler can complete the text before
    // the parent reads it.
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(kEditId), static_cast<WORD>(EN_UPDATE)), 0);
    NotifyParent(CBN_EDITUPDATE);
    NotifyParent(CBN_EDITCHANGE);
}

LRESULT CComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    bool isChar = message == WM_CHAR;
    bool isDelete = message == WM_KEYDOWN && wParam == VK_DELETE;
    if (!(isChar || isDelete) || !TakesInput())
        return CWnd::WindowProc(message, wParam, lParam);
    // Control characters below 0x20 other than Backspace change nothing, yet the message counts as
    // handled.
    bool changed = isDelete            ? m_edit.Delete(m_text)
                   : wParam == VK_BACK ? m_edit.Backspace(m_text)
                   : wParam >= 0x20    ? m_edit.Type(m_text, CodePointToUtf8(static_cast<char32_t>(wParam)))
                                       : false;
    if (changed)
        EditChanged();
    return 0;
}
