// The BV correction: payroll records of an employment that began on or
// after 10.06.2016 within twelve months after the employee's earlier exit
// and carry no provision contribution (MV 0) get the contribution from the
// entry day on.
//
// The work tables: BVKorrekturReadOnly keeps, run by run, every affected
// record as it was before its correction; BVKorrektur holds the records of
// the current pass that can be corrected here (casual employments without
// retro-calculation). The correction itself sets the employment's provision
// period and the employee's liability and recalculates the records in the
// order of VAbrechnungListe, so that each employee's months follow each
// other.
//
// Every function returns FALSE after a failure it or the database layer has
// reported; the caller owns the transaction of the correction and rolls
// back.
#pragma once

#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

#include <vector>

class CDBData;
class CDBDatabase;
class CProgressGuard;

inline constexpr WORD DBID_BVKORREKTUR_LISTE = 330;
inline constexpr WORD DBID_BVKORREKTUR = 335;
inline constexpr WORD DBID_BVKORREKTUR_READONLY = 331;
inline constexpr WORD DBID_VBVKORREKTUR_COUNTREADONLY = 65205;
inline constexpr WORD DBID_VBVKORREKTUR_NICHTFALLWEISE = 65206;
inline constexpr WORD DBID_VBVKORREKTUR_AUFROLLUNGEN = 65207;
inline constexpr WORD DBID_VBVKORREKTUR_MINMONAT = 65208;
inline constexpr WORD DBID_VBVKORREKTUR = 65211;
inline constexpr WORD DBID_VBVKORREKTUR_BETROFFENEABR = 65212;

// The month from which VAbrechnungListe walks the records of a correction.
inline constexpr CDateTime kBVKorrekturListeAb(2016, 6, 1);

// One payroll record to correct; ListeNr is its AbrechnungNr.
struct BVKorrekturEntry {
    LONG ListeNr = 0;
    LONG DienstnehmerNr = 0;
    LONG EinAustrittNr = 0;
    CDateTime Eintritt;
};

// The "Anzahl" of a counting query (65205, 65206, 65207).
BOOL ZaehleBVKorrektur(CDBDatabase* db, WORD queryId, long& anzahl);

// The earliest month of the affected records; empty when there is none.
BOOL GetBVKorrekturMinMonat(CDBDatabase* db, CDateTime& minMonat);

// One pass of the work tables, in one transaction: BVKorrektur emptied, every
// affected record copied into BVKorrekturReadOnly with the next run number
// and, when it can be corrected here, into BVKorrektur.
BOOL FillBVKorrektur(CDBDatabase* db);

// The entry of the payroll record: its employment and employee, checked
// against each other. FALSE without a message when a record is missing.
BOOL ReadBVKorrekturEntry(CDBDatabase* db, LONG abrechnungNr, BVKorrekturEntry& entry);

// The employment's provision period from the entry on and the employee's
// liability, for each entry (live EinAustritt and Dienstnehmer objects).
BOOL SetBVKorrekturStamm(const std::vector<BVKorrekturEntry>& entries);

// The entries' payroll records recalculated in the order of the list
// (VAbrechnungListe, open from 01.06.2016): provision days from the new
// period, liability from the employee, then calculated and saved.
BOOL RecalcBVKorrektur(CDBData* liste, const std::vector<BVKorrekturEntry>& entries, CProgressGuard& guard);
