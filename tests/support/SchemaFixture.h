// The full-schema fixture: a fresh employer database with every table of the
// registry, its seed rows, primary keys, named indexes, relations and saved
// queries, as a new file is built. The file is built once per test program
// (in one transaction, as the document does it) and copied for each test, so
// a test may change its copy freely.
#pragma once

#include "db/DBDatabase.h"
#include "tests/support/TempFolder.h"

#include <string>

// The database password of the fixture files (the program's default).
inline const char* const kFixturePassword = "?!4";

// Installs the built-in table registry, builds the template file on first
// use and copies it to `path`. Throws std::runtime_error when the template
// cannot be built.
void CopyFullSchemaDatabase(const std::string& path);

// The template file itself (read-only use: compare against it, never open it
// for writing).
const std::string& FullSchemaTemplatePath();
