/*
 * Picks the program that shows the manual and starts it with a command line suited to it, telling
 * the clerk in a message box what failed.
 */
#include "app/Help.h"

#include "platform/os/Spawn.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/Process.h"

std::string GetHelpViewer()
{
    std::string viewer;
    if (CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "HelpViewer", viewer) && !viewer.empty())
        return viewer;
    return GetDefaultOpenProgram();
}

BOOL StartHelpViewer(const std::string& helpFilePath, CWnd* pOwner)
{
    const std::string viewer = GetHelpViewer();
    // Decided by comparing names, so a HelpViewer value equal to the desktop's opener counts as
    // not configured and gets no start-page argument.
    const bool configured = viewer != GetDefaultOpenProgram();
    const bool viewerThere = !FindProgram(viewer).empty();
    if (!viewerThere || !FileExists(helpFilePath))
        MessageBoxF(MB_ICONERROR, "Die Dateien für die Hilfe sind nicht vorhanden!");
    // The manual in double quotes, so a path with blanks stays one argument.
    std::string parameters = "\"" + helpFilePath + "\"";
    if (configured)
        parameters += " /index.html#start";
    CProcess process;
    // A missing viewer skips ShellExecute, so both messages appear; a missing manual alone still
    // reaches the start.
    if (!viewerThere || !process.ShellExecute(pOwner, nullptr, viewer, parameters.c_str())) {
        MessageBoxF(MB_ICONERROR, "Die Hilfe konnte nicht geöffnet werden!");
        return FALSE;
    }
    return TRUE;
}
