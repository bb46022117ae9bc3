/*
 * Snapshots the payroll records a query finds to be affected into two work tables, then corrects
 * chosen ones on the live record objects. Filling opens table objects of its own and commits or
 * rolls back itself, whereas the correction steps begin no transaction and leave partial work to
 * the caller's rollback. SetBVKorrekturStamm has to come before RecalcBVKorrektur, because the
 * recalculation takes the employee's liability and the provision period from what was saved there.
 * The recalculation walks the caller's list for its order and uses the entries merely as a filter
 * on it.
 */
#include "payroll/BVKorrektur.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "payroll/Abfrage.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/Datensatz.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/MonatsTage.h"
#include "payroll/Spalten.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <algorithm>

namespace {

// The casual-employment bit of Dienstverh; an empty value counts as set.
constexpr LONG kFallweise = 32;

// The values a pass copies of every affected record, in both work tables.
const char* const kZahlen[] = {"AbrechnungNr", "DienstnehmerNr", "SVTage", "MVTage"};
const char* const kDaten[] = {"Eintritt", "Austritt", "Monat"};
const char* const kBetraege[] = {"MV", "BMGLMVLfd", "BMGLMVSZ"};

// Copies the query's current row into a new row of ziel, column by column under the same names. A
// lauf of 0 leaves the Lauf column unwritten, which is how the rows for BVKorrektur are made; run
// numbers start at 1.
BOOL KopiereBVKorrektur(const CAbfrage& quelle, CDBData* ziel, LONG lauf)
{
    if (!ziel->AddNew())
        return FALSE;
    for (const char* spalte : kZahlen) {
        LONG wert = 0;
        if (!quelle.Lese(spalte, wert))
            return FALSE;
        SchreibeZahl(ziel, spalte, wert);
    }
    for (const char* spalte : kDaten) {
        CDateTime wert;
        if (!quelle.Lese(spalte, wert))
            return FALSE;
        // An empty date is carried over as an empty column, so that a missing Austritt stays
        // missing in the copy.
        if (wert.IsEmpty())
            SetzeLeer(ziel, spalte);
        else
            SchreibeDatum(ziel, spalte, wert);
    }
    for (const char* spalte : kBetraege) {
        LONGLONG wert = 0;
        if (!quelle.Lese(spalte, wert))
            return FALSE;
        SchreibeGeld(ziel, spalte, wert);
    }
    LONG pflichtig = 0;
    if (!quelle.LeseFlag("MVPflichtig", pflichtig))
        return FALSE;
    SchreibeFlag(ziel, "MVPflichtig", pflichtig != 0);
    if (lauf > 0)
        SchreibeZahl(ziel, "Lauf", lauf);
    return Speichere(ziel);
}

// The answer comes back in ja; the return value only tells whether the columns could be read. A
// Dienstverh of 40 (32 + 8) passes the bit test, one of 8 does not, and either month of a
// retro-calculation rules the record out.
BOOL KorrigierbarHier(const CAbfrage& zeile, BOOL& ja)
{
    CDateTime aufrollung;
    CDateTime aufgerollt;
    LONG bits = 0;
    if (!zeile.Lese("AufrollungMonat", aufrollung) || !zeile.Lese("AufgerolltMonat", aufgerollt) ||
        !zeile.LeseSchluessel("Dienstverh", bits))
        return FALSE;
    // Replaced before the test, which would otherwise run on the bits of the marker for an empty
    // value.
    if (bits == EMPTY_LONG)
        bits = kFallweise;
    ja = aufrollung.IsEmpty() && aufgerollt.IsEmpty() && (bits & kFallweise) != 0;
    return TRUE;
}

// Finds the highest run number by reading the whole table. Rows without a Lauf are skipped, so
// runs 1, 2, 2 and 5 give 6, and a table without any number gives 1.
BOOL NaechsterLauf(CDBDatabase* db, LONG& lauf)
{
    CDBData readOnly(DBID_BVKORREKTUR_READONLY, db);
    if (!readOnly.Open() || !readOnly.MoveFirst())
        return FALSE;
    LONG hoechster = 0;
    while (!readOnly.IsEOF()) {
        if (!IsColumnEmpty(&readOnly, "Lauf"))
            hoechster = std::max(hoechster, ReadLong(&readOnly, "Lauf"));
        if (!readOnly.MoveNext())
            return FALSE;
    }
    lauf = hoechster + 1;
    return TRUE;
}

BOOL KopiereBetroffene(CDBDatabase* db, LONG lauf)
{
    CDBData korrektur(DBID_BVKORREKTUR, db);
    CDBData readOnly(DBID_BVKORREKTUR_READONLY, db);
    if (!korrektur.Open() || !readOnly.Open())
        return FALSE;
    CAbfrage betroffene(DBID_VBVKORREKTUR_BETROFFENEABR, db);
    return betroffene.JedeZeile([&]() -> BOOL {
        BOOL hier = FALSE;
        // The order matters: KorrigierbarHier sets hier before it is tested. A row that cannot be
        // corrected here skips the first copy but still gets the second, and a failed read or copy
        // ends the walk with FALSE.
        return KorrigierbarHier(betroffene, hier) && (!hier || KopiereBVKorrektur(betroffene, &korrektur, 0)) &&
               KopiereBVKorrektur(betroffene, &readOnly, lauf);
    });
}

// Gives nullptr for a record that is not to be corrected. The pointer leads into the vector, which
// must not change while it is in use.
const BVKorrekturEntry* EntryOf(const std::vector<BVKorrekturEntry>& entries, LONG abrechnungNr)
{
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [abrechnungNr](const BVKorrekturEntry& e) { return e.ListeNr == abrechnungNr; });
    return it == entries.end() ? nullptr : &*it;
}

