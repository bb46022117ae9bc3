/*
 * Manages the retro-calculations of one employment: the list shows a query sorted by month, while
 * creating, editing and deleting work on the live Abrechnung object. The query's first row is the
 * earliest month; new months are added right before it and single deletions take only that month,
 * which keeps the months without gaps. m_nDeleteMonth steers the shared delete-all path: a month
 * limits it to that month's rows, 0 means all rows, so it must be set before DeleteAllRecords and
 * cleared afterwards. RememberStartMonth passes the month of a change on to the caller.
 */
#include "dialogs/payroll/retro/AufrollungDlg.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "dialogs/payroll/retro/RetroTemplates.h"
#include "forms/ListWrapper.h"
#include "payroll/Aufrollung.h"
#include "payroll/Folgeabrechnungen.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "util/VersionInfo.h"
#include "values/FormatSafe.h"

namespace {

// Lies outside the 0 to 12 that MonatVon returns, so the first row never looks like a repeat. 0
// would not do, because it stands for an empty date. The initial value of m_nVorMonat in the
// header must match.
constexpr BYTE kKeinMonat = 255;

CQDLohnApp& AppAufrollung()
{
    return *GetQDLohnApp();
}

// Returns 0 for an empty date, which RememberStartMonth ignores.
BYTE MonatVon(CDBData* record)
{
    const CTypePtr<CSDate> monat(record, "Monat");
    return monat.IsEmpty() ? 0 : static_cast<BYTE>(monat.GetValue().m_nMonth);
}

std::string PeriodeText()
{
    return AppAufrollung().GetPeriod().FormatMonthName(TRUE);
}

// Day 1 of the month of the current payroll year.
CDateTime MonatDesJahres(BYTE monat)
{
    return CDateTime(AppAufrollung().GetPeriod().m_nYear, monat, 1);
}

}  // namespace

// ---- CAufrollungDlg -------------------------------------------------------------------------------

CAufrollungDlg::CAufrollungDlg(CDBData* pForm, CWnd* pParent, LONG nEinAustrittNr, BOOL bAufgerollt,
                               BOOL bFolgeabrechnung, CDateTime* pStartMonth, const CDialogRegistry* pRegistry)
    : CDBDlg(pForm, pParent, TRUE, FALSE, FALSE),
      m_nEinAustrittNr(nEinAustrittNr),
      m_bAufgerollt(bAufgerollt),
      m_bFolgeabrechnung(bFolgeabrechnung),
      m_pStartMonth(pStartMonth),
      m_pRegistry(pRegistry)
{
    if (m_pStartMonth)
        *m_pStartMonth = CDateTime();
}

// In a closed period the test stops before CheckAufgerollt, so neither its note nor the offer of
// the maintenance mode appears. In both read-only cases the edit button is renamed, since it still
// opens a row but only to show it.
BOOL CAufrollungDlg::InitDialog()
{
    std::string name;
    if (CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER))
        dienstnehmer->GetDisplayText(name, FALSE, TRUE);
    SetWindowText(FormatSafe("Aufrollung (%s) - [%s]", PeriodeText().c_str(), name.c_str()));
    if (AppAufrollung().IsPeriodClosed() || !CheckAufgerollt(MB_ICONINFORMATION))
        SetDlgItemText(IDC_DB_EDIT, "A&nzeigen");
    return CDBDlg::InitDialog();
}

// A record that was rolled up itself keeps its retro-calculations as they
// are; the maintenance mode, offered only while the dialog opens with Shift
// and Ctrl held, lifts that for the rest of the session.
BOOL CAufrollungDlg::CheckAufgerollt(UINT nIcon)
{
    if (!m_bAufgerollt)
        return TRUE;
    // The mode is kept in the application, so a dialog opened later is unlocked here without
    // asking again. Clearing m_bAufgerollt also makes IsShowOnly release the commands.
    if (AppAufrollung().GetAufrollungWartung() != 0) {
        m_bAufgerollt = FALSE;
        return TRUE;
    }
    // The icon also tells where the call comes from: InitDialog passes MB_ICONINFORMATION, the
    // changing commands pass MB_ICONERROR. The commands thus get only the message, even with both
    // keys held.
    if (nIcon != MB_ICONINFORMATION || !IsKeyDownAsync(VK_SHIFT) || !IsKeyDownAsync(VK_CONTROL)) {
        MessageBoxF(nIcon,
                    "Die Abrechnung dieses Dienstnehmers für %s wurde bereits selber aufgerollt!\n\nDie Aufrollungen "
                    "für dieses Monat können daher nicht verändert werden ...",
                    PeriodeText().c_str());
        return FALSE;
    }
    if (MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2,
                    "Die Abrechnung dieses Dienstnehmers für %s wurde bereits aufgerollt und sollte daher nicht "
                    "verändert werden!\n\nSie sollten diese Funktion nur auf ausdrückliche Anweisung der "
                    "zirbo-Hotline durchführen!\n\nBitte bestätigen Sie, dass über eine aktuelle Datenbank-Sicherung "
                    "verfügen und dass Sie sicher sind, dass Sie den Wartungsmodus für die Aufrollungen aktivieren "
                    "wollen?",
                    PeriodeText().c_str()) != IDYES)
        return FALSE;
    AppAufrollung().SetAufrollungWartung(1);
    m_bAufgerollt = FALSE;
    return TRUE;
}

