/*
 * Models a report list whose rows each keep their cells in one string, separated by NULs. Inserted
 * text is cut, split and stored first and then reported to the parent; clicks and keys are turned
 * into SetItemState calls. Those end in ChangeState, which enforces the single selection and the
 * single focus and sends LVN_ITEMCHANGED. Notifications that carry a row's data need the row to be
 * present, so they come after an insertion but before a deletion.
 */
#include "platform/ui/ListCtrl.h"

#include "platform/ui/DialogTemplate.h"

#include <algorithm>

namespace {

constexpr int kRowHeight = 17;
constexpr char kCellEnd = '\0';

// A cell is a C string to the control: it ends at its first NUL.
size_t CStringLength(const std::string& text)
{
    // find returns npos, the largest size_t, when there is no NUL, so the minimum is then the
    // whole length.
    return std::min(text.find(kCellEnd), text.size());
}

// The bounds of cell `subItem` in a row's cells; false when the row has
// fewer cells.
bool FindCell(const std::string& cells, int subItem, size_t& begin, size_t& end)
{
    // Each step skips one cell and its NUL. In "A", NUL, "B", cell 1 begins and ends at 2 and 3,
    // and cell 2 does not exist. Cell 0 is always found, even in an empty row, where it is empty.
    size_t at = 0;
    for (int i = 0; i < subItem; ++i) {
        const size_t next = cells.find(kCellEnd, at);
        if (next == std::string::npos)
            return false;
        at = next + 1;
    }
    begin = at;
    end = std::min(cells.find(kCellEnd, at), cells.size());
    return true;
}

}  // namespace

DWORD CListCtrl::SetExtendedStyle(DWORD style)
{
    DWORD old = m_lvExStyle;
    m_lvExStyle = style;
    // Only rows without a state image get the unchecked one. Turning the style off leaves the
    // images in place, so checks set earlier are there again when it is turned back on.
    if ((style & LVS_EX_CHECKBOXES) && !(old & LVS_EX_CHECKBOXES)) {
        for (auto& row : m_rows)
            if (!(row.state & LVIS_STATEIMAGEMASK))
                row.state |= INDEXTOSTATEIMAGEMASK(1);
    }
    Changed(WindowChange::Style);
    return old;
}

int CListCtrl::InsertColumn(int index, const std::string& text, int format, int width)
{
    if (index < 0 || index > GetColumnCount())
        index = GetColumnCount();
    m_columns.insert(m_columns.begin() + index, LVCOLUMNDATA{text, width < 0 ? 100 : width, format});
    size_t begin = 0;
    size_t end = 0;
    // Rows that reach this column get an empty cell there, so their later texts stay under their
    // own columns: "A", "B" with a column inserted at 1 becomes "A", "", "B". Shorter rows need
    // nothing, since GetItemText returns an empty text for cells they lack. A column inserted at 0
    // leaves the cells as they are.
    if (index > 0)
        for (auto& row : m_rows)
            if (FindCell(row.cells, index, begin, end))
                row.cells.insert(begin, 1, kCellEnd);
    Changed(WindowChange::Items);
    return index;
}

const LVCOLUMNDATA* CListCtrl::GetColumn(int index) const
{
    return index >= 0 && index < GetColumnCount() ? &m_columns[static_cast<size_t>(index)] : nullptr;
}

BOOL CListCtrl::SetColumnWidth(int index, int width)
{
    if (index < 0 || index >= GetColumnCount())
        return FALSE;
    m_columns[static_cast<size_t>(index)].width = width;
    Changed(WindowChange::Geometry);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int index) const
{
    const LVCOLUMNDATA* column = GetColumn(index);
    return column ? column->width : 0;
}

int CListCtrl::GetStringWidth(const std::string& text) const
{
    int chars = 0;
    // UTF-8 continuation bytes (binary 10xxxxxx) are not counted, so "Öl" is 3 bytes but 2
    // characters, 12 pixels before scaling.
    for (unsigned char c : text)
        chars += (c & 0xC0) != 0x80;
    return ScaleToScreenFont(chars * 6);
}

int CListCtrl::InsertRow(int index, const std::string& tabText, LPARAM data)
{
    // Only the first line is copied, and the temporary selects the rvalue overload, which moves it
    // into the row.
    return InsertRow(index, tabText.substr(0, tabText.find('\n')), data);
}

int CListCtrl::InsertRow(int index, std::string&& tabText, LPARAM data)
{
    Row row;
    row.cells = std::move(tabText);
    // The cut must come before the tabs become NULs, or the row would end at its first tab. "A",
    // tab, "B", newline, "C" is cut to "A", tab, "B" and then split into two cells.
    row.cells.resize(std::min(CStringLength(row.cells), row.cells.find('\n')));
    std::replace(row.cells.begin(), row.cells.end(), '\t', kCellEnd);
    row.data = data;
    return InsertFilledRow(index, std::move(row));
}

