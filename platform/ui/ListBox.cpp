/*
 * Runs a list box on top of CItemList, which holds the texts, data and selection flags, while the
 * caret index is kept beside it. Code that adds or removes items must adjust the caret too,
 * because GetCurSel answers with it in a multiple-selection list. Only a click goes on to notify
 * the parent.
 */
#include "platform/ui/ListBox.h"

int CListBox::InsertAt(int index, const std::string& text, bool sorted)
{
    // Insert returns the place really used, which differs from the index passed for a sorted or
    // appended item. The caret must be compared with that place to stay on its item.
    int at = m_items.Insert(index, text, sorted);
    if (m_caret >= at)
        ++m_caret;
    Changed(WindowChange::Items);
    return at;
}

int CListBox::DeleteString(int index)
{
    if (!m_items.Delete(index))
        return LB_ERR;
    if (m_caret == index)
        m_caret = -1;
    else if (m_caret > index)
        --m_caret;
    Changed(WindowChange::Items);
    return m_items.Count();
}

void CListBox::ResetContent()
{
    m_items.Clear();
    m_caret = -1;
    m_top = 0;
    Changed(WindowChange::Items);
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    if (!m_items.Valid(index))
        return LB_ERR;
    m_items[index].data = data;
    return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    // The error value has all bits set, so it cannot be told from stored data of -1.
    return m_items.Valid(index) ? m_items[index].data : static_cast<DWORD_PTR>(LB_ERR);
}

int CListBox::SetCurSel(int index)
{
    // An invalid index clears a single selection and returns LB_ERR, even when -1 was passed on
    // purpose.
    if (!m_items.Valid(index))
        index = -1;
    if (!IsMultiSel()) {
        for (int i = 0; i < m_items.Count(); ++i)
            m_items[i].selected = i == index;
    }
    m_caret = index;
    Changed(WindowChange::Selection);
    return index < 0 ? LB_ERR : index;
}

int CListBox::GetCurSel() const
{
    if (IsMultiSel())
        return m_caret;
    for (int i = 0; i < m_items.Count(); ++i)
        if (m_items[i].selected)
            return i;
    return LB_ERR;
}

BOOL CListBox::SetTabStops(const std::vector<int>& stops)
{
    m_tabStops = stops;
    Changed(WindowChange::Items);
    return TRUE;
}

int CListBox::SetTopIndex(int index)
{
    if (!m_items.Valid(index))
        return LB_ERR;
    m_top = index;
    return 0;
}

void CListBox::Notify(UINT code)
{
    if (m_style & LBS_NOTIFY)
        NotifyParent(code);
}

BOOL CListBox::ClickItem(int index, BOOL toggle)
{
    if (!IsWindowEnabled() || !IsWindowVisible() || !m_items.Valid(index))
        return FALSE;
    SetFocus();
    if (m_style & LBS_MULTIPLESEL || (IsMultiSel() && toggle)) {
        m_items[index].selected = !m_items[index].selected;
        m_caret = index;
        Changed(WindowChange::Selection);
    } else if (IsMultiSel()) {
        for (int i = 0; i < m_items.Count(); ++i)
            m_items[i].selected = i == index;
        m_caret = index;
        Changed(WindowChange::Selection);
    } else {
        SetCurSel(index);
    }
    // Sent after the flags and caret are set, so a handler reads the new selection. Clicking the
    // item already selected notifies as well.
    Notify(LBN_SELCHANGE);
    return TRUE;
}
