// CStatusMonat: the payroll-month pane (status-bar pane 1, window id 101):
// twelve cells for the months of the current year, the year, and a year
// spinner (id 100) at the right. With W the pane's width and u = W / 16,
// month m (1 to 12) occupies x from u * (m - 1) to u * m, the year x from
// 12 * u to W - W / 10, the spinner the rightmost W / 10; its left half goes
// to December of the previous year, its right half to January of the next,
// within 1997 to 2030.
//
// A click or drag over the cells makes that month of the year the current
// payroll month; the current month's cell is drawn pressed, closed months
// (before the month-close boundary) have red numbers.
#pragma once

#include "app/Status.h"

class CSpinButtonCtrl;

inline constexpr UINT IDW_STATUS_MONAT = 101;
inline constexpr UINT IDC_STATUS_JAHR = 100;

class CStatusMonat : public CStatus {
public:
    explicit CStatusMonat(CStatusPaneHost* pHost);
    ~CStatusMonat() override;

    void Draw(CPaintDC& dc) override;
    BOOL SelectItem(int nIndex) override;
    // The client area without the spinner.
    CRect GetDrawRect() const override;
    int HitTest(int x, int y) const override;
    // Tool 0 to 11: a month; 12: the year; 13 and 14: the spinner's halves.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* ti) const override;
    std::string GetToolTipText(UINT_PTR nToolId) const;

    CRect GetMonthRect(int nMonth) const;
    CRect GetYearRect() const;
    CRect GetSpinRect() const;
    CSpinButtonCtrl* GetSpinButton() const { return m_pSpin.get(); }

protected:
    void OnCreate() override;
    void OnSize() override;

private:
    LRESULT OnSpinDelta(NMHDR* pHdr);
    // The first day of a month of the current year, and whether it is closed.
    CDateTime MonthDate(int nMonth) const;
    BOOL IsMonthClosed(int nMonth) const;
    int Unit() const { return GetClientRect().Width() / 16; }

    std::unique_ptr<CSpinButtonCtrl> m_pSpin;
};
