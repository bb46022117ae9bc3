// The e-card service fee of a payroll record and the numbering of the rows
// that wait for a record's number.
//
// The fee is charged once a year per person: in the November or December
// record of an employee employed with pay on 15 November, for the employee
// when Dienstnehmer.ECardGebuehr is set and, for years before 2013, for each
// co-insured dependant with AngehoerigerECardGebuehr. A fee row belongs to
// the record that charged it (its AbrechnungNr; a record without a number
// marks its rows); a retro-calculation record charges its rows to the
// record it recalculates.
//
// Rows marked for a record without a number (fee rows and sickness slips)
// get its number once it is saved; deleting a record deletes its fee rows
// and frees its sickness slips. Only rows this program marked are numbered
// (payroll/MarkierteZeilen.h).
//
// Every operation returns FALSE when a query or a statement fails (the
// database layer has shown it) or a record is not there (shown here).
#pragma once

#include "platform/base/WinTypes.h"

class CAbrechnungCalc;

// Creates or removes the fee rows of the first live payroll record and
// counts the fees due in it into calc->AnzahlECardGebuehr.
BOOL UpdateECardGebuehr(CAbrechnungCalc* calc);

BOOL SetKScheinAbrechnungNr(LONG abrechnungNr);
BOOL ClearKScheinAbrechnungNr(LONG abrechnungNr);
BOOL SetECardAbrechnungNr(LONG abrechnungNr);
BOOL DeleteECardRows(LONG abrechnungNr);
