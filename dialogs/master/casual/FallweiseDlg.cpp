/*
 * Runs the list on the query DBID_VFALLWEISE, whose first four unnamed fields take the period, the
 * employee filter and the two check boxes. Both edit buttons go through EditRecordDialog:
 * m_bEditEmployee tells it which dialog to open, and OnEditEmployee sets the flag just for its own
 * call. For the month dialog, CanModifyList first puts the run, employee and cancellation records
 * on the chosen worker.
 */
#include "dialogs/master/casual/FallweiseDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/casual/FallweiseMonat.h"
#include "dialogs/master/casual/FallweiseStammDlg.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "forms/DialogRegistry.h"
#include "forms/ListWrapper.h"
#include "values/FormatSafe.h"
#include "values/Type.h"

namespace {

// The count columns (5 and 6, from 0) as "%lu", empty for an empty count.
std::string CountText(CDBData* pLookup, const char* pszName)
{
    // A stored 0 is shown as "0"; an empty value leaves the cell blank.
    const CTypePtr<CULong> value(pLookup, pszName);
    return value.IsEmpty() ? std::string() : FormatSafe("%lu", static_cast<unsigned long>(value.GetValue()));
}

}  // namespace

// pAbrechnung is kept as a bare pointer, so the object behind it must outlive the dialog.
CFallweiseDlg::CFallweiseDlg(CDBData* pForm, CWnd* pParent, const CFallweiseAbrechnung* pAbrechnung)
    : CDBDlg(pForm, pParent, FALSE, FALSE, FALSE), m_pAbrechnung(pAbrechnung)
{
    HandleCommand(IDC_FW_DIENSTNEHMER, BN_CLICKED, [this] { OnEditEmployee(); });
    HandleCommand(IDC_FW_MIT_EINAUSTRITT, BN_CLICKED, [this] { OnFilterChanged(); });
    HandleCommand(IDC_FW_NICHT_ABGERECHNET, BN_CLICKED, [this] { OnFilterChanged(); });
}

BOOL CFallweiseDlg::InitDialog()
{
    if (const CQDLohnApp* pApp = GetQDLohnApp())
        SetWindowText(FormatSafe("Fallweise (tageweise) Beschäftigte - Verwaltung (%s%s)",
                                 pApp->GetPeriod().FormatMonthName(TRUE).c_str(),
                                 pApp->GetEmployeeFilterText().c_str()));
    return CDBDlg::InitDialog();
}

BOOL CFallweiseDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!pLookup)
        return TRUE;
    // The four shown columns of the worker, then the two counts.
    size_t at = 0;
    int tabs = 0;
    for (size_t tab = text.find('\t'); tabs < 4 && tab != std::string::npos; tab = text.find('\t', at)) {
        at = tab + 1;
        ++tabs;
    }
    // Either way the text now ends behind its fourth tab, so the counts land in the fifth and
    // sixth cells. A text of two cells has one tab and gets three more; one of seven cells loses
    // its last three.
    if (tabs == 4)
        text.erase(at);
    else
        text.append(static_cast<size_t>(4 - tabs), '\t');
    text += CountText(pLookup, "EinAustritte") + "\t" + CountText(pLookup, "Abrechnungen");
    return TRUE;
}

void CFallweiseDlg::OnFilterChanged()
{
    CDBData* pList = FindDBData(DBID_VFALLWEISE);
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pList || !pApp)
        return;
    // The parameters are addressed by position and must be set before Requery, which reads the
    // rows with them. If it fails, the shown list is not reloaded.
    CTypePtr<CSDate>(pList, 0) = pApp->GetPeriod();
    CTypePtr<CByte>(pList, 1) = static_cast<BYTE>(pApp->MapEmployeeFilterMode());
    CTypePtr<CBool>(pList, 2) = IsDlgButtonChecked(IDC_FW_MIT_EINAUSTRITT) == BST_CHECKED;
    CTypePtr<CBool>(pList, 3) = IsDlgButtonChecked(IDC_FW_NICHT_ABGERECHNET) == BST_CHECKED;
    if (!pList->Requery())
        return;
    ReloadListKeepSelection(TRUE);
    UpdateControls(TRUE);
}

