/*
 * Copies earlier payroll months into retro-calculation records, recalculates these and carries the
 * difference between copy and copied record into a later record. CreateAufrollungen has to run
 * before CalcAufrollung, which finds the copies by the carrying month stored in them.
 * UpdateAufrollungen drives both for queued entries. The steps share the live Abrechnung object
 * and move it, so keys and values are read before it goes to another record.
 */
#include "payroll/Aufrollung.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/AufrollungAuftrag.h"
#include "payroll/Datensatz.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/MonatsTage.h"
#include "payroll/Spalten.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <set>
#include <string>

namespace {

// Positions in g_AufrollungsSpalten. They have to follow the order of that table, because the sums
// take column kKSGBar off total kSVLfd by index.
constexpr int kSVLfd = 8;
constexpr int kKSGBar = 1;

// Year and month as one number, so that months compare as integers whatever the day: March 2021
// gives 202103.
int JahrMonat(const CDateTime& d)
{
    return d.m_nYear * 100 + d.m_nMonth;
}

// Copies the values of the current row of a record object into the new row
// of another one of the same table, the payroll record's partner row
// included; the new row keeps its own key.
void KopiereZeile(CDBData* ziel, CDBData* quelle)
{
    ziel->CopyFieldValues(quelle);
    if (ziel->GetSyncPartner() && quelle->GetSyncPartner())
        ziel->GetSyncPartner()->CopyFieldValues(quelle->GetSyncPartner());
}

// Copies every row of the child table of the source record to the new record.
BOOL KopiereKindzeilen(WORD tableId, LONG quelleNr, LONG zielNr)
{
    CDBData* quelle = FindLiveRecord(tableId);
    CDatensatzObjekt ziel(tableId, 1);
    if (!quelle->SeekFilter("AbrechnungNr", quelleNr))
        return FALSE;
    while (!quelle->IsEOF()) {
        if (!ziel->AddNew())
            return FALSE;
        KopiereZeile(ziel, quelle);
        // The copied row brought the source's AbrechnungNr along, so the new number must be
        // written after the copy.
        SchreibeZahl(ziel, "AbrechnungNr", zielNr);
        if (!Speichere(ziel))
            return FALSE;
        if (!quelle->MoveNext())
            return FALSE;
    }
    return TRUE;
}

// The record's lines into the list, negated for a rolled-up record.
BOOL SammleZeilen(CAufrollungAbrLohnartListe& liste, LONG abrechnungNr, int vorzeichen)
{
    CDBData* zeilen = FindLiveRecord(DBID_ABRLOHNART);
    if (!zeilen->SeekFilter("AbrechnungNr", abrechnungNr))
        return FALSE;
    while (!zeilen->IsEOF()) {
        // The rate keeps its sign because it is part of the match: 10 at rate 1500 from the copy
        // and -8 at 1500 from the rolled-up record meet in one line with quantity 2 and amount
        // 3000.
        AccumulateAufrollungLohnart(liste, ReadKey(zeilen, "LohnartNr"), vorzeichen * ReadLong(zeilen, "Menge"),
                                    ReadMoney(zeilen, "Satz"), vorzeichen * ReadMoney(zeilen, "Betrag"));
        if (!zeilen->MoveNext())
            return FALSE;
    }
    return TRUE;
}

BOOL FindeAbrechnung(CDBData* abr, LONG nr)
{
    return FindeOderMelde(abr, nr, "Die Abrechnung (", ")");
}

// The month range of a retro-calculation without corrections must hold a
// record in every month from the first that has one.
BOOL PruefeMonate(const CDateTime& von, const CDateTime& bis, const std::set<int>& mitSatz)
{
    // Leading months without a record are passed over; from the first one found the range must be
    // unbroken. With von January, bis May and records in March and May, the first loop stops at
    // March, the second at April, and April is reported.
    CDateTime m = von;
    while (JahrMonat(m) <= JahrMonat(bis) && !mitSatz.count(JahrMonat(m)))
        m = PlusMonate(m, 1);
    if (JahrMonat(m) > JahrMonat(bis)) {
        MessageBoxF(MB_ICONERROR, "Es sind keine aufzurollenden Abrechnungen im aktuellen Dienstverhältnis (d.h. im "
                                  "aktuellen Ein-/Austritt) vorhanden!");
        return FALSE;
    }
    while (JahrMonat(m) <= JahrMonat(bis) && mitSatz.count(JahrMonat(m)))
        m = PlusMonate(m, 1);
    if (JahrMonat(m) <= JahrMonat(bis)) {
        MessageBoxF(MB_ICONERROR,
                    "Es existiert keine Abrechnung für %s!\n\nEs kann daher keine Aufrollung ab %s erstellt "
                    "werden ...",
                    m.FormatMonthName(TRUE).c_str(), von.FormatMonthName(TRUE).c_str());
        return FALSE;
    }
    return TRUE;
}

// From 2021 the flag alone decides; in 2020 a negative rest is enough without it.
// UpdateAufrollungen removes an entry that does not qualify as if it were done.
BOOL QualifiziertSich(const TAufrollungAuftrag& e)
{
    const int jahr = e.Monat.m_nYear;
    if (jahr >= 2021)
        return e.AufrollungAb2021Kennzeichen != 0;
    return jahr == 2020 && (e.Aufrollung2020Betrag < 0 || e.Aufrollung2020Kennzeichen != 0);
}

// The automatic retro-calculation of one queue entry of the saved record.
BOOL RolleAuf(const TAufrollungAuftrag& e, LONG abrechnungNr, LONG einAustrittNr, CDateTime monat)
{
    const CDateTime bis = PlusMonate(e.Monat, -1);
    CDateTime von = e.Monat;
    // Going down and overwriting von leaves the earliest month that needs work: June 2021 with
    // changes in April and February ends at February. For a January entry bis lies in the previous
    // year, the loop does not run and von stays after bis.
    for (int n = bis.m_nMonth; n >= 1 && bis.m_nYear == e.Monat.m_nYear; --n) {
        const LONGLONG k = e.J6Korrektur[n];
        if (k > 0 || (k < 0 && e.Monat.m_nYear >= 2021) || k != e.J6KorrekturAlt[n])
            von = CDateTime(e.Monat.m_nYear, n, 1);
    }
    if (von > bis)
        return TRUE;
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    if (!abr->SeekFilter("EinAustrittNr", einAustrittNr))
        return FALSE;
    // CalcAufrollung recalculates months after its date, so the month before von is passed to take
    // von in. Without a correction to store no copies are made, and those already there are
    // recalculated.
    const BOOL ok = (!e.AufrollungenAnlegen || CreateAufrollungen(von, bis, &e, &monat)) &&
                    CalcAufrollung(PlusMonate(von, -1), abrechnungNr, &e);
    return abr->ClearFilter() && ok;
}

}  // namespace

