/*
 * Offers the tax choices that exist in the payroll month and keeps dependent controls of the page
 * enabled or disabled to match the record. The constructor binds clicks and selections to three
 * handlers. Switching wage tax off or on also runs the commuter rule, so the two handlers act as a
 * chain.
 */
#include "dialogs/payroll/info/InfoAbrechnungLStDlg.h"

#include "calc/BerDatenListen.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/payroll/info/InfoIds.h"

CInfoAbrechnungLStDlg::CInfoAbrechnungLStDlg(CDBData* pRecord, CWndDBExt* pOwner, const CDateTime& period)
    : CDienstnehmerPageDlg(pRecord, pOwner), m_Period(period)
{
    HandleCommand(IDC_IA_KEINELST, BN_CLICKED, [this] { OnKeineLSt(); });
    HandleCommand(IDC_IA_PENDLERPAUSCHALE, CBN_SELCHANGE, [this] { OnSelchangePendlerpauschale(); });
    for (UINT id : {IDC_IA_DZ, IDC_IA_DZ_REDUZIERT})
        HandleCommand(id, BN_CLICKED, [this] { OnDZ(); });
}

BOOL CInfoAbrechnungLStDlg::InitDialog()
{
    CLStTyp(m_Period).FillComboBox(this, "LStTyp");
    CPendlerpauschale(m_Period).FillComboBox(this, "Pendlerpauschale");
    CPendlerpauschaleAnteil(m_Period).FillComboBox(this, "PendlerpauschaleAnteil");
    TransferDZCheckBoxes(FALSE, this, GetRecord());
    EnableControl(IDC_IA_DZ_REDUZIERT, IsDlgButtonChecked(IDC_IA_DZ) == BST_CHECKED);
    return CDienstnehmerPageDlg::InitDialog();
}

void CInfoAbrechnungLStDlg::OnKeineLSt()
{
    if (!UpdateControl(TRUE, IDC_IA_KEINELST))
        return;
    const BOOL bEnable = Value("KeineLSt") == 0;
    for (UINT id = IDC_IA_LSTTYP; id <= IDC_IA_KINDER; ++id)
        EnableControl(id, bEnable);
    // Runs after the blanket switch, so that the narrower commuter condition decides last on the
    // share and euro controls.
    OnSelchangePendlerpauschale();
}

void CInfoAbrechnungLStDlg::OnSelchangePendlerpauschale()
{
    if (!UpdateControl(TRUE, IDC_IA_PENDLERPAUSCHALE))
        return;
    // All three conditions must hold: a period from January 2013 on, a wage-tax kind and a chosen
    // allowance. For December 2012 both controls stay disabled whatever is selected.
    const BOOL bEnable = !(m_Period < CDateTime(2013, 1, 1)) && !CTypePtr<CKey>(GetRecord(), "LStTyp").IsEmpty() &&
                         Value("Pendlerpauschale") != 0;
    EnableControl(IDC_IA_PENDLERANTEIL, bEnable);
    EnableControl(IDC_IA_PENDLEREURO, bEnable);
}

void CInfoAbrechnungLStDlg::OnDZ()
{
    EnableControl(IDC_IA_DZ_REDUZIERT, IsDlgButtonChecked(IDC_IA_DZ) == BST_CHECKED);
    TransferDZCheckBoxes(TRUE, this, GetRecord());
}
