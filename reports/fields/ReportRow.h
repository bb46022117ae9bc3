// Texts a report row's columns make together. The row's columns are read
// through db/ColumnReaders.h, with its rule for a missing column.
#pragma once

#include "db/ColumnReaders.h"

#include <string>

class CDBData;

// The street line of an address: street, house number and, after "/", the
// door; one blank where two meet, none at either end ("Hauptstraße 3/7").
std::string FormatStreetLine(const std::string& street, const std::string& number, const std::string& door);
// The street line of the row's street, house-number and door columns.
std::string FormatRowStreetLine(CDBData* pData, const char* pszStrasse = "Strasse",
                                const char* pszHausnummer = "Hausnummer", const char* pszStockTuer = "StockTuer");
// The six-digit birth date of the social-insurance records ("%02u%02u%02u":
// day, month, two-digit year) that the row's insurance number gives, else
// its stored birth date; the empty text when neither gives one.
std::string FormatRowBirthDate6(CDBData* pData, const char* pszSVNr = "SVNr",
                                const char* pszGeburtsdatum = "Geburtsdatum");
