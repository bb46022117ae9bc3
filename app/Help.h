// The program's help. Whatever its context or command, every help request
// starts the viewer of the manual on the manual's start page: the viewer
// configured for the installation (machine hive, value "HelpViewer": a
// program path or a name found in PATH), which gets the manual in quotes and
// "/index.html#start", or else the desktop's opener with the manual alone.
// The program does not wait for the viewer nor watch what it does.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CWnd;

// The configured viewer, or the desktop's opener when none is configured.
std::string GetHelpViewer();
// Starts the viewer on the manual; "Die Dateien für die Hilfe sind nicht
// vorhanden!" when the viewer or the manual is missing (the start is tried
// all the same), "Die Hilfe konnte nicht geöffnet werden!" when the start
// fails. TRUE when the viewer started.
BOOL StartHelpViewer(const std::string& helpFilePath, CWnd* pOwner);
