// CQDLohnApp: construction, start-up, idle, end, the command line and the
// task-module map.
#include "app/QDLohnApp.h"

#include "app/Help.h"
#include "app/OnlineServices.h"
#include "app/QDLohnAppCommandLineInfo.h"
#include "app/SplashWnd.h"
#include "app/WinVersionInfo.h"
#include "app/data/MainWindowResources.h"
#include "db/DBData.h"
#include "db/SchemaDefs.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "platform/registry/Folders.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Wnd.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <cstdio>

namespace {

constexpr const char* kProgramName = "zirbo";
constexpr const char* kVersion = "3.70.01";
constexpr const char* kVersionDate = "16.01.2026";
constexpr const char* kSetupLogName = "qd-lohn-Setup-{0799DF40-67FE-4ca1-AC1C-4727CA9F8BAF}.log";

constexpr UINT ID_CONTEXT_HELP = 57669;
constexpr UINT ID_OPEN_RECENT_DATABASE = 57631;
constexpr UINT ID_AUTO_UPDATE_CHECK = 41791;
constexpr UINT ID_FILE_PRINT_SETUP = 40109;

// Set in the constructor and cleared in the destructor, so GetQDLohnApp returns null while no
// application object exists.
CQDLohnApp* g_pLohnApp = nullptr;

// The installation's value below HKEY_LOCAL_MACHINE "Software\Brindelwerk\zirbo".
BOOL ReadInstallValue(const char* name, std::string& value)
{
    return RegQueryStringValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, name, value);
}

// The data folder of the installation, when it names an existing folder.
BOOL GetExistingDataFolder(std::string& folder)
{
    return ReadInstallValue("DataDir", folder) && DirectoryExists(folder);
}

}  // namespace

CQDLohnApp::CQDLohnApp()
    : CDBWinApp("Brindelwerk", kProgramName, kProgramName, CombinePath(GetModuleFolder(), kManualFile).c_str())
{
    SetExeName(GetModuleFileNamePart(TRUE));
    g_pLohnApp = this;
    RegisterCommands();
}

void CQDLohnApp::RegisterCommands()
{
    // Every help command ends in WinHelpInternal; context help (Shift+F1)
    // has no mode of its own here and is help like F1.
    static const struct {
        UINT id;
        void (CQDLohnApp::*handler)();
    } commands[] = {
        {ID_APP_ABOUT, &CQDLohnApp::OnAppAbout},
        {ID_FILE_PRINT_SETUP, &CQDLohnApp::OnFilePrintSetup},
        {ID_AUTO_UPDATE_CHECK, &CQDLohnApp::StartAutoUpdateCheck},
        {ID_HELP_KEYWORD, &CQDLohnApp::OnHelpKeyword},
        {ID_HELP_FINDER, &CQDLohnApp::OnHelpFinder},
        {ID_HELP_INDEX, &CQDLohnApp::OnHelpIndex},
        {ID_HELP_USING, &CQDLohnApp::OnHelpUsing},
        {ID_HELP, &CQDLohnApp::OnHelp},
        {ID_CONTEXT_HELP, &CQDLohnApp::OnHelp},
    };
    // The member pointer is copied into each lambda, which then calls it on this object.
    for (const auto& command : commands)
        HandleCommand(command.id, 0, [this, handler = command.handler] { (this->*handler)(); });
}

CQDLohnApp::~CQDLohnApp()
{
    // Normally stopped at the end of the run already; a module whose thread
    // still ran would otherwise be deleted under it.
    StopOnlineServices();
    GetAppLog().Shutdown();
    {
        // The same lock guards AddTaskModule and UnregisterTaskModule; the block releases it
        // before the remaining members are taken down.
        std::lock_guard<std::mutex> lock(m_taskModuleLock);
        m_TaskModules.clear();
    }
    m_pSingleInstance.reset();
    CDBData::Release(m_pInfoRecord);
    CDBData::Release(m_pPrinterSettings);
    CDBData::Release(m_pSettings);
    // Leaves the pointer alone if another application object has replaced it.
    if (g_pLohnApp == this)
        g_pLohnApp = nullptr;
}

CQDLohnApp* GetQDLohnApp()
{
    return g_pLohnApp;
}

// ---- tables and settings handed out ---------------------------------------------------

