// The defaults of a new employment period and the guards of its entry and
// exit dates, shared by every dialog that creates or changes a period
// (table EinAustritt): the entry/exit dialog, the personal-data page of the
// employee, the casual-worker dialog and the cancellation of a
// minimum-data registration.
//
// The guards show their own messages and answer TRUE when the save may go
// on. A question is Yes/No with No as the default.
#pragma once

#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

class CDBData;

// Fills the defaults of the new period being added on pPeriod for the
// employee (its stored periods decide): the provisions start, the legal
// basis and the relation flags. Nothing happens unless the period is a new
// row.
void InitNewEinAustritt(CDBData* pPeriod, CDBData* pEmployee, const CDateTime& entry);
// The provisions start ("BV-Beitragszahlung ab") InitNewEinAustritt gives
// a new period of the employee of pPeriod entering on `entry`.
CDateTime DefaultMVVon(CDBData* pPeriod, const CDateTime& entry);

// A payroll record of the period for a month before the entry month: the
// user confirms the entry date.
BOOL CheckEintrittPayroll(CDBData* pAny, LONG nEinAustrittNr, const CDateTime& entry);
// A payroll record of the period for a month after the exit month: the
// user confirms the exit date. An empty exit passes at once.
BOOL CheckAustrittPayroll(CDBData* pAny, LONG nEinAustrittNr, const CDateTime& exit);

// The wage statements reported for the employee: a period that would
// change what a reported statement covers is refused (nWhich: 0 the entry
// date, 1 the exit date); a new entry in a month already reported asks. The
// stored dates are those of the row before editing, empty for a new row.
BOOL CheckLohnzettelAlreadyReported(CDBData* pAny, LONG nDienstnehmerNr, LONG nEinAustrittNr,
                                    const CDateTime& storedEntry, const CDateTime& entry, const CDateTime& storedExit,
                                    const CDateTime& exit, int& nWhich);
