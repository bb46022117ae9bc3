#include "dialogs/payroll/PayrollDialogs.h"

#include "app/AppDocument.h"
#include "db/DBRowList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/casual/FallweiseDlg.h"
#include "dialogs/master/casual/FallweiseStammDlg.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/administration/AdministrationTemplates.h"
#include "dialogs/payroll/administration/BVKorrekturDlg.h"
#include "dialogs/payroll/administration/MBGMUmstellungDlg.h"
#include "dialogs/payroll/administration/SEPAUmstellungDlg.h"
#include "dialogs/payroll/administration/SchwerarbeitStammDlg.h"
#include "dialogs/payroll/administration/VerwaltungDlg.h"
#include "dialogs/payroll/basis/AbrechnungGrundlagenDlg.h"
#include "dialogs/payroll/basis/BasisTemplates.h"
#include "dialogs/payroll/garnishment/GarnishmentTemplates.h"
#include "dialogs/payroll/garnishment/PfaendungDlg.h"
#include "dialogs/payroll/info/InfoAbrechnungDlg.h"
#include "dialogs/payroll/info/InfoTemplates.h"
#include "dialogs/payroll/kurzarbeit/COV19KurzarbeitDlg.h"
#include "dialogs/payroll/record/AbrechnungDlg.h"
#include "dialogs/payroll/record/AbrechnungFunktionen.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "dialogs/payroll/record/AenderungDlg.h"
#include "dialogs/payroll/record/NachrichtDlg.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "dialogs/payroll/record/ZeitraumStammDlg.h"
#include "dialogs/payroll/retro/AufrollungDlg.h"
#include "dialogs/payroll/retro/RetroTemplates.h"
#include "dialogs/payroll/tools/CheckErrorDlg.h"
#include "dialogs/payroll/tools/DBAbfrageDlg.h"
#include "dialogs/payroll/tools/EinstellungenDlg.h"
#include "dialogs/payroll/tools/JahrLoeschenDlg.h"
#include "dialogs/payroll/tools/OptionenDlg.h"
#include "dialogs/payroll/tools/PageSetupDlg.h"
#include "dialogs/payroll/tools/SchnellDruckDlg.h"
#include "dialogs/payroll/tools/ToolTemplates.h"
#include "dialogs/payroll/tools/data/EinstellungenTemplate.h"
#include "dialogs/payroll/tools/data/OptionenTemplates.h"
#include "dialogs/payroll/tools/data/PageSetupTemplates.h"
#include "document/MainDoc.h"
#include "forms/DBDlg.h"
#include "forms/DialogRegistry.h"
#include "forms/SVGruppenMappingData.h"

namespace {

// Records whose dialog the main view opens on the request's record.
template <class TDialog>
DialogFactory Plain()
{
    return [](const CDialogRequest& request) -> INT_PTR {
        TDialog dlg(request.pRecord, request.pParent);
        return dlg.DoModalEx();
    };
}

}  // namespace

void RegisterPayrollTemplates()
{
    RegisterToolTemplates();
    RegisterZeitraumTemplates();
    RegisterSchwerarbeitTemplates();
    RegisterRecordTemplates();
    RegisterAbrechnungStammTemplate();
    RegisterBasisTemplates();
    RegisterKurzarbeitTemplates();
    RegisterAdministrationTemplates();
    RegisterGarnishmentTemplates();
    RegisterInfoAbrechnungTemplates();
    RegisterRetroTemplates();
    RegisterDialogTemplates({&g_OptionenTemplate, &g_OptionenAllgemeinTemplate, &g_OptionenDruckTemplate,
                             &g_OptionenExportTemplate, &g_OptionenRueckstellungenTemplate,
                             &g_OptionenPfaendungTemplate, &g_EinstellungenTemplate, &g_PageSetupTemplate,
                             &g_JustierungTemplate, &g_RaenderTemplate});
}

