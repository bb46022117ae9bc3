/*
 * Reads, checks and prints date and time values and moves them to and from the bound OLE date.
 * Parse leaves the conversion to the leaf's ParseValue and then applies the limits of
 * GetTypeLimits. A refused text leaves its trace in m_noSuchDay, from which
 * FormatInvalidValueMessage picks its wording, so the message belongs to the latest Parse.
 */
#include "values/TypeDate.h"

#include "values/FormatSafe.h"
#include "values/TypeFamily.h"

void CBaseDate::Parse(const std::string& text)
{
    // Cleared first, or a later range error would still be reported as the missing day of an
    // earlier text.
    m_noSuchDay.SetEmpty();
    try {
        ParseValue(text);
    } catch (const CUserException&) {
        CDateTime parts;
        // 31.02.1990 passes the month and day bounds but is no valid date, so it is kept;
        // 32.01.1990 fails them and gets the range message.
        if (CDateTime::ReadDateParts(text.substr(0, text.find(' ')), parts) && parts.m_nMonth >= 1 &&
            parts.m_nMonth <= 12 && parts.m_nDay >= 1 && parts.m_nDay <= 31 && !parts.IsValid())
            m_noSuchDay = parts;
        throw;
    }
    const DateTypeLimits& limits = GetTypeLimits();
    if (m_value < *limits.pFirst || m_value > *limits.pLast)
        throw CUserException();
}

std::string CBaseDate::FormatInvalidValueMessage(const std::string& strLabel) const
{
    if (!m_noSuchDay.IsEmpty()) {
        const int nDays = CDateTime(m_noSuchDay.m_nYear, m_noSuchDay.m_nMonth, 1).GetDaysInMonth();
        return FormatSafe("Wert %sist kein gültiges Datum: den %02u.%02u.%04d gibt es nicht, der Monat hat nur %d "
                          "Tage!",
                          strLabel.c_str(), static_cast<unsigned>(m_noSuchDay.m_nDay),
                          static_cast<unsigned>(m_noSuchDay.m_nMonth), static_cast<int>(m_noSuchDay.m_nYear), nDays);
    }
    const DateTypeLimits& limits = GetTypeLimits();
    // The label has to end with its own blank, since the next word follows it directly.
    return "Wert " + strLabel + "muss im Bereich von " + FormatLimit(*limits.pFirst) + " bis " +
           FormatLimit(*limits.pLast) + " liegen!";
}

void CBaseDate::SyncBinding(BOOL bToBuffer)
{
    if (bToBuffer)
        m_binding = m_value.GetOleDate();
    else
        m_value.SetOleDate(m_binding);
}

BOOL CBaseDate::IsInRange() const
{
    const DateTypeLimits& limits = GetTypeLimits();
    return m_value.IsValid() && !(m_value < *limits.pFirst) && !(m_value > *limits.pLast);
}

void CBaseDate::Assign(const CType& other)
{
    if (const auto* pDate = FamilyOf(other, *this))
        m_value = pDate->m_value;
    else
        AssignOther(other);
}

std::string CSDateTime::FormatDisplay() const
{
    return m_value.FormatDateLocale() + " " + m_value.FormatTimeLocale();
}

std::string CSDateTime::FormatPlain() const
{
    return m_value.FormatDate() + " " + m_value.FormatTime();
}

void CSDateTime::ParseValue(const std::string& text)
{
    const size_t blank = text.find_last_of(" \t");
    if (blank == std::string::npos || text.find(':', blank) == std::string::npos) {
        m_value.ParseDate(text);
        return;
    }
    // Both parts are read into locals, so a throw from either one leaves m_value as it was.
    CDateTime date;
    CDateTime time;
    // Drops the whole run of blanks before the time: with two blanks in "01.12.2026  14:30", blank
    // is 11 and the date text ends after index 9.
    date.ParseDate(text.substr(0, text.find_last_not_of(" \t", blank) + 1));
    time.ParseTime(text.substr(blank + 1));
    m_value = CDateTime(date.m_nYear, date.m_nMonth, date.m_nDay, time.m_nHour, time.m_nMinute);
}
