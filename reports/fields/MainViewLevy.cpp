// CMainView: the employer levies of a payroll month as booking rows.
//
// FillLevyBookings splits the DB and DZ owed by each establishment, and the
// municipal and U-Bahn tax owed by each establishment and workplace
// municipality, over the month's payroll records, so that the shares add up
// to the levy exactly: the rounding remainder goes to the record with the
// largest share. Retro-calculations made in the month for earlier months of
// the year add the change of those months' levies (CalcRetroLevyDifference),
// split over the retro bases. The rows go into BuchungsbelegTmp, which the
// booking and cost-centre vouchers read inside their own transaction.
#include "reports/MainView.h"

#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "document/MainDoc.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/WorkTable.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"
#include "values/TypeDate.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {

// Two nested groups drive the run: FillLevyBookings keeps an establishment open and, inside it, a
// municipality. Opening a group computes its levies and, through CalcRetroLevyDifference, what the
// retro-calculations change in them. Each payroll row then takes its proportional share, and
// closing a group writes the rounding remainder and the negated total. Because a group ends as
// soon as the next row has another key, the rows must arrive ordered by establishment and then by
// municipality. CalcRetroLevyDifference keeps nothing between calls and reads the stored payroll
// records itself.
constexpr WORD DBID_BUCHUNGSBELEGTMP = 65532;
constexpr WORD DBID_VBUCHUNGSBELEGTMP = 65507;

// The levy kinds of the booking rows.
enum : BYTE {
    // Kinds 0 to 3 hold the shares and remainders booked to payroll records; 4 to 7 hold the
    // negated group totals, each numbered four above its share kind, for example 2 and 6 for the
    // municipal tax.
    kTypDB = 0,
    kTypDZ = 1,
    kTypKommSt = 2,
    kTypUBahnSt = 3,
    kTypDBGesamt = 4,
    kTypDZGesamt = 5,
    kTypKommStGesamt = 6,
    kTypUBahnStGesamt = 7,
};

// value × part ÷ whole to the cent; nothing to split is 0 whatever the whole.
LONGLONG Share(LONGLONG value, LONGLONG part, LONGLONG whole)
{
    // The zero test keeps a group without a levy away from the division, where its base sum may be
    // zero too. With a value of 100 and three parts of 1 out of 3, each share is 33, which leaves
    // 1 for the remainder row.
    return value == 0 ? 0 : MulDivRound64(value, part, whole);
}

// The bases of one state of the year: entry m (1..12) of the records that
// match the establishment and municipality, m + 12 of the whole company.
using CMonthBases = std::array<LONGLONG, 25>;

// An entry is empty until the first base of its month is added.
void AddBase(CMonthBases& bases, int nMonth, LONGLONG amount, BOOL bToMonth)
{
    // The company entry takes every amount, the month's own entry just the matching ones; -1
    // stands for no entry. For March, an amount that matches goes to entries 15 and 3, any other
    // to 15 alone.
    for (const int i : {nMonth + 12, bToMonth ? nMonth : -1}) {
        if (i < 0)
            continue;
        LONGLONG& entry = bases[static_cast<size_t>(i)];
        if (entry == EMPTY_MONEY)
            entry = 0;
        entry += amount;
    }
}

// The record that takes the rounding remainder of its group: the one with
// the largest positive share, the first of equal ones.
struct CRemainderRecord {
    // Stays empty while no positive share has been offered; the Receiver lambda in
    // FillLevyBookings tests for this and falls back to the group's last record.
    LONG nAbrechnungNr = EMPTY_LONG;
    BYTE nAngestellter = 0;
    LONGLONG nShare = 0;

    void Offer(LONG nRecord, BYTE nKind, LONGLONG share)
    {
        // The strict comparison against a start of 0 rejects zero and negative shares and keeps
        // the earlier record on a tie: of the shares 33, 33 and 33 the first one stays.
        if (share > nShare) {
            nAbrechnungNr = nRecord;
            nAngestellter = nKind;
            nShare = share;
        }
    }
};

}  // namespace

