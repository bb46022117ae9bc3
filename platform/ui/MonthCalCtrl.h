// CMonthCalCtrl: a month calendar. It shows a grid of months (rows by
// columns, one month unless set) from its first visible month on, and has a
// focused day (none until a key or click gives it one, or the selection is
// set from code). With MCS_MULTISELECT it selects a range of days of at most
// the maximum selection count (7 unless set).
//
// Setting the selection from code does not notify, and brings its month into
// view. The user's click (with Shift: extending the range from the anchor
// day) sends MCN_SELCHANGE and MCN_SELECT.
//
// Keys (WM_KEYDOWN): Left/Right move the focused day by a day, Up/Down by a
// week, Page Up/Page Down by a month, Home/End to the first/last day of its
// month; the focused day becomes the selection (MCN_SELCHANGE). Space
// selects the focused day (MCN_SELCHANGE, MCN_SELECT). A focused day that
// leaves the visible months scrolls them only where the first row's outer
// month has the scroll button for that direction.
//
// Each month of the grid is an item with display flags: whether it shows
// the days of the month before it and of the month after it in its first
// and last week, and its scroll buttons. The calendar sets them whenever it
// builds its grid: the first month shows the days before and the last month
// the days after exactly when the neighbouring days are to be shown; the
// first row's first month has the left and its last month the right scroll
// button. A subclass adjusts them in OnMonthGridBuilt.
//
// With MCS_DAYSTATE each day has a look of its own (background colour,
// bold), which a subclass answers in GetDayLook; RedrawDays tells the
// presenter that the looks changed. The selection can be cleared from code
// (silently, like every change from code); until a day is selected again
// HasSel is FALSE and GetSelRange returns FALSE.
#pragma once

#include "platform/ui/DateTimeCtrl.h"

#include <vector>

struct MonthCalItem {
    int year = 0;
    int month = 0;  // 1 to 12
    BOOL showDaysBefore = FALSE;
    BOOL showDaysAfter = FALSE;
    BOOL scrollLeft = FALSE;
    BOOL scrollRight = FALSE;
    bool operator==(const MonthCalItem&) const = default;
};

// How a day is drawn: CLR_NONE keeps the calendar's own background.
struct MonthCalDayLook {
    COLORREF background = CLR_NONE;
    BOOL bold = FALSE;
    bool operator==(const MonthCalDayLook&) const = default;
};

class CMonthCalCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
    {
        return CreateEx(0, "SysMonthCal32", "", style, rect, parent, id);
    }

    BOOL IsMultiSelect() const { return (m_style & MCS_MULTISELECT) != 0; }
    BOOL SetSelRange(const SYSTEMTIME& first, const SYSTEMTIME& last);
    BOOL GetSelRange(SYSTEMTIME& first, SYSTEMTIME& last) const;
    BOOL SetMaxSelCount(int count);
    BOOL HasSel() const { return m_hasSel; }
    void ClearSel();
    // The look of a day (MCS_DAYSTATE); FALSE: the calendar's own.
    virtual BOOL GetDayLook(const SYSTEMTIME& day, MonthCalDayLook& look) const;
    void RedrawDays();
    int GetMaxSelCount() const { return m_maxSel; }

    BOOL ClickDay(const SYSTEMTIME& st, BOOL extend = FALSE);

    // The grid of months on display.
    BOOL SetMonthGrid(int rows, int columns);
    int GetGridRows() const { return m_rows; }
    int GetGridColumns() const { return m_columns; }
    BOOL SetFirstVisibleMonth(int year, int month);
    // Items row by row; rebuilt when the grid, its first month or the
    // neighbouring-days setting changed.
    const std::vector<MonthCalItem>& GetMonthItems() const;

    // Whether the first and last month show the days of their neighbours.
    void SetShowNonMonthDays(BOOL show);
    BOOL GetShowNonMonthDays() const { return m_showNonMonthDays; }

    // FALSE when no day has the focus.
    BOOL GetFocusedDay(SYSTEMTIME& st) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The grid was built with the calendar's own display flags.
    virtual void OnMonthGridBuilt(std::vector<MonthCalItem>& items) {}

    // While raised, changes are shown and announced to the parent once, when
    // the last lock goes.
    void LockUpdate();
    void UnlockUpdate();
    // Selects the day alone and gives it the focus (no notification).
    void SelectDayAlone(long long day);
    BOOL HasFocusedDay() const { return m_hasFocus; }
    long long FocusedDay() const { return m_focus; }
    long long FirstVisibleDay() const;
    long long LastVisibleDay() const;

private:
    void Announce(WindowChange change);
    void NotifySelection(BOOL select);
    void MonthsChanged();
    void BringIntoView(long long day);

    long long m_first = DaysFromDate(SYSTEMTIME{2026, 1, 0, 1});
    long long m_last = m_first;
    long long m_anchor = m_first;
    int m_maxSel = 7;
    long long m_focus = m_first;
    BOOL m_hasFocus = FALSE;
    BOOL m_hasSel = TRUE;
    int m_rows = 1;
    int m_columns = 1;
    int m_firstMonth = 2026 * 12;  // year * 12 + month - 1
    BOOL m_showNonMonthDays = TRUE;
    mutable std::vector<MonthCalItem> m_items;
    mutable BOOL m_itemsBuilt = FALSE;
    int m_updateLock = 0;
    BOOL m_pendingChange = FALSE;
    BOOL m_pendingNotify = FALSE;
    long long m_lockedFirst = 0;
    long long m_lockedLast = 0;
};
