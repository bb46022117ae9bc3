/*
 * Creates, edits, deletes and retro-calculates the payroll records of the current month from the
 * list. For a new or edited record, CanModifyList finds the employment and takes the employee
 * record into Edit, then OpenAbrechnungStammDlg prepares the record, settles whether it is
 * read-only and runs its dialog. CanEditRecord leaves its answer on the mBGM lock in
 * m_bMBGMGesperrt, which EditRecordDialog passes on. ReleaseEmployeeLock has to follow each
 * command that took the employee record. OnAufrollung goes its own way and does its recalculation
 * in one transaction.
 */
#include "dialogs/payroll/record/AbrechnungDlg.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/record/AbrechnungFunktionen.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "dialogs/payroll/retro/EntgeltVerteilungDlg.h"
#include "dialogs/payroll/retro/RetroTemplates.h"
#include "forms/DialogRegistry.h"
#include "forms/ListWrapper.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/Aufrollung.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/Grundlagen.h"
#include "payroll/StandardLohnarten.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/FormatSafe.h"

namespace {

constexpr WORD DBID_VAUFROLLUNG_MBGM_STATUS = 65159;

CQDLohnApp& AppAbrechnung()
{
    return *GetQDLohnApp();
}

std::string Monatstext(CDBData* record, const char* name)
{
    return CTypePtr<CSDate>(record, name).GetValue().FormatMonthName(TRUE);
}

// A record of 2019 on calculated before the mBGM rows gets its basis
// copied again, or stays read-only.
BOOL CheckAlteVersion(CDBData* abrechnung, BOOL& readOnly)
{
    const CTypePtr<CSDate> monat(abrechnung, "Monat");
    // A record of December 2018 passes whatever its version; one of January 2019 passes only if
    // its version has reached ABRECHNUNG_VERSION_MBGM. In both cases readOnly keeps the caller's
    // value.
    if (monat.GetValue().m_nYear < 2019 || ReadLong(abrechnung, "Version") >= ABRECHNUNG_VERSION_MBGM)
        return TRUE;
    CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER);
    if (!dienstnehmer || CTypePtr<CKey>(dienstnehmer, "Beschaeftigungsgruppe").IsEmpty()) {
        MessageBoxF(MB_ICONINFORMATION, "Bevor Sie diese Abrechnung bearbeiten können, müssen Sie zuerst die "
                                        "Beschäftigungsgruppe für diesen Dienstnehmer setzen (z.B. mit Extras - "
                                        "mBGM-Umstellung)!");
        // TRUE together with readOnly still opens the record for viewing. FALSE is left for a
        // failed copy, after which the caller opens nothing.
        readOnly = TRUE;
        return TRUE;
    }
    if (MessageBoxF(MB_ICONQUESTION | MB_YESNO, "Damit Sie diese Abrechnung bearbeiten können, müssen die "
                                                "Berechnungsgrundlagen neu kopiert werden.\n\nWollen Sie dies jetzt "
                                                "durchführen?") != IDYES) {
        readOnly = TRUE;
        return TRUE;
    }
    return CopyGrundlagenFromStamm(FALSE);
}

}  // namespace

// Counts across all employments of the same person: if employments 12 and 15 belong to one
// employee and have a record each, the call with 12 gives 2. Records that belong to a
// retro-calculation are left out. It works on a record set of its own, so the caller's position
// stays. A failed open or filter also gives 0, so 0 is no proof that there are none.
LONG CountAbrechnungenMonat(CDBData* pAbrechnung, LONG einAustrittNr)
{
    CDBData abrechnungen(DBID_ABRECHNUNG, pAbrechnung->GetDatabase());
    const CTypePtr<CSDate> monat(AppAbrechnung().GetPeriod());
    if (!abrechnungen.Open() ||
        !abrechnungen.SetFilter(FormatSafe("Monat = %s AND AufrollungAbrechnungNr IS NULL AND EinAustrittNr IN "
                                           "(SELECT EinAustrittNr FROM EinAustritt WHERE DienstnehmerNr = (SELECT "
                                           "DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = %ld))",
                                           monat.GetSQLText().c_str(), static_cast<long>(einAustrittNr)),
                                TRUE))
        return 0;
    LONG anzahl = 0;
    for (BOOL ok = abrechnungen.MoveFirst(); ok && !abrechnungen.IsEOF(); ok = abrechnungen.MoveNext())
        ++anzahl;
    return anzahl;
}

