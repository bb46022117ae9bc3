// The templates of the dialogs of an employee's dependants, one data file
// each in data/, laid out from the order of their controls: the dependant
// 154 with its family-bonus page 406 and the family-bonus period 405. They
// share the styles of the employee dialogs' templates.
#pragma once

#include "dialogs/master/employee/EmployeeTemplates.h"

extern const DialogTemplate g_AngehoerigerTemplate;             // 154
extern const DialogTemplate g_FamilienbonusTemplate;            // 405
extern const DialogTemplate g_AngehoerigerFamilienbonusTemplate; // 406

// Registers every template above (again: a later registration replaces).
void RegisterEmploymentTemplates();
