// CWinApp: the framework's application object. There is one per process;
// its constructor makes it the current application (AfxGetApp) and its
// destructor ends that. AfxWinMain runs it as the framework always did:
// InitInstance, and when that succeeds the message loop (Run), which ends
// with ExitInstance; when InitInstance fails, ExitInstance alone. The exit
// code of the process is what ExitInstance returns.
//
// The command line is kept as the argument vector the process received
// (without the program itself); ParseCommandLine hands each argument to a
// CCommandLineInfo, the way the program's own parser wants it.
//
// Commands that neither the active view, its document nor the main frame
// took reach the application last (CFrameWnd routes them here).
//
// A handler of the program that the message loop enters (every message sent
// to a window from outside a handler: commands, notifications, timers,
// posted messages, the idle update of the command states) runs under
// AfxCallHandler. A std::exception that escapes it, other than the
// framework's own CUserException, ends that handler only: the application
// hears of it in OnHandlerException and the loop goes on. Messages a handler
// sends run inside it, so the error ends the outermost handler, not a part
// of it. A modal dialog runs a loop of its own: an error of one of its
// handlers ends the dialog and travels on to the handler that opened it
// (there is none when the dialog was opened from outside a handler; then
// the application hears of it at once and the dialog stays). The same
// holds for a loop a handler waits in while input and messages go on (a
// long operation's pump, a task dialog, the toolkit's own dialogs, a
// preview the program waits for, AfxWaitIn): what it enters is a handler
// of its own, whose error travels on to the waiting handler once the wait
// is over, never through the host's loop. What the host calls of the
// program besides messages (the loop hooks, the idle handler, a tool tip's
// hit test, a task dialog's hooks, a preview's commands) is a handler
// too. The start-up (InitInstance) and the end (ExitInstance) count as
// handlers, so an error there ends the program as before. Without an
// application object an error passes unchanged.
#pragma once

#include "platform/ui/CmdTarget.h"
#include "platform/ui/WinUser.h"

#include <exception>
#include <string>
#include <type_traits>
#include <vector>

class CWnd;

// Receives the arguments one by one. A switch is an argument that begins
// with "-", or with "/" when the text up to the next "/" holds a ":" (as in
// "/R:Sicherung"), so that an absolute path ("/home/...") stays a plain
// argument; the switch character is not passed on.
class CCommandLineInfo {
public:
    virtual ~CCommandLineInfo() = default;
    virtual void ParseParam(const char* parameter, BOOL isSwitch, BOOL isLast) {}
    static BOOL IsSwitch(const std::string& argument);
};

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const std::string& appName);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    // The message loop; returns ExitInstance's result.
    virtual int Run();
    virtual int ExitInstance() { return m_nQuitCode; }
    // The framework's idle work: command states are brought up to date in
    // pass 0 (WM_IDLEUPDATECMDUI to the main window), and one more pass is
    // asked for; from pass 1 on it wants no more.
    virtual BOOL OnIdle(LONG count);

    // The arguments after the program's own name, as the process got them.
    void SetCommandLine(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    const std::vector<std::string>& GetArguments() const { return m_arguments; }
    void ParseCommandLine(CCommandLineInfo& info) const;

    // The framework's printer set-up: the toolkit's dialog of paper and
    // orientation for the print jobs that follow.
    void OnFilePrintSetup();

    const std::string& GetAppName() const { return m_strAppName; }
    // The program file's name without folder and extension.
    const std::string& GetExeName() const { return m_strExeName; }
    void SetExeName(const std::string& name) { m_strExeName = name; }

    CWnd* m_pMainWnd = nullptr;
    // How the main window is shown first (SW_SHOW... values).
    int m_nCmdShow = SW_SHOWNORMAL;

    // The error that ended a handler the message loop entered (see above).
    // The framework's answer shows its text in a message box.
    virtual void OnHandlerException(const std::exception& error);

    // ---- the handler boundary (AfxCallHandler, AfxWaitIn, CDialog::DoModal) --
    BOOL IsInHandler() const { return m_nHandlerDepth > 0; }
    // The outermost handler failed with `error` (a std::exception).
    void HandlerFailed(const std::exception_ptr& error);

    // Marks a handler running for its lifetime.
    class CHandlerScope {
    public:
        explicit CHandlerScope(CWinApp& app) : m_app(app) { ++m_app.m_nHandlerDepth; }
        ~CHandlerScope() { --m_app.m_nHandlerDepth; }
        CHandlerScope(const CHandlerScope&) = delete;
        CHandlerScope& operator=(const CHandlerScope&) = delete;

    private:
        CWinApp& m_app;
    };

    // A loop the program waits in (a modal dialog's, or one that lets
    // waiting input and messages through) for its lifetime: handlers count
    // from the outermost again. When a handler waits in it, the error that
    // ends one of the loop's handlers is kept (a modal dialog is ended at
    // once) and RethrowPending, after the loop, throws it on to the handler
    // that waited.
    enum class LoopKind { Waiting, ModalDialog };
    class CLoopScope {
    public:
        explicit CLoopScope(CWinApp* app, LoopKind kind = LoopKind::Waiting);
        ~CLoopScope();
        CLoopScope(const CLoopScope&) = delete;
        CLoopScope& operator=(const CLoopScope&) = delete;
        void RethrowPending();

    private:
        CWinApp* m_app;
        int m_nDepth = 0;
        BOOL m_bHandlerBelow = FALSE;
        LoopKind m_kind = LoopKind::Waiting;
        std::exception_ptr m_pending;
    };

protected:
    std::string m_strAppName;
    std::string m_strExeName;
    std::vector<std::string> m_arguments;
    int m_nQuitCode = 0;

private:
    int m_nHandlerDepth = 0;
    // Inside a loop a handler waits in: an error waits in m_pendingError for
    // the loop's end (and ends the loop of a modal dialog).
    BOOL m_bHandlerBelowLoop = FALSE;
    LoopKind m_loopKind = LoopKind::Waiting;
    std::exception_ptr m_pendingError;
};

CWinApp* AfxGetApp();
// Runs the application as described above and returns the exit code.
int AfxWinMain(CWinApp& app);
// Asks the message loop to end with the exit code.
void AfxPostQuitMessage(int exitCode);

// Runs `call` as a handler of the program entered from the message loop
// (see above) and answers what it answers, or `failed` when an error ended
// it.
template <class R, class F>
R AfxCallHandler(F&& call, R failed)
{
    CWinApp* app = AfxGetApp();
    if (!app || app->IsInHandler())
        return call();
    CWinApp::CHandlerScope scope(*app);
    try {
        return call();
    } catch (const CUserException&) {
        throw;
    } catch (const std::exception&) {
        app->HandlerFailed(std::current_exception());
        return failed;
    }
}

// Runs `loop`, in which the program waits while the host lets input and
// messages through, under a CLoopScope (see above), and answers what it
// answers; an error that ended a handler entered meanwhile is thrown on
// once the loop is over.
template <class F>
decltype(auto) AfxWaitIn(F&& loop)
{
    CWinApp::CLoopScope scope(AfxGetApp());
    if constexpr (std::is_void_v<decltype(loop())>) {
        loop();
        scope.RethrowPending();
    } else {
        auto result = loop();
        scope.RethrowPending();
        return result;
    }
}