// Prepares a new record or checks an existing one, then opens its dialog. With pRows it runs the
// pay distribution instead and returns FALSE even after that ran, so FALSE doesn't always mean a
// failure. A non-null pMBGMGesperrt says that the lock has already been asked, and holds the
// answer.
BOOL OpenAbrechnungStammDlg(BOOL bNew, CDBData* pAbrechnung, CWnd* pParent, const CDialogRegistry* pRegistry,
                            CDBRowList* pRows, DWORD nTage, const BOOL* pMBGMGesperrt)
{
    if (bNew) {
        CTypePtr<CSDate>(pAbrechnung, "Monat") = AppAbrechnung().GetPeriod();
        CTypePtr<CByte>(pAbrechnung, "TETage") = 0;
        if (!CopyGrundlagenFromStamm(FALSE))
            return FALSE;
        // Only the low 16 bits hold the days: 0x0003001E gives 30. Zero skips the call and leaves
        // the days as they are.
        if (pRows && (nTage & 0xFFFF) != 0 && !SetSVLStTage(static_cast<WORD>(nTage & 0xFFFF)))
            return FALSE;
        if (!CreateStandardLohnarten(FALSE, pRows != nullptr))
            return FALSE;
    }
    // The checks run from here in order, and once one of them has made the record read-only, the
    // later ones are skipped together with their messages and questions. In a closed period none
    // of them is asked.
    BOOL readOnly = AppAbrechnung().IsPeriodClosed();
    if (!readOnly) {
        if (!CTypePtr<CSDate>(pAbrechnung, "AufgerolltMonat").IsEmpty()) {
            MessageBoxF(MB_ICONINFORMATION,
                        "Die Abrechnung wurde bereits im %s aufgerollt und kann daher nicht mehr verändert werden!",
                        Monatstext(pAbrechnung, "AufgerolltMonat").c_str());
            readOnly = TRUE;
        } else if (ReadLong(pAbrechnung, "OrigAbrechnungNrUEL") != 0) {
            MessageBoxF(MB_ICONINFORMATION,
                        "Die Abrechnung ist eine Folgeabrechnung und kann daher nicht verändert werden!");
            readOnly = TRUE;
        }
    }
    if (!readOnly && !bNew && pMBGMGesperrt)
        readOnly = *pMBGMGesperrt;
    if (!readOnly && !bNew && !CheckAlteVersion(pAbrechnung, readOnly))
        return FALSE;
    // Asks for the lock only if the caller brought no answer, and only after the version check, so
    // a record that stays read-only there raises no question about the mBGM.
    if (!readOnly && !bNew && !pMBGMGesperrt)
        readOnly = IsMBGMLocked(ReadLong(pAbrechnung, "AbrechnungNr"), FALSE, pRegistry);
    if (pRows) {
        RunEntgeltVerteilung(pAbrechnung, pParent, *pRows);
        return FALSE;
    }
    return RunAbrechnungStammDlg(pAbrechnung, pParent, readOnly, pRegistry) == IDOK;
}

// ---- CAbrechnungDlg ---------------------------------------------------------------------------------

CAbrechnungDlg::CAbrechnungDlg(CDBData* pForm, CWnd* pParent, const CDialogRegistry* pRegistry)
    : CAbrechnungBaseDlg(pForm, pParent), m_pRegistry(pRegistry)
{
    // UpdateControls stands outside OnAufrollung so that it also runs after that method's early
    // returns.
    HandleCommand(IDC_ABR_AUFROLLUNG, BN_CLICKED, [this] {
        OnAufrollung();
        UpdateControls(TRUE);
    });
}

