/*
 * Shows the employee's cost-centre shares and locks the list with its buttons while the shares are
 * derived automatically. The check box handler also runs once after the base class has set up the
 * page, so the lock fits the record from the start.
 */
#include "dialogs/master/employee/DienstnehmerKOREDlg.h"

#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/KoStAnteilStammDlg.h"
#include "forms/ListText.h"
#include "payroll/Spalten.h"

CDienstnehmerKOREDlg::CDienstnehmerKOREDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDienstnehmerPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_DN_AUTOMKOSTENSTELLEN, BN_CLICKED, [this] { OnAutomKostenstellen(); });
}

BOOL CDienstnehmerKOREDlg::InitDialog()
{
    if (!CDienstnehmerPageDlg::InitDialog())
        return FALSE;
    OnAutomKostenstellen();
    return TRUE;
}

void CDienstnehmerKOREDlg::OnAutomKostenstellen()
{
    if (!UpdateControl(TRUE, IDC_DN_AUTOMKOSTENSTELLEN))
        return;
    static const UINT kShareControls[] = {IDC_DB_LIST, IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE};
    EnableControls(kShareControls, static_cast<BYTE>(std::size(kShareControls)), !Value("AutomKostenstellen"));
}

BOOL CDienstnehmerKOREDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!pLookup)
        return TRUE;
    // The share holds only the key, so the cost centre has to be sought before its flag can be
    // read. One that is not found gets no mark.
    CDBData* pKostenstelle = FindSpalte(pLookup, "KostenstelleNr")->GetLookupRecord();
    if (pKostenstelle && pKostenstelle->SeekKey(CTypePtr<CKey>(pLookup, "KostenstelleNr")) &&
        CTypePtr<CBool>(pKostenstelle, "ausgereiht"))
        AppendToTabColumn(text, 0, " *");
    // Goes to the end of the whole row text, and so into its last column.
    text += " %";
    return TRUE;
}

BOOL CDienstnehmerKOREDlg::EditRecordDialog()
{
    CKoStAnteilStammDlg dlg(GetListDataRecord(), this);
    return dlg.DoModalEx() == IDOK;
}
