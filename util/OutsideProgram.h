// The outside programs that commands start besides documents: the file
// manager and the calculator. Each may be configured for the installation (a
// value of the machine hive: a program path or a name found in PATH);
// without one, a folder opens with the desktop's opener and the calculator
// is the first of the desktop's usual calculators found in PATH. Programs
// start with an argument vector, never through a shell, and are not waited
// for.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/os/Spawn.h"  // IsWebAddress

#include <string>

// The installation's values that configure them.
inline constexpr const char* kFileManagerValue = "FileManager";
inline constexpr const char* kCalculatorValue = "Calculator";

// Shows a folder in the file manager; FALSE with the German reason when it
// cannot be started.
BOOL OpenFolderInFileManager(const std::string& folder, std::string& error);
// Starts the calculator; FALSE with the German reason when there is none or
// it cannot be started.
BOOL StartCalculator(std::string& error);
// Opens a web address with the desktop's opener; FALSE with the German
// reason when it cannot be started. The caller decides which addresses may
// be opened.
BOOL OpenWebAddress(const std::string& address, std::string& error);
