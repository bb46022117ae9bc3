// CMainDoc: the program's one document, the open employer database.
//
// It owns, for the whole life of the main window:
// - the one database connection (CDBDatabase) of the program, open on the
//   file at the database path while a database is open;
// - the installation folders, read from the machine hive;
// - the record objects the dialogs and reports share (created in a fixed
//   order, found by table id on the list of live records; every one is
//   opened when a database opens and closed when it closes);
// - the main frame's two menus (without and with an open database), the
//   month and filter panes over status-bar panes 1 and 2 while a database
//   is open, and the employee-filter popup.
//
// Every open, compact, repair and creation passes the database password, a
// setting of the installation (machine hive, "DatenbankKennwort"); while it
// is not set the password is "?!4", which files made by earlier versions
// carry.
//
// A database opens shared unless asked otherwise, and only after a user of
// its users table has logged in. The one exception: the program itself may
// reopen, with the same user, the database it has just closed (the month
// close and its undo reopen the file exclusively and back); any other open
// asks for the login, whatever user number the caller passes.
//
// User-interface thread only.
#pragma once

#include "app/AppDocument.h"
#include "app/DBFrameWnd.h"
#include "document/DBDoc.h"

#include <memory>
#include <string>
#include <vector>

class CCmdUI;
class CDBData;
class CDBDatabase;
class CMenu;
class CStatusBar;
class CStatusFilter;
class CStatusMonat;
class CStatusPaneHost;

// The extension of the program's database files.
inline constexpr const char* kDatabaseExtension = "zirbo";

// Command ids of the document's file menu, of the recent-file entries and
// of the employee-filter popup.
inline constexpr UINT ID_NEW_DATABASE = 40101;
inline constexpr UINT ID_OPEN_DATABASE = 40102;
inline constexpr UINT ID_CLOSE_DATABASE = 40103;
inline constexpr UINT ID_REPAIR_DATABASE = 40104;
inline constexpr UINT ID_BACKUP_DATABASE = 40105;
inline constexpr UINT ID_RESTORE_DATABASE = 40106;
inline constexpr UINT ID_FILE_MRU_FIRST = 57616;
inline constexpr UINT ID_FILE_MRU_LAST = 57630;
inline constexpr UINT ID_OPEN_RECENT_DATABASE = 57631;
inline constexpr UINT ID_FILTER_LABEL_GROUP = 42802;
inline constexpr UINT ID_FILTER_WORKERS = 42803;
inline constexpr UINT ID_FILTER_SALARIED = 42804;
inline constexpr UINT ID_FILTER_ALL_EMPLOYEES = 42805;
inline constexpr UINT ID_FILTER_LABEL_KIND = 42806;
inline constexpr UINT ID_FILTER_ALL_KINDS = 42807;
inline constexpr UINT ID_FILTER_KIND_FIRST = 42808;
inline constexpr UINT ID_FILTER_KIND_LAST = 42820;
inline constexpr UINT ID_FILTER_RESET = 42821;
inline constexpr UINT ID_FILTER_SHORT_TIME = 42822;

// The record objects of the document, in the order they are created: table
// ids of the registry, one entry per object (the payroll table has three).
// The first three are the application's settings and information records,
// which live without a database.
extern const WORD g_MainDocRecordIds[];
extern const int g_nMainDocRecordIds;

class CMainDoc : public CDBDoc, public CAppDocument, public CDBFrameDocument {
public:
    CMainDoc();
    ~CMainDoc() override;
    CMainDoc(const CMainDoc&) = delete;
    CMainDoc& operator=(const CMainDoc&) = delete;

    // ---- state and title ----------------------------------------------------------
    BOOL IsDatabaseOpen() override;
    // The company name of the application's cache, " - [", the text and "]".
    std::string FormatTitle(const std::string& text) override;
    // The title as shown (empty while no database is open).
    std::string GetTitle() override { return CDocument::GetTitle(); }
    CDBDatabase* GetDatabase() override { return m_pDatabase.get(); }

