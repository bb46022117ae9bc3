// The employer levies of one employee-month: DB, DZ, municipal tax and the
// weekly U-Bahn tax of Vienna, with the DB allowance of small payrolls, and
// the age code of older employees.
//
// Each function positions the period cursor g_BerDaten on the date (passing
// refuseBefore2002 on) and computes one levy of one base, rounded half away
// from zero to the cent. DB, municipal tax and the allowance return 0 on
// overflow; the DZ throws "Überlauf bei Berechnung!". A federal-state index
// of the DZ outside 0..8 is refused with a CCalcError.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/CalcError.h"
#include "values/DateTime.h"

inline constexpr const char* TEXT_DZ_BUNDESLAND = "Ungültiges Bundesland für den Zuschlag zum Dienstgeberbeitrag (DZ)!";

LONGLONG CalcDB(LONGLONG base, const CDateTime& date, BOOL refuseBefore2002);
LONGLONG CalcDZ(LONGLONG base, int stateIndex, const CDateTime& date, BOOL refuseBefore2002);
LONGLONG CalcKommSt(LONGLONG base, LONG key, const CDateTime& date, BOOL refuseBefore2002);
LONG GetKommStRateAt(LONG key, const CDateTime& date, BOOL refuseBefore2002);
LONGLONG CalcUBahnSt(LONG weeks, const CDateTime& date, BOOL refuseBefore2002);
LONGLONG GetUBahnStWeeklyAt(const CDateTime& date, BOOL refuseBefore2002);
LONGLONG ApplyDBFreibetrag(LONGLONG base, LONGLONG monthTotal, const CDateTime& date, BOOL refuseBefore2002);
LONGLONG CalcDBMitFreibetrag(LONGLONG base, LONGLONG monthTotal, const CDateTime& date, BOOL refuseBefore2002);
LONGLONG CalcDZMitFreibetrag(LONGLONG base, LONGLONG monthTotal, int stateIndex, const CDateTime& date,
                             BOOL refuseBefore2002);
LONGLONG CalcKommStMitFreibetrag(LONGLONG base, LONGLONG monthTotal, LONG key, const CDateTime& date,
                                 BOOL refuseBefore2002);
LONG Calc20Prozent(LONG amount);
LONGLONG Calc20Prozent64(LONGLONG amount);
LONG GetAeltereDNCode(const CDateTime& periodDate, const CDateTime& birthDate, BOOL secondFlag, BOOL olderFlag,
                      BOOL forceFlag);
