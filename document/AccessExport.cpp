#include "document/AccessExport.h"

#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "document/DocumentFile.h"
#include "document/TemporaryDatabase.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"


namespace {

// The export would overwrite the database file itself.
BOOL IsDatabaseFile(const std::string& target, const std::string& databasePath)
{
    return SameNameIgnoringCase(GetPathTitle(target), GetPathTitle(databasePath)) &&
           SameNameIgnoringCase(GetPathFolder(target), GetPathFolder(databasePath));
}

BOOL MayExport()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp && (pApp->HasAllRights() || pApp->IsExportOnly());
}

// Creates the empty export file and copies every table into it.
BOOL WriteExport(CDBDatabase& db, const std::string& file, int format, CProgressGuard& progress)
{
    {
        CDBDatabase target;
        if (!target.CreateDatabase(file, std::string(), format))
            return FALSE;
        target.Close();
    }
    if (!progress.Step())
        return FALSE;
    for (int i = 0; i < g_nAccessExportTables; ++i) {
        const char* pszTable = g_AccessExportTables[i];
        try {
            // The file's path goes to the database layer as a value, never
            // as part of an SQL text.
            db.CopyIntoFile(file, pszTable, pszTable);
        } catch (const CDaoException& e) {
            CDBDatabase::ReportDaoException(e, std::string("SELECT * INTO ") + pszTable + " FROM " + pszTable);
            return FALSE;
        }
        if (!progress.Step())
            return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL ExportToAccessFile(CDocumentFile& doc, const std::string& target, const char* user, const char* password,
                        int format)
{
    BOOL bOpened = FALSE;
    // An export copies a database that exists; it never makes one (an open
    // without a file would offer to create it).
    if (!doc.IsDatabaseOpen() && doc.GetDatabasePath().empty()) {
        MessageBoxF(MB_ICONERROR, "Es ist keine Datenbank für den Export angegeben!\nNennen Sie die Datenbank auf der "
                                  "Kommandozeile vor /Export:.");
        return FALSE;
    }
    if (!doc.IsDatabaseOpen() && !FileExists(doc.GetDatabasePath())) {
        MessageBoxF(MB_ICONERROR, "Die Datenbank '%s' für den Export existiert nicht!", doc.GetDatabasePath().c_str());
        return FALSE;
    }
    if (!doc.IsDatabaseOpen()) {
        const CQDLohnApp* pApp = GetQDLohnApp();
        if (!doc.OpenDatabase(TRUE, pApp ? pApp->GetUserNr() : -1, user, password, FALSE))
            return FALSE;
        bOpened = TRUE;
    }
    BOOL bDone = FALSE;
    if (!MayExport()) {
        // Users without the export right get no file and no message.
    } else if (IsDatabaseFile(target, doc.GetDatabasePath())) {
        MessageBoxF(MB_ICONERROR,
                    "Bitte verwenden Sie für den Dateiexport entweder einen anderen Dateinamen als für die "
                    "Original-Datei oder speichern Sie die Export-Datei in einem anderen Verzeichnis!");
    } else {
        CProgressGuard progress(nullptr, TRUE);
        progress.SetStatusText("Erstelle Datenbank '%s' ...", target.c_str());
        progress.ShowProgressBar(g_nAccessExportTables + 1);
        const std::string temporary = MakeTemporaryDatabasePath(target, "export");
        bDone = WriteExport(doc.GetDBDatabase(), temporary, format, progress);
        bDone = bDone && RenameFileMsg(temporary, target);
        if (!bDone)
            RemoveTemporaryDatabase(temporary);
    }
    if (bOpened)
        doc.CloseDatabase();
    return bDone;
}
