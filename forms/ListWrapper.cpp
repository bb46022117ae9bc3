/*
 * Gives forms one way to fill, search and select rows in a combo box, list box or list view. A
 * CListWrapper method typically tests the stored kind, casts the control to the matching class and
 * forwards the call; a kind without a branch falls through to a default answer. Most list view
 * work goes to the free ListView functions, which can also be called directly. Record keys are
 * stored as item data and read back through KeyOf. ListViewSetCurSel holds ListNotifySuppressCount
 * up while it changes row states.
 */
#include "forms/ListWrapper.h"

#include "db/DBData.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Host.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"

#include <algorithm>
#include <cstdint>

// A count and not a flag, so that suppressors can nest: when an inner one ends, the count falls
// from 2 to 1 and the outer one still holds.
int ListNotifySuppressCount = 0;

namespace {

enum : LONG { KIND_COMBO = 3, KIND_LISTBOX = 5, KIND_LISTVIEW = 6 };

// Larger than any real row index, so inserting at this row appends.
constexpr int kRowEnd = 2147483647;
// A caption-wide column: the caption's width and this much room.
constexpr int kCaptionPad = 15;
// A marker and not a width: ListViewInsertColumns measures the caption instead, and SetColumns
// sets no tab stop for it.
constexpr WORD kCaptionWidth = 65535;

// Keys travel as item data in their low 32 bits.
LONG KeyOf(std::uint64_t nData)
{
    return static_cast<LONG>(static_cast<DWORD>(nData));
}

// The step through DWORD keeps a negative key from being sign-extended into the upper half: -1 is
// stored as 0xFFFFFFFF and KeyOf turns it back into -1.
DWORD_PTR DataOf(LONG nKey)
{
    return static_cast<DWORD_PTR>(static_cast<DWORD>(nKey));
}

// The control as the class of its kind; the kind is asked first, so a
// wrapper costs one type check per call, not one per kind (a fill adds
// thousands of rows).
template <class T>
T* ControlAs(CWnd* pControl, LONG nKind, LONG nWanted)
{
    // A control that is null or not of the wanted class also gives null, so the caller goes on to
    // its next branch or its default answer.
    return nKind == nWanted ? dynamic_cast<T*>(pControl) : nullptr;
}

}  // namespace

void CListWrapper::ResetContent()
{
    if (auto* pCombo = ControlAs<CComboBox>(m_pControl, m_nKind, KIND_COMBO))
        pCombo->ResetContent();
    else if (auto* pBox = ControlAs<CListBox>(m_pControl, m_nKind, KIND_LISTBOX))
        pBox->ResetContent();
    else if (auto* pView = ControlAs<CListCtrl>(m_pControl, m_nKind, KIND_LISTVIEW))
        pView->DeleteAllItems();
}

int CListWrapper::GetCount() const
{
    if (auto* pCombo = ControlAs<CComboBox>(m_pControl, m_nKind, KIND_COMBO))
        return pCombo->GetCount();
    if (auto* pBox = ControlAs<CListBox>(m_pControl, m_nKind, KIND_LISTBOX))
        return pBox->GetCount();
    if (auto* pView = ControlAs<CListCtrl>(m_pControl, m_nKind, KIND_LISTVIEW))
        return pView->GetItemCount();
    return -1;
}

// The answer -1 for an unsupported kind cannot be told from a stored key of -1.
LONG CListWrapper::GetItemData(int nRow) const
{
    if (auto* pCombo = ControlAs<CComboBox>(m_pControl, m_nKind, KIND_COMBO))
        return KeyOf(pCombo->GetItemData(nRow));
    if (auto* pBox = ControlAs<CListBox>(m_pControl, m_nKind, KIND_LISTBOX))
        return KeyOf(pBox->GetItemData(nRow));
    if (auto* pView = ControlAs<CListCtrl>(m_pControl, m_nKind, KIND_LISTVIEW))
        return KeyOf(static_cast<std::uint64_t>(pView->GetItemData(nRow)));
    return -1;
}

// A list box answers with the result of DeleteString, a list view with the deleted row itself.
// Combo boxes are not supported here and give -1.
int CListWrapper::DeleteItem(int nRow)
{
    if (auto* pBox = ControlAs<CListBox>(m_pControl, m_nKind, KIND_LISTBOX))
        return pBox->DeleteString(nRow);
    if (auto* pView = ControlAs<CListCtrl>(m_pControl, m_nKind, KIND_LISTVIEW))
        return pView->DeleteItem(nRow) ? nRow : -1;
    return -1;
}