// The row goes in whole, with its cells and data, before the parent hears
// of it.
int CListCtrl::InsertFilledRow(int index, Row&& row)
{
    // A negative index is refused, while one past the end appends. The caller gets the place
    // really used.
    if (index < 0)
        return -1;
    index = std::min(index, GetItemCount());
    if (m_lvExStyle & LVS_EX_CHECKBOXES)
        row.state = INDEXTOSTATEIMAGEMASK(1);
    m_rows.insert(m_rows.begin() + index, std::move(row));
    Changed(WindowChange::Items);
    NotifyItem(LVN_INSERTITEM, index);
    return index;
}

BOOL CListCtrl::DeleteItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    // Sent while the row still exists, so that NotifyItem can pass its data and a handler can
    // still read its cells.
    NotifyItem(LVN_DELETEITEM, index);
    m_rows.erase(m_rows.begin() + index);
    Changed(WindowChange::Items);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    // One message with item -1 stands for all rows; no LVN_DELETEITEM is sent for the single ones.
    NMLISTVIEW nm;
    nm.iItem = -1;
    NotifyParent(nm.hdr, LVN_DELETEALLITEMS);
    m_rows.clear();
    m_top = 0;
    Changed(WindowChange::Items);
    return TRUE;
}

std::string CListCtrl::GetItemText(int index, int subItem) const
{
    size_t begin = 0;
    size_t end = 0;
    if (index < 0 || index >= GetItemCount() || subItem < 0 ||
        !FindCell(m_rows[static_cast<size_t>(index)].cells, subItem, begin, end))
        return {};
    return m_rows[static_cast<size_t>(index)].cells.substr(begin, end - begin);
}

BOOL CListCtrl::SetItemData(int index, LPARAM data)
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    m_rows[static_cast<size_t>(index)].data = data;
    return TRUE;
}

LPARAM CListCtrl::GetItemData(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_rows[static_cast<size_t>(index)].data : 0;
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask)
{
    if (index == -1) {
        // Each row goes through ChangeState in turn. Selecting all rows of a single-selection list
        // therefore moves the selection down row by row and leaves it on the last.
        for (int i = 0; i < GetItemCount(); ++i)
            ChangeState(i, state, mask);
        return TRUE;
    }
    return ChangeState(index, state, mask);
}

// One row's state change with what the control does around it: a newly
// selected row in a single-selection list deselects the other, a newly
// focused row takes the focus from the other; each row that changed is
// reported with LVN_ITEMCHANGED.
BOOL CListCtrl::ChangeState(int index, UINT state, UINT mask)
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    Row& row = m_rows[static_cast<size_t>(index)];
    // Bits outside the mask keep their value: with focused 1 and selected 2, a row in state 3
    // given state 0 and mask 2 ends at 1. If nothing changes, the call succeeds without a
    // notification.
    UINT newState = (row.state & ~mask) | (state & mask);
    if (newState == row.state)
        return TRUE;
    UINT gained = newState & ~row.state;
    // The other row is cleared before this one is set, so its LVN_ITEMCHANGED goes out first. The
    // nested call only removes a bit and gains none, so it goes no deeper.
    if (gained & LVIS_SELECTED && IsSingleSel()) {
        for (int i = 0; i < GetItemCount(); ++i)
            if (i != index && (m_rows[static_cast<size_t>(i)].state & LVIS_SELECTED))
                ChangeState(i, 0, LVIS_SELECTED);
    }
    if (gained & LVIS_FOCUSED) {
        for (int i = 0; i < GetItemCount(); ++i)
            if (i != index && (m_rows[static_cast<size_t>(i)].state & LVIS_FOCUSED))
                ChangeState(i, 0, LVIS_FOCUSED);
    }
    // The row is looked up again because the nested calls notify the parent, and a handler that
    // inserts or erases rows would leave the earlier reference dangling.
    Row& current = m_rows[static_cast<size_t>(index)];
    UINT oldState = current.state;
    current.state = newState;
    Changed(WindowChange::Selection);
    NMLISTVIEW nm;
    nm.iItem = index;
    // Both fields carry the whole state, not only the changed bits; a handler finds the change by
    // comparing them.
    nm.uOldState = oldState;
    nm.uNewState = newState;
    nm.uChanged = LVIF_STATE;
    nm.lParam = current.data;
    NotifyParent(nm.hdr, LVN_ITEMCHANGED);
    return TRUE;
}

UINT CListCtrl::GetItemState(int index, UINT mask) const
{
    return index >= 0 && index < GetItemCount() ? m_rows[static_cast<size_t>(index)].state & mask : 0;
}

