// CFallweiseDatePickerControl: the calendar of the casual-worker dialog, on
// which the days worked are picked. It always shows the same months: it
// has no scroll buttons, and a key that would take the focused day out of
// the visible months brings it back (Page Down and End to the last visible
// day, Page Up and Home to the first, an arrow key by the opposite arrow).
// The first month shows the days before it and the last month the days
// after it exactly as the neighbouring-days setting says.
//
// The dialog creates it over its template's place (Create) and sets the
// grid and the first month.
#pragma once

#include "platform/ui/MonthCalCtrl.h"

class CFallweiseDatePickerControl : public CMonthCalCtrl {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnMonthGridBuilt(std::vector<MonthCalItem>& items) override;
};
