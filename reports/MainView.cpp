// CMainView: construction, the message map's command wrapper, the enabling
// of the command ranges and the small hooks of the framework. The database
// and tool commands are in MainViewDatabase.cpp and MainViewTools.cpp, the
// master-data and administration commands in MainViewMasterData.cpp, the
// payroll commands in MainViewPayroll.cpp.
#include "reports/MainView.h"

#include "app/AppDocument.h"
#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "dialogs/master/MasterDialogs.h"
#include "dialogs/payroll/PayrollDialogs.h"
#include "document/MainDoc.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Wnd.h"
#include "reports/ExportLayout.h"
#include "reports/DBExport.h"
#include "reports/DBReport.h"
#include "reports/ExportProtocol.h"
#include "reports/MainViewCommands.h"
#include "reports/ReportFieldRequest.h"
#include "reports/data/MainViewCommandTables.h"
#include "reports/data/MainViewIdMaps.h"
#include "reports/fields/FieldFamilies.h"
#include "util/AppLog.h"
#include "util/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The wage slip with contribution bases, a report id that names its data.
constexpr WORD DATAID_LOHNZETTEL_GESAMT = 65308;
// Reports whose end re-opens a dialog.
constexpr WORD REPORT_SEPA_UMSTELLUNG = 65283;
constexpr WORD REPORT_MBGM_UMSTELLUNG = 65197;
constexpr WORD REPORT_DIENSTNEHMER_ADRESSLISTE = 65191;

// Stands for "no id": GetSelectionDialogId returns it when no row of its table fits the id.
constexpr WORD kMainViewNoId = 0xFFFF;

// A command to the main frame through the message queue, so that it runs
// after the current command has ended.
void PostCommand(UINT nId)
{
    // Without a main window the command is dropped silently.
    if (CWnd* frame = AfxGetMainWnd())
        frame->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nId), 0), 0);
}

}  // namespace

// Fills the view's tables of commands, enabling handlers and dialogs. The payroll hooks capture
// this and point into m_fieldState, so they are valid only while this view lives at the same
// address.
CMainView::CMainView(CMainDoc* document) : CDBView(document), m_pMainDoc(document)
{
    RegisterReportFieldFamilies(m_fieldRegistry);
    RegisterDatabaseCommands();
    RegisterPayrollCommands();
    RegisterExportCommands();
    RegisterExportRunCommands();
    RegisterPrintCommands();
    RegisterMBGMCommands();
    RegisterFallweiseCommands();
    RegisterEnabling();
    RegisterMasterDialogs(m_dialogs);
    CPayrollDialogHooks hooks;
    hooks.exportSEPAAccounts = [this] { ExportSEPAAccountData(); };
    hooks.pMBGMCache = &m_fieldState.mbgmUmstellung;
    hooks.pSEPAUmstellung = &m_fieldState.sepaUmstellung;
    hooks.isPrintoutAvailable = [this](UINT nId) { return IsCommandAvailable(nId); };
    hooks.runPrintout = [this](UINT nId) { RunQuickPrintCommand(nId); };
    RegisterPayrollDialogs(m_dialogs, std::move(hooks));
    // Comes last, so that whoever finds the view through GetMainView gets one whose commands and
    // dialogs are registered.
    RegisterMainView(this);
}

CMainView::~CMainView()
{
    // Another view may have been registered since; its registration must survive the end of this
    // one.
    if (GetMainView() == this)
        RegisterMainView(nullptr);
}

// ---- the command wrapper ----------------------------------------------------------------

void CMainView::Command(UINT nId, void (CMainView::*handler)())
{
    Command(nId, [this, handler] { (this->*handler)(); });
}

// Wraps the handler so that CheckCommand runs on each call, not once at registration. Rights, the
// database and the export data can change between two calls, and a command can be sent even while
// its menu item is greyed.
void CMainView::Command(UINT nId, std::function<void()> handler)
{
    HandleCommand(nId, 0, [this, nId, handler = std::move(handler)] {
        if (CheckCommand(nId))
            handler();
    });
}

