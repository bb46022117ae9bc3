// The current payroll period, the month-close boundary and the employee
// filter with the texts that the status bar, window titles and payroll
// dialogs show. Payroll years run from 1997 to 2030; dates outside are
// clamped silently.
#include "app/QDLohnApp.h"

#include "calc/BerDaten.h"
#include "util/MessageBox.h"

namespace {

// Both limits are the first of a month, so an out-of-range date always becomes the start of a
// payroll month.
const CDateTime kFirstPeriod(1997, 1, 1);
const CDateTime kLastPeriod(2030, 12, 1);

}  // namespace

// Only the year decides, and a date within the range comes back unchanged, day included. 15
// December 2030 stays although it is later than kLastPeriod, while 3 January 2031 becomes 1
// December 2030.
CDateTime CQDLohnApp::ClampPeriod(const CDateTime& date)
{
    if (date.m_nYear < 1997)
        return kFirstPeriod;
    if (date.m_nYear > 2030)
        return kLastPeriod;
    return date;
}

void CQDLohnApp::SetMonthCloseBoundary(const CDateTime& date)
{
    m_dtMonthCloseBoundary = ClampPeriod(date);
}

// The period is set in either case; FALSE only tells the caller that it lies before 2002 and that
// the user has seen the conversion notice.
BOOL CQDLohnApp::SetCurrentPeriod(const CDateTime& date)
{
    m_dtPeriod = ClampPeriod(date);
    // The clamped date is tested, so a date in 1990 becomes January 1997 and brings the notice
    // too.
    if (m_dtPeriod < CDateTime(2002, 1, 1)) {
        MessageBoxF(MB_ICONINFORMATION,
                    "Die Abrechnungen vor 2002 wurden von ATS auf EUR konvertiert. Bitte beachten Sie, dass es "
                    "aufgrund der Umrechnung zu Ungenauigkeiten im Cent-Bereich bzw. bei div. Auswertungen zu "
                    "summierten und damit größeren Fehlern kommen kann.\n\nUm die Abrechnungen in der "
                    "ursprünglichen Währung und damit ohne Rundungsdifferenzen bearbeiten zu können, verwenden "
                    "Sie bitte die ATS-Version von %s!",
                    "zirbo");
        return FALSE;
    }
    return TRUE;
}

BOOL CQDLohnApp::IsPeriodClosed() const
{
    // The boundary itself is open: with 1 March 2024 as the boundary, a period of 1 February 2024
    // is closed and one of 1 March is not.
    return m_dtPeriod < m_dtMonthCloseBoundary;
}

BOOL CQDLohnApp::IsPeriodBefore2019() const
{
    return m_dtPeriod < CDateTime(2019, 1, 1);
}

BOOL CQDLohnApp::IsPayrollMonthFrom2017() const
{
    return !(m_dtPeriod < CDateTime(2017, 1, 1));
}

CDateTime CQDLohnApp::GetBalanceSheetDateInPeriodYear() const
{
    // Day and month come from the options, the year from the period. A stored 29 February gives 28
    // February for a period in 2023 and stays 29 February for one in 2024.
    CDateTime date(m_dtPeriod.m_nYear, m_options.dtBilanzstichtag.m_nMonth, m_options.dtBilanzstichtag.m_nDay);
    // 29 February of a leap year stands for the last day of February.
    if (date.m_nMonth == 2 && date.m_nDay == 29 && date.GetDaysInMonth() < 29)
        date.m_nDay = 28;
    return date;
}

// ---- employee filter ----------------------------------------------------------------------

void CQDLohnApp::ResetEmployeeFilter()
{
    // These values stand for no restriction: group 2 is neither of the two named groups, and 255
    // means that no entry is chosen.
    m_filter.nGroup = 2;
    m_filter.nIndex = 255;
    m_filter.nCode = 255;
    m_filter.nKurzarbeit = 0;
}

