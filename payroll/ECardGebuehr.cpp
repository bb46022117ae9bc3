/*
 * Keeps the yearly e-card fee rows of one employee in step with a payroll record, and gives the
 * record's number to rows written before it had one. UpdateECardGebuehr reads the year's rows
 * once, settles which record number they count against, then decides for the employee and each
 * dependant whether to add, count or delete a row. Rows written without a number are marked in the
 * table and remembered by key; SetECardAbrechnungNr and SetKScheinAbrechnungNr later number and
 * forget them. The live Abrechnung, EinAustritt and Dienstnehmer objects must already be
 * positioned.
 */
#include "payroll/ECardGebuehr.h"

#include "calc/BerDaten.h"
#include "calc/LohnCalcPeriode.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "values/FormatSafe.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/Datensatz.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/MarkierteZeilen.h"
#include "payroll/Rechenfehler.h"
#include "payroll/Spalten.h"
#include "payroll/LiveRecordLookup.h"
#include "util/MessageBox.h"

#include <string>
#include <vector>

namespace {

// SetKScheinAbrechnungNr reads both arrays with the same index, so their order must match. It also
// builds each key column as table name plus Nr: KScheinZahn gives KScheinZahnNr.
const char* const g_ECardKScheinTabellen[] = {"KScheinPrakt", "KScheinZahn", "KScheinFach"};
constexpr WORD g_KScheinIds[] = {DBID_KSCHEINPRAKT, DBID_KSCHEINZAHN, DBID_KSCHEINFACH};

// One fee row of the employee's year.
struct TGebuehr {
    LONG ECardNr;
    // 0 stands for the employee's own fee; other values are the dependant's key.
    LONG AngehoerigerNr;
    // EMPTY_LONG while the row waits for its record's number.
    LONG AbrechnungNr;
};

// Appends the rows in the order the query delivers them, which matters to the check of the
// employee's fee in UpdateECardGebuehr.
BOOL LeseGebuehren(LONG dienstnehmerNr, const CDateTime& monat, std::vector<TGebuehr>& gebuehren)
{
    CAbfrage q(DBID_VECARDDNJAHR, GetAbrechnungDatabase());
    CTypePtr<CKey>(q.Get(), 0) = dienstnehmerNr;
    CTypePtr<CSDate>(q.Get(), 1) = monat;
    return q.JedeZeile([&] {
        TGebuehr g{};
        if (!q.LeseSchluessel("ECardNr", g.ECardNr) || !q.LeseSchluessel("AngehoerigerNr", g.AngehoerigerNr) ||
            !q.LeseSchluessel("AbrechnungNr", g.AbrechnungNr))
            return FALSE;
        gebuehren.push_back(g);
        return TRUE;
    });
}

// The target of the fees: the record's number; a record without one owns
// only the rows it marked itself.
struct TZiel {
    LONG AbrechnungNr;
    BOOL Gehoert(const TGebuehr& g) const
    {
        if (AbrechnungNr == EMPTY_LONG)
            return g.AbrechnungNr == EMPTY_LONG && IstEigeneMarkierung(DBID_ECARD, g.ECardNr);
        return g.AbrechnungNr == AbrechnungNr;
    }
};

// Writes one fee row dated with the record's month. Without a number in ziel the row is marked,
// and its key is remembered after Update, so that TZiel::Gehoert recognises it at the next
// calculation and SetECardAbrechnungNr can number it.
BOOL NeueGebuehr(LONG dienstnehmerNr, const CDateTime& monat, LONG angehoerigerNr, LONGLONG gebuehr, const TZiel& ziel)
{
    CDatensatzObjekt ecard(DBID_ECARD);
    if (!ecard->AddNew())
        return FALSE;
    SchreibeZahl(ecard, "DienstnehmerNr", dienstnehmerNr);
    SchreibeDatum(ecard, "Datum", monat);
    SchreibeZahl(ecard, "AngehoerigerNr", angehoerigerNr);
    SchreibeGeld(ecard, "Gebuehr", gebuehr);
    if (ziel.AbrechnungNr == EMPTY_LONG)
        SchreibeFlag(ecard, "Markiert", TRUE);
    else
        SchreibeZahl(ecard, "AbrechnungNr", ziel.AbrechnungNr);
    if (!ecard->Update())
        return FALSE;
    if (ziel.AbrechnungNr == EMPTY_LONG)
        MerkeMarkierung(DBID_ECARD, ReadKey(ecard, "ECardNr"));
    return TRUE;
}

BOOL Execute(const std::string& sql)
{
    return GetAbrechnungDatabase()->ExecuteSQL(sql);
}

// True when the fee of the month's year is due: a November or December
// record from 2005 on of an employment that had begun and still carried pay
// on 15 November.
BOOL GebuehrFaellig(const CDateTime& monat, CDBData* ea)
{
    // The cut-off day itself counts on both sides: an entry on 15 November is due, one on 16
    // November is not; pay ending on 15 November is due, pay ending on 14 November is not. An
    // empty Entgeltanspruch is taken as pay without an end.
    const CDateTime stichtag(monat.m_nYear, 11, 15);
    if (!(monat > CDateTime(2005, 1, 1)) || monat.m_nMonth <= 10)
        return FALSE;
    const CDateTime anspruch = ReadDate(ea, "Entgeltanspruch");
    return !(ReadDate(ea, "Eintritt") > stichtag) && (anspruch.IsEmpty() || !(anspruch < stichtag));
}

}  // namespace

