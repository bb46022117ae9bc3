// Private profile files: "[section]" headers followed by "entry=value" lines,
// the store the application falls back to when it has no registry key. A file
// name without a folder lies in the configuration folder (Folders.h).
// Section and entry names compare without regard to case; lines may end in
// CRLF. Comments and other lines that are no entry stay in the file as they
// stand. Changes go through the same lock and atomic replacement as the
// hives.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

// The value, or the default (empty for null) when section or entry is
// missing. A value written in double quotes comes back without them.
std::string GetPrivateProfileString(const char* section, const char* entry, const char* defaultValue,
                                    const std::string& file);

// Sets the value; a null value deletes the entry, a null entry the whole
// section. FALSE when the file cannot be written or a name or value holds a
// line break (it could not be read back).
BOOL WritePrivateProfileString(const char* section, const char* entry, const char* value, const std::string& file);

// Where a profile file name points to.
std::string GetPrivateProfilePath(const std::string& file);
