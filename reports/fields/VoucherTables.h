// The work tables of the booking and cost-centre vouchers and of the annual
// payroll journal. Each fills its table inside the caller's transaction and
// leaves it for the queries the caller opens in the same transaction;
// FALSE without a database or after a database error that the database
// layer has shown (the caller rolls back).
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

class CDBData;
class CDBDatabase;
class CDateTime;
class CQDLohnApp;

// Refills BuchungsbelegTmp with the month's DB, DZ, municipal and U-Bahn
// tax per payroll record, the rounding remainders and the totals per
// establishment (and municipality), the retro differences of the year
// included (LevyBookings.cpp).
BOOL FillLevyBookings(CDBDatabase* pDatabase, const CDateTime& month);
// Appends a row to BuchungsbelegTmp, opened by the caller; an
// establishment or municipality of -1 leaves its column empty. FALSE when
// the append or the save fails.
BOOL WriteLevyRow(CDBData* pData, LONG nBetriebNr, LONG nGemeindeArbeitsstaetteNr, LONG nAbrechnungNr,
                  BYTE nAngestellter, BYTE nTyp, LONGLONG nBetrag);

// Refills BuchungsbelegRoh with the month's booking lines.
BOOL PrepareBookingVoucher(CDBDatabase* pDatabase, const CDateTime& month);
// Writes the month's cost-centre shares into KostenstellenbelegTmp (emptied
// first when asked): the shares of a posting add up to its amount exactly.
BOOL ComputeCostCentreShares(CDBDatabase* pDatabase, const CDateTime& month, BOOL bEmptyFirst);
// Refills LohnjournalJahrTmp with the levies of every employment from the
// first to the last month, for the application's employee filter.
BOOL ComputeLevySumsForPeriod(CDBDatabase* pDatabase, const CQDLohnApp* pApp, const CDateTime& firstMonth,
                              const CDateTime& lastMonth);
