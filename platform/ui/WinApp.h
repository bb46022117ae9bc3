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
#pragma once

#include "platform/ui/CmdTarget.h"
#include "platform/ui/WinUser.h"

#include <string>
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

protected:
    std::string m_strAppName;
    std::string m_strExeName;
    std::vector<std::string> m_arguments;
    int m_nQuitCode = 0;
};

CWinApp* AfxGetApp();
// Runs the application as described above and returns the exit code.
int AfxWinMain(CWinApp& app);
// Asks the message loop to end with the exit code.
void AfxPostQuitMessage(int exitCode);
