// Small operations on the current payroll record and its employment that the
// calculation and the payroll runs share: positioning an employment, the
// base values of a wage type's standard amount, pro-rating lines to the
// wage-tax days, the sickness slips of a record, the last pay of a casual
// employment's exit registration and the count of the employments of a
// month.
//
// They work on the live record objects (Abrechnung, EinAustritt,
// Dienstnehmer, AbrLohnart first objects; the second Abrechnung object for
// the employment's records). Every function returns FALSE when a record
// cannot be found, moved to, edited or saved: the database layer or the
// function itself has shown what went wrong, and the caller rolls back.
#pragma once

#include "calc/LohnCalcStandard.h"
#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

class CAbrechnungCalc;
class CDBData;

// Positions the first EinAustritt and Dienstnehmer objects on the employment
// and its employee, restricts the second Abrechnung object to the
// employment's records and the live sickness-slip and dependant objects to
// the employee; with notifications the employee's notifications of the month
// (query "VAbrNachricht") are read again.
BOOL SeekEinAustritt(LONG einAustrittNr, BOOL withNotifications, const CDateTime& month);

// The base values of the standard amounts by kind, from the first
// Dienstnehmer object, the calc object's averages (when given) and the wage
// type's fixed value. Entries 1 to 12 are written; a missing divisor or an
// overflow gives 0. Nothing is reported.
void GetTeiler(const CAbrechnungCalc* calc, CDBData* lohnart, LONGLONG (&teiler)[LOHNART_TEILER]);

// Scales a line with autoaliquot set from oldDays to newDays wage-tax days
// (nothing when oldDays is 0 or equal). The line must be in add or edit
// mode. An arithmetic error is shown and gives FALSE.
BOOL AliquotLohnart(CDBData* line, BYTE newDays, BYTE oldDays);

// Pro-rates the lines of the first payroll record from oldLStTage to its
// LStTage and saves them.
BOOL UpdateAutoAliquot(BYTE oldLStTage);

// SVTage and LStTage of the first payroll record (days at most 30).
BOOL SetSVLStTage(WORD days);

// Ties the employee's unassigned sickness slips up to the reference day of
// the record's month (option KScheinStichtag) to the record (marked while it
// has no number) and counts the record's slips into AnzahlKSG (fee kind 0)
// and AnzahlKSGBar (fee kind 1). A retro-calculation record counts the slips
// of the record at the start of its chain and assigns none.
BOOL AssignKScheine(CAbrechnungCalc* calc);

// The record a retro-calculation record recalculates: from the record
// aufrollungNr up its chain (through the second Abrechnung object) to the
// first record without AufrollungAbrechnungNr. A record of the chain that is
// not there is reported.
BOOL GetAufrollungBasis(LONG aufrollungNr, LONG& basisNr);

// After a casual payroll record was saved: its gross pay becomes the last pay
// of the employment's exit registration (asking first when that was already
// exported).
BOOL UpdateAbmeldungEntgelt(CDBData* record);

// An employment that ends in the month it began, at most 3 days after its
// start (3rd to 6th), counts as one casual engagement even without a
// record of its own.
BOOL IstKurzerEinAustritt(const CDateTime& eintritt, const CDateTime& austritt);

// Over an employment query (columns EinAustrittNr, Eintritt, Austritt,
// AbrechnungNr, NormalAbrechnungNr): the employments counted, the sum and
// the largest of their wage-tax days in the current payroll period. rows and
// countedWithoutRecord may be null.
BOOL CountEinAustritte(CDBData* query, int& counted, WORD& daySum, WORD& dayMax, int* rows, int* countedWithoutRecord,
                       BOOL allRows);
