// The main window until the program's own document exists: the main frame
// (menus, toolbar, accelerators, status panes) with a view that carries out
// the commands that open a database, over a stand-in document that knows
// the installation folders, the database path and the export folder but
// cannot open, restore or export a database yet (it says so).
#pragma once

#include "app/AppDocument.h"
#include "app/DBFrameWnd.h"
#include "app/DBWinApp.h"
#include "app/MainFrame.h"

#include <memory>

// Opens the database of the document (57631) or of a recent-file entry
// (57616 to 57630), after the installation folders were read.
class CPlainView : public CCmdTarget {
public:
    explicit CPlainView(CAppDocument& document);

private:
    void OnOpenRecentDatabase(UINT id);
    CAppDocument& m_document;
};

class CPlainDocument : public CAppDocument, public CDBFrameDocument {
public:
    BOOL IsDatabaseOpen() override { return FALSE; }
    std::string GetTitle() override { return {}; }
    void RepositionStatusPanes() override {}

    void UpdateMainMenu() override {}
    BOOL ReadInstallPaths() override;
    std::string GetDatabasePath() const override { return m_strDatabasePath; }
    void SetDatabasePath(const std::string& path) override { m_strDatabasePath = path; }
    BOOL OpenDatabase(const std::string& path) override;
    BOOL RestoreDatabase(const std::string& backupFile) override;
    BOOL ExportToAccessFile(const std::string& target, const char* user, const char* password, int format) override;
    BOOL LoginUser(long userNo) override { return FALSE; }
    CDBDatabase* GetDatabase() override { return nullptr; }
    std::string GetExportFolder() const override { return m_strExportFolder; }
    void SetExportFolder(const std::string& folder) override { m_strExportFolder = folder; }
    std::string GetDefaultExportFolder() const override { return m_strDefaultExportFolder; }
    void UpdateStatusBarPanes() override {}

private:
    std::string m_strDatabasePath;
    std::string m_strExportFolder;
    std::string m_strDefaultExportFolder;
};

// Makes the main frame and view for a document: the given one (not owned),
// or a stand-in document of its own.
class CPlainDocTemplate : public CSingleDocTemplate {
public:
    explicit CPlainDocTemplate(CAppDocument* document = nullptr);
    ~CPlainDocTemplate() override;
    CFrameWnd* OpenNewDocument() override;
    CMainFrame* GetFrame() const { return m_pFrame.get(); }

private:
    std::unique_ptr<CPlainDocument> m_pOwnDocument;
    CAppDocument* m_pDocument;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<CPlainView> m_pView;
};
