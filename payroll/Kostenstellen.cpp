/*
 * Keeps the cost-centre shares of the payroll record in step with the employee's fixed shares or
 * with the record's lines, and lowers the line that repays an advance. The functions work on the
 * live objects of the record, moving their cursors and storing share and line rows at once, while
 * the record itself is only changed in its buffer. Percentages are whole numbers with 10000 for
 * 100 %, so each conversion from an amount rounds.
 */
#include "payroll/Kostenstellen.h"

#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "values/MulDiv.h"
#include "payroll/Datensatz.h"
#include "payroll/Spalten.h"
#include "payroll/LiveRecordLookup.h"

// Goes back to the first row after each deletion instead of stepping on from a deleted one; the
// loop ends when no row is left.
BOOL LoescheKoStAnteile()
{
    CDBData* rows = FindLiveRecord(DBID_ABRKOSTANTEIL);
    if (!rows->MoveFirst())
        return FALSE;
    while (!rows->IsEOF()) {
        if (!rows->Delete() || !rows->MoveFirst())
            return FALSE;
    }
    return TRUE;
}

BOOL GetKoStAnteile(BOOL keep)
{
    if (keep)
        return TRUE;
    CDBData* r = FindLiveRecord(DBID_ABRECHNUNG);
    CDBData* dn = FindLiveRecord(DBID_DIENSTNEHMER);
    CDBData* anteile = FindLiveRecord(DBID_ABRKOSTANTEIL);
    // The old shares go in both cases. An employee with AutomKostenstellen is left with none,
    // ready to be built up from the lines.
    if (!LoescheKoStAnteile())
        return FALSE;
    const LONG automatisch = ReadFlag(dn, "AutomKostenstellen");
    if (!automatisch) {
        CDatensatzObjekt fix(DBID_KOSTANTEIL);
        if (!fix->SeekFilter("DienstnehmerNr", ReadKey(dn, "DienstnehmerNr")) || !fix->MoveFirst())
            return FALSE;
        while (!fix->IsEOF()) {
            if (!anteile->AddNew())
                return FALSE;
            // The key comes from the payroll record and not from the fixed share, which belongs to
            // the employee.
            KopiereSpalte(anteile, "AbrechnungNr", r, "AbrechnungNr");
            KopiereSpalte(anteile, fix, "KostenstelleNr");
            KopiereSpalte(anteile, fix, "AnteilSatz");
            if (!anteile->Update() || !fix->MoveNext())
                return FALSE;
        }
    }
    // Written only after the shares have been copied. It goes into the record's buffer, so the
    // record must be in add or edit mode.
    SchreibeFlag(r, "AutomKostenstellen", automatisch);
    return TRUE;
}

// total is the divisor of the percentage and must not be 0. For an amount of 10000 and a total of
// 30000 a new share becomes 3333.
BOOL AddKoStAnteil(LONG kostenstelleNr, LONGLONG amount, LONGLONG total, CDBData* shares,
                   const CTypePtr<CKey>& abrechnungNr)
{
    if (!shares->MoveFirst())
        return FALSE;
    while (!shares->IsEOF() && ReadKey(shares, "KostenstelleNr") != kostenstelleNr) {
        if (!shares->MoveNext())
            return FALSE;
    }
    if (shares->IsEOF()) {
        if (!shares->AddNew())
            return FALSE;
        SchreibeZahl(shares, "KostenstelleNr", kostenstelleNr);
        SchreibeZahl(shares, "AnteilSatz", static_cast<LONG>(MulDivRound64(amount, 10000, total)));
    } else {
        // Turns the stored percentage back into an amount: 3333 of 30000 gives 9999. Adding a line
        // of 10000 makes 19999 and a share of 6666, where both lines taken together would give
        // 6667.
        const LONGLONG bisher = MulDivRound64(ReadLong(shares, "AnteilSatz"), total, 10000);
        if (!shares->Edit())
            return FALSE;
        SchreibeZahl(shares, "AnteilSatz", static_cast<LONG>(MulDivRound64(bisher + amount, 10000, total)));
    }
    // With an empty key the column is left alone, so the shares can be built before the record has
    // its number.
    if (!abrechnungNr.IsEmpty())
        SchreibeZahl(shares, "AbrechnungNr", abrechnungNr.GetValue());
    return shares->Update();
}

BOOL ClearLohnartKostenstellen()
{
    CDBData* lines = FindLiveRecord(DBID_ABRLOHNART);
    CDatensatzObjekt lohnart(DBID_LOHNART);
    CDatensatzObjekt kostenstelle(DBID_KOSTENSTELLE);
    if (!lines->MoveFirst())
        return FALSE;
    while (!lines->IsEOF()) {
        const LONG koSt = ReadKey(lines, "AbrKoStNr");
        // Lines without a cost centre are neither opened for editing nor changed.
        if (koSt != EMPTY_LONG) {
            const LONG lohnartNr = ReadKey(lines, "LohnartNr");
            if (!lines->Edit() || !FindeOderMelde(lohnart, lohnartNr, "Die Lohnart (", ") einer Zeile"))
                return FALSE;
            if (ReadFlag(lohnart, "KostenstelleUebernehmen")) {
                if (!FindeOderMelde(kostenstelle, koSt, "Die Kostenstelle (", ") einer Zeile"))
                    return FALSE;
                // A remark that differs from the cost centre's name is kept, as it was not simply
                // taken over.
                if (ReadText(lines, "Bemerkung") == ReadText(kostenstelle, "Bezeichnung"))
                    SetzeLeer(lines, "Bemerkung");
            }
            SetzeLeer(lines, "AbrKoStNr");
            if (!lines->Update())
                return FALSE;
        }
        if (!lines->MoveNext())
            return FALSE;
    }
    return TRUE;
}

EVorschussGrenze LimitPfaendungVorschuss(TLohnCalcResult& result, int index, int multiplier)
{
    // Tests against the monthly half amount (index 0) even when index selects another period for
    // the new value below.
    if (!(result.Netto < g_BerDaten.GetPfaendungHalfAmount(0)))
        return EVorschussGrenze::Unveraendert;
    CDBData* lines = FindLiveRecord(DBID_ABRLOHNART);
    if (!lines->MoveFirst())
        return EVorschussGrenze::Fehler;
    while (!lines->IsEOF()) {
        // The advance line is recognised by its amount alone; the first line with that amount is
        // taken and the search ends there.
        if (ReadMoney(lines, "Betrag") == result.PfaendungVorschuss) {
            if (!lines->Edit())
                return EVorschussGrenze::Fehler;
            // With a net of 400, a half base of 500 and an advance of 200 the repayment falls to
            // 100. result.Netto keeps its old value here.
            result.PfaendungVorschuss += result.Netto - g_BerDaten.GetPfaendungHalfAmount(index) * multiplier;
            SchreibeGeld(lines, "Betrag", result.PfaendungVorschuss);
            return lines->Update() ? EVorschussGrenze::Begrenzt : EVorschussGrenze::Fehler;
        }
        if (!lines->MoveNext())
            return EVorschussGrenze::Fehler;
    }
    return EVorschussGrenze::Begrenzt;
}
