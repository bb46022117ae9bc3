/*
 * Reads and drives the model's list views, list boxes, combo boxes and recorded paintings for
 * tests. Most functions go through the public calls of the controls; SetCellText and ComboEditSel
 * pass through CModelControlsAccess, which works on the members directly. Nothing is kept between
 * calls, and the pointer FindPaintedText returns points into the operations of the given device
 * context.
 */
#include "tests/support/ModelControls.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/PaintDC.h"

#include <algorithm>

std::string RowText(const CListCtrl& list, int index)
{
    // A list without columns still gives the text of its first cell.
    const int columns = std::max(list.GetColumnCount(), 1);
    std::string text;
    for (int column = 0; column < columns; ++column)
        text += (column ? "\t" : "") + list.GetItemText(index, column);
    return text;
}

BOOL ClickCheckBox(CListCtrl& list, int index)
{
    // The index is tested here because SetCheck and GetCheck are to see existing rows only.
    if (!list.IsWindowEnabled() || !list.IsWindowVisible() || !(list.GetExtendedStyle() & LVS_EX_CHECKBOXES) ||
        index < 0 || index >= list.GetItemCount())
        return FALSE;
    list.SetFocus();
    return list.SetCheck(index, !list.GetCheck(index));
}

const PaintOp* FindPaintedText(const CPaintDC& dc, const std::string& text)
{
    for (const PaintOp& op : dc.GetOps())
        if (op.kind == PaintOp::Text && op.text == text)
            return &op;
    return nullptr;
}

std::vector<int> SelectedItems(const CListBox& list)
{
    std::vector<int> items;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetSel(i))
            items.push_back(i);
    return items;
}

struct CModelControlsAccess {
    static void EditSel(const CComboBox& combo, int& start, int& end) { combo.m_edit.GetSel(combo.m_text, start, end); }
    static void SetCell(CListCtrl& list, int index, int subItem, const std::string& text)
    {
        // A row keeps its cells as one text, each cell but the last ended by
        // a NUL.
        std::string& cells = list.m_rows.at(static_cast<size_t>(index)).cells;
        std::vector<std::string> split;
        for (size_t at = 0;;) {
            const size_t end = cells.find('\0', at);
            // In the last cell end is npos, and substr cuts the oversized length down to the rest
            // of the text.
            split.push_back(cells.substr(at, end - at));
            if (end == std::string::npos)
                break;
            at = end + 1;
        }
        // The row grows but is never shortened: with two cells and subItem 3 it becomes four, the
        // third empty and the fourth the new text.
        split.resize(std::max(split.size(), static_cast<size_t>(subItem) + 1));
        split[static_cast<size_t>(subItem)] = text;
        cells.clear();
        for (size_t i = 0; i < split.size(); ++i) {
            if (i)
                cells += '\0';
            cells += split[i];
        }
        // The cells were written past the list's own calls, so the change is announced by hand.
        list.Changed(WindowChange::Items);
    }
};

void SetCellText(CListCtrl& list, int index, int subItem, const std::string& text)
{
    CModelControlsAccess::SetCell(list, index, subItem, text);
}

void ComboEditSel(const CComboBox& combo, int& start, int& end)
{
    CModelControlsAccess::EditSel(combo, start, end);
}
