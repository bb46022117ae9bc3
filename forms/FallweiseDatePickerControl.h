// CFallweiseDatePickerControl: the calendar of the casual-worker dialog, on
// which the days worked are picked. It always shows the same months: it
// has no scroll buttons, and a key that would take the focused day out of
// the visible months brings it back (Page Down and End to the last visible
// day, Page Up and Home to the first, an arrow key by the opposite arrow).
// The first month shows the days before it and the last month the days
// after it exactly as the neighbouring-days setting says.
//
// The dialog creates it over its template's place (Create) and sets the
// grid and the first month. With MCS_DAYSTATE the dialog's day-metrics
// callback gives each day its look. The dialog sets and clears the
// selection silently; SetSelection is not held to the maximum count, which
// limits what the user selects.
#pragma once

#include "platform/ui/MonthCalCtrl.h"

#include <functional>

class CFallweiseDatePickerControl : public CMonthCalCtrl {
public:
    using DayMetrics = std::function<BOOL(const SYSTEMTIME& day, MonthCalDayLook& look)>;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void SetDayMetricsCallback(DayMetrics callback) { m_dayMetrics = std::move(callback); }
    BOOL GetDayLook(const SYSTEMTIME& day, MonthCalDayLook& look) const override;
    // The range first to last, whatever the maximum count; FALSE for a
    // range that is not one.
    BOOL SetSelection(const SYSTEMTIME& first, const SYSTEMTIME& last);

protected:
    void OnMonthGridBuilt(std::vector<MonthCalItem>& items) override;

private:
    DayMetrics m_dayMetrics;
};
