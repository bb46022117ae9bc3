/*
 * Builds a grid of wxGenericCalendarCtrl children from the month items and keeps them in step with
 * the selection. ShowMonths stores new months and has Rebuild replace the calendars; ShowSelection
 * stores the dates and only redraws through ShowDays, which Rebuild also calls last. A calendar's
 * selection event becomes a picked day, a new first month for the grid, or a snap back to its own
 * month. m_showing mutes these events while the code itself changes the calendars, and
 * m_calendars[i] must match m_months[i].
 */
#include "platform/wx/WxMonthGrid.h"

#include <wx/calctrl.h>
#include <wx/generic/calctrlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>

CWxMonthGrid::CWxMonthGrid(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, wxID_ANY, pos, size)
{
}

bool CWxMonthGrid::CanPage(size_t index) const
{
    // One scroll button is enough to let the calendar page both ways; an index past the months
    // throws std::out_of_range.
    return m_months.at(index).scrollLeft || m_months.at(index).scrollRight;
}

bool CWxMonthGrid::ShowsNeighbourDays(size_t index) const
{
    return m_months.at(index).showDaysBefore || m_months.at(index).showDaysAfter;
}

void CWxMonthGrid::ShowMonths(int rows, int columns, const std::vector<MonthCalItem>& months)
{
    if (rows == m_rows && columns == m_columns && months == m_months)
        return;
    m_rows = rows;
    m_columns = columns;
    m_months = months;
    Rebuild();
}

void CWxMonthGrid::Rebuild()
{
    m_showing = true;
    for (wxGenericCalendarCtrl* cal : m_calendars)
        cal->Destroy();
    m_calendars.clear();
    auto* grid = new wxGridSizer(m_rows, m_columns, 4, 4);
    for (size_t i = 0; i < m_months.size(); ++i) {
        const MonthCalItem& m = m_months[i];
        long style = wxCAL_MONDAY_FIRST | wxCAL_SHOW_HOLIDAYS;
        if (!CanPage(i))
            style |= wxCAL_NO_MONTH_CHANGE;
        if (ShowsNeighbourDays(i))
            style |= wxCAL_SHOW_SURROUNDING_WEEKS;
        // Month items count from 1, wxDateTime::Month from 0.
        const wxDateTime start(1, static_cast<wxDateTime::Month>(m.month - 1), m.year);
        auto* cal = new wxGenericCalendarCtrl(this, wxID_ANY, start, wxDefaultPosition, wxDefaultSize, style);
        cal->Bind(wxEVT_CALENDAR_SEL_CHANGED, [this, i](wxCalendarEvent& ev) {
            if (m_showing)
                return;
            const wxDateTime date = ev.GetDate();
            const MonthCalItem& own = m_months[i];
            if (date.GetYear() == own.year && static_cast<int>(date.GetMonth()) + 1 == own.month) {
                if (onPick)
                    onPick(date);
            } else if (CanPage(i) && onFirstMonth) {
                // Paged: the grid moves so that this calendar shows that month,
                // once the calendar's own event is over (the grid makes its
                // calendars anew).
                const int index = date.GetYear() * 12 + static_cast<int>(date.GetMonth()) - static_cast<int>(i);
                // The index counts months from year 0, less this calendar's place in the grid. If
                // the third calendar (i = 2) reaches January 2025, 2025 * 12 + 0 - 2 = 24298,
                // which gives year 2024 and month 11: November, December, January.
                CallAfter([this, index] {
                    if (onFirstMonth)
                        onFirstMonth(index / 12, index % 12 + 1);
                });
            } else {
                ShowDays();  // a day of a neighbouring month: the calendar stays on its own
            }
        });
        cal->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& ev) {
            if (onKey)
                onKey(ev);
            else
                ev.Skip();
        });
        m_calendars.push_back(cal);
        grid->Add(cal, 0, wxALIGN_CENTER);
    }
    // Passing true deletes the previous sizer; the old calendars were destroyed separately above.
    SetSizer(grid, true);
    Layout();
    m_showing = false;
    ShowDays();
}

void CWxMonthGrid::ShowSelection(const wxDateTime& first, const wxDateTime& last, const wxDateTime& focus)
{
    m_first = first;
    m_last = last;
    m_focus = focus;
    ShowDays();
}

void CWxMonthGrid::ShowDays()
{
    m_showing = true;
    for (size_t i = 0; i < m_calendars.size(); ++i) {
        wxGenericCalendarCtrl* cal = m_calendars[i];
        const MonthCalItem& m = m_months[i];
        const auto month = static_cast<wxDateTime::Month>(m.month - 1);
        const bool focusHere = m_focus.IsValid() && m_focus.GetYear() == m.year && m_focus.GetMonth() == month;
        // Going to the 1st also brings a calendar that has strayed to another month back to its
        // own.
        cal->SetDate(focusHere ? m_focus : wxDateTime(1, month, m.year));
        // Only the calendar with the focused day shows a highlight.
        if (focusHere)
            cal->SetHighlightColours(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT),
                                     wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
        else
            cal->SetHighlightColours(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT),
                                     wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        const int days = wxDateTime::GetNumberOfDays(month, m.year);
        for (int day = 1; day <= days; ++day) {
            const wxDateTime date(static_cast<wxDateTime::wxDateTime_t>(day), month, m.year);
            // Both ends count: the 10th to the 12th marks three days. A single selected day gets
            // no mark. The date is at midnight, so m_first must be too, or its own day is left
            // out.
            const bool marked = m_first.IsValid() && m_last.IsValid() && !m_first.IsSameDate(m_last) &&
                                !date.IsEarlierThan(m_first) && !date.IsLaterThan(m_last);
            // Unselected days are passed as well, which clears marks left by the previous
            // selection.
            cal->Mark(static_cast<size_t>(day), marked);
        }
    }
    m_showing = false;
}
