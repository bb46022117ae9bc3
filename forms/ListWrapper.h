// CListWrapper: a combo box, list box or report list view addressed alike,
// by row index and item data, the item data always being a record key (the
// empty marker 1246576928 for no key). A value object of the control and its
// kind (3 combo box, 5 list box, 6 list view), made on the stack for each
// use; an operation the kind does not support answers -1 or does nothing.
//
// Beside it the list-view helpers of the form framework, and the process-
// wide ListNotifySuppressCount: while above 0, row-state changes of a record
// list post no deferred button update (bulk changes raise it).
#pragma once

#include "platform/ui/WinUser.h"

#include <string>

class CDBData;
class CListCtrl;

extern int ListNotifySuppressCount;

// Raises ListNotifySuppressCount for its lifetime (never below 0 after).
class CListNotifySuppress {
public:
    CListNotifySuppress() { ++ListNotifySuppressCount; }
    ~CListNotifySuppress()
    {
        if (ListNotifySuppressCount > 0)
            --ListNotifySuppressCount;
    }
    CListNotifySuppress(const CListNotifySuppress&) = delete;
    CListNotifySuppress& operator=(const CListNotifySuppress&) = delete;
};

class CListWrapper {
public:
    CListWrapper(CWnd* pControl, LONG nKind) : m_pControl(pControl), m_nKind(pControl ? nKind : 0) {}

    CWnd* GetControl() const { return m_pControl; }
    LONG GetKind() const { return m_nKind; }

    void ResetContent();
    int GetCount() const;
    LONG GetItemData(int nRow) const;
    int DeleteItem(int nRow);
    int GetTopIndex() const;
    int SetTopIndex(int nRow);
    int FindItemData(LONG nData) const;
    // The index of the new item, negative when the control took none.
    int InsertItem(int nRow, const std::string& text, LONG nData);
    int AddItem(const std::string& text, LONG nData);
    int SetCurSel(int nRow);
    int GetCurSel() const;
    LONG GetCurSelData() const;
    BOOL HasSelection() const;
    // The columns (tab stops of a list box) from the list columns of the record.
    void SetColumns(CDBData* pListData);

private:
    CWnd* m_pControl;
    LONG m_nKind;
};

// ---- list-view helpers ---------------------------------------------------------
// An empty text inserts nothing and answers 0; cells are split at tabs, the
// row ends at the first newline.
int ListViewInsertRow(CListCtrl* pList, int nRow, const std::string& text, LONG nData);
int ListViewAddRow(CListCtrl* pList, const std::string& text, LONG nData);
void ListViewSetFullRowSelect(CListCtrl* pList);
// Columns from the record's list columns (width × dpi / 96; 65535: the
// caption's width + 15), only while the list has none.
void ListViewInsertColumns(CListCtrl* pList, CDBData* pListData);
int ListViewGetColumnFormat(CListCtrl* pList, int nColumn);
// Single selection: the selected row; else the focused row; -1 for none.
int ListViewGetCurSel(CListCtrl* pList);
LONG ListViewGetCurSelData(CListCtrl* pList);
// Selects row nRow alone and makes it visible; nRow or -1.
int ListViewSetCurSel(CListCtrl* pList, int nRow);
int ListViewFindItemData(CListCtrl* pList, LONG nData);
BOOL ListViewIsSelected(CListCtrl* pList, int nRow);
int ListViewSetSelected(CListCtrl* pList, int nRow, BOOL bOn);
int ListViewSetFocusItem(CListCtrl* pList, int nRow);
void ListViewEnsureRangeVisible(CListCtrl* pList, int nRow);
int ComboFindItemData(CWnd* pCombo, LONG nData);
int ComboGetCurSel(CWnd* pCombo);