void CFallweiseDlg::OnEditEmployee()
{
    // EditRecord works on the dialog's list data, so that is switched to the employee table for
    // this one call. List data and flag must both be put back, or the next Edit would open the
    // employee record instead of the month.
    CDBData* pListData = GetListDataRecord();
    m_bEditEmployee = TRUE;
    m_bTransactions = TRUE;
    SetListData(FindDBData(DBID_DIENSTNEHMER));
    EditRecord();
    SetListData(pListData);
    m_bEditEmployee = FALSE;
    m_bTransactions = FALSE;
}

// Before the worker's month opens: its list query on the worker and the
// month, the live records on the worker, and the employee row locked
// against the other workstations until the month dialog ends.
BOOL CFallweiseDlg::CanModifyList()
{
    const LONG nWorker = GetRecordList().GetCurSelData();
    CDBData* pVFallweise = FindDBData(DBID_VFALLWEISE);
    // Behind the four parameters, field 4 carries the query of the worker's runs as its lookup
    // record; that query takes the month and the worker.
    CType* pSlot = pVFallweise ? pVFallweise->GetUnnamedField(4) : nullptr;
    CDBData* pRuns = pSlot ? pSlot->GetLookupRecord() : nullptr;
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pRuns || !pApp)
        return FALSE;
    CTypePtr<CSDate>(pRuns, 0) = pApp->GetPeriod();
    CTypePtr<CKey>(pRuns, 1) = nWorker;
    if (!pRuns->Requery())
        return FALSE;
    CDBData* pEinAustritt = FindDBData(DBID_EINAUSTRITT);
    CDBData* pEmployee = FindDBData(DBID_DIENSTNEHMER);
    CDBData* pStorno = FindDBData(DBID_STORNOAVISOANABMELDUNG);
    // The order counts: SeekKey must put the employee record on the worker before FilterChildren
    // and Edit act on it, and the first step that fails ends the chain. Edit is the step that
    // locks the row.
    return pEinAustritt && pEmployee && pStorno && pEinAustritt->SeekFilter("DienstnehmerNr", nWorker) &&
           pEmployee->SeekKey(nWorker) && pEmployee->FilterChildren() && pEmployee->Edit() &&
           pStorno->SeekFilter("DienstnehmerNr", nWorker);
}

void CFallweiseDlg::UpdateButtons()
{
    // The employee button follows Edit, since both work on the selected worker.
    const BOOL bEdit = IsCommandEnabled(IDC_DB_EDIT);
    EnableControl(IDC_DB_EDIT, bEdit);
    EnableControl(IDC_FW_DIENSTNEHMER, bEdit);
}

BOOL CFallweiseDlg::EditRecordDialog()
{
    if (m_bEditEmployee) {
        CDienstnehmerStammDlg dlg(FindDBData(DBID_DIENSTNEHMER), this, FALSE);
        return dlg.DoModalEx() == IDOK;
    }
    CFallweiseStammDlg dlg(GetListDataRecord(), this, m_pAbrechnung);
    const BOOL bOk = dlg.DoModalEx() == IDOK;
    // Moves the employee record whatever the dialog returned, which ends the Edit that
    // CanModifyList left on the row as its lock.
    if (CDBData* pEmployee = FindDBData(DBID_DIENSTNEHMER))
        pEmployee->MoveFirst();
    return bOk;
}

INT_PTR RunFallweiseDlg(const CDialogRequest& request, const CFallweiseAbrechnung* pAbrechnung)
{
    CFallweiseDlg dlg(request.pRecord, request.pParent, pAbrechnung);
    return dlg.DoModalEx();
}
