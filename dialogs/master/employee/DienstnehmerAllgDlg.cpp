/*
 * Keeps the first list button in step with whether an employment period is still open, and passes
 * changes of the disability fields on to the record dialog. Each list change and each press of
 * that button searches the rows again and leaves the key found in m_nOpenPeriod. EditRecordDialog
 * reads that key to tell an exit from a plain edit, so it must be set or cleared before an edit
 * starts.
 */
#include "dialogs/master/employee/DienstnehmerAllgDlg.h"

#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/master/employee/EmployeeDialogs.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employment/EinAustrittDefaults.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "forms/ListWrapper.h"
#include "forms/Staat.h"

CDienstnehmerAllgDlg::CDienstnehmerAllgDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDienstnehmerPageDlg(pRecord, pOwner), m_nOpenPeriod(EMPTY_LONG)
{
    HandleCommand(IDC_DN_BEHINDERT, BN_CLICKED, [this] { OnBehindert(); });
    HandleCommand(IDC_DN_BEHINDERT_SATZ, EN_CHANGE, [this] { OnChangeBehindertSatz(); });
}

BOOL CDienstnehmerAllgDlg::InitDialog()
{
    CStaat().FillComboBox(this, "Staat");
    return CDienstnehmerPageDlg::InitDialog();
}

// Stops at the first row whose Austritt is empty and keeps its key. TRUE with m_nOpenPeriod still
// EMPTY_LONG means that the rows were read to the end and none is open.
BOOL CDienstnehmerAllgDlg::FindOpenPeriod()
{
    m_nOpenPeriod = EMPTY_LONG;
    CDBData* pPeriods = GetListDataRecord();
    if (!pPeriods || !pPeriods->MoveFirst())
        return FALSE;
    while (!pPeriods->IsEOF()) {
        if (CTypePtr<CSDate>(pPeriods, "Austritt").IsEmpty()) {
            m_nOpenPeriod = pPeriods->KeyValue();
            return TRUE;
        }
        if (!pPeriods->MoveNext())
            return FALSE;
    }
    return TRUE;
}

void CDienstnehmerAllgDlg::OnListChanged(CListWrapper&)
{
    if (FindOpenPeriod())
        SetDlgItemText(IDC_DB_NEW, m_nOpenPeriod == EMPTY_LONG ? "E&intritt" : "A&ustritt");
}

void CDienstnehmerAllgDlg::OnNewRecord()
{
    if (!FindOpenPeriod())
        return;
    if (m_nOpenPeriod == EMPTY_LONG) {
        NewRecord();
        return;
    }
    // The key stays set while EditRecord runs, which is what makes EditRecordDialog fill in the
    // exit.
    CListWrapper list = GetRecordList();
    const int nRow = list.FindItemData(m_nOpenPeriod);
    if (nRow < 0)
        return;
    list.SetCurSel(nRow);
    EditRecord();
}

void CDienstnehmerAllgDlg::OnEditRecord()
{
    // OnListChanged may have left a key here; without the reset a plain edit of a period would get
    // today as its exit date.
    m_nOpenPeriod = EMPTY_LONG;
    EditRecord();
}

BOOL CDienstnehmerAllgDlg::EditRecordDialog()
{
    CDBData* pPeriod = GetListDataRecord();
    // Both dates are taken before the defaults below overwrite the fields, so the period dialog
    // can still compare with the earlier values.
    const CDateTime oldEintritt = CTypePtr<CSDate>(pPeriod, "Eintritt");
    const CDateTime oldAustritt = CTypePtr<CSDate>(pPeriod, "Austritt");
    UINT nFocus = 0xFFFF;
    if (IsAdding()) {
        InitNewEinAustritt(pPeriod, GetRecord(), GetToday());
        nFocus = IDC_EA_EINTRITT;
    } else if (m_nOpenPeriod != EMPTY_LONG) {
        const CDateTime today = GetToday();
        CTypePtr<CSDate>(pPeriod, "Austritt") = today;
        CTypePtr<CSDate>(pPeriod, "Entgeltanspruch") = today;
        if (!CTypePtr<CSDate>(pPeriod, "MVVon").IsEmpty())
            CTypePtr<CSDate>(pPeriod, "MVBis") = today;
        nFocus = IDC_EA_AUSTRITT;
    }
    return RunEinAustrittDialog(pPeriod, this, nFocus, CTypePtr<CSDate>(GetRecord(), "Geburtsdatum"), oldEintritt,
                                oldAustritt);
}

void CDienstnehmerAllgDlg::OnBehindert()
{
    // The flag is read before and after the control is taken over, so the exemption is forced only
    // when the tick really changed.
    const BOOL bBefore = CTypePtr<CBool>(GetRecord(), "Behindert");
    if (!UpdateControl(TRUE, IDC_DN_BEHINDERT))
        return;
    const BOOL bBehindert = CTypePtr<CBool>(GetRecord(), "Behindert");
    EnableControl(IDC_DN_BEHINDERT_SATZ, bBehindert);
    if (bBehindert)
        GotoControl(IDC_DN_BEHINDERT_SATZ);
    if (CDienstnehmerStammDlg* pStamm = GetStammDlg())
        pStamm->UpdateUBahnStExemption(bBehindert != bBefore);
}

void CDienstnehmerAllgDlg::OnChangeBehindertSatz()
{
    ReadNamedFieldFromControl(IDC_DN_BEHINDERT_SATZ, "BehindertSatz");
    if (CDienstnehmerStammDlg* pStamm = GetStammDlg())
        pStamm->UpdateUBahnStExemption(TRUE);
}
