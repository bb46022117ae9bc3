// The change-logging setters: the calculation writes its values into a
// payroll record through them and notes every change in a change text.
//
// Each setter reads the column of the comparison record (the record itself,
// or a second object standing on the stored state of the record) as the old
// value, 0 when empty (a key keeps its empty marker), and appends one line
// when the new value differs. It then writes the new value into the target
// column only when the column is empty or holds another value, so an
// unchanged value never marks the record as edited.
//
// Lines are joined by "\n" (none before the first line):
//   numbers and amounts   "label\told\tnew\tdifference"
//   flags, bytes, keys    "label\told\tnew\t"
// Values are display texts; flags read "Wahr" and "Falsch". The label is the
// column name unless a setter is given one.
//
// A column the record lacks, or one of another family, is a programming
// error, refused as db/ColumnReaders.h says: std::logic_error naming column
// and record.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CBaseMoney;
class CDBData;

void SetAndLogBool(CDBData* record, const char* column, BOOL value, std::string& text, CDBData* previous);
void SetAndLogByte(CDBData* record, const char* column, BYTE value, std::string& text, CDBData* previous,
                   const char* label);
void SetAndLogLong(CDBData* record, const char* column, LONG value, std::string& text, CDBData* previous);
// Unsigned decimals (hours with two decimals): raw value.
void SetAndLogUDec(CDBData* record, const char* column, LONG value, std::string& text, CDBData* previous);
// Logs only with bLog; a null label stands for the column name.
void SetAndLogMoney(CDBData* record, const char* column, LONGLONG value, std::string& text, CDBData* previous,
                    BOOL bLog, const char* label);
// The same for a money column at hand, alt the comparison record's value
// (0 when empty) and label the text of the line.
void SetAndLogMoney(CBaseMoney* target, LONGLONG alt, LONGLONG value, std::string& text, BOOL bLog, const char* label);
// Logs only with bLog, and never a change from an empty key to 0.
void SetAndLogKey(CDBData* record, const char* column, LONG value, std::string& text, CDBData* previous, BOOL bLog,
                  const char* label);

// Appends a line to a change text (with "\n" before it unless the text is
// empty).
void AppendLine(std::string& text, const std::string& line);

// Appends "label\told\tnew\tdifference" with the three amounts in the money
// display.
void AppendMoneyChange(LONGLONG neu, LONGLONG alt, std::string& text, const char* label);
