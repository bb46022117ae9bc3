/*
 * Closes payroll months and reopens closed ones by moving the month-close boundary, which is kept
 * both in the company record and in the application. Monatsabschluss asks the user and reopens the
 * database exclusively; DoMonatsabschluss then recalculates the records, asks the year-end
 * questions and writes the new boundary in one transaction. The application's copy follows only
 * after the commit, so the two do not drift apart on a rollback. UndoMonatsabschluss moves the
 * boundary back without recalculating any payroll record. Both ways end by reopening the database
 * in shared mode.
 */
#include "payroll/Monatsabschluss.h"

#include "app/AppDocument.h"
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "document/MainDoc.h"
#include "payroll/Abfrage.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/AenderungDlg.h"
#include "payroll/AenderungText.h"
#include "payroll/Aufrollung.h"
#include "payroll/Datensatz.h"
#include "payroll/Geringfuegig.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/MarkierteZeilen.h"
#include "payroll/MonatsTage.h"
#include "payroll/Spalten.h"
#include "payroll/StoreCalcResults.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <string>

namespace {

std::string Name(const CDateTime& d)
{
    return d.FormatMonthName(TRUE);
}

void AktualisiereStatusleiste()
{
    if (CAppDocument* doc = GetAppDocument())
        doc->UpdateStatusBarPanes();
}

// Reopens the document's database (exclusive or shared) with the logged-in
// user. Without a document there is nothing to reopen; the stored boundary
// then becomes the current period as an opening would make it.
BOOL OeffneNeu(BOOL exklusiv)
{
    CMainDoc* doc = GetMainDoc();
    if (doc)
        return doc->OpenDatabase(exklusiv, doc->GetLoggedInUser(), nullptr, nullptr, TRUE);
    if (!exklusiv) {
        CQDLohnApp& app = LohnApp();
        app.SetCurrentPeriod(app.GetMonthCloseBoundary());
    }
    return TRUE;
}

// Changes only the company record; the caller must set the application's boundary itself once the
// write is final. Gives FALSE when there is no company row.
BOOL SchreibeGrenze(const CDateTime& grenze)
{
    CDatensatzObjekt firma(DBID_FIRMA);
    return firma->MoveFirst() && !firma->IsEOF() && Aendere(firma, [&] { SchreibeDatum(firma, "Monat", grenze); });
}

// Employments of the month without a payroll record make the user confirm.
BOOL PruefeNichtAbgerechnete(const CDateTime& monat, CDBDatabase* db)
{
    CAbfrage q(DBID_VABRECHNUNG, db);
    // The query's parameters are addressed by index, so their order here has to match the query
    // definition.
    CTypePtr<CSDate>(q.Get(), 0) = monat;
    CTypePtr<CByte>(q.Get(), 1) = static_cast<BYTE>(2);
    CTypePtr<CBool>(q.Get(), 2) = TRUE;
    CTypePtr<CKey>(q.Get(), 3) = static_cast<LONG>(255);
    CTypePtr<CBool>(q.Get(), 4) = FALSE;
    BOOL fehlt = FALSE;
    if (!q.JedeZeile([&]() {
            LONG nr = 0;
            if (!q.Lese("VAbrechnungNr", nr))
                return FALSE;
            // A negative number stands for an employment without a payroll record. One such row is
            // enough, and later rows cannot reset the flag.
            fehlt = fehlt || nr < 0;
            return TRUE;
        }))
        return FALSE;
    // The result FALSE stands for a failed query as well as for the answer No; either way the
    // close stops before its transaction begins. No is the default button.
    return !fehlt || MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                                 "Es gibt aktive Dienstnehmer, die in diesem Monat (%s) nicht abgerechnet wurden!\n\n"
                                 "Sind Sie sicher, dass Sie einen Monatsabschluss durchführen wollen?",
                                 Name(monat).c_str()) == IDYES;
}

enum class ETraeger { Weiter, Abbruch };

