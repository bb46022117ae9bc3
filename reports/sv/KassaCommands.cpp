// The commands of the statutory reports to the health insurer
// that the print and export tables do not run: the contribution statement
// (normal, corrected, cancelled), the reduced unemployment-insurance
// contributions, the employee-provision, service-charge and free-contract
// reports and the marginal employees' yearly statement, each from one row
// of a table: its refusal for the payroll month, the export checks, the
// preparation of the contribution groups and the run with the filter values
// in the order of its query's parameters.
#include "reports/sv/SvCommands.h"

#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "document/MainDoc.h"
#include "reports/ExportLayouts.h"
#include "reports/MainView.h"
#include "reports/ReportLayout.h"
#include "reports/fields/Beitragsgruppen.h"
#include "reports/print/PrintCommands.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"
#include "values/Type.h"

#include <memory>
#include <vector>

namespace {

constexpr int kSVDataCarrier = 4;
constexpr BYTE kKassaSelbstabrechner = 0;

// What a command does before its run.
enum class EKassaStep : BYTE {
    None,       // the run alone
    Groups,     // the contribution groups of its insurer type in one transaction with the run
    Statement,  // the contribution statement's road (refusal from 2019, checks, groups)
};

// The refusal of a row for a payroll month from January 2019.
enum class EKassaRefusal : BYTE {
    None,
    Reduction,      // reduced unemployment-insurance contribution (information box)
    SeveranceFund,  // employee-provision report (information box)
};

// A command: print or export, report or export id, filter codes (as the
// print commands', "K0"/"K1" the insurer type), selection title (null:
// all rows without a list), refusal, the export checks (DVR number and
// test-data question) and the preparation.
struct CKassaCommandRow {
    UINT nCommand;
    BOOL bExport;
    WORD nId;
    const char* pszFilter;
    const char* pszTitle;
    EKassaRefusal refusal;
    BOOL bChecks;
    EKassaStep step;
};

constexpr EKassaRefusal kNo = EKassaRefusal::None, kAV = EKassaRefusal::Reduction,
                        kKassaMV = EKassaRefusal::SeveranceFund;
constexpr EKassaStep kRun = EKassaStep::None, kGroups = EKassaStep::Groups, kStatement = EKassaStep::Statement;

// clang-format off
const CKassaCommandRow kKassaCommands[] = {
    // "Druck" > "&Monatsauswertungen" > "Frühere Ausdrucke"
    {40417, FALSE, 65518, "M K0", "Beitragsnachweisung drucken",                                           kNo, FALSE, kStatement},
    {40418, FALSE, 65517, "M K0", "Beitragsnachweisung (berichtigt) drucken",                              kNo, FALSE, kStatement},
    {40514, FALSE, 65328, "M K1", nullptr,                                                                 kAV, FALSE, kGroups},
    // "Export" > "&Krankenkasse"
    {41552, TRUE,  65410, "M",    "Werkvertragmeldung (freie Dienstnehmer, E18) exportieren",              kNo, TRUE,  kRun},
    {41553, TRUE,  65330, "M",    "Storno-Werkvertragmeldung (freie Dienstnehmer, E18) exportieren",       kNo, TRUE,  kRun},
    {41554, TRUE,  65329, "M",    "Korrektur-Werkvertragmeldung (freie Dienstnehmer, E18) exportieren",    kNo, TRUE,  kRun},
    // "Export" > "&Krankenkasse" > "Frühere Exporte"
    {41594, TRUE,  65424, "M Dz", "Betrieblicher Vorsorgebeitrag - Meldung exportieren",                   kKassaMV, TRUE,  kRun},
    {41651, TRUE,  65249, "M Dz", "Betrieblicher Vorsorgebeitrag - Nullmeldung exportieren",               kKassaMV, TRUE,  kRun},
    {41577, TRUE,  65518, "M K0", "Beitragsnachweisung exportieren",                                       kNo, TRUE,  kStatement},
    {41593, TRUE,  65426, "M K0", "Storno-Beitragsnachweisung exportieren",                                kNo, TRUE,  kStatement},
    {41578, TRUE,  65516, "M",    "Beitragsnachweisung (geringfügig Beschäftigte) exportieren",            kNo, TRUE,  kRun},
    {41615, TRUE,  65345, "M",    "Storno-Beitragsnachweisung (geringfügig Beschäftigte) exportieren",     kNo, TRUE,  kRun},
    {41633, TRUE,  65328, "M K1", "Meldung zum verminderten AV-Beitrag exportieren",                       kAV, TRUE,  kGroups},
    {41634, TRUE,  65327, "M K1", "Meldung zum verminderten AV-Beitrag exportieren",                       kNo, TRUE,  kGroups},
    {41608, TRUE,  65379, "M",    "Service-Entgelt exportieren",                                           kNo, TRUE,  kRun},
};
// clang-format on

const CKassaCommandRow* FindKassaCommand(UINT nCommand)
{
    for (const CKassaCommandRow& row : kKassaCommands)
        if (row.nCommand == nCommand)
            return &row;
    return nullptr;
}

const char* KassaRefusalText(EKassaRefusal refusal)
{
    if (refusal == EKassaRefusal::SeveranceFund)
        return GetPrintRefusalText(EPrintRefusal::SeveranceFund);
    return "Die Meldung zum verminderten AV-Beitrag wurde ab 2019 durch die monatliche Beitragsgrundlagenmeldung "
           "(mBGM) ersetzt. Bitte verwenden Sie ab 2019 den Menüpunkt \"Monatliche Beitragsgrundlagenmeldung "
           "(mBGM)\"!";
}

BOOL IsKassaCommandAvailable(CMainView& view, UINT nId)
{
    const CKassaCommandRow* row = FindKassaCommand(nId);
    if (!row)
        return TRUE;
    if (row->bExport)
        return FindExportLayout(view.GetExportLayoutId(row->nId)) && view.HasDataInFile(view.GetDataId(row->nId));
    return FindReportLayout(GetReportDefinition(), view.GetReportLayoutId(row->nId)) != nullptr &&
           view.HasDataInFile(view.GetDataId(row->nId));
}

// The contribution statement printed (65518, 65517) or written (65518,
// 65426): the export checks, the refusal from 2019, the contribution groups
// of the month and the run in one transaction.
void RunBeitragsnachweis(CMainView& view, BOOL bExport, WORD nId, int nCommandId, UINT nParams, CType** ppParams,
                         const char* pszSelectionTitle)
{
    if (bExport && (!view.CheckDVRNrForExport() || !view.ConfirmTestDataExport()))
        return;
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp || pApp->IsPeriodFrom2019()) {
        MessageBoxF(MB_ICONERROR, "%s",
                    "Die Meldung einer Beitragsnachweisung ist nur bis Dezember 2018 möglich. Bitte verwenden Sie "
                    "stattdessen die monatliche Beitragsgrundlagenmeldung (mBGM)!");
        return;
    }
    CProgressGuard guard;
    guard.SetStatusText("Daten der Beitragsnachweisung aufbereiten ...");
    CDBDatabase* pDatabase = view.GetMainDocument() ? view.GetMainDocument()->GetDatabase() : nullptr;
    if (!pDatabase || !pDatabase->BeginTrans())
        return;
    if (!CalcBeitragsgrundlagenGruppen(pDatabase, kKassaSelbstabrechner, pApp->GetPeriod())) {
        pDatabase->Rollback();
        return;
    }
    if (bExport)
        view.RunExport(kSVDataCarrier, nId, static_cast<WORD>(nCommandId), nParams, ppParams, pszSelectionTitle, FALSE,
                       0, 0, FALSE, nullptr);
    else
        view.RunReport(nId, static_cast<WORD>(nCommandId), nParams, ppParams, pszSelectionTitle, FALSE, 0, 0, 0, FALSE);
    pDatabase->CommitTrans();
}

