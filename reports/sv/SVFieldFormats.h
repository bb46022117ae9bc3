// The field formats that every social-insurance output shares: the forms of
// the insurance number and of the birth date, the street line, the legal
// basis, date texts, fixed-width padding and the cross of the printed forms.
//
// The functions that take a record read its current row by column name
// (reports/fields/ReportRow.h: a missing or empty column reads as empty);
// the callers pass the names, in practice "SVNr" and "Geburtsdatum". An
// insurance number is the text column of at most ten characters: four of
// serial number and check digit, then the birth date as TTMMJJ; a stored
// number of four characters holds the serial part only, "0000" marks a
// person without a number. The birth date the number gives is derived by
// BirthDateForSVNr (app/AppChecks.h). A date form of an empty date is the
// empty text, as an empty value displays, so that a file holds blanks where
// no date is known and never the empty marker's 99s.
// Nothing here throws or touches the database.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <string>
#include <vector>

class CDBData;
struct REPORTFIELDREQUEST;

// The cross of the printed forms (the character 0xFB, which the forms'
// symbol font shows as a cross) when the box is ticked, else the empty text.
std::string SVCross(bool bTicked);

// "TTMMJJ" of the birth date the number gives.
std::string FormatGeburtsdatumExp6(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum);
// "TTMMJJJJ" of the birth date: with bPreferStored the stored one when there
// is one, else the one the number gives.
std::string FormatGeburtsdatumExp8(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum,
                                   BOOL bPreferStored);
// "TT.MM.JJJJ" with the stored year when its last two digits agree with the
// number's, else "TT.MM.JJ" (the number alone carries no century).
std::string FormatDatumPunkt(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum);
// 14 characters: without a number (serial "0000") six zeros and the stored
// birth date as TTMMJJJJ; else the number's TTMMJJ and eight zeros; empty
// without the date.
std::string FormatSVNrGeburtsdatum14(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum);
// 18 characters: the number (a four-character one completed by the derived
// TTMMJJ, else right-aligned in ten places), then the stored birth date as
// TTMMJJJJ.
std::string FormatSVNrGeburtsdatum18(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum);
// The serial alone when the number's date part is the stored birth date (or
// only the serial is stored); else the number as stored.
std::string FormatSVNrKurz(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum);
// The first four characters of the number; empty for "0000".
std::string FormatSVNrOhnePlatzhalter(CDBData* pData, const char* pszSVNr);

// Street, house number and, after "/", the door of the row's columns.
std::string FormatStreetLine(CDBData* pData, const char* pszStrasse, const char* pszHausnummer,
                             const char* pszStockTuer);
// The employee's street line ("Strasse", "Hausnummer", "StockTuer").
std::string FormatStrasseExp(CDBData* pData);

// "TT.MM.JJJJ" of the date column.
std::string FormatDatumLang(CDBData* pData, const char* pszDate);
// "TT.MM.JJJJ hh:mm:ss"; the empty text for an empty value.
std::string FormatDateTimeText(const CDateTime& when);
// The text padded with blanks to n characters, then cut to n characters
// (UTF-8: a character is its lead byte and the continuation bytes after it).
std::string PadToWidth(const std::string& text, size_t nWidth);
// Appends every line with CR LF; every third line gets a second CR LF.
void AppendLinesCRLF(const std::vector<std::string>& lines, std::string& out);

// The legal basis "GesetzText" from the row's "Gesetz": the laws the message
// names by their code (1, 2, 12, 21) are answered without a value, "anderes
// Gesetz" (99) with the row's own "GesetzText", every other key with its
// text in the list of laws. Always TRUE.
BOOL FormatGesetz(REPORTFIELDREQUEST* pRequest);
// Answers the request, whatever its name, with the date column as text:
// "TTMMJJJJ", or "TT.MM.JJJJ" with bPoints. Always TRUE.
BOOL SetDatumTextValue(REPORTFIELDREQUEST* pRequest, const char* pszDate, BOOL bPoints);
