// The columns of a run's current row by name: the record's field when its
// descriptor has one, else the column of the saved query's row. A column
// the row does not have reads as empty.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <string>

class CDBData;

// A key or number; EMPTY_LONG when empty.
LONG ReadRowKey(CDBData* pData, const char* pszName);
std::string ReadRowText(CDBData* pData, const char* pszName);
// TRUE unless the column is empty (NULL or an empty text).
BOOL IsRowColumnSet(CDBData* pData, const char* pszName);
// A date; the empty date when empty.
CDateTime ReadRowDate(CDBData* pData, const char* pszName);
