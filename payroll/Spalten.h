// Writing a column of a record object by its name, whatever the field class
// of the column (a flag may be a CBool or a bit of a shared column, a
// number any width). The readers are db/ColumnReaders.h, with its rule.
//
// A column the record lacks, or one of another family than the writer
// expects, is a programming error, refused as the readers refuse it
// (RefuseColumn): logged, and std::logic_error naming column and record.
#pragma once

#include "values/DateTime.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "platform/base/WinTypes.h"
#include "values/TypeFamily.h"

#include <string>

CType* FindSpalte(CDBData* record, const char* column);

// The column as a field of the family T (CBaseNum, CBaseMoney, ...) or of a
// class below it.
template <class T>
T* SpalteAls(CDBData* record, const char* column)
{
    T* field = nullptr;
    if constexpr (kIsTypeFamily<T>)
        field = TypeFamily<T>(FindSpalte(record, column));
    else
        field = dynamic_cast<T*>(FindSpalte(record, column));
    if (!field)
        RefuseColumn(record, column, "SpalteAls", TRUE);
    return field;
}

// Writers into the current row's edit buffer.
// A flag column, a CBool or a bit of a shared column.
void SchreibeFlag(CDBData* record, const char* column, BOOL value);
// Numbers and keys (raw value; EMPTY_LONG empties a key).
void SchreibeZahl(CDBData* record, const char* column, LONG value);
void SchreibeGeld(CDBData* record, const char* column, LONGLONG value);
void SchreibeDatum(CDBData* record, const char* column, const CDateTime& value);
void SchreibeText(CDBData* record, const char* column, const std::string& value);
void SetzeLeer(CDBData* record, const char* column);
// Takes the stored value of another record's column over unchanged, an
// empty value staying empty.
void KopiereSpalte(CDBData* target, const char* column, CDBData* source, const char* sourceColumn);
inline void KopiereSpalte(CDBData* target, CDBData* source, const char* column)
{
    KopiereSpalte(target, column, source, column);
}
