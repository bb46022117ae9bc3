// The employer levies an establishment owes for a payroll month.
#include "payroll/BetriebsAbgaben.h"

#include "calc/LohnCalcAbgaben.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "values/FormatSafe.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// The bases of one state of the year: entry m (1..12) of the records that
// match the establishment and municipality, m + 12 of the whole company.
using CMonthBases = std::array<LONGLONG, 25>;

}  // namespace

// Each levy takes its own pair of base and company total; only the DZ depends on the federal
// state, so an invalid nBundesland fails in the second call.
CDBDZ CalcDBDZ(LONGLONG baseDB, LONGLONG totalDB, LONGLONG baseDZ, LONGLONG totalDZ, int nBundesland,
               const CDateTime& month)
{
    CDBDZ levy;
    levy.nDB = CalcDBMitFreibetrag(baseDB, totalDB, month, FALSE);
    levy.nDZ = CalcDZMitFreibetrag(baseDZ, totalDZ, nBundesland, month, FALSE);
    return levy;
}

LONGLONG CalcDBOfSums(CDBData* pRow, const CDateTime& month)
{
    return CalcDBMitFreibetrag(ReadMoney(pRow, "SummeBMGLDB"), ReadMoney(pRow, "GesamtBMGLDB"), month, FALSE);
}

LONGLONG CalcDZOfSums(CDBData* pRow, const CDateTime& month)
{
    return CalcDZMitFreibetrag(ReadMoney(pRow, "SummeBMGLDZ"), ReadMoney(pRow, "GesamtBMGLDZ"),
                               static_cast<int>(ReadLong(pRow, "Bundesland")), month, FALSE);
}

// Built from the two single-levy functions, so that a report taking the DB or the DZ alone gets
// the same amount as one taking the pair.
CDBDZ CalcDBDZ(CDBData* pRow, const CDateTime& month)
{
    CDBDZ levy;
    levy.nDB = CalcDBOfSums(pRow, month);
    levy.nDZ = CalcDZOfSums(pRow, month);
    return levy;
}

void AddToMonthSums(std::span<LONGLONG> sums, int nMonth, LONGLONG nAmount, BOOL bToMonth)
{
    // The empty marker is itself a number, so it has to become 0 before the addition. With nMonth
    // 3, an amount of 500 and bToMonth FALSE, entry 15 gains 500 and entry 3 keeps its marker.
    const auto Add = [&sums, nAmount](size_t i) {
        if (sums[i] == EMPTY_MONEY)
            sums[i] = 0;
        sums[i] += nAmount;
    };
    Add(static_cast<size_t>(nMonth + 12));
    if (bToMonth)
        Add(static_cast<size_t>(nMonth));
}