BOOL Fehler(const char* text)
{
    MessageBoxF(MB_ICONERROR, "%s", text);
    return FALSE;
}

// Steps 1 to 8 of one record of the walk.
BOOL BerechneEintrag(const BVKorrekturEntry& entry, CProgressGuard& guard)
{
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    CDBData* dn = FindLiveRecord(DBID_DIENSTNEHMER);
    if (!SeekEinAustritt(entry.EinAustrittNr, FALSE, CDateTime()) || !Finde(abr, entry.ListeNr) ||
        !abr->FilterChildren() || !dn->Edit())
        return Fehler("Fehler beim Berechnen der Abrechnung!");
    // The employee is only held in edit for the calculation; it was saved
    // with the employment before.
    struct CAbbruch {
        CDBData* dn;
        // Runs on each return below, after success as well as failure, so the employee does not
        // stay in edit for the next entry.
        ~CAbbruch() { dn->CancelUpdate(); }
    } abbruch{dn};
    // Checked before the first write, so that a live object standing on another record is not
    // overwritten.
    if (ReadKey(abr, "EinAustrittNr") != entry.EinAustrittNr || ReadKey(abr, "AbrechnungNr") != entry.ListeNr)
        return Fehler("Fehler beim Positionieren des Datensatzes!");
    if (!abr->Edit())
        return Fehler("Fehler beim Bearbeiten des Abrechnungs-Datensatzes!");
    // Days and liability are saved first, because the calculation below works on this same live
    // record and has to find the new values in it.
    SchreibeZahl(abr, "MVTage", GetMVZeitraum(ReadDate(abr, "Monat")));
    SchreibeFlag(abr, "MVPflichtig", ReadFlag(dn, "MVPflichtig") != 0);
    if (!Speichere(abr))
        return Fehler("Fehler beim Aktualisieren des Datensatzes!");
    if (!CalcAndSaveAbrechnung(guard, ABRMODUS_ENTLASTUNG_2022, FALSE, FALSE, TRUE) || !abr->UpdateChildKeys())
        return Fehler("Fehler beim Berechnen der Abrechnung!");
    return TRUE;
}

}  // namespace

// A query without a row gives 0; with several rows the last one counts.
BOOL ZaehleBVKorrektur(CDBDatabase* db, WORD queryId, long& anzahl)
{
    CAbfrage zaehler(queryId, db);
    anzahl = 0;
    return zaehler.JedeZeile([&]() -> BOOL {
        LONG n = 0;
        if (!zaehler.Lese("Anzahl", n))
            return FALSE;
        anzahl = n;
        return TRUE;
    });
}

BOOL GetBVKorrekturMinMonat(CDBDatabase* db, CDateTime& minMonat)
{
    CAbfrage abfrage(DBID_VBVKORREKTUR_MINMONAT, db);
    minMonat = CDateTime();
    return abfrage.JedeZeile([&]() { return abfrage.Lese("MinMonat", minMonat); });
}