int CListWrapper::GetTopIndex() const
{
    if (auto* pBox = ControlAs<CListBox>(m_pControl, m_nKind, KIND_LISTBOX))
        return pBox->GetTopIndex();
    if (auto* pView = ControlAs<CListCtrl>(m_pControl, m_nKind, KIND_LISTVIEW))
        return pView->GetTopIndex();
    // A combo box counts as supported but has no scroll position here, so it answers 0 where an
    // unknown kind answers -1.
    return m_nKind == KIND_COMBO ? 0 : -1;
}

int CListWrapper::SetTopIndex(int nRow)
{
    if (auto* pBox = ControlAs<CListBox>(m_pControl, m_nKind, KIND_LISTBOX))
        return pBox->SetTopIndex(nRow);
    if (auto* pView = ControlAs<CListCtrl>(m_pControl, m_nKind, KIND_LISTVIEW)) {
        // A list view is scrolled by making a page of rows visible from nRow on; the 0 that
        // follows is a fixed answer and not a row.
        ListViewEnsureRangeVisible(pView, nRow);
        return 0;
    }
    return m_nKind == KIND_COMBO ? 0 : -1;
}

// Each kind is scanned from row 0, so among rows with the same key the first one is found.
int CListWrapper::FindItemData(LONG nData) const
{
    if (m_nKind == KIND_COMBO)
        return ComboFindItemData(m_pControl, nData);
    if (auto* pBox = ControlAs<CListBox>(m_pControl, m_nKind, KIND_LISTBOX)) {
        for (int i = 0; i < pBox->GetCount(); ++i)
            if (KeyOf(pBox->GetItemData(i)) == nData)
                return i;
        return -1;
    }
    if (auto* pView = ControlAs<CListCtrl>(m_pControl, m_nKind, KIND_LISTVIEW))
        return ListViewFindItemData(pView, nData);
    return -1;
}

int CListWrapper::InsertItem(int nRow, const std::string& text, LONG nData)
{
    if (auto* pCombo = ControlAs<CComboBox>(m_pControl, m_nKind, KIND_COMBO)) {
        const int nIndex = pCombo->InsertString(nRow, text);
        // The key can only be attached once the item exists; a negative index means that no item
        // was added, and it is passed on to the caller.
        if (nIndex >= 0)
            pCombo->SetItemData(nIndex, DataOf(nData));
        return nIndex;
    }
    if (auto* pBox = ControlAs<CListBox>(m_pControl, m_nKind, KIND_LISTBOX)) {
        const int nIndex = pBox->InsertString(nRow, text);
        if (nIndex >= 0)
            pBox->SetItemData(nIndex, DataOf(nData));
        return nIndex;
    }
    if (auto* pView = ControlAs<CListCtrl>(m_pControl, m_nKind, KIND_LISTVIEW))
        return ListViewInsertRow(pView, nRow, text, nData);
    return -1;
}

int CListWrapper::AddItem(const std::string& text, LONG nData)
{
    if (auto* pCombo = ControlAs<CComboBox>(m_pControl, m_nKind, KIND_COMBO)) {
        // A sorted control chooses the place itself, so the key must go to the index AddString
        // returns and not to the last row.
        const int nIndex = pCombo->AddString(text);
        if (nIndex >= 0)
            pCombo->SetItemData(nIndex, DataOf(nData));
        return nIndex;
    }
    if (auto* pBox = ControlAs<CListBox>(m_pControl, m_nKind, KIND_LISTBOX)) {
        const int nIndex = pBox->AddString(text);
        if (nIndex >= 0)
            pBox->SetItemData(nIndex, DataOf(nData));
        return nIndex;
    }
    // List views append through InsertItem; an unknown kind also ends there and gets its -1.
    return InsertItem(kRowEnd, text, nData);
}

int CListWrapper::SetCurSel(int nRow)
{
    if (auto* pCombo = ControlAs<CComboBox>(m_pControl, m_nKind, KIND_COMBO))
        return pCombo->SetCurSel(nRow);
    if (auto* pBox = ControlAs<CListBox>(m_pControl, m_nKind, KIND_LISTBOX))
        return pBox->SetCurSel(nRow);
    if (auto* pView = ControlAs<CListCtrl>(m_pControl, m_nKind, KIND_LISTVIEW))
        return ListViewSetCurSel(pView, nRow);
    return -1;
}

int CListWrapper::GetCurSel() const
{
    if (m_nKind == KIND_COMBO)
        return ComboGetCurSel(m_pControl);
    if (auto* pBox = ControlAs<CListBox>(m_pControl, m_nKind, KIND_LISTBOX))
        return pBox->GetCurSel();
    if (auto* pView = ControlAs<CListCtrl>(m_pControl, m_nKind, KIND_LISTVIEW))
        return ListViewGetCurSel(pView);
    return -1;
}

