/*
 * Shows the progress of a long operation and lets the user cancel it. The constructor sets up
 * either a status dialog or the wait cursor and saves the text of pane 0; End undoes this once.
 * Step and the text methods finish with IsCancelled, so an operation that calls them regularly
 * also notices a cancel. The status bar is looked up anew at each use, and its part is skipped
 * when there is none.
 */
#include "util/ProgressGuard.h"

#include "platform/ui/Afx.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ProgressCtrl.h"
#include "util/MessageBox.h"
#include "util/StatusDlg.h"

#include <algorithm>

namespace {

std::string FormatOrEmpty(const char* pszFormat, va_list args)
{
    // A null format must not reach FormatMessageText, which hands it to vsnprintf.
    return pszFormat ? FormatMessageText(pszFormat, args) : std::string();
}

}  // namespace

CStatusBar* GetMainStatusBar()
{
    auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return pFrame ? pFrame->GetStatusBar() : nullptr;
}

BOOL SetStatusPaneText(int nPane, const char* pszFormat, ...)
{
    CStatusBar* pBar = GetMainStatusBar();
    if (!pBar)
        return FALSE;
    va_list args;
    va_start(args, pszFormat);
    std::string text = FormatOrEmpty(pszFormat, args);
    va_end(args);
    return pBar->SetPaneText(nPane, text, TRUE);
}

void PumpWaitingMessages()
{
    GetHost().PumpWaiting();
}

void RestoreWaitCursor()
{
    AfxRestoreWaitCursor();
}

CProgressGuard::CProgressGuard(CWnd* pParent, BOOL bEscapeCancels) : m_bEscapeCancels(bEscapeCancels)
{
    if (pParent) {
        m_pStatusDlg = std::make_unique<CStatusDlg>(pParent);
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->EnableWindow(FALSE);
        m_pStatusDlg->CreateModeless();
    } else {
        AfxBeginWaitCursor();
    }
    if (CStatusBar* pBar = GetMainStatusBar()) {
        m_strSaved = pBar->GetPaneText(0);
        // Only the idle text is blanked; another text stays until the operation sets its own.
        // m_strSaved holds the old text in both cases.
        if (m_strSaved == AfxLoadString(AFX_IDS_IDLEMESSAGE))
            SetStatusText(nullptr);
    }
}

CProgressGuard::~CProgressGuard()
{
    End();
}

void CProgressGuard::End()
{
    // Lets the destructor run after an explicit End. A second pass would end a wait cursor that is
    // no longer this guard's and overwrite newer text in pane 0.
    if (m_bEnded)
        return;
    if (m_pStatusDlg)
        m_pStatusDlg.reset();
    else
        AfxEndWaitCursor();
    if (CStatusBar* pBar = GetMainStatusBar())
        pBar->SetPaneText(0, m_strSaved, TRUE);
    m_bEnded = TRUE;
    m_pProgress.reset();
}

void CProgressGuard::ShowProgressBar(int nRange, BOOL bWrap)
{
    CStatusBar* pBar = GetMainStatusBar();
    if (!pBar)
        return;
    // The bar takes the rectangle of pane 1 as it is now.
    CRect rect = pBar->GetItemRect(1);
    m_pProgress = std::make_unique<CProgressCtrl>();
    m_pProgress->Create(WS_CHILD | WS_VISIBLE, rect, pBar, IDC_PROGRESS_BAR);
    SetRange(nRange, bWrap);
}

void CProgressGuard::SetRange(int nRange, BOOL bWrap)
{
    if (!m_pProgress)
        return;
    // Out-of-range values are pulled in: -5 becomes 0 and 100000 becomes 65535.
    m_nRange = std::clamp(nRange, 0, 65535);
    m_nPos = 0;
    m_bWrap = bWrap;
    m_pProgress->SetRange(0, m_nRange);
    m_pProgress->SetPos(0);
}

BOOL CProgressGuard::Step(int nPos)
{
    if (m_pProgress) {
        // -1 is resolved before the modulo, so the next position wraps as well: with range 10,
        // position 9 is followed by 10 % 10 = 0. The test for a range above 0 prevents a division
        // by zero.
        if (nPos == -1)
            nPos = m_nPos + 1;
        if (m_bWrap && m_nRange > 0)
            nPos %= m_nRange;
        m_pProgress->SetPos(nPos);
        m_nPos = nPos;
        RepaintMainWindow();
    }
    return !IsCancelled();
}

void CProgressGuard::RepaintMainWindow()
{
    const auto now = std::chrono::steady_clock::now();
    // Steps may come far faster than the screen needs; those within 100 ms of the last repaint
    // return here and cost no painting.
    if (now - m_lastRepaint < std::chrono::milliseconds(100))
        return;
    m_lastRepaint = now;
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->UpdateWindow();
}

BOOL CProgressGuard::SetStatusText(const char* pszFormat, ...)
{
    if (CStatusBar* pBar = GetMainStatusBar()) {
        va_list args;
        va_start(args, pszFormat);
        std::string text = FormatOrEmpty(pszFormat, args);
        va_end(args);
        pBar->SetPaneText(0, text, TRUE);
    }
    return !IsCancelled();
}

BOOL CProgressGuard::ShowsStatusText() const
{
    return GetMainStatusBar() != nullptr;
}

BOOL CProgressGuard::ResetStatusText()
{
    if (CStatusBar* pBar = GetMainStatusBar()) {
        pBar->SetPaneText(0, std::string(), TRUE);
        // The main window cannot be null here, since the status bar was obtained from it.
        AfxGetMainWnd()->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    }
    return !IsCancelled();
}

BOOL CProgressGuard::SetDialogTexts(const char* pszText1, const char* pszText2, const char* pszText3,
                                    const char* pszText4)
{
    if (m_pStatusDlg)
        m_pStatusDlg->SetTexts(pszText1, pszText2, pszText3, pszText4);
    return !IsCancelled();
}

BOOL CProgressGuard::IsCancelled()
{
    if (m_pStatusDlg) {
        // The click on Cancel arrives as a message, so waiting messages are dispatched before the
        // dialog is asked. An operation that makes no progress calls for long leaves the dialog
        // without response.
        PumpWaitingMessages();
        if (m_pStatusDlg->IsCancelled())
            m_bCancelled = TRUE;
        return m_bCancelled;
    }
    // The key state is read only at this moment, so Escape must be down during a call. Once
    // m_bCancelled is set the keys are not read again, which keeps the cancel after the key is
    // released.
    if (m_bEscapeCancels && !m_bCancelled)
        m_bCancelled = AfxIsKeyDown(VK_ESCAPE) && !AfxIsKeyDown(VK_CONTROL) && !AfxIsKeyDown(VK_SHIFT) &&
                       !AfxIsKeyDown(VK_MENU);
    return m_bCancelled;
}
