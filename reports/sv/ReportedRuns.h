// The matching of late payroll records to reported wage slips
// (ReportedRuns.cpp).
#pragma once

#include "platform/base/WinTypes.h"

class CDBDatabase;
class CQDLohnApp;

// Gives every payroll record of the application's year without a wage
// slip, whose month lies in the period of a reported wage slip of the same
// employee, that wage slip's number; the number of records changed, -1 on
// failure (or without a database or application). The changes are left to
// the caller's transaction, which rolls back on -1.
LONG MatchReportedRuns(CDBDatabase* pDatabase, const CQDLohnApp* pApp);