    // ---- installation ---------------------------------------------------------------
    // Reads "RootDir", "DataDir" and "ExportDir" of the machine hive (each a
    // text of at most 260 bytes); a recorded root folder must be absolute,
    // and it counts only where it holds the running program: otherwise, and
    // without one, the root folder is the program's own folder
    // (GetInstallationFolder). TRUE at once once the root folder is known. On
    // failure shows "%s wurde nicht richtig installiert (%u/%X)!\nFühren Sie
    // SETUP aus ..." with the stage reached and the last registry error, and
    // forgets the root folder.
    BOOL ReadInstallPaths() override;
    const std::string& GetRootFolder() const { return m_strRootFolder; }
    const std::string& GetDataFolder() const { return m_strDataFolder; }
    std::string GetDefaultExportDir() const { return m_strInstallExportFolder; }
    // The folder of the program's data files before it was renamed: beside
    // the data folder, named with the older product word.
    std::string GetOlderDataFolder() const;
    // The configured database password.
    static std::string GetDatabasePassword();

    std::string GetDatabasePath() const override { return m_strDatabasePath; }
    void SetDatabasePath(const std::string& path) override { m_strDatabasePath = path; }
    std::string GetExportFolder() const override { return m_strExportFolder; }
    void SetExportFolder(const std::string& folder) override { m_strExportFolder = folder; }
    std::string GetDefaultExportFolder() const override { return m_strInstallExportFolder; }

    // ---- menus and status bar ----------------------------------------------------------
    // The main frame shows the menu without, or with, a database.
    void UpdateMainMenu() override;
    void SetOpenMenu();
    CMenu* GetMenuWithoutDatabase() const { return m_pMenuWithoutDatabase.get(); }
    CMenu* GetMenuWithDatabase() const { return m_pMenuWithDatabase.get(); }
    // While a database is open: creates the month and filter panes (or
    // repaints them) and shows the user in pane 3; otherwise removes them
    // and empties pane 3.
    void UpdateStatusBarPanes() override;
    void RepositionStatusPanes() override;
    CStatusMonat* GetMonthPane() const { return m_pMonthPane.get(); }
    CStatusFilter* GetFilterPane() const { return m_pFilterPane.get(); }
    // The employee-filter popup at a screen position; built on first use
    // from the employment kinds of the period current then.
    void ShowFilterMenu(int x, int y);
    CMenu* GetFilterPopup() const { return m_pFilterPopup.get(); }

    // ---- the file ------------------------------------------------------------------------
    // The document's path becomes the database path, which enters the
    // recent-file list (saved at once).
    void RememberPath();
    // Closes an open database (nothing happens without one).
    void CloseDatabase();
    // Makes the file at the database path the open database: finds it,
    // offers to create a missing one, checks its version, logs a user in,
    // opens the record objects, loads the application's caches and shows the
    // open state. userNr: a user to take without the login (see the class
    // comment); user and password: the login without a dialog (both given)
    // or null. noQuestion: no backup question before an upgrade. TRUE when
    // the database is open and every follow-up check passed.
    BOOL OpenDatabase(BOOL exclusive, long userNr, const char* user, const char* password, BOOL noQuestion);
    // The application's open: the path becomes the database path.
    BOOL OpenDatabase(const std::string& path) override;
    // Creates a new database at the database path and opens it (with the
    // login). TRUE when it is open.
    BOOL CreateDatabase();
    // Logs a user in (with both texts given, without a dialog) and loads the
    // user's rights.
    virtual BOOL LoginUser(const char* user, const char* password);
    // The login of the open database again: the logged-in user keeps the
    // session, anybody else goes through the login dialog.
    BOOL LoginUser(long userNo) override;
    // The user logged into the open database, 0 while none.
    long GetLoggedInUser() const { return m_nLoggedInUser; }

