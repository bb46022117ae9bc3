/*
 * A combo box over one stored date, which the user changes by typing or through a drop-down
 * calendar. Both ways end in Choose, which stores the date, rewrites the text and calls onPick
 * only when the day differs from the stored one. SetDate stores and rewrites without that call.
 * The popup reads its owner's date when it opens.
 */
#include "platform/wx/WxDatePicker.h"

#include <wx/calctrl.h>
#include <wx/textctrl.h>

#include <cstdio>

namespace {

// The calendar that drops down below the box.
class CCalendarPopup : public wxCalendarCtrl, public wxComboPopup {
public:
    explicit CCalendarPopup(CWxDatePicker& owner) : m_owner(owner) {}

    bool Create(wxWindow* parent) override
    {
        if (!wxCalendarCtrl::Create(parent, wxID_ANY, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                                    wxCAL_MONDAY_FIRST | wxCAL_SHOW_HOLIDAYS | wxBORDER_SIMPLE))
            return false;
        // A selected day goes to the owner at once while the popup stays open, so the double click
        // and the keys below only close it.
        Bind(wxEVT_CALENDAR_SEL_CHANGED, [this](wxCalendarEvent& ev) { m_owner.PickFromCalendar(ev.GetDate()); });
        Bind(wxEVT_CALENDAR_DOUBLECLICKED, [this](wxCalendarEvent&) { Dismiss(); });
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& ev) {
            if (ev.GetKeyCode() == WXK_RETURN || ev.GetKeyCode() == WXK_NUMPAD_ENTER || ev.GetKeyCode() == WXK_ESCAPE)
                Dismiss();
            else
                ev.Skip();
        });
        return true;
    }
    wxWindow* GetControl() override { return this; }
    void SetStringValue(const wxString&) override {}
    wxString GetStringValue() const override
    {
        return wxString::FromUTF8(CWxDatePicker::FormatDate(m_owner.GetDate()).c_str());
    }
    void OnPopup() override
    {
        if (m_owner.GetDate().IsValid())
            SetDate(m_owner.GetDate());
    }
    wxSize GetAdjustedSize(int minWidth, int prefHeight, int maxHeight) override
    {
        wxSize best = GetBestSize();
        return wxSize(std::max(minWidth, best.x), best.y);
    }

private:
    CWxDatePicker& m_owner;
};

}  // namespace

CWxDatePicker::CWxDatePicker(wxWindow* parent, const wxPoint& pos, const wxSize& size, bool allowNone)
    : wxComboCtrl(parent, wxID_ANY, wxEmptyString, pos, size, wxTE_PROCESS_ENTER), m_allowNone(allowNone)
{
    SetPopupControl(new CCalendarPopup(*this));
    Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { TakeTypedText(); });
    if (wxTextCtrl* text = GetTextCtrl())
        text->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& ev) {
            TakeTypedText();
            ev.Skip();
        });
}

std::string CWxDatePicker::FormatDate(const wxDateTime& date)
{
    if (!date.IsValid())
        return std::string();
    char text[40];
    // wxDateTime counts months from 0, hence the + 1.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.GetDay(), static_cast<int>(date.GetMonth()) + 1,
                  date.GetYear());
    return text;
}

wxDateTime CWxDatePicker::ParseDate(const std::string& text)
{
    int day = 0, month = 0, year = 0;
    char tail = 0;
    int digits = 0;
    // %n stores where the year starts and is not counted in the result, so 3 means a full date
    // with at most blanks after it; a further character makes it 4. In "16.1.26" the year starts
    // at 5 and has 7 - 5 = 2 digits, giving 2026.
    if (std::sscanf(text.c_str(), " %d.%d.%n%d %c", &day, &month, &digits, &year, &tail) != 3)
        return wxDateTime();
    size_t yearDigits = text.find_first_not_of("0123456789", static_cast<size_t>(digits));
    yearDigits = (yearDigits == std::string::npos ? text.size() : yearDigits) - static_cast<size_t>(digits);
    if (yearDigits == 2)
        year += year < 30 ? 2000 : 1900;
    else if (yearDigits != 4)
        return wxDateTime();
    // The month is checked before it is cast for the day count: 31.4. fails, 29.2. passes only in
    // a leap year.
    if (month < 1 || month > 12 || day < 1 ||
        day > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month - 1), year))
        return wxDateTime();
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1), year);
}

void CWxDatePicker::SetDate(const wxDateTime& date)
{
    m_date = date;
    wxString text = wxString::FromUTF8(FormatDate(date).c_str());
    if (GetValue() != text)
        ChangeValue(text);
}

void CWxDatePicker::Choose(const wxDateTime& date)
{
    // Must be worked out before SetDate overwrites m_date. Return and then leaving the box takes
    // the text twice; the second time the day is equal and nothing is reported.
    bool changed = date.IsValid() != m_date.IsValid() || (date.IsValid() && !date.IsSameDate(m_date));
    SetDate(date);
    if (changed && onPick)
        onPick(date);
}

void CWxDatePicker::PickFromCalendar(const wxDateTime& date)
{
    Choose(date);
}

void CWxDatePicker::TakeTypedText()
{
    std::string typed(GetValue().utf8_str());
    if (typed.find_first_not_of(' ') == std::string::npos && m_allowNone) {
        Choose(wxDateTime());
        return;
    }
    wxDateTime date = ParseDate(typed);
    // A text that is no date chooses the stored one again, which rewrites the box without a
    // report.
    Choose(date.IsValid() ? date : m_date);
}
