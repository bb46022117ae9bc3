/*
 * Asks for a year within a given range and returns it to the caller. Zeige runs the dialog on a
 * record of its own and reads the key "Jahr" back after IDOK; otherwise the caller's jahr keeps
 * its value.
 */
#include "dialogs/payroll/tools/JahrLoeschenDlg.h"

#include "app/QDLohnApp.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/tools/ToolTemplates.h"
#include "forms/JahrLoeschenCombo.h"
#include "payroll/Datensatz.h"
#include "platform/ui/ComboBox.h"

CJahrLoeschenDlg::CJahrLoeschenDlg(CDBData* pRecord, CWnd* pParent, WORD nFirstYear, WORD nLastYear)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE), m_nFirstYear(nFirstYear), m_nLastYear(nLastYear)
{
}

BOOL CJahrLoeschenDlg::InitDialog()
{
    CJahrLoeschenCombo years(m_nFirstYear, m_nLastYear);
    years.FillComboBox(this, "Jahr");
    if (!CDBDlg::InitDialog())
        return FALSE;
    // Record and combo are set one by one after the base InitDialog; selecting the final entry
    // relies on the years being listed in ascending order.
    CTypePtr<CKey>(GetRecord(), "Jahr") = static_cast<LONG>(m_nLastYear);
    if (auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_JAHR_LOESCHEN_JAHR)))
        pCombo->SetCurSel(pCombo->GetCount() - 1);
    return TRUE;
}

BOOL CJahrLoeschenDlg::CanClose()
{
    CTypePtr<CKey> jahr(GetRecord(), "Jahr");
    // With 2020 as the last year, an empty field or 2023 becomes 2020, while 2018 stays.
    if (jahr.IsEmpty() || jahr > static_cast<LONG>(m_nLastYear))
        jahr = static_cast<LONG>(m_nLastYear);
    return TRUE;
}

int CJahrLoeschenAnzeige::Zeige(UINT erstes, UINT letztes, UINT& jahr)
{
    CDBData record(IDD_JAHR_LOESCHEN, GetAbrechnungDatabase());
    CJahrLoeschenDlg dlg(&record, nullptr, static_cast<WORD>(erstes), static_cast<WORD>(letztes));
    const INT_PTR result = dlg.DoModalEx();
    if (result == IDOK)
        jahr = static_cast<UINT>(static_cast<LONG>(CTypePtr<CKey>(&record, "Jahr")));
    return static_cast<int>(result);
}