// Rebuilds the bases of the year's earlier months twice, as they stand with this month's
// retro-calculations and as they stood a month before, and sums the levy differences. With
// bLevyDBDZ set, nValue1 receives the DB and pValue2 the DZ change; otherwise nValue1 receives the
// municipal tax and pValue2, if given, 0. A number of -1 for establishment or municipality matches
// every record. On FALSE the results are left untouched. A CCalcError passes through to the
// caller, so calls belong inside a try block, as in FillLevyBookings and GetGemeindeFieldValue.
BOOL CMainView::CalcRetroLevyDifference(BOOL bLevyDBDZ, LONG nBetriebNr, LONG nGemeindeNr, const CDateTime& month,
                                        int nBundesland, LONGLONG& nValue1, LONGLONG* pValue2)
{
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    if (!pDatabase)
        return FALSE;
    CDBData records(DBID_ABRECHNUNG, pDatabase);

    // The employment-months retro-calculated in the month.
    std::vector<std::pair<LONG, CDateTime>> retro;
    if (!records.SetFilter("AufrollungMonat = " + month.FormatSqlLiteral(), TRUE))
        return FALSE;
    while (!records.IsEOF()) {
        retro.emplace_back(ReadKey(&records, "EinAustrittNr"), ReadDate(&records, "Monat"));
        if (!records.MoveNext())
            return FALSE;
    }

    // Index 0 is DB, 1 is DZ and 2 is municipal tax, in the order of kBases and difference.
    // Filling with EMPTY_MONEY keeps a month without records distinct from one whose bases add up
    // to 0.
    CMonthBases after[3], before[3];
    for (int i = 0; i < 3; ++i) {
        after[i].fill(EMPTY_MONEY);
        before[i].fill(EMPTY_MONEY);
    }
    static const char* const kBases[3] = {"BMGLDB", "BMGLDZ", "BMGLKommSt"};
    CDateTime previous = month;
    previous.SubtractMonths(1);
    // In January no month number is below 1, so no record is read and the change is 0.
    if (!records.SetFilter(FormatSafe("YEAR(Monat) = %d AND MONTH(Monat) < %u", static_cast<int>(month.m_nYear),
                                      static_cast<unsigned>(month.m_nMonth)),
                           TRUE))
        return FALSE;
    while (!records.IsEOF()) {
        const CDateTime monat = ReadDate(&records, "Monat");
        const CDateTime rolledIn = ReadDate(&records, "AufrollungMonat");
        const CDateTime rolledOut = ReadDate(&records, "AufgerolltMonat");
        // The match decides just whether a record counts for the month's own base. Records of
        // other establishments and municipalities are still needed for the company total, from
        // which the allowance is worked out.
        const BOOL bMatches = (nBetriebNr == -1 || ReadKey(&records, "BetriebNr") == nBetriebNr) &&
                              (nGemeindeNr == -1 || ReadKey(&records, "GemeindeArbeitsstaetteNr") == nGemeindeNr);
        const std::pair<LONG, CDateTime> key(ReadKey(&records, "EinAustrittNr"), monat);
        const BOOL bListed = std::find(retro.begin(), retro.end(), key) != retro.end();
        // A record whose employment-month was not recalculated now counts in both states and
        // cancels out. Of a recalculated one, each state picks its own version. With May as the
        // month, a March record with AufgerolltMonat May fails here, since May is not before May,
        // while its replacement with AufrollungMonat May passes.
        const BOOL bAfter = !bListed || ((rolledIn.IsEmpty() || rolledIn == month) &&
                                         (rolledOut.IsEmpty() || month < rolledOut));
        // The same choice as seen from the previous month. In the May example the replaced March
        // record passes, because April lies before May, and the replacement fails, because its
        // AufrollungMonat is neither empty nor April or earlier.
        const BOOL bBefore =
            !bListed ||
            ((rolledIn.IsEmpty() || rolledIn == previous || (rolledIn < previous && rolledOut == month)) &&
             (rolledOut.IsEmpty() || previous < rolledOut));
        for (int i = 0; i < 3; ++i) {
            const LONGLONG base = ReadMoney(&records, kBases[i]);
            if (bAfter)
                AddBase(after[i], monat.m_nMonth, base, bMatches);
            if (bBefore)
                AddBase(before[i], monat.m_nMonth, base, bMatches);
        }
        if (!records.MoveNext())
            return FALSE;
    }

    // Only the months whose own base changed contribute.
    LONGLONG difference[3] = {0, 0, 0};
    for (int m = 1; m < month.m_nMonth; ++m) {
        const CDateTime day(month.m_nYear, static_cast<WORD>(m), 1);
        for (int i = 0; i < 3; ++i) {
            // Skips the municipal tax when DB and DZ are wanted, and DB and DZ when the municipal
            // tax is wanted. This is why callers can pass -1 as nBundesland for the municipal tax:
            // the DZ calculation is not reached.
            if ((i == 2) == bool(bLevyDBDZ))
                continue;
            const CMonthBases& a = after[i];
            const CMonthBases& b = before[i];
            // The sentinel must not enter the levy calculation as an amount, so a month that is
            // empty in either state is passed over.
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
            difference[i] += Levy(a) - Levy(b);
        }
    }
    nValue1 = bLevyDBDZ ? difference[0] : difference[2];
    if (pValue2)
        *pValue2 = bLevyDBDZ ? difference[1] : 0;
    return TRUE;
}

