// The smaller messages of the menu "Export" > "Krankenkasse":
// the work and earnings confirmations for sickness and maternity benefit,
// the workplace addresses, the insured person's address, the request for
// an insurance number and the heavy-labour report, each with its
// cancellation where there is one. Every command runs the export checks
// (DVR number, test-data question), passes the filter values of its row in
// the order of its query's parameters and writes the social-insurance data
// file; a command stays greyed while its layout or its query is missing
// from the open file.
#include "reports/sv/SvCommands.h"

#include "app/QDLohnApp.h"
#include "reports/ExportLayouts.h"
#include "reports/MainView.h"
#include "reports/print/PrintCommands.h"
#include "values/Type.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The social-insurance data file.
constexpr int kSVExportKindSV = 4;

constexpr const char* kKeineAdressen =
    "Es sind keine Daten für den Bericht vorhanden. Ab 2026 ist diese Meldung für die ÖGK nur mehr für Mitarbeiter "
    "mit ausländischem Hauptwohnsitz zulässig.";

// An export: command, export id, filter codes (as the print commands'),
// selection title, the title followed by the employee filter, always offer
// the selection, the message without data (null: the view's).
struct CSVExportRow {
    UINT nCommand;
    WORD nExportId;
    const char* pszFilter;
    const char* pszTitle;
    BOOL bTitleWithFilter;
    BOOL bAlwaysOfferSelection;
    const char* pszNoData;
};

// clang-format off
const CSVExportRow kSVExports[] = {
    {41620, 65334, "M",     "Schwerarbeitsmeldung exportieren",                                  FALSE, FALSE, nullptr},
    {41621, 65333, "M",     "Storno-Schwerarbeitsmeldung exportieren",                           FALSE, FALSE, nullptr},
    {41606, 65396, "M",     "Arbeits- und Entgeltbestätigung für Krankengeld exportieren",       FALSE, TRUE,  nullptr},
    {41652, 65241, "M",     "Arbeits- und Entgeltbestätigung für Wochengeld exportieren",        FALSE, TRUE,  nullptr},
    {41613, 65347, "M G V", "Adresse der Arbeitsstätte exportieren",                             TRUE,  FALSE, nullptr},
    {41658, 65192, "M",     "Adresse des Versicherten (DN) exportieren",                         TRUE,  FALSE, kKeineAdressen},
    {41660, 65174, "M",     "Versichertennummer-Anforderung exportieren",                        TRUE,  FALSE, nullptr},
    {41607, 65395, "M",     "Storno-Arbeits- und Entgeltbestätigung exportieren",                FALSE, TRUE,  nullptr},
    {41653, 65240, "M",     "Storno-Arbeits- und Entgeltbestätigung für Wochengeld exportieren", FALSE, TRUE,  nullptr},
    {41614, 65346, "M G V", "Storno-Adresse der Arbeitsstätte exportieren",                      TRUE,  FALSE, nullptr},
};
// clang-format on

const CSVExportRow* FindSVExport(UINT nCommand)
{
    for (const CSVExportRow& row : kSVExports)
        if (row.nCommand == nCommand)
            return &row;
    return nullptr;
}

void OnSVExport(CMainView& view, UINT nId)
{
    const CSVExportRow* row = FindSVExport(nId);
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!row || !pApp || !view.CheckDVRNrForExport() || !view.ConfirmTestDataExport())
        return;
    BOOL ok = FALSE;
    const std::vector<std::unique_ptr<CType>> values = MakePrintFilterValues(row->pszFilter, *pApp, ok);
    if (!ok)
        return;
    std::vector<CType*> params;
    for (const std::unique_ptr<CType>& value : values)
        params.push_back(value.get());
    const std::string title = row->pszTitle + (row->bTitleWithFilter ? pApp->GetEmployeeFilterTextParen() : "");
    view.RunExport(kSVExportKindSV, row->nExportId, static_cast<WORD>(nId), static_cast<UINT>(params.size()),
                   params.data(), title.c_str(), row->bAlwaysOfferSelection, 0, 0, FALSE, row->pszNoData);
}

BOOL IsSVExportAvailable(CMainView& view, UINT nId)
{
    const CSVExportRow* row = FindSVExport(nId);
    return !row || (FindExportLayout(view.GetExportLayoutId(row->nExportId)) &&
                    view.HasDataInFile(view.GetDataId(row->nExportId)));
}

}  // namespace

void RegisterSVExportCommands(CMainView& view)
{
    for (const CSVExportRow& row : kSVExports)
        view.AddExportCommand(
            row.nCommand, [&view, nId = row.nCommand] { OnSVExport(view, nId); },
            [&view, nId = row.nCommand] { return IsSVExportAvailable(view, nId); });
}
