// The employer levies an establishment owes for a payroll month: the DB and
// the DZ of its month's bases, each base less its share of the allowance of
// small payrolls (of the company's month total), at the rates of the month,
// and what the month's retro-calculations of earlier months of the year
// change in those months' DB and DZ or municipal tax.
//
// Every report that pays, books or lists these levies takes them from here,
// so that the tax office's settlement, the transfer list, the levy bookings
// and the establishment account agree to the cent.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <span>

class CDBData;
class CDBDatabase;

struct CDBDZ {
    LONGLONG nDB = 0;
    LONGLONG nDZ = 0;
};

// The DB and DZ of the bases with the allowance of the company's month
// totals, at the rates of the month and the DZ rate of the federal state
// (index 0..8; another throws a CCalcError).
CDBDZ CalcDBDZ(LONGLONG baseDB, LONGLONG totalDB, LONGLONG baseDZ, LONGLONG totalDZ, int nBundesland,
               const CDateTime& month);
// The same of a row of the month's establishment sums: its columns
// SummeBMGLDB, GesamtBMGLDB, SummeBMGLDZ, GesamtBMGLDZ and Bundesland; the
// DB or the DZ alone (the DB reads no federal state).
CDBDZ CalcDBDZ(CDBData* pRow, const CDateTime& month);
LONGLONG CalcDBOfSums(CDBData* pRow, const CDateTime& month);
LONGLONG CalcDZOfSums(CDBData* pRow, const CDateTime& month);

// What the retro-calculations made in the month change in the levies of the
// earlier months of its year: the levy of each such month of the records
// after the retro-calculation less that of the records before it, summed
// over the months whose own base changed. bLevyDBDZ: the DB (nValue1) and DZ
// (*pValue2) of the establishment nBetriebNr (-1 every one) with the DZ of
// nBundesland; else the municipal tax (nValue1) of the workplace
// municipality nGemeindeNr (-1 every one) within nBetriebNr. FALSE when the
// records cannot be read; the values are then unchanged.
BOOL CalcRetroLevyDifference(CDBDatabase& database, BOOL bLevyDBDZ, LONG nBetriebNr, LONG nGemeindeNr,
                             const CDateTime& month, int nBundesland, LONGLONG& nValue1, LONGLONG* pValue2);

// Adds the amount to the year entry nMonth + 12 of the sums, and to the
// month's entry nMonth when bToMonth; an entry holding the empty money
// marker starts from 0. The sums must have more than nMonth + 12 entries.
void AddToMonthSums(std::span<LONGLONG> sums, int nMonth, LONGLONG nAmount, BOOL bToMonth);

// The month's DB and DZ of an establishment's row of sums (CalcDBDZ) and
// their retro differences (the row's establishment nBetriebNr). FALSE when
// the records cannot be read.
BOOL CalcBetriebDBDZ(CDBDatabase& database, CDBData* pRow, LONG nBetriebNr, const CDateTime& month, CDBDZ& levy,
                     CDBDZ& retro);
