// What the garnishment step of a calculation asks the employer's database:
// whether the employee being calculated has garnishments that count in the
// payroll month, and how many of the employee's dependants are tied to
// maintenance-claim garnishments. The payroll layer implements it over the
// saved queries "VDNPfaendungExists" and "VPfaendungUHFAnzahlAngehoerige",
// usually on the same object as its CLohnCalcLookup; the engine finds it
// there. Tests fill it by hand.
//
// Each lookup returns FALSE when it could not be answered (a database error
// the implementation has reported); the calculation then stops with an error
// rather than pay out garnished money or withhold what the employee must
// keep.
#pragma once

#include "db/DateTime.h"
#include "platform/base/WinTypes.h"

class CPfaendungLookup {
public:
    virtual ~CPfaendungLookup() = default;
    // Number of the employee's garnishments that count on the date (column
    // Anzahl of "VDNPfaendungExists").
    virtual BOOL GetPfaendungAnzahl(const CDateTime& monat, LONG& anzahl) = 0;
    // Dependants tied to maintenance-claim garnishments; mitZeile FALSE when
    // the query gives no row.
    virtual BOOL GetUHFAnzahlAngehoerige(BOOL& mitZeile, LONG& anzahl) = 0;
};

inline constexpr const char* TEXT_LOOKUP_PFAENDUNG =
    "Die Pfändungen des Dienstnehmers konnten nicht ermittelt werden! Die Abrechnung wurde daher nicht berechnet.";
inline constexpr const char* TEXT_LOOKUP_PFAENDUNG_UHF =
    "Die Unterhaltsberechtigten der Pfändungen des Dienstnehmers konnten nicht ermittelt werden! Die Abrechnung "
    "wurde daher nicht berechnet.";
