// CMainView: the wage slips' print and export commands, each a forward to
// the wage-slip family.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "reports/ExportLayouts.h"
#include "reports/ReportLayout.h"
#include "reports/sv/Lohnzettel.h"

void CMainView::RegisterLohnzettelCommands()
{
    // The command's id is copied into its handler, so each command keeps its own after the loop
    // has moved on.
    for (const UINT nId : GetLohnzettelCommandIds())
        Command(nId, [this, nId] { OnLohnzettelCommand(*this, nId); });
}

BOOL CMainView::IsLohnzettelCommandAvailable(UINT nId)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    BOOL bExport = FALSE;
    const WORD nRun = pApp ? GetLohnzettelCommandRun(nId, pApp->IsPeriodFrom2019(), bExport) : 0;
    // Run 0, for a missing application or a command with no run in this period, leaves the command
    // enabled without looking at layout or data.
    if (!nRun)
        return TRUE;
    const BOOL bLayout = bExport ? FindExportLayout(GetExportLayoutId(nRun)) != nullptr
                                 : FindReportLayout(GetReportDefinition(), GetReportLayoutId(nRun)) != nullptr;
    return bLayout && HasDataInFile(GetDataId(nRun));
}
