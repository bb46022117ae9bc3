// Cost-centre shares of a payroll record and the advance-repayment limit of
// the garnishment settlement.
//
// A record distributes its cost over cost centres by percentage shares
// (AbrKoStAnteil, AnteilSatz with two decimals, 10000 = 100 %), taken from
// the employee's fixed shares (KoStAnteil) or, with AutomKostenstellen, from
// the amounts of the record's lines that carry a cost centre. The record's
// shares are the rows of the first live AbrKoStAnteil object, its lines
// those of the first AbrLohnart object.
//
// Every function returns FALSE after a database failure (shown by the
// database layer) or a record that is not there (shown here).
#pragma once

#include "calc/LohnCalcTypes.h"
#include "db/TypePtr.h"
#include "platform/base/WinTypes.h"

class CDBData;

// Rebuilds the record's shares from the employee (keep: leave them as they
// are): the employee's fixed shares, or none when the employee takes them
// from the lines; Abrechnung.AutomKostenstellen follows the employee.
BOOL GetKoStAnteile(BOOL keep);

// Deletes every share row of the record.
BOOL LoescheKoStAnteile();

// Moves the share of a cost centre by one line's amount: the cost centre's
// percentage becomes (its amount so far + amount) / total, each share
// rounded half away from zero per line. abrechnungNr (when not empty) is
// written into the share.
BOOL AddKoStAnteil(LONG kostenstelleNr, LONGLONG amount, LONGLONG total, CDBData* shares,
                   const CTypePtr<CKey>& abrechnungNr);

// Removes the cost centres from the record's lines; a remark that is the
// cost centre's name (taken over by the wage type) goes with it.
BOOL ClearLohnartKostenstellen();

// The advance-repayment limit: while net pay lies below half the general
// monthly base amount, the line repaying the employer's advance is lowered
// so that net pay reaches the half base of the period (index 0 month, 2 day,
// times multiplier).
enum class EVorschussGrenze {
    Unveraendert,  // net pay reaches half the monthly base amount; nothing changed
    Begrenzt,      // the advance line (if any) was lowered
    Fehler,        // a database step failed (shown); the settlement stops
};
EVorschussGrenze LimitPfaendungVorschuss(TLohnCalcResult& result, int index, int multiplier);
