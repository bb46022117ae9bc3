// The automatic payroll of a selection of employments: one new payroll
// record per employment in the current payroll period, its basis copied from
// the master data, the employee's automatic wage types as lines, calculated
// and saved, the waiting slips, e-card fees, follow-up and garnishment rows
// tied to it. All of it happens in one transaction, which is committed only
// after the user chose to keep the records and the marginal-employment check
// of the month passed; anything else leaves the database as it was.
//
// The selection holds the keys of the VAbrechnung rows of employments
// without a record, -(EinAustrittNr + 1), in the query's order. The live
// Abrechnung, EinAustritt and Dienstnehmer objects are positioned by the
// run; the employee row is never written. User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

BOOL AbrechnenAlle(const std::vector<LONG>& auswahl);
