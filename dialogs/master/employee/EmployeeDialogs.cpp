#include "dialogs/master/employee/EmployeeDialogs.h"

#include "db/DBData.h"
#include "dialogs/master/employee/DienstnehmerDlg.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "dialogs/master/employment/EinAustrittStammDlg.h"
#include "forms/DBDlg.h"
#include "forms/DialogRegistry.h"
#include "db/TableIds.h"
#include "util/MessageBox.h"

namespace {

void ShowNotYetAvailable(const char* pszWhat)
{
    MessageBoxF(MB_ICONINFORMATION, "%s können in dieser Version noch nicht bearbeitet werden.", pszWhat);
}

}  // namespace

BOOL EditEstablishment(CDBDlg&)
{
    ShowNotYetAvailable("Betriebe");
    return FALSE;
}

BOOL EditMunicipality(CDBDlg&)
{
    ShowNotYetAvailable("Gemeinden");
    return FALSE;
}

BOOL EditBankAccount(CDBDlg& dialog)
{
    CDBData account(DBID_BANKKONTO, dialog.GetRecord()->GetDatabase());
    CDBDlg record(&account, &dialog, FALSE, FALSE, FALSE);
    return dialog.EditFieldWithDialog(&account, "BankKontoNr", &record, TRUE,
                                      [](BOOL, CDBData*, CDialog* pDialog) -> INT_PTR {
                                          return static_cast<CDBDlg*>(pDialog)->DoModalEx();
                                      });
}

BOOL RunEinAustrittDialog(CDBData* pPeriod, CWnd* pParent, UINT nFocusCtrl, const CDateTime& birthDate,
                          const CDateTime& oldEintritt, const CDateTime& oldAustritt)
{
    CEinAustrittStammDlg dlg(pPeriod, pParent, nFocusCtrl, FALSE, birthDate, oldEintritt, oldAustritt);
    return dlg.DoModalEx() == IDOK;
}

BOOL RunChildRecordDialog(CDBData* pRow, CWnd* pParent, const CDialogRegistry* pRegistry)
{
    if (pRow && pRegistry && pRegistry->IsRegistered(pRow->GetTableId())) {
        CDialogRequest request;
        request.pRecord = pRow;
        request.pParent = pParent;
        return pRegistry->Run(pRow->GetTableId(), request) == IDOK;
    }
    CDBDlg dlg(pRow, pParent, FALSE, FALSE, FALSE);
    return dlg.DoModalEx() == IDOK;
}

void RegisterEmployeeDialogs(CDialogRegistry& registry)
{
    RegisterEmployeeTemplates();
    registry.Register(IDD_DIENSTNEHMER_LISTE, [&registry](const CDialogRequest& request) -> INT_PTR {
        CDienstnehmerDlg dlg(request.pRecord, request.pParent, &registry);
        return dlg.DoModalEx();
    });
}
