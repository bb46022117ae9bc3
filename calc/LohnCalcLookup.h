// The few facts of one calculation that only the employer's database knows:
// what the employment's other payroll records of the same month already
// used, and the employee's garnishments. The payroll layer implements this
// over its saved queries for the record being calculated; tests fill it by
// hand. The engine itself never touches the database.
//
// Each lookup returns FALSE when it could not be answered (a database error
// the implementation has reported); the calculation then stops with an
// error instead of going on with amounts that would stay untaxed or
// uncapped, or pay out garnished money or withhold what the employee must
// keep.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

// Allowances of § 68 already used by the employee's other payroll records of
// the month (all employments; not the record itself, not the record it
// retro-calculates, not rolled-up records).
struct TLohnCalcFreibetraege68 {
    LONGLONG SummeFB68_1 = 0;
    LONGLONG SummeFB68_1Ueber = 0;
    LONG AnzahlUeberstunden68_2 = 0;  // hours, two decimals
    LONGLONG SummeFB68_2 = 0;
    LONGLONG SummeFB68_6 = 0;
    LONG AnzahlAbrechnungen = 0;
};

// Social-insurance bases of the employment's other payroll records of the
// month.
struct TLohnCalcMonatSV {
    LONGLONG SummeBMGLSVLfd = 0;
    LONGLONG SummeBMGLSVSZ = 0;
    LONG AnzahlAbrechnungen = 0;
};

class CLohnCalcLookup {
public:
    virtual ~CLohnCalcLookup() = default;
    virtual BOOL GetFreibetraege68Monat(TLohnCalcFreibetraege68& out) = 0;
    virtual BOOL GetSVMonat(TLohnCalcMonatSV& out) = 0;
    // Number of the employee's garnishments that count on the date (column
    // Anzahl of "VDNPfaendungExists").
    virtual BOOL GetPfaendungAnzahl(const CDateTime& monat, LONG& anzahl) = 0;
    // Dependants tied to maintenance-claim garnishments (column Anzahl of
    // "VPfaendungUHFAnzahlAngehoerige"); mitZeile FALSE when the query gives
    // no row.
    virtual BOOL GetUHFAnzahlAngehoerige(BOOL& mitZeile, LONG& anzahl) = 0;
};

// The record stands alone in its month and the employee has no garnishment:
// every lookup answers with zeros. The information payroll and the tests use
// it.
class CLohnCalcOhneWeitereAbrechnungen : public CLohnCalcLookup {
public:
    BOOL GetFreibetraege68Monat(TLohnCalcFreibetraege68& out) override
    {
        out = {};
        return TRUE;
    }
    BOOL GetSVMonat(TLohnCalcMonatSV& out) override
    {
        out = {};
        return TRUE;
    }
    BOOL GetPfaendungAnzahl(const CDateTime&, LONG& anzahl) override
    {
        anzahl = 0;
        return TRUE;
    }
    BOOL GetUHFAnzahlAngehoerige(BOOL& mitZeile, LONG& anzahl) override
    {
        mitZeile = FALSE;
        anzahl = 0;
        return TRUE;
    }
};