// Shows the message itself, so a caller only has to stop when this returns FALSE.
BOOL CAufrollungDlg::CheckFolgeabrechnung()
{
    if (!m_bFolgeabrechnung)
        return TRUE;
    MessageBoxF(MB_ICONERROR,
                "Die Abrechnung dieses Dienstnehmers für %s ist eine Folgeabrechnung!\n\nFolgeabrechnungen dürfen "
                "nicht mit einer Aufrollung verändert werden ...",
                PeriodeText().c_str());
    return FALSE;
}

// The caller recalculates from the earliest month touched.
void CAufrollungDlg::RememberStartMonth(BYTE nMonth)
{
    if (!m_pStartMonth || nMonth == 0)
        return;
    // The date only ever moves back: after June, a change in March sets March, and a later one in
    // September leaves it. Comparing months is enough because MonatDesJahres puts all of them in
    // the current payroll year.
    if (m_pStartMonth->IsEmpty() || m_pStartMonth->m_nMonth > nMonth)
        *m_pStartMonth = MonatDesJahres(nMonth);
}

// The silent counterpart of CheckAufgerollt, fit for enabling commands, where a message box would
// get in the way.
BOOL CAufrollungDlg::IsShowOnly()
{
    return AppAufrollung().IsPeriodClosed() || m_bAufgerollt;
}

// New retro-calculations end right before the earliest existing one.
void CAufrollungDlg::CreateAufrollung()
{
    if (!CheckAufgerollt(MB_ICONERROR) || !CheckFolgeabrechnung())
        return;
    CDBData* query = m_pListField ? m_pListField->GetLookupRecord() : nullptr;
    CDBData* abrechnung = GetListDataRecord();
    if (!query || !abrechnung || !query->MoveFirst())
        return;
    // The last month to create. In June with no rows yet it is 5, May; if the earliest row is
    // April it becomes 3, March. 0 means that nothing is left before January.
    BYTE last = static_cast<BYTE>(AppAufrollung().GetPeriod().m_nMonth - 1);
    if (!query->IsEOF())
        last = static_cast<BYTE>(MonatVon(query) - 1);
    if (last == 0) {
        MessageBoxF(MB_ICONERROR, "Es sind bereits alle Monate aufgerollt!");
        return;
    }
    BYTE ab = 0;
    {
        CDBData monat(IDD_AUFROLLUNG_MONAT, abrechnung->GetDatabase());
        // The month dialog counts from 0 = January, so last = 3 is passed as 2, and the index it
        // stores is raised by 1 again to give ab. The temporary record must outlive the dialog
        // that works on it, hence the order of the two.
        CAufrollungMonatDlg dlg(&monat, this, static_cast<BYTE>(last - 1));
        if (dlg.DoModalEx() != IDOK)
            return;
        ab = static_cast<BYTE>(static_cast<BYTE>(CTypePtr<CByte>(&monat, "Monat")) + 1);
    }
    CDBDatabase* db = abrechnung->GetDatabase();
    {
        CProgressGuard guard;
        // CreateAufrollungen works on the records of this employment only, so the filter is set
        // first. From here on each way out must clear it again, or the live object would stay
        // narrowed for the code that uses it next.
        if (!abrechnung->SeekFilter("EinAustrittNr", m_nEinAustrittNr) || !db || !db->BeginTrans()) {
            abrechnung->ClearFilter(TRUE);
            return;
        }
        // All months from ab to last are created in one transaction: if one fails, the rollback
        // removes those before it too, so no partial series remains.
        const BOOL ok = CreateAufrollungen(MonatDesJahres(ab), MonatDesJahres(last), nullptr, nullptr);
        abrechnung->ClearFilter(TRUE);
        if (!ok) {
            db->Rollback();
            return;
        }
        if (!db->CommitTrans()) {
            db->Rollback();
            return;
        }
    }
    RememberStartMonth(last);
    CListWrapper list = GetRecordList();
    OnRecordAdded(list);
}

