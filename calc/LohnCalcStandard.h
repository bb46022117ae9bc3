// The standard amount of a wage-type line: a base value of the employee
// (monthly pay, hourly rates, averages, a fixed value) times the wage type's
// percentage, or the employee's pro-rata special payments of the calendar
// year from the payroll records of the year, the current month and, where
// the employment runs to the year end, a projection of the remaining months.
//
// Money in cents; the year computation carries amounts at 100 times their
// value and divides once at the end, rounding half away from zero. Overflow
// and division by zero give 0 for the step where they occur; a lookup that
// cannot be answered gives the amount 0. Nothing throws.
#pragma once

#include "calc/LohnartBetragLookup.h"
#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

// Number of entries of the base-value table (kinds 0..12).
inline constexpr int LOHNART_TEILER = 13;

// The proposed amount of the wage type the lookup stands on. basisSumme,
// svTage and szSumme are the current record's sum of special-payment-base
// lines, its SV days and its sum of special-payment lines; teiler the
// base-value table by kind.
LONGLONG CalcLohnartBetrag(CLohnartBetragLookup& db, LONGLONG basisSumme, int svTage, LONGLONG szSumme,
                           const LONGLONG (&teiler)[LOHNART_TEILER], BOOL ohneVorgeschichte);

// The full-month base of one row and its share of the year as zaehler /
// nenner.
LONGLONG CalcAliquotBasis(LONGLONG basis, CDateTime monat, CDateTime eintritt, CDateTime austritt, LONGLONG& zaehler,
                          LONGLONG& nenner, LONG svTage, CDateTime zeilenMonat, LONG tageTeilmonat, LONG teilmonat,
                          LONG wochenstundenVorher, LONG wochenstundenNachher);
// One special payment's share of one row.
LONGLONG CalcSZAliquotTeil(LONGLONG basis, CDateTime monat, CDateTime eintritt, CDateTime austritt, LONG svTage,
                           CDateTime zeilenMonat, LONG tageTeilmonat, LONG teilmonat, LONG wochenstundenVorher,
                           LONG wochenstundenNachher, LONGLONG* vollBasis = nullptr);
// Two special payments' share of one row less what was paid.
LONGLONG CalcSZAliquotRest(LONGLONG basis, LONGLONG bezahlt, CDateTime monat, CDateTime eintritt, CDateTime austritt,
                           LONG svTage, CDateTime zeilenMonat, LONG tageTeilmonat, LONG teilmonat,
                           LONG wochenstundenVorher, LONG wochenstundenNachher, LONGLONG* vollBasis = nullptr);