BOOL UpdateECardGebuehr(CAbrechnungCalc* calc)
{
    CDBData* r = FindLiveRecord(DBID_ABRECHNUNG);
    const CDateTime monat = ReadDate(r, "Monat");
    if (!GebuehrFaellig(monat, FindLiveRecord(DBID_EINAUSTRITT)))
        return TRUE;
    const LONG dn = ReadKey(FindLiveRecord(DBID_DIENSTNEHMER), "DienstnehmerNr");
    std::vector<TGebuehr> gebuehren;
    if (!LeseGebuehren(dn, monat, gebuehren))
        return FALSE;

    // For a retro-calculation, GetAufrollungBasis replaces the number with that of the record at
    // the start of the chain. A fee already charged there then counts as this record's own and is
    // not charged twice.
    TZiel ziel{ReadKey(r, "AbrechnungNr")};
    const LONG aufrollungNr = ReadKey(r, "AufrollungAbrechnungNr");
    if (aufrollungNr != EMPTY_LONG && !GetAufrollungBasis(aufrollungNr, ziel.AbrechnungNr))
        return FALSE;

    LONGLONG gebuehr = 0;
    std::string fehler;
    if (!FangeRechenfehler(
            [&] {
                // The period is set first so that the fee is asked for the record's month. Both
                // calls sit inside the error trap, and no row has been written yet when they fail.
                g_BerDaten.SetPeriod(monat);
                gebuehr = LohnCalcPeriode::ECardGebuehr();
            },
            fehler)) {
        MessageBoxF(MB_ICONERROR, "%s", fehler.c_str());
        return FALSE;
    }

    CDBData* dnRecord = FindLiveRecord(DBID_DIENSTNEHMER);
    // Points into gebuehren, which must not grow from here on. The first row alone decides about
    // the employee's fee, so the query has to deliver the row with AngehoerigerNr 0 ahead of the
    // dependants' rows.
    const TGebuehr* erste = gebuehren.empty() ? nullptr : &gebuehren.front();
    if (ReadFlag(dnRecord, "ECardGebuehr")) {
        if (!erste) {
            ++calc->AnzahlECardGebuehr;
            if (!NeueGebuehr(dn, monat, 0, gebuehr, ziel))
                return FALSE;
        } else if (erste->AngehoerigerNr != 0) {
            // Only dependants' fees so far: the employee's is still due.
            ++calc->AnzahlECardGebuehr;
            if (!NeueGebuehr(dn, monat, 0, gebuehr, ziel))
                return FALSE;
        } else if (ziel.Gehoert(*erste)) {
            // Counting a fee this record charged earlier keeps the number the same when it is
            // calculated again. A row of another record adds nothing, because the year's fee was
            // taken there.
            ++calc->AnzahlECardGebuehr;
        }
    } else if (erste && erste->AngehoerigerNr == 0 && ziel.AbrechnungNr != EMPTY_LONG &&
               erste->AbrechnungNr == ziel.AbrechnungNr) {
        // The employee's flag is no longer set, so the fee this record charged earlier is
        // withdrawn. A fee charged by another record stays.
        if (!Execute(FormatSafe("DELETE FROM ECard WHERE AbrechnungNr = %ld AND AngehoerigerNr = 0",
                                static_cast<long>(ziel.AbrechnungNr))))
            return FALSE;
    }

    CDatensatzObjekt angehoerige(DBID_ANGEHOERIGER);
    if ((!angehoerige->IsFilteredByValue("DienstnehmerNr", dn) && !angehoerige->SeekFilter("DienstnehmerNr", dn)) ||
        !angehoerige->MoveFirst())
        return FALSE;
    // December 2012 still charges dependants. November 2013 does not, and a numbered record then
    // takes the delete branch below for each of them.
    const BOOL mitAngehoerigen = monat < CDateTime(2013, 1, 1);
    while (!angehoerige->IsEOF()) {
        const LONG nr = ReadKey(angehoerige, "AngehoerigerNr");
        if (mitAngehoerigen && ReadFlag(angehoerige, "AngehoerigerECardGebuehr")) {
            const TGebuehr* zeile = nullptr;
            for (const TGebuehr& g : gebuehren) {
                if (g.AngehoerigerNr == nr) {
                    zeile = &g;
                    break;
                }
            }
            if (!zeile) {
                ++calc->AnzahlECardGebuehr;
                if (!NeueGebuehr(dn, monat, nr, gebuehr, ziel))
                    return FALSE;
            } else if (ziel.Gehoert(*zeile)) {
                ++calc->AnzahlECardGebuehr;
            }
        } else if (ziel.AbrechnungNr != EMPTY_LONG &&
                   !Execute(FormatSafe("DELETE FROM ECard WHERE AbrechnungNr = %ld AND AngehoerigerNr = %ld",
                                       static_cast<long>(ziel.AbrechnungNr), static_cast<long>(nr)))) {
            return FALSE;
        }
        if (!angehoerige->MoveNext())
            return FALSE;
    }
    return TRUE;
}

