#include "dialogs/payroll/PayrollDialogs.h"

#include "app/AppDocument.h"
#include "db/TableIds.h"
#include "dialogs/payroll/tools/EinstellungenDlg.h"
#include "dialogs/payroll/tools/data/EinstellungenTemplate.h"
#include "document/MainDoc.h"
#include "forms/DialogRegistry.h"

void RegisterPayrollDialogs(CDialogRegistry& registry)
{
    RegisterDialogTemplates({&g_EinstellungenTemplate});
    registry.Register(DBID_SETTINGS, [](const CDialogRequest& request) -> INT_PTR {
        const CMainDoc* doc = GetMainDoc();
        CEinstellungenDlg dlg(request.pRecord, request.pParent, doc ? doc->GetDefaultExportDir() : std::string());
        return dlg.DoModalEx();
    });
}