BOOL CAbrechnungDlg::InitDialog()
{
    InitTitleAndCasualBox("Manuelle Abrechnung");
    // In a closed period the records open read-only, so the edit button stays usable but is
    // labelled for viewing.
    if (AppAbrechnung().IsPeriodClosed())
        SetDlgItemText(IDC_DB_EDIT, "A&nzeigen");
    return CAbrechnungBaseDlg::InitDialog();
}

// Gives up the Edit on the employee record by moving the record set away from it. CanModifyList,
// CanDeleteRecord and OnAufrollung take that Edit.
void CAbrechnungDlg::ReleaseEmployeeLock()
{
    if (CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER))
        dienstnehmer->MoveFirst();
}

BOOL CAbrechnungDlg::CanDeleteRecord()
{
    CDBData* abrechnung = GetListDataRecord();
    CDBData* einAustritt = FindDBData(DBID_EINAUSTRITT);
    CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER);
    if (!abrechnung || !einAustritt || !dienstnehmer)
        return FALSE;
    // Brings the employment and the employee in line with the payroll record. It runs twice,
    // because the lock question can start a cancellation that moves the live records, and the Edit
    // below must hit the right employee.
    auto position = [&]() {
        return einAustritt->SeekKey(ReadLong(abrechnung, "EinAustrittNr")) &&
               dienstnehmer->SeekKey(ReadLong(einAustritt, "DienstnehmerNr"));
    };
    if (!position() || IsMBGMLocked(ReadLong(abrechnung, "AbrechnungNr"), TRUE, m_pRegistry))
        return FALSE;
    if (!position() || !dienstnehmer->Edit())
        return FALSE;
    return CanDeleteAbrechnung(abrechnung);
}

// The mBGM lock is asked before the list command opens its transaction:
// a cancellation sent from its question stays marked as sent even when the
// clerk then cancels the record dialog. Records that open read-only anyway
// are not asked.
BOOL CAbrechnungDlg::CanEditRecord()
{
    // Reset first, so that the answer for an earlier record can't reach EditRecordDialog through
    // one of the returns below.
    m_bMBGMGesperrt = FALSE;
    CDBData* abrechnung = GetListDataRecord();
    if (!abrechnung)
        return FALSE;
    if (AppAbrechnung().IsPeriodClosed() || !CTypePtr<CSDate>(abrechnung, "AufgerolltMonat").IsEmpty() ||
        ReadLong(abrechnung, "OrigAbrechnungNrUEL") != 0)
        return CAbrechnungBaseDlg::CanEditRecord();
    const LONG nr = ReadLong(abrechnung, "AbrechnungNr");
    m_bMBGMGesperrt = IsMBGMLocked(nr, FALSE, m_pRegistry);
    // The cancellation run may have moved the live record.
    if (ReadLong(abrechnung, "AbrechnungNr") != nr && !abrechnung->SeekKey(nr))
        return FALSE;
    return CAbrechnungBaseDlg::CanEditRecord();
}

