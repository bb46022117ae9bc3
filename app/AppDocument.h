// What the application object asks of the open document. The document sits
// above the application in the library graph, so the application reaches it
// only through this interface: the document implements it and the executable
// registers the one document object at start (RegisterMainDoc). Tests
// register a fake.
//
// The operations carry the names of the document's own members; each
// reports failure through its result, after the document has shown its own
// messages.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CDBDatabase;

class CAppDocument {
public:
    virtual ~CAppDocument() = default;

    // Switches the main frame's menu to the one with or without a database.
    virtual void UpdateMainMenu() = 0;
    // Reads the installation folders; FALSE when the installation is
    // incomplete (the document has said why).
    virtual BOOL ReadInstallPaths() = 0;

    // The path of the database to open or open now; empty when none.
    virtual std::string GetDatabasePath() const = 0;
    virtual void SetDatabasePath(const std::string& path) = 0;
    // Opens the database at the path; the document loads the application's
    // caches as it goes.
    virtual BOOL OpenDatabase(const std::string& path) = 0;
    // Restores a backup archive; on success the document's database path is
    // the restored file, which the caller opens afterwards.
    virtual BOOL RestoreDatabase(const std::string& backupFile) = 0;
    // Copies the database into an Access file of the format (32 or 64); the
    // user and password are null when the command line gave no login.
    virtual BOOL ExportToAccessFile(const std::string& target, const char* user, const char* password, int format) = 0;
    // Asks for the login of the open database (or takes the given user).
    virtual BOOL LoginUser(long userNo) = 0;

    // The open database, null while none is open.
    virtual CDBDatabase* GetDatabase() = 0;

    // The export folder: the user's setting or the installation's default.
    virtual std::string GetExportFolder() const = 0;
    virtual void SetExportFolder(const std::string& folder) = 0;
    virtual std::string GetDefaultExportFolder() const = 0;

    // Redraws the month and filter panes of the status bar.
    virtual void UpdateStatusBarPanes() = 0;
};

// The document as the rest of the program knows it. The application keeps the
// pointer for those above it; it never looks into the class itself.
class CMainDoc;
// The main view: the report layer's view of the main frame.
class CMainView;

// Registers the program's one document (null pointers unregister). The
// document layer passes its CMainDoc object twice: as itself and as the
// interface above.
void RegisterMainDoc(CMainDoc* doc, CAppDocument* link);
void RegisterMainView(CMainView* view);

// The open document, or null when there is no main window or no document.
CMainDoc* GetMainDoc();
CAppDocument* GetAppDocument();
// The main view, or null when there is none.
CMainView* GetMainView();
// The database of the open document, or null while none is open.
CDBDatabase* GetMainDatabase();
