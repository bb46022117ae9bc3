// Template files that the processes of a test program share. CTest starts
// one process per test; a template built by the first process that needs
// it serves every later one, until the program is linked anew.
//
// A template lies in a folder of the build tree under the name of the
// program, of its build (the path, size, modification time and inode of the
// program's file: whatever makes the template is compiled into it) and of
// what else decides its content. The first process that misses it builds it
// under an exclusive lock of the program and kind, into a temporary folder
// of its own, makes it read-only and renames it into place; processes that
// come later find the file complete or wait for the lock. The templates of
// an earlier build of the program are removed when the new one is in place.
// Where the build tree cannot take it, the template is built once per
// process in a temporary folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Builds the file at the given path (in an empty folder); throws when it
// cannot.
using TemplateBuilder = std::function<void(const std::string& path)>;

// The shared template `fileName` of this program's build, made by `build`
// when it is missing. `extraKey` names what else decides the content (the
// year of a date written into it). Throws what `build` throws.
std::string SharedTemplatePath(const std::string& fileName, const std::string& extraKey, const TemplateBuilder& build);

// The same in a given folder and for a given build key: the template
// "<owner>-<key>-<fileName>", where owner names the program and key its
// build. Returns its path.
std::string SharedTemplateIn(const std::filesystem::path& folder, const std::string& owner, const std::string& key,
                             const std::string& fileName, const TemplateBuilder& build);
