// CAbrechnungLookup: what the calculation of one payroll record asks of the
// database, over the saved queries "VFreibetraege68Monat",
// "VAVKuerzungMonat", "VDNPfaendungExists" and
// "VPfaendungUHFAnzahlAngehoerige". Each answer comes from a query run at
// the time of the question (inside an automatic run, the social-insurance
// bases may come from the same question asked before with nothing changed
// in the file since); a query that fails has shown its error and the
// lookup returns FALSE, which stops the calculation.
#pragma once

#include "calc/LohnCalcLookup.h"
#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

class CDBDatabase;

// The record being calculated. Keys are the empty-key marker when not set
// (a record not yet stored has no AbrechnungNr).
struct TAbrechnungSchluessel {
    CDateTime Monat;
    LONG EinAustrittNr;
    LONG AbrechnungNr;
    LONG AufrollungAbrechnungNr;  // the record a retro-calculation record recalculates
    LONG DienstnehmerNr;
};

// The record on which the first live Abrechnung and Dienstnehmer records
// stand.
TAbrechnungSchluessel GetAktuelleAbrechnung();

class CAbrechnungLookup : public CLohnCalcLookup {
public:
    CAbrechnungLookup(CDBDatabase* db, const TAbrechnungSchluessel& abrechnung);

    // § 68 allowances of the employee's other records of the month (all
    // employments; not this record, not the one it recalculates, not rolled
    // up).
    BOOL GetFreibetraege68Monat(TLohnCalcFreibetraege68& out) override;
    // Social-insurance bases of the employment's other records of the month.
    BOOL GetSVMonat(TLohnCalcMonatSV& out) override;
    // The employee's open garnishments that count on the date.
    BOOL GetPfaendungAnzahl(const CDateTime& monat, LONG& anzahl) override;
    // The employee's dependants tied to open maintenance garnishments;
    // mitZeile FALSE when there are none.
    BOOL GetUHFAnzahlAngehoerige(BOOL& mitZeile, LONG& anzahl) override;

private:
    CDBDatabase* m_pDatabase;
    TAbrechnungSchluessel m_abr;
};