CDBStatusIndicators CQDLohnApp::GetStatusIndicators() const
{
    // Static so that the array behind the returned value outlives the call.
    static const UINT indicators[4] = {0, 0, 0, 0};
    return {indicators, 4};
}

const CDBSchemaDefs* CQDLohnApp::GetSchemaExtras() const
{
    // Built on the first call; later calls return the same address, so callers can keep the
    // pointer.
    static const CDBSchemaDefs extras = GetBuiltInSchemaDefs();
    return &extras;
}

CDBDataDictionary CQDLohnApp::GetDataDictionary() const
{
    WORD count = 0;
    const CDBTableDesc* tables = CTableRegistry::GetBuiltIn(count);
    return {tables, count};
}

// ---- start ------------------------------------------------------------------------------

BOOL CQDLohnApp::InitInstance()
{
    CAppLog& log = GetAppLog();
    log.SetNoEventLog(TRUE);
    log.SetNoDebuggerEcho(TRUE);
    log.ReadDebugFlag(ZIRBO_REGISTRY_KEY, "LoggingEnabled");
    std::string dataFolder;
    // Without an existing data folder no log file is opened, but the start goes on.
    if (GetExistingDataFolder(dataFolder)) {
        const std::string logFolder = CombinePath(dataFolder, "Log");
        CreateFolderPath(logFolder);
        log.OpenFile(CombinePath(logFolder, GetProgramTitle() + "_%s.log"), TRUE);
        // The number of days to keep has to be known before the old files are deleted.
        log.ReadKeepDays(ZIRBO_REGISTRY_KEY, "LoggingDeleteAfterDays");
        log.DeleteOldFiles();
        log.Info("%s", GetStartLine().c_str());
    }
    // Held in a member until the destructor, so the mutex lasts as long as the application object.
    m_pSingleInstance = std::make_unique<CSingleInstanceMutex>(CSingleInstanceMutex::GetProgramMutexName());
    MoveSetupLog();

    CQDLohnAppCommandLineInfo info;
    ParseCommandLine(info);
    // Only notes that an export was asked for, so that ShowSplashWindow shows nothing from here
    // on. The export itself runs later, in CarryOutCommandLine.
    if (info.HasParameters() && info.HasExportTarget())
        m_bCmdLineExport = TRUE;

    // Has to come before any frame loads IDR_MAINFRAME, since the frame's menus and toolbar are
    // registered here.
    RegisterMainWindowResources();
    return CDBWinApp::InitInstance();
}

std::string CQDLohnApp::GetMaskedCommandLine() const
{
    std::string line;
    for (const std::string& argument : GetArguments()) {
        // Masking comes before the quoting, so MaskPassword sees the plain argument. Arguments
        // that are empty or contain a space are then quoted to keep their limits visible in the
        // log.
        std::string shown = CQDLohnAppCommandLineInfo::MaskPassword(argument);
        if (shown.find(' ') != std::string::npos || shown.empty())
            shown = "\"" + shown + "\"";
        if (!line.empty())
            line += ' ';
        line += shown;
    }
    return line;
}

std::string CQDLohnApp::GetStartLine() const
{
    const std::string commandLine = GetMaskedCommandLine();
    const std::string system = CWinVersionInfo().GetText();
    char line[4096];
    // snprintf cuts the text at 4095 characters, so a very long command line shortens the line
    // instead of overrunning the buffer.
    std::snprintf(line, sizeof line, "%s Version %s / %s mit Kommandozeile '%s' unter %s gestartet!", kProgramName,
                  kVersion, kVersionDate, commandLine.c_str(), system.c_str());
    return line;
}

// Moves the setup's log from the program folder to the data folder. An earlier log there is
// renamed, not overwritten. When there is no setup log or no data folder nothing happens, and a
// log left behind is tried again at the next start.
void CQDLohnApp::MoveSetupLog()
{
    std::string root;
    // Falls back to the folder of the running program when the registry names no root.
    if (!ReadInstallValue("RootDir", root) || root.empty())
        root = GetModuleFolder();
    const std::string source = CombinePath(root, kSetupLogName);
    std::string dataFolder;
    if (!FileExists(source) || !GetExistingDataFolder(dataFolder))
        return;
    const std::string target = CombinePath(dataFolder, kSetupLogName);
    if (PathExists(target)) {
        // The last 4 characters are the ".log" of kSetupLogName, so the number goes in front of
        // the extension: x.log becomes x.old1.log.
        const std::string stem = target.substr(0, target.size() - 4);
        const std::string extension = target.substr(target.size() - 4);
        // Ends at the first free number; with .old1 and .old2 present, the earlier log becomes
        // .old3.
        for (unsigned long n = 1;; ++n) {
            const std::string aside = stem + ".old" + std::to_string(n) + extension;
            if (!PathExists(aside)) {
                MoveFileNoReplace(target, aside);
                break;
            }
        }
    }
    MoveFileNoReplace(source, target);
}

