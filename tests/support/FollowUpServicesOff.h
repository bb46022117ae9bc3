// Takes the program's follow-up services (payroll/FollowUpServices.h) away
// again, for tests that end the program within their process.
#pragma once

#include "document/FollowUpChecks.h"

inline void UnregisterFollowUpServices()
{
    RegisterPayrollRecalculation(nullptr);
    SetFinanzamtLookup(nullptr);
}
