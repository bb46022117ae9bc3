// The information payroll on its stored row: BerechneInfoAbrechnung reads
// the particulars of the row of table "InfoAbrechnung" (207) that the
// record stands on, runs the information calculator (calc/InfoAbrechnungCalc.h)
// from the gross or, searching the gross, from the net, and writes the 28
// result columns into the row's edit buffer. It writes nothing to the
// database and no payroll record: the caller decides whether the row is
// saved.
//
// FALSE without a message when the row's establishment or its municipality
// is not found; FALSE after an error box with the calculator's text (a
// leading "\r" removed) when the calculation fails. On FALSE the result
// columns keep their values.
#pragma once

#include "platform/base/WinTypes.h"

class CDBData;

// From "BruttoJahr" (bJaehrlich) or "BruttoMonat"; with bAusNetto the gross
// is searched for "NettoJahr" (bJaehrlich) or "NettoMonat".
BOOL BerechneInfoAbrechnung(CDBData* pRecord, BOOL bJaehrlich, BOOL bAusNetto);