// Returns FALSE when no document is registered and after a command-line export; a faulty command
// line or missing installation paths do not stop the start.
BOOL CQDLohnApp::OnStartup()
{
    CProgressGuard waitCursor;
    m_dtPeriod = CDateTime(1997, 1, 1);
    m_filter.nGroup = 2;

    LoadRegistryRecord(GetPrinterSettingsRecord(), "PortraitHorz", &CQDLohnApp::ResetPageSetup);
    LoadPageSetup();
    LoadRegistryRecord(GetSettingsRecord(), "Return", &CQDLohnApp::ResetUserSettings);
    LoadUserSettings();

    CreateInstanceMapping();

    CAppDocument* doc = GetAppDocument();
    if (!doc)
        return FALSE;
    doc->UpdateMainMenu();
    // Without the installation paths the command line is not carried out and no database is
    // opened.
    if (doc->ReadInstallPaths()) {
        if (!CarryOutCommandLine(*doc))
            return FALSE;
        // The command is posted, not called, so that the database opens from the message loop. The
        // splash window is left open on this path because CPlainView closes it when it handles the
        // command.
        if (!doc->GetDatabasePath().empty())
            PostToMainWindow(ID_OPEN_RECENT_DATABASE);
        else
            CloseSplashWindow();
    } else {
        CloseSplashWindow();
    }
    // Reached with or without a database, but not after an export, which has already returned
    // above.
    if (!IsAutomaticOnlineServicesDisabled() && !IsOnlineCheckDoneToday())
        PostToMainWindow(ID_AUTO_UPDATE_CHECK);
    return TRUE;
}

// Settles which database to open, then carries out a restore or an export. Returns FALSE only
// after an export, whether or not it succeeded, so that the program does not go on to its normal
// start.
BOOL CQDLohnApp::CarryOutCommandLine(CAppDocument& doc)
{
    CQDLohnAppCommandLineInfo info;
    ParseCommandLine(info);
    BOOL syntaxError = FALSE;
    if (info.HasParameters()) {
        if (info.HasSyntaxError()) {
            ReportCommandLineErrors(info);
            syntaxError = TRUE;
        } else if (info.HasDatabaseFile()) {
            doc.SetDatabasePath(SetDefaultExtension(info.GetDatabaseFile(), "zirbo"));
        }
    }
    // With no path set so far, the first recent file is used. This stands before the syntax error
    // return, so a mistyped command line still opens that file.
    if (doc.GetDatabasePath().empty() && m_pRecentFileList && m_pRecentFileList->GetSize() > 0)
        doc.SetDatabasePath((*m_pRecentFileList)[0]);
    if (syntaxError)
        return TRUE;
    // A restore takes precedence over an export when both are given, and the start then continues.
    if (info.HasRestoreFile()) {
        doc.RestoreDatabase(SetDefaultExtension(info.GetRestoreFile(), "zirbobackup"));
    } else if (info.HasExportTarget()) {
        const std::string target = SetDefaultExtension(info.GetExportTarget(), "mdb");
        const BOOL login = info.HasExportLogin();
        // Null for user and password tells the document that no login was given, as distinct from
        // empty texts. A failure sets exit code 1, which ExitInstance keeps.
        if (!doc.ExportToAccessFile(target, login ? info.GetUser().c_str() : nullptr,
                                    login ? info.GetPassword().c_str() : nullptr, info.GetExportFormat()))
            m_nExitCode = 1;
        return FALSE;
    }
    return TRUE;
}

