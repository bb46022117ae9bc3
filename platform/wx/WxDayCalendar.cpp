/*
 * Draws colours, bold type and selection frames per day on the calendars of the month grid.
 * SetDayLooks stores the looks and calls ShowDays, which takes each shown month, moves the
 * calendar's current day out of the way and then sets or resets the attribute of every day. The
 * selection and the focused day come from the base class; only the looks are kept here.
 */
#include "platform/wx/WxDayCalendar.h"

#include <wx/calctrl.h>
#include <wx/generic/calctrlg.h>
#include <wx/settings.h>

namespace {

wxColour ToColour(COLORREF c)
{
    // A COLORREF holds red in its lowest byte: 0x00C0FF gives red 255, green 192, blue 0.
    return wxColour(static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>((c >> 8) & 0xFF),
                    static_cast<unsigned char>((c >> 16) & 0xFF));
}

}  // namespace

CWxDayCalendar::CWxDayCalendar(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : CWxMonthGrid(parent, pos, size)
{
}

void CWxDayCalendar::SetDayLooks(std::map<int, MonthCalDayLook> looks)
{
    if (looks == m_looks)
        return;
    m_looks = std::move(looks);
    ShowDays();
}

void CWxDayCalendar::ShowDays()
{
    // Stays set until the end of the method, so a return added in between must clear it too.
    SetShowing(true);
    const wxDateTime& first = SelectionFirst();
    const wxDateTime& last = SelectionLast();
    const wxDateTime& focus = FocusDay();
    for (size_t i = 0; i < GetCalendarCount(); ++i) {
        wxGenericCalendarCtrl* cal = GetCalendar(i);
        const MonthCalItem& m = Months()[i];
        const auto month = static_cast<wxDateTime::Month>(m.month - 1);
        const int days = wxDateTime::GetNumberOfDays(month, m.year);
        auto selectedDay = [&](int day) {
            const wxDateTime date(static_cast<wxDateTime::wxDateTime_t>(day), month, m.year);
            // Both ends belong to the range; if either is invalid, no day is selected.
            return first.IsValid() && last.IsValid() && !date.IsEarlierThan(first) && !date.IsLaterThan(last);
        };
        auto plainDay = [&](int day) {
            const auto found = m_looks.find(DayLookKey(m.year, m.month, day));
            return !selectedDay(day) && (found == m_looks.end() || found->second == MonthCalDayLook{});
        };
        // The calendar draws its current day in its highlight, without the
        // day's look: the current day is the focused day only where that
        // day is plain, else the first plain day, so that every day shows
        // its colour, its bold and its frame. The keys are the model's.
        const bool focusHere = focus.IsValid() && focus.GetYear() == m.year && focus.GetMonth() == month;
        int current = focusHere ? focus.GetDay() : 1;
        // With focus and selection on the 16th alone and no looks, the search leaves 16, takes 1
        // and stops. Where no day is plain it ends on the last day.
        for (int day = 1; day <= days && !plainDay(current); ++day)
            current = day;
        cal->SetDate(wxDateTime(static_cast<wxDateTime::wxDateTime_t>(current), month, m.year));
        cal->SetHighlightColours(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT),
                                 wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        for (int day = 1; day <= days; ++day) {
            const bool selected = selectedDay(day);
            const auto found = m_looks.find(DayLookKey(m.year, m.month, day));
            const MonthCalDayLook look = found == m_looks.end() ? MonthCalDayLook{} : found->second;
            if (look.background == CLR_NONE && !look.bold && !selected) {
                // Attributes belong to a day number, not a date: without the reset, the look of
                // the month shown before would stay.
                cal->ResetAttr(static_cast<size_t>(day));
                continue;
            }
            auto* attr = new wxCalendarDateAttr();
            if (look.background != CLR_NONE)
                attr->SetBackgroundColour(ToColour(look.background));
            if (look.bold) {
                wxFont font = cal->GetFont();
                font.SetWeight(wxFONTWEIGHT_BOLD);
                attr->SetFont(font);
            }
            if (selected) {
                attr->SetBorder(wxCAL_BORDER_SQUARE);
                attr->SetBorderColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
            }
            // The calendar takes ownership of attr.
            cal->SetAttr(static_cast<size_t>(day), attr);
        }
        cal->Refresh();
    }
    SetShowing(false);
}
