// CStatus: a small window laid over a pane of the main frame's status bar
// while a database is open: the payroll month (CStatusMonat) and the
// employee filter (CStatusFilter). Every repaint reads the period, the
// month-close boundary and the filter from the application, so changes made
// elsewhere show at the next repaint.
//
// Both panes have one look: header cells with the cell of the current month
// (or the active filter) drawn pressed; texts in "Arial", centred, black,
// closed months in red.
//
// Mouse: a left button pressed over a cell captures the mouse; moving with
// the button held selects the cell under the pointer (left of the first
// cell counts as the first, right of the last as the last), and the capture
// ends with the button's release or when a selection is refused. A double
// click starts the manual payroll (command 40303 to the main window).
#pragma once

#include "values/DateTime.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Wnd.h"

#include <string>

// What the panes read and change of the application and the document.
class CStatusPaneHost {
public:
    virtual ~CStatusPaneHost() = default;
    // The current payroll month (first day, 00:00).
    virtual CDateTime GetPeriod() = 0;
    // FALSE when the application refuses the month.
    virtual BOOL SetCurrentPeriod(const CDateTime& period) = 0;
    // The first day of the first month that is not closed.
    virtual CDateTime GetMonthCloseBoundary() = 0;
    virtual BOOL IsPeriodClosed() = 0;
    // A filter other than "all employees" (a group, an employment kind or
    // the short-time-work flag) is set.
    virtual BOOL IsEmployeeFilterActive() = 0;
    virtual std::string GetEmployeeFilterStatusText() = 0;
    // The document's employee-filter menu at a screen position.
    virtual void ShowFilterMenu(int x, int y) = 0;
};

inline constexpr UINT ID_MANUELLE_ABRECHNUNG = 40303;

// The colours of the one look.
inline constexpr COLORREF kStatusText = RGB(0, 0, 0);
inline constexpr COLORREF kStatusClosedText = RGB(255, 0, 0);

class CStatus : public CWnd {
public:
    explicit CStatus(CStatusPaneHost* pHost) : m_pHost(pHost) {}

    // A visible child of the status bar over the rectangle.
    BOOL Create(CWnd* pStatusBar, const CRect& rect, UINT nId);

    virtual void Draw(CPaintDC& dc) = 0;
    virtual BOOL SelectItem(int nIndex) = 0;
    virtual CRect GetDrawRect() const { return GetClientRect(); }
    virtual int HitTest(int x, int y) const = 0;

    BOOL HasCapture() const { return m_bCapture; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint(CPaintDC& dc) override;
    virtual void OnLButtonDown(CPoint point);
    virtual void OnMouseMove(CPoint point);
    virtual void OnLButtonUp(CPoint point);
    virtual void OnLButtonDblClk(CPoint point);
    virtual void OnRButtonUp(CPoint point) {}
    virtual void OnCreate() {}
    virtual void OnSize() {}

    // A cell's background, and a cell drawn pressed.
    void DrawCell(CPaintDC& dc, const CRect& cell);
    void DrawHighlight(CPaintDC& dc, const CRect& cell);
    // A cell's text at its centre.
    void DrawCellText(CPaintDC& dc, const CRect& cell, const std::string& text, COLORREF color);
    void EndCapture();

    CStatusPaneHost* m_pHost;
    BOOL m_bCapture = FALSE;
};
