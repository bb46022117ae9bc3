/*
 * Guards one payroll record against changes that reported or settled data forbid, and does the row
 * work around deleting, creating and saving it. The lock check walks from the record's mBGM rows
 * to their messages, while the delete check reads the record's own fields and then a query for
 * paid garnishments. Lookups run on separate cursors, so the document's live records keep their
 * positions. The steps of a clean-up or link chain run in written order and stop at the first
 * failure. The mBGM status helpers work on plain vectors and touch no database.
 */
#include "dialogs/payroll/record/AbrechnungFunktionen.h"

#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "forms/DialogRegistry.h"
#include "payroll/Aufrollung.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/ECardGebuehr.h"
#include "payroll/Folgeabrechnungen.h"
#include "payroll/PfaendungAbrechnung.h"
#include "payroll/Spalten.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

#include <algorithm>

namespace {

constexpr int ID_MBGM_BEHALTEN = 2;
constexpr int ID_MBGM_STORNIEREN = 6;

// A cursor of its own over a table or query of the document's database.
std::unique_ptr<CDBData> Eigene(WORD tableId)
{
    // The database comes from the live Abrechnung object, so the new cursor reads the same data as
    // the record being worked on.
    CDBData* abrechnung = FindDBData(DBID_ABRECHNUNG);
    auto record = std::make_unique<CDBData>(tableId, abrechnung ? abrechnung->GetDatabase() : nullptr);
    return record;
}

// TRUE only says that the user chose the cancellation, not that a message was cancelled. Closing
// the dialog counts as keeping the record locked.
BOOL FrageMBGMStorno(BOOL bDelete, const CDialogRegistry* pRegistry)
{
    std::string name;
    if (CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER))
        name = FindSpalte(dienstnehmer, "Nachname")->GetDisplayText() + " " +
               FindSpalte(dienstnehmer, "Vorname")->GetDisplayText();
    TaskDialogDesc desc;
    desc.windowTitle = "Abrechnung durch mBGM gesperrt";
    desc.mainInstruction =
        bDelete ? "Die Abrechnung wurde bereits mit einer \r\nmonatlichen Beitragsgrundlagenmeldung (mBGM) gemeldet "
                  "und kann daher nicht gelöscht werden.\r\n\r\nMöchten Sie das Löschen abbrechen, oder die mBGM zuvor "
                  "stornieren?"
                : "Die Abrechnung wurde bereits mit einer \r\nmonatlichen Beitragsgrundlagenmeldung (mBGM) gemeldet "
                  "und kann daher nicht bearbeitet werden.\r\n\r\nMöchten Sie die Abrechnung schreibgeschützt öffnen "
                  "oder die mBGM zuvor stornieren?";
    if (bDelete)
        desc.buttons = {{ID_MBGM_BEHALTEN, "Die &Abrechnung nicht löschen"},
                        {ID_MBGM_STORNIEREN, "Die &mBGM stornieren und die Abrechnung danach löschen"}};
    else
        desc.buttons = {{ID_MBGM_BEHALTEN, "Die &Abrechnung schreibgeschützt öffnen"},
                        {ID_MBGM_STORNIEREN, "Die &mBGM zuvor stornieren"}};
    desc.commandLinks = true;
    desc.allowCancel = true;
    desc.defaultButton = ID_MBGM_BEHALTEN;
    desc.width = 300;
    if (GetHost().TaskDialog(AfxGetMainWnd(), desc).button != ID_MBGM_STORNIEREN)
        return FALSE;
    if (pRegistry && pRegistry->GetMBGMStornoRun())
        pRegistry->GetMBGMStornoRun()(-1, name);
    return TRUE;
}

}  // namespace

BOOL CheckMBGMLock(LONG abrechnungNr, BOOL bDelete, BOOL bAsk, BOOL& bLocked, const CDialogRegistry* pRegistry)
{
    auto zeilen = Eigene(DBID_ABRMBGMZEILE);
    auto meldungen = Eigene(DBID_MBGMMELDUNG);
    if (!zeilen->Open() || !zeilen->SetFilter(FormatSafe("AbrechnungNr=%ld", static_cast<long>(abrechnungNr))) ||
        !zeilen->MoveFirst())
        return FALSE;
    // Rows with message number 0 belong to no message and are passed over. The first row with an
    // uncancelled message decides, and the remaining rows are not read.
    for (; !zeilen->IsEOF(); zeilen->MoveNext()) {
        const LONG meldungNr = ReadLong(zeilen.get(), "mBGMMeldungNr");
        if (meldungNr == 0)
            continue;
        // The message table is opened at the first row that needs it, so a record whose rows carry
        // no message number costs no second open.
        if (!meldungen->IsOpen() && !meldungen->Open())
            return FALSE;
        // A message that cannot be found does not lock, and neither does one with a cancellation
        // date.
        if (!meldungen->SeekKey(meldungNr) || !CTypePtr<CSDate>(meldungen.get(), "StorniertAm").IsEmpty())
            continue;
        // The flag is only ever raised here and never cleared, so the caller has to start it at
        // FALSE and reset it before asking again.
        bLocked = TRUE;
        return bAsk ? FrageMBGMStorno(bDelete, pRegistry) : TRUE;
    }
    return FALSE;
}