BOOL FillBVKorrektur(CDBDatabase* db)
{
    LONG lauf = 0;
    if (!NaechsterLauf(db, lauf) || !db->BeginTrans())
        return FALSE;
    // Only BVKorrektur is emptied. BVKorrekturReadOnly keeps its earlier passes, which the run
    // number tells apart from this one.
    if (!db->ExecuteSQL("DELETE FROM BVKorrektur") || !KopiereBetroffene(db, lauf)) {
        db->Rollback();
        return FALSE;
    }
    return db->CommitTrans();
}

BOOL ReadBVKorrekturEntry(CDBDatabase* db, LONG abrechnungNr, BVKorrekturEntry& entry)
{
    CDBData abr(DBID_ABRECHNUNG, db);
    CDBData ea(DBID_EINAUSTRITT, db);
    if (!abr.Open() || !ea.Open() || !Finde(&abr, abrechnungNr) || !Finde(&ea, ReadKey(&abr, "EinAustrittNr")) ||
        ReadKey(&ea, "EinAustrittNr") != ReadKey(&abr, "EinAustrittNr"))
        return FALSE;
    entry.ListeNr = abrechnungNr;
    entry.EinAustrittNr = ReadKey(&ea, "EinAustrittNr");
    entry.DienstnehmerNr = ReadKey(&ea, "DienstnehmerNr");
    entry.Eintritt = ReadDate(&ea, "Eintritt");
    // An employment without an entry date is refused too, since the provision period is to start
    // on that day.
    return !entry.Eintritt.IsEmpty();
}

// Stops at the first failure with the earlier entries already saved, so the caller has to roll
// back. Several entries of one employment just write the same values again.
BOOL SetBVKorrekturStamm(const std::vector<BVKorrekturEntry>& entries)
{
    CDBData* ea = FindLiveRecord(DBID_EINAUSTRITT);
    CDBData* dn = FindLiveRecord(DBID_DIENSTNEHMER);
    for (const BVKorrekturEntry& entry : entries) {
        if (!Finde(ea, entry.EinAustrittNr) || ReadKey(ea, "EinAustrittNr") != entry.EinAustrittNr ||
            !Finde(dn, ReadKey(ea, "DienstnehmerNr")) || ReadKey(dn, "DienstnehmerNr") != ReadKey(ea, "DienstnehmerNr"))
            return Fehler("Fehler beim Positionieren des Datensatzes!");
        if (!ea->Edit())
            return Fehler("Fehler beim Bearbeiten des Datensatzes!");
        // Both records are in edit before either is changed; if the employee cannot be edited, the
        // employment is released again.
        if (!dn->Edit()) {
            ea->CancelUpdate();
            return Fehler("Fehler beim Bearbeiten des Datensatzes!");
        }
        // Both ends of the period come from the employment itself: an Eintritt of 13.06.2016
        // becomes MVVon 13.06.2016, and MVBis takes over Entgeltanspruch.
        KopiereSpalte(ea, "MVVon", ea, "Eintritt");
        KopiereSpalte(ea, "MVBis", ea, "Entgeltanspruch");
        SchreibeFlag(dn, "MVPflichtig", TRUE);
        if (!Speichere(ea)) {
            dn->CancelUpdate();
            return Fehler("Fehler beim Aktualisieren des Datensatzes!");
        }
        if (!Speichere(dn))
            return Fehler("Fehler beim Aktualisieren des Datensatzes!");
    }
    return TRUE;
}

BOOL RecalcBVKorrektur(CDBData* liste, const std::vector<BVKorrekturEntry>& entries, CProgressGuard& guard)
{
    // Keeps the bar's range between 1 and 65535: no entries give 1, 70000 entries give 65535.
    guard.ShowProgressBar(static_cast<int>(std::clamp<size_t>(entries.size(), 1, 65535)));
    if (!liste->MoveFirst())
        return Fehler("Fehler beim Positionieren des Datensatzes!");
    // Reads from the row liste stands on; the moving is done through liste itself.
    CAbfrage zeile(liste);
    while (!liste->IsEOF()) {
        LONG nr = 0;
        if (!zeile.Lese("AbrechnungNr", nr))
            return FALSE;
        // Rows of the list without an entry are passed over, and an entry whose record is not in
        // the list is not recalculated.
        if (const BVKorrekturEntry* entry = EntryOf(entries, nr))
            if (!BerechneEintrag(*entry, guard))
                return FALSE;
        if (!liste->MoveNext())
            return Fehler("Fehler beim Positionieren des Datensatzes!");
    }
    return TRUE;
}
