// The follow-up of a wage type whose default value changed: the employees'
// automatic lines of that wage type take the new default, computed for each
// employee from his monthly or hourly wage and his divisors.
//
// The default values that have a formula, by Standard kind (raw values: the
// wage and the fixed value in cents, the divisors in hundredths, the
// percentage StandardSatz in hundredths, 10000 = 100 %):
//   1  Monatsentgelt × Satz / 10000
//   2  Monatsentgelt × Satz / (ÜSt.-Teiler × 400)       (× 0,25)
//   3  Monatsentgelt × Satz / (ÜSt.-Teiler × 200)       (× 0,5)
//   4  Monatsentgelt × Satz × 3 / (ÜSt.-Teiler × 400)   (× 0,75)
//   5  Monatsentgelt × Satz / (ÜSt.-Teiler × 100)       (× 1)
//   6  Monatsentgelt × Satz / (Tagesteiler × 100)
//   7  Stundenentgelt × Satz / 10000
//   12 StandardFix × Satz / 10000
// The other kinds (none, averages, special payments) have none.
//
// Rounding: each value V is kept exact (as a fraction) and rounded once, to
// whole cents, halves away from zero. A line entered as an amount gets
// Betrag = V and loses quantity and rate. A line entered as quantity and
// rate keeps its quantity (1,00 when it has none) and gets Satz = V in
// thousandths (V rounded to cents, times 10) and Betrag = quantity × V
// + 0,0001 € before its rounding, as the stored formula of the program has it
// (so an amount a hundredth of a cent below the half cent rounds up).
//
// An employee without the wage or the divisor the kind needs (empty or 0)
// keeps his line as it is.
#pragma once

#include "platform/base/WinTypes.h"

#include <optional>

class CDBDatabase;

struct TAutoLohnartFormel {
    BYTE nStandard;
    const char* pszName;    // the default value as the question names it
    const char* pszBasis;   // column of Dienstnehmer; null: StandardFix
    const char* pszTeiler;  // column of Dienstnehmer divided by; null: none
    LONG nZaehler;          // V = Basis × Satz × nZaehler / (Teiler × nNenner)
    LONG nNenner;
};

// The formula of a Standard kind, null when the kind has none.
const TAutoLohnartFormel* FindAutoLohnartFormel(BYTE nStandard);

// What an employee brings to the formula (raw values; empty: not set).
struct TAutoLohnartBasis {
    std::optional<LONGLONG> basis;  // the wage column, or the fixed value
    std::optional<LONG> teiler;     // the divisor column, when the kind has one
};

// The new values of one line.
struct TAutoLohnartWerte {
    std::optional<LONG> menge;     // raw hundredths
    std::optional<LONGLONG> satz;  // raw thousandths
    LONGLONG betrag = 0;           // raw cents
};

// The line's new values; empty when the employee lacks what the kind needs.
// bMengeSatz: the wage type is entered as quantity and rate; menge the
// line's quantity. Throws CCalcError ("Überlauf bei Berechnung!") when a
// value leaves the range of its column.
std::optional<TAutoLohnartWerte> BerechneAutoLohnart(const TAutoLohnartFormel& formel, LONG nStandardSatz,
                                                     const TAutoLohnartBasis& basis, BOOL bMengeSatz,
                                                     std::optional<LONG> menge);

// Rewrites every automatic line of the wage type whose employee has what the
// kind needs, inside the caller's transaction. FALSE after a database or
// arithmetic error, which it has shown; what it wrote then is the caller's
// to roll back.
BOOL UpdateAutoLohnarten(CDBDatabase* pDatabase, LONG nLohnartNr, const TAutoLohnartFormel& formel, LONG nStandardSatz,
                         std::optional<LONGLONG> standardFix, BOOL bMengeSatz);