// Chooses an entry by its position in the list for the current period; group and Kurzarbeit flag
// stay as they are. 255 or a position past the end clears the entry instead of failing.
void CQDLohnApp::SetEmployeeFilterGroup(unsigned index)
{
    CBerDaten cursor;
    cursor.SetPeriod(m_dtPeriod);
    const auto kinds = cursor.GetDienstverhaeltnisarten();
    if (index != 255 && index < kinds.size()) {
        m_filter.nIndex = static_cast<int>(index);
        m_filter.nCode = kinds[index].Key;
        // A null text becomes an empty one, because a std::string must not be assigned from a null
        // pointer.
        m_filter.strText1 = kinds[index].LangText ? kinds[index].LangText : "";
        m_filter.strText2 = kinds[index].KurzText ? kinds[index].KurzText : "";
    } else {
        m_filter.nIndex = 255;
        m_filter.nCode = 255;
        m_filter.strText1.clear();
        m_filter.strText2.clear();
    }
}

std::string CQDLohnApp::GetEmployeeGroupText() const
{
    const char* group = m_filter.nGroup == 0 ? "Arbeiter" : m_filter.nGroup == 1 ? "Angestellten" : "Dienstnehmer";
    return m_filter.nKurzarbeit ? std::string(group) + " mit Kurzarbeit" : std::string(group);
}

std::string CQDLohnApp::GetEmployeeGroupShortText() const
{
    // With Kurzarbeit the phrase needs a noun, so group 2 reads "Dienstnehmer mit Kurzarbeit";
    // without it, group 2 gives an empty text.
    if (m_filter.nKurzarbeit) {
        const char* group = m_filter.nGroup == 0 ? "Arbeiter" : m_filter.nGroup == 1 ? "Angestellte" : "Dienstnehmer";
        return std::string(group) + " mit Kurzarbeit";
    }
    return m_filter.nGroup == 0 ? "Arbeiter" : m_filter.nGroup == 1 ? "Angestellte" : "";
}

std::string CQDLohnApp::GetEmployeeFilterStatusText() const
{
    if (m_filter.IsInactive())
        return "Dienstnehmer-Filter inaktiv";
    const bool entry = m_filter.nIndex != 255;
    // Here the entry is the only filter and its text stands alone; the short group text would be
    // empty and leave a bare " / ".
    if (m_filter.nGroup == 2 && !m_filter.nKurzarbeit)
        return m_filter.strText1;
    return entry ? GetEmployeeGroupShortText() + " / " + m_filter.strText2 : GetEmployeeGroupShortText();
}

std::string CQDLohnApp::GetEmployeeFilterText(const char* prefix, const char* suffix) const
{
    if (m_filter.IsInactive())
        return {};
    // A null prefix means ", ", an empty one means none. Prefix and suffix appear only with an
    // active filter, so a caller can append the result unconditionally.
    const std::string before = prefix ? prefix : ", ";
    const std::string after = suffix ? suffix : "";
    const bool entry = m_filter.nIndex != 255;
    if (m_filter.nGroup == 2 && !m_filter.nKurzarbeit)
        return before + m_filter.strText2 + after;
    return before + GetEmployeeGroupShortText() + (entry ? " / " + m_filter.strText2 : std::string()) + after;
}

std::string CQDLohnApp::GetEmployeeFilterCaption() const
{
    if (m_filter.IsInactive())
        return "Dienstnehmer";
    const bool entry = m_filter.nIndex != 255;
    if (m_filter.nGroup == 2 && !m_filter.nKurzarbeit)
        return "Dienstnehmer (" + m_filter.strText1 + ")";
    // Group 0 with Kurzarbeit and an entry whose strText1 is "X" gives "Arbeiter mit Kurzarbeit
    // (X)".
    return entry ? GetEmployeeGroupText() + " (" + m_filter.strText1 + ")" : GetEmployeeGroupText();
}
