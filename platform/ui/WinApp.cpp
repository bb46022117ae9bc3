/*
 * Starts, runs and ends the application, and carries exceptions from handlers across message
 * loops. AfxWinMain calls InitInstance and then Run, which drives the host's loop with OnIdle as
 * idle handler and finishes with ExitInstance. CLoopScope gives a nested loop its own handler
 * depth, loop kind and pending error, and restores the outer values at its end. HandlerFailed
 * reads that state to choose between showing an error and keeping it for RethrowPending.
 */
#include "platform/ui/WinApp.h"

#include "platform/ui/Afx.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Host.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Wnd.h"

#include <utility>

namespace {

CWinApp* g_app = nullptr;

}  // namespace

BOOL CCommandLineInfo::IsSwitch(const std::string& argument)
{
    if (argument.empty())
        return FALSE;
    if (argument[0] == '-')
        return TRUE;
    if (argument[0] != '/')
        return FALSE;
    // An absolute path starts with a slash too, so only the text up to a second slash is searched
    // for a colon: /x:/tmp is a switch, /usr/a:b is not.
    const size_t nextSlash = argument.find('/', 1);
    return argument.substr(1, nextSlash == std::string::npos ? std::string::npos : nextSlash - 1).find(':') !=
                   std::string::npos
               ? TRUE
               : FALSE;
}

CWinApp::CWinApp(const std::string& appName) : m_strAppName(appName), m_strExeName(appName)
{
    g_app = this;
    AfxSetAppName(appName);
}

CWinApp::~CWinApp()
{
    // A later CWinApp may have taken the place, and it must stay registered.
    if (g_app == this)
        g_app = nullptr;
}

int CWinApp::Run()
{
    CMessageQueue& queue = CMessageQueue::Get();
    queue.SetIdleHandler([this](LONG count) { return OnIdle(count); });
    m_nQuitCode = GetHost().RunMessageLoop();
    // The idle handler captured this, so it is removed once the loop is over.
    queue.SetIdleHandler(nullptr);
    CHandlerScope end(*this);
    return ExitInstance();
}

void CWinApp::OnHandlerException(const std::exception& error)
{
    GetHost().MessageBox(m_pMainWnd, error.what(), m_strAppName, MB_OK | MB_ICONSTOP, 0);
}

void CWinApp::HandlerFailed(const std::exception_ptr& error)
{
    // Only the first error is kept; later ones from the same loop are dropped. A modal dialog is
    // also ended, so that its loop can return to the waiting handler.
    if (m_bHandlerBelowLoop) {
        // The handler that waits in the loop fails with it.
        if (!m_pendingError)
            m_pendingError = error;
        if (m_loopKind == LoopKind::ModalDialog)
            if (CDialog* modal = CMessageQueue::Get().GetTopModal())
                modal->EndDialog(IDABORT);
        return;
    }
    // The clerk is told outside the failed handler: what fails while the
    // message shows is told on its own, not thrown on through the loop.
    CLoopScope telling(this);
    // The scope has just set this from the handler depth. Cleared, it sends a further failure to
    // the message below instead of storing it.
    m_bHandlerBelowLoop = FALSE;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        OnHandlerException(e);
    }
}

CWinApp::CLoopScope::CLoopScope(CWinApp* app, LoopKind kind) : m_app(app)
{
    if (!m_app)
        return;
    // The depth is saved first because the next line needs it: an outer depth of 2 marks a handler
    // below, while this loop counts from 0.
    m_nDepth = std::exchange(m_app->m_nHandlerDepth, 0);
    m_bHandlerBelow = std::exchange(m_app->m_bHandlerBelowLoop, m_nDepth > 0 ? TRUE : FALSE);
    m_kind = std::exchange(m_app->m_loopKind, kind);
    m_pending = std::exchange(m_app->m_pendingError, nullptr);
}

CWinApp::CLoopScope::~CLoopScope()
{
    if (!m_app)
        return;
    m_app->m_nHandlerDepth = m_nDepth;
    m_app->m_bHandlerBelowLoop = m_bHandlerBelow;
    m_app->m_loopKind = m_kind;
    m_app->m_pendingError = m_pending;
}

// Has to run before the scope ends, as the destructor puts the outer pending error in place of
// this loop's. The slot is emptied before the throw, so the error is thrown once.
void CWinApp::CLoopScope::RethrowPending()
{
    if (!m_app)
        return;
    if (std::exception_ptr error = std::exchange(m_app->m_pendingError, nullptr))
        std::rethrow_exception(error);
}

BOOL CWinApp::OnIdle(LONG count)
{
    if (count <= 0) {
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        return TRUE;
    }
    return FALSE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    for (size_t i = 0; i < m_arguments.size(); ++i) {
        const std::string& argument = m_arguments[i];
        const BOOL isSwitch = CCommandLineInfo::IsSwitch(argument);
        // Only one leading character goes: -a arrives as "a", --a as "-a".
        const std::string parameter = isSwitch ? argument.substr(1) : argument;
        info.ParseParam(parameter.c_str(), isSwitch, i + 1 == m_arguments.size() ? TRUE : FALSE);
    }
}

CWinApp* AfxGetApp()
{
    return g_app;
}

int AfxWinMain(CWinApp& app)
{
    BOOL started = FALSE;
    {
        CWinApp::CHandlerScope startUp(app);
        started = app.InitInstance();
    }
    // A failed start skips the loop, but ExitInstance still runs and gives the exit code.
    if (!started) {
        CWinApp::CHandlerScope end(app);
        return app.ExitInstance();
    }
    return app.Run();
}

void AfxPostQuitMessage(int exitCode)
{
    CMessageQueue::Get().PostQuit(exitCode);
}

void CWinApp::OnFilePrintSetup()
{
    GetHost().PrintSetupDialog(m_pMainWnd);
}
