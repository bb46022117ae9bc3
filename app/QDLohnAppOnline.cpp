// CQDLohnApp: the update check on the user-interface side. The daily
// automatic check (41791) and the manual one (41745) queue a check into the
// online-services module; its results come back in idle time and are
// compared with the program's version here. The automatic check reports a
// newer version only, the manual one every outcome.
#include "app/QDLohnApp.h"

#include "app/NewVersionDialog.h"
#include "app/OnlineServices.h"
#include "app/UpdateCheckProgressDialog.h"
#include "platform/ui/Afx.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Wnd.h"
#include "util/MessageBox.h"
#include "util/OutsideProgram.h"

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// A manual check that ends within this many looks, 50 ms apart, shows no
// progress dialog.
constexpr int kQuickLooks = 11;
constexpr auto kQuickLookPause = std::chrono::milliseconds(50);

// The whole text is an unsigned 32-bit decimal number (digits only).
BOOL ParseVersionCode(const std::string& text, DWORD& code)
{
    if (text.empty() || text.size() > 10)
        return FALSE;
    ULONGLONG value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return FALSE;
        value = value * 10 + static_cast<ULONGLONG>(c - '0');
    }
    if (value > 0xFFFFFFFFull)
        return FALSE;
    code = static_cast<DWORD>(value);
    return TRUE;
}

}  // namespace

BOOL CQDLohnApp::EnsureOnlineServicesModule()
{
    if (m_pOnlineServices)
        return TRUE;
    if (!m_pfnOnlineFactory)
        return FALSE;
    // The module wakes the message loop after it queued a result, so that
    // idle time takes it even while no input comes.
    CWnd* main = AfxGetMainWnd();
    const HWND hwnd = main ? main->GetSafeHwnd() : nullptr;
    auto wake = [hwnd] {
        if (hwnd)
            CMessageQueue::Get().Post(hwnd, WM_KICKIDLE, 0, 0);
    };
    m_pOnlineServices = m_pfnOnlineFactory(this, std::move(wake));
    if (m_pOnlineServices && !m_pOnlineServices->InitModule())
        StopOnlineServices();
    return m_pOnlineServices != nullptr;
}

void CQDLohnApp::StartAutoUpdateCheck()
{
    if (EnsureOnlineServicesModule())
        m_pOnlineServices->RequestUpdateCheck(FALSE);
}

void CQDLohnApp::CheckForUpdates()
{
    m_bReportAllUpdateResults = TRUE;
    m_updateInfo.nVersionCode = 0;
    const auto isRunning = [this] { return m_pOnlineServices && m_pOnlineServices->IsRunning(); };
    BOOL busy = m_pOnlineServices && m_pOnlineServices->GetOutstandingRequest() != 0;
    const BOOL waitCursor = !busy && isRunning();
    if (waitCursor)
        AfxBeginWaitCursor();
    if (!EnsureOnlineServicesModule()) {
        if (waitCursor)
            AfxEndWaitCursor();
        MessageBoxF(MB_ICONERROR, "Die Initialisierung der Online-Dienste ist fehlgeschlagen!");
        return;
    }
    m_pOnlineServices->RequestUpdateCheck(TRUE);
    if (!busy && isRunning()) {
        busy = TRUE;
        for (int look = 0; look < kQuickLooks; ++look) {
            if (look > 0)
                std::this_thread::sleep_for(kQuickLookPause);
            if (m_pOnlineServices->GetOutstandingRequest() == 0) {
                busy = FALSE;
                break;
            }
        }
    }
    if (waitCursor)
        AfxEndWaitCursor();
    if (!busy && isRunning())
        return;
    CUpdateCheckProgressDialog dialog(AfxGetMainWnd(), m_pOnlineServices.get());
    m_bUpdateDialogShown = TRUE;
    dialog.DoModal();
    m_bUpdateDialogShown = FALSE;
    if (dialog.IsWaiting() && m_pOnlineServices)
        m_pOnlineServices->SetDiscard();
}

void CQDLohnApp::ProcessOnlineResults()
{
    if (!m_pOnlineServices || m_bUpdateDialogShown || m_pOnlineServices->IsResultQueueEmpty())
        return;
    CUpdateCheckResult result;
    if (m_pOnlineServices->PopResult(result) && result.nKind == kUpdateCheckResultKind) {
        m_bUpdateDialogShown = TRUE;
        ShowUpdateCheckResult(result);
        m_bUpdateDialogShown = FALSE;
    }
}

void CQDLohnApp::ShowUpdateCheckResult(const CUpdateCheckResult& result)
{
    const BOOL showAll = m_bReportAllUpdateResults;
    m_bReportAllUpdateResults = TRUE;
    DWORD code = 0;
    if (result.bResponse && result.bParsed && ParseVersionCode(result.strVersionCode, code) &&
        code >= m_updateInfo.nVersionCode)
        m_updateInfo = {code, result.strVersionNr, result.strDate, result.strChangesText, result.strInfoURL};

    const char* name = AfxGetAppName().c_str();
    if (m_updateInfo.nVersionCode == 0) {
        if (showAll)
            MessageBoxF(MB_ICONERROR,
                        "Bei der Überprüfung, ob Updates für %s vorhanden sind, ist ein Fehler "
                        "aufgetreten!%s%s",
                        name, result.strReason.empty() ? "" : "\n\n", result.strReason.c_str());
        return;
    }
    SaveOnlineCheckDate();
    if (m_updateInfo.nVersionCode <= kProgramVersionCode) {
        if (showAll)
            MessageBoxF(MB_ICONINFORMATION, "Derzeit ist keine neuere Version von %s verfügbar!", name);
        return;
    }
    if (CNewVersionDialog(AfxGetMainWnd(), m_updateInfo).DoModal() != CNewVersionDialog::ID_DOWNLOAD)
        return;
    // Only a web page is opened; any other address is left alone, and the
    // program goes on.
    const std::string& url = m_updateInfo.strInfoURL;
    if (!IsWebAddress(url))
        return;
    std::string reason;
    if (!OpenWebAddress(url, reason))
        MessageBoxF(MB_ICONERROR, "Beim Öffnen der URL '%s' ist der Fehler 0x%08X aufgetreten!", url.c_str(),
                    static_cast<unsigned>(errno));
    OnAppExit();
}

void CQDLohnApp::StopOnlineServices()
{
    if (!m_pOnlineServices)
        return;
    m_pOnlineServices->StopModule();
    // A module whose thread did not end stays with the thread that may still
    // run its code.
    if (m_pOnlineServices->IsThreadAbandoned())
        static_cast<void>(m_pOnlineServices.release());
    m_pOnlineServices.reset();
}
