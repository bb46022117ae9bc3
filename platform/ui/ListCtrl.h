// CListCtrl: a report-style list view. Rows hold cell texts (a row can be
// given as one tab-separated text, and is kept as one text: a record list
// of many thousand rows costs one allocation per row), 64-bit item data
// and item states
// (selected, focused, and the check box in the state image: 1 unchecked,
// 2 checked). Every state change, from code as well as from the user,
// sends LVN_ITEMCHANGED to the parent, as the control itself does; a single
// selection list (LVS_SINGLESEL) keeps at most one selected row, and at most
// one row has the focus.
#pragma once

#include "platform/ui/Wnd.h"

#include <deque>
#include <functional>
#include <vector>

struct LVCOLUMNDATA {
    std::string text;
    int width = 0;
    int format = LVCFMT_LEFT;
};

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
    {
        return CreateEx(0, "SysListView32", "", style, rect, parent, id);
    }

    DWORD GetExtendedStyle() const { return m_lvExStyle; }
    DWORD SetExtendedStyle(DWORD style);
    BOOL IsSingleSel() const { return (m_style & LVS_SINGLESEL) != 0; }

    int InsertColumn(int index, const std::string& text, int format = LVCFMT_LEFT, int width = -1);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    const LVCOLUMNDATA* GetColumn(int index) const;
    BOOL SetColumnWidth(int index, int width);
    int GetColumnWidth(int index) const;
    // The width of a text in the list's font. The model has no font: it
    // counts six pixels of the base font per character, scaled to the
    // screen's font (ScaleToScreenFont).
    int GetStringWidth(const std::string& text) const;

    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    // Inserts a row from a tab-separated text (up to the first newline).
    int InsertRow(int index, const std::string& tabText, LPARAM data);
    int InsertRow(int index, std::string&& tabText, LPARAM data);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    std::string GetItemText(int index, int subItem) const;
    BOOL SetItemData(int index, LPARAM data);
    LPARAM GetItemData(int index) const;
    // index -1 changes every row.
    BOOL SetItemState(int index, UINT state, UINT mask);
    UINT GetItemState(int index, UINT mask) const;
    int GetNextItem(int start, int flags) const;
    UINT GetSelectedCount() const;
    BOOL GetCheck(int index) const;
    BOOL SetCheck(int index, BOOL check = TRUE);
    BOOL EnsureVisible(int index, BOOL partialOk);
    int GetTopIndex() const { return m_top; }
    int GetCountPerPage() const;
    // Reorders the rows by comparing item data; states travel with the rows.
    BOOL SortItems(const std::function<int(LPARAM, LPARAM)>& compare);

    // The user's actions: click a row (Ctrl: toggle in a multiple-selection
    // list), double-click it, click a column header.
    BOOL ClickItem(int index, BOOL toggle = FALSE);
    BOOL DoubleClickItem(int index);
    BOOL ClickColumn(int column);

    // The arrow keys, Page Up/Down, Home and End move the focus and the
    // selection to another row, as a click there does.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The tests change a shown cell behind the program's back.
    friend struct CModelControlsAccess;

    // The cells one after the other, each but the last ended by a NUL: a
    // cell is a C string to the control, so no cell holds one.
    struct Row {
        std::string cells;
        LPARAM data = 0;
        UINT state = 0;
    };
    int InsertFilledRow(int index, Row&& row);
    BOOL ChangeState(int index, UINT state, UINT mask);
    void NotifyItem(UINT code, int index, int subItem = 0);
    std::vector<LVCOLUMNDATA> m_columns;
    // A deque: a list of many thousand rows grows without moving them.
    std::deque<Row> m_rows;
    DWORD m_lvExStyle = 0;
    int m_top = 0;
};
