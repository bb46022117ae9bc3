// What the payroll dialogs share around one payroll record: the mBGM lock,
// whether a record may be deleted and the clean-up before it is, the rows
// tied to a new record when it is saved, the work after a save, and the
// comparison of the mBGM state of an employment before and after a
// retro-calculation.
//
// They work on the live record objects of the document inside the
// transaction of the list command that called them; FALSE makes the caller
// roll back (a failing step has said why). User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <string>
#include <vector>

class CDBData;
class CDialogRegistry;

// Whether the payroll record abrechnungNr was reported with an mBGM message
// that is not cancelled. Locked: bLocked := TRUE, and with bAsk the task
// dialog "Abrechnung durch mBGM gesperrt" offers the cancellation, which
// runs the registry's mBGM cancellation of the employee (none: nothing
// runs); TRUE when the caller should check again (the cancellation ran, or
// without bAsk), FALSE otherwise (not locked, or the user kept the lock).
BOOL CheckMBGMLock(LONG abrechnungNr, BOOL bDelete, BOOL bAsk, BOOL& bLocked, const CDialogRegistry* pRegistry);
// The check as the callers run it: asked, and once more without question
// after TRUE, so that a cancellation run that did not cancel still locks.
BOOL IsMBGMLocked(LONG abrechnungNr, BOOL bDelete, const CDialogRegistry* pRegistry);

// Whether the record (live Abrechnung object, positioned) may be deleted;
// the reason otherwise, as an error box.
BOOL CanDeleteAbrechnung(CDBData* abrechnung);
// The clean-up inside the delete transaction: garnishment rows and their
// settlement, follow-up records, sickness slips and e-card fee rows.
BOOL DeleteAbrechnungDependents(CDBData* abrechnung);
// The rows marked for a new record get its number.
BOOL LinkMarkedRowsToAbrechnung(LONG abrechnungNr);
// After a record was written through a list: the last pay of the exit
// registration, then, unless a skip flag is set, the pending
// retro-calculations.
BOOL CheckPayrollAfterSave(CDBData* abrechnung, BOOL bSkip1, BOOL bSkip2);

// One month of an employment's retro-calculations and the mBGM message
// that reported it (0: none).
struct TMBGMStatus {
    CDateTime monat;
    LONG meldungNr = 0;
};
// Appends a row: a month already there takes the newer number.
void AddMBGMStatus(std::vector<TMBGMStatus>& status, const CDateTime& monat, LONG meldungNr);
// Changed when the lengths differ, or at a position (both sorted by month)
// the months differ, or the numbers differ where the first had one: a
// month that only gained a number is no change.
BOOL HasMBGMStatusChanged(std::vector<TMBGMStatus> vorher, std::vector<TMBGMStatus> nachher);