// Only the earliest month's rows go, all of them; a later month would leave
// a gap before the retro-calculations that follow it.
void CAufrollungDlg::DeleteFirstMonth()
{
    if (!CheckAufgerollt(MB_ICONERROR) || !CheckFolgeabrechnung()) {
        UpdateControls(TRUE);
        return;
    }
    CListWrapper list = GetRecordList();
    const int row = list.GetCurSel();
    CDBData* abrechnung = GetListDataRecord();
    CDBData* query = m_pListField ? m_pListField->GetLookupRecord() : nullptr;
    // The item data of a row is the key of its record. The two seeks put abrechnung on the
    // selected row and query on the earliest month, so that their months can be compared.
    if (row == -1 || !abrechnung || !query || !abrechnung->SeekKey(list.GetItemData(row)) || !query->MoveFirst() ||
        query->IsEOF())
        return;
    // Set before DeleteAllRecords, because GetDeleteAllQuestion, IsRowActive and
    // OnAllRecordsDeleted read it. With two rows for March and one for April, selecting either
    // March row takes both, while selecting April only brings the message.
    m_nDeleteMonth = MonatVon(query);
    if (MonatVon(abrechnung) == m_nDeleteMonth) {
        DeleteAllRecords(FALSE);
        // OnAllRecordsDeleted clears this too, but it must also be cleared when the user says no,
        // or a later delete-all would be limited to this month.
        m_nDeleteMonth = 0;
        return;
    }
    m_nDeleteMonth = 0;
    MessageBoxF(MB_ICONERROR, "Es kann nur das erste Monat gelöscht werden!");
    UpdateControls(TRUE);
}

void CAufrollungDlg::OnNewRecord()
{
    CreateAufrollung();
    UpdateControls(TRUE);
}

void CAufrollungDlg::OnDeleteRecord()
{
    DeleteFirstMonth();
}

void CAufrollungDlg::OnDeleteAll()
{
    if (!CheckAufgerollt(MB_ICONERROR) || !CheckFolgeabrechnung()) {
        UpdateControls(TRUE);
        return;
    }
    // 0 lifts the limit to one month, so the base class's own question and row test apply.
    m_nDeleteMonth = 0;
    DeleteAllRecords(FALSE);
}

BOOL CAufrollungDlg::IsRecordShown(CDBData* pLookup)
{
    // Restarts the row numbering, so that a count left from filling the list does not carry over
    // into this record's text.
    std::string none;
    FilterRecord(nullptr, none);
    return CDBDlg::IsRecordShown(pLookup);
}

// Further rows of one month show " (2)", " (3)" behind the month.
BOOL CAufrollungDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    // A null record is the call to restart the numbering. Rows must then come sorted by month:
    // months 3, 3, 3, 4 get nothing, " (2)", " (3)" and nothing. Despite its name the method
    // leaves out no row; it only adds to the text.
    if (!pLookup) {
        m_nVorMonat = kKeinMonat;
        m_nZaehler = 1;
        return TRUE;
    }
    const BYTE monat = MonatVon(pLookup);
    if (monat == m_nVorMonat) {
        ++m_nZaehler;
        text += FormatSafe(" (%u)", m_nZaehler);
    } else {
        m_nVorMonat = monat;
        m_nZaehler = 1;
    }
    return TRUE;
}

CDBData* CAufrollungDlg::GetListData(CType*)
{
    // The list is filled from the query, but its commands need the payroll records themselves, so
    // they are pointed to the live Abrechnung object.
    return FindDBData(DBID_ABRECHNUNG);
}

void CAufrollungDlg::OnRecordEdited(CListWrapper& list, int nRow)
{
    RememberStartMonth(MonatVon(GetListDataRecord()));
    CDBDlg::OnRecordEdited(list, nRow);
}

void CAufrollungDlg::OnAllRecordsDeleted(CListWrapper& list)
{
    // After a single month was deleted, that month counts; after deleting everything, the current
    // payroll month does. An earlier month noted before stays, since RememberStartMonth only moves
    // back.
    RememberStartMonth(m_nDeleteMonth != 0 ? m_nDeleteMonth : static_cast<BYTE>(AppAufrollung().GetPeriod().m_nMonth));
    m_nDeleteMonth = 0;
    // The query still holds the deleted rows, so it must run again before the list is reloaded
    // from it.
    if (CDBData* query = m_pListField ? m_pListField->GetLookupRecord() : nullptr)
        query->Requery();
    ReloadList(65535, TRUE);
    OnListChanged(list);
}

BOOL CAufrollungDlg::GetDeleteAllQuestion(CDBData* pListData, std::string& text)
{
    if (m_nDeleteMonth == 0)
        return CDBDlg::GetDeleteAllQuestion(pListData, text);
    text = FormatSafe("Sind Sie sicher, dass Sie alle Datensätze des Monats %s löschen wollen?",
                      MonatDesJahres(m_nDeleteMonth).FormatMonthName(TRUE).c_str());
    return TRUE;
}

void CAufrollungDlg::OnListChanged(CListWrapper&)
{
    std::string none;
    FilterRecord(nullptr, none);
}