// Writes the carried retro-calculation sums into the regular record R and
// lets the user confirm a change.
ETraeger UebernimmAufrollungen(CDBData* r, const CAufrollungSummen& summen)
{
    // The record is put into edit mode before anything is compared, because the calls below set
    // the new values and collect the differences in text. Every way out therefore has to save or
    // cancel the edit.
    if (!r->Edit())
        return ETraeger::Abbruch;
    const int jahr = ReadDate(r, "Monat").m_nYear;
    std::string text;
    for (int i = 0; i < ANZAHL_AUFROLLUNGSSPALTEN; ++i) {
        const std::string spalte = "Aufr" + std::string(g_AufrollungsSpalten[i]);
        const char* label = spalte.c_str();
        // From 2019 on the first two columns are shown to the user under other names; the column
        // that is written stays the same.
        if (jahr >= 2019 && i == 0)
            label = "Aufr. Minderung AV rückverrechnet";
        else if (jahr >= 2019 && i == 1)
            label = "Aufr. DN-Anteil übernommen";
        SetAndLogMoney(r, spalte.c_str(), summen.Wert(i, jahr), text, r, TRUE, label);
    }
    SetAndLogLong(r, "AufrWochenUBahnSt", summen.Wochen(), text, r);
    // No collected text means that the record already holds these sums, so the user is not asked.
    if (text.empty()) {
        r->CancelUpdate();
        return ETraeger::Weiter;
    }
    std::string dn;
    FindLiveRecord(DBID_DIENSTNEHMER)->GetDisplayText(dn, FALSE, FALSE);
    SetStatusPaneText(0, "Übernehme Aufrollungsergebnisse in Abrechnung (%s) von '%s' ...",
                      Name(ReadDate(r, "Monat")).c_str(), dn.c_str());
    const int antwort = CAenderungDlg(DBID_AENDERUNG_ABRECHNUNG, text,
                                      "Die Aufrollungsergebnisse haben sich seit der letzten Bearbeitung geändert! "
                                      "Wollen Sie folgende Änderungen durchführen?",
                                      1);
    // Yes saves and goes on, No goes on without the sums, and Cancel ends the whole close, as does
    // a failed save.
    if (antwort == IDYES)
        return Speichere(r) ? ETraeger::Weiter : ETraeger::Abbruch;
    // No leaves the carried values unsaved; they must not reach a later save
    // of the record through the edit buffer.
    r->CancelUpdate();
    return antwort == IDCANCEL ? ETraeger::Abbruch : ETraeger::Weiter;
}

// The records of the list from month M on, each in the transaction.
BOOL SchliesseAb(CAbfrage& liste, CProgressGuard& guard)
{
    // This one record object is moved from record to record by FindeOderMelde, so values needed
    // later must be copied out before the next search.
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    CAufrollungSummen summen;
    while (!liste.IsEOF()) {
        LONG nr = 0;
        if (!liste.Lese("AbrechnungNr", nr) || !FindeOderMelde(abr, nr, "Die Abrechnung (", ")"))
            return FALSE;
        const LONG aufgerollt = ReadKey(abr, "AufrollungAbrechnungNr");
        // A record that points to no other one is a regular record. It takes over the sums
        // gathered from the retro-calculations listed before it, and the sums start again from
        // zero for the next. The list must therefore deliver retro-calculations ahead of the
        // regular record that receives them.
        if (aufgerollt == EMPTY_LONG) {
            if (UebernimmAufrollungen(abr, summen) == ETraeger::Abbruch)
                return FALSE;
            summen.Clear();
        }
        // A record with AufgerolltMonat set is not recalculated. For the others this comes after
        // the sums were taken over, so that the calculation works on the updated record.
        if (ReadDate(abr, "AufgerolltMonat").IsEmpty() &&
            !CalcAndSaveAbrechnung(guard, ABRMODUS_AUTOMATIK_DN, TRUE, TRUE, TRUE))
            return FALSE;
        if (!liste.MoveNext())
            return FALSE;
        if (aufgerollt != EMPTY_LONG) {
            // Read after the recalculation, so that the new values count, and before the search
            // below moves the object to the record that was rolled up.
            const LONG versionR = ReadLong(abr, "Version");
            const LONGLONG aufrSVLfd = ReadMoney(abr, "AufrSVLfd");
            const LONGLONG aufrKSG = ReadMoney(abr, "AufrKSG");
            const LONGLONG aufrKSGBar = ReadMoney(abr, "AufrKSGBar");
            summen.AddAufrollung(abr);
            if (!FindeOderMelde(abr, aufgerollt, "Die aufgerollte Abrechnung (", ")"))
                return FALSE;
            summen.SubtractAufgerollt(abr, versionR, aufrSVLfd, aufrKSG, aufrKSGBar);
        }
    }
    return TRUE;
}

