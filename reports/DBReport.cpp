/*
 * Runs one report between the view, which supplies data and hooks, and the page engine, which lays
 * out and draws. The constructor copies the layout and builds the engine; without a layout there
 * is no engine, and the printing methods then do nothing. PrepareForPrinting sets title,
 * orientation and page mapping, after which BeginPrinting and PrintPage drive the engine. The
 * engine in turn calls back into this object for rows, fields and hooks.
 */
#include "reports/DBReport.h"

#include "app/DBWinApp.h"
#include "db/DBData.h"
#include "platform/gdi/Printer.h"
#include "platform/ui/Afx.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PrintInfo.h"
#include "reports/DBView.h"
#include "reports/ReportDrawItem.h"
#include "util/MessageBox.h"
#include "values/TypeNum.h"

CDBReport::CDBReport(CDBView* pView, WORD nReportId, WORD nSubId, CDBDatabase* pDatabase)
    : CDBReportExport(pView, nReportId, nSubId, pDatabase)
{
    REPORTDEFINITION& definition = GetReportDefinition();
    if (const REPORTLAYOUT* pShared = FindReportLayout(definition, pView->GetReportLayoutId(nReportId))) {
        // The run works on its own copy, so changes made by CustomizeLayout do not reach the
        // shared definition. m_pLayout doubles as the sign that a layout was found.
        m_layout = *pShared;
        m_pLayout = &m_layout;
    }
    // The layout's secondary data is only the default; the view has the last word and may name
    // other data or none.
    const WORD nSecondary = pView->GetSecondaryDataId(nReportId, m_pLayout ? m_pLayout->secondaryId : REPORT_NO_DATA);
    if (nSecondary != REPORT_NO_DATA)
        m_pSecondary = new CDBData(nSecondary, pDatabase);
    if (m_pLayout)
        m_pEngine = std::make_unique<CReportEngine>(definition, *m_pLayout, *this);
}

CDBReport::~CDBReport()
{
    // The engine was built on this object and its layout, so it goes while both still exist.
    m_pEngine.reset();
    CDocument* pDocument = m_bTitleSet ? m_pView->GetDocument() : nullptr;
    // The old title returns only if the document still bears the one this run gave it; a title set
    // by someone else in the meantime stays.
    if (pDocument && pDocument->GetTitle() == m_strRunTitle)
        pDocument->CDocument::SetTitle(m_strTitleBefore);
}

BOOL CDBReport::CheckLayout()
{
    if (!m_pLayout) {
        MessageBoxF(MB_OK | MB_ICONERROR, "Für den Bericht %u ist kein Layout vorhanden!",
                    static_cast<unsigned>(m_nId));
        return FALSE;
    }
    return m_pView->CustomizeLayout(m_nId, m_pLayout, nullptr);
}

void CDBReport::OnRunFinished(int nPrinted)
{
    // Undoes EnableMainWindow: the main window is locked again and the modal window gets input and
    // focus back. Clearing the pointer keeps a second call from repeating this.
    if (m_pSavedWindow) {
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->EnableWindow(FALSE);
        m_pSavedWindow->EnableWindow(TRUE);
        m_pSavedWindow->SetFocus();
        m_pSavedWindow = nullptr;
    }
    CDBReportExport::OnRunFinished(nPrinted);
}

// Lets the user work in the main window although a modal window has locked it. If the main window
// is already enabled, nothing is remembered and OnRunFinished has nothing to undo.
void CDBReport::EnableMainWindow()
{
    CWnd* pMain = AfxGetMainWnd();
    if (!pMain || pMain->IsWindowEnabled())
        return;
    m_pSavedWindow = CMessageQueue::Get().GetTopModal();
    pMain->EnableWindow(TRUE);
}

