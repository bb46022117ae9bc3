/*
 * Prepares and maintains the employment side of a payroll record: it positions the live employee
 * and entry/exit records, scales wage lines when the tax days change, assigns and counts the
 * medical slips, and carries the last pay to the exit. The functions share the live record objects
 * instead of passing records along, so SeekEinAustritt or an equivalent positioning has to come
 * before those that read the employee or the entry/exit. Most of them save row by row and return
 * FALSE at the first failure, which leaves earlier rows written for the caller to roll back.
 */
#include "payroll/Dienstverhaeltnis.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBRecordset.h"
#include "values/MulDiv.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/Datensatz.h"
#include "payroll/LaufKontext.h"
#include "payroll/MarkierteZeilen.h"
#include "payroll/MonatsTage.h"
#include "payroll/Rechenfehler.h"
#include "payroll/Spalten.h"
#include "payroll/LiveRecordLookup.h"
#include "util/MessageBox.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr LONG DIENSTVERH_FALLWEISE = 0x20;

constexpr WORD g_KScheinTabellen[] = {DBID_KSCHEINPRAKT, DBID_KSCHEINZAHN, DBID_KSCHEINFACH};

// The recordset is asked only when the record's own memory state is none, since an edit may have
// been opened on it directly.
BOOL InBearbeitung(CDBData* record)
{
    const BYTE mem = record->GetMemoryState();
    if (mem == DBMEM_ADDING || mem == DBMEM_EDITING)
        return TRUE;
    const CDBRecordset* rs = record->GetRecordset();
    return mem == DBMEM_NONE && rs && (rs->IsAddingNew() || rs->IsEditing());
}

// Restricts a slip object to the employee unless it is already.
BOOL FiltereAufDienstnehmer(CDBData* slips, LONG dienstnehmerNr)
{
    // A record being added or edited is left alone, because a new filter would move it off its
    // row; a filter already in place is not run again.
    if (slips->GetMemoryState() != DBMEM_NONE || slips->IsFilteredByValue("DienstnehmerNr", dienstnehmerNr))
        return TRUE;
    return slips->SeekFilter("DienstnehmerNr", dienstnehmerNr);
}

}  // namespace

// Follows the chain of retro-calculated records back to the first one: with 30 pointing to 20 and
// 20 to 10, a call with 20 or 30 yields 10. It moves the second live payroll object, which ends on
// the base record, and basisNr is set only on success. The chain must end in a record without a
// predecessor.
BOOL GetAufrollungBasis(LONG aufrollungNr, LONG& basisNr)
{
    CDBData* second = FindLiveRecord(DBID_ABRECHNUNG, 1);
    LONG nr = aufrollungNr;
    for (;;) {
        if (!FindeOderMelde(second, nr, "Die aufgerollte Abrechnung (", ")"))
            return FALSE;
        const LONG weiter = ReadKey(second, "AufrollungAbrechnungNr");
        if (weiter == EMPTY_LONG) {
            basisNr = nr;
            return TRUE;
        }
        nr = weiter;
    }
}

// The order matters: the employee's key is read from the entry/exit record, and the filters below
// need both keys. The record objects already moved are not put back when a later step fails.
BOOL SeekEinAustritt(LONG einAustrittNr, BOOL withNotifications, const CDateTime& month)
{
    CDBData* ea = FindLiveRecord(DBID_EINAUSTRITT);
    if (!Finde(ea, einAustrittNr)) {
        MessageBoxF(MB_ICONERROR, "Der Ein-/Austritt %s wurde nicht gefunden!", SchluesselText(einAustrittNr).c_str());
        return FALSE;
    }
    const LONG dn = ReadKey(ea, "DienstnehmerNr");
    if (!Finde(FindLiveRecord(DBID_DIENSTNEHMER), dn)) {
        MessageBoxF(MB_ICONERROR, "Der Dienstnehmer (%s) des Ein-/Austritts vom %s wurde nicht gefunden!",
                    SchluesselText(dn).c_str(), ReadDate(ea, "Eintritt").FormatDate().c_str());
        return FALSE;
    }
    if (!FindLiveRecord(DBID_ABRECHNUNG, 1)->SeekFilter("EinAustrittNr", einAustrittNr))
        return FALSE;
    // These tables are filtered only where a live object exists; a missing one is no error.
    for (WORD table : {DBID_KSCHEINPRAKT, DBID_KSCHEINZAHN, DBID_KSCHEINFACH, DBID_ANGEHOERIGER}) {
        CDBData* record = FindDBData(table);
        if (record && !record->SeekFilter("DienstnehmerNr", dn))
            return FALSE;
    }
    if (!withNotifications)
        return TRUE;
    CDBData* nachrichten = FindDBData(DBID_VABRNACHRICHT);
    if (!nachrichten)
        return TRUE;
    // The window runs from three months before the period to two months after it: for May, from
    // February to July.
    CDateTime von = LohnApp().GetPeriod();
    CDateTime bis = von;
    von.SubtractMonths(3);
    bis.AddMonths(2);
    // The five parameters are addressed by position, so their order must match the query's. They
    // are set before the query is closed and run again.
    CTypePtr<CSDate>(nachrichten, 0) = month;
    CTypePtr<CBool>(nachrichten, 1) = LohnApp().IsStichtagMeldung() ? -1 : 0;
    CTypePtr<CKey>(nachrichten, 2) = dn;
    CTypePtr<CSDate>(nachrichten, 3) = von;
    CTypePtr<CSDate>(nachrichten, 4) = bis;
    nachrichten->Close();
    return nachrichten->Requery();
}

