// Backing the document's database file up into an archive and restoring it
// from one. Both close the document's database first and leave it closed;
// the caller decides whether to open it again.
//
// A backup goes to one archive file on fixed media; a volume that fills up
// there ends it with "Zuwenig Platz, um Datenbank zu sichern!". On removable
// media (a USB stick, a memory card: decided from the mount that holds the
// target) every volume is asked for ("Bitte Diskette %u einlegen ...") and a
// full medium continues on the next one.
//
// A restore decodes into a temporary file beside the target and replaces
// the target in one rename only after every volume and sum was right, so a
// failed or cancelled restore leaves the target as it was. A target that
// another workstation has open is not replaced.
#pragma once

#include "platform/base/WinTypes.h"

#include <optional>
#include <string>

class CDocumentFile;

// The filter of the file dialogs that choose an archive.
extern const char* const g_pszBackupFileFilter;

// Chooses the archive to write: the configured backup file when the setting
// "UseConfiguredBackupFile" is on (only confirming its overwrite), otherwise
// a save dialog in its folder (GetBackupStartFolder) named after the open
// database. FALSE when the user cancelled.
BOOL SelectBackupFile(CDocumentFile& doc, std::string& path);
// Where the prompts for an archive start: the folder of the configured
// backup file while it exists, else the installation's data folder; never
// the folder the program happened to be started from. Ends with "/".
std::string GetBackupStartFolder();
// The installation's data folder ("DataDir", else the default), ending
// with "/".
std::string GetInstalledDataFolder();
// Writes the backup of the database file to target. Unless quiet, the user is
// then offered to copy the archive's path or to show it in the file manager.
BOOL BackupDatabase(CDocumentFile& doc, const std::string& target, BOOL quiet);
// Restores a database from the archive under a name the user confirms (the
// backed-up path, ".qdl" files becoming ".zirbo"); the document's path is
// the restored file afterwards.
BOOL RestoreDatabase(CDocumentFile& doc, const std::string& archive);

// The medium an archive is written to or read from.
struct CBackupMedium {
    BOOL bRemovable = FALSE;
    // Bytes one volume may hold, 0 for what the medium takes.
    ULONGLONG nVolumeLimit = 0;
};

// For tests: the medium every archive lies on (nullopt: decided from the
// mount that holds it).
void SetBackupMediumForTest(std::optional<CBackupMedium> medium);