BOOL CAufrollungDlg::CanModifyList()
{
    // In a closed period the message about follow-up payrolls is skipped; there IsCommandEnabled
    // already blocks the changing commands.
    return AppAufrollung().IsPeriodClosed() || CheckFolgeabrechnung();
}

BOOL CAufrollungDlg::OnBeforeDelete()
{
    CDBData* abrechnung = GetListDataRecord();
    // The order matters: ResetAufgerolltMonat runs only if DeleteFolgeabrechnungen succeeded, and
    // the number it needs is read while the record still exists.
    return DeleteFolgeabrechnungen(abrechnung, TRUE) &&
           ResetAufgerolltMonat(ReadLong(abrechnung, "AufrollungAbrechnungNr"));
}

BOOL CAufrollungDlg::IsRowActive(CListWrapper& list, int nRow)
{
    if (m_nDeleteMonth == 0)
        return CDBDlg::IsRowActive(list, nRow);
    CDBData* abrechnung = GetListDataRecord();
    // The row range is checked before its key is read. The seek moves the live Abrechnung object
    // to this row, so a caller must not expect it to stay where it was.
    return nRow != -1 && nRow < list.GetCount() && abrechnung && abrechnung->SeekKey(list.GetItemData(nRow)) &&
           MonatVon(abrechnung) == m_nDeleteMonth;
}

// Shown only: every list command but the one that opens a row.
BOOL CAufrollungDlg::IsCommandEnabled(UINT nCommand)
{
    if (nCommand != IDC_DB_EDIT && nCommand != IDOK && nCommand != IDCANCEL && IsShowOnly())
        return FALSE;
    return CDBDlg::IsCommandEnabled(nCommand);
}

BOOL CAufrollungDlg::EditRecordDialog()
{
    CDBData* abrechnung = GetListDataRecord();
    // A row can be read-only even if the list is not: one whose own AufgerolltMonat is set has
    // been rolled up itself.
    const BOOL readOnly = IsShowOnly() || !CTypePtr<CSDate>(abrechnung, "AufgerolltMonat").IsEmpty();
    return RunAbrechnungStammDlg(abrechnung, this, readOnly, m_pRegistry) == IDOK;
}

BOOL CAufrollungDlg::CanDeleteAll()
{
    return TRUE;
}

BOOL CAufrollungDlg::HasContextMenu()
{
    return FALSE;
}

// ---- CAufrollungMonatDlg ----------------------------------------------------------------------------

CAufrollungMonatDlg::CAufrollungMonatDlg(CDBData* pRecord, CWnd* pParent, BYTE nLastIndex)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE), m_nLastIndex(nLastIndex)
{
}

BOOL CAufrollungMonatDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    const CTypePtr<CByte> monat(GetRecord(), "Monat");
    // With no month stored yet, January is selected, the one month that is always allowed.
    CheckRadioIndex(IDC_AUFROLLUNG_JAENNER, IDC_AUFROLLUNG_DEZEMBER, monat.IsEmpty() ? 0 : static_cast<BYTE>(monat));
    // Relies on the twelve radio ids following one another. With m_nLastIndex = 2, March, it
    // disables April to December.
    for (UINT id = IDC_AUFROLLUNG_JAENNER + 1 + m_nLastIndex; id <= IDC_AUFROLLUNG_DEZEMBER; ++id)
        EnableControl(id, FALSE);
    return TRUE;
}

// A month after the latest allowed one becomes that one.
BOOL CAufrollungMonatDlg::CanClose()
{
    BYTE index = GetCheckedRadioIndex(IDC_AUFROLLUNG_JAENNER, IDC_AUFROLLUNG_DEZEMBER);
    if (index > m_nLastIndex)
        index = m_nLastIndex;
    // Stored as an index from 0, so CreateAufrollung adds 1 to get the month.
    CTypePtr<CByte>(GetRecord(), "Monat") = index;
    return TRUE;
}

INT_PTR RunAufrollungDlg(CDBData* pForm, CWnd* pParent, CDateTime* pStartMonth, const CDialogRegistry* pRegistry)
{
    CDBData* abrechnung = FindDBData(DBID_ABRECHNUNG);
    if (!abrechnung)
        return IDCANCEL;
    // The employment and both flags are read before the dialog runs, because its seeks and filters
    // move this same record. A nonzero OrigAbrechnungNrUEL marks a follow-up payroll.
    CAufrollungDlg dlg(pForm, pParent, ReadLong(abrechnung, "EinAustrittNr"),
                       !CTypePtr<CSDate>(abrechnung, "AufgerolltMonat").IsEmpty(),
                       ReadLong(abrechnung, "OrigAbrechnungNrUEL") != 0, pStartMonth, pRegistry);
    return dlg.DoModalEx();
}
