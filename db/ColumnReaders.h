// Reading one column of a record's current row by its name: the one set of
// readers for payroll runs, report rows and dialogs. A handle on a field
// (db/TypePtr.h) and the writers by name (payroll/Spalten.h) follow the same
// rule for a missing column.
//
// The column is the record's field of that name (exact, case-sensitive, as
// CDBData::FindField finds it) or, for a saved query whose fields describe
// its parameters only, the result column of that name of the open query.
//
// A missing column (a record that has neither, a null record or name) is a
// programming error, refused by RefuseColumn: an error entry naming column
// and record goes into the program log and std::logic_error with the same
// text is thrown. No reader answers for it, so a misspelt name never reads
// as "no", 0 or "" and a payroll is never computed or stored with a value
// the record does not hold. A column that is optional in the records a
// caller reads asks HasColumn first.
//
// An empty value (NULL; an empty text in a query's result column) reads as
// FALSE, 0, "", the empty date (every part 99) and, for ReadKey only, the
// key's empty marker 1246576928, so that a missing key stays apart from key 0.
// A query row the record does not stand on reads as empty.
//
// A column of another type is refused in the same way, except where the
// value means the same: ReadFlag reads a flag (CBool), a bit of a shared
// column (CBoolEx) or any number (not 0 is yes, as the engine stores TRUE
// as -1); ReadLong and ReadKey read every number class; ReadMoney
// reads amounts only; ReadDate dates only; ReadText reads every column as its
// display text (a text is its value). A query's result column carries no
// class: its stored value is converted as the engine converts it.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <memory>
#include <string>
#include <vector>

class CDBData;
class CDaoValue;

// Whether the record has the column; never throws.
BOOL HasColumn(CDBData* pRecord, const char* pszName);
BOOL IsColumnEmpty(CDBData* pRecord, const char* pszName);
// TRUE when set: not empty and not 0.
BOOL ReadFlag(CDBData* pRecord, const char* pszName);
// A number or a key; 0 when empty.
LONG ReadLong(CDBData* pRecord, const char* pszName);
// A key; the empty key marker when empty.
LONG ReadKey(CDBData* pRecord, const char* pszName);
// The raw amount of a money column; 0 when empty.
LONGLONG ReadMoney(CDBData* pRecord, const char* pszName);
CDateTime ReadDate(CDBData* pRecord, const char* pszName);
std::string ReadText(CDBData* pRecord, const char* pszName);

// Refuses a column the record lacks (bOtherType FALSE) or one of another
// type than pszUser (a reader, a handle or a writer) takes, as above.
[[noreturn]] void RefuseColumn(const CDBData* pRecord, const std::string& name, const char* pszUser, BOOL bOtherType);

// A query result column's stored value, read as the readers above read it
// (for a caller that found the column's position once).
BOOL FlagOfValue(const CDaoValue& value);
LONG KeyOfValue(const CDaoValue& value);
CDateTime DateOfValue(const CDaoValue& value);

// The same columns of a record read on row after row (a run that copies or
// groups a query's rows): each name is looked up once, as the record's field
// or its open query's result column, and each row is asked once whether the
// record stands on it. Every column reads as the readers above read it by
// its name, with the same empty values and the same refusals; a field of the
// record and a name the record lacks are left to them.
class CColumnRow {
public:
    // The columns are read by their index in names (kept as given: the
    // texts must outlive the reader).
    CColumnRow(CDBData& record, std::vector<const char*> names);

    // Takes the record's current row: after every move and before the
    // first read.
    void Fetch();

    BOOL IsEmpty(size_t i) const;
    BOOL Flag(size_t i) const;
    LONG Long(size_t i) const;
    LONG Key(size_t i) const;
    LONGLONG Money(size_t i) const;
    CDateTime Date(size_t i) const;
    std::string Text(size_t i) const;

private:
    // The i-th column's value on the row taken (NULL off a row); null where
    // the named readers answer.
    const CDaoValue* Value(size_t i) const;

    CDBData& m_record;
    std::vector<const char*> m_names;
    // The query's columns the positions were found in (kept alive, so that
    // new columns are never taken for them), and each name's position, -1
    // for a field or a name the query lacks.
    std::shared_ptr<const void> m_pColumns;
    std::vector<int> m_positions;
    const CDaoValue* m_pRow = nullptr;
};
