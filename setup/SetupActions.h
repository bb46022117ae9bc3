// zirboInst: the set-up actions of zirbo, a shared library that the set-up
// driver (zirboSetup) loads. Its classic exports check and update an
// installation: refuse to go on while zirbo runs, warn before a new
// installation over a registered one, require an intact installation for an
// update, and copy the program and the manual of an update into the
// installation folder and re-point the desktop entries to it. Each shows its
// own messages, captioned "zirbo Setup", and answers 1 when the set-up may
// go on, 0 when it must stop (the user has been told why).
//
// Its installer actions carry the data of the older product key "qd-lohn"
// over to "zirbo": FindDemo sets the property "DEMOFOUND" to "1" when a
// sample database is there, CopyDemoDB moves the old sample database into
// the new data folder under its new name, and CopyRegUserData copies the
// user's settings sections, turning the old backup-file settings into the
// new ones. They write their steps into the installer's log and always
// return 0: none of them fails the installation.
//
// The installation is the one recorded as "RootDir" below the machine
// hive's "Software\Brindelwerk\zirbo": a folder that holds the program
// "zirbo" and the manual "zirbo Handbuch.zip".
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/msi/MsiSession.h"

#include <string>

class CWnd;

#define ZIRBO_SETUP_EXPORT extern "C" __attribute__((visibility("default")))

// Arguments of the classic exports: the owner of the messages (none from a
// terminal), one not used, the folder of the update's own files, two not
// used.
ZIRBO_SETUP_EXPORT unsigned char CheckInst(CWnd* owner, unsigned, const char* sourceFolder, unsigned, unsigned);
ZIRBO_SETUP_EXPORT unsigned char CheckUpdInst(CWnd* owner, unsigned, const char* sourceFolder, unsigned, unsigned);
ZIRBO_SETUP_EXPORT unsigned char CheckUpdDeInst(CWnd* owner, unsigned, const char* sourceFolder, unsigned, unsigned);
ZIRBO_SETUP_EXPORT unsigned char CopyAppl(CWnd* owner, unsigned, const char* sourceFolder, unsigned, unsigned);

ZIRBO_SETUP_EXPORT UINT FindDemo(MSIHANDLE session);
ZIRBO_SETUP_EXPORT UINT CopyDemoDB(MSIHANDLE session);
ZIRBO_SETUP_EXPORT UINT CopyRegUserData(MSIHANDLE session);

// Where the library's messages go: the host of the program that loaded it
// (the library carries its own copy of the window layer, whose default host
// would show nothing). Null returns to that default.
class Host;
ZIRBO_SETUP_EXPORT void SetInstHost(Host* host);

// The types of the exports, for the driver that looks them up by name.
using SetupCheckFunction = unsigned char (*)(CWnd*, unsigned, const char*, unsigned, unsigned);
using InstallerActionFunction = UINT (*)(MSIHANDLE);
using SetHostFunction = void (*)(Host*);

// The registry location of a value for the log: "HKLM" or "HKCU", then each
// non-empty key part with exactly one backslash between them, then "." and
// the value name when one is given.
std::string FormatRegistryPath(int root, const std::string& keyPart1, const std::string& keyPart2,
                               const std::string& valueName);
// The part of a path after its last "/" or "\" and before its last point.
std::string GetFileBaseName(const std::string& path);
