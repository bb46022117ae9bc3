// CDBWinApp: the layer between the framework's application and the program's
// own application class. It owns the generic start-up (database engine,
// settings of the older product key, recent-file list, the single document
// template and the main window, then the program's OnStartup hook), the
// shutdown, the profile below a registry root (with a private profile file
// where no registry key is set), the instance file mapping that tells the
// installer the program runs, and the shared change counter of multi-user
// operation.
//
// The program supplies its tables and settings through the virtual
// operations; the document, main frame and view come from the document
// template that the executable registers before the start.
//
// User-interface thread only.
#pragma once

#include "app/AppDocument.h"
#include "app/RecentFileList.h"
#include "platform/os/NamedObject.h"
#include "platform/registry/Registry.h"
#include "platform/ui/WinApp.h"

#include <memory>
#include <string>

struct CDBTableDesc;
struct CDBSchemaDefs;
// The report framework's tables; the report layer defines them.
struct CDBReportDefinitions;
struct CDBExportLayouts;
class CFrameWnd;

// The status-bar indicator table: ids and their count.
struct CDBStatusIndicators {
    const UINT* pIds;
    int nCount;
};

// The table registry as the application hands it out.
struct CDBDataDictionary {
    const CDBTableDesc* pTables;
    WORD nCount;
};

// Print adjustment (a shift of the whole print) and page margins, in tenths
// of a millimetre.
struct CDBPageAdjust {
    int nHorz;
    int nVert;
};

struct CDBPageMargins {
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
};

// The single document template: how the new-document command makes the
// document, the main frame and its view. The executable registers one
// before the start; it registers the document and view it makes
// (RegisterMainDoc, RegisterMainView) and keeps them until it is destroyed.
class CSingleDocTemplate {
public:
    virtual ~CSingleDocTemplate() = default;
    // Creates the empty document, the main frame and its view; returns the
    // main frame, or null when one of them could not be created.
    virtual CFrameWnd* OpenNewDocument() = 0;
};

class CDBWinApp : public CWinApp {
public:
    // The maker's word (the registry key), the application name, the product
    // name and the help file path.
    CDBWinApp(const char* registryKey, const char* appName, const char* productName, const char* helpFile);
    ~CDBWinApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // ---- the program's tables and hooks -----------------------------------
    // The help commands: index (42780), topics (57671), the framework's
    // contents (57666), help on help (57667) and help (57670, F1).
    virtual void OnHelpKeyword();
    virtual void OnHelpFinder();
    // A command ended by an error in its middle: every transaction still
    // open in the open database is rolled back, so nothing of the command
    // stays stored and no later commit keeps it; the error goes into the
    // program log and the clerk is told.
    void OnHandlerException(const std::exception& error) override;
    void OnHelpIndex();
    void OnHelpUsing();
    void OnHelp();
    virtual void ShowSplashWindow(BOOL modal, CWnd* parent) = 0;
    virtual CDBStatusIndicators GetStatusIndicators() const { return {nullptr, 0}; }
    virtual const CDBSchemaDefs* GetSchemaExtras() const { return nullptr; }
    virtual CDBDataDictionary GetDataDictionary() const { return {nullptr, 0}; }
    virtual const CDBReportDefinitions* GetReportDefinitions() const { return nullptr; }
    virtual const CDBExportLayouts* GetExportLayouts() const { return nullptr; }
    // Run last by InitInstance; FALSE ends the program.
    virtual BOOL OnStartup() { return TRUE; }
    // Run first by ExitInstance.
    virtual BOOL OnShutdown() { return TRUE; }
    virtual CDBPageAdjust GetPageAdjust(BOOL landscape) const { return {0, 0}; }
    virtual CDBPageMargins GetPageMargins(BOOL landscape) const;
    // Whether Return moves the focus like Tab in data dialogs.
    virtual BOOL IsReturnAsTab() const { return FALSE; }
    // Help: the application's viewer (HELP_CONTEXT, HELP_FINDER, HELP_KEY ...).
    virtual void WinHelp(DWORD_PTR data, UINT command);
    virtual void WinHelpInternal(DWORD_PTR data, UINT command);

    // ---- document template ------------------------------------------------
    void SetDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);

    // ---- instance mapping ---------------------------------------------------
    // The 4096-byte mapping "zirbo:SharedMemory"; TRUE when a handle was got.
    BOOL CreateInstanceMapping();
    BOOL HasInstanceMapping() const { return m_mapping.IsOpen() ? TRUE : FALSE; }
    DWORD GetMappingError() const { return m_nMappingError; }

    const std::string& GetProductName() const { return m_strProductName; }

    // ---- profile --------------------------------------------------------------
    // Makes the profile live in the registry below "Software\<key>\<profile>".
    void SetRegistryKey(const std::string& key);
    const std::string& GetRegistryKeyText() const { return m_strRegistryKey; }
    const std::string& GetProfileName() const { return m_strProfileName; }
    void SetRegistryRoot(RegHive root) { m_registryRoot = root; }
    // The application's key below the root (created); empty without a key.
    std::string GetAppRegistryKeyRoot();
    std::string GetSectionKeyRoot(const std::string& section);
    std::string GetProfileStringRoot(const char* section, const char* entry, const char* defaultValue);
    BOOL WriteProfileStringRoot(const char* section, const char* entry, const char* value);
    // The framework's profile: always below HKEY_CURRENT_USER.
    std::string GetProfileString(const char* section, const char* entry, const char* defaultValue = nullptr);
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
    BOOL WriteProfileInt(const char* section, const char* entry, int value);

    // ---- recent-file list -----------------------------------------------------
    // Loads the list with the number of entries (the framework's standard
    // settings); the list is saved again at exit.
    void LoadStdProfileSettings(UINT maxEntries);
    CRecentFileList* GetRecentFileList() { return m_pRecentFileList.get(); }
    void AddToRecentFileList(const std::string& path);

    // ---- shared change counter --------------------------------------------------
    // Increments "DataCounter" of the one row of "MultiUser" inside the
    // caller's transaction; the new value goes to newValue when given.
    BOOL IncrementDataCounter(LONG* newValue = nullptr);

    void SetHelpFile(BOOL enabled, const char* path);
    const std::string& GetHelpFile() const { return m_strHelpFile; }

    // ---- migration of the older product key -------------------------------------
    void MigrateRegistrySettings();
    void CopyRegistrySection(RegHive root, const std::string& sourceSection, const std::string& targetKey,
                             const std::string& sectionName);
    void MigrateRecentFileList(const std::string& settingsKey);

    // The system-font check has no meaning here (fonts are the presenter's);
    // it always passes.
    BOOL CheckSystemFont() { return TRUE; }

    // Command 57665 "&Beenden": closes the main window.
    void OnAppExit();

protected:
    std::string m_strProductName;
    std::string m_strRegistryKey;
    std::string m_strProfileName;
    RegHive m_registryRoot = HKEY_CURRENT_USER;
    CFileMapping m_mapping;
    DWORD m_nMappingError = 0;
    BOOL m_bHelpEnabled = FALSE;
    std::string m_strHelpFile;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;

private:
    // "Software\<key>\<profile>", whether it exists or not.
    std::string AppKeyPath() const;
    class CProfileAdapter;
    std::unique_ptr<CProfileAdapter> m_pProfileAdapter;
};

// The application object of the process as a CDBWinApp, or null.
CDBWinApp* GetDBWinApp();

// A string value of at most 1024 characters; FALSE (text unchanged) when it
// cannot be read.
BOOL RegQueryStringValue(RegHive hive, const std::string& key, const std::string& name, std::string& text);