BOOL CalcRetroLevyDifference(CDBDatabase& database, BOOL bLevyDBDZ, LONG nBetriebNr, LONG nGemeindeNr,
                             const CDateTime& month, int nBundesland, LONGLONG& nValue1, LONGLONG* pValue2)
{
    CDBData records(DBID_ABRECHNUNG, &database);

    // The employment-months retro-calculated in the month.
    std::vector<std::pair<LONG, CDateTime>> retro;
    // The keys are collected completely first, because the second filter below reuses the same
    // record object and drops these rows.
    if (!records.SetFilter("AufrollungMonat = " + month.FormatSqlLiteral(), TRUE))
        return FALSE;
    while (!records.IsEOF()) {
        retro.emplace_back(ReadKey(&records, "EinAustrittNr"), ReadDate(&records, "Monat"));
        if (!records.MoveNext())
            return FALSE;
    }

    // Entry 0 stays unused. The marker tells a month without a row from a month whose bases add up
    // to 0.
    CMonthBases after[3], before[3];
    for (int i = 0; i < 3; ++i) {
        after[i].fill(EMPTY_MONEY);
        before[i].fill(EMPTY_MONEY);
    }
    // The position here is the index i of every later step: 0 the DB, 1 the DZ, 2 the municipal
    // tax.
    static const char* const kBases[3] = {"BMGLDB", "BMGLDZ", "BMGLKommSt"};
    CDateTime previous = month;
    previous.SubtractMonths(1);
    // Only months before the payroll month are read; in January no row passes and the difference
    // is 0.
    if (!records.SetFilter(FormatSafe("YEAR(Monat) = %d AND MONTH(Monat) < %u", static_cast<int>(month.m_nYear),
                                      static_cast<unsigned>(month.m_nMonth)),
                           TRUE))
        return FALSE;
    while (!records.IsEOF()) {
        const CDateTime monat = ReadDate(&records, "Monat");
        const CDateTime rolledIn = ReadDate(&records, "AufrollungMonat");
        const CDateTime rolledOut = ReadDate(&records, "AufgerolltMonat");
        // A row that fails this test still enters the company total, from which the allowance
        // share is worked out.
        const BOOL bMatches = (nBetriebNr == -1 || ReadKey(&records, "BetriebNr") == nBetriebNr) &&
                              (nGemeindeNr == -1 || ReadKey(&records, "GemeindeArbeitsstaetteNr") == nGemeindeNr);
        const std::pair<LONG, CDateTime> key(ReadKey(&records, "EinAustrittNr"), monat);
        // A row whose employment-month was not retro-calculated in this month belongs to both
        // states and cancels out of the difference.
        const BOOL bListed = std::find(retro.begin(), retro.end(), key) != retro.end();
        // For May, a March row rolled out in May is no longer valid afterwards (May < May fails),
        // while its replacement rolled in in May is.
        const BOOL bAfter = !bListed ||
                            ((rolledIn.IsEmpty() || rolledIn == month) && (rolledOut.IsEmpty() || month < rolledOut));
        // The state at the end of the previous month. The third alternative admits a row from an
        // older retro-calculation that is replaced only now: rolled in in March and rolled out in
        // May, it is the one valid before May.
        const BOOL bBefore =
            !bListed || ((rolledIn.IsEmpty() || rolledIn == previous || (rolledIn < previous && rolledOut == month)) &&
                         (rolledOut.IsEmpty() || previous < rolledOut));
        for (int i = 0; i < 3; ++i) {
            const LONGLONG base = ReadMoney(&records, kBases[i]);
            if (bAfter)
                AddToMonthSums(after[i], monat.m_nMonth, base, bMatches);
            if (bBefore)
                AddToMonthSums(before[i], monat.m_nMonth, base, bMatches);
        }
        if (!records.MoveNext())
            return FALSE;
    }

    // Only the months whose own base changed contribute.
    LONGLONG difference[3] = {0, 0, 0};
    for (int m = 1; m < month.m_nMonth; ++m) {
        // Both states are calculated at the rates of the earlier month itself, not at those of the
        // payroll month.
        const CDateTime day(month.m_nYear, static_cast<WORD>(m), 1);
        for (int i = 0; i < 3; ++i) {
            // Skips the bases not asked for: the municipal tax when bLevyDBDZ is set, the DB and
            // the DZ otherwise. The conversion to bool lets any nonzero BOOL count as set.
            if ((i == 2) == bool(bLevyDBDZ))
                continue;
            const CMonthBases& a = after[i];
            const CMonthBases& b = before[i];
            // An unchanged own base is skipped even when the company total moved, and so is a
            // month that has no matching row in one of the two states.
            if (a[m] == b[m] || a[m] == EMPTY_MONEY || b[m] == EMPTY_MONEY)
                continue;
            const auto Levy = [&](const CMonthBases& bases) {
                switch (i) {
                case 0:
                    return CalcDBMitFreibetrag(bases[m], bases[m + 12], day, FALSE);
                case 1:
                    return CalcDZMitFreibetrag(bases[m], bases[m + 12], nBundesland, day, FALSE);
                default:
                    return CalcKommStMitFreibetrag(bases[m], bases[m + 12], nGemeindeNr, day, FALSE);
                }
            };
            // Positive when the retro-calculation raised the levy: 390 after and 370 before add
            // 20, the reverse subtracts 20.
            difference[i] += Levy(a) - Levy(b);
        }
    }
    nValue1 = bLevyDBDZ ? difference[0] : difference[2];
    if (pValue2)
        *pValue2 = bLevyDBDZ ? difference[1] : 0;
    return TRUE;
}

BOOL CalcBetriebDBDZ(CDBDatabase& database, CDBData* pRow, LONG nBetriebNr, const CDateTime& month, CDBDZ& levy,
                     CDBDZ& retro)
{
    // The month's own levy is set before the records are read, so it holds its value even when the
    // retro part returns FALSE; retro is then zero.
    levy = CalcDBDZ(pRow, month);
    retro = CDBDZ();
    return CalcRetroLevyDifference(database, TRUE, nBetriebNr, -1, month,
                                   static_cast<int>(ReadLong(pRow, "Bundesland")), retro.nDB, &retro.nDZ);
}