BOOL IsMBGMLocked(LONG abrechnungNr, BOOL bDelete, const CDialogRegistry* pRegistry)
{
    BOOL locked = FALSE;
    // Example: a message locks the record and the user picks the cancellation, so the first call
    // returns TRUE. The silent second pass then leaves locked at FALSE if the message is now
    // cancelled, or raises it again if it is not. If the user keeps the lock, the first call
    // returns FALSE with locked still TRUE, and no second pass runs.
    if (CheckMBGMLock(abrechnungNr, bDelete, TRUE, locked, pRegistry)) {
        locked = FALSE;
        CheckMBGMLock(abrechnungNr, bDelete, FALSE, locked, pRegistry);
    }
    return locked;
}

BOOL CanDeleteAbrechnung(CDBData* abrechnung)
{
    const CTypePtr<CSDate> aufgerollt(abrechnung, "AufgerolltMonat");
    if (!aufgerollt.IsEmpty()) {
        MessageBoxF(MB_ICONERROR,
                    "Die Abrechnung wurde bereits im %s aufgerollt!\n\nEs muss zuerst die Aufrollung gelöscht werden, "
                    "um die Abrechnung löschen zu können ...",
                    aufgerollt.GetValue().FormatMonthName(TRUE).c_str());
        return FALSE;
    }
    const CTypePtr<CBool> aufrollungen(abrechnung, "Aufrollungen");
    if (!aufrollungen.IsEmpty() && aufrollungen) {
        MessageBoxF(MB_ICONERROR, "Die Abrechnung enthält eine Aufrollung!\n\nEs muss zuerst die Aufrollung gelöscht "
                                  "werden, um die Abrechnung löschen zu können ...");
        return FALSE;
    }
    if (ReadLong(abrechnung, "OrigAbrechnungNrUEL") != 0) {
        MessageBoxF(MB_ICONERROR, "Die Abrechnung ist eine Folgeabrechnung!\n\nDiese Abrechnung kann nur durch Löschen "
                                  "der ursprünglichen Abrechnung entfernt werden ...");
        return FALSE;
    }
    auto bezahlt = Eigene(DBID_VPFAENDUNGABRECHNUNGBEZAHLT);
    // The record number is the query's parameter, so it has to be set before Open. One row in the
    // result is enough to refuse the deletion.
    CTypePtr<CKey>(bezahlt.get(), 0) = ReadLong(abrechnung, "AbrechnungNr");
    if (!bezahlt->Open())
        return FALSE;
    if (!bezahlt->IsEOF()) {
        MessageBoxF(MB_ICONERROR, "Die Abrechnung enthält gepfändete Beträge, die bereits bezahlt wurden!\n\nDiese "
                                  "Abrechnung kann nur durch Ändern der Pfändungsabrechnungen in der "
                                  "Pfändungsverwaltung gelöscht werden ...");
        return FALSE;
    }
    return TRUE;
}

BOOL DeleteAbrechnungDependents(CDBData* abrechnung)
{
    const LONG nr = ReadLong(abrechnung, "AbrechnungNr");
    std::string protokoll;
    // The settlement is calculated after the garnishment rows are gone, so that it no longer
    // counts them. Its log text is needed only for the call and is dropped.
    return DeletePfaendungAbrechnungen(abrechnung) && CalcPfaendungen(abrechnung, nullptr, protokoll) &&
           DeleteFolgeabrechnungen(abrechnung, TRUE) && ClearKScheinAbrechnungNr(nr) && DeleteECardRows(nr);
}

BOOL LinkMarkedRowsToAbrechnung(LONG abrechnungNr)
{
    return SetKScheinAbrechnungNr(abrechnungNr) && SetECardAbrechnungNr(abrechnungNr) &&
           SetOrigAbrechnungNrUEL(abrechnungNr) && SetPfaendungAbrechnungNr(abrechnungNr);
}

BOOL CheckPayrollAfterSave(CDBData* abrechnung, BOOL bSkip1, BOOL bSkip2)
{
    // The exit registration is updated whatever the skip flags say; they hold back only the
    // retro-calculations.
    if (!UpdateAbmeldungEntgelt(abrechnung))
        return FALSE;
    if (!bSkip1 && !bSkip2)
        return UpdateAufrollungen();
    return TRUE;
}

void AddMBGMStatus(std::vector<TMBGMStatus>& status, const CDateTime& monat, LONG meldungNr)
{
    // Replacing in place keeps one entry per month, which the position-by-position comparison in
    // HasMBGMStatusChanged relies on.
    for (TMBGMStatus& entry : status) {
        if (entry.monat == monat) {
            entry.meldungNr = meldungNr;
            return;
        }
    }
    status.push_back({monat, meldungNr});
}

// The vectors are taken by value because they are sorted here; the caller's order stays. Example:
// for the same month, 0 before and 5 after is no change, while 5 before and 6 or 0 after is one.
BOOL HasMBGMStatusChanged(std::vector<TMBGMStatus> vorher, std::vector<TMBGMStatus> nachher)
{
    auto byMonth = [](const TMBGMStatus& a, const TMBGMStatus& b) { return a.monat < b.monat; };
    std::sort(vorher.begin(), vorher.end(), byMonth);
    std::sort(nachher.begin(), nachher.end(), byMonth);
    if (vorher.size() != nachher.size())
        return TRUE;
    for (size_t i = 0; i < vorher.size(); ++i) {
        if (!(vorher[i].monat == nachher[i].monat))
            return TRUE;
        if (vorher[i].meldungNr != 0 && vorher[i].meldungNr != nachher[i].meldungNr)
            return TRUE;
    }
    return FALSE;
}
