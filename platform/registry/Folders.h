// The program's folders. Defaults follow the XDG base directories:
// configuration (the registry hives) in "$XDG_CONFIG_HOME/zirbo", data (log,
// databases) in "$XDG_DATA_HOME/zirbo" with the export folder "Export" below
// it. ZIRBO_HOME puts all of them into one folder ("config", "data",
// "data/Export"), for tests and portable use. The installation root is the
// folder of the running program. Paths come without a trailing "/".
//
// The machine hive's "DataDir" and "ExportDir" win over these defaults once
// the setup has written them (EnsureInstallationValues); its "RootDir" only
// while that folder holds the running program (GetInstallationFolder).
#pragma once

#include <string>

// The program's key in both hives; its sections hang below it.
inline constexpr const char* ZIRBO_REGISTRY_KEY = "Software\\Brindelwerk\\zirbo";

std::string GetConfigFolder();
std::string GetDefaultDataFolder();
std::string GetDefaultExportFolder();
std::string GetDefaultRootFolder();

// Writes the defaults for "DataDir" and "ExportDir" below HKEY_LOCAL_MACHINE
// "Software\Brindelwerk\zirbo" where a value is missing and creates the data
// and export folders (mode 0700: they hold payroll data); what the setup does
// on an installation. "RootDir" is the installer's to write: a program that
// recorded its own folder there would be lost once it is moved or copied.
bool EnsureInstallationValues();

// The installation folder for the "RootDir" recorded in the machine hive:
// that folder where it holds the running program itself (the same file, also
// through a link), else the running program's own folder. A recorded folder
// that is empty, gone, or holds another copy of the program is not trusted.
std::string GetInstallationFolder(const std::string& recorded);
