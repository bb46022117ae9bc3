// The print and export commands of the wage slips. Each command decides by the
// payroll year whether its form is available (a refusal says why in an
// information box and runs nothing), then prepares and runs its report or
// export with a selection title that names the slips' year and the employee
// filter.
#include "reports/sv/SvCommands.h"

#include "app/QDLohnApp.h"
#include "reports/ExportLayouts.h"
#include "reports/MainView.h"
#include "reports/ReportLayout.h"
#include "reports/sv/Lohnzettel.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

#include <algorithm>
#include <string>

namespace {

// When a command is refused, by the payroll year.
enum class ELohnzettelRefusal : BYTE {
    None,
    SVFrom2019,        // the SV wage slip, replaced by the mBGM from 2019
    CombinedFrom2019,  // the combined wage slip, up to 2018 only
    TaxBefore2019,     // the printed tax wage slip, from 2019 only
};

struct CLohnzettelCommand {
    UINT nCommand;
    BOOL bExport;
    WORD nId;            // the report or export
    WORD nIdBefore2019;  // the same before 2019
    ELohnzettelRefusal refusal;
    const char* pszTitle;
};

// clang-format off
constexpr CLohnzettelCommand kCommands[] = {
    {41576, TRUE,  65519, 65519, ELohnzettelRefusal::SVFrom2019,       "Lohnzettel SV exportieren"},
    {41598, TRUE,  65418, 65418, ELohnzettelRefusal::SVFrom2019,       "Storno-Lohnzettel SV exportieren"},
    {41597, TRUE,  65171, 65421, ELohnzettelRefusal::None,             "Lohnzettel FA exportieren"},
    {41599, TRUE,  65417, 65417, ELohnzettelRefusal::None,             "Lohnzettel FA (berichtigt) exportieren"},
    {41639, TRUE,  65309, 65309, ELohnzettelRefusal::None,             "Storno-Lohnzettel FA exportieren"},
    {41604, TRUE,  65419, 65419, ELohnzettelRefusal::CombinedFrom2019, "Lohnzettel SV und Finanz exportieren"},
    {41640, TRUE,  65308, 65308, ELohnzettelRefusal::CombinedFrom2019, "Storno-Lohnzettel SV und Finanz exportieren"},
    {40416, FALSE, 65419, 65419, ELohnzettelRefusal::CombinedFrom2019, "Lohnzettel und Beitragsgrundlagennachweis (L16) drucken"},
    {40547, FALSE, 65171, 65171, ELohnzettelRefusal::TaxBefore2019,    "Lohnzettel (L16) drucken"},
};
// clang-format on

const char* RefusalText(ELohnzettelRefusal refusal, BOOL bFrom2019)
{
    switch (refusal) {
    case ELohnzettelRefusal::SVFrom2019:
        return bFrom2019 ? "Der Lohnzettel SV wurde ab 2019 durch die monatliche Beitragsgrundlagenmeldung (mBGM) "
                           "ersetzt. Bitte verwenden Sie ab 2019 den Menüpunkt \"Monatliche "
                           "Beitragsgrundlagenmeldung (mBGM)\"!"
                         : nullptr;
    case ELohnzettelRefusal::CombinedFrom2019:
        return bFrom2019 ? "Der kombinierte Lohnzettel (SV und Finanz) steht nur bis zum Jahr 2018 zur Verfügung. "
                           "Bitte verwenden Sie ab 2019 den Menüpunkt \"Lohnzettel Finanz\"!"
                         : nullptr;
    case ELohnzettelRefusal::TaxBefore2019:
        return bFrom2019 ? nullptr
                         : "Der Lohnzettel (Finanz) steht erst ab dem Jahr 2019 zur Verfügung. Bitte verwenden Sie "
                           "davor den Menüpunkt \"Lohnzettel und Beitragsgrundlagennachweis (L16)\"!";
    case ELohnzettelRefusal::None:
        break;
    }
    return nullptr;
}

const CLohnzettelCommand* FindCommand(UINT nCommandId)
{
    const auto* pCommand = std::find_if(std::begin(kCommands), std::end(kCommands),
                                        [nCommandId](const CLohnzettelCommand& c) { return c.nCommand == nCommandId; });
    return pCommand == std::end(kCommands) ? nullptr : pCommand;
}

void OnLohnzettelCommand(CMainView& view, UINT nCommandId)
{
    const CLohnzettelCommand* pCommand = FindCommand(nCommandId);
    if (!pCommand)
        return;
    const CLohnzettelCommand& command = *pCommand;
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp)
        return;
    const BOOL bFrom2019 = pApp->IsPeriodFrom2019();
    if (const char* pszRefusal = RefusalText(command.refusal, bFrom2019)) {
        MessageBoxF(MB_ICONINFORMATION, "%s", pszRefusal);
        return;
    }
    // The slips are those of the payroll period's year, also in January of
    // the next: the selection names it.
    const std::string title =
        command.pszTitle + FormatSafe(" – Jahr %d", pApp->GetPeriod().m_nYear) + pApp->GetEmployeeFilterTextParen();
    RunLohnzettel(view, command.bExport, bFrom2019 ? command.nId : command.nIdBefore2019, command.nCommand,
                  title.c_str());
}

// The command's report or export of the payroll year has its layout and
// its data in the open file.
BOOL IsLohnzettelCommandAvailable(CMainView& view, const CLohnzettelCommand& command)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    if (!pApp)
        return TRUE;
    const WORD nRun = pApp->IsPeriodFrom2019() ? command.nId : command.nIdBefore2019;
    const BOOL bLayout = command.bExport
                             ? FindExportLayout(view.GetExportLayoutId(nRun)) != nullptr
                             : FindReportLayout(GetReportDefinition(), view.GetReportLayoutId(nRun)) != nullptr;
    return bLayout && view.HasDataInFile(view.GetDataId(nRun));
}

}  // namespace

void RegisterLohnzettelCommands(CMainView& view)
{
    for (const CLohnzettelCommand& command : kCommands)
        view.AddCommand(
            command.nCommand, [&view, nId = command.nCommand] { OnLohnzettelCommand(view, nId); },
            [&view, &command] { return IsLohnzettelCommandAvailable(view, command); });
}