// A table's marks are forgotten only after its update succeeded. On failure the function returns
// before that, so the keys of this table and the later ones stay remembered.
BOOL SetKScheinAbrechnungNr(LONG abrechnungNr)
{
    for (int i = 0; i < 3; ++i) {
        const std::string tabelle = g_ECardKScheinTabellen[i];
        if (HatEigeneMarkierungen(g_KScheinIds[i]) &&
            !Execute(FormatSafe("UPDATE %s SET AbrechnungNr = %ld, Markiert = FALSE WHERE Markiert = TRUE AND %s",
                                tabelle.c_str(), static_cast<long>(abrechnungNr),
                                EigeneMarkierungen(g_KScheinIds[i], (tabelle + "Nr").c_str()).c_str())))
            return FALSE;
        VergissMarkierungen(g_KScheinIds[i]);
    }
    return TRUE;
}

// The slips themselves are kept: with AbrechnungNr NULL they are unassigned again and can go to
// another record.
BOOL ClearKScheinAbrechnungNr(LONG abrechnungNr)
{
    for (const char* tabelle : g_ECardKScheinTabellen) {
        if (!Execute(FormatSafe("UPDATE %s SET AbrechnungNr = NULL WHERE AbrechnungNr = %ld", tabelle,
                                static_cast<long>(abrechnungNr))))
            return FALSE;
    }
    return TRUE;
}

BOOL SetECardAbrechnungNr(LONG abrechnungNr)
{
    if (HatEigeneMarkierungen(DBID_ECARD) &&
        !Execute(FormatSafe("UPDATE ECard SET AbrechnungNr = %ld, Markiert = FALSE WHERE Markiert = TRUE AND %s",
                            static_cast<long>(abrechnungNr), EigeneMarkierungen(DBID_ECARD, "ECardNr").c_str())))
        return FALSE;
    VergissMarkierungen(DBID_ECARD);
    return TRUE;
}

BOOL DeleteECardRows(LONG abrechnungNr)
{
    // Without a condition on AngehoerigerNr this removes the employee's and the dependants' fees
    // alike.
    return Execute(FormatSafe("DELETE FROM ECard WHERE AbrechnungNr = %ld", static_cast<long>(abrechnungNr)));
}
