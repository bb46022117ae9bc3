// The filters a list dialog opens with from its menu command: no retired
// rows, both workers and salaried employees, every employment kind. The
// tests set them on the list's query before they open the dialog.
#pragma once

#include "values/DateTime.h"

class CDBData;

// The employee list (record 169): sets its query's filters and requeries it.
bool SetEmployeeListFilters(CDBData& form, int mode = 2);
// The payroll records of a month (the live record of VAbrechnung).
void SetPayrollListFilters(CDBData& list, const CDateTime& month);
// The employees with garnishments of a month (record 272): sets its query's
// filters and requeries it.
bool SetGarnishmentListFilters(CDBData& form, const CDateTime& month);
