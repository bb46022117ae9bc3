// CProgressGuard: a stack object around a long operation. Without a parent
// window it shows the wait cursor; with one it shows the modeless
// CStatusDlg and keeps the main window disabled while that exists. It
// borrows pane 0 of the main frame's status bar for texts and, on request,
// lays a progress bar (IDC_PROGRESS_BAR) over pane 1; when it ends (End, or
// the destructor however the operation ends) pane 0 shows its old text
// again, unchanged, and the bar is gone.
//
// A long operation runs on the user-interface thread and lets no paint
// through on its own: each step of the bar brings the main window up to date
// on the screen, at most every tenth of a second (the toolkit's paint and
// size events only; the user's input waits).
//
// Every progress call answers whether to go on: FALSE once the user
// cancelled, and from then on until the end (a cancel is sticky). The
// Cancel button of the status dialog cancels; without a dialog, Escape
// does, while neither Ctrl, Shift nor Alt is down, and only when the guard
// was made with bEscapeCancels. Without a main window texts and bar are
// skipped; the wait cursor and Escape still work.
#pragma once

#include "platform/ui/WinUser.h"

#include <chrono>
#include <memory>
#include <string>

// The progress bar laid over pane 1 of the status bar.
inline constexpr UINT IDC_PROGRESS_BAR = 100;

class CProgressCtrl;
class CStatusBar;
class CStatusDlg;

class CProgressGuard {
public:
    explicit CProgressGuard(CWnd* pParent = nullptr, BOOL bEscapeCancels = FALSE);
    ~CProgressGuard();
    CProgressGuard(const CProgressGuard&) = delete;
    CProgressGuard& operator=(const CProgressGuard&) = delete;

    void End();
    // A bar from 0 to nRange (at most 65,535); with bWrap positions run
    // modulo the range.
    void ShowProgressBar(int nRange, BOOL bWrap = FALSE);
    void SetRange(int nRange, BOOL bWrap = FALSE);
    // -1 moves to the next position.
    BOOL Step(int nPos = -1);
    // A printf-style text for pane 0 (null: an empty pane).
    BOOL SetStatusText(const char* pszFormat = nullptr, ...) __attribute__((format(printf, 2, 3)));
    // Whether a text set now is seen: without a main window's status bar
    // SetStatusText shows nothing, and a caller need not make the text.
    BOOL ShowsStatusText() const;
    // Empties pane 0 and lets the frame show its idle text ("Bereit").
    BOOL ResetStatusText();
    BOOL SetDialogTexts(const char* pszText1, const char* pszText2 = nullptr, const char* pszText3 = nullptr,
                        const char* pszText4 = nullptr);
    BOOL IsCancelled();

    int GetPos() const { return m_nPos; }
    CProgressCtrl* GetProgressBar() const { return m_pProgress.get(); }
    CStatusDlg* GetStatusDlg() const { return m_pStatusDlg.get(); }

private:
    void RepaintMainWindow();

    std::unique_ptr<CStatusDlg> m_pStatusDlg;
    BOOL m_bEnded = FALSE;
    std::string m_strSaved;
    std::unique_ptr<CProgressCtrl> m_pProgress;
    int m_nRange = 0;
    int m_nPos = 0;
    BOOL m_bWrap = FALSE;
    BOOL m_bCancelled = FALSE;
    BOOL m_bEscapeCancels;
    std::chrono::steady_clock::time_point m_lastRepaint;
};

// The status bar of the main frame, null without a main window or bar.
CStatusBar* GetMainStatusBar();
// Formats into pane nPane (null format: empty) and updates the bar at once;
// FALSE without a main window.
BOOL SetStatusPaneText(int nPane, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
// Dispatches the messages waiting now and returns when none is left.
void PumpWaitingMessages();
// Shows the wait cursor again after a box replaced it.
void RestoreWaitCursor();