// Finds the employment for the command, from the list row when adding and from the current record
// otherwise. It then positions the employee and takes the record into Edit; any failure refuses
// the command.
BOOL CAbrechnungDlg::CanModifyList()
{
    OnRefreshTimer();
    CDBData* abrechnung = GetListDataRecord();
    if (!abrechnung)
        return FALSE;
    CListWrapper list = GetRecordList();
    const int row = list.GetCurSel();
    LONG einAustrittNr = 0;
    if (IsAdding()) {
        if (row == -1)
            return FALSE;
        const LONG key = list.GetItemData(row);
        if (key < 0) {
            // Undoes the key -(EinAustrittNr + 1): -13 gives 12. The added 1 keeps employment 0
            // from getting the key 0.
            einAustrittNr = -key - 1;
        } else {
            if (MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2,
                            "Es existiert bereits eine Abrechnung für diesen Dienstnehmer für dieses Monat!\n\nWollen "
                            "Sie eine weitere Abrechnung erstellen?") != IDYES)
                return FALSE;
            // The existing record is loaded to see whether it was already retro-calculated, which
            // rules out a further one, and to read its employment, since the row key is here the
            // record number.
            if (!abrechnung->SeekKey(key))
                return FALSE;
            if (!CTypePtr<CSDate>(abrechnung, "AufgerolltMonat").IsEmpty()) {
                MessageBoxF(MB_ICONERROR,
                            "Die bestehende Abrechnung dieses Dienstnehmers wurde bereits im %s aufgerollt!\nEs kann "
                            "daher keine zusätzliche Abrechnung für dieses Monat erstellt werden ...",
                            Monatstext(abrechnung, "AufgerolltMonat").c_str());
                return FALSE;
            }
            einAustrittNr = ReadLong(abrechnung, "EinAustrittNr");
        }
        // The new record receives its employment as a preset value, as the clerk chose it by the
        // row.
        SetPreset(abrechnung->FindField("EinAustrittNr"), einAustrittNr);
    } else {
        einAustrittNr = ReadLong(abrechnung, "EinAustrittNr");
    }
    if (!SeekEinAustritt(einAustrittNr, TRUE, AppAbrechnung().GetPeriod()))
        return FALSE;
    // In a closed period records are only viewed, so the employee isn't taken into Edit and
    // another user's Edit doesn't prevent viewing.
    if (!AppAbrechnung().IsPeriodClosed()) {
        CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER);
        if (!dienstnehmer || !dienstnehmer->Edit())
            return FALSE;
    }
    return TRUE;
}

BOOL CAbrechnungDlg::OnBeforeSave()
{
    return LinkMarkedRowsToAbrechnung(ReadLong(GetListDataRecord(), "AbrechnungNr"));
}

BOOL CAbrechnungDlg::OnAfterSave()
{
    return CheckPayrollAfterSave(GetListDataRecord(), FALSE, FALSE);
}

BOOL CAbrechnungDlg::OnListDblClk()
{
    CListWrapper list = GetRecordList();
    // The row state is worked out anew before the commands are asked. Editing comes first; a new
    // record is started only where editing is not enabled.
    m_bRowActive = IsRowActive(list, list.GetCurSel());
    if (IsCommandEnabled(IDC_DB_EDIT))
        OnEditRecord();
    else if (IsCommandEnabled(IDC_DB_NEW))
        OnNewRecord();
    return TRUE;
}

BOOL CAbrechnungDlg::OnListReturn()
{
    return OnListDblClk();
}

void CAbrechnungDlg::UpdateButtons()
{
    CAbrechnungBaseDlg::UpdateButtons();
    EnableControl(IDC_ABR_AUFROLLUNG, IsCommandEnabled(IDC_DB_EDIT));
}

BOOL CAbrechnungDlg::IsCommandEnabled(UINT nCommand)
{
    // A closed period blocks adding and deleting, but not editing, which then only shows the
    // record.
    if ((nCommand == IDC_DB_NEW || nCommand == IDC_DB_DELETE || nCommand == IDC_DB_DELETE_ALL) &&
        AppAbrechnung().IsPeriodClosed())
        return FALSE;
    return CAbrechnungBaseDlg::IsCommandEnabled(nCommand);
}

BOOL CAbrechnungDlg::EditRecordDialog()
{
    // A new record has no lock answer yet, so null is passed; for an existing one the answer comes
    // from CanEditRecord.
    return OpenAbrechnungStammDlg(IsAdding(), GetListDataRecord(), this, m_pRegistry, nullptr, 0,
                                  IsAdding() ? nullptr : &m_bMBGMGesperrt);
}