BOOL CDBReport::PrepareForPrinting(CPrintInfo* pInfo)
{
    if (!m_pLayout || !m_pEngine)
        return FALSE;
    const CDBWinApp* pApp = GetDBWinApp();
    const std::string product = pApp ? pApp->GetProductName() : AfxGetAppName();
    if (CDocument* pDocument = m_pView->GetDocument()) {
        // Saved once only: on a second preparation the document may already bear the run's title,
        // which would then be restored as if it were the original.
        if (!m_bTitleSet)
            m_strTitleBefore = pDocument->GetTitle();
        pDocument->SetTitle(product + " - " + (m_pLayout->title ? m_pLayout->title : ""));
        // Read back instead of reusing the string passed in, so that the destructor compares with
        // what the document really reports.
        m_strRunTitle = pDocument->GetTitle();
        m_bTitleSet = TRUE;
    }
    // Set before DoPreparePrinting so that the view starts from the layout's orientation; the
    // printer caps below use the value that stands after it.
    pInfo->dialog.bLandscape = m_pLayout->orientation == 1;
    if (!m_pView->DoPreparePrinting(pInfo))
        return FALSE;
    return CheckMargins(::GetPrinterCaps(GetHost().GetPrinterMetrics(), pInfo->dialog.bLandscape), pInfo->bPreview);
}

// Needs both layout and engine, which PrepareForPrinting checks beforehand. On an error the user
// is told, and the previous caps and mapping stay in place; notices are shown but do not stop the
// run.
BOOL CDBReport::CheckMargins(const CDeviceCaps& caps, BOOL bPreview)
{
    const BOOL bLandscape = m_pLayout->orientation == 1;
    CPageMappingInput in;
    in.caps = caps;
    in.flags = m_pLayout->flags;
    if (m_pLayout->flags & REPORT_FIXED_MARGINS) {
        in.left = m_pLayout->left;
        in.top = m_pLayout->top;
        in.right = m_pLayout->right;
        in.bottom = m_pLayout->bottom;
    } else {
        const CDBWinApp* pApp = GetDBWinApp();
        const CDBPageMargins margins = pApp ? pApp->GetPageMargins(bLandscape) : CDBPageMargins{150, 100, 150, 100};
        in.left = margins.nLeft;
        in.top = margins.nTop;
        in.right = margins.nRight;
        in.bottom = margins.nBottom;
        // Without fixed margins, the layout's right and bottom are passed as the design size,
        // while the margins come from the program's settings. With REPORT_FIXED_MARGINS the same
        // two fields are margins themselves.
        in.designWidth = m_pLayout->right;
        in.designHeight = m_pLayout->bottom;
    }
    if (const CDBWinApp* pApp = GetDBWinApp()) {
        const CDBPageAdjust adjust = pApp->GetPageAdjust(bLandscape);
        in.adjustHorz = adjust.nHorz;
        in.adjustVert = adjust.nVert;
    }
    in.preview = bPreview;
    const CPageMapping mapping = ComputePageMapping(in);
    if (!mapping.ok) {
        MessageBoxF(MB_OK | MB_ICONERROR, "%s", mapping.error.c_str());
        return FALSE;
    }
    for (const std::string& notice : mapping.notices)
        MessageBoxF(MB_OK | MB_ICONINFORMATION, "%s", notice.c_str());
    m_caps = caps;
    m_pEngine->SetPageMapping(mapping);
    return TRUE;
}

void CDBReport::BeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (!m_pEngine || !pDC)
        return;
    // Comes before the page count and description are read, so that they reflect the engine's
    // start on this device context.
    m_pEngine->BeginPrinting(*pDC);
    if (pInfo) {
        pInfo->SetMinPage(1);
        pInfo->SetMaxPage(static_cast<UINT>(m_pEngine->GetPageCount()));
        pInfo->strPageDesc = m_pEngine->GetPageDescription();
    }
}

void CDBReport::PrepareDC(CDC* pDC)
{
    if (m_pEngine && pDC)
        m_pEngine->PrepareDC(*pDC);
}

void CDBReport::PrintPage(CDC* pDC)
{
    // The page comes from m_nPage, which must be set before the call.
    if (m_pEngine && pDC)
        m_pEngine->PrintPage(*pDC, m_nPage);
}

void CDBReport::ReleaseGdiObjects()
{
    if (m_pEngine)
        m_pEngine->ReleaseDC();
}

void CDBReport::SetCurrentRect(const CRect& rect)
{
    if (m_pEngine)
        m_pEngine->SetCurrentRect(rect);
}

