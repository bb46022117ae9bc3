/*
 * Keeps monthly pay, hourly pay and the monthly divisor consistent while the user types, and edits
 * the employee's automatic wage-type lines. A change of either pay recomputes the other through
 * the divisor, and a new divisor recomputes the hourly pay. A changed monthly pay is also handed
 * to the severance page. Each handler first reads its control into the record, because the
 * calculation works on the record's fields.
 */
#include "dialogs/master/employee/DienstnehmerLoehneDlg.h"

#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerAbfertigungDlg.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/wagetypes/AutoLohnartStammDlg.h"
#include "forms/ListText.h"
#include "values/TypeNum.h"

CDienstnehmerLoehneDlg::CDienstnehmerLoehneDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDienstnehmerPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_DN_MONATSENTGELT, EN_CHANGE, [this] { OnChangeMonatsentgelt(); });
    HandleCommand(IDC_DN_STUNDENENTGELT, EN_CHANGE, [this] { OnChangeStundenentgelt(); });
    HandleCommand(IDC_DN_MONATSTEILER, EN_CHANGE, [this] { OnChangeMonatsteiler(); });
    HandleCommand(IDC_DN_MONATSLETZTER, BN_CLICKED, [this] { OnMonatsLetzter(); });
}

BOOL CDienstnehmerLoehneDlg::InitDialog()
{
    // Set before the base class initialises the page, so that the sort order is known by then.
    SetInitialSort(0, FALSE);
    if (!CDienstnehmerPageDlg::InitDialog())
        return FALSE;
    OnMonatsLetzter();
    return TRUE;
}

void CDienstnehmerLoehneDlg::OnMonatsLetzter()
{
    if (!UpdateControl(TRUE, IDC_DN_MONATSLETZTER))
        return;
    EnableControl(IDC_DN_AUSZAHLUNGSTAG, !CTypePtr<CBool>(GetRecord(), "MonatsLetzter"));
}

// Multiplies by 100 and divides by the divisor; OnChangeStundenentgelt does the inverse. With
// stored values of 346000 for the pay and 17300 for the divisor, the result is 346000 * 100 /
// 17300 = 2000, and back 2000 * 17300 / 100 = 346000.
void CDienstnehmerLoehneDlg::ComputeStundenentgelt()
{
    SetFieldMulDiv("Stundenentgelt", CTypePtr<CMoney>(GetRecord(), "Monatsentgelt"), 100,
                   CTypePtr<CUDec>(GetRecord(), "Monatsteiler"));
}

// Does nothing when the owner has no such page, as both casts then give null.
void CDienstnehmerLoehneDlg::HandMonatsentgeltOn()
{
    if (auto* pStamm = dynamic_cast<CWndDBExt*>(GetOwnerExt()))
        if (auto* pAbfertigung = dynamic_cast<CDienstnehmerAbfertigungDlg*>(pStamm->FindPage(IDD_DN_ABFERTIGUNG)))
            pAbfertigung->TakeMonatsentgelt();
}

void CDienstnehmerLoehneDlg::OnChangeMonatsentgelt()
{
    ReadNamedFieldFromControl(IDC_DN_MONATSENTGELT, "Monatsentgelt");
    if (!CTypePtr<CUDec>(GetRecord(), "Monatsteiler").IsEmpty())
        ComputeStundenentgelt();
    HandMonatsentgeltOn();
}

void CDienstnehmerLoehneDlg::OnChangeStundenentgelt()
{
    ReadNamedFieldFromControl(IDC_DN_STUNDENENTGELT, "Stundenentgelt");
    const CTypePtr<CUDec> teiler(GetRecord(), "Monatsteiler");
    // Without a divisor the two amounts are independent, and the monthly pay stays as entered.
    if (teiler.IsEmpty())
        return;
    SetFieldMulDiv("Monatsentgelt", CTypePtr<CMoney>(GetRecord(), "Stundenentgelt"), teiler, 100);
    HandMonatsentgeltOn();
}

// The monthly pay is the fixed side here and only the hourly pay follows, so there is nothing to
// hand on to the severance page.
void CDienstnehmerLoehneDlg::OnChangeMonatsteiler()
{
    ReadNamedFieldFromControl(IDC_DN_MONATSTEILER, "Monatsteiler");
    if (!CTypePtr<CMoney>(GetRecord(), "Monatsentgelt").IsEmpty())
        ComputeStundenentgelt();
}

BOOL CDienstnehmerLoehneDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!pLookup)
        return TRUE;
    const std::string remark = CTypePtr<CBaseText>(pLookup, "Bemerkung");
    // The remark joins the text of column 1 after a space; an empty one adds nothing.
    if (!remark.empty())
        AppendToTabColumn(text, 1, " " + remark);
    return TRUE;
}

BOOL CDienstnehmerLoehneDlg::EditRecordDialog()
{
    // The line dialog works with the pay and the group on the screen.
    for (UINT id : {IDC_DN_MONATSENTGELT, IDC_DN_STUNDENENTGELT, IDC_DN_UESTTEILER, IDC_DN_TAGESTEILER})
        if (!UpdateControl(TRUE, id))
            return FALSE;
    // The group is entered on another page. Its control is read only if that page and the control
    // exist; otherwise the value already in the record counts. A failed read stops the edit before
    // the line dialog opens.
    auto* pOwner = GetOwnerExt();
    if (CDBPageDlg* pSV = pOwner ? pOwner->FindPage(IDD_DN_SV) : nullptr;
        pSV && pSV->GetDlgItem(IDC_DN_ARBEITER) && !pSV->UpdateControl(TRUE, IDC_DN_ARBEITER))
        return FALSE;
    // An employee without a group yet counts as a blue-collar worker.
    const CTypePtr<CByte> angestellter(GetRecord(), "Angestellter");
    CAutoLohnartStammDlg dlg(GetListDataRecord(), this, angestellter.IsEmpty() ? 0 : static_cast<BYTE>(angestellter));
    return dlg.DoModalEx() == IDOK;
}
