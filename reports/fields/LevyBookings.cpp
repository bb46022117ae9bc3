// The employer levies of a payroll month as booking rows.
//
// FillLevyBookings splits the DB and DZ owed by each establishment, and the
// municipal and U-Bahn tax owed by each establishment and workplace
// municipality, over the month's payroll records, so that the shares add up
// to the levy exactly: the rounding remainder goes to the record with the
// largest share. Retro-calculations made in the month for earlier months of
// the year add the change of those months' levies (BetriebsAbgaben.h),
// split over the retro bases. The rows go into BuchungsbelegTmp, which the
// booking and cost-centre vouchers read inside their own transaction.
#include "reports/fields/VoucherTables.h"

#include "calc/LohnCalcAbgaben.h"
#include "payroll/BetriebsAbgaben.h"
#include "payroll/Spalten.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/WorkTable.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/MulDiv.h"
#include "values/TypeDate.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr WORD DBID_BUCHUNGSBELEGTMP = 65532;
constexpr WORD DBID_VBUCHUNGSBELEGTMP = 65507;

// The levy kinds of the booking rows.
enum : BYTE {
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
    return value == 0 ? 0 : MulDivRound64(value, part, whole);
}

// The record that takes the rounding remainder of its group: the one with
// the largest positive share, the first of equal ones.
struct CRemainderRecord {
    LONG nAbrechnungNr = EMPTY_LONG;
    BYTE nAngestellter = 0;
    LONGLONG nShare = 0;

    void Offer(LONG nRecord, BYTE nKind, LONGLONG share)
    {
        if (share > nShare) {
            nAbrechnungNr = nRecord;
            nAngestellter = nKind;
            nShare = share;
        }
    }
};

}  // namespace

BOOL FillLevyBookings(CDBDatabase* pDatabase, const CDateTime& month)
{
    if (!pDatabase)
        return FALSE;
    CProgressGuard guard;
    guard.SetStatusText("Berechne DB, DZ, KommSt, UBahnSt (%s) ...", month.FormatMonthName(TRUE).c_str());

    CDBData rows(DBID_VBUCHUNGSBELEGTMP, pDatabase);
    CTypePtr<CSDate>(&rows, 0) = month;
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
            if (!betrieb.bOpen) {
                betrieb = {};
                betrieb.bOpen = TRUE;
                betrieb.nBetriebNr = nBetriebNr;
                CDBDZ levy, retro;
                if (!CalcBetriebDBDZ(*pDatabase, &rows, nBetriebNr, month, levy, retro))
                    return FALSE;
                betrieb.db = levy.nDB;
                betrieb.dz = levy.nDZ;
                betrieb.retroDB = retro.nDB;
                betrieb.retroDZ = retro.nDZ;
            }
            if (!gemeinde.bOpen) {
                gemeinde = {};
                gemeinde.bOpen = TRUE;
                gemeinde.nGemeindeNr = nGemeindeNr;
                const LONGLONG base = ReadMoney(&rows, "SummeBMGLKommSt");
                const LONGLONG total = ReadMoney(&rows, "GesamtBMGLKommSt");
                const LONGLONG municipalityBase = ReadMoney(&rows, "SummeGemeindeBMGLKommSt");
                auto& given = municipalities[nGemeindeNr];
                gemeinde.kommSt = CalcKommStMitFreibetrag(base, total, nGemeindeNr, month, FALSE);
                given.first += base;
                // The last establishment of the municipality owes what is left
                // of the tax of the municipality's whole base.
                if (given.first == municipalityBase)
                    gemeinde.kommSt =
                        CalcKommStMitFreibetrag(municipalityBase, total, nGemeindeNr, month, FALSE) - given.second;
                given.second += gemeinde.kommSt;
                if (!CalcRetroLevyDifference(*pDatabase, FALSE, nBetriebNr, nGemeindeNr, month, -1, gemeinde.retro,
                                             nullptr))
                    return FALSE;
            }

            const LONGLONG db =
                Share(betrieb.retroDB, ReadMoney(&rows, "AufrBMGLDB"), ReadMoney(&rows, "AufrSummeBMGLDB")) +
                Share(betrieb.db, ReadMoney(&rows, "BMGLDB"), ReadMoney(&rows, "SummeBMGLDB"));
            const LONGLONG dz =
                Share(betrieb.retroDZ, ReadMoney(&rows, "AufrBMGLDZ"), ReadMoney(&rows, "AufrSummeBMGLDZ")) +
                Share(betrieb.dz, ReadMoney(&rows, "BMGLDZ"), ReadMoney(&rows, "SummeBMGLDZ"));
            const LONGLONG kommSt =
                Share(gemeinde.retro, ReadMoney(&rows, "AufrBMGLKommSt"), ReadMoney(&rows, "AufrSummeBMGLKommSt")) +
                Share(gemeinde.kommSt, ReadMoney(&rows, "BMGLKommSt"), ReadMoney(&rows, "SummeBMGLKommSt"));
            const LONGLONG uBahnSt = CalcUBahnSt(ReadLong(&rows, "WochenUBahnSt"), month, FALSE);
            betrieb.dbAssigned += db;
            betrieb.dzAssigned += dz;
            gemeinde.assigned += kommSt;
            gemeinde.uBahnStAssigned += uBahnSt;
            betrieb.remainder.Offer(nAbrechnungNr, nAngestellter, db);
            gemeinde.remainder.Offer(nAbrechnungNr, nAngestellter, kommSt);

            if (!rows.MoveNext())
                return FALSE;
            const BOOL bBetriebEnds = rows.IsEOF() || ReadKey(&rows, "BetriebNr") != nBetriebNr;
            const BOOL bGemeindeEnds = bBetriebEnds || ReadKey(&rows, "GemeindeArbeitsstaetteNr") != nGemeindeNr;
            // A group without a positive share gives its remainder to its last record.
            const auto Receiver = [nAbrechnungNr, nAngestellter](const CRemainderRecord& r) {
                return r.nAbrechnungNr == EMPTY_LONG ? std::make_pair(nAbrechnungNr, nAngestellter)
                                                     : std::make_pair(r.nAbrechnungNr, r.nAngestellter);
            };
            if (bBetriebEnds) {
                const auto [record, kind] = Receiver(betrieb.remainder);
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

BOOL WriteLevyRow(CDBData* pData, LONG nBetriebNr, LONG nGemeindeArbeitsstaetteNr, LONG nAbrechnungNr,
                  BYTE nAngestellter, BYTE nTyp, LONGLONG nBetrag)
{
    if (!pData || !pData->AddNew())
        return FALSE;
    if (nBetriebNr != -1)
        SchreibeZahl(pData, "BetriebNr", nBetriebNr);
    if (nGemeindeArbeitsstaetteNr != -1)
        SchreibeZahl(pData, "GemeindeArbeitsstaetteNr", nGemeindeArbeitsstaetteNr);
    SchreibeZahl(pData, "AbrechnungNr", nAbrechnungNr);
    SchreibeZahl(pData, "Angestellter", nAngestellter);
    SchreibeZahl(pData, "Typ", nTyp);
    SchreibeGeld(pData, "Betrag", nBetrag);
    return pData->Update();
}
