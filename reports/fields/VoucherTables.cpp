// The work tables of the booking and cost-centre vouchers and of the
// annual payroll journal: the month's booking lines, the cost-centre shares
// of its postings and the levies of every employment over a period.
//
// A work table is emptied by its table id: the statement takes the name
// from the program's own table registry, never from outside, and every
// value goes in through the record object or as a bound parameter.
#include "reports/fields/VoucherTables.h"

#include "app/AppChecks.h"
#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TypePtr.h"
#include "payroll/Spalten.h"
#include "platform/dao/DaoDefs.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/WorkTable.h"
#include "util/ProgressGuard.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"
#include "values/TypeDate.h"

namespace {

// The ids without a V are the work tables emptied and refilled below. The V ids are their sources:
// 65488 and 65336 are opened and read row by row, while 65164 and 65163 are run as action queries.
constexpr WORD DBID_BUCHUNGSBELEGROH = 65165;
constexpr WORD DBID_KOSTENSTELLENBELEGTMP = 65530;
constexpr WORD DBID_LOHNJOURNALJAHRTMP = 65337;
constexpr WORD DBID_VKOSTENSTELLENBELEGTMP = 65488;
constexpr WORD DBID_VLOHNJOURNALJAHRTMP = 65336;
constexpr WORD DBID_VBUCHUNGSBELEG_INSERTROH1 = 65164;
constexpr WORD DBID_VBUCHUNGSBELEG_INSERTROH2 = 65163;

}  // namespace

// ---- the booking voucher ---------------------------------------------------------------------------------

BOOL PrepareBookingVoucher(CDBDatabase* pDatabase, const CDateTime& month)
{
    if (!pDatabase)
        return FALSE;
    CProgressGuard guard;
    const std::string monthText = month.FormatMonthName(TRUE);
    guard.SetStatusText("Berechne Buchungsbeleg Teil 1 (%s) ...", monthText.c_str());
    // The table is emptied once, ahead of both insert queries. Emptying it again between them
    // would lose what the first one wrote.
    if (!EmptyWorkTable(pDatabase, DBID_BUCHUNGSBELEGROH))
        return FALSE;
    // The month as the date the queries compare with their records.
    const std::vector<CDaoValue> params = {
        CDaoValue(FormatSafe("%04d-%02u-01", static_cast<int>(month.m_nYear), static_cast<unsigned>(month.m_nMonth)))};
    guard.SetStatusText("Berechne Buchungsbeleg Teil 2 (%s) ...", monthText.c_str());
    // Both queries take the same single parameter, the first day of the month as text: March 2024
    // gives 2024-03-01.
    if (!RunActionQuery(pDatabase, DBID_VBUCHUNGSBELEG_INSERTROH1, params))
        return FALSE;
    guard.SetStatusText("Berechne Buchungsbeleg Teil 3 (%s) ...", monthText.c_str());
    return RunActionQuery(pDatabase, DBID_VBUCHUNGSBELEG_INSERTROH2, params);
}

// ---- the cost-centre shares -------------------------------------------------------------------------------

BOOL ComputeCostCentreShares(CDBDatabase* pDatabase, const CDateTime& month, BOOL bEmptyFirst)
{
    if (!pDatabase)
        return FALSE;
    CProgressGuard guard;
    guard.SetStatusText("Berechne Kostenstellen (%s) ...", month.FormatMonthName(TRUE).c_str());
    CDBData postings(DBID_VKOSTENSTELLENBELEGTMP, pDatabase);
    // The month is the query's parameter 0 and has to be set before Open runs the query.
    CTypePtr<CSDate>(&postings, 0) = month;
    if (!postings.Open() || !postings.MoveFirst())
        return FALSE;
    // The postings are opened first, so a failure up to here leaves the old shares in place.
    // Without bEmptyFirst the new rows are added to those already in the table.
    if (bEmptyFirst && !EmptyWorkTable(pDatabase, DBID_KOSTENSTELLENBELEGTMP))
        return FALSE;
    CDBData shares(DBID_KOSTENSTELLENBELEGTMP, pDatabase);
    if (!shares.Open())
        return FALSE;

    const auto Write = [&shares](LONG betrieb, LONG konto, LONG kostenstelle, LONGLONG soll) {
        if (!shares.AddNew())
            return FALSE;
        SchreibeZahl(&shares, "BetriebNr", betrieb);
        SchreibeZahl(&shares, "KontoNr", konto);
        SchreibeZahl(&shares, "KostenstelleNr", kostenstelle);
        SchreibeGeld(&shares, "Soll", soll);
        return shares.Update();
    };
    // Running totals of the current group, meaning neighbouring rows with the same establishment,
    // payroll record and account that carry a rate. They serve only to correct the group's last
    // share.
    struct {
        LONGLONG nSoll = 0, nShares = 0, nRates = 0;
        LONG nRows = 0;
    } group;
    while (!postings.IsEOF()) {
        const LONG betrieb = ReadKey(&postings, "BetriebNr");
        const LONG abrechnung = ReadKey(&postings, "AbrechnungNr");
        const LONG konto = ReadKey(&postings, "KontoNr");
        const LONG kostenstelle = ReadKey(&postings, "KostenstelleNr");
        const LONGLONG soll = ReadMoney(&postings, "Soll");
        // A posting without a rate is not split: its whole amount goes to its own cost centre, and
        // no group continues across it.
        if (IsColumnEmpty(&postings, "AnteilSatz")) {
            group = {};
            if (!Write(betrieb, konto, kostenstelle, soll) || !postings.MoveNext())
                return FALSE;
            continue;
        }
        const LONG rate = ReadLong(&postings, "AnteilSatz");
        // A rate of 10000 stands for the whole amount, so 2500 of an amount of 100 gives 25.
        LONGLONG share = MulDivRound64(soll, rate, 10000);
        group.nSoll += soll;
        group.nShares += share;
        group.nRates += rate;
        ++group.nRows;
        // The cursor moves on before the share is written, because only the next row shows whether
        // this one ends its group. From here on the current row's values come from the locals.
        if (!postings.MoveNext())
            return FALSE;
        // The end of the data is tested first, so no column is read past the last row. The
        // comparison relies on the query delivering the rows of a group next to each other.
        const BOOL bLast = postings.IsEOF() || IsColumnEmpty(&postings, "AnteilSatz") ||
                           ReadKey(&postings, "BetriebNr") != betrieb ||
                           ReadKey(&postings, "AbrechnungNr") != abrechnung || ReadKey(&postings, "KontoNr") != konto;
        if (bLast) {
            // Every row of a split repeats the full amount, so nSoll / nRows gives it back. The
            // last share takes the rounding remainder: 100 at rates 3333, 3333 and 3334 rounds to
            // 33 each, 99 in all; exact is 300 * 10000 / 30000 = 100, and the last share becomes
            // 34. Rates adding up to less than 10000 distribute only that part.
            const LONGLONG exact = MulDivRound64(group.nSoll, group.nRates, group.nRows * 10000LL);
            share += exact - group.nShares;
            group = {};
        }
        if (!Write(betrieb, konto, kostenstelle, share))
            return FALSE;
    }
    return TRUE;
}