void CAufrollungAbrLohnartListe::AddLohnart(LONG lohnartNr, LONG menge, LONGLONG satz, LONGLONG betrag)
{
    m_zeilen.push_back({lohnartNr, menge, satz, betrag});
}

TAufrollungAbrLohnart* CAufrollungAbrLohnartListe::GetFirst()
{
    m_nPos = 0;
    return GetNext();
}

TAufrollungAbrLohnart* CAufrollungAbrLohnartListe::GetNext()
{
    return m_nPos < m_zeilen.size() ? &m_zeilen[m_nPos++] : nullptr;
}

// Restarts the list's own position, so it must not be called inside a walk of the same list.
void AccumulateAufrollungLohnart(CAufrollungAbrLohnartListe& liste, LONG lohnartNr, LONG menge, LONGLONG satz,
                                 LONGLONG betrag)
{
    for (TAufrollungAbrLohnart* z = liste.GetFirst(); z; z = liste.GetNext()) {
        if (z->LohnartNr == lohnartNr && z->Satz == satz) {
            z->Menge += menge;
            z->Betrag += betrag;
            return;
        }
    }
    liste.AddLohnart(lohnartNr, menge, satz, betrag);
}

void CAufrollungSummen::Clear()
{
    *this = CAufrollungSummen();
}

void CAufrollungSummen::AddAufrollung(CDBData* r)
{
    for (int i = 0; i < ANZAHL_AUFROLLUNGSSPALTEN; ++i)
        m_summe[i] += ReadMoney(r, g_AufrollungsSpalten[i]);
    // The year of the record's own month decides here, not that of the carrying record.
    if (ReadDate(r, "Monat").m_nYear >= 2019)
        m_summe[kSVLfd] -= ReadMoney(r, g_AufrollungsSpalten[kKSGBar]);
    if (ReadFlag(r, "UBahnSt"))
        m_nWochen += ReadLong(r, "WochenUBahnSt");
}

