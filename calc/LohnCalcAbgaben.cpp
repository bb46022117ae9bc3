// Employer levies and the age code of older employees.
#include "calc/LohnCalcAbgaben.h"

#include "calc/BerDaten.h"
#include "calc/LohnCalcPeriode.h"
#include "values/MulDiv.h"

using namespace LohnCalcPeriode;

namespace {

// Puts the shared period cursor g_BerDaten on the date. Rate readers such as DBSatz take no date
// themselves, so a function has to pass through here before it reads a rate.
void Position(const CDateTime& date, BOOL refuseBefore2002)
{
    g_BerDaten.SetPeriod(date, refuseBefore2002);
}

void PruefeBundesland(int stateIndex)
{
    if (stateIndex < 0 || stateIndex > 8)
        throw CCalcError(TEXT_DZ_BUNDESLAND);
}

}  // namespace

LONGLONG CalcDB(LONGLONG base, const CDateTime& date, BOOL refuseBefore2002)
{
    Position(date, refuseBefore2002);
    // The rate counts hundredths of a percent: a base of 100000 at a rate of 390 gives 100000 *
    // 390 / 10000 = 3900.
    return MulDivRound64NoThrow(base, DBSatz(), 10000);
}

LONGLONG CalcDZ(LONGLONG base, int stateIndex, const CDateTime& date, BOOL refuseBefore2002)
{
    // Tested before the cursor moves, so a refused index leaves g_BerDaten where it stood.
    PruefeBundesland(stateIndex);
    Position(date, refuseBefore2002);
    return MulDivRound64(base, DZSatz(stateIndex), 10000);
}

LONG GetKommStRateAt(LONG key, const CDateTime& date, BOOL refuseBefore2002)
{
    Position(date, refuseBefore2002);
    return KommStSatz(key);
}

LONGLONG CalcKommSt(LONGLONG base, LONG key, const CDateTime& date, BOOL refuseBefore2002)
{
    return MulDivRound64NoThrow(base, GetKommStRateAt(key, date, refuseBefore2002), 10000);
}

LONGLONG GetUBahnStWeeklyAt(const CDateTime& date, BOOL refuseBefore2002)
{
    Position(date, refuseBefore2002);
    return UBahnWoche();
}

LONGLONG CalcUBahnSt(LONG weeks, const CDateTime& date, BOOL refuseBefore2002)
{
    return static_cast<LONGLONG>(static_cast<LONG>(weeks *
                                                   static_cast<LONG>(GetUBahnStWeeklyAt(date, refuseBefore2002))));
}

LONGLONG ApplyDBFreibetrag(LONGLONG base, LONGLONG monthTotal, const CDateTime& date, BOOL refuseBefore2002)
{
    Position(date, refuseBefore2002);
    if (monthTotal > 0 && monthTotal <= DBFreibetragGrenze() && base > 0) {
        // Each base bears its proportion of the one allowance of the month. With an allowance of
        // 100000, a base of 50000 and a month total of 200000, 25000 comes off and 25000 remains.
        base -= MulDivRound64NoThrow(DBFreibetrag(), base, monthTotal);
        // A month total smaller than the allowance makes the share larger than the base itself.
        if (base < 0)
            base = 0;
    }
    return base;
}

LONGLONG CalcDBMitFreibetrag(LONGLONG base, LONGLONG monthTotal, const CDateTime& date, BOOL refuseBefore2002)
{
    return CalcDB(ApplyDBFreibetrag(base, monthTotal, date, refuseBefore2002), date, refuseBefore2002);
}

LONGLONG CalcDZMitFreibetrag(LONGLONG base, LONGLONG monthTotal, int stateIndex, const CDateTime& date,
                             BOOL refuseBefore2002)
{
    PruefeBundesland(stateIndex);
    return CalcDZ(ApplyDBFreibetrag(base, monthTotal, date, refuseBefore2002), stateIndex, date, refuseBefore2002);
}

LONGLONG CalcKommStMitFreibetrag(LONGLONG base, LONGLONG monthTotal, LONG key, const CDateTime& date,
                                 BOOL refuseBefore2002)
{
    return CalcKommSt(ApplyDBFreibetrag(base, monthTotal, date, refuseBefore2002), key, date, refuseBefore2002);
}

LONG Calc20Prozent(LONG amount)
{
    return MulDivRound(amount, 20, 100);
}

LONGLONG Calc20Prozent64(LONGLONG amount)
{
    return MulDivRound64(amount, 20, 100);
}

LONG GetAeltereDNCode(const CDateTime& periodDate, const CDateTime& birthDate, BOOL secondFlag, BOOL olderFlag,
                      BOOL forceFlag)
{
    if (Jahr(periodDate) <= 2018)
        return 0;
    const int alter = periodDate.GetDifference(birthDate).m_nYear;
    if (alter >= 60) {
        // From 60 on, secondFlag chooses between 3 and 2 up to age 62. Above that, or with
        // forceFlag, only olderFlag counts: age 61 with forceFlag and olderFlag gives 14. Below 60
        // forceFlag has no effect.
        if (alter > 62 || forceFlag)
            return olderFlag ? 14 : 6;
        return secondFlag ? 3 : 2;
    }
    return secondFlag ? 1 : 0;
}