// Rebuilds the work table for one month. For each group and levy the shares, the remainder and the
// negated total add up to zero: a DB of 100 split into 33, 33 and 33 gets a remainder of 1 and a
// total of -100. A FALSE result can leave the table partly filled, since rows already written are
// not taken back here.
BOOL CMainView::FillLevyBookings(const CDateTime& month)
{
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    if (!pDatabase)
        return FALSE;
    CProgressGuard guard;
    guard.SetStatusText("Berechne DB, DZ, KommSt, UBahnSt (%s) ...", month.FormatMonthName(TRUE).c_str());

    CDBData rows(DBID_VBUCHUNGSBELEGTMP, pDatabase);
    CTypePtr<CSDate>(&rows, 0) = month;
    // Checked before the work table is emptied, so a failure here leaves the table's previous rows
    // in place.
    if (!rows.Open() || !rows.MoveFirst())
        return FALSE;
    if (!EmptyWorkTable(pDatabase, DBID_BUCHUNGSBELEGTMP))
        return FALSE;
    CDBData levies(DBID_BUCHUNGSBELEGTMP, pDatabase);
    if (!levies.Open())
        return FALSE;

    // Per municipality: the base and the tax given to the establishments so far.
    std::map<LONG, std::pair<LONGLONG, LONGLONG>> municipalities;
    struct {
        BOOL bOpen = FALSE;
        LONG nBetriebNr = EMPTY_LONG;
        LONGLONG db = 0, dz = 0, retroDB = 0, retroDZ = 0, dbAssigned = 0, dzAssigned = 0;
        CRemainderRecord remainder;
    } betrieb;
    struct {
        BOOL bOpen = FALSE;
        LONG nGemeindeNr = EMPTY_LONG;
        LONGLONG kommSt = 0, retro = 0, assigned = 0, uBahnStAssigned = 0;
        CRemainderRecord remainder;
    } gemeinde;

    const auto Write = [&levies](LONG b, LONG g, LONG record, BYTE kind, BYTE typ, LONGLONG amount) {
        return WriteLevyRow(&levies, b, g, record, kind, typ, amount);
    };

    try {
        while (!rows.IsEOF()) {
            const LONG nBetriebNr = ReadKey(&rows, "BetriebNr");
            const LONG nGemeindeNr = ReadKey(&rows, "GemeindeArbeitsstaetteNr");
            const LONG nAbrechnungNr = ReadKey(&rows, "AbrechnungNr");
            const BYTE nAngestellter = ReadLong(&rows, "Angestellter") != 0 ? 1 : 0;
            const int nBundesland = static_cast<int>(ReadLong(&rows, "Bundesland"));
            if (!betrieb.bOpen) {
                // Resets the assigned sums and the remainder record as well, which would otherwise
                // carry over from the previous establishment.
                betrieb = {};
                betrieb.bOpen = TRUE;
                betrieb.nBetriebNr = nBetriebNr;
                // The group's sums are read from its first row alone, so the view has to repeat
                // them on each row of the group. The same holds for the municipality's sums below.
                betrieb.db = CalcDBMitFreibetrag(ReadMoney(&rows, "SummeBMGLDB"),
                                                 ReadMoney(&rows, "GesamtBMGLDB"), month, FALSE);
                betrieb.dz = CalcDZMitFreibetrag(ReadMoney(&rows, "SummeBMGLDZ"),
                                                 ReadMoney(&rows, "GesamtBMGLDZ"), nBundesland, month, FALSE);
                if (!CalcRetroLevyDifference(TRUE, nBetriebNr, -1, month, nBundesland, betrieb.retroDB,
                                             &betrieb.retroDZ))
                    return FALSE;
            }
            if (!gemeinde.bOpen) {
                gemeinde = {};
                gemeinde.bOpen = TRUE;
                gemeinde.nGemeindeNr = nGemeindeNr;
                const LONGLONG base = ReadMoney(&rows, "SummeBMGLKommSt");
                const LONGLONG total = ReadMoney(&rows, "GesamtBMGLKommSt");
                const LONGLONG municipalityBase = ReadMoney(&rows, "SummeGemeindeBMGLKommSt");
                // Lives across establishments, unlike the gemeinde group. If the tax on the whole
                // base is 1001 and the first of two establishments was given 500, the second owes
                // 501, whatever its own base alone would yield. A further establishment with a
                // base of 0 then gets 1001 - 1001 = 0.
                auto& given = municipalities[nGemeindeNr];
                gemeinde.kommSt = CalcKommStMitFreibetrag(base, total, nGemeindeNr, month, FALSE);
                given.first += base;
                // The last establishment of the municipality owes what is left
                // of the tax of the municipality's whole base.
                if (given.first == municipalityBase)
                    gemeinde.kommSt =
                        CalcKommStMitFreibetrag(municipalityBase, total, nGemeindeNr, month, FALSE) - given.second;
                given.second += gemeinde.kommSt;
                if (!CalcRetroLevyDifference(FALSE, nBetriebNr, nGemeindeNr, month, -1, gemeinde.retro, nullptr))
                    return FALSE;
            }

            // The retro change and the month's levy are split over different bases and rounded
            // separately, so both roundings end up in the one remainder.
            const LONGLONG db = Share(betrieb.retroDB, ReadMoney(&rows, "AufrBMGLDB"),
                                      ReadMoney(&rows, "AufrSummeBMGLDB")) +
                                Share(betrieb.db, ReadMoney(&rows, "BMGLDB"), ReadMoney(&rows, "SummeBMGLDB"));
            const LONGLONG dz = Share(betrieb.retroDZ, ReadMoney(&rows, "AufrBMGLDZ"),
                                      ReadMoney(&rows, "AufrSummeBMGLDZ")) +
                                Share(betrieb.dz, ReadMoney(&rows, "BMGLDZ"), ReadMoney(&rows, "SummeBMGLDZ"));
            const LONGLONG kommSt =
                Share(gemeinde.retro, ReadMoney(&rows, "AufrBMGLKommSt"),
                      ReadMoney(&rows, "AufrSummeBMGLKommSt")) +
                Share(gemeinde.kommSt, ReadMoney(&rows, "BMGLKommSt"), ReadMoney(&rows, "SummeBMGLKommSt"));
            // Calculated per record from its weeks and not split from a group amount, so this tax
            // has no remainder; its total is the sum of the records.
            const LONGLONG uBahnSt = CalcUBahnSt(ReadLong(&rows, "WochenUBahnSt"), month, FALSE);
            betrieb.dbAssigned += db;
            betrieb.dzAssigned += dz;
            gemeinde.assigned += kommSt;
            gemeinde.uBahnStAssigned += uBahnSt;
            // DZ shares are not offered: the record with the largest DB share takes the DZ
            // remainder too.
            betrieb.remainder.Offer(nAbrechnungNr, nAngestellter, db);
            gemeinde.remainder.Offer(nAbrechnungNr, nAngestellter, kommSt);

            // The group ends can be seen only from the next row, so everything needed from the
            // current row must be in locals before this move. The writes below use those locals,
            // not the row.
            if (!rows.MoveNext())
                return FALSE;
            const BOOL bBetriebEnds = rows.IsEOF() || ReadKey(&rows, "BetriebNr") != nBetriebNr;
            // The end of an establishment also ends its municipality, even if the next
            // establishment starts with the same municipality number.
            const BOOL bGemeindeEnds = bBetriebEnds || ReadKey(&rows, "GemeindeArbeitsstaetteNr") != nGemeindeNr;
            // A group without a positive share gives its remainder to its last record.
            const auto Receiver = [nAbrechnungNr, nAngestellter](const CRemainderRecord& r) {
                return r.nAbrechnungNr == EMPTY_LONG ? std::make_pair(nAbrechnungNr, nAngestellter)
                                                     : std::make_pair(r.nAbrechnungNr, r.nAngestellter);
            };
            if (bBetriebEnds) {
                const auto [record, kind] = Receiver(betrieb.remainder);
                // The remainder is a row of its own beside the record's share and can be negative:
                // 200 split three ways gives 67 each, 201 in all, and a remainder of -1.
                if (!Write(nBetriebNr, -1, record, kind, kTypDB, betrieb.retroDB + betrieb.db - betrieb.dbAssigned) ||
                    !Write(nBetriebNr, -1, record, kind, kTypDZ, betrieb.retroDZ + betrieb.dz - betrieb.dzAssigned))
                    return FALSE;
            }
            if (bGemeindeEnds) {
                const auto [record, kind] = Receiver(gemeinde.remainder);
                if (!Write(nBetriebNr, -1, record, kind, kTypKommSt,
                           gemeinde.retro + gemeinde.kommSt - gemeinde.assigned))
                    return FALSE;
            }
            if (!Write(nBetriebNr, -1, nAbrechnungNr, nAngestellter, kTypDB, db) ||
                !Write(nBetriebNr, -1, nAbrechnungNr, nAngestellter, kTypDZ, dz) ||
                !Write(nBetriebNr, -1, nAbrechnungNr, nAngestellter, kTypKommSt, kommSt) ||
                !Write(nBetriebNr, -1, nAbrechnungNr, nAngestellter, kTypUBahnSt, uBahnSt))
                return FALSE;
            if (bGemeindeEnds) {
                // Totals carry record number 0 and the negative sign that balances the shares. The
                // municipality number appears on these rows alone; the others pass -1.
                if (!Write(nBetriebNr, nGemeindeNr, 0, 0, kTypKommStGesamt, -(gemeinde.retro + gemeinde.kommSt)) ||
                    !Write(nBetriebNr, nGemeindeNr, 0, 0, kTypUBahnStGesamt, -gemeinde.uBahnStAssigned))
                    return FALSE;
                gemeinde.bOpen = FALSE;
            }
            if (bBetriebEnds) {
                if (!Write(nBetriebNr, -1, 0, 0, kTypDBGesamt, -(betrieb.retroDB + betrieb.db)) ||
                    !Write(nBetriebNr, -1, 0, 0, kTypDZGesamt, -(betrieb.retroDZ + betrieb.dz)))
                    return FALSE;
                betrieb.bOpen = FALSE;
            }
        }
    } catch (const CCalcError& error) {
        MessageBoxF(MB_ICONERROR, "%s", error.what());
        return FALSE;
    }
    return TRUE;
}