// One handler serves the whole range and receives the id, which is also what CheckCommand tests,
// so each command of the range keeps its own right.
void CMainView::CommandRange(UINT nFirst, UINT nLast, void (CMainView::*handler)(UINT))
{
    HandleCommandRange(nFirst, nLast, [this, handler](UINT nId) {
        if (CheckCommand(nId))
            (this->*handler)(nId);
    });
}

// The condition is kept per id and asked again by each IsCommandAvailable. An empty function
// stores no entry, and a command without an entry counts as available.
void CMainView::AddCommand(UINT nId, std::function<void()> handler, std::function<BOOL()> isAvailable)
{
    Command(nId, std::move(handler));
    if (isAvailable)
        m_addedCommandAvailable[nId] = std::move(isAvailable);
}

// Works like AddCommand, but keeps the condition in a map of its own for export data.
void CMainView::AddExportCommand(UINT nId, std::function<void()> handler, std::function<BOOL()> hasExportData)
{
    Command(nId, std::move(handler));
    if (hasExportData)
        m_addedExportData[nId] = std::move(hasExportData);
}

// Decides whether a command may run now. The tests go from the user's rights through the read-only
// database to the dialog and the export data; the first two explain a refusal in a message box,
// the last two just return FALSE.
BOOL CMainView::CheckCommand(UINT nId)
{
    const ECommandRight right = FindCommandRight(nId);
    // Taken once, so that the refusal text describes the same state that the test refused.
    const CCommandState state = GetCommandState();
    if (!IsCommandPermitted(right, state)) {
        const CQDLohnApp* app = GetQDLohnApp();
        MessageBoxF(MB_ICONEXCLAMATION, "%s",
                    GetRefusalText(right, state, app ? app->GetUserName() : std::string()).c_str());
        return FALSE;
    }
    // IsDatabaseReadOnly is TRUE only when there is a document, which is why m_pMainDoc is used in
    // this block without a null test.
    if (IsWritingCommand(nId) && IsDatabaseReadOnly()) {
        MessageBoxF(MB_ICONEXCLAMATION, "%s", GetReadOnlyRefusalText(m_pMainDoc->GetDatabasePath()).c_str());
        GetAppLog().Info("CMainView::CheckCommand Befehl %u nicht ausgeführt: die Datenbank '%s' kann nur gelesen "
                         "werden.",
                         nId, m_pMainDoc->GetDatabasePath().c_str());
        return FALSE;
    }
    // A command whose dialog is not there stays greyed; sent anyway, it
    // does nothing.
    const UINT dialog = FindCommandDialog(nId);
    // Dialog id 0 means that the command needs no dialog.
    return (dialog == 0 || m_dialogs.IsRegistered(dialog)) && IsExportDataAvailable(nId);
}

BOOL CMainView::IsDatabaseReadOnly() const
{
    // Without a document or database the answer is FALSE; that case is left to the bOpen flag of
    // the command state.
    const CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    return pDatabase && pDatabase->IsReadOnly();
}

// ---- enabling -------------------------------------------------------------------------------

void CMainView::RegisterEnabling()
{
    // All ranges share one handler, because UpdateCommand works out the state from the command's
    // id alone.
    for (const CCommandRange& range : g_CommandRanges)
        HandleUpdateCommandRange(range.nFirst, range.nLast, [this](CCmdUI* ui) { UpdateCommand(ui); });
}

CCommandState CMainView::GetCommandState() const
{
    CCommandState state;
    state.bOpen = m_pMainDoc && m_pMainDoc->IsDatabaseOpen();
    // Without the application object the rights keep the defaults of CCommandState.
    if (const CQDLohnApp* app = GetQDLohnApp()) {
        state.bFullRights = app->HasAllRights();
        state.bExportRights = app->IsExportOnly();
        state.bEntryExitRight = app->HasRightEinAustritt();
        state.bAdministrationRight = app->HasRightVerwaltung();
    }
    return state;
}

