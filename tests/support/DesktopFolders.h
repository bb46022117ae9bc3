// The desktop folders of a test program on the toolkit: its recent-files
// list, its settings and caches (XDG_DATA_HOME, XDG_CONFIG_HOME,
// XDG_CACHE_HOME) and the program's own home (ZIRBO_HOME) lie in a fresh
// folder of this process, removed when it ends. Whatever an earlier run or
// the user's own desktop keeps there (a long recently-used.xbel, remembered
// dialog sizes) cannot reach the tests. Takes effect only before the toolkit
// starts, which reads these folders once.
#pragma once

#include <filesystem>

// Sets the folders on the first call and returns their common parent; later
// calls return the same folder.
const std::filesystem::path& UseOwnDesktopFolders();
