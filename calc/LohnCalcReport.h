// Statutory amounts that reports compute outside the monthly calculation:
// the unemployment-insurance penalty contribution (Malus) owed when an older
// employee left, and the severance-pay provision at the balance-sheet date.
//
// Each function positions the period cursor g_BerDaten itself. Amounts are
// money in cents, rates in hundredths of a percent, rounded half away from
// zero. Failures are thrown as CCalcError: "Fehlerhafte Zeitraumangabe!" for a year
// outside 1997..2030, "Division durch 0!" and "Überlauf bei Berechnung!" from
// the checked arithmetic.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/CalcError.h"
#include "values/DateTime.h"

// Malus of an employment that ended: sex 0 a man, 1 a woman (any other sex
// owes none); exits from September 2009 owe none.
LONGLONG CalcAltersabhaengigerBetrag(CDateTime eintritt, CDateTime austritt, CDateTime geburt, BYTE geschlecht,
                                     LONGLONG basis);

// Severance provision of one employee: fills the outputs (any may be null)
// and returns the tax-law provision. The commercial-law provision is 0 when
// the entitlement at retirement is 0 (also for a retirement date before the
// entitlement began). The period flag is kept for the callers' interface
// and has no effect.
LONGLONG CalcAbfertigungRueckstellung(LONGLONG monatsentgelt, CDateTime geburt, BYTE geschlecht, CDateTime berechtigtAb,
                                      CDateTime pensionsStichtag, CDateTime stichtag, LONG zinssatz,
                                      BOOL altersunterscheidung, LONG wertpapierdeckung, BYTE* alter, BYTE* dienstjahre,
                                      BYTE* moeglicheDienstjahre, LONGLONG* anspruch, LONGLONG* anspruchPension,
                                      LONGLONG* rueckstellungHR, LONGLONG* rueckstellungSR, BOOL periode);

// Accumulation factor of `jahre` years at the rate, in ten-thousandths
// (sum of (1 + rate)^k for k = 1..jahre); 0 for no years.
LONGLONG CalcBarwertFaktor(BYTE jahre, LONG zinssatz);
