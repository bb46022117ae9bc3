// The field formatters of the export writer, one per family of type codes
// (the codes of reports/ExportLayout.h). They are pure: the writer hands
// them the value's text, number or date and the field width and gets the
// bytes to write.
//
// Texts handed to CopyConst, FormatTextField and EscapeEdifact are already
// in the file's code page (one byte a character); FormatXmlField takes the
// program's UTF-8 text and writes ASCII. The fixed-width types (0, 1, 3 to
// 14, 16) give exactly width bytes, blanks where nothing was formatted; the
// trimmed types (2, 15, 17 to 26) give at most width bytes, possibly none.
// Nothing throws.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/locale/CodePage.h"
#include "values/DateTime.h"

#include <string>
#include <string_view>

// The parameters of a number type (the table in data/ExportNumberTypes.cpp).
struct EXPORTNUMBERTYPE {
    DWORD nType;
    BYTE nDecimals;     // decimals of the written number: 0, 2 or 3
    BOOL bText;         // the display text, not the value
    BOOL bSign;         // "+" or "-" in front, a blank for zero
    BOOL bTrimmed;      // the text alone instead of zero-filled to the width
    BOOL bComma;        // "," instead of "." before the decimals
    BOOL bPlusForZero;  // zero gets "+"
    BOOL bDigitsOnly;   // text mode: only the digits of the text
};

extern const EXPORTNUMBERTYPE g_ExportNumberTypes[];
extern const int g_nExportNumberTypes;

// The parameters of a number type code (4 to 12, 20 to 23), null for others.
const EXPORTNUMBERTYPE* FindExportNumberType(DWORD nType);

// TRUE for the types whose texts go to the OEM page when the layout keeps
// no ANSI texts (format flag 0x04 not set).
BOOL IsOemExportType(DWORD nType);

// A number to format: a whole number with its decimals (the raw value of a
// money or number field), or, in text mode, the value's text.
struct CExportNumber {
    LONGLONG nValue = 0;
    BYTE nDecimals = 0;
    std::string strText;
};

// Type 0: the constant's first width characters, blanks after.
void CopyConst(std::string_view constant, unsigned nWidth, std::string& out);
// Types 1, 2, 3, 17, 18 and 19 on the display text.
void FormatTextField(DWORD nType, std::string_view text, unsigned nWidth, ECodePage page, std::string& out);
// Types 4 to 12 and 20 to 23.
void FormatNumberField(const EXPORTNUMBERTYPE& type, const CExportNumber& number, unsigned nWidth, ECodePage page,
                       std::string& out);
// Types 13, 14 and 15.
void FormatDateField(DWORD nType, const CDateTime& date, unsigned nWidth, ECodePage page, std::string& out);
// Type 16.
void FormatTimeField(const CDateTime& time, unsigned nWidth, std::string& out);
// Types 24 and 25.
void FormatIsoDateTimeField(const CDateTime& value, unsigned nWidth, std::string& out);
void FormatIsoDateField(const CDateTime& value, unsigned nWidth, std::string& out);
// Type 26: the UTF-8 text with the five XML entities, the umlauts and "ß"
// spelled out, every other character beyond ASCII dropped and no control
// character but tab, line feed and carriage return; cut to the width, but
// never inside an entity.
void FormatXmlField(std::string_view utf8, unsigned nWidth, std::string& out);
// The longest beginning of the UTF-8 text whose type-26 form fits the
// width: a value that the writer then writes whole.
std::string XmlTextPrefix(std::string_view utf8, unsigned nWidth);
// The EDIFACT release step of types 2, 15, 17, 18 and 20 to 23: "?" before
// apostrophe, "+", ":" and "?", the page's umlauts and "ß" spelled out,
// control characters and every other byte beyond ASCII dropped; a piece
// that would pass the width ends the text, and so does a pair after which
// less than two places are left.
void EscapeEdifact(std::string_view text, unsigned nWidth, ECodePage page, std::string& out);

// The same formats written at a place, for a writer that formats into its
// own buffer: at most width bytes (exactly width for the fixed-width
// types); they answer the end of what they wrote. A number in text mode is
// its text, any other its raw value with its decimals (CExportNumber).
char* PutTextField(DWORD nType, std::string_view text, unsigned nWidth, ECodePage page, char* p);
char* PutNumberValue(const EXPORTNUMBERTYPE& type, LONGLONG nValue, BYTE nDecimals, unsigned nWidth, ECodePage page,
                     char* p);
char* PutNumberText(const EXPORTNUMBERTYPE& type, std::string_view text, unsigned nWidth, ECodePage page, char* p);
char* PutDateField(DWORD nType, const CDateTime& date, unsigned nWidth, ECodePage page, char* p);