void OnKassaCommand(CMainView& view, UINT nId)
{
    const CKassaCommandRow* row = FindKassaCommand(nId);
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!row || !pApp || !IsKassaCommandAvailable(view, nId))
        return;
    if (row->refusal != EKassaRefusal::None && pApp->IsPeriodFrom2019()) {
        MessageBoxF(MB_ICONINFORMATION, "%s", KassaRefusalText(row->refusal));
        return;
    }
    // The statement's own road asks its export checks after its refusal.
    if (row->step != EKassaStep::Statement && row->bChecks &&
        (!view.CheckDVRNrForExport() || !view.ConfirmTestDataExport()))
        return;
    BOOL ok = FALSE;
    std::vector<std::unique_ptr<CType>> values = MakePrintFilterValues(row->pszFilter, *pApp, ok);
    if (!ok)
        return;
    std::vector<CType*> params;
    for (const std::unique_ptr<CType>& value : values)
        params.push_back(value.get());
    const UINT nParams = static_cast<UINT>(params.size());
    if (row->step == EKassaStep::Statement) {
        RunBeitragsnachweis(view, row->bExport, row->nId, static_cast<int>(nId), nParams, params.data(), row->pszTitle);
        return;
    }
    view.RunWithContributionGroups(row->nId, [&] {
        if (row->bExport)
            view.RunExport(kSVDataCarrier, row->nId, static_cast<WORD>(nId), nParams, params.data(), row->pszTitle,
                           FALSE, 0, 0, FALSE, nullptr);
        else
            view.RunReport(row->nId, static_cast<WORD>(nId), nParams, params.data(), row->pszTitle, FALSE, 0, 0, 0,
                           FALSE);
    });
}

}  // namespace

void RegisterKassaCommands(CMainView& view)
{
    for (const CKassaCommandRow& row : kKassaCommands)
        view.AddCommand(
            row.nCommand, [&view, nId = row.nCommand] { OnKassaCommand(view, nId); },
            [&view, nId = row.nCommand] { return IsKassaCommandAvailable(view, nId); });
}
