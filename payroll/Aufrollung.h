// Retro-calculation records.
//
// A retro-calculation corrects months already calculated: each record of an
// earlier month is copied into a retro-calculation record (AufrollungAbrechnungNr
// = the copied record, AufrollungMonat = the month it is made in) and the
// copied record is marked rolled up (AufgerolltMonat). The copies are
// recalculated, and their differences to the rolled-up records are carried
// into the record of the month in which they were made (the carrying
// record): the 26 "Aufr" columns, the U-Bahn tax weeks and the wage-type
// lines flagged Aufrollung.
//
// Every function works on the live record objects (first Abrechnung object:
// the record of the caller; second objects of Abrechnung, AbrLohnart and
// AbrKoStAnteil: cursors for new rows) inside the caller's transaction and
// returns FALSE after a failure that has been reported; the caller rolls
// back. User-interface thread only.
#pragma once

#include "values/DateTime.h"
#include "payroll/StoreCalcResults.h"
#include "platform/base/WinTypes.h"

#include <vector>

class CDBData;
struct TAufrollungAuftrag;

// One carried wage-type line; lines are the same when wage type and rate are.
struct TAufrollungAbrLohnart {
    LONG LohnartNr = 0;
    LONG Menge = 0;
    LONGLONG Satz = 0;
    LONGLONG Betrag = 0;
};

class CAufrollungAbrLohnartListe {
public:
    void AddLohnart(LONG lohnartNr, LONG menge, LONGLONG satz, LONGLONG betrag);
    // Null at the end; GetFirst starts the walk again.
    TAufrollungAbrLohnart* GetFirst();
    TAufrollungAbrLohnart* GetNext();

private:
    std::vector<TAufrollungAbrLohnart> m_zeilen;
    size_t m_nPos = 0;
};

// Adds quantity and amount to the line of the same wage type and rate, or
// appends a line.
void AccumulateAufrollungLohnart(CAufrollungAbrLohnartListe& liste, LONG lohnartNr, LONG menge, LONGLONG satz,
                                 LONGLONG betrag);

// The differences that retro-calculation records carry into a record: per
// column of g_AufrollungsSpalten the retro records' values less those of the
// records they roll up (from 2019 the current social insurance without the
// cash sickness-slip fee), the correction of records calculated before
// version 31006, and the U-Bahn tax weeks.
class CAufrollungSummen {
public:
    void Clear();
    // Adds the retro-calculation record's values.
    void AddAufrollung(CDBData* aufrollung);
    // Takes the rolled-up record's values off; aufrollung is read for the
    // version correction (its Version, AufrSVLfd, AufrKSG, AufrKSGBar).
    void SubtractAufgerollt(CDBData* aufgerollt, LONG versionAufrollung, LONGLONG aufrSVLfd, LONGLONG aufrKSG,
                            LONGLONG aufrKSGBar);
    // The value of "Aufr" + column index for a carrying record of the year.
    LONGLONG Wert(int index, int jahr) const;
    LONG Wochen() const { return m_nWochen; }

private:
    LONGLONG m_summe[ANZAHL_AUFROLLUNGSSPALTEN] = {};
    LONGLONG m_nVersionKorrektur = 0;
    LONG m_nWochen = 0;
};

// Creates the retro-calculation records of the months von to bis for the
// employment the first Abrechnung object is filtered on (the first
// Dienstnehmer object on its employee). aktMonat: the carrying month (null:
// the current payroll period); korrektur: the one-sixth corrections by
// month of an automatic retro-calculation (null: the range is checked and a
// month without a record is reported).
BOOL CreateAufrollungen(const CDateTime& von, const CDateTime& bis, const TAufrollungAuftrag* korrektur,
                        const CDateTime* aktMonat);
// Recalculates the retro-calculation records made in the month of the
// carrying record abrechnungNr whose month is after datum, carries their
// differences into it and recalculates it.
BOOL CalcAufrollung(const CDateTime& datum, LONG abrechnungNr, const TAufrollungAuftrag* korrektur);
// Works off the pending automatic retro-calculations of the record the first
// Abrechnung object stands on (it has just been saved). TRUE also when there
// is nothing to do.
BOOL UpdateAufrollungen();
// The rolled-up record may be rolled up again (its retro record is gone).
BOOL ResetAufgerolltMonat(LONG abrechnungNr);
// Positions the second Abrechnung object on the record's key (an empty key
// empties its fields).
BOOL ReloadAbrechnung(CDBData* record);
