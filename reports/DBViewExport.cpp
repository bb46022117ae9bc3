// The export run of the view: the target of the kind, the run object with
// its data and layout, the selection, the writing, the protocol copy and
// the follow-up, in this order.
#include "reports/DBView.h"

#include "platform/ui/Afx.h"
#include "reports/DBExport.h"
#include "util/ProgressGuard.h"

BOOL CDBView::RunExport(int nKind, WORD nExportId, WORD nCommandId, UINT nParams, CType** ppParams,
                        const char* pszSelectionTitle, BOOL bAlwaysOfferSelection, int nCheckboxOption,
                        int nDialogOption, BOOL bCorrectionMode, const char* pszNoDataMessage,
                        const char* pszPreselection)
{
    std::string path;
    std::string protocolFolder;
    BOOL bAppend = FALSE;
    // These values hold when the hook returns TRUE without setting them: confirm an overwrite,
    // make the protocol copy, do not accept an empty export.
    BOOL bConfirmOverwrite = TRUE;
    BOOL bProtocolCopy = TRUE;
    BOOL bAllowEmpty = FALSE;
    if (!GetExportTarget(nKind, path, protocolFolder, bAppend, bConfirmOverwrite, bProtocolCopy, bAllowEmpty))
        return FALSE;

    CProgressGuard progress;
    progress.SetStatusText("Erstelle Export-Datei ...");
    CDBExport run(path, this, nExportId, nCommandId, GetReportDatabase(nExportId));
    // The run object lives in this stack frame, so m_pExport must be cleared on both ways out
    // before it is destroyed; until then IsExportRunning answers TRUE, also inside
    // OnExportFinished.
    m_pExport = &run;
    const char* pszNoData = pszNoDataMessage ? pszNoDataMessage : GetNoDataMessage(nExportId);
    const WORD nSelectionId = GetExportSelectionId(nExportId);
    // WriteFile is reached only after a successful selection; a run without rows, a cancelled
    // selection and a failed write share one branch and reach the hook as FALSE.
    if (!run.SelectData(nParams, ppParams, pszNoData, nSelectionId, pszSelectionTitle, AfxGetMainWnd(), FALSE,
                        nCheckboxOption, bAllowEmpty, bAlwaysOfferSelection, nDialogOption, bCorrectionMode,
                        pszPreselection) ||
        !run.WriteFile(bAppend, bConfirmOverwrite)) {
        progress.End();
        OnExportFinished(nKind, FALSE, path, protocolFolder, FALSE, std::string(), std::string(), nExportId,
                         run.GetRequest());
        m_pExport = nullptr;
        return FALSE;
    }
    progress.End();
    std::string copyPath;
    std::string message;
    // A failed protocol copy does not make the export fail: the hook gets its result, path and
    // message, and the return value stays TRUE.
    const BOOL bProtocolResult = bProtocolCopy ? run.WriteProtocolCopy(protocolFolder, copyPath, message) : FALSE;
    OnExportFinished(nKind, TRUE, path, protocolFolder, bProtocolResult, copyPath, message, nExportId,
                     run.GetRequest());
    m_pExport = nullptr;
    return TRUE;
}