void CAufrollungSummen::SubtractAufgerollt(CDBData* o, LONG versionR, LONGLONG aufrSVLfd, LONGLONG aufrKSG,
                                           LONGLONG aufrKSGBar)
{
    const LONG versionO = ReadLong(o, "Version");
    // Applies when the copy was calculated with a version above 31005 and the rolled-up record
    // with 31005 or lower. With aufrSVLfd 1000, aufrKSG 200 and aufrKSGBar 300, version 31005 adds
    // 1000 - (300 - 200) = 900 to the correction, and an older one takes 100 off.
    if (versionR > 31005 && versionO < 31006) {
        if (versionO == 31005)
            m_nVersionKorrektur += aufrSVLfd - (aufrKSGBar - aufrKSG);
        else
            m_nVersionKorrektur -= aufrKSGBar - aufrKSG;
    }
    // Mirrors AddAufrollung with the signs turned; the two must change together, or equal records
    // would no longer cancel out to 0.
    for (int i = 0; i < ANZAHL_AUFROLLUNGSSPALTEN; ++i)
        m_summe[i] -= ReadMoney(o, g_AufrollungsSpalten[i]);
    if (ReadDate(o, "Monat").m_nYear >= 2019)
        m_summe[kSVLfd] += ReadMoney(o, g_AufrollungsSpalten[kKSGBar]);
    if (ReadFlag(o, "UBahnSt"))
        m_nWochen -= ReadLong(o, "WochenUBahnSt");
}

// The version correction is held apart from the totals because the carrying record's year decides
// on it: a total of 5000 with a correction of -100 gives 4900 from 2019 and 5000 before.
LONGLONG CAufrollungSummen::Wert(int index, int jahr) const
{
    return index == kSVLfd && jahr >= 2019 ? m_summe[index] + m_nVersionKorrektur : m_summe[index];
}

BOOL CreateAufrollungen(const CDateTime& von, const CDateTime& bis, const TAufrollungAuftrag* korrektur,
                        const CDateTime* aktMonat)
{
    CDBData* quelle = FindLiveRecord(DBID_ABRECHNUNG);
    CDBData* dn = FindLiveRecord(DBID_DIENSTNEHMER);
    CDatensatzObjekt ziel(DBID_ABRECHNUNG, 1);
    const CDateTime akt = aktMonat ? *aktMonat : LohnApp().GetPeriod();
    LONG ersteNeue = -1;
    std::set<int> mitSatz;

    while (!quelle->IsEOF()) {
        const LONG nr = ReadKey(quelle, "AbrechnungNr");
        // New copies belong to the same employment and can turn up in this walk; reaching the
        // first one ends it, so that they are not copied again.
        if (nr == ersteNeue)
            break;
        const CDateTime monat = ReadDate(quelle, "Monat");
        const CDateTime aufrollungMonat = ReadDate(quelle, "AufrollungMonat");
        // A copy made in a month before akt may itself be rolled up again while its
        // AufgerolltMonat is empty; copies made in akt or later are left alone.
        const BOOL ueberspringen = (!aufrollungMonat.IsEmpty() && aufrollungMonat >= akt) ||
                                   !ReadDate(quelle, "AufgerolltMonat").IsEmpty() ||
                                   JahrMonat(monat) < JahrMonat(von) || JahrMonat(monat) > JahrMonat(bis);
        if (!ueberspringen) {
            if (!quelle->Edit())
                return FALSE;
            if (!ziel->AddNew()) {
                quelle->CancelUpdate();
                return FALSE;
            }
            KopiereZeile(ziel, quelle);
            if (korrektur)
                SchreibeGeld(ziel, "J6Korrektur", korrektur->J6Korrektur[monat.m_nMonth]);
            if (monat.m_nYear >= 2020 && monat.m_nYear <= 2022 && ReadFlag(dn, "COV19Kurzarbeit") &&
                ReadLong(ziel, "Lehrling") == 0)
                SchreibeFlag(ziel, "COV19J6ErhoehungUm15Prozent", TRUE);
            // The mark is set after the row was copied, so the copy starts with an empty
            // AufgerolltMonat and can be rolled up later.
            SchreibeDatum(quelle, "AufgerolltMonat", akt);
            SchreibeZahl(ziel, "AufrollungAbrechnungNr", nr);
            SchreibeDatum(ziel, "AufrollungMonat", akt);
            if (!Speichere(quelle)) {
                ziel->CancelUpdate();
                return FALSE;
            }
            if (!Speichere(ziel))
                return FALSE;
            const LONG neu = ReadKey(ziel, "AbrechnungNr");
            if (ersteNeue == -1)
                ersteNeue = neu;
            mitSatz.insert(JahrMonat(monat));
            if (!KopiereKindzeilen(DBID_ABRLOHNART, nr, neu) || !KopiereKindzeilen(DBID_ABRKOSTANTEIL, nr, neu))
                return FALSE;
        }
        if (!quelle->MoveNext())
            return FALSE;
    }
    // mitSatz holds the months copied in this run. With korrektur, gaps in the range are accepted.
    return korrektur || PruefeMonate(von, bis, mitSatz);
}

