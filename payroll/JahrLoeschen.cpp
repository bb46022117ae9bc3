/*
 * Deletes old payroll records by really running the deletions inside a transaction, counting the
 * rows and asking the user whether to keep the outcome. The checks come first: there must be a
 * record at all, and one in a year before the month-close boundary; then the registered dialog
 * supplies the year. Dependent rows go before the payroll records, because their statements find
 * them through those records. Every way out after the transaction has begun, other than the
 * commit, rolls it back.
 */
#include "payroll/JahrLoeschen.h"

#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "payroll/Abfrage.h"
#include "payroll/Datensatz.h"
#include "payroll/MonatsTage.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <string>

namespace {

// Not owned and not deleted here; whoever registers the dialog keeps it alive until it is
// unregistered with null.
CJahrLoeschenDlgAnzeige* g_pJahrLoeschenAnzeige = nullptr;

// Rows deleted per kind, all starting at 0. The three KSchein tables share one counter.
struct TZaehler {
    long Lohnarten = 0;
    long KoSt = 0;
    long MBGM = 0;
    long KScheine = 0;
    long Folge = 0;
    long Aufrollungen = 0;
    long Abrechnungen = 0;
};

// The statements of the deletion in their order; each is completed by the
// date literal and its closing parentheses. The counts go where they point.
struct TSchritt {
    const char* sql;
    const char* ende;
    // A pointer to the member, so the constant table can name a counter of a TZaehler that exists
    // only during a run.
    long TZaehler::*zaehler;  // null: not counted
};

// The order matters: the statements on dependent tables look up Monat in Abrechnung, so they would
// find nothing once its rows were gone. The last statement deletes follow-up records by the month
// of their original, so a follow-up dated after the limit goes too when its original lies before
// it; its AbrechnungEx row has been removed by the same condition a few steps earlier.
const TSchritt kSchritte[] = {
    {"DELETE FROM AbrLohnart WHERE EXISTS (SELECT * FROM Abrechnung WHERE Abrechnung.AbrechnungNr = "
     "AbrLohnart.AbrechnungNr AND Abrechnung.Monat < ",
     ")", &TZaehler::Lohnarten},
    {"DELETE FROM AbrKoStAnteil WHERE EXISTS (SELECT * FROM Abrechnung WHERE Abrechnung.AbrechnungNr = "
     "AbrKoStAnteil.AbrechnungNr AND Abrechnung.Monat < ",
     ")", &TZaehler::KoSt},
    {"DELETE FROM AbrmBGMZeile WHERE EXISTS (SELECT * FROM Abrechnung WHERE Abrechnung.AbrechnungNr = "
     "AbrmBGMZeile.AbrechnungNr AND Abrechnung.Monat < ",
     ")", &TZaehler::MBGM},
    {"DELETE FROM KScheinPrakt WHERE EXISTS (SELECT * FROM Abrechnung WHERE Abrechnung.AbrechnungNr = "
     "KScheinPrakt.AbrechnungNr AND Abrechnung.Monat < ",
     ")", &TZaehler::KScheine},
    {"DELETE FROM KScheinFach WHERE EXISTS (SELECT * FROM Abrechnung WHERE Abrechnung.AbrechnungNr = "
     "KScheinFach.AbrechnungNr AND Abrechnung.Monat < ",
     ")", &TZaehler::KScheine},
    {"DELETE FROM KScheinZahn WHERE EXISTS (SELECT * FROM Abrechnung WHERE Abrechnung.AbrechnungNr = "
     "KScheinZahn.AbrechnungNr AND Abrechnung.Monat < ",
     ")", &TZaehler::KScheine},
    {"DELETE FROM AbrechnungEx WHERE AbrechnungEx.AbrechnungNr IN (SELECT AbrechnungNr FROM Abrechnung WHERE "
     "OrigAbrechnungNrUEL IN (SELECT AbrechnungNr FROM Abrechnung AS AI WHERE AI.Monat < ",
     "))", nullptr},
    {"DELETE FROM AbrechnungEx WHERE AbrechnungEx.AbrechnungNr IN (SELECT AbrechnungNr FROM Abrechnung WHERE "
     "Abrechnung.AufrollungAbrechnungNr IS NOT NULL AND Abrechnung.Monat < ",
     ")", nullptr},
    {"DELETE FROM AbrechnungEx WHERE AbrechnungEx.AbrechnungNr IN (SELECT AbrechnungNr FROM Abrechnung WHERE "
     "Abrechnung.Monat < ",
     ")", nullptr},
    {"DELETE FROM Abrechnung WHERE OrigAbrechnungNrUEL IN (SELECT AbrechnungNr FROM Abrechnung AS AI WHERE AI.Monat < ",
     ")", &TZaehler::Folge},
};

// Adds to the counter instead of setting it, so several statements can share one. After a failure
// the counter is unchanged.
BOOL Loesche(CDBDatabase* db, const std::string& sql, long& zaehler)
{
    long n = 0;
    if (!db->ExecuteSQLCount(sql, n))
        return FALSE;
    zaehler += n;
    return TRUE;
}

// Runs inside the caller's transaction and stops at the first failing statement; undoing the
// earlier ones is left to the caller's rollback.
BOOL LoescheAlles(CDBDatabase* db, UINT jahr, const CDateTime& minMonat, TZaehler& z)
{
    // The limit is exclusive: for 2019 it is 1 January 2020, so "Monat < limit" still takes
    // December 2019.
    const CDateTime grenze(static_cast<int>(jahr) + 1, 1, 1);
    const std::string d = grenze.FormatSqlLiteral();
    // Loesche needs a variable to count into; the uncounted steps use this one, which nobody
    // reads.
    long nichtGezaehlt = 0;
    for (const TSchritt& s : kSchritte) {
        if (!Loesche(db, s.sql + d + s.ende, s.zaehler ? z.*s.zaehler : nichtGezaehlt))
            return FALSE;
    }
    // Retro-calculation records go month by month, the latest AufrollungMonat first. With a limit
    // of 1 January 2020 and a first month of November 2019 the passes are December and November;
    // then minMonat < c no longer holds.
    for (CDateTime c = grenze; minMonat < c;) {
        c = PlusMonate(c, -1);
        if (!Loesche(db,
                     "DELETE FROM Abrechnung WHERE Abrechnung.AufrollungAbrechnungNr IS NOT NULL AND "
                     "Abrechnung.AufrollungMonat = " +
                         c.FormatSqlLiteral(),
                     z.Aufrollungen))
            return FALSE;
    }
    // Must come last. It also takes retro records whose Monat lies before the limit but whose
    // AufrollungMonat does not; those count as Abrechnungen, not as Aufrollungen.
    return Loesche(db, "DELETE FROM Abrechnung WHERE Abrechnung.Monat < " + d, z.Abrechnungen);
}

}  // namespace