// Runs inside the transaction of the close. Yes executes the update, which has no condition and so
// covers all employees; No skips to the next question; Cancel or a failed update gives FALSE, and
// the caller then rolls back the whole month, including an update already made.
BOOL Jahresende(CDBDatabase* db)
{
    static const struct {
        const char* frage;
        const char* sql;
    } kFragen[] = {
        {"Sollen die Freibeträge der Dienstnehmer für zukünftige Abrechnungen gelöscht werden?",
         "UPDATE Dienstnehmer SET Freibetrag = NULL"},
        {"Sollen die Vorbezüge der Dienstnehmer für zukünftige Abrechnungen gelöscht werden?",
         "UPDATE Dienstnehmer SET VDBMGLJ6 = NULL, VDLStMonate = NULL, VDBruttoSVSZ = NULL, VDBruttoLStSZ = NULL, "
         "VDJ6 = NULL, VD67_1Frei = NULL"},
    };
    for (const auto& f : kFragen) {
        const int antwort = MessageBoxF(MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, "%s", f.frage);
        if (antwort == IDCANCEL || (antwort == IDYES && !db->ExecuteSQL(f.sql)))
            return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL DoMonatsabschluss(const CDateTime& monat, BOOL weitere)
{
    CDBDatabase* db = GetAbrechnungDatabase();
    CProgressGuard guard(nullptr, TRUE);
    guard.SetStatusText("Führe Monatsabschluss durch ...");
    if (!PruefeNichtAbgerechnete(monat, db))
        return FALSE;

    CAbfrage liste(DBID_VABRECHNUNGLISTE, db);
    CTypePtr<CSDate>(liste.Get(), 0) = monat;
    // The count only sizes the progress bar. If counting or BeginTrans fails, the function leaves
    // directly, since no transaction is open yet.
    long anzahl = 0;
    if (!liste.Zaehle(anzahl) || !db->BeginTrans())
        return FALSE;
    // The way out for every failure after BeginTrans. The marks are forgotten together with the
    // rollback, because the rows they were set on are rolled back too and must not be linked to a
    // later record.
    auto zurueck = [db]() {
        db->Rollback();
        VergissMarkierungen();
        return FALSE;
    };
    {
        CProgressGuard pruefung;
        if (!CheckGeringfuegigMonat(pruefung))
            return zurueck();
    }
    guard.ShowProgressBar(static_cast<int>(anzahl));
    if (!SchliesseAb(liste, guard))
        return zurueck();
    guard.SetStatusText("Führe Monatsabschluss durch ...");
    // The year-end questions come only for December, and only when the caller has not announced
    // further months. They follow the recalculation, so the deleted allowances and earlier
    // payments still count in it.
    if (monat.m_nMonth == 12 && !weitere && !Jahresende(db))
        return zurueck();
    CDateTime grenze = monat;
    // The boundary is the first day of the month after the closed one: closing December 2023 gives
    // 1 January 2024.
    grenze.SetFirstDayOfMonth();
    grenze = PlusMonate(grenze, 1);
    if (!SchreibeGrenze(grenze) || !db->CommitTrans())
        return zurueck();
    // Set only after the commit; set earlier, it would show the month as closed even when the
    // commit fails.
    LohnApp().SetMonthCloseBoundary(grenze);
    AktualisiereStatusleiste();
    guard.End();
    return TRUE;
}

void Monatsabschluss(BOOL bisAktuell)
{
    CQDLohnApp& app = LohnApp();
    // Both dates are copied before SetCurrentPeriod below changes the period; the later
    // comparisons need the month the user had chosen.
    const CDateTime b = app.GetMonthCloseBoundary();
    const CDateTime p = app.GetPeriod();
    if (bisAktuell && p < b) {
        MessageBoxF(MB_ICONINFORMATION,
                    "Das Monat %s ist bereits abgeschlossen!\n\nMonatsabschluss ist nicht möglich ...",
                    Name(p).c_str());
        return;
    }
    // The boundary may reach December 2030, but that month itself can no longer be closed.
    if (b >= CDateTime(2030, 12, 1)) {
        MessageBoxF(MB_ICONINFORMATION,
                    "Das Programm kann nur Daten bis %s verwalten!\n\nMonatsabschluss ist nicht "
                    "möglich ...",
                    Name(b).c_str());
        return;
    }
    const int antwort =
        bisAktuell
            ? MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                          "Sind Sie sicher, dass Sie die Monate bis zum '%s' abschließen wollen?", Name(p).c_str())
            : MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                          "Sind Sie sicher, dass Sie das Monat '%s' abschließen wollen?", Name(b).c_str());
    // The period is moved to the month being closed before the database is reopened; if that is
    // refused, nothing has been changed yet.
    if (antwort != IDYES || !app.SetCurrentPeriod(b))
        return;
    AktualisiereStatusleiste();
    if (OeffneNeu(TRUE)) {
        const BOOL weitere = bisAktuell && p > b;
        BOOL ok = DoMonatsabschluss(b, weitere);
        // Months are closed in order: the boundary never passes a month
        // whose close failed or was cancelled.
        for (CDateTime m = b; ok && weitere && m <= p; m = PlusMonate(m, 1)) {
            if (m.m_nMonth == 12 || m == p)
                ok = DoMonatsabschluss(m, FALSE);
        }
    }
    // Runs even when the exclusive opening or the close failed, so that the program does not stay
    // in exclusive mode.
    OeffneNeu(FALSE);
    // Without a document, reopening has just moved the period to the stored boundary; this puts it
    // back to the month the close began with.
    app.SetCurrentPeriod(b);
    AktualisiereStatusleiste();
}

