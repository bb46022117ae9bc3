// The parameters of the list queries that the commands requery before their
// dialogs, by code, from the application's payroll month, status-bar filter
// and options:
//   H  FALSE: retired records ("ausgereiht") are left out
//   G  the employee group of the filter: 1 workers, 0 salaried, 2 all
//   V  the employment kind of the filter ("Dienstverh"), 255 for none
//   K  TRUE while the short-time-work filter is on
//   M  the payroll month
//   S  the option "StichtagMeldung"
//   1  TRUE, 0 FALSE
// The n-th code sets the query's n-th parameter.
#pragma once

#include "platform/base/WinTypes.h"

class CDBData;

// FALSE when the query has fewer parameters than codes or a code is unknown.
BOOL SetListParams(CDBData* list, const char* codes);
// The live list query of the id with its parameters set by the codes,
// requeried (with its filter cleared when asked) and on its first row;
// empty tells whether it has none. Null when a step failed (the data layer
// has said why).
CDBData* RequeryList(WORD queryId, const char* codes, BOOL clearFilter, BOOL& empty);
