// The standard wage-type lines of a payroll record: the employee's automatic
// wage types (AutoLohnart) that apply in the month of the current payroll
// period become lines of the record being built.
//
// An entry with an amount is taken as it is; an entry without one gets the
// standard amount of its wage type, computed from a calculation of the
// record as it stands. Since a standard amount may depend on the lines
// already there (averages, special-payment sums), the computed lines are
// added one at a time, each after a fresh calculation: first every fixed
// line in entry order, then the computed ordinary lines, then the computed
// special payments (kinds 13 "Sonderzahlung" and 14 "aliquote
// Sonderzahlung"). Lines marked "automatisch aliquotieren" are pro-rated to
// the record's wage-tax days.
//
// The record is the first live Abrechnung object (new or being edited, its
// basis copied), the employee the first Dienstnehmer object. The lines are
// written at once; the record stays in add or edit mode for the caller.
#pragma once

#include "platform/base/WinTypes.h"

// takeAutoaliquot copies the entries' autoaliquot flag to the lines;
// excludeHistory leaves the employment's earlier records out of the
// special-payment amounts. FALSE when a step fails (reported), when the wage
// type of an applying entry or the cost centre whose name a line takes is
// not there (reported).
BOOL CreateStandardLohnarten(BOOL takeAutoaliquot, BOOL excludeHistory);
