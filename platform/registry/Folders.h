// The program's folders. Defaults follow the XDG base directories:
// configuration (the registry hives) in "$XDG_CONFIG_HOME/zirbo", data (log,
// databases) in "$XDG_DATA_HOME/zirbo" with the export folder "Export" below
// it. ZIRBO_HOME puts all of them into one folder ("config", "data",
// "data/Export"), for tests and portable use. The installation root is the
// folder of the running program. Paths come without a trailing "/".
//
// The machine hive's "RootDir", "DataDir" and "ExportDir" win over these
// defaults once the setup has written them (EnsureInstallationValues).
#pragma once

#include <string>

// The program's key in both hives; its sections hang below it.
inline constexpr const char* ZIRBO_REGISTRY_KEY = "Software\\Brindelwerk\\zirbo";

std::string GetConfigFolder();
std::string GetDefaultDataFolder();
std::string GetDefaultExportFolder();
std::string GetDefaultRootFolder();

// Writes the defaults for "RootDir", "DataDir" and "ExportDir" below
// HKEY_LOCAL_MACHINE "Software\Brindelwerk\zirbo" where a value is missing and
// creates the data and export folders (mode 0700: they hold payroll data);
// what the setup does on an installation.
bool EnsureInstallationValues();
