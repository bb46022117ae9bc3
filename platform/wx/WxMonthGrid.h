// The month calendar of the wx presenter: the model's grid of months as
// calendars side by side, one month each, row by row. A calendar may page
// to another month only where its month item has a scroll button, and shows
// the days of the neighbouring months where its item says so; the calendars
// are made anew when the months or these flags change. The selected days
// are marked; the focused day carries the highlight (the other calendars
// show none).
#pragma once

#include "platform/ui/MonthCalCtrl.h"

#include <wx/datetime.h>
#include <wx/event.h>
#include <wx/panel.h>

#include <functional>
#include <vector>

class wxGenericCalendarCtrl;

class CWxMonthGrid : public wxPanel {
public:
    CWxMonthGrid(wxWindow* parent, const wxPoint& pos, const wxSize& size);

    void ShowMonths(int rows, int columns, const std::vector<MonthCalItem>& months);
    // The days first to last marked, the focused day highlighted.
    void ShowSelection(const wxDateTime& first, const wxDateTime& last, const wxDateTime& focus);
    const wxDateTime& GetDate() const { return m_first; }

    size_t GetCalendarCount() const { return m_calendars.size(); }
    wxGenericCalendarCtrl* GetCalendar(size_t index) const { return m_calendars.at(index); }
    bool CanPage(size_t index) const;
    bool ShowsNeighbourDays(size_t index) const;

    // The user picked a day; paged a calendar so that the grid starts at a
    // month; pressed a key on a calendar (skipped: the calendar's own
    // handling).
    std::function<void(const wxDateTime&)> onPick;
    std::function<void(int year, int month)> onFirstMonth;
    std::function<void(wxKeyEvent&)> onKey;

protected:
    // Marks the selected days and moves each calendar to its month; a
    // subclass draws the days its own way.
    virtual void ShowDays();
    const std::vector<MonthCalItem>& Months() const { return m_months; }
    const wxDateTime& SelectionFirst() const { return m_first; }
    const wxDateTime& SelectionLast() const { return m_last; }
    const wxDateTime& FocusDay() const { return m_focus; }
    void SetShowing(bool showing) { m_showing = showing; }

private:
    void Rebuild();

    int m_rows = 0;
    int m_columns = 0;
    std::vector<MonthCalItem> m_months;
    std::vector<wxGenericCalendarCtrl*> m_calendars;
    wxDateTime m_first;
    wxDateTime m_last;
    wxDateTime m_focus;
    bool m_showing = false;
};
