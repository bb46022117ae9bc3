// The garnishment settlement of one payroll record.
//
// After the engine has computed the unseizable amounts, the settlement works
// out the seizable amounts and distributes them over the employee's open
// garnishments that are effective in the payroll month:
// - current maintenance (kind 2, "UHF Lfd.") first, then maintenance claims
//   (kind 1), both only from the part of the pay that only maintenance may
//   reach;
// - every other kind by rank from the ordinary part: lower ranks first; the
//   garnishments of the rank that crosses the available amount share it in
//   proportion to their claims (Betrag + SummeSpesen), the last member of
//   the rank taking what the others left;
// - advances and loans of the employer (kind 6) in addition down to half the
//   general base amount.
// A remainder of at most the rounding step (10.00 a month, 0.50 a day) is not
// garnished. A fixed-amount garnishment takes its Fixbetrag whatever is
// available, never more than its open claim. The cost refund of the garnishee
// declaration is settled once; the employer's current expense charge is 2 %
// (at most 8.00) the first time and 1 % (at most 4.00) after that, from 2017
// of the share, before of the claim.
//
// Each share becomes a row of PfaendungAbrechnung (marked while the record
// has no number). Every recalculation deletes the record's unpaid rows and
// writes them anew; rows paid to the creditor stay and reduce what the new
// settlement may take. The running totals of the garnishments and their
// expense items are always recomputed from the rows. A retro-calculation
// record takes the settlement of the record it recalculates and writes no
// rows.
//
// Every operation returns FALSE when a query, a record or a statement fails
// (shown by the database layer) or a record is not there (shown here); the
// settlement then stops and the caller rolls back. The proportional shares
// raise the arithmetic's texts ("Überlauf bei Berechnung!") to the caller.
#pragma once

#include "calc/LohnCalcTypes.h"
#include "values/DateTime.h"
#include "values/Type.h"
#include "platform/base/WinTypes.h"

#include <list>
#include <string>

class CDBData;

// Garnishment kinds (column Art of Pfaendung).
enum EPfaendungArt : LONG {
    PFAENDUNGSART_STANDARD = 0,
    PFAENDUNGSART_UHF = 1,
    PFAENDUNGSART_UHF_LFD = 2,
    PFAENDUNGSART_VERPFAENDUNG = 3,
    PFAENDUNGSART_PRIVATKONKURS = 4,
    PFAENDUNGSART_ZESSION = 5,
    PFAENDUNGSART_VORSCHUSS = 6,
    PFAENDUNGSART_ALLE = 255,  // every kind but current maintenance
};

// The display name of a kind; "" for any other value.
const char* GetPfaendungArtName(LONG art);

// One share of a settlement.
struct TPfaendungAnteil {
    LONG PfaendungNr = EMPTY_LONG;
    LONG PfaendungSpesenNr = EMPTY_LONG;  // the expense item paid; empty for the claim
    LONGLONG Betrag = 0;
    LONGLONG Kostenersatz = 0;
    LONGLONG SpesenLfd = 0;
    LONG AusUHBetrag = 0;      // out of the maintenance part
    LONG ErsteAbrechnung = 0;  // the full first-time expense charge was taken
};
using TPfaendungAnteile = std::list<TPfaendungAnteil>;

// One garnishment as "VPfaendungDaten" gives it.
struct TPfaendungDaten {
    LONG PfaendungNr = 0;
    LONG Rang = 0;
    LONGLONG Betrag = 0;
    LONGLONG GepfaendeterBetrag = 0;
    LONGLONG OffenerBetrag = 0;
    LONGLONG SummeSpesen = 0;
    LONG FixbetragPfaenden = 0;
    LONGLONG Fixbetrag = 0;
    LONGLONG Kostenersatz = 0;
    LONG KostenersatzGeleistet = 0;
    LONG VolleLfdSpesen = 0;
    LONG LfdSpesenVerrechnen = 0;
};

// The whole settlement of the record (the first live Abrechnung object, in
// add or edit mode) after the engine run: writes the garnished amount into
// input.GepfaendeterBetrag, the cost refunds and expenses into
// result.Kostenersatz and result.SpesenLfd, and the protocol (one line per
// garnishment with an amount in this record: rank, date, court reference,
// claim, amount of this record, open amount, kind; tab-separated).
BOOL CalcPfaendungAbrechnung(CDBData* record, TLohnCalcInput& input, TLohnCalcResult& result, std::string& protokoll);

// Recomputes the totals of the employee's garnishments from their rows and
// builds the protocol; shares are the new shares of this record (may be
// null).
BOOL CalcPfaendungen(CDBData* record, const TPfaendungAnteile* shares, std::string& protokoll);
// The record's unpaid rows (a record without a number: the rows marked for
// it).
BOOL DeletePfaendungAbrechnungen(CDBData* record);
BOOL SetPfaendungAbrechnungNr(LONG abrechnungNr);

// The steps of the distribution (record: the payroll record; month and
// employee from it and the first live EinAustritt).
BOOL AllocatePfaendungenLaufend(LONGLONG available, LONGLONG paidLfd, TPfaendungAnteile& shares, CDBData* record,
                                LONGLONG& remaining);
BOOL AllocatePfaendungenByRang(LONGLONG available, TPfaendungAnteile& shares, LONG art, CDBData* record);
LONGLONG CalcPfaendungSpesenLfd(const TPfaendungDaten& garnishment, TPfaendungAnteil& share, const CDateTime& month);
// Open expense items of the garnishment from a surplus; current is the
// share to fill first (a new one is appended once it belongs to a
// garnishment) and afterwards the last share filled.
BOOL AllocateOffenePfaendungSpesen(LONG pfaendungNr, LONGLONG surplus, TPfaendungAnteile& shares,
                                   TPfaendungAnteile::iterator& current, BOOL ausUH, LONGLONG& used);
BOOL SavePfaendungAnteile(const TPfaendungAnteile& shares, CDBData* record, TLohnCalcResult& result,
                          LONGLONG& gepfaendet);
BOOL UpdatePfaendungSpesen(LONG pfaendungNr);
BOOL GetPfaendungBezahlt(CDBData* record, LONG pfaendungNr, LONGLONG& amount);
BOOL AppendClosedPfaendungen(CDBData* record, std::string& protokoll);
