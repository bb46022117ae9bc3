/*
 * Connects the ids of the master-table dialogs with factories that build and run them. The list
 * dialogs share the ListDialog template, since they are all constructed from a record and a
 * parent. The company dialog has a function of its own because its constructor also takes the
 * request's flag.
 */
#include "dialogs/master/MasterTableDialogs.h"

#include "dialogs/master/MasterTemplates.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/accounts/BankKontoDlg.h"
#include "dialogs/master/accounts/GemeindeDlg.h"
#include "dialogs/master/accounts/GewerkschaftDlg.h"
#include "dialogs/master/accounts/KassaDlg.h"
#include "dialogs/master/accounts/KostenstelleDlg.h"
#include "dialogs/master/company/BetriebDlg.h"
#include "dialogs/master/company/CompanyTemplates.h"
#include "dialogs/master/company/FirmaDlg.h"
#include "dialogs/master/wagetypes/LohnartDlg.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "forms/DialogRegistry.h"

namespace {

// A list dialog on the request's form record, run modally.
template <class TDialog>
DialogFactory ListDialog()
{
    // The lambda captures nothing: the dialog class is fixed at compile time and the rest comes
    // with the request. The dialog object lives exactly as long as its modal run.
    return [](const CDialogRequest& request) -> INT_PTR {
        TDialog dlg(request.pRecord, request.pParent);
        return dlg.DoModalEx();
    };
}

// The company dialog on the Firma record the view put into edit mode; the
// flag starts the tax-office search (command 40213).
INT_PTR RunFirmaDlg(const CDialogRequest& request)
{
    CFirmaDlg dlg(request.pRecord, request.pParent, request.bFlag);
    return dlg.DoModalEx();
}

}  // namespace

void RegisterMasterTableDialogs(CDialogRegistry& registry)
{
    // One call hands over the templates of all the dialogs below, and those of the search dialogs
    // too.
    RegisterMasterTemplates();
    registry.Register(IDD_LOHNART_LISTE, ListDialog<CLohnartDlg>());
    registry.Register(IDD_FIRMA, RunFirmaDlg);
    registry.Register(IDD_BETRIEB_LISTE, ListDialog<CBetriebDlg>());
    registry.Register(IDD_KASSA_LISTE, ListDialog<CKassaDlg>());
    registry.Register(IDD_GEMEINDE_LISTE, ListDialog<CGemeindeDlg>());
    registry.Register(IDD_GEWERKSCHAFT_LISTE, ListDialog<CGewerkschaftDlg>());
    registry.Register(IDD_BANKKONTO_LISTE, ListDialog<CBankKontoDlg>());
    registry.Register(IDD_KOSTENSTELLE_LISTE, ListDialog<CKostenstelleDlg>());
    registry.Register(IDD_FIBUKONTO_LISTE, ListDialog<CFIBUKontoDlg>());
}
