#include "document/AccessExport.h"

#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "document/DocumentFile.h"
#include "platform/os/AtomicWriter.h"
#include "util/AppLog.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <cerrno>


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

// What the user is told when the export file cannot be made: always with
// the name of the file the user gave, never that of the hidden file it is
// built in.
void ReportExportFileError(const std::string& target, const std::string& reason)
{
    GetAppLog().Error("ExportToAccessFile Die Export-Datei '%s' kann nicht erstellt werden: %s", target.c_str(),
                      reason.c_str());
    MessageBoxF(MB_ICONERROR, "Die Export-Datei '%s' kann nicht erstellt werden: %s!", target.c_str(), reason.c_str());
}

std::string ExportFolderOf(const std::string& target)
{
    return GetPathFolder(target).empty() ? "." : GetPathFolder(target);
}

// The hidden name beside the target that the export is built under, by the
// program's atomic writer (platform/os/AtomicWriter.h).
BOOL ReserveExportFile(COsAtomicWriter& file, const std::string& target)
{
    if (file.Reserve(target, "export"))
        return TRUE;
    const int error = errno;
    const std::string folder = ExportFolderOf(target);
    ReportExportFileError(target, !DirectoryExists(folder)
                                      ? "der Ordner '" + folder + "' existiert nicht"
                                      : "sie kann nicht angelegt werden (Fehler " + std::to_string(error) + ")");
    return FALSE;
}

// Creates the empty export file under the temporary name beside the target.
BOOL CreateExportFile(const std::string& file, const std::string& target, int format)
{
    const std::string folder = ExportFolderOf(target);
    try {
        CDaoDatabase created;
        created.Create(file, dbLangGeneral, format);
        created.Close();
        return TRUE;
    } catch (const CDaoException& e) {
        if (!DirectoryExists(folder))
            ReportExportFileError(target, "der Ordner '" + folder + "' existiert nicht");
        else if (e.GetJetError() == 3183)
            ReportExportFileError(target, "auf dem Datenträger ist nicht genug Platz");
        else
            ReportExportFileError(target, "im Ordner '" + folder + "' können keine Dateien angelegt werden");
        return FALSE;
    }
}

// The complete file takes the target's name.
BOOL TakeTargetName(COsAtomicWriter& file, const std::string& target)
{
    if (file.Commit())
        return TRUE;
    const int error = errno;
    ReportExportFileError(target, error == EISDIR || error == ENOTEMPTY || error == EEXIST
                                      ? std::string("an ihrer Stelle steht ein Ordner")
                                  : error == EACCES || error == EPERM || error == EROFS
                                      ? std::string("keine Berechtigung, sie anzulegen oder zu ersetzen")
                                      : "sie kann nicht angelegt werden (Fehler " + std::to_string(error) + ")");
    return FALSE;
}

// Creates the empty export file and copies every table into it.
BOOL WriteExport(CDBDatabase& db, const std::string& file, const std::string& target, int format,
                 CProgressGuard& progress)
{
    if (!CreateExportFile(file, target, format) || !progress.Step())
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
        GetAppLog().Warning("ExportToAccessFile Es ist keine Datenbank für den Export angegeben.");
        MessageBoxF(MB_ICONERROR, "Es ist keine Datenbank für den Export angegeben!\nNennen Sie die Datenbank auf der "
                                  "Kommandozeile vor /Export:.");
        return FALSE;
    }
    if (!doc.IsDatabaseOpen() && !FileExists(doc.GetDatabasePath())) {
        const std::string& path = doc.GetDatabasePath();
        const std::string reason = DescribeUnusableFile(path);
        GetAppLog().Warning("ExportToAccessFile Die Datenbank '%s' für den Export %s.", path.c_str(), reason.c_str());
        MessageBoxF(MB_ICONERROR, "Die Datenbank '%s' für den Export %s!", path.c_str(), reason.c_str());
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
        // Users without the export right get no file and no message; the
        // log says why nothing was written.
        GetAppLog().Warning("ExportToAccessFile Die Export-Datei '%s' wurde nicht erstellt: der angemeldete Benutzer "
                            "hat keine Export-Rechte.",
                            target.c_str());
    } else if (IsDatabaseFile(target, doc.GetDatabasePath())) {
        MessageBoxF(MB_ICONERROR,
                    "Bitte verwenden Sie für den Dateiexport entweder einen anderen Dateinamen als für die "
                    "Original-Datei oder speichern Sie die Export-Datei in einem anderen Verzeichnis!");
    } else {
        CProgressGuard progress(nullptr, TRUE);
        progress.SetStatusText("Erstelle Datenbank '%s' ...", target.c_str());
        progress.ShowProgressBar(g_nAccessExportTables + 1);
        COsAtomicWriter file;
        bDone = ReserveExportFile(file, target) &&
                WriteExport(doc.GetDBDatabase(), file.GetTemporaryPath(), target, format, progress) &&
                TakeTargetName(file, target);
    }
    if (bOpened)
        doc.CloseDatabase();
    return bDone;
}
