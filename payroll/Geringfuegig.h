// The flat-rate employer contribution of marginal employments.
//
// Marginally employed persons (employment kind bit 0x80) are insured with
// the flat-rate employer contribution only when the contribution bases of
// all marginal records of the month together exceed 1.5 times the marginal
// earnings limit and more than one employee is concerned. After a month's
// records have been calculated the check compares, asks whether the flag
// DienstnehmerPauschalierteDGA shall be switched on the records where it is
// wrong, switches it on record and employee, recalculates and saves each
// such record and shows the changes for a last confirmation.
//
// It works inside the caller's transaction on the live Abrechnung,
// EinAustritt and Dienstnehmer objects; FALSE (a failure that has been
// reported, or the user cancelled the change list) makes the caller roll
// back. User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

class CProgressGuard;

BOOL CheckGeringfuegigMonat(CProgressGuard& guard);
// The check on its own, with a progress guard of its own; with
// eigeneTransaktion it is bracketed by a transaction of its own that is
// committed on TRUE and rolled back otherwise.
BOOL CheckGeringfuegigAll(BOOL eigeneTransaktion);