// Without a current row the answer is -1, and GetItemData is not asked. In a list view with
// multiple selection the key is that of the focused row.
LONG CListWrapper::GetCurSelData() const
{
    const int nRow = GetCurSel();
    return nRow < 0 ? -1 : GetItemData(nRow);
}

BOOL CListWrapper::HasSelection() const
{
    // Counts the selected rows instead of asking GetCurSel, which in a list view with multiple
    // selection reports the focused row even when it is not selected.
    auto* pView = dynamic_cast<CListCtrl*>(m_pControl);
    return pView && m_nKind == KIND_LISTVIEW && pView->GetSelectedCount() > 0;
}

void CListWrapper::SetColumns(CDBData* pListData)
{
    if (!pListData)
        return;
    if (auto* pView = ControlAs<CListCtrl>(m_pControl, m_nKind, KIND_LISTVIEW)) {
        ListViewInsertColumns(pView, pListData);
    } else if (auto* pBox = ControlAs<CListBox>(m_pControl, m_nKind, KIND_LISTBOX)) {
        std::vector<int> stops;
        int nSum = 0;
        for (const CDBListColumn* pColumn = pListData->GetFirstListColumn(); pColumn;
             pColumn = pListData->GetNextListColumn()) {
            if (pColumn->nWidth == kCaptionWidth)
                continue;
            // Tab stops are positions from the left edge, so the widths are summed: 40, 60 and 30
            // give stops at 40, 100 and 130.
            nSum += pColumn->nWidth;
            stops.push_back(nSum);
        }
        if (!stops.empty())
            pBox->SetTabStops(stops);
    }
}

// ---- list-view helpers -------------------------------------------------------------

int ListViewInsertRow(CListCtrl* pList, int nRow, const std::string& text, LONG nData)
{
    if (!pList)
        return -1;
    // The 0 for an empty text does not mean that a row was inserted at index 0.
    if (text.empty())
        return 0;
    return pList->InsertRow(nRow, text, static_cast<LPARAM>(nData));
}

int ListViewAddRow(CListCtrl* pList, const std::string& text, LONG nData)
{
    return ListViewInsertRow(pList, kRowEnd, text, nData);
}

