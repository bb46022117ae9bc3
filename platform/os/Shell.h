// The desktop's folders and links, in place of the Windows shell's special
// folders and shell links:
// - special folders in their Linux places (the XDG base and user folders);
//   a folder that has no meaning here (the desktop of all users, the Quick
//   Launch bar below the application data) resolves to none;
// - a desktop entry (".desktop" file) as the shell link of a program: what
//   it starts, in which folder, and its description.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

constexpr int CSIDL_DESKTOP = 0x0000;
constexpr int CSIDL_PROGRAMS = 0x0002;
constexpr int CSIDL_COMMON_PROGRAMS = 0x0017;
constexpr int CSIDL_COMMON_DESKTOPDIRECTORY = 0x0019;
constexpr int CSIDL_APPDATA = 0x001a;

// The folders of that kind, searched in this order; none where the kind has
// no meaning here. The start menu of all users: "applications" in every
// system data folder ($XDG_DATA_DIRS, else /usr/local/share and /usr/share);
// the user's start menu: "$XDG_DATA_HOME/applications" (else
// ~/.local/share/applications); the user's desktop: XDG_DESKTOP_DIR of
// "$XDG_CONFIG_HOME/user-dirs.dirs", else ~/Desktop. Paths come without a
// trailing "/".
std::vector<std::string> GetSpecialFolderPaths(int csidl);

// Rewrites the desktop entry at path so that it starts program (its whole
// command), in workingFolder, described by description, with the icon of
// that name (none when empty). The entry keeps its name ("Name", else the
// description) and its place in the desktop's menus ("Categories"), and
// nothing else of what it held (arguments, its own icon); it replaces the
// file in one rename. FALSE when it cannot be read or written.
BOOL RewriteDesktopEntry(const std::string& path, const std::string& program, const std::string& workingFolder,
                         const std::string& description, const std::string& icon);
