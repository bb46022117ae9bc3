/*
 * Carries the application from start to end and stores its settings. InitInstance installs the
 * table dictionary, opens the frame through the document template and then hands over to
 * OnStartup; ExitInstance runs the way back. Settings go to the registry when a registry key is
 * set and otherwise to an .ini file named after the profile. The functions ending in Root use the
 * hive in m_registryRoot, while the plain ones work on the current user's hive. The database layer
 * reaches the same settings through an adapter registered in the constructor.
 */
#include "app/DBWinApp.h"

#include "app/LiveRecord.h"
#include "db/DBDatabase.h"
#include "db/DBProfile.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "platform/registry/PrivateProfile.h"
#include "platform/ui/Afx.h"
#include "platform/ui/FrameWnd.h"
#include "util/AppLog.h"
#include "util/MessageBox.h"

namespace {

constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT HELP_KEY = 0x101;
constexpr UINT HELP_FINDER = 0x0B;
constexpr UINT HELP_CONTENTS = 0x03;
constexpr UINT HELP_HELPONHELP = 0x04;

constexpr const char* kInstanceMappingName = "zirbo:SharedMemory";
constexpr std::size_t kInstanceMappingSize = 4096;

}  // namespace

// The registry-backed records reach the application's profile through this.
class CDBWinApp::CProfileAdapter : public CDBProfileStore {
public:
    explicit CProfileAdapter(CDBWinApp& app) : m_app(app) {}
    // Changes the hive of the application itself, so it stays in force for later Root calls until
    // it is set again.
    void SetRegistryRoot(int hive) override { m_app.SetRegistryRoot(static_cast<RegHive>(hive)); }
    std::string GetProfileStringRoot(const char* section, const char* entry, const char* defaultValue) override
    {
        return m_app.GetProfileStringRoot(section, entry, defaultValue);
    }
    BOOL WriteProfileStringRoot(const char* section, const char* entry, const char* value) override
    {
        return m_app.WriteProfileStringRoot(section, entry, value);
    }

private:
    CDBWinApp& m_app;
};

CDBWinApp::CDBWinApp(const char* registryKey, const char* appName, const char* productName, const char* helpFile)
    : CWinApp(appName),
      m_strProductName(productName ? productName : ""),
      m_strHelpFile(helpFile ? helpFile : ""),
      m_pProfileAdapter(std::make_unique<CProfileAdapter>(*this))
{
    // Relies on the base class having the application name already, because SetRegistryKey takes
    // the profile name from it.
    SetRegistryKey(registryKey ? registryKey : "");
    SetDBProfileStore(m_pProfileAdapter.get());
    HandleCommand(ID_APP_EXIT, 0, [this] { OnAppExit(); });
}

CDBWinApp::~CDBWinApp()
{
    // The store is cleared only if it is still this object's adapter, so one registered later by
    // someone else stays. Left in place, the pointer would dangle once the adapter is destroyed.
    if (GetDBProfileStore() == m_pProfileAdapter.get())
        SetDBProfileStore(nullptr);
    m_pDocTemplate.reset();
}

void CDBWinApp::SetRegistryKey(const std::string& key)
{
    m_strRegistryKey = key;
    m_strProfileName = GetAppName();
}

void CDBWinApp::SetDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate)
{
    m_pDocTemplate = std::move(docTemplate);
}

BOOL CDBWinApp::InitInstance()
{
    // The tables are installed before the document template creates the document and its frame.
    const CDBDataDictionary dictionary = GetDataDictionary();
    if (dictionary.pTables)
        CTableRegistry::Install(dictionary.pTables, dictionary.nCount);
    if (!CheckDaoEngineRegistered())
        return FALSE;
    // Runs before the recent-file list is loaded, so the list is read from the settings as the
    // migration leaves them.
    MigrateRegistrySettings();
    LoadStdProfileSettings(16);

    CFrameWnd* frame = m_pDocTemplate ? m_pDocTemplate->OpenNewDocument() : nullptr;
    if (!frame)
        return FALSE;
    frame->SetAppTarget(this);
    m_pMainWnd = frame;
    AfxSetMainWnd(frame);
    // Any start mode except minimised is turned into maximised.
    if (m_nCmdShow != SW_SHOWMINIMIZED)
        m_nCmdShow = SW_SHOWMAXIMIZED;
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();

    // The order matters, as each step runs only if the one before succeeded: OnStartup comes last,
    // with the main window already registered and shown.
    return CheckSystemFont() && CWinApp::InitInstance() && OnStartup();
}

int CDBWinApp::ExitInstance()
{
    // OnShutdown runs while the mapping and the recent-file list still exist, so a file added
    // there is still written below.
    OnShutdown();
    m_mapping.Close();
    m_nMappingError = 0;
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(*this);
    return CWinApp::ExitInstance();
}

