/*
 * Works out where an export of a given kind goes and keeps the time-stamped copy of a written
 * file. GetExportTargetOfKind turns the kind's table row into a path and flags, creates the
 * folders and reports a missing path itself. WriteProtocolCopy hands its full-folder text back to
 * the caller instead of showing it.
 */
#include "reports/ExportProtocol.h"

#include "app/QDLohnApp.h"
#include "platform/ui/WinUser.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

namespace {

constexpr DWORD kMaxAttempt = 99;

}  // namespace

BOOL WriteProtocolCopy(const std::string& target, const std::string& protocolFolder, const CDateTime& now,
                       std::string& copyPath, std::string& message)
{
    std::string fileName;
    SplitLastPathPart(target, fileName);
    std::string extension;
    const std::string title = SplitExtension(fileName, extension);
    for (DWORD nAttempt = 0; nAttempt <= kMaxAttempt; ++nAttempt) {
        const std::string suffix = nAttempt == 0 ? std::string()
                                                 : FormatSafe("_%lu", static_cast<unsigned long>(nAttempt));
        // Title "bank" and extension "txt" on 5 March 2024 at 07:08:09 give
        // "bank_20240305_070809.txt", on the next attempt "bank_20240305_070809_1.txt".
        const std::string name = FormatSafe("%s_%04d%02u%02u_%02u%02u%02u%s.%s", title.c_str(), now.m_nYear,
                                            now.m_nMonth, now.m_nDay, now.m_nHour, now.m_nMinute, now.m_nSecond,
                                            suffix.c_str(), extension.c_str());
        copyPath = CombinePath(protocolFolder, name);
        // The first free name decides: when its copy fails, no further name is tried and message
        // stays as it was.
        if (!PathExists(copyPath))
            return CopyFileConfirm(target, copyPath);
    }
    message = FormatSafe(
        "Die Datei konnte nicht protokolliert werden, da das Protokoll-Verzeichnis '%s' voll ist!\n"
        "Bitte löschen Sie Dateien aus dem Protokoll-Verzeichnis, damit weitere Dateien protokolliert werden können!",
        protocolFolder.c_str());
    return FALSE;
}

void CreateExportFolders(const std::string& target, const std::string& protocolFolder)
{
    if (!target.empty())
        CreateFolderPath(GetParentFolder(target));
    if (!protocolFolder.empty())
        CreateFolderPath(protocolFolder);
}

const EXPORTKIND* FindExportKind(int nKind)
{
    for (int i = 0; i < g_nExportKinds; ++i)
        if (g_ExportKinds[i].nKind == nKind)
            return &g_ExportKinds[i];
    return nullptr;
}

BOOL GetExportTargetOfKind(int nKind, const CExportPaths& paths, const std::string& userPath, std::string& strPath,
                           std::string& strProtocolFolder, BOOL& bAppend, BOOL& bConfirmOverwrite, BOOL& bProtocolCopy,
                           BOOL& bAllowEmpty)
{
    // An unknown kind keeps these values, so its empty path leads to the message at the end.
    strPath.clear();
    strProtocolFolder.clear();
    bAppend = FALSE;
    bConfirmOverwrite = TRUE;
    bProtocolCopy = TRUE;
    bAllowEmpty = FALSE;
    if (const EXPORTKIND* pKind = FindExportKind(nKind)) {
        // Indexed by nPath, so the order must match the EXPORT_PATH_ constants. EXPORT_PATH_USER,
        // 6, lies past the six entries and is therefore tested before the array is read.
        const std::string* const fixed[] = {&paths.strBankTxt,   &paths.strBankXml,     &paths.strFibuTxt,
                                            &paths.strGkkdfuTxt, &paths.strGemeindeXml, &paths.strDienstgeberabgabeXml};
        strPath = pKind->nPath == EXPORT_PATH_USER ? userPath : *fixed[pKind->nPath];
        bAppend = pKind->bAppend;
        bConfirmOverwrite = pKind->bConfirmOverwrite;
        bProtocolCopy = pKind->bProtocolCopy;
        bAllowEmpty = pKind->bAllowEmpty;
    }
    // Without a copy the folder stays empty, so it is neither created nor required below.
    if (bProtocolCopy)
        strProtocolFolder = paths.strProtokoll;
    // Comes before the check: a call that fails for a missing protocol folder may already have
    // created the target's folder.
    CreateExportFolders(strPath, strProtocolFolder);
    if (!strPath.empty() && (!bProtocolCopy || !strProtocolFolder.empty()))
        return TRUE;
    MessageBoxF(MB_ICONERROR, "Fehlende Datei- bzw. Pfad-Angabe für diesen Export!");
    return FALSE;
}
