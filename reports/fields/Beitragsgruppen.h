// The groups and sums behind the monthly contribution statement of an
// employer who assesses its own contributions, filled into the work tables
// that the statements, the insurers' payments, the employer's transfer list
// and the booking vouchers read.
//
// Both fillers run inside the caller's transaction and leave their work
// tables for the queries that the caller opens in the same transaction;
// FALSE after a database error that the database layer has shown (the
// caller rolls back), or without a database.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

class CDBDatabase;
class CDateTime;

// One entry of the list packing: a group of a contribution account with
// the payroll records that contribute to it and their summed bases.
struct TBeitragsgruppenEintrag {
    LONG nKonto = 0;
    LONG nGruppe = 0;           // EMPTY_LONG for an empty group code
    BOOL bSVGruppe = FALSE;     // the SV group (not AV, new-foundation or agency)
    std::vector<LONG> records;  // AbrechnungNr, ascending without duplicates once merged
    LONGLONG nLfd = 0;
    LONGLONG nSZ = 0;
    BOOL bSplit = FALSE;  // the special-payment half of a split entry
    LONG nListe = 0;
};
using TBeitragsgruppen = std::vector<TBeitragsgruppenEintrag>;

// Refills BeitragsnachweisGruppenTmp (one row per payroll record of the
// month of that insurer type, with its list number and group flags) and
// BeitragsnachweisAntiNullZeile for the month, and keeps beside them the sums
// of their lists that the insurers' SEPA transfers and the contribution list
// read (in temporary tables of the connection, no part of the file).
BOOL CalcBeitragsgrundlagenGruppen(CDBDatabase* pDatabase, BYTE kassaTyp, const CDateTime& period);

// The statement through which a run of the data id reads its rows in place
// of the stored query of that id, with its parameters (the month, the
// insurer type); empty for a query read as it is. The sorted records of the
// month that CalcBeitragsgrundlagenGruppen packs give the stored query's rows
// in its order (the two rows of a record booked into the month and replaced
// in it in either order), each record found through the index of its month,
// with further columns for the list counts. The Malus rows and the marginal
// leavers' employee-provision rows of the month are read from the employments
// that end in it. The employee-provision rows of the month's records come
// summed per list, in the order of the lists (as the contribution list adds
// them), and the insurers' SEPA transfers give the stored query's rows in its
// order, both from the sums that CalcBeitragsgrundlagenGruppen kept of the
// work tables it filled (for its month), not by the stored view chain's scans
// of all payroll records.
std::string BeitragsnachweisQuelle(WORD nDataId);

// Refills BuchungsbelegTmp2 with the Malus, employee-provision, surcharge
// and cent-balancing amounts of the month (before 2019; from 2019 the table
// is only emptied). The month given chooses the groups, the year's rule and
// the statutory data: the yearly cost-centre voucher asks for every month.
BOOL CalcBeitragsnachweisSummen(CDBDatabase* pDatabase, const CDateTime& period);

// The list packing over the raw entries of a month, in their order: merge,
// split by sign, number the accounts that fit into 12 rows and pack those
// that do not. The result carries every entry's list number.
TBeitragsgruppen PackBeitragsgruppen(const TBeitragsgruppen& raw);

// Adds each source entry to the target's entry of its account and group (the
// first one), or appends it: the records merged stay ascending without
// duplicates, the bases are added, the target entry keeps its flags.
void MergeBeitragsgruppen(const TBeitragsgruppen& source, TBeitragsgruppen& target);