void CAbrechnungDlg::OnNewRecord()
{
    CAbrechnungBaseDlg::OnNewRecord();
    ReleaseEmployeeLock();
}

void CAbrechnungDlg::OnEditRecord()
{
    // The employee is released after the command however it ended, cancelled dialogs included.
    CAbrechnungBaseDlg::OnEditRecord();
    ReleaseEmployeeLock();
}

void CAbrechnungDlg::OnDeleteRecord()
{
    CDBData* abrechnung = GetListDataRecord();
    CListWrapper list = GetRecordList();
    const int row = list.GetCurSel();
    if (!abrechnung || row == -1 || !abrechnung->SeekKey(list.GetItemData(row)))
        return;
    // Read before the deletion, as the record is gone afterwards. If the employee had two records
    // this month, the count below gives 1 and the hint appears.
    const LONG einAustrittNr = ReadLong(abrechnung, "EinAustrittNr");
    if (DeleteRecord()) {
        if (CountAbrechnungenMonat(abrechnung, einAustrittNr) > 0)
            MessageBoxF(MB_ICONINFORMATION, "Bitte überprüfen Sie die weiteren Abrechnungen dieses Dienstnehmers im "
                                            "aktuellen Monat, damit AV-Beiträge und diverse Freibeträge richtig "
                                            "berechnet werden!");
    }
    ReleaseEmployeeLock();
}

// Reads month and message number of each mBGM row of the employment, so that OnAufrollung can
// compare the state before and after its dialog. On FALSE the vector may hold only part of the
// rows and must not be used.
BOOL CAbrechnungDlg::CollectMBGMStatus(LONG einAustrittNr, std::vector<TMBGMStatus>& status)
{
    status.clear();
    CDBData* abrechnung = GetListDataRecord();
    if (!abrechnung)
        return FALSE;
    CDBData query(DBID_VAUFROLLUNG_MBGM_STATUS, abrechnung->GetDatabase());
    CTypePtr<CSDate>(&query, 0) = AppAbrechnung().GetPeriod();
    CTypePtr<CKey>(&query, 1) = einAustrittNr;
    if (!query.Requery())
        return FALSE;
    // The query's columns have no fields of their own: read them by name.
    const CDBRecordset* rs = query.GetRecordset();
    if (!rs)
        return FALSE;
    try {
        for (BOOL ok = query.MoveFirst(); ok && !query.IsEOF(); ok = query.MoveNext()) {
            const std::string monat = rs->GetFieldValue("Monat").AsText();
            if (monat.size() < 10)
                continue;
            // Takes the date apart by position: "2024-03-01" gives 2024, 3 and 1. Shorter texts
            // were skipped above, and a text without digits in these places makes stoi throw,
            // which ends in FALSE.
            AddMBGMStatus(status,
                          CDateTime(std::stoi(monat.substr(0, 4)), std::stoi(monat.substr(5, 2)),
                                    std::stoi(monat.substr(8, 2))),
                          static_cast<LONG>(rs->GetFieldValue("MBGMMeldungNr").AsInt64()));
        }
    } catch (const std::exception&) {
        return FALSE;
    }
    return TRUE;
}