void CDBReport::SetPageBreakPosition(LONG nPosition)
{
    if (m_pEngine)
        m_pEngine->SetPageBreakPosition(nPosition);
}

LONGLONG CDBReport::GetSumValue(const char* pszName, int nKind, int nLevel, LONG* pTypeId) const
{
    // Without an engine or a name the result is 0 and pTypeId is left untouched, so a caller
    // should initialise it.
    return m_pEngine && pszName ? m_pEngine->GetSumValue(pszName, nKind, nLevel, pTypeId) : 0;
}

// ---- the run as the page builder sees it ------------------------------------------------------

BOOL CDBReport::IsMemoryData()
{
    const CDBTableDesc* pDesc = m_pMain->GetTableDesc();
    // Data without a table description counts as ordinary, and its own cursor is used.
    return pDesc && pDesc->nKind == DBKIND_MEMORY;
}

// A memory record has no cursor to move, so m_bMemoryRowDone plays its part: MoveFirst clears it
// and IsEOF is FALSE, MoveNext sets it and IsEOF is TRUE, which gives one pass through the row
// loop.
BOOL CDBReport::MoveFirst()
{
    m_bMemoryRowDone = FALSE;
    return IsMemoryData() ? TRUE : m_pMain->MoveFirst();
}

BOOL CDBReport::MoveNext()
{
    // A memory record has its one row.
    if (IsMemoryData()) {
        m_bMemoryRowDone = TRUE;
        return TRUE;
    }
    return m_pMain->MoveNext();
}

BOOL CDBReport::MovePrev()
{
    return IsMemoryData() ? TRUE : m_pMain->MovePrev();
}

BOOL CDBReport::MoveLast()
{
    return IsMemoryData() ? TRUE : m_pMain->MoveLast();
}

BOOL CDBReport::IsEOF()
{
    return IsMemoryData() ? m_bMemoryRowDone : m_pMain->IsEOF();
}

LONG CDBReport::GetKeyColumn(int nColumn)
{
    const auto* pNum = dynamic_cast<const CBaseNum*>(m_pMain->GetField(nColumn));
    // A missing field and one that is not a number both give EMPTY_LONG, since dynamic_cast yields
    // null for either.
    return pNum ? pNum->GetValue() : EMPTY_LONG;
}

CType* CDBReport::FindDataField(const char* pszName)
{
    // Looks in the main data alone, whereas GetFieldValue takes the way through CDBReportExport.
    return m_pMain->FindField(pszName);
}

CType* CDBReport::GetFieldValue(const char* pszName, COLORREF* pColour)
{
    return CDBReportExport::GetFieldValue(pszName, pColour);
}

BOOL CDBReport::OnGroupStart(BOOL bPass)
{
    return ComputeFieldValue(bPass);
}

BOOL CDBReport::OnPageStart()
{
    return m_pView->OnReportPageStart(&m_request);
}

BOOL CDBReport::OnRecordStart()
{
    return m_pView->OnReportRecordStart(&m_request);
}

BOOL CDBReport::OnRecordEnd(BYTE& nGroupBreak)
{
    // Cleared first, so that a group break asked for at an earlier record does not carry over to
    // this one. The value is handed on even when the hook returns FALSE.
    m_request.nGroupBreak = 0;
    const BOOL ok = m_pView->OnReportRecordEnd(&m_request);
    nGroupBreak = m_request.nGroupBreak;
    return ok;
}

BOOL CDBReport::OnCustomDraw(const CReportDrawState& state)
{
    REPORTDRAWITEM item;
    item.nTableId = m_pMain->GetTableId();
    item.pData = m_pMain;
    item.pContext = m_request.pContext;
    item.state = state;
    // Overwrites the id copied with the engine's state, so that the item and its state name the
    // same table. The item lives on the stack, so the view must not keep its address.
    item.state.nTableId = item.nTableId;
    item.pEngine = m_pEngine.get();
    return m_pView->CustomDrawItem(&item);
}

CDateTime CDBReport::GetRunTime()
{
    return m_runTime;
}

std::string CDBReport::GetAppName()
{
    return AfxGetAppName();
}