// Fills the array by fixed index. Entry 0 is never written, and entries 8 to 11 keep the caller's
// values when there is no calculation object, so the caller has to initialize them.
void GetTeiler(const CAbrechnungCalc* calc, CDBData* lohnart, LONGLONG (&teiler)[LOHNART_TEILER])
{
    CDBData* dn = FindLiveRecord(DBID_DIENSTNEHMER);
    const LONGLONG monatsentgelt = ReadMoney(dn, "Monatsentgelt");
    const LONG ueStTeiler = ReadLong(dn, "UeStTeiler");
    teiler[1] = monatsentgelt;
    // The percentage of the monthly pay is divided by the overtime divisor: a pay of 173000 with a
    // divisor of 173 gives 250 × 100 = 25000 here and 100000 in entry 5.
    teiler[2] = MulDivRound64NoThrow(monatsentgelt, 25, ueStTeiler);
    teiler[3] = MulDivRound64NoThrow(monatsentgelt, 50, ueStTeiler);
    teiler[4] = MulDivRound64NoThrow(monatsentgelt, 75, ueStTeiler);
    teiler[5] = MulDivRound64NoThrow(monatsentgelt, 100, ueStTeiler);
    teiler[6] = MulDivRound64NoThrow(monatsentgelt, 100, ReadLong(dn, "Tagesteiler"));
    teiler[7] = ReadMoney(dn, "Stundenentgelt");
    if (calc) {
        teiler[8] = calc->SchnittBMGL[0];
        teiler[9] = calc->SchnittBMGL[1];
        teiler[10] = calc->SchnittBMGL[2];
        // The current month's sum joins the earlier months, hence the added 1, which also keeps
        // the divisor at 1 when SchnittMonate is 0. With 3000, 600 and 2 months the result is 3600
        // / 3 = 1200.
        teiler[11] = (calc->SchnittBMGL[3] + calc->SummeSchnittLohnarten) / (calc->SchnittMonate + 1);
    }
    teiler[12] = ReadMoney(lohnart, "StandardFix");
}

// Rescales one line from oldDays to newDays. The caller must have opened the edit and saves it
// afterwards; this function only writes the fields.
BOOL AliquotLohnart(CDBData* line, BYTE newDays, BYTE oldDays)
{
    // Without old days there is no ratio, and with equal days nothing changes, so these calls pass
    // even for a line not being edited.
    if (oldDays == 0 || oldDays == newDays)
        return TRUE;
    if (!InBearbeitung(line))
        throw std::logic_error("AliquotLohnart: die Lohnart der Abrechnung wird nicht bearbeitet");
    if (!ReadFlag(line, "autoaliquot"))
        return TRUE;
    std::string fehler;
    const BOOL ok = FangeRechenfehler(
        [&] {
            // A line without a quantity has only its amount to scale.
            if (IsColumnEmpty(line, "Menge")) {
                SchreibeGeld(line, "Betrag", MulDivRound64(ReadMoney(line, "Betrag"), newDays, oldDays));
            } else {
                // The amount is derived from the rounded quantity, so that quantity, rate and
                // amount still agree. From 30 to 15 days, a Menge of 10000 becomes 5000, and with
                // a Satz of 1250 the Betrag is 5000 × 1250 / 1000 = 6250.
                const LONG menge = MulDivRound(ReadLong(line, "Menge"), newDays, oldDays);
                SchreibeZahl(line, "Menge", menge);
                SchreibeGeld(line, "Betrag", MulDivRound64(menge, ReadMoney(line, "Satz"), 1000));
            }
        },
        fehler);
    if (!ok)
        MessageBoxF(MB_ICONERROR, "%s", fehler.c_str());
    return ok;
}