// Tells whether a command could do anything now, apart from the user's rights, which
// IsCommandEnabled adds. Every test must pass: a handler, the print report, the added condition,
// the dialog and the export data.
BOOL CMainView::IsCommandAvailable(UINT nId)
{
    // A command of the view's ranges may be the application's (the printer
    // set-up).
    CWinApp* pApp = AfxGetApp();
    // The qualified name calls the CView version directly, past any override in a derived class.
    if (!CView::HasCommandHandler(nId) && !(pApp && pApp->HasCommandHandler(nId)))
        return FALSE;
    if (!IsPrintReportAvailable(nId))
        return FALSE;
    const auto added = m_addedCommandAvailable.find(nId);
    if (added != m_addedCommandAvailable.end() && !added->second())
        return FALSE;
    const UINT dialog = FindCommandDialog(nId);
    return (dialog == 0 || m_dialogs.IsRegistered(dialog)) && IsExportDataAvailable(nId);
}

BOOL CMainView::IsCommandEnabled(UINT nId)
{
    // Rights come first, so the availability conditions are asked only for permitted commands. A
    // read-only database is not tested here; CheckCommand refuses the writing commands with a
    // message.
    return IsCommandPermitted(FindCommandRight(nId), GetCommandState()) && IsCommandAvailable(nId);
}

void CMainView::UpdateCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsCommandEnabled(pCmdUI->m_nID));
    // Relies on the filter commands having consecutive ids from ID_FILTER_WORKERS to
    // ID_FILTER_SHORT_TIME.
    if (pCmdUI->m_nID >= ID_FILTER_WORKERS && pCmdUI->m_nID <= ID_FILTER_SHORT_TIME)
        CMainDoc::UpdateEmployeeFilterItem(pCmdUI);
}

INT_PTR CMainView::RunDialog(UINT nDialogId, CDBData* pRecord, CNrSelection* pSelection, int nMode, BOOL bFlag)
{
    CDialogRequest request;
    request.pRecord = pRecord;
    request.pParent = AfxGetMainWnd();
    request.pSelection = pSelection;
    request.nMode = nMode;
    request.bFlag = bFlag;
    return m_dialogs.Run(nDialogId, request);
}

// ---- hooks: ids -------------------------------------------------------------------------------

BOOL CMainView::UsePrintPreview(WORD)
{
    const CQDLohnApp* app = GetQDLohnApp();
    return app && app->IsPreview();
}

CDBDatabase* CMainView::GetReportDatabase(WORD)
{
    return m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
}

WORD CMainView::GetDataId(WORD nId)
{
    return FindMappedId(g_DataIdMap, nId, nId);
}

WORD CMainView::GetExportLayoutId(WORD nExportId)
{
    return FindMappedId(g_ExportLayoutIdMap, nExportId, nExportId);
}

WORD CMainView::GetReportLayoutId(WORD nReportId)
{
    return FindMappedId(g_ReportLayoutIdMap, nReportId, nReportId);
}

WORD CMainView::GetSecondaryDataId(WORD nId, WORD nDefaultId)
{
    return FindMappedId(g_SecondaryDataIdMap, nId, nDefaultId);
}

WORD CMainView::GetSelectionDialogId(WORD nId, BOOL bPrint)
{
    // The first fitting row wins, and a row with an empty id list fits every id. Such a catch-all
    // must therefore stand behind the specific rows, since nothing after it is reached.
    for (const CSelectionDialogRow& row : g_SelectionDialogs)
        if (row.ids.empty() || std::find(row.ids.begin(), row.ids.end(), nId) != row.ids.end())
            return bPrint ? row.nPrintDialog : row.nExportDialog;
    return kMainViewNoId;
}

WORD CMainView::GetReportSelectionId(WORD nReportId)
{
    // The date-range map takes precedence; the print dialog of the selection table is passed along
    // as the default.
    return FindMappedId(g_DateRangeSelectionMap, nReportId, GetSelectionDialogId(nReportId, TRUE));
}

WORD CMainView::GetExportSelectionId(WORD nExportId)
{
    return GetSelectionDialogId(nExportId, FALSE);
}

// ---- hooks: rows and the end of a run ------------------------------------------------------------

