/*
 * Repairs a database file by closing it, reopening it directly on the document's connection for a
 * forced version check, and compacting it once it is closed again.
 */
#include "document/DatabaseRepair.h"

#include "db/DBDatabase.h"
#include "document/DocumentFile.h"
#include "document/SchemaUpgrade.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

BOOL RepairDatabase(CDocumentFile& doc)
{
    doc.CloseDatabase();
    const std::string path = doc.GetDatabasePath();
    const std::string password = doc.GetDatabasePassword();
    CProgressGuard progress(nullptr, TRUE);
    progress.SetStatusText("Repariere Datenbank '%s' ...", path.c_str());
    progress.ShowProgressBar(3);
    if (!FileExists(path)) {
        MessageBoxF(MB_ICONERROR, "Die Datei '%s' existiert nicht!", path.c_str());
        return FALSE;
    }
    progress.Step();
    CDBDatabase& db = doc.GetDBDatabase();
    if (!db.OpenDatabase(path, password, TRUE))
        return FALSE;
    progress.Step();
    const BOOL bChecked = CheckDatabaseVersion(doc, TRUE, FALSE);
    // Both closes come before Compact, which works on the file by its path, and they run even when
    // the check failed.
    doc.CloseDatabase();
    db.Close();
    return bChecked && CDBDatabase::Compact(path, password) && progress.Step();
}