// To be called after the payroll record has its new LStTage: the new value is read from the
// record, the old one exists only in the argument.
BOOL UpdateAutoAliquot(BYTE oldLStTage)
{
    if (oldLStTage == 0)
        return TRUE;
    const BYTE newDays = static_cast<BYTE>(ReadLong(FindLiveRecord(DBID_ABRECHNUNG), "LStTage"));
    if (newDays == oldLStTage)
        return TRUE;
    CDBData* lines = FindLiveRecord(DBID_ABRLOHNART);
    if (!lines->MoveFirst())
        return FALSE;
    while (!lines->IsEOF()) {
        // The flag is tested first, so that other lines are never opened for editing.
        if (ReadFlag(lines, "autoaliquot") &&
            !(lines->Edit() && AliquotLohnart(lines, newDays, oldLStTage) && lines->Update()))
            return FALSE;
        if (!lines->MoveNext())
            return FALSE;
    }
    return TRUE;
}

// Writes into the payroll record without saving it; opening the edit and saving are up to the
// caller.
BOOL SetSVLStTage(WORD days)
{
    CDBData* r = FindLiveRecord(DBID_ABRECHNUNG);
    SchreibeZahl(r, "SVTage", days);
    SchreibeZahl(r, "LStTage", static_cast<BYTE>(days & 0xFF));
    return TRUE;
}

// Takes over open slips up to the key day and counts those belonging to this payroll record. The
// counts are added to what calc already holds, so it must come in with them reset. A
// retro-calculation takes no new slips; it only counts those of its base record.
BOOL AssignKScheine(CAbrechnungCalc* calc)
{
    CDBData* r = FindLiveRecord(DBID_ABRECHNUNG);
    LONG k = ReadKey(r, "AbrechnungNr");
    const LONG aufrollungNr = ReadKey(r, "AufrollungAbrechnungNr");
    const BOOL aufrollung = aufrollungNr != EMPTY_LONG;
    if (aufrollung && !GetAufrollungBasis(aufrollungNr, k))
        return FALSE;

    const CDateTime monat = ReadDate(r, "Monat");
    // Keeps the key day inside the month: a setting of 31 becomes 28 or 29 in February, and 0
    // becomes 1.
    const int stichtag = std::clamp<int>(LohnApp().GetKScheinStichtag(), 1, monat.GetDaysInMonth());
    const CDateTime d(monat.m_nYear, monat.m_nMonth, stichtag);
    const LONG dn = ReadKey(FindLiveRecord(DBID_DIENSTNEHMER), "DienstnehmerNr");
    CLaufKontext* lauf = CLaufKontext::Aktiv();

    for (WORD table : g_KScheinTabellen) {
        if (lauf && lauf->OhneZeilen(table, dn))
            continue;
        CDatensatzObjekt slips(table);
        if (!FiltereAufDienstnehmer(slips, dn) || !slips->MoveFirst())
            return FALSE;
        while (!slips->IsEOF()) {
            const LONG slipNr = CTypePtr<CKey>(slips, BYTE(1)).GetValue();
            if (!aufrollung && IsColumnEmpty(slips, "AbrechnungNr") && !(ReadDate(slips, "Datum") > d)) {
                if (!slips->Edit())
                    return FALSE;
                // A payroll record not yet saved has no number to store, so the slip is flagged
                // instead.
                if (k == EMPTY_LONG)
                    SchreibeFlag(slips, "Markiert", TRUE);
                else
                    SchreibeZahl(slips, "AbrechnungNr", k);
                if (!slips->Update())
                    return FALSE;
                // Remembered only after the save succeeded, so that no mark is noted for a slip
                // that does not carry it.
                if (k == EMPTY_LONG)
                    MerkeMarkierung(table, slipNr);
            }
            // Read again after the update, so that a slip assigned a moment ago is counted in the
            // same pass.
            const LONG nr = ReadKey(slips, "AbrechnungNr");
            // The flag alone is not enough, as it may stem from another payroll entry. The test
            // for an empty nr prevents every unassigned slip from matching while k is empty as
            // well.
            const BOOL eigen = (ReadFlag(slips, "Markiert") && IstEigeneMarkierung(table, slipNr)) ||
                               (nr != EMPTY_LONG && nr == k);
            if (eigen && !ReadFlag(slips, "Urlaub")) {
                const LONG gebuehr = ReadLong(slips, "Gebuehr");
                // Slips with any other Gebuehr value are assigned but not counted.
                if (gebuehr == 0)
                    ++calc->AnzahlKSG;
                else if (gebuehr == 1)
                    ++calc->AnzahlKSGBar;
            }
            if (!slips->MoveNext())
                return FALSE;
        }
    }
    return TRUE;
}

