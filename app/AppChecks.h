// Domain look-ups that the application layer offers to the dialogs and the
// payroll code: the federal state of a municipality or establishment, and
// the working days of vacation or sick-leave rows in a period.
#pragma once

#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

class CDBData;

// The federal-state code (0..8, 8 = Vienna) of the municipality, the empty-key
// marker when it has none; FALSE when the municipality is not found.
BOOL GetGemeindeBundesland(long gemeindeNr, long& bundesland);
// The federal state of the establishment's municipality; FALSE when the
// establishment or its municipality is not found.
BOOL GetBetriebBundesland(long betriebNr, long& bundesland);

// The sum of "Arbeitstage" (raw, two decimals; empty counts as 0) of the rows
// of a vacation or sick-leave record whose "Von" lies between from and to
// (an empty bound is open). FALSE when a move fails; the sum so far stays.
BOOL CalcWorkingDays(DWORD& sum, CDBData* record, const CDateTime& from, const CDateTime& to);
// The same for the calendar month of the date.
BOOL CalcWorkingDaysForPeriod(DWORD& sum, CDBData* record, const CDateTime& date);
