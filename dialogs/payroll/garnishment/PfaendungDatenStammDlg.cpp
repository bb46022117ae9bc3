/*
 * Builds the tabbed garnishment dialog and gives its pages a way to find each other. CreatePage
 * maps a page id to its class and hands each page the same record and this dialog as owner. The
 * pages therefore share their data through that record, and cast the owner back to this type when
 * they need a control or method of another page.
 */
#include "dialogs/payroll/garnishment/PfaendungDatenStammDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "dialogs/payroll/garnishment/PfaendungAbrechnungAnzeigeDlg.h"
#include "dialogs/payroll/garnishment/PfaendungDatenAnzeigeDlg.h"
#include "dialogs/payroll/garnishment/PfaendungDrittschuldnererklaerungDlg.h"
#include "dialogs/payroll/garnishment/PfaendungDrittschuldnererklaerungDlg2.h"
#include "dialogs/payroll/garnishment/PfaendungFIBUDlg.h"
#include "dialogs/payroll/garnishment/PfaendungGlaeubigerDlg.h"
#include "dialogs/payroll/garnishment/PfaendungSpesenAnzeigeDlg.h"
#include "values/FormatSafe.h"

// Pages use this to decide whether to fill in defaults. A null record, a missing recordset or a
// closed one counts as not new, so defaults are then left out.
BOOL IsNewPfaendung(CDBData* pGarnishment)
{
    const CDBRecordset* pRecordset = pGarnishment ? pGarnishment->GetRecordset() : nullptr;
    return pRecordset && pRecordset->IsOpen() && pRecordset->IsAddingNew();
}

CPfaendungDatenStammDlg::CPfaendungDatenStammDlg(CDBData* pGarnishment, CWnd* pParent)
    : CDBDlg(pGarnishment, pParent, FALSE, FALSE, FALSE)
{
}

BOOL CPfaendungDatenStammDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    // Without an application object the caption stays as it was.
    if (const CQDLohnApp* pApp = GetQDLohnApp())
        SetWindowText(FormatSafe("Dienstnehmer-Pfändung (%s)", pApp->GetPeriod().FormatMonthName(TRUE).c_str()));
    return TRUE;
}

CDBPageDlg* CPfaendungDatenStammDlg::CreatePage(WORD nPageId)
{
    CDBData* pRecord = GetRecord();
    switch (nPageId) {
    case IDD_PFAENDUNG_DATEN:
        return new CPfaendungDatenAnzeigeDlg(pRecord, this);
    case IDD_PFAENDUNG_ABRECHNUNG:
        return new CPfaendungAbrechnungAnzeigeDlg(pRecord, this);
    case IDD_PFAENDUNG_DSE1:
        return new CPfaendungDrittschuldnererklaerungDlg(pRecord, this);
    case IDD_PFAENDUNG_DSE2:
        return new CPfaendungDrittschuldnererklaerungDlg2(pRecord, this);
    case IDD_PFAENDUNG_GLAEUBIGER:
        return new CPfaendungGlaeubigerDlg(pRecord, this);
    case IDD_PFAENDUNG_SPESEN:
        return new CPfaendungSpesenAnzeigeDlg(pRecord, this);
    case IDD_PFAENDUNG_FIBU:
        return new CPfaendungFIBUDlg(pRecord, this);
    // Ids not listed here are left to the base class.
    default:
        return CDBDlg::CreatePage(nPageId);
    }
}

CPfaendungDatenAnzeigeDlg* CPfaendungDatenStammDlg::GetDatenPage()
{
    // The cast passes a null from FindPage on, so callers have to test the result.
    return dynamic_cast<CPfaendungDatenAnzeigeDlg*>(FindPage(IDD_PFAENDUNG_DATEN));
}
