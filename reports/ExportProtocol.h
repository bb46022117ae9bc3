// The protocol copy of an export file and the targets of the export kinds.
//
// Every export file that left the program is kept as a time-stamped copy in
// the protocol folder of the database: "<title>_<yyyymmdd>_<hhmmss>.<ext>",
// with "_1" to "_99" added when copies of the same second exist. When all
// hundred names of the second are taken no copy is made and the message
// for the follow-up dialog says that the folder is full.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <string>

struct CExportPaths;

// Copies the target file into the protocol folder under the name of the
// time stamp. copyPath is the name used (the last one tried when the folder
// is full); message is set only for a full folder. A failing copy shows
// "Fehler beim Kopieren der Datei '%s' nach '%s'!" and returns FALSE.
BOOL WriteProtocolCopy(const std::string& target, const std::string& protocolFolder, const CDateTime& now,
                       std::string& copyPath, std::string& message);

// The folders an export needs: the target's own and the protocol folder.
// What cannot be created shows up as the writer's failure to create the file.
void CreateExportFolders(const std::string& target, const std::string& protocolFolder);

// What an export kind (0 to 11) writes: the target file, and the flags of
// the run and the follow-up.
struct EXPORTKIND {
    int nKind;
    int nPath;  // EXPORT_PATH_*: a fixed file of the database's export folder, or the user's choice
    BOOL bAppend;
    BOOL bConfirmOverwrite;
    BOOL bProtocolCopy;
    BOOL bAllowEmpty;
};

enum : int {
    EXPORT_PATH_BANK_TXT,
    EXPORT_PATH_BANK_XML,
    EXPORT_PATH_FIBU_TXT,
    EXPORT_PATH_GKKDFU_TXT,
    EXPORT_PATH_GEMEINDE_XML,
    EXPORT_PATH_DIENSTGEBERABGABE_XML,
    EXPORT_PATH_USER,
};

extern const EXPORTKIND g_ExportKinds[];
extern const int g_nExportKinds;

// The kind's row, null for a kind outside 0 to 11.
const EXPORTKIND* FindExportKind(int nKind);

// The target of an export kind: the file of the database's export folder or
// the path the user chose, the protocol folder when a copy is to be made,
// and the kind's flags; the folders are created. FALSE, after the message
// "Fehlende Datei- bzw. Pfad-Angabe für diesen Export!", for a kind outside
// 0 to 11, an empty path or a missing protocol folder.
BOOL GetExportTargetOfKind(int nKind, const CExportPaths& paths, const std::string& userPath, std::string& strPath,
                           std::string& strProtocolFolder, BOOL& bAppend, BOOL& bConfirmOverwrite, BOOL& bProtocolCopy,
                           BOOL& bAllowEmpty);
