// A document for tests of the application object: it records every call the
// application makes and answers as scripted. A database given with
// SetDatabase stands for the open database (the caches read it).
//
// CFakeDocTemplate makes the program's real main frame over it, with a view
// that carries the commands that open a database to the fake as the real
// document takes them: 57631 (the path the start-up set; it closes the
// start-up splash first) and 57616 to 57630 (an entry of the recent-file
// list), each after the installation folders were read.
#pragma once

#include "app/AppDocument.h"
#include "app/DBWinApp.h"

#include <memory>
#include <string>
#include <vector>

class CCmdTarget;
class CMainFrame;

class CFakeDocument : public CAppDocument {
public:
    // ---- scripts ----
    BOOL m_bInstallPathsOk = TRUE;
    BOOL m_bOpenOk = TRUE;
    BOOL m_bExportOk = TRUE;
    BOOL m_bRestoreOk = TRUE;
    // The path the restore leaves as the database path (empty: the backup's
    // name with the extension "zirbo").
    std::string m_strRestoredPath;
    std::string m_strDefaultExportFolder = "/export";
    CDBDatabase* m_pDatabase = nullptr;

    // ---- records ----
    struct ExportCall {
        std::string target;
        bool hasLogin;
        std::string user;
        std::string password;
        int format;
    };
    std::vector<std::string> m_opened;
    std::vector<std::string> m_restored;
    std::vector<ExportCall> m_exports;
    int m_nMenuUpdates = 0;
    int m_nInstallPathReads = 0;
    int m_nStatusBarUpdates = 0;

    void UpdateMainMenu() override { ++m_nMenuUpdates; }
    BOOL ReadInstallPaths() override
    {
        ++m_nInstallPathReads;
        return m_bInstallPathsOk;
    }
    std::string GetDatabasePath() const override { return m_strDatabasePath; }
    void SetDatabasePath(const std::string& path) override { m_strDatabasePath = path; }
    BOOL OpenDatabase(const std::string& path) override
    {
        m_opened.push_back(path);
        return m_bOpenOk;
    }
    BOOL RestoreDatabase(const std::string& backupFile) override;
    BOOL ExportToAccessFile(const std::string& target, const char* user, const char* password, int format) override
    {
        m_exports.push_back({target, user != nullptr, user ? user : "", password ? password : "", format});
        return m_bExportOk;
    }
    BOOL LoginUser(long userNo) override { return TRUE; }
    CDBDatabase* GetDatabase() override { return m_pDatabase; }
    std::string GetExportFolder() const override { return m_strExportFolder; }
    void SetExportFolder(const std::string& folder) override { m_strExportFolder = folder; }
    std::string GetDefaultExportFolder() const override { return m_strDefaultExportFolder; }
    void UpdateStatusBarPanes() override { ++m_nStatusBarUpdates; }

private:
    std::string m_strDatabasePath;
    std::string m_strExportFolder;
};

class CFakeDocTemplate : public CSingleDocTemplate {
public:
    // The document is not owned.
    explicit CFakeDocTemplate(CFakeDocument& document);
    ~CFakeDocTemplate() override;
    CFrameWnd* OpenNewDocument() override;

private:
    CFakeDocument& m_document;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<CCmdTarget> m_pView;
};
