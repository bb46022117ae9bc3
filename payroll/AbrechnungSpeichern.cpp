/*
 * Recalculates the live payroll record inside an open edit and saves it only when the calculation
 * reports changes or the record is new. A stored record is first converted if its format is old,
 * then opened for editing; a new one is already in add mode. Every exit before the save has to
 * close an edit opened here. In interactive calls the slip tables are held in memory meanwhile and
 * written at the end. The caller's transaction covers all of it, since earlier steps may already
 * be stored when a later one fails.
 */
#include "payroll/AbrechnungSpeichern.h"

#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBRecordset.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AenderungDlg.h"
#include "payroll/Aufrollung.h"
#include "payroll/Berechnung.h"
#include "payroll/Datensatz.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/Grundlagen.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/Spalten.h"
#include "payroll/StoreCalcResults.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <string>
#include <vector>

namespace {

// The order matters: loading and writing both walk this list and stop at the first table that does
// not qualify, so the tables after it are left out.
constexpr WORD kKScheinTabellen[] = {DBID_KSCHEINPRAKT, DBID_KSCHEINZAHN, DBID_KSCHEINFACH};

BOOL WirdAngelegt(CDBData* record)
{
    const CDBRecordset* rs = record->GetRecordset();
    return rs && rs->IsAddingNew();
}

std::string Anzeigetext(CDBData* record)
{
    std::string text;
    record->GetDisplayText(text, FALSE, FALSE);
    return text;
}

// The text names the employee by his displayed fields: it is made only where
// a status bar shows it. Without one the call only asks for a cancel, as
// setting the text would.
void ZeigeFortschritt(CProgressGuard& guard, CDBData* abr)
{
    if (!guard.ShowsStatusText()) {
        guard.IsCancelled();
        return;
    }
    const CDateTime monat = ReadDate(abr, "Monat");
    std::string was = "Abrechnung";
    std::string wann = monat.FormatMonthName(TRUE);
    // A retro-calculation record shows two months: its own in the leading text and the month of
    // the retro-calculation in the brackets.
    if (ReadKey(abr, "AufrollungAbrechnungNr") != EMPTY_LONG) {
        was = "Aufrollung für " + monat.FormatMonthName(TRUE);
        wann = ReadDate(abr, "AufrollungMonat").FormatMonthName(TRUE);
    }
    const std::string eintritt = ReadDate(FindLiveRecord(DBID_EINAUSTRITT), "Eintritt").FormatDate();
    const std::string dn = Anzeigetext(FindLiveRecord(DBID_DIENSTNEHMER));
    guard.SetStatusText("Berechne %s (%s, Eintritt: %s) von '%s' ...", was.c_str(), wann.c_str(), eintritt.c_str(),
                        dn.c_str());
}

// The slip tables in memory mode for an interactive calculation: their
// assignments are written with the record or dropped with it.
class CKScheinSpeicher {
public:
    void Lade()
    {
        for (WORD id : kKScheinTabellen) {
            CDBData* t = FindDBData(id);
            // Only a table not yet in memory mode is loaded; the first one that is missing,
            // already loaded or fails to load ends the loop without an error.
            if (!t || t->GetMemoryState() != DBMEM_NONE || !t->LoadToMemory())
                break;
        }
    }
    void Verwirf()
    {
        for (WORD id : kKScheinTabellen) {
            if (CDBData* t = FindDBData(id))
                t->DiscardMemoryRows();
        }
    }
    BOOL Schreibe()
    {
        for (WORD id : kKScheinTabellen) {
            CDBData* t = FindDBData(id);
            if (!t || t->GetMemoryState() == DBMEM_NONE)
                break;
            if (!t->SaveMemoryRows())
                return FALSE;
        }
        return TRUE;
    }
};

// Step 5: a record of the old format gets its basis copied again.
BOOL KonvertiereAltenSatz(CDBData* abr)
{
    // Checked before the edit is opened, so this exit has nothing to cancel.
    if (IsColumnEmpty(FindLiveRecord(DBID_DIENSTNEHMER), "Beschaeftigungsgruppe")) {
        MessageBoxF(MB_ICONERROR, "Bevor Sie diese Abrechnung erneut berechnen können, müssen Sie zuerst die "
                                  "Beschäftigungsgruppe für diesen Dienstnehmer setzen (z.B. mit Extras - "
                                  "mBGM-Umstellung)!");
        return FALSE;
    }
    if (!abr->FilterChildren() || !abr->Edit())
        return FALSE;
    if (!CopyGrundlagenFromStamm(FALSE)) {
        abr->CancelUpdate();
        return FALSE;
    }
    CDateTime jetzt;
    jetzt.SetNow();
    // Version and date go into the same edit as the copied basis, so they are stored together or
    // not at all.
    SchreibeZahl(abr, "Version", ABRECHNUNG_VERSION);
    SchreibeDatum(abr, "Datum", jetzt);
    return Speichere(abr);
}

BOOL RechneUndSpeichere(CDBData* abr, LONG modus, BOOL interaktiv, CProgressGuard& guard, BOOL step,
                        CKScheinSpeicher& scheine)
{
    const CDateTime monat = ReadDate(abr, "Monat");
    // For a stored record of March 2019, Version 30000 is converted and 30001 is not; a record of
    // 2018 or one being added skips the conversion whatever its version.
    if (monat.m_nYear >= 2019 && !WirdAngelegt(abr) && ReadLong(abr, "Version") < ABRECHNUNG_VERSION_MBGM &&
        !KonvertiereAltenSatz(abr))
        return FALSE;
    if (step && !guard.Step())
        return FALSE;
    // Taken once before the edit and captured by value below, because it decides both whether an
    // edit must be opened and whether a failure has to cancel it. The conversion has saved its own
    // edit by now, so a converted record needs a new one.
    const BOOL neu = WirdAngelegt(abr);
    if (!abr->FilterChildren() || (!neu && !abr->Edit()))
        return FALSE;

    // An edit left open by a step that failed or was declined must not be
    // written by the next save of the record object.
    auto verwerfe = [abr, neu]() {
        if (!neu)
            abr->CancelUpdate();
        return FALSE;
    };
    CAbrechnungCalc calc(modus);
    if (!calc.Load(interaktiv) || !DoBerechnung(&calc, -1, -1, FALSE))
        return verwerfe();
    if (!calc.FehlerText.empty()) {
        // A leading carriage return marks the text as a question instead of an error: "\rWeiter?"
        // is shown as "Weiter?" and only Yes goes on. Any other text ends the calculation. This
        // applies to non-interactive calls too.
        if (calc.FehlerText[0] == '\r') {
            if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "%s", calc.FehlerText.c_str() + 1) != IDYES)
                return verwerfe();
        } else {
            MessageBoxF(MB_ICONERROR, "Fehler beim Berechnen der Abrechnung:\n\n%s", calc.FehlerText.c_str());
            return verwerfe();
        }
    }
    // No reported change still stores a new record, which would otherwise be lost; a stored one
    // just has its edit closed. Both return before the follow-up calls below.
    if (calc.AenderungText.empty()) {
        if (neu)
            return abr->Update();
        abr->CancelUpdate();
        return TRUE;
    }
    if (interaktiv) {
        const int antwort = CAenderungDlg(DBID_AENDERUNG_ABRECHNUNG, calc.AenderungText,
                                          "Die Abrechnung hat sich seit der letzten Bearbeitung geändert! Wollen "
                                          "Sie folgende Änderungen durchführen?",
                                          1);
        // Cancel returns FALSE and so stops the caller, whereas No skips this record and returns
        // TRUE. No also drops the slip assignments held in memory, so that the final write does
        // not store them.
        if (antwort == IDCANCEL)
            return verwerfe();
        if (antwort != IDYES) {
            if (antwort == IDNO)
                scheine.Verwirf();
            verwerfe();
            return TRUE;
        }
    }
    if (!abr->Update())
        return verwerfe();
    // The edit is already written here, so a failure has nothing to cancel and relies on the
    // caller's rollback.
    if (!UpdateAbmeldungEntgelt(abr))
        return FALSE;
    return modus == ABRMODUS_AUTOMATIK || UpdateAufrollungen();
}

}  // namespace

BOOL CalcAndSaveAbrechnung(CProgressGuard& guard, LONG modus, BOOL interaktiv, BOOL checkEmployment, BOOL step)
{
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);
    // Positioning comes first because the progress text below reads the employment and employee
    // objects.
    if (checkEmployment && !SeekEinAustritt(ReadKey(abr, "EinAustrittNr"), FALSE, ReadDate(abr, "Monat")))
        return FALSE;
    ZeigeFortschritt(guard, abr);

    CKScheinSpeicher scheine;
    if (interaktiv)
        scheine.Lade();
    const BOOL ok = RechneUndSpeichere(abr, modus, interaktiv, guard, step, scheine);
    // Written first in the expression so that it runs even after a failed calculation; the result
    // is still FALSE then, and the caller rolls these rows back.
    return scheine.Schreibe() && ok;
}
