// The year-to-date values of a payroll record: sums of the earlier records
// of its calendar year that the engine needs for the wage tax of special
// payments, the annual one-sixth and its corrections, the annual limits and
// the averages of the standard amounts.
//
// The record R is the first live Abrechnung object; the second one holds the
// employee's records (positioned by the caller) and is walked from its first
// row. A record E counts as earlier when its month lies before R's, or in
// R's month with a smaller key (a record without a key lies after every
// stored one). Records made or rolled up after the retro month A of R (its
// AufrollungMonat, else its month) are passed over: E counts only when its
// AufrollungMonat is empty or not after A and its AufgerolltMonat is empty
// or after A.
#pragma once

#include "platform/base/WinTypes.h"

class CAbrechnungCalc;

// Fills the year-to-date values of calc (every member of its
// TLohnCalcJahressummen but the counts of sickness slips and e-card fees),
// COV19J6ErhoehungUm15Prozent, SchnittBMGL and SchnittMonate (its sums start
// at 0). FALSE when moving through the records fails.
BOOL LoadJahressummen(CAbrechnungCalc* calc);
