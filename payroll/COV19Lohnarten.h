// Wage types and the COVID-19 short-time work basis.
//
// A wage type with COV19KeineBasis is left out of the short-time basis.
// Such a wage type falls into one of three groups by its social-insurance,
// provision-fund and wage-tax kinds; the short-time function of the payroll
// record shows the lines of each group. An empty kind fails every "equals"
// test, and an empty COV19KeineBasis never counts as set.
#pragma once

#include "db/TypePtr.h"
#include "platform/base/WinTypes.h"

class CAbrechnungCalc;
class CDBData;

// SV, LSt and MV each exactly 1 and the wage type not left out.
BOOL IsCOV19BasisLohnart(BYTE sv, BYTE lst, BYTE mv, LONG keineBasis);

// COV19KeineBasis set and SV/MV/LSt = 1/1/1, 9/1/(empty or 0), (empty or 0)/1/(empty or 0).
BOOL IsCOV19Gruppe1(const CTypePtr<CByte>& sv, const CTypePtr<CByte>& mv, const CTypePtr<CByte>& lst,
                    const CTypePtr<CBool>& keineBasis);
BOOL IsCOV19Gruppe2(const CTypePtr<CByte>& sv, const CTypePtr<CByte>& mv, const CTypePtr<CByte>& lst,
                    const CTypePtr<CBool>& keineBasis);
BOOL IsCOV19Gruppe3(const CTypePtr<CByte>& sv, const CTypePtr<CByte>& mv, const CTypePtr<CByte>& lst,
                    const CTypePtr<CBool>& keineBasis);

// Decides whether the current AbrLohnart line takes part in a calculation
// and positions the Lohnart record on its wage type. A line whose key is
// excludedKey (-1: none) does not take part. In short-time mode a current
// line of a wage type out of the basis does not take part either (a
// retro-calculation line of it does), and with a calc object its key is
// listed under its group. FALSE only when the wage type is not found.
BOOL FilterLohnartLine(const CTypePtr<CKey>& lineKey, const CTypePtr<CBool>& lineAufrollung,
                       const CTypePtr<CKey>& lineLohnartNr, CDBData* lohnart, LONG excludedKey, BOOL shortTimeMode,
                       BOOL& takesPart, CAbrechnungCalc* calcOrNull);
