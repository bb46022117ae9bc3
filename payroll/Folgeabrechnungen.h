// Follow-up records of split months.
//
// When a payroll record runs its social insurance beyond the month (more
// than 30 SV days), the engine hands back one result block per following
// month. Each becomes a follow-up record: a payroll record of that month that
// copies its source record, carries the month's results, SV days (30 a
// month, the rest in the last), mBGM rows, the two predefined lines "538"
// (current pay) and "539" (special payments) and the source's cost-centre
// shares, and points back to the source through OrigAbrechnungNrUEL. A
// follow-up record of a source without a number is marked
// (AbrechnungUELMarkiert) until the source is saved. Follow-up records are
// never calculated themselves; every calculation of the source rebuilds them
// and a calculation without following months deletes them.
//
// Only the follow-up records this program marked count as those of a new
// source (payroll/MarkierteZeilen.h).
#pragma once

#include "calc/LohnCalcSplit.h"
#include "calc/LohnCalcTypes.h"
#include "platform/base/WinTypes.h"

class CAbrechnungCalc;
class CDBData;

// Creates or overwrites the follow-up records of the source record (the
// first Abrechnung object, being added or edited) and deletes surplus ones;
// their change lines go to calc.AenderungText. FALSE after a database
// failure; refuses (as the engine does, payroll/Rechenfehler.h) when the
// predefined wage types "538"/"539" are missing or the cost-centre shares
// cannot be copied.
BOOL UpdateFolgeabrechnungen(CDBData* record, TLohnCalcInput input, TLohnCalcSplitCarry& folge, CAbrechnungCalc& calc);

// Deletes the lines, mBGM rows and cost-centre shares of the source record's
// follow-up records and, with alleLoeschen, the follow-up records.
BOOL DeleteFolgeabrechnungen(CDBData* record, BOOL alleLoeschen);

// Links the follow-up records marked for a new source record to its number
// once it was saved.
BOOL SetOrigAbrechnungNrUEL(LONG abrechnungNr);
