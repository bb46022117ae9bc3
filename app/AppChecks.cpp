#include "app/AppChecks.h"

#include "app/LiveRecord.h"
#include "db/TypePtr.h"

namespace {

constexpr WORD DBID_BETRIEB = 163;
constexpr WORD DBID_GEMEINDE = 197;

}  // namespace

BOOL GetGemeindeBundesland(long gemeindeNr, long& bundesland)
{
    CLiveRecord gemeinde(DBID_GEMEINDE);
    if (!gemeinde || !gemeinde->SeekKey(gemeindeNr))
        return FALSE;
    bundesland = CTypePtr<CKey>(gemeinde.Get(), "Bundesland").GetValue();
    return TRUE;
}

BOOL GetBetriebBundesland(long betriebNr, long& bundesland)
{
    long gemeindeNr = 0;
    {
        CLiveRecord betrieb(DBID_BETRIEB);
        if (!betrieb || !betrieb->SeekKey(betriebNr))
            return FALSE;
        gemeindeNr = CTypePtr<CKey>(betrieb.Get(), "GemeindeNr").GetValue();
    }
    return GetGemeindeBundesland(gemeindeNr, bundesland);
}

BOOL CalcWorkingDays(DWORD& sum, CDBData* record, const CDateTime& from, const CDateTime& to)
{
    sum = 0;
    if (!record || !record->MoveFirst())
        return FALSE;
    while (!record->IsEOF()) {
        const CDateTime von = CTypePtr<CSDate>(record, "Von").GetValue();
        if ((from.IsEmpty() || !(von < from)) && (to.IsEmpty() || !(von > to)))
            sum += static_cast<DWORD>(CTypePtr<CLong>(record, "Arbeitstage").GetValue());
        if (!record->MoveNext())
            return FALSE;
    }
    return TRUE;
}

BOOL CalcWorkingDaysForPeriod(DWORD& sum, CDBData* record, const CDateTime& date)
{
    const CDateTime from(date.m_nYear, date.m_nMonth, 1);
    const CDateTime to(date.m_nYear, date.m_nMonth, from.GetDaysInMonth());
    return CalcWorkingDays(sum, record, from, to);
}
