// A new employer database: built directly at the current schema version from
// the table registry and the schema extras (tables, seed rows, primary keys,
// named indexes, relations, saved queries), with the rows the program needs
// to open it ("Version", "Optionen", "Firma", "MultiUser") and every default
// wage type.
//
// The file is built under a temporary name in the target folder and renamed
// into place only when it is complete, so a failed creation leaves neither a
// half file nor a changed old file behind; an existing file at the path is
// replaced by a successful one. The new file, like every database file, is
// readable for its owner only and protected by the database password the
// caller passes (the configured one).
#pragma once

#include "platform/base/WinTypes.h"

#include <functional>
#include <string>

// One column of a row that a new database receives, with its value as a Jet
// SQL literal or expression.
struct CNewRowValue {
    const char* pszColumn;
    const char* pszValue;
};

// The one row of table "Optionen": the defaults the options dialog resets to.
extern const CNewRowValue g_NewOptionenRow[];
extern const int g_nNewOptionenRow;

// Writes the new database to path, creating its folder when missing. On
// failure shows "Die Datenbank '%s' konnte nicht erstellt werden!" (after
// the database layer's own message, if any) and returns FALSE.
BOOL WriteNewDatabase(const std::string& path, const std::string& password);

// The creation of a database as the document runs it once its open database
// is closed: writes the new file under a progress display, opens it through
// the document (openDatabase: shared, with the login) and, when that
// succeeds, advises the user to protect it with a password. TRUE when the
// new database is open.
BOOL CreateNewDatabase(const std::string& path, const std::string& password, const std::function<BOOL()>& openDatabase);
