// Relief periods of a newly founded business (Neuförderungsgesetz).
//
// With F the founding date and H the first hiring of the establishment:
//   window end W = last day of the 36th month, counting F's month as the first;
//   period 1     = F to the last day of the 12th month from F's month;
//   period 2     = H to the earlier of the last day of the 12th month from
//                  H's month and W.
// The check date is the payroll month, or the entry date when the employee
// entered in that month. Period kinds of the employee (NeugruendungZeitraum):
// 1 no relief, 2 period 1, 3 period 2.
#pragma once

#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

#include <string>

// Every output but checkDate is empty (all parts 99) when F or H is empty or
// H lies before F. foundingDate and windowEnd may be null.
void GetNeugruendungZeitraeume(const CDateTime& month, const CDateTime& founding, const CDateTime& firstHiring,
                               const CDateTime& entry, CDateTime& checkDate, CDateTime& p1Start, CDateTime& p1End,
                               CDateTime& p2Start, CDateTime& p2End, CDateTime* foundingDate = nullptr,
                               CDateTime* windowEnd = nullptr);

// TRUE when the business is marked and the check date lies in the period of
// the kind (2 or 3); FALSE for every other kind.
BOOL IsNeugruendungBeguenstigt(const CDateTime& month, BOOL businessFlag, const CDateTime& founding,
                               const CDateTime& firstHiring, const CDateTime& entry, LONG periodKind);

// The message the calculation reports instead of calculating, or "".
// automatic: the check of every calculation, which says nothing about a
// business that is not marked.
std::string CheckNeugruendung(const CDateTime& month, BOOL businessFlag, const CDateTime& founding,
                              const CDateTime& firstHiring, const CDateTime& entry, LONG periodKind, BOOL automatic);