void CDBWinApp::OnAppExit()
{
    // Posting lets the current command finish before the main window receives its close message.
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_CLOSE);
}

void CDBWinApp::OnHelpKeyword()
{
    WinHelp(0, HELP_KEY);
}

void CDBWinApp::OnHandlerException(const std::exception& error)
{
    CDBDatabase* database = GetMainDatabase();
    // Rolled back before the message box appears, so no transaction of the main database stays
    // open while the box waits. The count also decides whether the message speaks of unsaved
    // changes.
    const int rolledBack = database ? database->RollbackAll() : 0;
    GetAppLog().Error("Vorgang abgebrochen (%d offene Transaktionen zurückgesetzt): %s", rolledBack, error.what());
    // Changes the command made outside a transaction are stored already.
    MessageBoxF(MB_OK | MB_ICONSTOP, "Der Vorgang wurde wegen eines internen Fehlers abgebrochen%s.\n\n%s",
                rolledBack > 0 ? "; seine begonnenen Änderungen wurden nicht gespeichert" : "", error.what());
}

void CDBWinApp::OnHelpFinder()
{
    WinHelp(0, HELP_FINDER);
}

void CDBWinApp::OnHelpIndex()
{
    WinHelp(0, HELP_CONTENTS);
}

void CDBWinApp::OnHelpUsing()
{
    WinHelp(0, HELP_HELPONHELP);
}

void CDBWinApp::OnHelp()
{
    WinHelp(0, HELP_CONTENTS);
}

void CDBWinApp::WinHelp(DWORD_PTR data, UINT command)
{
    WinHelpInternal(data, command);
}

void CDBWinApp::WinHelpInternal(DWORD_PTR data, UINT command)
{
    // There is no help library on this platform; the program's own viewer
    // replaces this.
    MessageBoxF(MB_ICONERROR, "Die für die Hilfe erforderliche Bibliothek konnte nicht geladen werden!");
}

CDBPageMargins CDBWinApp::GetPageMargins(BOOL landscape) const
{
    return landscape ? CDBPageMargins{100, 100, 100, 100} : CDBPageMargins{200, 150, 100, 100};
}

void CDBWinApp::SetHelpFile(BOOL enabled, const char* path)
{
    m_bHelpEnabled = enabled;
    m_strHelpFile = path ? path : "";
}

BOOL CDBWinApp::CreateInstanceMapping()
{
    const BOOL created = m_mapping.Create(kInstanceMappingName, kInstanceMappingSize);
    // The error is taken over after success as well as after failure; ExitInstance sets it back to
    // 0.
    m_nMappingError = m_mapping.GetError();
    return created;
}

// ---- profile ------------------------------------------------------------------------

std::string CDBWinApp::AppKeyPath() const
{
    return "Software\\" + m_strRegistryKey + "\\" + m_strProfileName;
}

// Creates the key if it is missing. An empty result means that no registry key is set or that the
// key could not be created, and the callers take it as failure.
std::string CDBWinApp::GetAppRegistryKeyRoot()
{
    if (m_strRegistryKey.empty())
        return {};
    const std::string key = AppKeyPath();
    return CRegistry::CreateKey(m_registryRoot, key) ? key : std::string();
}

std::string CDBWinApp::GetSectionKeyRoot(const std::string& section)
{
    const std::string appKey = GetAppRegistryKeyRoot();
    if (appKey.empty())
        return {};
    const std::string key = appKey + "\\" + section;
    return CRegistry::CreateKey(m_registryRoot, key) ? key : std::string();
}

std::string CDBWinApp::GetProfileStringRoot(const char* section, const char* entry, const char* defaultValue)
{
    const std::string fallback = defaultValue ? defaultValue : "";
    // An empty registry key switches to the .ini file; the same test stands in the other profile
    // functions.
    if (m_strRegistryKey.empty())
        return GetPrivateProfileString(section, entry, defaultValue, m_strProfileName + ".ini");
    // Reading creates no keys: a missing section reads as the default.
    const std::string key = AppKeyPath() + "\\" + (section ? section : "");
    std::string text;
    // A null entry or a value that cannot be read gives the default, with a null default read as
    // empty text.
    if (!entry || !CRegistry::GetString(m_registryRoot, key, entry, text))
        return fallback;
    return text;
}