void RegisterPayrollDialogs(CDialogRegistry& registry, CPayrollDialogHooks hooks)
{
    RegisterPayrollTemplates();
    registry.Register(DBID_CHECKERROR, Plain<CCheckErrorDlg>());
    registry.Register(DBID_ABFRAGE, Plain<CDBAbfrageDlg>());
    registry.Register(IDD_VERWALTUNG_LISTE, Plain<CVerwaltungDlg>());
    registry.Register(IDD_MBGM_UMSTELLUNG, [pCache = hooks.pMBGMCache](const CDialogRequest& request) {
        CSVGruppenMappingData mapping;
        return RunMBGMUmstellung(request.pRecord, request.pParent, &mapping, pCache);
    });
    registry.Register(IDD_SEPA_UMSTELLUNG,
                      [pUmstellung = hooks.pSEPAUmstellung,
                       exportSEPAAccounts = hooks.exportSEPAAccounts](const CDialogRequest& request) {
                          return RunSEPAUmstellung(request.pRecord, request.pParent, exportSEPAAccounts, pUmstellung);
                      });
    // The bank for the SEPA conversion: the options' one field, edited by the caller.
    registry.Register(IDD_SEPA_BANK, [](const CDialogRequest& request) -> INT_PTR {
        CDBDlg dlg(request.pRecord, request.pParent, FALSE, FALSE, FALSE);
        return dlg.DoModalEx();
    });
    registry.Register(400, [isAvailable = hooks.isPrintoutAvailable,
                            run = hooks.runPrintout](const CDialogRequest& request) {
        return RunSchnellDruck(request.pRecord, request.pParent, isAvailable, run);
    });
    registry.Register(330, [&registry](const CDialogRequest& request) {
        return RunBVKorrektur(request.pRecord, request.pParent, &registry);
    });
    registry.Register(DBID_OPTIONEN, Plain<COptionenDlg>());
    registry.Register(DBID_SETTINGS, [](const CDialogRequest& request) -> INT_PTR {
        const CMainDoc* doc = GetMainDoc();
        CEinstellungenDlg dlg(request.pRecord, request.pParent, doc ? doc->GetDefaultExportDir() : std::string());
        return dlg.DoModalEx();
    });
    registry.Register(DBID_PRINTERSETTINGS, Plain<CPageSetupDlg>());
    // The payroll list: with a selection the automatic payroll's, without
    // one the manual payroll's, which opens the record's further dialogs
    // through this registry.
    registry.Register(DBID_ABRECHNUNG_LISTE, [&registry](const CDialogRequest& request) -> INT_PTR {
        if (request.pSelection) {
            CAutoAbrechnungDlg dlg(request.pRecord, request.pSelection, request.pParent);
            return dlg.DoModal();
        }
        CAbrechnungDlg dlg(request.pRecord, request.pParent, &registry);
        return dlg.DoModalEx();
    });
    registry.Register(236, [](const CDialogRequest& request) -> INT_PTR {
        CNachrichtDlg dlg(request.pRecord, request.pParent, request.nMode != 0);
        return dlg.DoModalEx();
    });
    // A notification of the employee's remarks page.
    registry.Register(DBID_NACHRICHT, Plain<CNachrichtStammDlg>());
    RegisterAenderungAnzeige();
    RegisterBasisDialogs(registry);
    registry.Register(272, Plain<CPfaendungDlg>());
    registry.Register(DBID_INFOABRECHNUNG, Plain<CInfoAbrechnungDlg>());
    // The rest periods of the employee's earlier-earnings page.
    registry.Register(DBID_RUHEZEIT, Plain<CZeitraumStammDlg>());
    // The retro-calculations of the employment of the payroll record the
    // manual payroll stands on; their start month goes back to it.
    registry.Register(IDD_AUFROLLUNG, [&registry](const CDialogRequest& request) -> INT_PTR {
        return RunAufrollungDlg(request.pRecord, request.pParent, request.pMonth, &registry);
    });
    // The pay distribution on a casual worker's payroll record (new with
    // bFlag, nMode the day count); the confirmed lines go into the row list.
    registry.Register(IDD_ENTGELT_VERTEILEN, [&registry](const CDialogRequest& request) -> INT_PTR {
        if (!request.pRows)
            return IDCANCEL;
        OpenAbrechnungStammDlg(request.bFlag, request.pRecord, request.pParent, &registry, request.pRows,
                               static_cast<DWORD>(request.nMode));
        return request.pRows->GetCount() != 0 ? IDOK : IDCANCEL;
    });
    // The casual workers' month with the operations on its payroll records;
    // the pay distribution once its dialog (310) is registered.
    registry.Register(DBID_FALLWEISE_VERWALTUNG, [&registry](const CDialogRequest& request) {
        CFallweiseAbrechnung ops;
        ops.open = [&registry](BOOL bNew, CDBData* abrechnung, CWnd* parent) {
            return OpenAbrechnungStammDlg(bNew, abrechnung, parent, &registry);
        };
        if (registry.IsRegistered(310))
            ops.verteilen = [&registry](CDBData* abrechnung, CWnd* parent, CDBRowList& zeilen, WORD tage) {
                CDialogRequest verteilung{abrechnung, parent};
                // A distribution always makes a new record; nMode carries the days.
                verteilung.bFlag = TRUE;
                verteilung.pRows = &zeilen;
                verteilung.nMode = tage;
                return registry.Run(310, verteilung) == IDOK;
            };
        ops.linkMarkedRows = [](CDBData* abrechnung) {
            return LinkMarkedRowsToAbrechnung(CTypePtr<CKey>(abrechnung, "AbrechnungNr").GetValue());
        };
        ops.afterSave = [](CDBData* abrechnung) { return CheckPayrollAfterSave(abrechnung, TRUE, FALSE); };
        ops.canDelete = CanDeleteAbrechnung;
        ops.deleteDependents = DeleteAbrechnungDependents;
        // The registration exports, once the main view offers them.
        if (registry.GetCasualExportRun())
            ops.exportieren = [&registry](CasualExport export_) { registry.GetCasualExportRun()(export_, -1); };
        return RunFallweiseDlg(request, &ops);
    });
    // The deletion of past years asks for its year through this dialog; it
    // holds nothing, so one shared instance serves every view.
    static CJahrLoeschenAnzeige jahrLoeschen;
    RegisterJahrLoeschenDlg(&jahrLoeschen);
}