    // ---- version, repair, follow-up checks, backup (see MainDocMaintenance.cpp) ----------
    // TRUE when the open file is this program's database at the current
    // version, after upgrading an older one (force: the upgrade machinery
    // also for a current file; noQuestion: no offer of a backup first);
    // every other file is refused with its message.
    virtual BOOL CheckDatabaseVersion(BOOL force, BOOL noQuestion);
    // Upgrades the file at the database path from the version to the
    // current one; TRUE with the database open (shared) again.
    BOOL UpgradeSchema(DWORD fromVersion);
    // Repairs the file at the database path and leaves it closed.
    virtual BOOL RepairDatabase();
    BOOL CheckTaxOfficeAccounts();
    BOOL CheckAddressSplit();
    BOOL CorrectHousingContributions();
    // The archive to back up into (FALSE: the user cancelled), and the
    // backup of the file at the database path into it (the database stays
    // closed; unless quiet the user is offered a follow-up action).
    BOOL SelectBackupFile(std::string& path);
    BOOL BackupDatabase(const std::string& target, BOOL quiet);
    // The file restored from the archive becomes the database path; the
    // database stays closed.
    BOOL RestoreDatabase(const std::string& backupFile) override;
    BOOL ExportToAccessFile(const std::string& target, const char* user, const char* password, int format) override;

    // ---- commands of the file menu and the filter popup -----------------------------------
    void OnNewDatabase();
    void OnOpenDatabase();
    void OnCloseDatabase();
    // 57616 to 57630: the entry of the recent-file list; 57631: the path the
    // start-up set.
    void OnOpenRecentDatabase(UINT id);
    void OnEmployeeFilter(UINT id);
    // The marks of the filter popup's items: the chosen employee group and
    // employment kind as radio marks, the short-time filter as a check mark.
    static void UpdateEmployeeFilterItem(CCmdUI* ui);
    // 40104 to 40106: repair, back up or restore the open database or a
    // chosen file, and open it again.
    void OnRepairDatabase();
    void OnBackupDatabase();
    void OnRestoreDatabase();

private:
    class CPaneHost;
    // The program's own reopen of the database it has just closed: the
    // file and the user logged in then.
    struct CReopenTicket {
        std::string path;
        long userNr = 0;
    };

    void CreateRecords();
    void ReleaseRecords();
    // Closes every live record on the document's database, then the file.
    void CloseConnection();
    // Finds the file of the database path: as given, with the program's
    // extension, or moved from the older data folder into the current one.
    // The path becomes the file found, or the file to offer to create.
    BOOL FindDatabaseFile();
    BOOL TakeUserWithoutLogin(long userNr, const CReopenTicket& ticket) const;
    template <class Pane>
    BOOL ShowPane(std::unique_ptr<Pane>& pane, CStatusBar& bar, int index, UINT id, const char* failure);
    void SetFrameMenu(CMenu* menu);
    void UpdateRecentFileMenu(CMenu* menu);
    void BuildFilterPopup();
    void RegisterCommands();
    void RegisterMaintenanceCommands();
    // After the installation check, the file the user chooses in a file
    // dialog over the main window (starting in the data folder) becomes the
    // database path; FALSE when there is none.
    BOOL ChooseDatabasePath(BOOL open, const char* title);

    std::string m_strRootFolder;
    std::string m_strDataFolder;
    std::string m_strExportFolder;
    std::string m_strInstallExportFolder;
    std::string m_strDatabasePath;
    std::unique_ptr<CStatusPaneHost> m_pPaneHost;
    std::unique_ptr<CStatusMonat> m_pMonthPane;
    std::unique_ptr<CStatusFilter> m_pFilterPane;
    std::unique_ptr<CMenu> m_pFilterPopup;
    std::unique_ptr<CMenu> m_pMenuWithoutDatabase;
    std::unique_ptr<CMenu> m_pMenuWithDatabase;
    std::unique_ptr<CDBDatabase> m_pDatabase;
    std::vector<CDBData*> m_records;
    long m_nLoggedInUser = 0;
    CReopenTicket m_reopen;
};