// Stores the month before t, so a t of 1 April makes 1 March the boundary and March the first open
// month again. The application's copy is changed only when the write succeeded.
BOOL StoreMonthCloseBoundary(const CDateTime& t)
{
    const CDateTime grenze = PlusMonate(t, -1);
    if (!SchreibeGrenze(grenze))
        return FALSE;
    LohnApp().SetMonthCloseBoundary(grenze);
    AktualisiereStatusleiste();
    return TRUE;
}

void UndoMonatsabschluss(BOOL bisAktuell)
{
    CQDLohnApp& app = LohnApp();
    const CDateTime b = app.GetMonthCloseBoundary();
    const CDateTime p = app.GetPeriod();
    // Without bisAktuell, t is the present boundary and one month is reopened. Otherwise t is the
    // month after the chosen one, which makes the chosen month the new boundary.
    CDateTime t = b;
    if (bisAktuell) {
        if (!(p < b)) {
            MessageBoxF(MB_ICONINFORMATION,
                        "%s liegt nicht in den abgeschlossenen Monaten!\n\n\"Monatsabschluss "
                        "rückgängig (bis zum aktuell gewählten Monat)\" ist nicht möglich ...",
                        Name(p).c_str());
            return;
        }
        t = PlusMonate(p, 1);
    }
    // Any t that fails this test would fail the next one too, so the order decides which message
    // appears. Together they keep the new boundary at January 2002 or later.
    if (!(t > CDateTime(1997, 1, 1))) {
        MessageBoxF(MB_ICONINFORMATION,
                    "Das Programm kann nur Daten ab %s verwalten!\n\n\"Monatsabschluss rückgängig "
                    "(bis zum aktuell gewählten Monat)\" ist nicht möglich ...",
                    Name(t).c_str());
        return;
    }
    if (!(t > CDateTime(2002, 1, 1))) {
        MessageBoxF(MB_ICONINFORMATION,
                    "Das Programm kann nur EUR-Abrechnungen ab %s bearbeiten, d.h. Abrechnungen aus "
                    "älteren Monaten können nur angezeigt, jedoch nicht bearbeitet werden!\n\n"
                    "\"Monatsabschluss rückgängig (bis zum aktuell gewählten Monat)\" nicht "
                    "möglich ...",
                    Name(t).c_str());
        return;
    }
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Durch das Aufheben des Monatsabschlusses können die für das Monat '%s' und später erstellten "
                    "Abrechnungen fehlerhaft werden!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?",
                    Name(t).c_str()) != IDYES)
        return;
    if (OeffneNeu(TRUE))
        StoreMonthCloseBoundary(t);
    OeffneNeu(FALSE);
}
