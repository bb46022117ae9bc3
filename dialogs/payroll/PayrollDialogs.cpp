#include "dialogs/payroll/PayrollDialogs.h"

#include "app/AppDocument.h"
#include "db/TableIds.h"
#include "dialogs/payroll/tools/EinstellungenDlg.h"
#include "dialogs/payroll/tools/OptionenDlg.h"
#include "dialogs/payroll/tools/PageSetupDlg.h"
#include "dialogs/payroll/tools/data/EinstellungenTemplate.h"
#include "dialogs/payroll/tools/data/OptionenTemplates.h"
#include "dialogs/payroll/tools/data/PageSetupTemplates.h"
#include "document/MainDoc.h"
#include "forms/DialogRegistry.h"

void RegisterPayrollDialogs(CDialogRegistry& registry)
{
    RegisterDialogTemplates({&g_OptionenTemplate, &g_OptionenAllgemeinTemplate, &g_OptionenDruckTemplate,
                             &g_OptionenExportTemplate, &g_OptionenRueckstellungenTemplate, &g_OptionenPfaendungTemplate,
                             &g_EinstellungenTemplate, &g_PageSetupTemplate, &g_JustierungTemplate, &g_RaenderTemplate});
    registry.Register(DBID_OPTIONEN, [](const CDialogRequest& request) -> INT_PTR {
        COptionenDlg dlg(request.pRecord, request.pParent);
        return dlg.DoModalEx();
    });
    registry.Register(DBID_SETTINGS, [](const CDialogRequest& request) -> INT_PTR {
        const CMainDoc* doc = GetMainDoc();
        CEinstellungenDlg dlg(request.pRecord, request.pParent, doc ? doc->GetDefaultExportDir() : std::string());
        return dlg.DoModalEx();
    });
    registry.Register(DBID_PRINTERSETTINGS, [](const CDialogRequest& request) -> INT_PTR {
        CPageSetupDlg dlg(request.pRecord, request.pParent);
        return dlg.DoModalEx();
    });
}
