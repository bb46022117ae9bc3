// The take-over of heavy-labour periods from the payroll records of the
// payroll month's year: after the user agrees, the year's periods of the
// employee (or of all employees) are deleted and built anew from the
// months whose payroll record names a kind of heavy labour (records that a
// retro-calculation replaced left out). Consecutive months of one employee
// and kind form one period, from the first day of its first month to the
// last day of its last; a gap or another kind starts a new one. Two records
// of one month with different kinds give a period each and a notice.
//
// FALSE only on a database failure; the caller brackets the call with a
// transaction, commits on TRUE and rolls back on FALSE. A declined question
// or a year without heavy labour is TRUE and changes nothing.
#pragma once

#include "platform/base/WinTypes.h"

class CDBDatabase;

BOOL ImportSchwerarbeitFromAbrechnungen(CDBDatabase* pDatabase, LONG nDienstnehmerNr, BOOL bAlleDienstnehmer);
