// The basis of the severance-pay provisions of every employee
// (AbfMonatsentgelt and the derived AbfSonderzahlung and
// AbfMonatsentgeltSchnitt), taken from where option RSBMGL says: 1 the
// monthly pay of the master data, 2 the pay of the latest payroll month, 3
// to 5 the average over the employee's Schnitt1 to Schnitt3 months before
// the balance-sheet date; any other value keeps the basis and recomputes
// only the derived values. User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

class CDBData;

// Asks, recalculates in one transaction and reports; the answer of the last
// message box.
int RecalcRueckstellungBMGL();
// dienstnehmer: the open Dienstnehmer record object. FALSE when a query,
// record or statement failed (reported). An employee whose number of months
// for the chosen average is 0 keeps the basis and is named in one notice.
BOOL UpdateRueckstellungBMGL(CDBData* dienstnehmer);