void RegisterJahrLoeschenDlg(CJahrLoeschenDlgAnzeige* anzeige)
{
    g_pJahrLoeschenAnzeige = anzeige;
}

void DeleteAbrechnungenVorJahr()
{
    CDBDatabase* db = GetAbrechnungDatabase();
    CAbfrage q(DBID_VJAHRLOESCHEN, db);
    if (!q.Open())
        return;
    CDateTime minMonat;
    // The value is read only when there is a row; a failed read ends the function without a
    // message of its own.
    if (!q.IsEOF() && !q.Lese("MinMonat", minMonat))
        return;
    // No row and a row with an empty month mean the same: there is nothing to delete.
    if (q.IsEOF() || minMonat.IsEmpty()) {
        MessageBoxF(MB_ICONERROR, "Es sind keine Abrechnungen vorhanden, die gelöscht werden könnten!");
        return;
    }
    // Only years wholly before the boundary's year qualify. With a boundary in 2021 the earliest
    // record must lie before 1 January 2021, and 2020 is the last year offered.
    const int grenzjahr = LohnApp().GetMonthCloseBoundary().m_nYear;
    if (!(CDateTime(grenzjahr, 1, 1) > minMonat)) {
        MessageBoxF(MB_ICONERROR, "Es können nur Abrechnungen aus abgeschlossenen Jahren gelöscht werden, aber in den "
                                  "abgeschlossenen Jahren wurden keine Abrechnungen gefunden!");
        return;
    }
    // Set by the dialog and used only after IDOK.
    UINT jahr = 0;
    if (!g_pJahrLoeschenAnzeige || g_pJahrLoeschenAnzeige->Zeige(static_cast<UINT>(minMonat.m_nYear),
                                                                 static_cast<UINT>(grenzjahr - 1), jahr) != IDOK)
        return;
    // The No button is the default here and in the second question, so pressing Enter deletes
    // nothing.
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Sie sollten eine Datensicherung durchgeführt haben, bevor Sie Abrechnungen löschen.\n\nSind Sie "
                    "sicher, dass Sie alle Abrechnungen aus dem Jahr %u und davor löschen wollen?",
                    jahr) != IDYES)
        return;

    CProgressGuard guard;
    // Begun only after the year is settled and confirmed, so no transaction is open during those
    // dialogs.
    if (!db->BeginTrans())
        return;
    TZaehler z;
    if (!LoescheAlles(db, jahr, minMonat, z)) {
        db->Rollback();
        return;
    }
    // Only this counter decides. Follow-up or retro records deleted by the earlier steps come back
    // with the rollback.
    if (z.Abrechnungen == 0) {
        MessageBoxF(MB_ICONINFORMATION, "Es wurden keine Abrechnungen aus dem Jahr %u und davor gefunden!", jahr);
        db->Rollback();
        return;
    }
    // The numbers are rows already deleted in the open transaction, not an estimate; any answer
    // but Yes brings them back. The arguments follow the order of the text, with mBGM before the
    // cost centres.
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Sind Sie sicher, dass Sie %lu Abrechnungen (mit %lu Lohnarten, %lu mBGM-Positionen, %lu "
                    "Kostenstellen, %lu Krankenscheinen, %lu Folgeabrechnungen von Urlaubsersatzleistungen und %lu "
                    "Aufrollungen) aus dem Jahr %u und davor löschen wollen?",
                    static_cast<unsigned long>(z.Abrechnungen), static_cast<unsigned long>(z.Lohnarten),
                    static_cast<unsigned long>(z.MBGM), static_cast<unsigned long>(z.KoSt),
                    static_cast<unsigned long>(z.KScheine), static_cast<unsigned long>(z.Folge),
                    static_cast<unsigned long>(z.Aufrollungen), jahr) != IDYES) {
        db->Rollback();
        return;
    }
    // Success is reported only after the commit has gone through.
    if (db->CommitTrans())
        MessageBoxF(MB_ICONINFORMATION, "Abrechnungen erfolgreich gelöscht ...");
}
