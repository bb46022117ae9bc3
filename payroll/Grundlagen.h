// The copy of a payroll record's calculation basis from the master data.
//
// A payroll record carries its own copy of everything the calculation needs
// of the employee, the employment, the employee's establishment, union and
// insurance-fund account and the company: days, pay, contribution and tax
// particulars, employer levies, union and works-council fees, bank data,
// vacation figures, a previous employer's values, dependants and cost-centre
// shares. After the copy a record is edited on its own; later changes of the
// master data reach it only through a new copy.
//
// The record is the first live Abrechnung object, in add or edit mode; the
// first EinAustritt and Dienstnehmer objects stand on its employment and
// employee, the second Abrechnung object on the employee's records. The
// caller saves the record afterwards.
#pragma once

#include "platform/base/WinTypes.h"

class CDBData;

// keepCostCentres leaves the record's cost-centre shares as they are.
// FALSE, with the columns written so far left in the edit buffer, when the
// year-to-date values cannot be loaded, the insurance-fund account or its
// fund or the union is not there (reported), or a database step fails.
BOOL CopyGrundlagenFromStamm(BOOL keepCostCentres);

// The record's employment kind marks a marginal employment (bit 0x80); an
// empty kind marks nothing.
BOOL IstGeringfuegig(CDBData* record);