BOOL CalcAufrollung(const CDateTime& datum, LONG abrechnungNr, const TAufrollungAuftrag* korrektur)
{
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    if (!FindeAbrechnung(abr, abrechnungNr))
        return FALSE;
    const LONG einAustrittNr = ReadKey(abr, "EinAustrittNr");
    const CDateTime monat = ReadDate(abr, "Monat");

    std::vector<LONG> aufrollungen;
    // The keys are collected first, because the loop below saves records and moves the live
    // object, which a running walk should not depend on.
    CDatensatzObjekt alle(DBID_ABRECHNUNG, 1);
    if (!alle->SeekFilter("EinAustrittNr", einAustrittNr))
        return FALSE;
    while (!alle->IsEOF()) {
        if (ReadDate(alle, "AufrollungMonat") == monat && ReadKey(alle, "AufrollungAbrechnungNr") != EMPTY_LONG)
            aufrollungen.push_back(ReadKey(alle, "AbrechnungNr"));
        if (!alle->MoveNext())
            return FALSE;
    }

    CAufrollungSummen summen;
    CAufrollungAbrLohnartListe liste;
    for (LONG r : aufrollungen) {
        if (!FindeAbrechnung(abr, r))
            return FALSE;
        const CDateTime rMonat = ReadDate(abr, "Monat");
        // Copies of months up to datum are not recalculated, but their stored values still go into
        // the sums.
        if (rMonat > datum) {
            if (korrektur && (IsColumnEmpty(abr, "J6Korrektur") ||
                              ReadMoney(abr, "J6Korrektur") != korrektur->J6Korrektur[rMonat.m_nMonth])) {
                if (!Aendere(abr, [&] { SchreibeGeld(abr, "J6Korrektur", korrektur->J6Korrektur[rMonat.m_nMonth]); }))
                    return FALSE;
            }
            CProgressGuard guard;
            // The calculation may leave the live object elsewhere, so it is put back on r before
            // the results are read.
            if (!CalcAndSaveAbrechnung(guard, ABRMODUS_AUFROLLUNG, FALSE, FALSE, TRUE) || !FindeAbrechnung(abr, r))
                return FALSE;
        }
        if (!SammleZeilen(liste, r, 1))
            return FALSE;
        // Copy and rolled-up record are read through the same object, so what SubtractAufgerollt
        // needs from the copy is kept before abr moves on.
        const LONG versionR = ReadLong(abr, "Version");
        const LONGLONG aufrSVLfd = ReadMoney(abr, "AufrSVLfd");
        const LONGLONG aufrKSG = ReadMoney(abr, "AufrKSG");
        const LONGLONG aufrKSGBar = ReadMoney(abr, "AufrKSGBar");
        summen.AddAufrollung(abr);
        const LONG o = ReadKey(abr, "AufrollungAbrechnungNr");
        if (!FindeAbrechnung(abr, o) || !SammleZeilen(liste, o, -1))
            return FALSE;
        summen.SubtractAufgerollt(abr, versionR, aufrSVLfd, aufrKSG, aufrKSGBar);
    }

    if (!FindeAbrechnung(abr, abrechnungNr) || !abr->Edit())
        return FALSE;
    auto abbruch = [abr]() {
        abr->CancelUpdate();
        return FALSE;
    };
    // Lines carried by an earlier run go first, so that a repeated run replaces them and does not
    // count them twice.
    if (!abr->GetDatabase()->ExecuteSQL("DELETE FROM AbrLohnart WHERE Aufrollung <> 0 AND AbrechnungNr = " +
                                        std::to_string(abrechnungNr)))
        return abbruch();
    CDatensatzObjekt zeile(DBID_ABRLOHNART, 1);
    for (TAufrollungAbrLohnart* z = liste.GetFirst(); z; z = liste.GetNext()) {
        // A line whose amounts cancel out is dropped even if a quantity is left over.
        if (z->Betrag == 0)
            continue;
        if (!zeile->AddNew())
            return abbruch();
        SchreibeZahl(zeile, "AbrechnungNr", abrechnungNr);
        SchreibeZahl(zeile, "LohnartNr", z->LohnartNr);
        if (z->Menge != 0)
            SchreibeZahl(zeile, "Menge", z->Menge);
        if (z->Satz != 0)
            SchreibeGeld(zeile, "Satz", z->Satz);
        SchreibeGeld(zeile, "Betrag", z->Betrag);
        for (const char* flag : {"autoaliquot", "Summiert", "COV19InnerhalbBruttoGarantie"})
            SchreibeFlag(zeile, flag, FALSE);
        SchreibeFlag(zeile, "Aufrollung", TRUE);
        if (!Speichere(zeile))
            return abbruch();
    }
    SchreibeFlag(abr, "Aufrollungen", !aufrollungen.empty());
    const LONG markiert = ReadLong(abr, "AbrMarkiert");
    if (aufrollungen.empty() && !IsColumnEmpty(abr, "AbrMarkiert") && markiert >= 10 && markiert <= 13)
        SetzeLeer(abr, "AbrMarkiert");
    // Without copies the totals are 0 and overwrite what an earlier run had stored.
    for (int i = 0; i < ANZAHL_AUFROLLUNGSSPALTEN; ++i)
        SchreibeGeld(abr, ("Aufr" + std::string(g_AufrollungsSpalten[i])).c_str(), summen.Wert(i, monat.m_nYear));
    SchreibeZahl(abr, "AufrWochenUBahnSt", summen.Wochen());
    if (!Speichere(abr))
        return FALSE;
    CProgressGuard guard;
    return CalcAndSaveAbrechnung(guard, ABRMODUS_AUFROLLUNG, FALSE, FALSE, TRUE);
}

