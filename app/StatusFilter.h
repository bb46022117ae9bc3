// CStatusFilter: the employee-filter pane (status-bar pane 2, window id
// 102): the filter's status text, drawn pressed while a filter is active.
// A click with either button opens the document's filter menu at the
// pointer; pressing, dragging and double clicks do nothing here.
#pragma once

#include "app/Status.h"

inline constexpr UINT IDW_STATUS_FILTER = 102;

class CStatusFilter : public CStatus {
public:
    using CStatus::CStatus;
    ~CStatusFilter() override { DestroyWindow(); }

    void Draw(CPaintDC& dc) override;
    BOOL SelectItem(int nIndex) override { return TRUE; }
    int HitTest(int x, int y) const override { return 0; }

protected:
    void OnLButtonDown(CPoint point) override {}
    void OnMouseMove(CPoint point) override {}
    void OnLButtonDblClk(CPoint point) override {}
    void OnLButtonUp(CPoint point) override { ShowMenuAt(point); }
    void OnRButtonUp(CPoint point) override { ShowMenuAt(point); }

private:
    void ShowMenuAt(CPoint point);
};
