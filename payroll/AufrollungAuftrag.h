// The pending automatic retro-calculations of one-sixth corrections under
// § 77/4a: a calculation whose one-sixth correction changed queues an entry
// for its record; after the record was saved, the retro-calculation works the
// entries of that record off. The queue lives for the process and is never
// stored. User-interface thread only, without a lock: the Erledigt flag of
// the entry being worked off keeps the recalculations it starts from
// queueing again.
#pragma once

#include "calc/LohnCalcTypes.h"
#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

#include <vector>

struct TAufrollungAuftrag {
    CDateTime Monat;           // month of the record that queued the entry
    LONG AbrechnungNr;         // its key; the empty-key marker for the record being saved
    BYTE Erledigt;             // 1 while the entry is worked off
    LONG Reihenfolge;          // 0, or 1 for an entry queued while the record's first was worked off
    BYTE AufrollungenAnlegen;  // some month has a correction: retro records must be created first
    LONGLONG J6;
    LONGLONG Aufrollung2020Betrag;  // the result's J6Rest
    LONGLONG J6Frei;
    LONGLONG J6Ueber;
    LONGLONG BGLSVSZ;
    LONGLONG J6Kontrolle;
    LONGLONG J6Korrektur[13];     // the new correction by month number 1..12
    LONGLONG J6KorrekturAlt[13];  // the correction by month before the calculation
    LONG Aufrollung2020Kennzeichen;
    LONG AufrollungAb2021Kennzeichen;
};

std::vector<TAufrollungAuftrag>& AufrollungAuftraege();

class CAbrechnungCalc;

// Queues the retro-calculation a calculation of the record asks for: in
// 2020 a one-sixth rest under § 77/4a, from 2021 a changed one-sixth
// correction of a record that rolls up or carries corrections. A pending
// entry of the record is replaced; while an entry is being worked off, a
// record of 2021 or later queues one further entry after its own, and no
// record queues anything else. The changed corrections by month go into
// calc.AenderungText ("J/6 - Korrektur § 77/4a <Monat>").
void ReiheAufrollungEin(CAbrechnungCalc& calc, LONG abrechnungNr, const TLohnCalcInput& in,
                        const TLohnCalcResult& result);
