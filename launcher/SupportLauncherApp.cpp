#include "launcher/SupportLauncherApp.h"

#include "launcher/EmbeddedProgram.h"
#include "launcher/RemoteSupportTaskDialog.h"
#include "platform/os/AtomicWriter.h"
#include "platform/os/FileSystem.h"
#include "platform/os/JobObject.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kAnotherRunning = "Es läuft bereits eine andere Fernwartungs-Instanz, aber diese konnte nicht "
                                        "aktiviert werden! Bitte versuchen Sie in ein paar Sekunden erneut.";
constexpr const char* kNotInstalled = "Die Fernwartung ist nicht installiert: dem Programm zirboSupportLauncher "
                                      "liegt kein Programm für die Fernwartung bei.\n\nBitte wenden Sie sich an die "
                                      "zirbo Hotline.";
constexpr const char* kPreparationFailed =
    "Es ist ein Fehler bei den Vorbereitungsarbeiten für den Start der Fernwartung aufgetreten!";
constexpr const char* kFileNotCreated = "Eine für den Start der Fernwartung erforderliche Datei konnte nicht "
                                        "erstellt werden!";
constexpr const char* kNotStarted = "Die Fernwartung konnte nicht gestartet werden!";
constexpr const char* kNotResumed = "Die Fernwartung konnte nicht aufgeweckt werden!";

// How long a second launcher waits for the first one's answer.
constexpr DWORD kActivationWaitMs = 3000;

// The file behind fd holds exactly the bytes.
BOOL HoldsExactly(int fd, const std::vector<unsigned char>& bytes)
{
    std::vector<unsigned char> read(bytes.size() + 1);
    std::size_t done = 0;
    for (;;) {
        const std::int64_t n = OsRead(fd, read.data() + done, read.size() - done);
        if (n < 0)
            return FALSE;
        if (n == 0 || (done += static_cast<std::size_t>(n)) == read.size())
            break;
    }
    return done == bytes.size() && std::memcmp(read.data(), bytes.data(), done) == 0;
}

std::string WithReason(const char* text, int error)
{
    return std::string(text) + "\n\n(" + std::strerror(error) + ")";
}

}  // namespace

CSupportLauncherApp::CSupportLauncherApp() : CWinApp(REMOTE_SUPPORT_TITLE) {}

BOOL CSupportLauncherApp::InitInstance()
{
    if (IsAnotherLauncherRunning()) {
        ActivateRunningLauncher();
        return End();
    }
    m_listener.Listen(SUPPORT_LAUNCHER_MUTEX, [this] { return BringConsentToFront(); });
    if (!CEmbeddedProgram::IsCarried())
        return End(kNotInstalled);
    if (!HasConsent())
        return End();
    const std::string folder = OsPrivateTempFolder(SUPPORT_TOOL_FOLDER);
    if (folder.empty())
        return End(kPreparationFailed);
    const std::string path = folder + "/" + SUPPORT_TOOL_FILE;
    int programFd = -1;
    if (!WriteTool(path, programFd))
        return End(kFileNotCreated);
    RunTool(path, programFd);
    OsClose(programFd);
    return End();
}

// Another launcher holds the marker (or keeps us out of it).
BOOL CSupportLauncherApp::IsAnotherLauncherRunning()
{
    m_mutex.Create(SUPPORT_LAUNCHER_MUTEX);
    return m_mutex.GetError() == ERROR_ALREADY_EXISTS || m_mutex.GetError() == ERROR_ACCESS_DENIED;
}

// The first launcher brings its consent dialog to the front; during a
// session it has none to show, and the user is told to try again.
void CSupportLauncherApp::ActivateRunningLauncher()
{
    if (!RequestActivation(SUPPORT_LAUNCHER_MUTEX, kActivationWaitMs))
        AfxMessageBox(kAnotherRunning, MB_ICONERROR);
}

// Called on the activation channel's thread while a second launcher waits.
BOOL CSupportLauncherApp::BringConsentToFront()
{
    if (!m_consentShown)
        return FALSE;
    GetHost().ActivateTaskDialog();
    return TRUE;
}

BOOL CSupportLauncherApp::HasConsent()
{
    for (const std::string& argument : GetArguments())
        if (argument.find("/Silent") != std::string::npos &&
            TakeHandOverNote(SUPPORT_LAUNCHER_MUTEX, SUPPORT_CONSENT_SECONDS))
            return TRUE;
    const CRemoteSupportTaskDialog consent;
    m_consentShown = true;
    const int answer = consent.DoModal();
    m_consentShown = false;
    return answer == ID_REMOTE_SUPPORT_YES;
}

// Writes the carried program into a new file of the private folder (mode
// 0700, made exclusively by the atomic writer, never through a link) and
// opens it again for the start: programFd reads exactly the bytes that
// passed the check.
BOOL CSupportLauncherApp::WriteTool(const std::string& path, int& programFd)
{
    CEmbeddedProgram program;
    if (!program.LoadFromResource())
        return FALSE;
    // An earlier launcher's copy is replaced; anything else in its place (a
    // link, a folder, a pipe) is refused.
    OsFileStatus existing;
    if (OsLinkStatus(path, existing) && !existing.bRegular)
        return FALSE;
    COsAtomicWriter file;
    OsFileStatus written;
    const std::vector<unsigned char>& bytes = program.GetBuffer();
    if (!file.Create(path, "programm", 0700) || !file.Write(bytes.data(), bytes.size()) ||
        !OsStatus(file.GetDescriptor(), written) || !file.Commit())
        return FALSE;
    programFd = OsOpen(path, OS_OPEN_READ);
    OsFileStatus opened;
    if (programFd >= 0 && OsStatus(programFd, opened) && opened.nDevice == written.nDevice &&
        opened.nInode == written.nInode && HoldsExactly(programFd, program.GetBuffer()))
        return TRUE;
    if (programFd >= 0)
        OsClose(programFd);
    programFd = -1;
    return FALSE;
}

// Starts the program held, makes it the job and lets it run; waits until
// the program and everything it started have ended.
BOOL CSupportLauncherApp::RunTool(const std::string& path, int programFd)
{
    CJobObject job;
    CHeldProcess tool;
    if (const int error = tool.Start(programFd, {path}); error != 0) {
        AfxMessageBox(WithReason(kNotStarted, error), MB_ICONERROR);
        return FALSE;
    }
    const BOOL useJob = job.AssignProcess(tool.GetProcessId());
    int runError = 0;
    if (!tool.Release(runError)) {
        tool.Terminate();
        AfxMessageBox(kNotResumed, MB_ICONERROR);
        return FALSE;
    }
    if (runError != 0) {
        AfxMessageBox(WithReason(kNotStarted, runError), MB_ICONERROR);
        return FALSE;
    }
    if (useJob)
        job.WaitUntilEmpty();
    return TRUE;
}

BOOL CSupportLauncherApp::End(const char* error)
{
    if (error)
        AfxMessageBox(error, MB_ICONERROR);
    m_listener.Stop();
    m_mutex.Close();
    return FALSE;
}