// A file argument that names no usable file is told with its name and the
// reason; the syntax follows only for a switch the program does not know.
void CQDLohnApp::ReportCommandLineErrors(const CQDLohnAppCommandLineInfo& info)
{
    std::string text;
    for (const std::string& problem : info.GetFileProblems()) {
        GetAppLog().Warning("CQDLohnApp::OnStartup %s", problem.c_str());
        text += (text.empty() ? "" : "\n") + problem;
    }
    // With file problems alone, just these are shown. Otherwise the syntax text follows them after
    // a blank line, or stands alone if there are none.
    if (!info.HasSwitchError()) {
        MessageBoxF(MB_ICONERROR, "%s", text.c_str());
        return;
    }
    // Logs the masked form so that a password on the command line stays out of the log.
    GetAppLog().Warning("CQDLohnApp::OnStartup Ungültige Kommandozeilenparameter: '%s'",
                        GetMaskedCommandLine().c_str());
    MessageBoxF(MB_ICONINFORMATION, "%s%s%s", text.c_str(), text.empty() ? "" : "\n\n",
                CQDLohnAppCommandLineInfo::GetSyntaxText());
}

void CQDLohnApp::PostToMainWindow(UINT command)
{
    // Without a main window the command is dropped silently.
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_COMMAND, command, 0);
}

BOOL CQDLohnApp::IsOnlineCheckDoneToday() const
{
    CDateTime today;
    today.SetNow();
    // Clearing the time on both sides compares calendar days: a check at 23:50 no longer counts at
    // 00:10. The last check is cleared in a copy, so the member keeps its time.
    today.ClearTime();
    CDateTime last = m_dtLastOnlineCheck;
    last.ClearTime();
    return today == last;
}

// ---- splash and information box ------------------------------------------------------------

std::string CQDLohnApp::GetVersionText()
{
    // The first operand must be a std::string, because two character pointers cannot be added.
    return std::string("Version ") + kVersion + " / " + kVersionDate;
}

void CQDLohnApp::ShowSplashWindow(BOOL modal, CWnd* parent)
{
    if (m_bCmdLineExport)
        return;
    // Created at the first display and reused until the destructor releases it; the version text
    // is written again each time.
    if (!m_pInfoRecord)
        m_pInfoRecord = CDBData::GetOrCreate(DBID_INFO, nullptr);
    CTypePtr<CBaseText>(m_pInfoRecord, "Version") = GetVersionText();
    ::ShowSplashWindow(modal, m_pInfoRecord, parent, FALSE);
}

// The leading :: selects the free function of the same name; without it the method would call
// itself without end.
void CQDLohnApp::CloseSplashWindow()
{
    ::CloseSplashWindow();
}

// Neither argument is used, so each help command opens the same help file without going to a
// topic.
void CQDLohnApp::WinHelpInternal(DWORD_PTR data, UINT command)
{
    StartHelpViewer(GetHelpFile(), AfxGetMainWnd());
}

void CQDLohnApp::OnAppAbout()
{
    ShowSplashWindow(TRUE, AfxGetMainWnd());
}

// ---- commands, idle, end -----------------------------------------------------------------------

BOOL CQDLohnApp::OnIdle(LONG count)
{
    // Online results wait until the base class reports that it has no more idle work.
    if (CDBWinApp::OnIdle(count))
        return TRUE;
    ProcessOnlineResults();
    return FALSE;
}

BOOL CQDLohnApp::OnShutdown()
{
    // The destructor calls this again, so StopOnlineServices has to tolerate a second call.
    StopOnlineServices();
    return TRUE;
}

int CQDLohnApp::ExitInstance()
{
    const int base = CDBWinApp::ExitInstance();
    // A code already set here wins over that of the base class: after a failed export the result
    // stays 1, whatever the base returns.
    if (m_nExitCode == 0 && base != 0)
        m_nExitCode = base;
    return m_nExitCode;
}

// ---- task modules --------------------------------------------------------------------------------

BOOL CQDLohnApp::AddTaskModule(CVKTTaskModule* module)
{
    if (!module)
        return FALSE;
    std::lock_guard<std::mutex> lock(m_taskModuleLock);
    // Modules are keyed by name, so a second one with the same name takes the place of the first.
    m_TaskModules[module->GetModuleName()] = module;
    return TRUE;
}

BOOL CQDLohnApp::UnregisterTaskModule(CVKTTaskModule* module)
{
    if (!module)
        return FALSE;
    std::lock_guard<std::mutex> lock(m_taskModuleLock);
    // Erases by name, so the module must still exist and have the name it was added under. The
    // result is TRUE even if no entry was found.
    m_TaskModules.erase(module->GetModuleName());
    return TRUE;
}
