// Reading a column of the current row of a run's data by its name. A table
// or a query with field definitions answers through its field; the result
// columns of a saved query that has field definitions for its parameters
// only are read from the query's row.
//
// A column the row does not have reads as empty: an empty text, 0, the empty
// key marker for a key, an empty date. Money is the raw amount in cents.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <string>

class CDBData;

BOOL HasRowColumn(CDBData* pData, const char* pszName);
BOOL IsRowColumnEmpty(CDBData* pData, const char* pszName);
// The display text of the column (the empty text for an empty value).
std::string ReadRowText(CDBData* pData, const char* pszName);
// A number; 0 when empty.
LONG ReadRowLong(CDBData* pData, const char* pszName);
// A key; the empty key marker when empty.
LONG ReadRowKey(CDBData* pData, const char* pszName);
// Money in cents; 0 when empty.
LONGLONG ReadRowMoney(CDBData* pData, const char* pszName);
// A date; every part 99 when empty.
CDateTime ReadRowDate(CDBData* pData, const char* pszName);
// A yes/no column of the row; an empty or missing one reads as no.
bool ReadRowFlag(CDBData* pData, const char* pszName);

// The street line of an address: street, house number and, after "/", the
// door; one blank where two meet, none at either end ("Hauptstraße 3/7").
std::string FormatStreetLine(const std::string& street, const std::string& number, const std::string& door);
// The street line of the row's street, house-number and door columns.
std::string ReadRowStreetLine(CDBData* pData, const char* pszStrasse = "Strasse",
                              const char* pszHausnummer = "Hausnummer", const char* pszStockTuer = "StockTuer");
// The six-digit birth date of the social-insurance records ("%02u%02u%02u":
// day, month, two-digit year) that the row's insurance number gives, else
// its stored birth date.
std::string ReadRowBirthDate6(CDBData* pData, const char* pszSVNr = "SVNr",
                              const char* pszGeburtsdatum = "Geburtsdatum");
