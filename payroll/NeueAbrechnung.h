// The steps that every run making new payroll records of employments shares
// (the automatic payroll, the casual-worker pay distribution): preparing the
// new record of an employment, tying the rows that waited for it once it
// was saved, and giving up what a rolled-back run left in memory.
//
// They work on the first live Abrechnung, EinAustritt and Dienstnehmer
// objects. User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <vector>

class CDBData;
class CDBDatabase;

// Positions the employment, adds the new record of the period (EinAustrittNr,
// Monat, TETage 0, Datum today), positions its child tables and puts the
// employee in edit mode (never saved: EndeNeueAbrechnung cancels it). FALSE
// when any of it failed; whatever was begun is cancelled again.
BOOL BeginneNeueAbrechnung(LONG einAustrittNr, const CDateTime& periode);

// After the new record was saved: its key to its child rows, the waiting
// sickness slips, e-card fees, follow-up and garnishment rows tied to it,
// the last pay of the exit registration. The key is added to neue first.
BOOL BindeNeueAbrechnung(std::vector<LONG>& neue);

// Cancels a record still being added (the run failed before its save) and
// the employee's edit.
void EndeNeueAbrechnung();

// Rolls the run's transaction back and forgets the marks of its rows and
// the retro-calculations its new records queued. Returns FALSE, the run's
// result.
BOOL VerwirfLauf(CDBDatabase* db, const std::vector<LONG>& neue);
