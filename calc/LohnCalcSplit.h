// Carry record of a split month: when holiday or notice compensation runs
// the social insurance beyond the last day of the month (more than 30 SV
// days), the days beyond the 30th are cut into following months of at most
// 30 days, each with a result record of its own. The caller owns the record
// and passes it to the engine; the payroll layer turns the following months
// into follow-up payroll records.
#pragma once

#include "calc/LohnCalcTypes.h"

#include <vector>

struct TLohnCalcSplitCarry {
    // Element k (1..Anzahl) is the k-th following month; element 0 stays
    // zero. The engine sizes it on the first split-month step.
    std::vector<TLohnCalcResult> Folgemonate;
    WORD Anzahl = 0;
};