BOOL UpdateAufrollungen()
{
    auto& queue = AufrollungAuftraege();
    if (queue.empty())
        return TRUE;
    // From 2021 a recalculation may queue one follow-up entry for the same record, which the
    // second pass works off.
    const int durchgaenge = queue.front().Monat.m_nYear == 2020 ? 1 : 2;
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    const LONG nr = ReadKey(abr, "AbrechnungNr");
    const LONG einAustrittNr = ReadKey(abr, "EinAustrittNr");
    const CDateTime monat = ReadDate(abr, "Monat");
    for (int pass = 0; pass < durchgaenge && !queue.empty(); ++pass) {
        BOOL erledigt = FALSE;
        for (TAufrollungAuftrag& e : queue) {
            if (e.AbrechnungNr == EMPTY_LONG)
                e.AbrechnungNr = nr;
            erledigt = erledigt || e.Erledigt;
        }
        // While an entry is marked, the passes do nothing and the call returns TRUE, which keeps a
        // nested call from starting the work again.
        if (erledigt)
            continue;
        auto it = queue.begin();
        while (it != queue.end() && it->AbrechnungNr != nr)
            ++it;
        if (it == queue.end())
            break;
        it->Erledigt = 1;
        // The recalculations may queue further entries, which moves the queue.
        const TAufrollungAuftrag e = *it;
        const BOOL ok = !QualifiziertSich(e) || RolleAuf(e, nr, einAustrittNr, monat);
        // Done before ok is looked at, so a failed entry does not stay marked and block the queue.
        // Working off entry 0 leaves a follow-up with Reihenfolge 1 for the next pass.
        std::erase_if(queue, [&](const TAufrollungAuftrag& x) {
            return x.AbrechnungNr == nr && x.Reihenfolge <= e.Reihenfolge;
        });
        if (!ok)
            return FALSE;
    }
    return TRUE;
}

BOOL ResetAufgerolltMonat(LONG abrechnungNr)
{
    CDatensatzObjekt abr(DBID_ABRECHNUNG, 1);
    return FindeAbrechnung(abr, abrechnungNr) && Aendere(abr, [&] { SetzeLeer(abr, "AufgerolltMonat"); });
}

BOOL ReloadAbrechnung(CDBData* record)
{
    const LONG nr = ReadKey(record, "AbrechnungNr");
    CDatensatzObjekt zweite(DBID_ABRECHNUNG, 1);
    if (nr == EMPTY_LONG) {
        zweite->ClearFields();
        return TRUE;
    }
    return Finde(zweite, nr);
}