// The retro-calculations always belong to the first record of the
// employment in the month; after the list changed them, the caller's
// record carries them again from the start month on.
void CAbrechnungDlg::OnAufrollung()
{
    if (AppAbrechnung().GetPeriod().m_nMonth == 1) {
        MessageBoxF(MB_ICONINFORMATION, "Im Jänner können keine Aufrollungen durchgeführt werden!");
        return;
    }
    CProgressGuard wait;
    CDBData* abrechnung = GetListDataRecord();
    CDBData* liste = FindDBData(DBID_VABRECHNUNG);
    CDBData* aufrollungen = FindDBData(DBID_VAUFROLLUNG);
    CDBData* form = FindDBData(IDD_AUFROLLUNG);
    CListWrapper list = GetRecordList();
    const int row = list.GetCurSel();
    if (!abrechnung || !liste || !aufrollungen || !form || row == -1 || list.GetItemData(row) < 0 ||
        !abrechnung->SeekKey(list.GetItemData(row)))
        return;
    const LONG einAustrittNr = ReadLong(abrechnung, "EinAustrittNr");
    // Switches to the first row of the employment in the query's order. If it has the records 41
    // and 57 and the clerk chose 57, the work goes on with 41.
    if (!liste->FindFirstOrError(FormatSafe("EinAustrittNr=%lu", static_cast<unsigned long>(einAustrittNr))))
        return;
    const LONG erste = ReadLong(liste, "VAbrechnungNr");
    if (erste != ReadLong(abrechnung, "AbrechnungNr") && !abrechnung->SeekKey(erste))
        return;
    const LONG abrechnungNr = ReadLong(abrechnung, "AbrechnungNr");

    CTypePtr<CSDate>(aufrollungen, 0) = AppAbrechnung().GetPeriod();
    CTypePtr<CKey>(aufrollungen, 1) = einAustrittNr;
    CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER);
    if (!aufrollungen->Requery() || !SeekEinAustritt(einAustrittNr, FALSE, AppAbrechnung().GetPeriod()) ||
        !dienstnehmer)
        return;
    if (!dienstnehmer->Edit())
        return;
    // From the Edit above on, each way out has to call this, or the employee would stay locked. It
    // also moves the payroll record set back to its first record.
    auto freigeben = [&] {
        ReleaseEmployeeLock();
        abrechnung->MoveFirst();
    };
    std::vector<TMBGMStatus> vorher;
    std::vector<TMBGMStatus> nachher;
    // The state before has to be read ahead of the dialog, which may change it. Without it no
    // comparison is possible, so the dialog isn't opened.
    if (!abrechnung->SeekKey(abrechnungNr) || !CollectMBGMStatus(einAustrittNr, vorher)) {
        freigeben();
        return;
    }
    wait.End();
    CDateTime startMonat;
    CDialogRequest request;
    request.pRecord = form;
    request.pParent = this;
    // The dialog reports its start month through this pointer. If it sets none, or there is no
    // registry to run it, startMonat stays empty and nothing is recalculated.
    request.pMonth = &startMonat;
    if (m_pRegistry)
        m_pRegistry->Run(IDD_AUFROLLUNG, request);

    // If the second reading fails, only this hint is left out; the recalculation below doesn't
    // depend on it.
    if (CollectMBGMStatus(einAustrittNr, nachher) && HasMBGMStatusChanged(vorher, nachher)) {
        std::string name;
        dienstnehmer->GetDisplayText(name, FALSE, TRUE);
        CProgressGuard status;
        status.SetStatusText("Aufrollungen für Dienstnehmer %s", name.c_str());
        status.End();
        MessageBoxF(MB_ICONINFORMATION,
                    "Die mBGM-Daten des Dienstnehmers\n    %s\nwurden geändert. Bitte senden Sie die mBGM mit Hilfe "
                    "des Korrekturmodus erneut!",
                    name.c_str());
    }
    if (!startMonat.IsEmpty()) {
        CProgressGuard rechnen;
        CDBDatabase* db = abrechnung->GetDatabase();
        if (db && db->BeginTrans()) {
            // The three steps stand or fall together: the first one to fail, the commit included,
            // leads to the rollback. The data counter therefore rises only along with a stored
            // recalculation.
            if (CalcAufrollung(startMonat, abrechnungNr, nullptr) && IncrementDataCounter() && db->CommitTrans()) {
                // The list row is refreshed only after the commit, and from the record sought
                // again by its number, as the calculation may have moved the record set.
                if (abrechnung->SeekKey(abrechnungNr))
                    OnRecordEdited(list, list.GetCurSel());
            } else {
                db->Rollback();
            }
        }
    }
    freigeben();
}
