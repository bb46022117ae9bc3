// The month calendar of a model calendar with a look per day
// (MCS_DAYSTATE): each day of a shown month gets the background colour and
// the bold font the model gives it, and the selected range is framed, so
// that the colours stay visible under the selection. A selection cleared
// in the model shows no frame. Otherwise it is the plain month grid.
#pragma once

#include "platform/wx/WxMonthGrid.h"

#include <map>

class CWxDayCalendar : public CWxMonthGrid {
public:
    CWxDayCalendar(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    // The looks of the days, by year * 10000 + month * 100 + day; days
    // without an entry are drawn plain.
    void SetDayLooks(std::map<int, MonthCalDayLook> looks);

protected:
    void ShowDays() override;

private:
    std::map<int, MonthCalDayLook> m_looks;
};

// The key of a day in the look map.
inline int DayLookKey(int year, int month, int day)
{
    return year * 10000 + month * 100 + day;
}
