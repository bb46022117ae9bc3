// The database fixtures. Each template file is built once per build of a test
// program and shared by the program's processes (tests/support/TemplateCache.h);
// each test works on a copy of its own, which it may change freely. The
// templates themselves are read-only.
//
// The full-schema fixture: every table of the registry with its seed rows,
// primary keys, named indexes, relations and saved queries, built in one
// transaction, and nothing else.
//
// The new-employer fixture: a database as the program creates it for a new
// employer, ready to open: the full schema at the current version with the
// "Version", "Optionen", "Firma" (named "Musterfirma") and "MultiUser" rows
// and all default wage types.
#pragma once

#include "db/DBDatabase.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <vector>

// The database password of the fixture files (the program's default).
inline const char* const kFixturePassword = "?!4";

// Installs the built-in table registry, builds the template file on first
// use and copies it to `path`. Throws std::runtime_error when the template
// cannot be built.
void CopyFullSchemaDatabase(const std::string& path);

// The template file itself (read-only: compare against it, never open it for
// writing).
const std::string& FullSchemaTemplatePath();

// Builds a full-schema database at `path`, as the template is built (the
// registry installed). Throws std::runtime_error when it cannot.
void BuildFullSchemaDatabase(const std::string& path);

// Installs the built-in table registry, builds the new-employer template on
// first use (through the program's own creation of a database) and copies it
// to `path`. Throws std::runtime_error when the template cannot be built.
void CopyNewEmployerDatabase(const std::string& path);

// Copies a template to `path` as a file of the owner alone (0600).
void CopyTemplate(const std::string& source, const std::string& path);

// The tables of the open file that are not system objects, in file order.
std::vector<std::string> UserTableNames(CDaoDatabase& db);
// Everything of the open file's schema, one line per item (tables with their
// columns and indexes, relations, saved queries), for comparing two files.
std::string DescribeSchema(CDaoDatabase& db);