void ListViewSetFullRowSelect(CListCtrl* pList)
{
    // The present extended styles are read first and kept; setting the new one alone would drop
    // them.
    if (pList)
        pList->SetExtendedStyle(pList->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
}

void ListViewInsertColumns(CListCtrl* pList, CDBData* pListData)
{
    // A list that already has columns is left alone, so a repeated call does not add them twice.
    if (!pList || !pListData || pList->GetColumnCount() > 0)
        return;
    int nColumn = 0;
    // The record itself keeps the position of this walk, so another walk over its list columns
    // inside the loop would disturb it.
    for (const CDBListColumn* pColumn = pListData->GetFirstListColumn(); pColumn;
         pColumn = pListData->GetNextListColumn()) {
        const std::string caption = pColumn->pszCaption ? pColumn->pszCaption : "";
        // Alignment 0 is left and 1 is centred; any other value means right.
        const int nFormat = pColumn->nAlign == 0 ? LVCFMT_LEFT : pColumn->nAlign == 1 ? LVCFMT_CENTER : LVCFMT_RIGHT;
        // A measured caption is already in screen units and only gets the padding, so 60 becomes
        // 75; a stored width has to be scaled first.
        const int nWidth = pColumn->nWidth == kCaptionWidth ? pList->GetStringWidth(caption) + kCaptionPad
                                                            : ScaleToScreenFont(pColumn->nWidth);
        pList->InsertColumn(nColumn++, caption, nFormat, nWidth);
    }
}

int ListViewGetColumnFormat(CListCtrl* pList, int nColumn)
{
    const LVCOLUMNDATA* pColumn = pList ? pList->GetColumn(nColumn) : nullptr;
    // LVCFMT_LEFT is 0 too, so a missing list or column reads as left-aligned.
    return pColumn ? pColumn->format : 0;
}

int ListViewGetCurSel(CListCtrl* pList)
{
    if (!pList)
        return -1;
    return pList->GetNextItem(-1, pList->IsSingleSel() ? LVNI_SELECTED : LVNI_FOCUSED);
}

LONG ListViewGetCurSelData(CListCtrl* pList)
{
    const int nRow = ListViewGetCurSel(pList);
    // A null list has already given row -1, so pList is not dereferenced here.
    return nRow < 0 ? -1 : KeyOf(static_cast<std::uint64_t>(pList->GetItemData(nRow)));
}

int ListViewSetCurSel(CListCtrl* pList, int nRow)
{
    // An invalid row leaves the present selection as it is; -1 does not clear it.
    if (!pList || nRow < 0 || nRow >= pList->GetItemCount())
        return -1;
    // Lives until the function returns, so every state change below is covered on each way out.
    CListNotifySuppress suppress;
    // Redraw comes back as it was: a caller that filled the list with
    // redraw off keeps it off.
    const BOOL bRedraw = pList->GetRedraw();
    if (pList->IsSingleSel()) {
        if (pList->GetItemState(nRow, LVIS_SELECTED))
            return nRow;
        // With single selection at most one row is selected and one focused, so clearing these two
        // is enough and no loop is needed.
        const int nSelected = pList->GetNextItem(-1, LVNI_SELECTED);
        if (nSelected >= 0)
            pList->SetItemState(nSelected, 0, LVIS_SELECTED);
        const int nFocused = pList->GetNextItem(-1, LVNI_FOCUSED);
        if (nFocused >= 0)
            pList->SetItemState(nFocused, 0, LVIS_FOCUSED);
    } else {
        // Many rows may be selected; with redraw off, clearing them does not repaint the list row
        // by row.
        pList->SetRedraw(FALSE);
        // Each search goes on after row i, which is possible because clearing a state does not
        // move any rows.
        for (int i = pList->GetNextItem(-1, LVNI_SELECTED); i >= 0; i = pList->GetNextItem(i, LVNI_SELECTED))
            pList->SetItemState(i, 0, LVIS_SELECTED);
    }
    // The result is kept until the end, so that redraw is restored even when the row refuses the
    // new state.
    const BOOL bSet = pList->SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    pList->EnsureVisible(nRow, FALSE);
    pList->SetRedraw(bRedraw);
    return bSet ? nRow : -1;
}

int ListViewFindItemData(CListCtrl* pList, LONG nData)
{
    if (!pList)
        return -1;
    // KeyOf drops the upper half of the item data, so a negative key compares equal however it was
    // widened when stored.
    for (int i = 0; i < pList->GetItemCount(); ++i)
        if (KeyOf(static_cast<std::uint64_t>(pList->GetItemData(i))) == nData)
            return i;
    return -1;
}

BOOL ListViewIsSelected(CListCtrl* pList, int nRow)
{
    return pList && pList->GetItemState(nRow, LVIS_SELECTED) != 0;
}

int ListViewSetSelected(CListCtrl* pList, int nRow, BOOL bOn)
{
    // The mask names only the selected state, so the focus and the other rows are not addressed. A
    // row that was switched off also answers with its index.
    if (!pList || !pList->SetItemState(nRow, bOn ? LVIS_SELECTED : 0, LVIS_SELECTED))
        return -1;
    return nRow;
}

int ListViewSetFocusItem(CListCtrl* pList, int nRow)
{
    // Moves only the focus; the selected state is outside the mask.
    if (!pList || !pList->SetItemState(nRow, LVIS_FOCUSED, LVIS_FOCUSED))
        return -1;
    pList->EnsureVisible(nRow, FALSE);
    return nRow;
}

void ListViewEnsureRangeVisible(CListCtrl* pList, int nRow)
{
    if (!pList || nRow < 0)
        return;
    pList->EnsureVisible(nRow, FALSE);
    // Showing the last row of the page brings nRow to the top: with 20 rows a page and nRow 10,
    // row 29 is asked for. Near the end of the list the last item limits this, and nRow may stay
    // further down.
    pList->EnsureVisible(std::min(nRow + pList->GetCountPerPage() - 1, pList->GetItemCount() - 1), TRUE);
}

int ComboFindItemData(CWnd* pWnd, LONG nData)
{
    auto* pCombo = dynamic_cast<CComboBox*>(pWnd);
    if (!pCombo)
        return -1;
    for (int i = 0; i < pCombo->GetCount(); ++i)
        if (KeyOf(pCombo->GetItemData(i)) == nData)
            return i;
    return -1;
}

int ComboGetCurSel(CWnd* pWnd)
{
    auto* pCombo = dynamic_cast<CComboBox*>(pWnd);
    if (!pCombo)
        return -1;
    const int nSel = pCombo->GetCurSel();
    // In a combo box with an edit field, the user can type an item's text without selecting it.
    // Such a text is looked up among the items and counts as selected when one matches exactly;
    // the other kinds have no free text, so their -1 stands.
    if (nSel >= 0 || pCombo->GetComboKind() != CBS_DROPDOWN)
        return nSel;
    return pCombo->FindStringExact(-1, pCombo->GetWindowText());
}