BOOL UpdateAbmeldungEntgelt(CDBData* record)
{
    // An empty employment kind is no casual employment: its empty marker
    // carries no bits.
    const LONG dienstverh = ReadKey(record, "Dienstverh");
    if (dienstverh == EMPTY_LONG || !(dienstverh & DIENSTVERH_FALLWEISE))
        return TRUE;
    CDBData* ea = FindLiveRecord(DBID_EINAUSTRITT);
    // The live entry/exit may stand on another employment; only the record's own, and only one
    // with an exit, may be changed.
    if (ReadKey(ea, "EinAustrittNr") != ReadKey(record, "EinAustrittNr") || IsColumnEmpty(ea, "Austritt"))
        return TRUE;
    // A negative base is carried over as 0.
    const LONGLONG v = std::max<LONGLONG>(ReadMoney(record, "BMGLSVLfdBrutto"), 0);
    const BOOL gesetzt = !IsColumnEmpty(ea, "GeldbezuegeEnde");
    // An equal value is not written again, which also spares the question below.
    if (gesetzt && ReadMoney(ea, "GeldbezuegeEnde") == v)
        return TRUE;
    // Asked only when a stored value of an exported notification would be overwritten. A refusal
    // keeps the old value and counts as success, so the payroll goes on.
    if (gesetzt && !IsColumnEmpty(ea, "AbmeldungExportAm") &&
        MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Die zugehörige An-/Abmeldung für diese Abrechnung wurde bereits exportiert! Soll das zuletzt "
                    "bezogene Entgelt trotzdem aktualisiert werden?") != IDYES)
        return TRUE;
    if (!ea->Edit())
        return FALSE;
    SchreibeGeld(ea, "GeldbezuegeEnde", v);
    return ea->Update();
}

// Short means an exit in the month of entry and at most three days after it: for an entry on the
// 10th, an exit on the 13th is short and one on the 14th is not. An entry on the 31st with an exit
// on the 1st is not short either.
BOOL IstKurzerEinAustritt(const CDateTime& eintritt, const CDateTime& austritt)
{
    if (austritt.IsEmpty() || !IsInMonth(austritt, eintritt))
        return FALSE;
    CDateTime kurzBis = eintritt;
    kurzBis.AddDays(3);
    return !(austritt > kurzBis);
}

BOOL CountEinAustritte(CDBData* query, int& counted, WORD& daySum, WORD& dayMax, int* rows, int* countedWithoutRecord,
                       BOOL allRows)
{
    // All results are reset before the first read; after a later failure they hold the part
    // counted so far.
    counted = 0;
    daySum = dayMax = 0;
    if (rows)
        *rows = 0;
    if (countedWithoutRecord)
        *countedWithoutRecord = 0;
    if (!query->MoveFirst())
        return FALSE;
    CDBData* ea = FindLiveRecord(DBID_EINAUSTRITT);
    const CDateTime periode = LohnApp().GetPeriod();
    // The columns are the query's result columns, not fields of its record.
    const CAbfrage zeile(query);
    while (!query->IsEOF()) {
        LONG einAustrittNr = EMPTY_LONG, abrechnungNr = EMPTY_LONG, normalNr = EMPTY_LONG;
        CDateTime eintritt, austritt;
        if (!zeile.LeseSchluessel("EinAustrittNr", einAustrittNr) || !zeile.Lese("Eintritt", eintritt) ||
            !zeile.Lese("Austritt", austritt) || !zeile.LeseSchluessel("AbrechnungNr", abrechnungNr) ||
            !zeile.LeseSchluessel("NormalAbrechnungNr", normalNr))
            return FALSE;
        if (einAustrittNr != EMPTY_LONG) {
            if (rows)
                ++*rows;
            const BOOL kurz = IstKurzerEinAustritt(eintritt, austritt);
            const BOOL ohneAbrechnung = abrechnungNr == EMPTY_LONG;
            // Without allRows, a row with no payroll record counts only when it is short and has
            // no normal record either.
            const BOOL zaehlt = allRows || !ohneAbrechnung || (kurz && normalNr == EMPTY_LONG);
            if (zaehlt) {
                // Under allRows a longer employment without a record adds its days below but does
                // not raise the count.
                if (kurz || !ohneAbrechnung) {
                    ++counted;
                    if (ohneAbrechnung && countedWithoutRecord)
                        ++*countedWithoutRecord;
                }
                // GetMonatsTage receives only the period, so the live entry/exit record has to
                // stand on this row's key first.
                if (!Finde(ea, einAustrittNr)) {
                    MessageBoxF(MB_ICONERROR, "Der Ein-/Austritt %s wurde nicht gefunden!",
                                SchluesselText(einAustrittNr).c_str());
                    return FALSE;
                }
                WORD sv = 0, anspruch = 0;
                BYTE lst = 0, mv = 0, wochen = 0;
                GetMonatsTage(sv, anspruch, lst, mv, wochen, periode);
                // Rows with 5 and 12 tax days give a sum of 17 and a maximum of 12.
                daySum = static_cast<WORD>(daySum + lst);
                dayMax = std::max<WORD>(dayMax, lst);
            }
        }
        if (!query->MoveNext())
            return FALSE;
    }
    return TRUE;
}
