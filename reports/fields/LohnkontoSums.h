// The sums of the payroll accounts for one run (LohnkontoSums.cpp).
#pragma once

#include "platform/base/WinTypes.h"

class CDBData;
class CQDLohnApp;
class CReportSumList;

// Adds the rows of the account's query, from its current row on, to the
// list: every sum of a month and the year, the levies of a month at its
// rates; for the establishment account (bEstablishment) also its DB, DZ,
// U-Bahn weeks and employees and the commuter allowances of the
// application's period. FALSE when a move fails.
BOOL PrepareLohnkontoSums(CReportSumList& list, CDBData& query, BOOL bEstablishment, const CQDLohnApp* pApp);