BOOL CDBWinApp::WriteProfileStringRoot(const char* section, const char* entry, const char* value)
{
    if (m_strRegistryKey.empty())
        return WritePrivateProfileString(section, entry, value, m_strProfileName + ".ini");
    // A null entry deletes the whole section, and a null value further down deletes just the
    // entry. The entry is tested before GetSectionKeyRoot, which would otherwise create the
    // section first.
    if (!entry) {
        const std::string appKey = GetAppRegistryKeyRoot();
        return !appKey.empty() && CRegistry::DeleteKey(m_registryRoot, appKey + "\\" + (section ? section : ""));
    }
    const std::string key = GetSectionKeyRoot(section ? section : "");
    if (key.empty())
        return FALSE;
    if (!value)
        return CRegistry::DeleteValue(m_registryRoot, key, entry) ? TRUE : FALSE;
    return CRegistry::SetString(m_registryRoot, key, entry, value) ? TRUE : FALSE;
}

std::string CDBWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue)
{
    // The hive is switched for this one call and then put back, so a hive chosen through
    // SetRegistryRoot still holds for later Root calls.
    const RegHive saved = m_registryRoot;
    m_registryRoot = HKEY_CURRENT_USER;
    std::string text = GetProfileStringRoot(section, entry, defaultValue);
    m_registryRoot = saved;
    return text;
}

BOOL CDBWinApp::WriteProfileString(const char* section, const char* entry, const char* value)
{
    const RegHive saved = m_registryRoot;
    m_registryRoot = HKEY_CURRENT_USER;
    const BOOL written = WriteProfileStringRoot(section, entry, value);
    m_registryRoot = saved;
    return written;
}

UINT CDBWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue)
{
    if (m_strRegistryKey.empty()) {
        const std::string text = GetPrivateProfileString(section, entry, "", m_strProfileName + ".ini");
        // Only an empty text gives the default; a text without a leading number reads as 0.
        return text.empty() ? static_cast<UINT>(defaultValue)
                            : static_cast<UINT>(std::strtol(text.c_str(), nullptr, 10));
    }
    DWORD value = 0;
    const std::string key = AppKeyPath() + "\\" + (section ? section : "");
    // Reads the current user's hive directly, whatever m_registryRoot holds.
    if (!entry || !CRegistry::GetDword(HKEY_CURRENT_USER, key, entry, value))
        return static_cast<UINT>(defaultValue);
    return value;
}

BOOL CDBWinApp::WriteProfileInt(const char* section, const char* entry, int value)
{
    if (m_strRegistryKey.empty())
        return WritePrivateProfileString(section, entry, std::to_string(value).c_str(), m_strProfileName + ".ini");
    const std::string key = AppKeyPath() + "\\" + (section ? section : "");
    // A negative number is stored as its unsigned 32-bit pattern: -1 becomes 4294967295 and turns
    // back into -1 when the result of GetProfileInt is cast to int.
    return entry && CRegistry::SetDword(HKEY_CURRENT_USER, key, entry, static_cast<DWORD>(value)) ? TRUE : FALSE;
}

// ---- recent-file list ------------------------------------------------------------------

void CDBWinApp::LoadStdProfileSettings(UINT maxEntries)
{
    // With maxEntries 0 no list exists afterwards; AddToRecentFileList then does nothing and
    // ExitInstance writes nothing.
    m_pRecentFileList.reset();
    if (maxEntries == 0)
        return;
    m_pRecentFileList = std::make_unique<CRecentFileList>("Recent File List", "File%d", maxEntries);
    m_pRecentFileList->ReadList(*this);
}

void CDBWinApp::AddToRecentFileList(const std::string& path)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(path);
}

// ---- shared change counter ---------------------------------------------------------------

BOOL CDBWinApp::IncrementDataCounter(LONG* newValue)
{
    CLiveRecord multiUser(DBID_MULTIUSER);
    // The counter is taken from the first row of the table, and the row must be in edit mode
    // before the new value is assigned. No row to edit means FALSE, with newValue untouched.
    if (!multiUser || !multiUser->MoveFirst() || !multiUser->Edit())
        return FALSE;
    CTypePtr<CULong> counter(multiUser.Get(), "DataCounter");
    // Unsigned arithmetic, so 4294967295 is followed by 0.
    const DWORD value = counter.GetValue() + 1;
    counter = value;
    const BOOL updated = multiUser->Update();
    // Filled in whether or not Update succeeded, so the value counts only when the function
    // returns TRUE.
    if (newValue)
        *newValue = static_cast<LONG>(value);
    return updated;
}

CDBWinApp* GetDBWinApp()
{
    // Null when there is no application object or it is of another class, so callers have to test
    // the result.
    return dynamic_cast<CDBWinApp*>(AfxGetApp());
}

BOOL RegQueryStringValue(RegHive hive, const std::string& key, const std::string& name, std::string& text)
{
    std::string value;
    // A value of up to 1024 bytes is accepted; a longer one counts as not found, and text keeps
    // its old content on every failure.
    if (!CRegistry::GetString(hive, key, name, value) || value.size() > 1024)
        return FALSE;
    text = value;
    return TRUE;
}
