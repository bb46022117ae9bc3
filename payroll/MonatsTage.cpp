/*
 * Turns the dates of an employment into day and week counts for one month. GetMonatsTage copies
 * the dates from the live record and passes them to BerechneMonatsTage, which touches no database
 * and narrows the month to the employed part, the provision part and the last day that counts for
 * weeks. GetMVZeitraum runs the same calculation and keeps only the provision days.
 */
#include "payroll/MonatsTage.h"

#include "db/TypePtr.h"
#include "payroll/LiveRecordLookup.h"

#include <algorithm>

namespace {

// Weekday (Monday 1 .. Sunday 7) of a day of the month.
int Weekday(const CDateTime& month, int day)
{
    return CDateTime(month.m_nYear, month.m_nMonth, day).GetDayOfWeek();
}

int Wochen(const TMonatsTageDaten& d, const CDateTime& month, int start, int weekEnd)
{
    int wochen = 0;
    if (start <= weekEnd) {
        // The first Sunday on or after the start closes week one; the division rounds a cut-off
        // last week up. If the 1st is a Wednesday, that Sunday is the 5th: a weekEnd of 26 gives
        // (26 - 5 + 6) / 7 + 1 = 4, an exit on the 15th gives 3.
        const int sunday = start + (7 - Weekday(month, start));
        wochen = 1;
        if (sunday < weekEnd)
            wochen = (weekEnd - sunday + 6) / 7 + 1;
    }
    // May 2012 carries the first week of June, which June gives back.
    if (month == CDateTime(2012, 5, 1)) {
        if (d.Austritt.IsEmpty() || d.Austritt > CDateTime(2012, 5, 27))
            ++wochen;
    } else if (month == CDateTime(2012, 6, 1) && d.Eintritt < CDateTime(2012, 6, 1)) {
        --wochen;
    }
    // The cap matters for May 2012: an exit on the 31st counts 5 weeks plus the extra one.
    return std::clamp(wochen, 0, 5);
}

}  // namespace

BOOL IsInMonth(const CDateTime& date, const CDateTime& month)
{
    return !date.IsEmpty() && date.m_nYear == month.m_nYear && date.m_nMonth == month.m_nMonth;
}

CDateTime PlusMonate(CDateTime date, int months)
{
    if (months >= 0)
        date.AddMonths(static_cast<WORD>(months));
    else
        date.SubtractMonths(static_cast<WORD>(-months));
    return date;
}

CDateTime LastDayOfMonth(const CDateTime& month)
{
    CDateTime last = month;
    // Going to the 1st first keeps the month step independent of the day passed in.
    last.SetFirstDayOfMonth();
    last.AddMonths(1);
    last.SubtractDays(1);
    return last;
}

TMonatsTage BerechneMonatsTage(const TMonatsTageDaten& d, const CDateTime& month)
{
    const CDateTime last = LastDayOfMonth(month);
    const int daysInMonth = last.m_nDay;

    const int start = IsInMonth(d.Eintritt, month) ? d.Eintritt.m_nDay : 1;
    int end = daysInMonth;
    int mvStart = 1;
    int mvEnd = daysInMonth;
    int weekEnd = 0;
    TMonatsTage tage;

    if (IsInMonth(d.Austritt, month)) {
        end = d.Austritt.m_nDay;
        weekEnd = d.Austritt.m_nDay;
        if (!d.Entgeltanspruch.IsEmpty() && d.Entgeltanspruch > d.Austritt) {
            const CDateTime span = d.Entgeltanspruch.GetDifference(d.Austritt);
            // One month and ten days after the exit count 40; a year and five months would be 510
            // and are cut to 500.
            tage.EntgeltanspruchTage =
                static_cast<WORD>(std::min(360 * span.m_nYear + 30 * span.m_nMonth + span.m_nDay, 500));
        }
    } else {
        // Without an exit this month, weeks count up to the last Sunday; the remainder turns a
        // Sunday (7) into 0, so a month ending on one keeps its last day.
        weekEnd = daysInMonth - last.GetDayOfWeek() % 7;
    }
    if (IsInMonth(d.MVVon, month))
        mvStart = d.MVVon.m_nDay;
    if (IsInMonth(d.MVBis, month))
        mvEnd = d.MVBis.m_nDay;

    int days = 0;
    // An employment wholly outside the month counts 0. In a 31-day month an entry on the 15th
    // gives 17 days.
    if (!(d.Eintritt > last) && !(!d.Austritt.IsEmpty() && d.Austritt < month))
        days = start == 1 && end == daysInMonth ? 30 : std::min(end - start + 1, 30);
    tage.LStTage = static_cast<BYTE>(days);
    tage.SVTage = static_cast<WORD>(std::min(days + tage.EntgeltanspruchTage, 500));

    // No provision days when both dates are empty, the period misses the month or it is reversed.
    // A single empty date leaves that side open.
    const BOOL mvOhne = (d.MVVon.IsEmpty() && d.MVBis.IsEmpty()) || (!d.MVVon.IsEmpty() && d.MVVon > last) ||
                        (!d.MVBis.IsEmpty() && d.MVBis < month) ||
                        (!d.MVVon.IsEmpty() && !d.MVBis.IsEmpty() && d.MVVon > d.MVBis);
    if (!mvOhne)
        tage.MVTage =
            static_cast<BYTE>(mvStart == 1 && mvEnd == daysInMonth ? 30 : std::clamp(mvEnd - mvStart + 1, 0, 30));

    tage.Wochen = static_cast<BYTE>(Wochen(d, month, start, weekEnd));
    return tage;
}

void GetMonatsTage(WORD& svTage, WORD& entgeltanspruchTage, BYTE& lstTage, BYTE& mvTage, BYTE& wochen,
                   const CDateTime& month)
{
    CDBData* ea = FindLiveRecord(DBID_EINAUSTRITT);
    TMonatsTageDaten daten;
    daten.Eintritt = CTypePtr<CSDate>(ea, "Eintritt");
    daten.Austritt = CTypePtr<CSDate>(ea, "Austritt");
    daten.Entgeltanspruch = CTypePtr<CSDate>(ea, "Entgeltanspruch");
    daten.MVVon = CTypePtr<CSDate>(ea, "MVVon");
    daten.MVBis = CTypePtr<CSDate>(ea, "MVBis");
    const TMonatsTage tage = BerechneMonatsTage(daten, month);
    svTage = tage.SVTage;
    entgeltanspruchTage = tage.EntgeltanspruchTage;
    lstTage = tage.LStTage;
    mvTage = tage.MVTage;
    wochen = tage.Wochen;
}

BYTE GetMVZeitraum(const CDateTime& month)
{
    WORD svTage = 0;
    WORD entgeltanspruchTage = 0;
    BYTE lstTage = 0;
    BYTE mvTage = 0;
    BYTE wochen = 0;
    GetMonatsTage(svTage, entgeltanspruchTage, lstTage, mvTage, wochen, month);
    return mvTage;
}
