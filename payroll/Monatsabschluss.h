// Month close and its undo.
//
// Payroll months are closed in order; Firma.Monat holds the first month that
// is not closed (the boundary, cached by the application), and a payroll
// period before it is read-only. Closing a month carries the results of the
// retro-calculations made in each month into that month's regular records,
// recalculates every record from the closed month on, offers at a year end
// to clear the employees' yearly values and moves the boundary one month on,
// all in one transaction per month. Undoing only moves the boundary back.
//
// With an open document both reopen the database for exclusive use and
// back; without one (a run on a database of its own) they work on the
// database of the live payroll records. User-interface thread only.
#pragma once

#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

void Monatsabschluss(BOOL bisAktuell);
// Closes month M in a transaction of its own; weitere suppresses the
// year-end questions because further months follow. TRUE when the month was
// closed (committed).
BOOL DoMonatsabschluss(const CDateTime& monat, BOOL weitere);
void UndoMonatsabschluss(BOOL bisAktuell);
// Stores the boundary so that T is the first month closed no more (the month
// before T is the first open one) and makes the application cache it.
BOOL StoreMonthCloseBoundary(const CDateTime& t);
