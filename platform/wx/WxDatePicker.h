// The date picker of the wx presenter: a text box that always writes the
// date the German way ("16.01.2026"), whatever the locale of the system,
// with a drop-down calendar (month and day names in the program's locale).
// A typed date is taken as d.m.yyyy (two-digit years 00 to 29 are 2000 to
// 2029, 30 to 99 are 1930 to 1999) when the box is left or Return pressed;
// a text that is no date gives the last date back. An empty box means no
// date where the picker allows none.
#pragma once

#include <wx/combo.h>
#include <wx/datetime.h>

#include <functional>
#include <string>

class CWxDatePicker : public wxComboCtrl {
public:
    CWxDatePicker(wxWindow* parent, const wxPoint& pos, const wxSize& size, bool allowNone);

    // Shows the date (invalid: none) without reporting it.
    void SetDate(const wxDateTime& date);
    const wxDateTime& GetDate() const { return m_date; }
    // Called with the user's choice (invalid: none).
    std::function<void(const wxDateTime&)> onPick;

    // The text of a date, and a typed text as a date (invalid: not one).
    static std::string FormatDate(const wxDateTime& date);
    static wxDateTime ParseDate(const std::string& text);

    // The user chose a day in the calendar, or left the box after typing.
    void PickFromCalendar(const wxDateTime& date);
    void TakeTypedText();

private:
    void Choose(const wxDateTime& date);

    wxDateTime m_date;
    bool m_allowNone;
};
