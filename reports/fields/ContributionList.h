// The contribution list of the insurers' statements (ContributionList.cpp).
#pragma once

#include "platform/base/WinTypes.h"

class CDBDatabase;
class CQDLohnApp;
class CReportSumList;

// Adds the application's payroll month to the list, a pair node per list
// and contribution account: the age-dependent amounts of the Malus rows
// (workers in sum 1, salaried employees in sum 2, with their counts), the
// MV of the month and of the marginal employees below a year (also in sum
// 4). FALSE without a database or application, or when a query fails.
BOOL PrepareContributionList(CReportSumList& list, CDBDatabase* pDatabase, const CQDLohnApp* pApp);