int CListCtrl::GetNextItem(int start, int flags) const
{
    // The search begins after `start` and does not wrap, so -1 covers the whole list. Given both
    // flags, a row must be selected and focused; given none, the next row is returned.
    for (int i = start + 1; i < GetItemCount(); ++i) {
        UINT state = m_rows[static_cast<size_t>(i)].state;
        if ((flags & LVNI_SELECTED) && !(state & LVIS_SELECTED))
            continue;
        if ((flags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED))
            continue;
        return i;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    return static_cast<UINT>(std::count_if(m_rows.begin(), m_rows.end(),
                                           [](const Row& row) { return (row.state & LVIS_SELECTED) != 0; }));
}

BOOL CListCtrl::GetCheck(int index) const
{
    // The state image index sits from bit 12 upwards, so the checked image 2 is 0x2000. A row
    // without an image, or an invalid index, reads as unchecked.
    return (GetItemState(index, LVIS_STATEIMAGEMASK) >> 12) == 2;
}

BOOL CListCtrl::SetCheck(int index, BOOL check)
{
    // Passing through SetItemState means that the parent is notified if the check really changes,
    // and that index -1 sets every row.
    return SetItemState(index, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

int CListCtrl::GetCountPerPage() const
{
    // One row's height is left out of the page: a height of 170 gives 10 - 1 = 9. The minimum of 1
    // keeps the scrolling in EnsureVisible valid for a tiny window.
    return std::max(1, static_cast<int>(m_rect.Height()) / kRowHeight - 1);
}

BOOL CListCtrl::EnsureVisible(int index, BOOL partialOk)
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    int page = GetCountPerPage();
    // Scrolls no further than needed. With 9 rows a page and the top at 0, row 12 moves the top to
    // 4, which shows rows 4 to 12.
    if (index < m_top)
        m_top = index;
    else if (index >= m_top + page)
        m_top = index - page + 1;
    Changed(WindowChange::Geometry);
    return TRUE;
}

BOOL CListCtrl::SortItems(const std::function<int(LPARAM, LPARAM)>& compare)
{
    // Rows that compare equal keep their order. The callback sees item data, not row indexes, and
    // must give a consistent order, as std::stable_sort requires.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&](const Row& a, const Row& b) { return compare(a.data, b.data) < 0; });
    Changed(WindowChange::Items);
    return TRUE;
}

void CListCtrl::NotifyItem(UINT code, int index, int subItem)
{
    NMLISTVIEW nm;
    nm.iItem = index;
    nm.iSubItem = subItem;
    if (index >= 0 && index < GetItemCount())
        nm.lParam = m_rows[static_cast<size_t>(index)].data;
    NotifyParent(nm.hdr, code);
}

BOOL CListCtrl::ClickItem(int index, BOOL toggle)
{
    if (!IsWindowEnabled() || !IsWindowVisible() || index < 0 || index >= GetItemCount())
        return FALSE;
    SetFocus();
    if (toggle && !IsSingleSel()) {
        UINT selected = GetItemState(index, LVIS_SELECTED) ^ LVIS_SELECTED;
        SetItemState(index, selected | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    } else {
        // The other rows are deselected first, so the parent hears of the losses before the gain.
        // A toggle in a single-selection list also takes this path and cannot clear the row.
        for (int i = 0; i < GetItemCount(); ++i)
            if (i != index)
                SetItemState(i, 0, LVIS_SELECTED);
        SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    EnsureVisible(index, FALSE);
    // NM_CLICK follows the state changes, so its handler finds the clicked row already selected or
    // toggled.
    NotifyItem(NM_CLICK, index);
    return TRUE;
}

BOOL CListCtrl::DoubleClickItem(int index)
{
    // The first click runs in full, so NM_CLICK and any state changes come before NM_DBLCLK.
    if (!ClickItem(index))
        return FALSE;
    NotifyItem(NM_DBLCLK, index);
    return TRUE;
}

BOOL CListCtrl::ClickColumn(int column)
{
    if (!IsWindowEnabled() || column < 0 || column >= GetColumnCount())
        return FALSE;
    NMLISTVIEW nm;
    nm.iItem = -1;
    nm.iSubItem = column;
    NotifyParent(nm.hdr, LVN_COLUMNCLICK);
    return TRUE;
}

LRESULT CListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without rows there is no valid target, as `last` would be -1, so the keys go to the base
    // class.
    if (message != WM_KEYDOWN || GetItemCount() == 0)
        return CWnd::WindowProc(message, wParam, lParam);
    const int last = GetItemCount() - 1;
    const int current = GetNextItem(-1, LVNI_FOCUSED);
    // A page key moves one row less than a page, so a row of the old page stays in view: 9 rows a
    // page give a step of 8.
    const int page = std::max(1, GetCountPerPage() - 1);
    int next = -1;
    switch (static_cast<int>(wParam)) {
    case VK_DOWN:
        // The keys move from the focused row and stop at the ends. When no row has the focus, they
        // go to the first one.
        next = current < 0 ? 0 : std::min(current + 1, last);
        break;
    case VK_UP:
        next = current < 0 ? 0 : std::max(current - 1, 0);
        break;
    case VK_NEXT:
        next = current < 0 ? 0 : std::min(current + page, last);
        break;
    case VK_PRIOR:
        next = current < 0 ? 0 : std::max(current - page, 0);
        break;
    case VK_HOME:
        next = 0;
        break;
    case VK_END:
        next = last;
        break;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // The keys leave one row selected even in a multiple-selection list. Unlike a click, they send
    // no NM_CLICK.
    for (int i = 0; i <= last; ++i)
        if (i != next)
            SetItemState(i, 0, LVIS_SELECTED);
    SetItemState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(next, FALSE);
    return 0;
}