// ---- the levy sums of a period -----------------------------------------------------------------------------

BOOL ComputeLevySumsForPeriod(CDBDatabase* pDatabase, const CQDLohnApp* pApp, const CDateTime& firstMonth,
                              const CDateTime& lastMonth)
{
    if (!pApp || !pDatabase)
        return FALSE;
    CProgressGuard guard;
    guard.SetStatusText("Berechne Summen für den ausgewählten Zeitraum ...");
    CDBData rows(DBID_VLOHNJOURNALJAHRTMP, pDatabase);
    CTypePtr<CSDate>(&rows, 0) = firstMonth;
    CTypePtr<CSDate>(&rows, 1) = lastMonth;
    // Parameters 2 and 3 carry the application's employee filter, its mode and its code, so the
    // rows depend on the filter set at the time of the call.
    CTypePtr<CByte>(&rows, 2) = static_cast<BYTE>(pApp->MapEmployeeFilterMode());
    CTypePtr<CKey>(&rows, 3) = pApp->GetEmployeeFilter().nCode;
    if (!rows.Open() || !rows.MoveFirst())
        return FALSE;
    if (!EmptyWorkTable(pDatabase, DBID_LOHNJOURNALJAHRTMP))
        return FALSE;
    CDBData sums(DBID_LOHNJOURNALJAHRTMP, pDatabase);
    if (!sums.Open())
        return FALSE;

    // Each pass of the outer loop turns one employment's rows into one sum row. The rows must
    // arrive grouped by EinAustrittNr; an employment split up would get several sum rows.
    while (!rows.IsEOF()) {
        const LONG employment = ReadKey(&rows, "EinAustrittNr");
        LONG betrieb = EMPTY_LONG;
        LONGLONG db = 0, dz = 0, kommSt = 0, uBahnSt = 0;
        while (!rows.IsEOF() && ReadKey(&rows, "EinAustrittNr") == employment) {
            const CDateTime month = ReadDate(&rows, "Monat");
            // Overwritten with every row, so the sum row names the establishment of the
            // employment's last row read.
            betrieb = ReadKey(&rows, "BetriebNr");
            long bundesland = 0;
            // Looked up for each row, as the establishment may change within an employment. An
            // establishment without a result ends the whole computation.
            if (!GetBetriebBundesland(betrieb, bundesland))
                return FALSE;
            // Each levy is computed from a single row's base with that row's month and only then
            // added up, so amounts are rounded and rated per month, not on the period's total.
            db += CalcDB(ReadMoney(&rows, "BMGLDB"), month, FALSE);
            dz += CalcDZ(ReadMoney(&rows, "BMGLDZ"), static_cast<int>(bundesland), month, FALSE);
            kommSt +=
                CalcKommSt(ReadMoney(&rows, "BMGLKommSt"), ReadKey(&rows, "GemeindeArbeitsstaetteNr"), month, FALSE);
            // Unlike the three bases above, this column is read as a plain number, not as money.
            uBahnSt += CalcUBahnSt(ReadLong(&rows, "WochenUBahnSt"), month, FALSE);
            if (!rows.MoveNext())
                return FALSE;
        }
        if (!sums.AddNew())
            return FALSE;
        // The cursor already stands on the next employment or at the end, so the keys come from
        // the locals.
        SchreibeZahl(&sums, "BetriebNr", betrieb);
        SchreibeZahl(&sums, "EinAustrittNr", employment);
        SchreibeGeld(&sums, "DB", db);
        SchreibeGeld(&sums, "DZ", dz);
        SchreibeGeld(&sums, "KommSt", kommSt);
        SchreibeGeld(&sums, "UBahnSt", uBahnSt);
        if (!sums.Update())
            return FALSE;
    }
    return TRUE;
}
