// The annual municipal-tax declarations: the list per municipality and
// month (65492) and the declaration form KommSt 1 with its continuation
// sheets KommSt 1a (65369), whose run reads each municipality's year from a
// list prepared before the run.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CReportRowList;
struct CFieldContext;

// The municipalities of the payroll year with their bases after the DB
// allowance, their taxes and rates, and the carry-over sums of every sheet
// of the form. FALSE without a database or an application, or when the
// query fails.
BOOL PrepareKommStDeclaration(const CFieldContext& ctx, CReportRowList& list);

// A rate in hundredths of a per cent as "x 3%" or "x 2,5%".
std::string FormatKommStRate(LONG nRate);
