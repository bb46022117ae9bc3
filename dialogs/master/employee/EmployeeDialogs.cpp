/*
 * Runs the modal record dialogs that employee dialogs open for related data, and registers the
 * employee list. The three "*" functions share one template that differs by dialog class, table
 * and field name. The other two build a dialog on the caller's row and reduce its result to TRUE
 * for IDOK. The registry passed at registration also reaches the list dialog.
 */
#include "dialogs/master/employee/EmployeeDialogs.h"

#include "db/DBData.h"
#include "dialogs/master/accounts/BankKontoDlg.h"
#include "dialogs/master/accounts/GemeindeDlg.h"
#include "dialogs/master/company/BetriebDlg.h"
#include "dialogs/master/employee/DienstnehmerDlg.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "dialogs/master/employment/EinAustrittStammDlg.h"
#include "forms/DBDlg.h"
#include "forms/DialogRegistry.h"
#include "db/TableIds.h"

namespace {

// A new row of the table in its own record dialog; the employee's field
// takes its key.
template <class TDialog>
BOOL EditWithRecordDialog(CDBDlg& dialog, WORD nTableId, const char* pszField)
{
    CDBData record(nTableId, dialog.GetRecord()->GetDatabase());
    // A failed open ends here with FALSE, before a dialog exists or the employee's field is
    // touched.
    if (!record.Open())
        return FALSE;
    TDialog editor(&record, &dialog);
    return dialog.EditFieldWithDialog(&record, pszField, &editor, TRUE,
                                      [](BOOL, CDBData*, CDialog* pDialog) -> INT_PTR {
                                          // The callback receives a plain CDialog pointer, so a
                                          // TDialog must derive from CDBDlg for this cast to hold.
                                          return static_cast<CDBDlg*>(pDialog)->DoModalEx();
                                      });
}

}  // namespace

BOOL EditEstablishment(CDBDlg& dialog)
{
    return EditWithRecordDialog<CBetriebStammDlg>(dialog, DBID_BETRIEB, "BetriebNr");
}

BOOL EditMunicipality(CDBDlg& dialog)
{
    return EditWithRecordDialog<CGemeindeStammDlg>(dialog, DBID_GEMEINDE, "GemeindeArbeitsstaetteNr");
}

BOOL EditBankAccount(CDBDlg& dialog)
{
    return EditWithRecordDialog<CBankKontoStammDlg>(dialog, DBID_BANKKONTO, "BankKontoNr");
}

BOOL RunEinAustrittDialog(CDBData* pPeriod, CWnd* pParent, UINT nFocusCtrl, const CDateTime& birthDate,
                          const CDateTime& oldEintritt, const CDateTime& oldAustritt)
{
    CEinAustrittStammDlg dlg(pPeriod, pParent, nFocusCtrl, FALSE, birthDate, oldEintritt, oldAustritt);
    return dlg.DoModalEx() == IDOK;
}

BOOL RunChildRecordDialog(CDBData* pRow, CWnd* pParent, const CDialogRegistry* pRegistry)
{
    // The null tests come first because the table id is read from the row; without a registry or
    // an entry for that table, the generic dialog below runs.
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
    // The handler keeps a reference to the registry, not a copy, so the registry must still exist
    // whenever the handler runs.
    registry.Register(IDD_DIENSTNEHMER_LISTE, [&registry](const CDialogRequest& request) -> INT_PTR {
        CDienstnehmerDlg dlg(request.pRecord, request.pParent, &registry);
        return dlg.DoModalEx();
    });
}
