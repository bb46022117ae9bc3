#include "dialogs/master/MasterDialogs.h"

#include "dialogs/master/MasterTemplates.h"
#include "dialogs/master/wagetypes/LohnartDlg.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "forms/DialogRegistry.h"

namespace {

// A list dialog on the request's form record, run modally.
template <class TDialog>
DialogFactory ListDialog()
{
    return [](const CDialogRequest& request) -> INT_PTR {
        TDialog dlg(request.pRecord, request.pParent);
        return dlg.DoModalEx();
    };
}

}  // namespace

void RegisterMasterDialogs(CDialogRegistry& registry)
{
    RegisterMasterTemplates();
    registry.Register(IDD_LOHNART_LISTE, ListDialog<CLohnartDlg>());
}
