// Rows for tests, written through the record objects of the program as a
// user's input would be: values are given as typed ("3000,00",
// "01.03.2026", "J"), and every Required column a test does not name gets a
// neutral value (0, FALSE, 01.01.2000, "-"), so that a test names only what
// it looks at.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <utility>
#include <vector>

class CDBData;
class CDBDatabase;

using TRecordValues = std::vector<std::pair<std::string, std::string>>;

// Sets the named fields from their typed text and every empty Required field
// to its neutral value (the key stays as it is). Throws std::runtime_error
// for a column the record does not have or a text that does not parse.
void FillRecord(CDBData* record, const TRecordValues& values);

// A new row of the table; returns its key. Throws std::runtime_error with
// the database's message when the row cannot be written.
LONG InsertRecord(CDBDatabase& db, WORD tableId, const TRecordValues& values);