BOOL CMainView::GetFieldOverride(REPORTFIELDREQUEST* pRequest, const EXPORTRECORD* pSeparator)
{
    if (!pRequest || !pRequest->pData || !pSeparator)
        return FALSE;
    const WORD dataId = pRequest->pData->GetTableId();
    if (dataId != DATAID_LOHNZETTEL_GESAMT && dataId != DBID_VLOHNZETTELGESAMT)
        return FALSE;
    // Only the separators of passes qualify, kinds 0 and 1, and they need at least one field
    // because the first one is read below.
    if (pSeparator->nKind > 1 || pSeparator->nFieldCount == 0 || !pSeparator->pFields)
        return FALSE;
    // The passes introduced by the record codes 40, 42, 45 and 46.
    const EXPORTFIELD& first = pSeparator->pFields[0];
    // Only the first two characters count: "42" passes, as '2' is in "0256", while "41" fails. The
    // test for '\0' is needed because strchr also finds the terminator, so a lone "4" would
    // otherwise pass.
    const char* code = first.pszText;
    if (first.nType != 0 || first.nWidth != 2 || !code || code[0] != '4' || code[1] == '\0' ||
        !std::strchr("0256", code[1]))
        return FALSE;
    return IsColumnEmpty(pRequest->pData, "KassaDGKontoNr");
}

BOOL CMainView::SkipItem(REPORTFIELDREQUEST* pRequest)
{
    // The table is compared before the column is read, so KoStNr is looked up only in rows of that
    // view; rows of other tables are never skipped.
    return pRequest && pRequest->pData && pRequest->pData->GetTableId() == DBID_VKOSTENSTELLENBELEGFIRMAORLANDO &&
           IsColumnEmpty(pRequest->pData, "KoStNr");
}

BOOL CMainView::TakesPartInEveryRowGroup(REPORTFIELDREQUEST* pRequest)
{
    // TRUE without a request or data; otherwise it depends on whether a pass provider is
    // registered for the data's table.
    return !pRequest || !pRequest->pData || m_fieldRegistry.FindPassProvider(pRequest->pData->GetTableId());
}

void CMainView::OnReportFinished(WORD nId, WORD nCommandId, REPORTFIELDREQUEST*, int nArgument, BOOL bAgain)
{
    // Print was pressed in the preview: the printing goes on.
    if (nArgument)
        return;
    FollowUpReport(nId, nCommandId, bAgain);
}

void CMainView::FollowUpReport(WORD nId, WORD nCommandId, BOOL bAgain)
{
    // The three reports named here ignore bAgain. The first two post their command, so its dialog
    // opens after the current command has ended; the address list calls its follow-up directly.
    switch (nId) {
    case REPORT_SEPA_UMSTELLUNG:
        PostCommand(ID_SEPA_UMSTELLUNG);
        return;
    case REPORT_MBGM_UMSTELLUNG:
        PostCommand(ID_MBGM_UMSTELLUNG);
        return;
    case REPORT_DIENSTNEHMER_ADRESSLISTE:
        // The list is never run again.
        ConfirmEmployeeAddressConversion();
        return;
    default:
        // The command again, for the records not ticked this time (0 and
        // 0xFFFF: no command started the run).
        if (bAgain && nCommandId != 0 && nCommandId != kMainViewNoId)
            PostCommand(nCommandId);
        return;
    }
}

// ---- hooks the report families fill -----------------------------------------------------------------

BOOL CMainView::GetExportTarget(int nKind, std::string& strPath, std::string& strProtocolFolder, BOOL& bAppend,
                                BOOL& bConfirmOverwrite, BOOL& bProtocolCopy, BOOL& bAllowEmpty)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    // The paths are a temporary that lives until this call returns, with default paths when there
    // is no application object. The target, the folder and the flags are all left to
    // GetExportTargetOfKind.
    return GetExportTargetOfKind(nKind, pApp ? pApp->GetExportPaths() : CExportPaths(), m_strUserExportPath, strPath,
                                 strProtocolFolder, bAppend, bConfirmOverwrite, bProtocolCopy, bAllowEmpty);
}
