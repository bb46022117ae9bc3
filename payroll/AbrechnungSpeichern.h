// CalcAndSaveAbrechnung: the one way batch runs recalculate and store a
// payroll record.
//
// The record is the first live Abrechnung object, positioned by the caller
// and either being added or stored; its employment and employee objects
// stand on it unless checkEmployment asks to position them. The call brings
// a record of the old format (from 2019 on, Version below 30001) up to date,
// calculates it, asks the calculation's question, confirms the changes
// (interactive callers), saves it and runs the follow-up work of a save:
// the last pay of the exit registration and, unless the caller is the
// automatic payroll, the pending retro-calculations.
//
// The caller owns the transaction: FALSE means a step failed (it has
// reported, or the user stopped) and the caller rolls back. TRUE without a
// save happens when nothing changed on a stored record and when the user
// declined the changes.
#pragma once

#include "platform/base/WinTypes.h"

class CProgressGuard;

// Version below which a record of 2019 or later predates the mBGM rows.
inline constexpr LONG ABRECHNUNG_VERSION_MBGM = 30001;

BOOL CalcAndSaveAbrechnung(CProgressGuard& guard, LONG modus, BOOL interaktiv, BOOL checkEmployment, BOOL step);
